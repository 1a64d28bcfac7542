// Selka, chapter 2: the dedication, and a caller who rattles her, the first crack in the mysterious act: she talks
// to a whole city and to nobody. Whether the player heard the dedication, whether they let her be sad instead of
// funny, and whether they promise to call in change how she signs off.
VAR heard = false
VAR leaned = false
VAR willCall = false
Selka: Did you hear it? Last night? Two oh four a.m.?
* [Player: I did! You said "for the stranger who flipped a card".&Up]
    ~ heard = true
    Selka: You stayed up! Oh, that makes me ridiculously happy :emo_heartface:
    Selka: I said it in my best voice. I rehearsed it on the kettle for an hour.
* [Player: Sorry, I was asleep.&Down]
    Selka: Asleep. Like a normal person. How dare you.
    Selka: It's fine. It was a good song. You'll hear it some other night.
- Selka: Something strange happened after that, though. A caller. He didn't want a song.
Selka: He just wanted to talk to someone. His wife passed last spring and the house is very quiet at night.
Selka: His name is Aurel. He's seventy-eight. He leaves the radio on in the kitchen so there's a voice in the house.
Selka: We talked for twenty minutes on air. I forgot to play the adverts. My producer is furious.
Selka: He did a whole mime through the glass. Pointing at the clock. Pointing at his heart. Pointing at the clock again.
* [Player: You did the right thing.&Up]
    Selka: I think so too. Some nights the radio isn't music, it's company.
    Selka: Tell that to my producer. He thinks it's adverts with music in between.
* [Player: That must have been hard.]
    ~ leaned = true
    Selka: It was. I'm good at being spooky and funny. Sad is harder.
    Selka: I kept my voice steady and then cried in the kitchen. Doris saw. She won't say anything.
* [Player: Twenty minutes without adverts? Rebel.]
    Selka: I know. I'm a danger to the station. They should lock me in a room with a microphone.
    Selka: Oh wait. They did. It's called the studio.
- Selka: He told me about her. She sang in the kitchen. Badly, he said. Every single morning.
Selka: The same three songs. He hummed one for me. I'm going to find it in the archive if it takes all week.
Selka: He said the quiet is the worst part. Not the big things. The kitchen without the bad singing.
Selka: And I sat there thinking: I talk to a whole city every night. And who do I talk to?
Selka: Sorry. That came out before I could put the radio voice on it.
* [Player: Who do you talk to?]
    Selka: Doris. My producer, when he's shouting. The truck drivers, who can't answer.
    Selka: And now, apparently, you. Maybe that's why I had you flip my card.
* [Player: You can talk to me. That's what this is.&Up]
    ~ leaned = true
    Selka: Is it? I wasn't sure. I thought it was me being mysterious at you.
    Selka: I think I'd like it to be this instead.
* [Player: Don't get sad on me, you're the fun one.&Down]
    Selka: Right. Yes. Fun. I can do fun. Watch me do fun.
    Selka: That was a joke. Sort of. Give me a minute to find the radio voice again.
- Selka: Okay. Deep breath. Radio people are allowed one wobble a night. That was mine.
Selka: Here, something lighter. The view from the station's roof at sunrise, when my shift ends.
Selka: &ShowImage SELKA-MORAINE-02
Player: That's beautiful. You see that every morning?
Selka: Every morning. It's the price I get paid for being awake when nobody else is.
Selka: I go up with a cup of tea and watch the city switch on. One window, then ten, then everyone.
Selka: The bakery first. Always the bakery. Bakers are the only people who keep my hours.
Selka: Can I tell you the silly part? This morning I waved at the city. Like an idiot.
* [Player: Did the city wave back?]
    Selka: One window did. A man in a dressing gown. We're friends now. I think.
* [Player: That's not silly. That's lovely.&Up]
    Selka: You're being kind. It was a bit silly. I also bowed.
- Selka: Anyway. The roof is where I go when the night was long. Last night was long.
Selka: Two hundred and six steps. I counted them once when I couldn't sleep. Which is every morning.
* [Player: Can I call in some night? Just to talk?&Paid&Up]
    ~ willCall = true
    Selka: You'd be the only caller I'd put on hold so I could keep you to myself :emo_kiss:
    Selka: Yes. Call in. Use a fake name. Something dramatic.
* [Player: You should sleep more.]
    Selka: I sleep from nine to four. In the daytime. Like a bat. A happy bat.
    Selka: Blackout curtains. Earplugs. A sign on the door that says "Night person, do not ring".
- Selka: My producer came in again. He wants me to promise the long call won't happen again.
Selka: I said I'd try. I crossed my fingers under the desk like a child.
Selka: He saw. He sighed. He's been sighing at me for four years. It's our love language.
* [Player: Good. Keep them crossed.&Up]
    Selka: I will. If Aurel calls, he gets his twenty minutes. The adverts can wait.
* [Player: Maybe he has a point about the adverts.&Down]
    Selka: He does. They pay for the lights. I know.
    Selka: I just think some nights the lights are the least important thing in the room.
* [Player: Describe your producer's face.&ExtraPaid]
    Selka: Picture a tomato that learned to frown. That's him.
    Selka: He's sweet, really. He brought me soup when I had the flu. He also shouted during the soup.
- Selka: Aurel phoned again tonight, by the way. Just to say thank you. He's going to try a choir.
Selka: A choir! At seventy-eight! He says he'll sing badly on purpose, in her honour.
Selka: He said I should come and hear what my voice did to his kitchen. Then he hung up before I could say no.
* [Player: That's the best thing I've heard all week.]
    Selka: Me too. I had to play three songs in a row so nobody heard me sniffle.
* [Player: You should go and hear him sing.]
    Selka: In daylight? Out of the studio? With people?
    Selka: Maybe. Don't look at me like that. I can feel you looking.
- Selka: I'm going to play something for him now. Something with a choir in it. He'll get it.
{ heard:
    Selka: Two oh four. You were awake for it. I keep thinking about that.
  - else:
    Selka: There's another dedication tomorrow. Two oh four again. Set an alarm, sleepyhead.
}
{ leaned:
    Selka: Thank you for letting me be sad for a minute. I don't do that on air. I didn't know I could do it here.
  - else:
    Selka: Thank you for keeping me funny tonight. I needed the radio voice. I think I'll need it less soon.
}
{ willCall:
    Selka: I'll keep line two free for you. It's the one that doesn't crackle.
    Selka: Red light. Gotta go. Line two, remember.
  - else:
    Selka: Red light. Gotta go. Thanks for listening. I mean that in both ways.
}
-> END
