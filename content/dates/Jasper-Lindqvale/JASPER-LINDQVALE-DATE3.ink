// Jasper's date (chapter 3): the club's anniversary night and the first time he plays the new song.
Narrator: The club is packed. Candles on every table, rain on the street-level windows, forty years of photos on the walls.
Other: You must be the guest. Table by the piano. Careful, it wobbles.
Action: &ShowNpc
Jasper: You came. I can breathe now. Roughly.
* [Player: You look very sharp.]
    Jasper: Borrowed jacket. The sleeves are short. Don't look at my wrists.
* [Player: Are you nervous?]
    Jasper: My hands are cold and my heart is playing a drum solo. So, yes.
- Jasper: I'm up after the trio. Don't go anywhere.
Action: &SetNpcSprite-JasperPiano
Action: &HideNpc
Narrator: The lights dim. The room goes quiet. He sits at the old piano and puts his hands on the keys.
Action: &ShowNpc
Jasper: This one is new. It doesn't have a name yet. It's for somebody here.
Narrator: It starts slowly, a little uncertain, then it finds its feet and goes somewhere warm. Around the dead low F, the melody breathes.
* [Player: Close your eyes and just listen.]
    Narrator: You hear the rain in it. And something that sounds a lot like your last conversation.
* [Player: Send a drink to the piano.&Paid]
    Other: From the table with the wobbly leg.
    Narrator: He sees the glass, looks up, and misses a note. He plays it again, on purpose this time, with a smile.
- Narrator: The last chord hangs in the air. Then the room explodes into applause.
Action: &SetNpcSprite-JasperSuit
Action: &HideNpc
Action: &SetLocation-RiverNight
Action: &ShowNpc
Narrator: After midnight you walk with him along the river. The rain has stopped. The streetlights shiver in the water.
Jasper: So. The song needs a name. You were there when it was four bars. You get to choose.
* [Player: Call it Side Of The River.]
    Jasper: Side Of The River. Quiet, a bit lonely, but there's someone walking next to you. Yes.
* [Player: Call it Eleven Bars.]
    Jasper: Eleven Bars. The night you said a single word and I found the middle. Perfect.
- Jasper: Thank you for tonight. I looked up from the keys and there you were.
Narrator: He holds out his hand. It is not cold anymore.
