// Mira's date (chapter 2): a cold night on the observatory roof, Saturn through the big telescope, the old
// logbook, the night porter. Whether the player stays for one more hour decides how the night ends; a line in
// the logbook or a bold word stays with her to the last scene.
VAR stay = false
VAR logged = false
VAR bold = false
Narrator: Eight flights of stairs later, a metal door opens onto the roof. The city hums far below.
Mira: You came! And you wore jumpers. Plural. I'm impressed.
* [Player: Three, as instructed. I can barely bend my arms.]
    Mira: Perfect. Astronomy is mostly standing still and trying not to shiver.
    Mira: Bending is overrated. Telescopes don't bend either.
* [Player: You said it was romantic up here. I'm checking.]
    Mira: It is! In a frostbite sort of way. Give it ten minutes.
    Mira: The romance arrives at about the same time as the feeling in your toes leaves.
- Narrator: She hands you a flask. Hot chocolate, too sweet, exactly right.
Mira: Before we go in, look up. That steady yellow dot low in the south? That's Saturn.
Mira: From here it's just a dot. Inside, it's a whole world.
* [Player: Which star is your favourite?]
    Mira: Vega. Up there, the bright blue one. It was the pole star twelve thousand years ago.
    Mira: It'll be the pole star again one day. I like things that come back.
* [Player: How cold is it, exactly?]
    Mira: Minus five. It feels like minus nine because of the wind. I have an app for feelings.
    Mira: Only temperature feelings. The other kind I do by hand.
- Mira: Okay. Come inside the dome. Dorothea is ready for you.
Action: &SetNpcSprite-MiraCoat
Action: &HideNpc
Action: &SetLocation-ObservatoryDome
Action: &ShowNpc
Narrator: The dome is dark and smells of oil and cold metal. The great telescope points at the closed roof.
Mira: Hold on, I have to open the slit. This part is loud.
Narrator: A motor groans. A strip of the dome slides away, and the cold pours in with the stars.
Mira: Look through here. Don't touch the eyepiece, just lean in. Gently.
* [Player: Lean in. Gently. Right.]
    Narrator: At first nothing. Then a small pale ball, tilted, with a thin ring around it. Hanging in nothing.
    Mira: That's it. That's really it. No drawings, no screens.
* [Player: Are you sure this isn't a sticker on the lens?&Paid]
    Mira: Everyone says that! Here, I'll move the telescope. Watch it drift.
    Narrator: The little ringed ball slides slowly across the view. No sticker does that. It is really there.
- Mira: That light left Saturn over an hour ago. You're looking at the past.
Action: &SetNpcSprite-MiraLaugh
Mira: Sorry. I say that to everyone. But it's still true.
* [Player: It's the most beautiful thing I've ever seen.]
    Mira: Wait until you see it through the good eyepiece. The one I hide from the first years.
    Narrator: She swaps the eyepiece with great ceremony. The rings sharpen. There is a gap in them, a thin dark line.
* [Player: I'd rather look at you, honestly.&Paid]
    ~ bold = true
    Mira: Oh. Oh no. I'm blushing in the dark. That's a waste of a good blush.
    Mira: Look at Saturn. Saturn is less embarrassing. Saturn doesn't look back.
- Mira: Want to see something nobody else gets to see? Dorothea's logbook.
Narrator: She opens a fat notebook on the desk. Ninety years of handwriting, one line a night.
Mira: Everyone who ever used her wrote a line. Clear, cloudy, frozen, saw Saturn and cried.
Mira: That last one is mine. I was twenty-three and I'm not ashamed.
* [Player: Can I write a line too?]
    ~ logged = true
    Mira: Visitors aren't allowed to. So obviously yes. Here's the pencil.
    Narrator: You write the date, the cold, and one word: rings. She reads it twice and nods, very serious.
* [Player: Who wrote the very first line?]
    Mira: A woman called Agathe. She ran this place for thirty years and nobody remembers her name.
    Narrator: Mira turns to the first page. The ink is brown and the writing is tiny and neat: clear, still, wonderful.
- Other: Sollen! Are you on the roof? The humidity alarm went off!
Mira: That's the night porter. He thinks I'm going to break the building.
* [Player: Quick, hide behind the telescope.]
    Narrator: You crouch behind the mount while a torch beam sweeps the dome and goes away again.
    Mira: He's gone. You're a terrible hider, you know. Your jumpers stuck out on both sides.
* [Player: Wave at him. Offer him some hot chocolate.]
    Other: Hot chocolate? Well. Just the one. Don't touch the alarm.
    Narrator: He drinks it standing in the door, tells you the roof was a garden once, and leaves humming.
- Action: &SetNpcSprite-MiraCoat
Action: &HideNpc
Action: &SetLocation-ObservatoryRoof
Action: &ShowNpc
Narrator: Back outside, the clouds have thinned. The sky is full of small hard stars.
Mira: Thank you for coming up. I forgot what it's like to show someone the sky for the first time.
Mira: It's nearly two. My six nights just became five, and this was the best of them.
* [Player: Can I stay one more hour?]
    ~ stay = true
    Mira: One more hour. Then I'll have to actually measure something, or my supervisor will know.
    Narrator: She spreads the spare blanket on the cold roof, and you lie down side by side.
* [Player: I should let you work.]
    Mira: That's very considerate. It's also correct, sadly. The sky doesn't measure itself.
    Narrator: She walks you to the metal door, and stands in it for a moment longer than she needs to.
- { logged:
    Mira: Your line is in the book now, you know. Ninety years from now someone will read rings and wonder who you were.
}
{ bold:
    Mira: And you said that thing in the dome. I'm going to think about it all night. Thanks for that.
}
{ stay:
    Narrator: You count meteors out loud together. She loses count at nine, and you are fairly sure she does it on purpose.
    Mira: Same time next week? Bring the jumpers. And yourself. Mostly yourself.
- else:
    Narrator: On the stairs your phone buzzes. A photo of the empty roof, and under it: it's too quiet up here now.
    Mira: Good night, stargazer. Come back soon, the rings won't wait forever. Well, they will. But I won't.
}
