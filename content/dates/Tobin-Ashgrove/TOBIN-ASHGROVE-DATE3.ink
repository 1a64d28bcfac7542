// Tobin's date (chapter 3): early morning at the lake crag, a first climb on real rock.
Narrator: The van smells of chalk and oranges. Tobin parks where the road ends and the pine trees begin.
Tobin: Welcome to my office! Best view in the county, worst phone signal.
* [Player: It's so quiet.]
    Tobin: Wait until the birds wake up. Then it's a concert.
* [Player: I have never been this nervous in my life.]
    Tobin: Good! Nervous means your body is taking this seriously. We'll make it fun.
- Action: &SetNpcSprite-TobinHarness
Action: &HideNpc
Action: &SetLocation-LakeCrag
Action: &ShowNpc
Narrator: The rock face rises from the water's edge, grey and warm where the sun touches it.
Tobin: Harness on. Legs through here. I'll check the buckle, then you check mine. Trust, but verify.
* [Player: Check his buckle very thoroughly.]
    Tobin: Very thorough. Good. You'd make a great instructor. Or a customs officer.
* [Player: Ask him to tie the knot for you.&Paid]
    Tobin: No way. You tie it, I check it. It's your knot. You'll be proud of it on top.
    Narrator: Your figure eight is lumpy, but it is a figure eight. He gives it a solemn nod.
- Tobin: Okay. Climbing. Hands on the holds, feet on the rock, and don't look at the lake yet.
Narrator: Halfway up your legs start to shake. Below, the rope is tight and steady.
* [Player: Keep going, one hold at a time.]
    Tobin: That's it! Left foot. The little ledge. You've got it!
* [Player: Tobin, I want to come down.]
    Tobin: You can. Or you can rest on the rope for ten seconds and decide then. I've got you.
    Narrator: You rest. You breathe. You look up, and the top is closer than you thought.
- Narrator: You slap the top of the rock with your palm. The whole lake opens up below you, bright as a mirror.
Tobin: YES! You did it! Now lean back and sit in the harness. I'll lower you down.
Action: &SetNpcSprite-TobinGrin
Action: &HideNpc
Action: &SetLocation-LakeShore
Action: &ShowNpc
Narrator: Later, on a flat rock by the water, he unpacks far too many sandwiches.
Tobin: Cheese and pickle, or peanut butter and banana? Obviously the answer is both.
* [Player: Both. Obviously.]
    Tobin: A person after my own heart.
* [Player: Share the last banana with him.&Paid]
    Tobin: You'd give me half of the last banana? That's basically a marriage proposal where I'm from.
- Narrator: The sun climbs. The rock warms. Neither of you seems in a hurry to leave.
