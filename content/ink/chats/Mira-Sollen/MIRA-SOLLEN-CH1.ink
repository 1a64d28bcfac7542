// Mira, chapter 1: the first message arrives during a meteor shower she is supposed to be measuring.
VAR warmth = 0
Mira: Hi! Sorry, I'm typing with gloves on. It's minus four on the observatory roof :emo_sun:
Mira: Wait, that's the wrong smiley. There is no sun. There is only cold.
* [Player: What are you doing on a roof at this hour?]
    Mira: Counting meteors! Officially it's "flux calibration", unofficially I lie on a mat and say ooh.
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
* [Player: Make a wish on the next one.]
    Mira: Scientists don't make wishes. We make hypotheses.
    Mira: ...my hypothesis is that this chat will be fun :emo_wink:
* [Player: So you're basically a professional wisher.&Up]
    ~ warmth = warmth + 1
    Mira: Oh, I'm stealing that for my thesis defence. "Professional wisher, third year."
- Mira: So what about you? What keeps you up at night?
* [Player: Good books and bad decisions.]
    Mira: Same, minus the books. My bad decision tonight was forgetting the thermos.
* [Player: Honestly? Usually nothing. I sleep like a rock.]
    Mira: A rock! I love rocks. Some of them fall from the sky :emo_laugh:
* [Player: Now? Talking to you.&ExtraPaid&Up]
    Mira: Smooth. Very smooth. My cheeks are red, but I'm blaming the frost.
    Mira: Okay, I owe you something for that one.
    Mira: &ShowImage MIRA-SOLLEN-01
    Mira: That's me with the big telescope. Her name is Dorothea. She is older than both of us combined.
- Mira: Oh no, the cloud is rolling in. I have to cover the instruments before they get wet.
Player: Go save Dorothea.
{ warmth >= 0:
    Mira: Talk later? I'll be the one with frozen fingers and a head full of stars :emo_hand:
- else:
    Mira: Talk later, maybe. If you promise not to tell me to go inside again :emo_unamused:
}
-> END
