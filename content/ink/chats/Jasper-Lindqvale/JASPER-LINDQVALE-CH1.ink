// Jasper, chapter 1: after the last set, slow and warm, talking in music. taste is the music the player owns up
// to, kind whether they met his odd ways kindly; both change how he walks home.
VAR taste = ""
VAR kind = 0
VAR photoSent = false
Jasper: Evening. Just played the last set. The piano at the club has one dead key, a low F, and I love it anyway.
Jasper: I hope that's a normal way to start a conversation. I've been told it isn't.
Jasper: I'm the one with the piano on his profile, in case you've matched with several pianists tonight.
* [Player: A dead key? Doesn't that ruin the songs?]
    Jasper: It gives them a hole to breathe through. You learn to play around the silence.
    Jasper: Most good things have a note missing somewhere.
* [Player: Do you always talk like a poem?&Down]
    ~ kind = kind - 1
    Jasper: Only after midnight. Before midnight I talk like a tax form.
    Jasper: You caught me in the wrong half of the day. Or the right one.
* [Player: That's a lovely way to see it.&Up]
    ~ kind = kind + 1
    Jasper: Most things are lovely if you look at them at half past one in the morning :emo_sleep:
    Jasper: Except parking tickets. Those stay ugly at every hour.
- Jasper: The room after a gig is the best part. Chairs on tables, rain on the window, the bartender humming my tunes wrong.
Jasper: &ShowImage JASPER-LINDQVALE-01-FREE
Player: That looks like a film.
Jasper: A black and white one. With a sad ending and a good soundtrack.
Jasper: The chairs are the audience now. They never cough.
Jasper: Tonight there were eleven people in. Nine of them were listening. That's a very good ratio for a Tuesday.
* [Player: And the other two?]
    Jasper: A couple arguing about a sofa. I played them something soft. They left holding hands.
    Jasper: I'm not saying it was me. I'm saying it wasn't the sofa.
* [Player: Eleven people? Is that a lot?]
    Jasper: For a basement that smells of rain, it's a crowd. We count the bartender twice.
    Jasper: Once as staff and once as the only critic who matters.
- Jasper: Anyway. Enough about my basement.
Jasper: What do you do when the day is over? I'm curious. Most people I meet are asleep.
* [Player: I read until my eyes give up.]
    Jasper: A reader. Then you already know about rhythm. A good sentence has a left hand and a right hand.
    Jasper: I'd love to know what you're reading. Later. When I've earned it.
* [Player: Honestly? I scroll until I hate myself.]
    Jasper: Ha. Honest. I do the same with old records. I scroll through the crackle.
    Jasper: At least the crackle never tells me what to buy.
* [Player: Lately? Talking to a pianist, apparently.&Up]
    ~ kind = kind + 1
    Jasper: Lucky pianist. I'll try to deserve the late hour.
    Jasper: I'm told I'm better company than the news.
- Jasper: The bartender is stacking the last chairs. He does it in time with whatever I play, so I'm playing slowly.
* [Player: What do you play when nobody's listening?]
    Jasper: Old ballads. Slow ones. The kind your grandparents danced to in kitchens.
    Jasper: With the radio on and the dinner burning. The best kind of dancing.
* [Player: Play something for me?&ExtraPaid&Up]
    ~ kind = kind + 1
    ~ photoSent = true
    Jasper: Right now? Alright. Close your eyes. Imagine a minor chord that turns major at the end.
    Jasper: That's you, by the way. The major bit.
    Jasper: And since you can't hear it, here's the view from the bench while I played it.
    Jasper: &ShowImage JASPER-LINDQVALE-01
- Jasper: What kind of music do you like? Be honest. I can take it.
* [Player: Anything with a good bass line.]
    ~ taste = "bass"
    Jasper: A person of foundations. Respect.
    Jasper: The bass player here will want to meet you. He doesn't get many fans.
* [Player: Honestly, mostly pop.]
    ~ taste = "pop"
    Jasper: Nothing wrong with pop. Every pop song is a jazz standard that hasn't grown up yet :emo_wink:
    Jasper: Give them forty years and a smoky room.
* [Player: I don't really listen to music.&Down]
    ~ taste = "none"
    ~ kind = kind - 1
    Jasper: Then I've got a lot of work to do. Lucky me.
    Jasper: It's alright. Some people come to music late. Like me to breakfast.
- Jasper: The bartender says hello, by the way. He's reading over my shoulder.
Jasper: Do you play anything? Everyone played something once, in a school hall.
* [Player: The recorder. For one whole year.]
    Jasper: The recorder! The bravest instrument. Nobody plays it for love, only for courage.
    Jasper: One year is a full apprenticeship. I salute you.
* [Player: I can play the first bit of Chopsticks.]
    Jasper: That's more than most. And Chopsticks is a duet, you know. It needs a second person.
    Jasper: I'll do the other half some night, if you like.
- Jasper: Can I tell you a secret? I almost didn't play tonight. My hands were cold and I was in a mood.
Jasper: Musicians are dramatic about their hands. We keep them in our pockets like small pets.
Jasper: Then the first chord went wrong in a nice way, and I stayed.
* [Player: What makes a chord go wrong in a nice way?]
    Jasper: When you aim for one thing and land next to it, and next to it turns out to be better.
    Jasper: Like sitting at the wrong table and meeting someone.
* [Player: I'm glad you stayed.&Up]
    ~ kind = kind + 1
    Jasper: So am I. That's two of us. Three, with the bartender, who needed the overtime.
    Jasper: He'll deny it. He denies all his feelings. That's why he hums.
- Jasper: Now that I've told you a secret, I'll ask you something old-fashioned.
Jasper: Do you believe in letters? Handwritten ones. I still write them. Nobody writes back, but I live in hope.
* [Player: I'd write back. Badly, but I would.]
    Jasper: Bad handwriting is the most honest kind. I'll hold you to that.
    Jasper: I'll leave wide margins for your crossings-out.
* [Player: Letters? Who has the time?]
    Jasper: Nobody. That's why they mean something. They're time you can hold.
    Jasper: But I'll forgive you. Everyone is busy now. Even the rain.
* [Player: Write me one. I'll frame it.&Paid&Up]
    ~ kind = kind + 1
    Jasper: Framed! Now I have to use the good pen. And spell things properly.
    Jasper: Give me a week. The first draft always sounds like a tax form.
- Jasper: I have a drawer of unsent ones. To people, to places, one to a piano in a town I visited once.
Jasper: The bartender is turning the lights off on me. That's my cue.
Player: Get home safe.
Jasper: Thank you for the company. The night felt shorter, and that's a compliment from a night person.
{ taste:
    - "bass": Jasper: I'll hum you a bass line on the way. Low and steady, like a good walk home.
    - "pop": Jasper: I might play a pop song on Friday. Slowly. Nobody will recognise it. You will.
    - else: Jasper: I'll find you one song. Just one. It's a start.
}
{ kind > 1 && not photoSent:
    Jasper: And here's the bench I sit on, since you were so patient with a man who talks about dead keys.
    Jasper: &ShowImage JASPER-LINDQVALE-01
}
{ kind >= 0:
    Jasper: I will. I'll walk the long way, by the river. It's good for thinking about people I just met.
- else:
    Jasper: I will. The short way tonight. I have some thinking to do about tax forms.
}
-> END
