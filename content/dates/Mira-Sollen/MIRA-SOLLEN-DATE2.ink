// Mira's date (chapter 2): a cold night on the observatory roof, Saturn through the big telescope.
Narrator: Eight flights of stairs later, a metal door opens onto the roof. The city hums far below.
Mira: You came! And you wore jumpers. Plural. I'm impressed.
* [Player: Three, as instructed. I can barely bend my arms.]
    Mira: Perfect. Astronomy is mostly standing still and trying not to shiver.
* [Player: You said it was romantic up here. I'm checking.]
    Mira: It is! In a frostbite sort of way. Give it ten minutes.
- Narrator: She hands you a flask. Hot chocolate, too sweet, exactly right.
Mira: Okay. Come inside the dome. Dorothea is ready for you.
Action: &SetNpcSprite-MiraCoat
Action: &HideNpc
Action: &SetLocation-ObservatoryDome
Action: &ShowNpc
Narrator: The dome is dark and smells of oil and cold metal. The great telescope points at a slit of sky.
Mira: Look through here. Don't touch the eyepiece, just lean in. Gently.
* [Player: Lean in. Gently. Right.]
    Narrator: At first nothing. Then a small pale ball, tilted, with a thin ring around it. Hanging in nothing.
* [Player: Are you sure this isn't a sticker on the lens?&Paid]
    Mira: Everyone says that! Here, I'll move the telescope. Watch it drift.
    Narrator: The little ringed ball slides slowly across the view. No sticker does that. It is really there.
- Mira: That light left Saturn over an hour ago. You're looking at the past.
Action: &SetNpcSprite-MiraLaugh
Mira: Sorry. I say that to everyone. But it's still true.
* [Player: It's the most beautiful thing I've ever seen.]
    Mira: Wait until you see it through the good eyepiece. The one I hide from the first years.
* [Player: I'd rather look at you, honestly.&Paid]
    Mira: Oh. Oh no. I'm blushing in the dark. That's a waste of a good blush.
- Other: Sollen! Are you on the roof? The humidity alarm went off!
Mira: That's the night porter. He thinks I'm going to break the building.
Action: &SetNpcSprite-MiraCoat
Action: &HideNpc
Action: &SetLocation-ObservatoryRoof
Action: &ShowNpc
Narrator: Back outside, the clouds have thinned. The sky is full of small hard stars.
Mira: Thank you for coming up. I forgot what it's like to show someone the sky for the first time.
* [Player: Show me again next week?]
    Mira: Every week, if you want. I'll get a bigger flask.
* [Player: I think I get why you love it now.]
    Mira: Then tonight was worth more than a week of data. Don't tell my supervisor.
- Narrator: You stand side by side for a while, not saying anything, breathing little clouds into the cold.
