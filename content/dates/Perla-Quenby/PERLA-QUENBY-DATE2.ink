// Perla's date (chapter 2): after hours in the bakery's back room, candlelight and a new recipe. Being honest
// about the buns and lighting a candle against the neon decide how she says goodbye.
VAR honest = false
VAR candle = false
VAR stayed = false
Narrator: The side door is unlocked. Warm air and the smell of cardamom roll out into the street.
Perla: You knocked twice. Good. People who knock once are never to be trusted.
* [Player: I practised. Knock, knock.]
    Perla: Don't say who's there. I will close the door on you.
    Perla: I'm serious. I have a rolling pin and no sense of humour after nine.
* [Player: It smells incredible in here.]
    Perla: That's the smell of three failed batches and one promising one. Come in.
    Perla: Wipe your feet. The flour gets everywhere anyway, but it's the principle.
- Narrator: The back room is lit by candles stuck in jam jars. Flour dusts every surface, and a cat watches from a sack.
Perla: That's Crumb. Don't look at her directly. She's deciding about you.
Perla: The lights are broken. This is not a romantic choice. It's an electrical one.
Narrator: On the shelf above the ovens, a jar with a rubber band around it breathes slowly.
* [Player: Say good evening to Gerald.]
    Perla: He heard you. Look, a bubble. That's a standing ovation, for him.
    Perla: Don't tap the jar. He hates that. So do I.
* [Player: Ask where the light switch is.]
    Perla: Behind the flour sacks. It does nothing. I've been hitting it for a month. It's therapy now.
    Perla: Candles it is. Crumb prefers them. She thinks she looks mysterious.
- Action: &SetNpcSprite-PerlaSmile
Perla: Sit. Taste. Be honest. If you lie to me I'll know. I read crumbs.
Narrator: She puts a tray on the table. Three buns, each a little different, each still warm.
* [Player: Take a careful bite of the first bun.]
    Narrator: The bun is soft and warm, with a crackle of sugar on top and something sharp in the middle.
    Perla: Orange peel. Candied. I did it myself. It took four days.
* [Player: Ask for the one with extra icing.&Paid]
    Perla: Greedy. Correct, but greedy. That one has brown butter icing and a whole vanilla pod.
    Narrator: It is so good that for a moment you forget your own name.
- Perla: Well? Say something. My face is doing nothing, but inside I'm screaming.
* [Player: Oh no.]
    ~ honest = true
    Perla: Oh no? Oh no good, or oh no bad?
    Narrator: You take another bite instead of answering, and say it again. Oh no. She almost smiles.
* [Player: It's nice. Really nice.]
    Perla: Nice. Nice is what you say about a cardigan.
    Narrator: She takes the bun from your hand, bites it, and chews like a judge. Then you both say it. Oh no.
- Perla: Fine. Two more. Same rules. Every oh no goes in the notebook.
Narrator: By the fourth bun the notebook has four lines in it, each one underlined twice.
Perla: My grandmother kept a notebook like this. Hers was all numbers. Mine is mostly you going oh no.
* [Player: Tell me about your grandmother.]
    Perla: She opened this place with one oven and a bad temper. I got the oven. I kept the temper.
    Perla: She'd have liked you. She'd have said so by insulting your coat.
* [Player: Can I see the notebook?]
    Perla: No. Maybe. Later. There are drawings in it. Bad ones. Of Crumb.
    Narrator: She hides it under a tea towel, then moves it a little closer to you anyway.
- Action: &SetNpcSprite-PerlaApron
Action: &HideNpc
Action: &SetLocation-BakeryFront
Action: &ShowNpc
Narrator: Later, she takes you through to the dark shop front. The neon croissant across the street glows pink.
Perla: Look at it. Just glowing there. Smug.
* [Player: Your buns could beat that croissant in a fight.]
    Perla: My buns could beat that croissant blindfolded. I'm going to put that on a sign.
    Perla: In chalk. Facing them. Very small letters, so they have to cross the road to read it.
* [Player: Fight the neon with a candle in the window.&Paid]
    ~ candle = true
    Perla: A candle in a jar. Old-fashioned. Honest. Yes.
    Narrator: She lights one and puts it in the window. It is small, and much warmer than the neon.
- Perla: These need a name. The buns. A bun without a name is just a shape.
Narrator: She looks at the door you came in through, and at you, and at the door again.
Perla: The Side Door. That's what they're called. Don't say anything, it's decided.
Perla: I'll paint it on the window tomorrow. Gerald will supervise.
Narrator: Outside, a late bus goes by. Inside, it is very quiet, and the ovens tick as they cool.
* [Player: Stay a little longer and help her wipe the tables.]
    ~ stayed = true
    Narrator: You wipe. She stacks. Neither of you says much. It is the best kind of quiet.
    Perla: You wipe tables like a person who has done it before. I'm impressed. Don't tell anyone.
* [Player: Let her get some sleep before four.]
    Perla: Thank you. That's the most considerate thing anyone has said to a baker.
    Perla: Most people ask if I'm tired. I'm always tired. You're the first to do something about it.
- Perla: Thank you for coming. I don't usually let people into the back. It's where I keep my nerves.
{ honest:
    Perla: And thank you for the oh no. The first one. You meant it before I asked. I could tell.
- else:
    Perla: Next time, skip the nice. Go straight to the oh no. It saves us both a bun.
}
{ candle:
    Narrator: She wraps two buns in paper, and leaves the candle burning in the window as she walks you to the door.
- else:
    Narrator: She wraps two buns in paper for you and pushes them across the counter without looking up.
}
{ stayed:
    Perla: Same time next week? The tables won't wipe themselves. And I'd like the company.
- else:
    Perla: Go. Before I make you taste the rye. The rye is not ready for you.
}
