// Perla, chapter 1: deadpan from the first line, between the four o'clock bake and the morning rush.
Perla: Hello. It's 4:12 in the morning and I'm covered in flour. This is my natural state.
* [Player: Good morning! Or good night? I can't tell.]
    Perla: For me it's morning. For you it's a bad time to be awake. Go to sleep. Or don't, I'm not your mother.
* [Player: Flour suits you, I bet.&Up]
    Perla: Flattery at four a.m. Bold. I'll allow it.
- Perla: Let me introduce the most important person in my life.
Perla: &ShowImage PERLA-QUENBY-01-FREE
Player: That's a jar.
Perla: That's Gerald. Gerald is my sourdough starter. He is nine years old and has outlived two boyfriends.
* [Player: Gerald looks very healthy.&Up]
    Perla: He is. I feed him twice a day. He never says thank you. Typical man.
* [Player: Does Gerald get jealous?]
    Perla: Constantly. If you come to the bakery, don't make eye contact with him.
* [Player: Isn't it a bit weird to name your yeast?&Down]
    Perla: It's weirder not to. You'd share a kitchen with a nine-year-old roommate and not learn his name?
- Perla: So what do you do? Apart from judging people's jars.
* [Player: Nothing as interesting as bread, honestly.]
    Perla: Very few things are as interesting as bread. Don't feel bad.
* [Player: I eat bread. Professionally. As a hobby.]
    Perla: Finally. A customer who understands commitment :emo_lol:
- Perla: The rye is in. I have eleven minutes before I burn something.
* [Player: What's the best thing you bake?]
    Perla: Cardamom buns. People have cried over them. One man proposed. To the bun.
    Perla: I said no on its behalf.
* [Player: Send me a picture of the buns?&ExtraPaid&Up]
    Perla: You drive a hard bargain. Fine. Here's this morning's tray, still steaming.
    Perla: &ShowImage PERLA-QUENBY-01
    Perla: Yes, I arrange them. No, it's not a problem. Stop asking.
- Perla: Oven timer. Gotta go. Don't tell Gerald we talked.
Player: My lips are sealed.
Perla: Good. He reads lips :emo_unamused:
-> END
