// Tobin, chapter 3: the finger is healed and he keeps his promise: a day at the lake crag.
Tobin: GUESS WHO GOT THE ALL CLEAR :emo_party:
Tobin: Steve is back from holiday. Steve is strong. Steve is ready.
* [Player: Congratulations! Steve deserves a medal.&Up]
    Tobin: I made him a tiny medal out of tape. He's wearing it now.
* [Player: Does this mean you'll stop sending me finger photos?]
    Tobin: No promises. I've got a lot of finger content lined up.
- Tobin: So, about that promise. Saturday, the lake crag. I've got a spare harness in your size. Probably.
* [Player: Probably?]
    Tobin: I'll bring three sizes. I'm a professional.
* [Player: I'm nervous but I'm in.&Up]
    Tobin: Nervous is good. Nervous means you're paying attention.
* [Player: Can we do the lake and skip the climbing?&Down]
    Tobin: We can do the lake. But you're going to look at that rock and want to touch it. Everyone does.
- Tobin: Here, this is the spot. Early light, no crowds, and the best picnic rock in the county.
Tobin: &ShowImage TOBIN-ASHGROVE-03
Player: That's beautiful. Is the water cold?
Tobin: Freezing. Which is why I'm bringing a flask of tea and too many sandwiches.
- Player: Okay. Pick me up at seven. &GoToDate
Tobin: I can't stop smiling. My face hurts.
Tobin: You climbed! An actual route! On actual rock!
* [Player: I climbed because you were at the other end of the rope.&Up]
    Tobin: Okay, now I'm the one who needs a minute :emo_heart:
* [Player: My legs are still shaking.]
    Tobin: That's called sewing-machine leg. Happens to everyone. Even me. Especially me, once.
- Tobin: Hey. I know I talk a lot about rock and ropes and bananas.
Tobin: But today the best part wasn't the climbing. It was the sandwich rock. With you.
Tobin: Same time next week? Steve insists.
-> END
