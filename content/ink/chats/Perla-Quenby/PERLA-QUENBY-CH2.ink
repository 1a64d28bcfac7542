// Perla, chapter 2: a glossy chain bakery opens across the street; under the sarcasm she is worried, and lets the player in after hours.
Perla: Have you seen what they've done to the corner?
Player: Which corner?
Perla: Mine. Across the street. A chain bakery opened. Glass front. Neon croissant. A NEON croissant :emo_engry:
* [Player: Nobody needs a glowing croissant.&Up]
    Perla: Thank you. A croissant should glow because of butter, not electricity.
* [Player: Maybe a bit of competition is good?&Down]
    Perla: Maybe. If by good you mean my Tuesday queue was half as long.
* [Player: Want me to go leave them a one-star review?&Paid&Up]
    Perla: No. But I love that you offered. That's the most romantic thing anyone has done for me this year.
    Perla: Don't do it. But I love it.
- Perla: I'm not worried. I'm just stress-kneading. Look at this dough. I've kneaded it into a diamond.
Perla: &ShowImage PERLA-QUENBY-02
* [Player: It's beautiful. You're allowed to be worried, you know.]
    Perla: I know. I just don't like it. Worrying doesn't rise.
* [Player: That dough looks terrified.]
    Perla: It should be. It has seen things.
- Perla: My regulars still come. Old Mister Havel buys two rye loaves every Thursday and one of them is for his dog.
Perla: But the morning people are going for the glass front. The commuters.
* [Player: Then make something they can't get anywhere else.]
    Perla: Like what?
    Player: A bun that makes you fall in love. You look like you could bake one.
    Perla: Hm. Hm. Fine, that's not a terrible idea :emo_think:
* [Player: The commuters don't deserve you.]
    Perla: That's sweet. Commuters don't deserve anything, they walk into me with their coffee.
- Perla: Listen. I'm testing a new recipe tonight after closing. I need a taster who isn't my mother. She likes everything.
Perla: Come by at nine. Side door. Knock twice. Gerald will be asleep.
* [Player: Nine o'clock. I'll be hungry.&Up]
    Perla: You'd better be. I'm making enough for a village.
* [Player: Is this a date?]
    Perla: It's a tasting. With candles. Because the lights in the back are broken.
    Perla: Okay, it's a date. Don't make it weird.
- Player: Knock twice, side door. See you at nine. &GoToDate
Perla: So. You ate four buns and said "oh no" every time.
Perla: Best review I've ever had :emo_heart:
Perla: I'm calling them the Side Door. The buns. It's a long story and you were there.
Perla: Go home and sleep. I have to be up in five hours.
-> END
