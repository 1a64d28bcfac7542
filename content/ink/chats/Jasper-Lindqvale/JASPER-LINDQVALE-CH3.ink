// Jasper, chapter 3: the song is finished and he invites the player to the anniversary night.
Jasper: It's done. The song is done. Thirty-two bars, a bridge, and an ending that surprised me.
* [Player: I'm so proud of you!&Up]
    Jasper: Thank you. I'm a little proud of me too. Don't tell my left hand.
* [Player: Finally! What's it called?]
    Jasper: That's the thing. It doesn't have a name yet. I was hoping you'd help with that.
- Jasper: The anniversary is on Friday. Full house. Candles. The old lady in the hat is coming, which terrifies me.
Jasper: This is the poster they made. They put my name in gold. I feel like a fraud.
Jasper: &ShowImage JASPER-LINDQVALE-03
* [Player: You're not a fraud. You're a pianist with a poster.]
    Jasper: A pianist with a poster. I'll tell that to my nerves.
* [Player: Gold suits you.&Up]
    Jasper: Does it? I always thought I was more of a bronze. Quietly reliable.
* [Player: It's a bit much, isn't it?&Down]
    Jasper: It's a lot much. I asked for silver. They said silver was for the bass player.
- Jasper: Would you come? I'd like to look up from the keys and see one face I know.
* [Player: I wouldn't miss it for the world.&Up]
    Jasper: Then I'll save you the table by the piano. The one with the wobbly leg. It's the best seat.
* [Player: Only if you play the song for me.]
    Jasper: That was always the plan. It's half yours anyway.
- Player: Friday, the table by the piano. I'll be there. &GoToDate
Jasper: I can still hear them clapping. I think the old lady cried. She says it was the candle smoke.
Jasper: And you were right there, by the wobbly table, the whole time.
* [Player: The song was beautiful. So were you.&Up]
    Jasper: I don't know what to say to that. So I'll just say thank you. And mean it :emo_heart:
* [Player: You didn't play a single wrong note.]
    Jasper: I played three. But I played them with confidence, so they became right.
- Jasper: I'm going to walk home by the river now. The long way.
Jasper: I already know who I'll be thinking about.
-> END
