// Tobin, chapter 2: a finger injury grounds him for a month, and the sunny instructor has to admit he is
// grumpy. What the player says about who he is without climbing, and how they answer his invitation, stay with
// him to the end of the chapter.
VAR shrugged = false
VAR namedTalent = false
VAR saidYes = false
Tobin: So. Bad news. I popped a pulley in my ring finger.
Player: That sounds painful. What's a pulley?
Tobin: Little tendon strap in your finger. Mine went snap on a crimp. Four weeks no climbing :emo_sad:
Tobin: It made a noise like a twig. A very small, very sad twig.
* [Player: Oh no. Are you okay?&Up]
    Tobin: Physically, yes. Emotionally, I am a golden retriever locked inside on a sunny day.
    Tobin: Thanks for asking. Most people ask when I'll be back on the wall. You asked about me.
* [Player: Four weeks isn't that long.&Down]
    ~ shrugged = true
    Tobin: Four weeks is twenty-eight days. That's twenty-eight days of watching other people climb my routes.
    Tobin: Sorry. I'm grumpy. It's not you.
- Tobin: This is my finger now. Doctor taped it like a tiny mummy.
Tobin: &ShowImage TOBIN-ASHGROVE-02
* [Player: It looks very professional.]
    Tobin: Thanks. I've named it Steve. Steve is on holiday.
    Tobin: Steve sends postcards. They all say "ow".
* [Player: Poor finger. Sending it a get-well kiss.&Paid&Up]
    Tobin: Steve says thank you. Steve is blushing. I'm blushing. This is embarrassing for everyone :emo_embarrass:
    Tobin: His name is Steve, by the way. The finger. Steve is on holiday.
- Tobin: The doctor said rest. I said how much rest. She said all of it. I said that's not a number.
Tobin: Steve can't do anything. He can't hold a fork properly. He can't open a banana.
Tobin: Do you know how hard it is to open a banana with nine fingers? I had to use my teeth. Like a monkey. A sad monkey.
* [Player: I'd open your bananas for you.&Up]
    Tobin: That's the nicest thing anyone has ever said to me. I'm not joking. I'm a bit emotional today.
    Tobin: I'll hold you to that. I'll arrive with a whole bunch.
* [Player: Have you tried a knife, like a grown-up?]
    Tobin: A KNIFE? For a banana? Who raised you?
    Tobin: Okay, it works. It works very well. I hate that it works.
- Tobin: I went to the physio yesterday. She gave me exercises with a rubber band. A pink one.
Tobin: I'm supposed to do them three times a day. I do them eleven times a day. She says that's also wrong.
* [Player: Listen to the physio. Three times means three.]
    Tobin: Yes, coach. Look at that, now you're the coach.
    Tobin: I'll do three. Three and a half. Okay, three.
* [Player: Eleven sounds very you.]
    Tobin: It is very me. More is more. That's my whole life plan and it's why Steve is on holiday.
- Tobin: The gym gave my Saturday class to Marta. Marta is great. The kids love Marta.
Tobin: I went to watch. I stood at the back like a ghost with a coffee. One of the kids asked if I was sick.
Tobin: I said no, I'm just resting. She said "you look sad resting". Ten-year-olds are brutal.
Tobin: The worst part isn't the finger. It's that I don't know who I am when I'm not climbing.
Tobin: Climbing is how I meet people, how I make friends, how I say I'm fine. What's left when you take it away?
Tobin: Is that stupid?
* [Player: Not stupid. You're more than a climber, though.&Up]
    ~ namedTalent = true
    Tobin: You think so? Name one thing.
    Player: You make kids proud of a knot. That's a rare talent.
    Tobin: Okay. That got me a bit. Thank you.
* [Player: A bit. You could just try a new hobby.]
    Tobin: Like what? Knitting? I'd knit a harness.
    Player: Honestly, I would buy a knitted harness.
    Tobin: Don't encourage me, I'll start a business.
- Tobin: I'm usually the sunny one. Everybody's sunny guy. It's weird to be the cloud.
Tobin: I keep making jokes so nobody notices. You probably noticed. You notice things.
* [Player: Clouds are allowed. You don't have to be sunny for me.]
    Tobin: Huh. Nobody's said that before. People usually say "cheer up".
    Tobin: Okay. Then today I'm a cloud. A small one. With a banana.
* [Player: Cheer up! It's only a finger.&Down]
    Tobin: Yeah. Only a finger. Only the thing I use for my whole job and my whole life.
    Tobin: Sorry. You're right, mostly. I'll get there. Just not today.
- Tobin: Anyway. Enough cloud. I have news from the rest of my life.
Tobin: I've been running a lot instead. Along the lake, at sunrise. It helps.
Tobin: There's a heron who stands in the same spot every morning. He doesn't climb either. We understand each other.
Tobin: He's there every day at the same time. I like that. Something that doesn't change.
* [Player: Does the heron have a name?]
    Tobin: Gordon. Obviously. He looks like a Gordon. Long legs, no patience.
* [Player: Send me a picture of the sunrise?&ExtraPaid]
    Tobin: I tried. The phone turned it into a grey smudge with a bird in it. Gordon does not photograph well.
    Tobin: You'll have to see it for yourself one day. That's an invitation, in case you missed it.
- Tobin: I've also been making pancakes. A lot of pancakes. The neighbours are getting pancakes and they didn't ask.
Tobin: Mrs Kowal from upstairs left a note. It says "more". So that's going well.
Tobin: When Steve is better... would you come out to the crag with me? Real rock, real sky. I'll do all the hard bits.
* [Player: Only if you promise to catch me.]
    Tobin: That's literally my job. I'm excellent at catching. Ask the ten-year-olds.
* [Player: Yes. I'd like that a lot.&Up]
    ~ saidYes = true
    Tobin: Really? Okay, now I have a reason to do my finger exercises :emo_ok:
    Tobin: I'm squeezing a rubber ball right now. Steve is furious. Steve will thank me later.
* [Player: Can we just do the lake part?]
    Tobin: We can do the lake. But you're going to look at that rock and want to touch it. Everyone does.
- Tobin: Okay, I'm grinning at my phone like an idiot. I'm blaming you.
Tobin: Right, time for my ice bath. Steve hates it. I hate it. We suffer together.
{ namedTalent:
    Tobin: I'm going to think about the knot thing. Proud of a knot. I'm writing it on my hand. The good hand.
  - else:
    Tobin: Maybe I will try a new thing. Something with no fingers. Singing, maybe. Sorry, neighbours.
}
{ saidYes:
    Tobin: And you said yes. To the crag. I'm going to be unbearable about it. I'm already unbearable.
}
{ shrugged:
    Tobin: Twenty-six days now. Not that I'm counting. Thanks for listening anyway. Seriously.
  - else:
    Tobin: Thanks for listening. Seriously. You made the cloud a bit smaller :emo_sun:
}
-> END
