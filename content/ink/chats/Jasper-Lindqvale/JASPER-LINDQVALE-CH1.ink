// Jasper, chapter 1: after the last set, slow and warm, talking in music.
Jasper: Evening. Just played the last set. The piano at the club has one dead key, a low F, and I love it anyway.
* [Player: A dead key? Doesn't that ruin the songs?]
    Jasper: It gives them a hole to breathe through. You learn to play around the silence.
* [Player: Do you always talk like a poem?&Down]
    Jasper: Only after midnight. Before midnight I talk like a tax form.
* [Player: That's a lovely way to see it.&Up]
    Jasper: Most things are lovely if you look at them at half past one in the morning :emo_sleep:
- Jasper: The room after a gig is the best part. Chairs on tables, rain on the window, the bartender humming my tunes wrong.
Jasper: &ShowImage JASPER-LINDQVALE-01-FREE
Player: That looks like a film.
Jasper: A black and white one. With a sad ending and a good soundtrack.
* [Player: What do you play when nobody's listening?]
    Jasper: Old ballads. Slow ones. The kind your grandparents danced to in kitchens.
* [Player: Play something for me?&ExtraPaid&Up]
    Jasper: Right now? Alright. Close your eyes. Imagine a minor chord that turns major at the end.
    Jasper: That's you, by the way. The major bit.
    Jasper: And since you can't hear it, here's the view from the bench while I played it.
    Jasper: &ShowImage JASPER-LINDQVALE-01
- Jasper: What kind of music do you like?
* [Player: Anything with a good bass line.]
    Jasper: A person of foundations. Respect.
* [Player: Honestly, mostly pop.]
    Jasper: Nothing wrong with pop. Every pop song is a jazz standard that hasn't grown up yet :emo_wink:
* [Player: I don't really listen to music.&Down]
    Jasper: Then I've got a lot of work to do. Lucky me.
- Jasper: The bartender is turning the lights off on me. That's my cue.
Player: Get home safe.
Jasper: I will. I'll walk the long way, by the river. It's good for thinking about people I just met.
-> END
