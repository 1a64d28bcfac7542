// Selka, chapter 2: the dedication, and a caller who rattles her, the first crack in the mysterious act.
Selka: Did you hear it? Last night? Two oh four a.m.?
* [Player: I did! You said "for the stranger who flipped a card".&Up]
    Selka: You stayed up! Oh, that makes me ridiculously happy :emo_heartface:
* [Player: Sorry, I was asleep.&Down]
    Selka: Asleep. Like a normal person. How dare you.
    Selka: It's fine. It was a good song. You'll hear it some other night.
- Selka: Something strange happened after that, though. A caller. He didn't want a song.
Selka: He just wanted to talk to someone. His wife passed last spring and the house is very quiet at night.
Selka: We talked for twenty minutes on air. I forgot to play the ads. My producer is furious.
* [Player: You did the right thing.&Up]
    Selka: I think so too. Some nights the radio isn't music, it's company.
* [Player: That must have been hard.]
    Selka: It was. I'm good at being spooky and funny. Sad is harder. I kept my voice steady and then cried in the kitchen.
- Selka: Sorry. This got heavy. Here, something lighter. The view from the station's roof at sunrise, when my shift ends.
Selka: &ShowImage SELKA-MORAINE-02
Player: That's beautiful. You see that every morning?
Selka: Every morning. It's the price I get paid for being awake when nobody else is.
* [Player: Can I call in some night? Just to talk?&Paid&Up]
    Selka: You'd be the only caller I'd put on hold so I could keep you to myself :emo_kiss:
    Selka: Yes. Call in. Use a fake name. Something dramatic.
* [Player: You should sleep more.]
    Selka: I sleep from nine to four. In the daytime. Like a bat. A happy bat.
- Selka: The caller phoned again tonight, by the way. Just to say thank you. He's going to try a choir.
Selka: Red light. Gotta go. Thanks for listening. I mean that in both ways.
-> END
