// Mira, chapter 1: the first message arrives during a meteor shower she is supposed to be measuring.
// warmth follows how kindly the player meets her nights; meteor is the name the player gives meteor forty-two,
// wished whether they asked her to wish. All three colour how she says goodbye.
VAR warmth = 0
VAR meteor = ""
VAR wished = false
VAR photoSent = false
Mira: Hi! Sorry, I'm typing with gloves on. It's minus four on the observatory roof :emo_sun:
Mira: Wait, that's the wrong smiley. There is no sun. There is only cold.
Mira: Also hello. I matched with you an hour ago and I've been too busy lying on my back to say so.
Mira: Which sounds worse than it is. There's a mat. And a sky.
* [Player: What are you doing on a roof at this hour?]
    Mira: Counting meteors! Officially it's "flux calibration", unofficially I lie on a mat and say ooh.
    Mira: The ooh is not in the grant proposal.
* [Player: Minus four? Go inside, you lunatic.&Down]
    ~ warmth = warmth - 1
    Mira: Ha. You sound like my supervisor. He also thinks the sky can wait.
    Mira: It can't, by the way. It's moving.
* [Player: That sounds magical. Tell me everything.&Up]
    ~ warmth = warmth + 1
    Mira: Careful, I will actually tell you everything. I have slides.
    Mira: Okay, no slides. But it IS magical. Tonight is the peak of the shower.
- Mira: Here, look. This is what I'm looking at.
Mira: &ShowImage MIRA-SOLLEN-01-FREE
Mira: Forty-one meteors since midnight. Number thirty-eight was green :emo_heartface:
Player: Green? I didn't know they came in colours.
Mira: Nickel and magnesium burning up at seventy kilometres a second. Chemistry, but make it pretty.
Mira: Most of them are the size of a grain of sand. All that light from a bit of dust.
Mira: I've been doing this for three years and it still gets me every single time.
* [Player: Make a wish on the next one.]
    ~ wished = true
    Mira: Scientists don't make wishes. We make hypotheses.
    Mira: ...my hypothesis is that this chat will be fun :emo_wink:
* [Player: So you're basically a professional wisher.&Up]
    ~ warmth = warmth + 1
    Mira: Oh, I'm stealing that for my thesis defence. "Professional wisher, third year."
    Mira: My mum will finally understand what I do.
* [Player: A grain of sand? That's a bit disappointing.]
    Mira: Disappointing! It's a grain of sand older than the Earth, flying in from a comet's tail.
    Mira: I'll forgive you. Once.
- Mira: So what about you? What keeps you up at night?
* [Player: Good books and bad decisions.]
    Mira: Same, minus the books. My bad decision tonight was forgetting the thermos.
    Mira: I can see it from here. On my desk. Four floors down. Mocking me.
* [Player: Honestly? Usually nothing. I sleep like a rock.]
    Mira: A rock! I love rocks. Some of them fall from the sky :emo_laugh:
    Mira: I'm jealous though. I haven't slept like a rock since my first year.
* [Player: Now? Talking to you.&ExtraPaid&Up]
    ~ warmth = warmth + 1
    ~ photoSent = true
    Mira: Smooth. Very smooth. My cheeks are red, but I'm blaming the frost.
    Mira: Okay, I owe you something for that one.
    Mira: &ShowImage MIRA-SOLLEN-01
    Mira: That's me with the big telescope. Her name is Dorothea. She is older than both of us combined.
- Mira: Quick question, very scientific. Hot chocolate: marshmallows or no marshmallows?
* [Player: Marshmallows, obviously.]
    Mira: Correct. The only correct answer. They float, like little moons.
* [Player: None. I'm a purist.]
    Mira: A purist! Respect. Wrong, but respect.
- Mira: Confession: my flatmate wrote my profile. I said "astronomer, likes the dark" and she said that sounds like a vampire.
Mira: So she added the hot chocolate. To make me seem approachable.
* [Player: It worked. Here I am.]
    Mira: Then I owe her a hot chocolate. Of the approachable kind.
    Mira: Don't tell her it worked. She'll start writing profiles for the whole building.
* [Player: Is the hot chocolate a lie, then?&Down]
    ~ warmth = warmth - 1
    Mira: No! The hot chocolate is the truest thing on there. It's the vampire part she made up.
    Mira: I'm not a vampire. I just keep vampire hours.
- Mira: Can I ask you something? Everyone asks if I get scared up here alone at night.
Mira: Guess what the scariest thing on this roof is.
* [Player: Ghosts of old astronomers?]
    Mira: Close! It's a fox. He comes up the fire stairs and stares at me like I owe him money.
    Mira: I call him the Referee. He judges my data.
* [Player: Your supervisor, obviously.]
    Mira: Ha! Second scariest. The first is a fox who comes up the fire stairs and stares at me.
    Mira: I call him the Referee. He and my supervisor have the same eyebrows.
- Mira: Oh! Oh oh oh. A long one, right across the Plough. Forty-two!
Mira: Forty-two deserves a name. You pick. My supervisor will never know.
* [Player: Call it Frozen Fingers.]
    ~ meteor = "fingers"
    Mira: Frozen Fingers. Logged. In pencil, because the pen froze.
    Mira: Future astronomers will wonder about that one.
* [Player: Call it Dorothea's Cousin.]
    ~ meteor = "cousin"
    Mira: Dorothea's Cousin! She'll be so proud. Well, she's a telescope.
    Mira: But proud on the inside. Where the mirrors are.
* [Player: Name it after me. I'll take the fame.&Paid]
    ~ meteor = "player"
    Mira: Done. It now officially has your name, in my notebook, underlined twice.
    Mira: That's as official as it gets at three in the morning :emo_party:
- Mira: Forty-two meteors. That's a good night. That's a very good night.
Mira: I can't feel my nose anymore. Is that normal? Don't answer that.
* [Player: Do ten jumping jacks. Science says so.]
    Mira: I did five and the mat slid off the roof. I'm choosing to see that as data.
    Mira: The Referee watched the whole thing. He did not clap.
* [Player: Put the phone away and warm your hands.&Up]
    ~ warmth = warmth + 1
    Mira: Aw. You're worried about my hands. That's very sweet.
    Mira: They're in my armpits now. I'm typing with my nose. Which I can't feel. Great system.
- Mira: Okay. Thank you for keeping me company. Usually it's just me, the fox and the hum of the motors.
Mira: Oh no, the cloud is rolling in. I have to cover the instruments before they get wet.
Mira: Dorothea hates getting wet. She sulks for days and her mirrors fog up.
* [Player: Go save Dorothea.]
    Mira: On it. Dorothea, I'm coming!
    Mira: That's the first time anyone has told me to save a telescope. I like it.
* [Player: Can I message you tomorrow?&Up]
    ~ warmth = warmth + 1
    Mira: Tomorrow, and the day after. Clear or cloudy.
    Mira: Cloudy nights are good for talking, actually. Nothing to count.
- { meteor:
    - "fingers": Mira: Frozen Fingers was the best one of the night, by the way. Fitting.
    - "cousin": Mira: I'm telling Dorothea about her cousin while I cover her. She'll like that.
    - else: Mira: And I'll be looking out for the next meteor with your name on it. Just so you know.
}
{ wished:
    Mira: Also, fine. I made the wish. On forty-two. I'm not telling you what it was.
}
{ warmth > 1 && not photoSent:
    Mira: One more thing. You were nice to me on a cold night, so here's the picture I was saving.
    Mira: &ShowImage MIRA-SOLLEN-01
    Mira: Me and Dorothea. She's the tall one.
}
{ warmth >= 0:
    Mira: Talk later? I'll be the one with frozen fingers and a head full of stars :emo_hand:
- else:
    Mira: Talk later, maybe. If you promise not to tell me to go inside again :emo_unamused:
}
-> END
