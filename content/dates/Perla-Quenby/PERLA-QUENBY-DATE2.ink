// Perla's date (chapter 2): after hours in the bakery's back room, candlelight and a new recipe.
Narrator: The side door is unlocked. Warm air and the smell of cardamom roll out into the street.
Perla: You knocked twice. Good. People who knock once are never to be trusted.
* [Player: I practised. Knock, knock.]
    Perla: Don't say who's there. I will close the door on you.
* [Player: It smells incredible in here.]
    Perla: That's the smell of three failed batches and one promising one. Come in.
- Narrator: The back room is lit by candles stuck in jam jars. Flour dusts every surface.
Perla: The lights are broken. This is not a romantic choice. It's an electrical one.
Action: &SetNpcSprite-PerlaSmile
Perla: Sit. Taste. Be honest. If you lie to me I'll know. I read crumbs.
* [Player: Take a careful bite of the first bun.]
    Narrator: The bun is soft and warm, with a crackle of sugar on top and something sharp in the middle.
    Perla: Orange peel. Candied. I did it myself. It took four days.
* [Player: Ask for the one with extra icing.&Paid]
    Perla: Greedy. Correct, but greedy. That one has brown butter icing and a whole vanilla pod.
    Narrator: It is so good that for a moment you forget your own name.
- Perla: Well? Say something. My face is doing nothing, but inside I'm screaming.
* [Player: Oh no.]
    Perla: Oh no? Oh no good, or oh no bad?
    Narrator: You take another bite instead of answering. She almost smiles.
* [Player: That's the best thing I've eaten this year.]
    Perla: This year. It's March. That's barely a compliment.
    Narrator: But she writes something in a flour-covered notebook, and underlines it twice.
- Action: &SetNpcSprite-PerlaApron
Action: &HideNpc
Action: &SetLocation-BakeryFront
Action: &ShowNpc
Narrator: Later, she takes you through to the dark shop front. The neon croissant across the street glows pink.
Perla: Look at it. Just glowing there. Smug.
* [Player: Your buns could beat that croissant in a fight.]
    Perla: My buns could beat that croissant blindfolded. I'm going to put that on a sign.
* [Player: Put a candle in your window. Fight light with light.&Paid]
    Perla: A candle in a jar. Old-fashioned. Honest. Yes.
    Narrator: She lights one and puts it in the window. It is small, and much warmer than the neon.
- Perla: Thank you for coming. I don't usually let people into the back. It's where I keep my nerves.
Narrator: She wraps two buns in paper for you and pushes them across the counter without looking up.
