// Perla, chapter 2: a glossy chain bakery opens across the street; under the sarcasm she is worried, and lets
// the player in after hours. Whether the player lets her admit the worry, and whether they gave her the idea
// for a bun of her own, shape what she says once the tasting is over.
VAR admitted = false
VAR gaveIdea = false
VAR doubtedHer = false
Perla: Have you seen what they've done to the corner?
Player: Which corner?
Perla: Mine. Across the street. A chain bakery opened. Glass front. Neon croissant. A NEON croissant :emo_engry:
Perla: It's pink. It flickers. It's on all night. I can see it from the oven.
Perla: Gerald can see it from his jar. He hasn't said anything. That's how I know he's upset.
* [Player: Nobody needs a glowing croissant.&Up]
    Perla: Thank you. A croissant should glow because of butter, not electricity.
    Perla: I'm going to write that on my blackboard. Minus the swearing I added in my head.
* [Player: Maybe a bit of competition is good?&Down]
    ~ doubtedHer = true
    Perla: Maybe. If by good you mean my Tuesday queue was half as long.
    Perla: Sorry. That was sharp. I've been up since three. The croissant has been up since forever.
* [Player: Want me to leave them a one-star review?&Paid&Up]
    Perla: No. But I love that you offered. That's the most romantic thing anyone has done for me this year.
    Perla: Don't do it. But I love it.
- Perla: Their croissants come frozen in a lorry at five. I watched. I was in the doorway with my arms crossed.
Perla: The driver waved at me. I didn't wave back. It was a whole thing.
Perla: Anyway. It's fine. Everything is fine.
Perla: I'm not worried. I'm just stress-kneading. Look at this dough. I've kneaded it into a diamond.
Perla: &ShowImage PERLA-QUENBY-02
* [Player: It's beautiful. You're allowed to be worried, you know.]
    ~ admitted = true
    Perla: I know. I just don't like it. Worrying doesn't rise.
    Perla: Fine. I'm a bit worried. A small amount. A pinch.
* [Player: That dough looks terrified.]
    Perla: It should be. It has seen things.
    Perla: I'll bake it anyway. It'll be the angriest loaf in town.
- Perla: Sorry. You didn't sign up for dough updates.
Perla: My regulars still come. Old Mister Havel buys two rye loaves every Thursday and one of them is for his dog.
* [Player: What's the dog called?]
    Perla: Biscuit. Which is an insult to a dog who only eats rye.
    Perla: Biscuit and I understand each other. We both stare at the neon croissant.
* [Player: The regulars are the ones that matter.]
    Perla: They are. Mrs Odell brings me tomatoes. The twins from the school draw me pictures of loaves.
    Perla: Terrible pictures. They're all on the fridge.
- Perla: But the morning people are going for the glass front. The commuters.
Perla: They want it fast and shiny and in a paper cup. I'm not fast. I'm not shiny. I'm right.
Perla: Being right doesn't pay the flour bill, it turns out.
* [Player: Then make something they can't get anywhere else.]
    ~ gaveIdea = true
    Perla: Like what?
    Player: A bun that makes you fall in love. You look like you could bake one.
    Perla: Hm. Hm. Fine, that's not a terrible idea :emo_think:
* [Player: The commuters don't deserve you.]
    Perla: That's sweet. Commuters don't deserve anything, they walk into me with their coffee.
    Perla: Still. I'd like them to deserve me. I'd like them to try.
- Perla: Can I tell you something boring and real? The rent goes up in spring. If the queue doesn't come back by then...
Perla: I don't know. I've never not had the bakery. I don't know what I'd be.
Perla: A person who sleeps until seven, I suppose. Horrifying.
* [Player: You'd be you. Bread and spite, remember?&Up]
    Perla: Bread and spite. I did say that. I can't believe you listened.
    Perla: Okay. That helped. Don't make a thing of it.
* [Player: It won't come to that. Really.]
    Perla: You don't know that. But it's nice to hear someone say it out loud.
    Perla: Gerald doesn't say things out loud. He just bubbles. It's not the same.
- Perla: Gerald has been very quiet this week. He senses things. Crumb has been sleeping on my feet.
* [Player: Tell them both I believe in them.]
    Perla: I'll tell them. Crumb will ignore it. Gerald might bubble. It's the best you'll get.
* [Player: Can I come and knead dough with you?&ExtraPaid&Up]
    Perla: Nobody touches my dough. Nobody.
    Perla: Except, maybe, you. Once. Under supervision. I'll hold your wrists.
- Perla: Listen. I'm testing a new recipe tonight after closing. I need a taster who isn't my mother. She likes everything.
Perla: It's cardamom, but not like the usual ones. I've been scribbling it on napkins all week. Crumb ate one napkin.
Perla: Come by at nine. Side door. Knock twice. Gerald will be asleep.
Perla: Bring nothing. Bring an appetite. Bring an honest face, I'll be watching it.
* [Player: Nine o'clock. I'll be hungry.&Up]
    Perla: You'd better be. I'm making enough for a village.
* [Player: Is this a date?]
    Perla: It's a tasting. With candles. Because the lights in the back are broken.
    Perla: Okay, it's a date. Don't make it weird.
- Player: Knock twice, side door. See you at nine. &GoToDate
Perla: So. You ate four buns and said "oh no" every time.
Perla: Best review I've ever had :emo_heart:
Perla: I'm calling them the Side Door. The buns. It's a long story and you were there.
{ gaveIdea:
    Perla: A bun they can't get anywhere else. You said it, I baked it. We're a terrible team. I mean a good one.
  - else:
    Perla: I needed something of my own. Something a lorry can't bring. I think I found it in the back room tonight.
}
* [Player: Put them in the window tomorrow.]
    Perla: At six. Next to a handwritten sign. Handwritten beats neon. That's a law.
* [Player: Can I have the first one tomorrow?]
    Perla: The first one out of the oven is always mine. The second one is yours. That's a big deal here.
- { admitted:
    Perla: And thank you for letting me be worried. I'm still worried. But it's a smaller worry now. Bun-sized.
  - else:
    Perla: I'm not worried anymore. I'm mostly not worried. Let's say I'm worried at a normal level.
  }
{ doubtedHer:
    Perla: Maybe you were right about competition. It made me bake something new. Don't let it go to your head.
  - else:
    Perla: Let the croissant glow. I have candles and a cat and a bun with a name.
}
Perla: Okay. I'm going to stare at the ceiling now and think about buns.
Perla: Go home and sleep. I have to be up in five hours.
-> END
