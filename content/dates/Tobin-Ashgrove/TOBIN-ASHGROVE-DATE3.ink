// Tobin's date (chapter 3): early morning at the lake crag, a first climb on real rock. Going on by yourself
// or resting on the rope, and what you do with the last hour by the water, decide how the day ends.
VAR topOnOwn = false
VAR swam = false
VAR sharedBanana = false
Narrator: The van smells of chalk and oranges. Tobin parks where the road ends and the pine trees begin.
Tobin: Welcome to my office! Best view in the county, worst phone signal.
* [Player: It's so quiet.]
    Tobin: Wait until the birds wake up. Then it's a concert.
    Tobin: The woodpecker does a solo around seven. Very talented. Very loud.
* [Player: I have never been this nervous in my life.]
    Tobin: Good! Nervous means your body is taking this seriously. We'll make it fun.
    Tobin: Also, I brought biscuits. Biscuits fix nerves. That's science. Probably.
- Narrator: He hauls two rucksacks out of the back. One of them is mostly sandwiches.
Tobin: Ten minutes through the trees. Watch the roots, they're sneaky. I've been tripped by that one four times.
Narrator: The path smells of resin. Somewhere ahead, water glints between the trunks.
* [Player: Carry one of the rucksacks.]
    Tobin: The sandwich one? I trust you with the sandwich one. That's a big honour.
    Tobin: If you get hungry on the way, that's allowed. It's in the rules. I wrote the rules.
* [Player: Race him to the water.]
    Narrator: You win, because he stops to let you. He pretends to be out of breath. He is a terrible actor.
    Tobin: You're fast! I mean, I let you win. I mean, you're fast.
- Action: &SetNpcSprite-TobinHarness
Action: &HideNpc
Action: &SetLocation-LakeCrag
Action: &ShowNpc
Narrator: The rock face rises from the water's edge, grey and warm where the sun touches it.
Tobin: Harness on. Legs through here. I'll check the buckle, then you check mine. Trust, but verify.
* [Player: Check his buckle very thoroughly.]
    Tobin: Very thorough. Good. You'd make a great instructor. Or a customs officer.
    Tobin: Right, my turn. Arms up. Click. Click. Perfect!
* [Player: Ask him to tie the knot for you.&Paid]
    Tobin: No way. You tie it, I check it. It's your knot. You'll be proud of it on top.
    Narrator: Your figure eight is lumpy, but it is a figure eight. He gives it a solemn nod.
- Tobin: Okay. Climbing. Hands on the holds, feet on the rock, and don't look at the lake yet.
Tobin: Your feet do the work. Your hands just say hello. Legs are strong. Arms are drama.
Narrator: The first holds are big and friendly. The rock is rough and warm under your fingers.
Narrator: Halfway up your legs start to shake. Below, the rope is tight and steady.
* [Player: Keep going, one hold at a time.]
    ~ topOnOwn = true
    Tobin: That's it! Left foot. The little ledge. You've got it!
    Narrator: One hold. Then another. You stop thinking about the ground and start thinking about the next hold.
* [Player: Call down that you want to come down.]
    Tobin: You can. Or you can rest on the rope for ten seconds and decide then. I've got you.
    Narrator: You rest. You breathe. You look up, and the top is closer than you thought.
- Narrator: You slap the top of the rock with your palm. The whole lake opens up below you, bright as a mirror.
Tobin: YES! You did it! Now lean back and sit in the harness. I'll lower you down.
Narrator: Leaning back into nothing is the hardest part. Then the rope holds, and you float down past the rock.
Tobin: Welcome back to the ground. How was it? Don't answer. Your face is answering.
* [Player: Hug him, harness and all.]
    Narrator: The harnesses clank together. He laughs into your shoulder.
    Tobin: Best clank of my career.
* [Player: Ask to go again, higher this time.]
    Tobin: Listen to you! Next time. The rock will still be here. Your arms might not.
    Tobin: But I love that. Hold on to that feeling. Put it in your pocket for next time.
- Action: &SetNpcSprite-TobinGrin
Action: &HideNpc
Action: &SetLocation-LakeShore
Action: &ShowNpc
Narrator: Later, on a flat rock by the water, he unpacks far too many sandwiches.
Tobin: Cheese and pickle, or peanut butter and banana? Obviously the answer is both.
* [Player: Both. Obviously.]
    Tobin: A person after my own heart.
    Tobin: Cheese and pickle first, peanut butter for pudding. That's the correct order.
* [Player: Share the last banana with him.&Paid]
    ~ sharedBanana = true
    Tobin: You'd give me half of the last banana? That's basically a marriage proposal where I'm from.
    Tobin: I accept. The banana, I mean. For now.
- Narrator: The sun climbs. The rock warms. A heron lands on the far side of the lake and ignores you both.
Tobin: The water's freezing. Which is exactly why I'm going in. Coming?
* [Player: Jump in with him.]
    ~ swam = true
    Narrator: The cold knocks the breath out of you. You come up shouting. He comes up laughing.
    Tobin: Told you! Best feeling in the world! Worst feeling in the world! Both!
* [Player: Stay on the rock and guard the sandwiches.]
    Tobin: A noble job. The ducks here are criminals.
    Narrator: He swims out and back, fast, and flops down on the warm rock beside you, dripping.
- Narrator: Neither of you seems in a hurry to leave.
{ topOnOwn:
    Tobin: You know what I saw today? Somebody who was scared and kept going. That's climbing. That's all it is.
- else:
    Tobin: You know the best part? You rested, and then you went up anyway. Most people forget the second bit.
}
{ swam:
    Narrator: Your hair dries in the sun. He keeps wrapping his jumper around you and saying you'll thank him later.
- else:
    Narrator: The sandwiches survive the ducks. He says you are the best guard he has ever had.
}
{ sharedBanana:
    Tobin: Half a banana. I'm going to think about that every time I eat one. That's four times a day. You've done this to yourself.
- else:
    Tobin: Same rock next week? I'll bring more sandwiches. I know, I know. More is more.
}
