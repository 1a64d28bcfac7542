// Jasper's date (chapter 3): the club's anniversary night, the lady in the hat, the first time he plays the new
// song, and the walk by the river. title is the name the player gives the song; whether the player takes his
// hand at the end decides how the night closes.
VAR title = ""
VAR hand = false
Narrator: The club is packed. Candles on every table, rain on the street-level windows, forty years of photos on the walls.
Other: You must be the guest. Table by the piano. Careful, it wobbles.
Action: &ShowNpc
Jasper: You came. I can breathe now. Roughly.
* [Player: You look very sharp.]
    Jasper: Borrowed jacket. The sleeves are short. Don't look at my wrists.
    Jasper: If I play with my elbows out, that's why. It's a style now.
* [Player: Are you nervous?]
    Jasper: My hands are cold and my heart is playing a drum solo. So, yes.
    Jasper: The drummer would be jealous. It's very good.
- Jasper: I'm up after the trio. Don't go anywhere.
Action: &HideNpc
Narrator: The trio plays three tunes, fast and happy. The drummer hums along with every fill.
Narrator: A woman in a wide hat sits down at your table without asking, and sets down a small glass of something amber.
Other: So you're the one he keeps looking at. I taught him everything except his left hand.
* [Player: He says you called his left hand lazy.]
    Other: It was. It lay about like a cat in the sun. Nine years ago. Let's see what it does tonight.
    Narrator: She taps the table twice, like a teacher calling a room to order.
* [Player: Is he any good? Honestly?]
    Other: He is very good and he doesn't believe it. That's the best kind and the most tiring.
    Narrator: She smiles into her glass, and for a second she looks twenty-two years younger.
- Other: Hush now. He's on.
Action: &SetNpcSprite-JasperPiano
Narrator: The lights dim. The room goes quiet. He sits at the old piano and puts his hands on the keys.
Action: &ShowNpc
Jasper: This one is new. It doesn't have a name yet. It's for somebody here.
Narrator: It starts slowly, a little uncertain, then it finds its feet and goes somewhere warm. Around the dead low F, the melody breathes.
* [Player: Close your eyes and just listen.]
    Narrator: You hear the rain in it. And something that sounds a lot like your last conversation.
    Narrator: When you open your eyes he is looking straight at your table.
* [Player: Send a drink to the piano.&Paid]
    Other: From the table with the wobbly leg.
    Narrator: He sees the glass, looks up, and misses a note. He plays it again, on purpose this time, with a smile.
- Narrator: The bridge arrives like a bus you thought you had missed. Somebody at the bar sighs out loud.
Narrator: The last chord hangs in the air. Then the room explodes into applause.
Other: Well. The left hand has improved. Tell him I said so. Don't tell him I cried.
Action: &HideNpc
Action: &SetNpcSprite-JasperSuit
Narrator: He comes down from the little stage and through the crowd, shaking hands, until he reaches the wobbly table.
Action: &ShowNpc
Jasper: Was it alright? Don't lie. She is listening, and she can hear lies.
* [Player: It was perfect. You were perfect.]
    Jasper: Perfect is a big word for a man in a short jacket. I'll keep it anyway.
    Jasper: I'll put it in my pocket with the set list.
* [Player: The bridge made me cry a little.]
    Jasper: Did it? Good. I mean, sorry. I mean, good.
    Jasper: It made me cry a little writing it, so we're even.
- Jasper: Walk with me? I need some air. Forty years of air is a lot for one small room.
Action: &HideNpc
Action: &SetLocation-RiverNight
Action: &ShowNpc
Narrator: After midnight you walk with him along the river. The rain has stopped. The streetlights shiver in the water.
Jasper: So. The song needs a name. You were there when it was four bars. You get to choose.
* [Player: Call it Side Of The River.]
    ~ title = "river"
    Jasper: Side Of The River. Quiet, a bit lonely, but there's someone walking next to you. Yes.
    Jasper: I'll write it at the top in pencil, then in ink once I'm brave.
* [Player: Call it Eleven Bars.]
    ~ title = "eleven"
    Jasper: Eleven Bars. The night you said a single word and I found the middle. Perfect.
    Jasper: Nobody will understand it except us. That's the best kind of title.
- Jasper: She found me after the set, the lady in the hat. She said one word. Finally.
Narrator: The old iron bridge is ahead, its lamps doubled in the black water.
* [Player: Let's stop on the bridge for a minute.]
    Narrator: You lean on the cold railing side by side. Somewhere a boat bumps gently against its mooring.
    Jasper: Listen. The river is in three four time tonight. A slow waltz.
* [Player: Race you to the next lamp post.]
    Narrator: He wins by a step, because he cheats, and then has to lean on the lamp post to laugh.
    Jasper: Pianists are not built for sprinting. We are built for sitting very well.
- Jasper: Thank you for tonight. I looked up from the keys and there you were.
Narrator: He holds out his hand. It is not cold anymore.
* [Player: Take his hand.]
    ~ hand = true
    Narrator: His fingers close around yours, careful, like around a chord he doesn't want to lose.
    Jasper: Oh. Good. I was going to stand here holding it out all night if I had to.
* [Player: Smile, and say goodnight at the corner.]
    Narrator: You squeeze his hand once and let it go. At the corner he bows, slightly, like at the end of a set.
    Jasper: Goodnight, then. I'll play it again on Tuesday. The table is yours.
- { title == "river":
    Jasper: Side Of The River. I'll hear it in my head all the way home, for somebody here.
- else:
    Jasper: Eleven Bars. I'll be counting them all the way home. One, two, you.
}
{ hand:
    Jasper: The long way home, then. Both of us. I'll play you the ending again, slower.
- else:
    Narrator: Halfway home your phone buzzes. One line: the song has a name, and the name has a face.
}
