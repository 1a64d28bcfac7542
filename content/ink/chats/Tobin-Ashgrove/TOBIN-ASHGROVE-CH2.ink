// Tobin, chapter 2: a finger injury grounds him for a month, and the sunny instructor has to admit he is grumpy.
Tobin: So. Bad news. I popped a pulley in my ring finger.
Player: That sounds painful. What's a pulley?
Tobin: Little tendon strap in your finger. Mine went snap on a crimp. Four weeks no climbing :emo_sad:
* [Player: Oh no. Are you okay?&Up]
    Tobin: Physically, yes. Emotionally, I am a golden retriever locked inside on a sunny day.
* [Player: Four weeks isn't that long.&Down]
    Tobin: Four weeks is twenty-eight days. That's twenty-eight days of watching other people climb my routes.
    Tobin: Sorry. I'm grumpy. It's not you.
- Tobin: This is my finger now. Doctor taped it like a tiny mummy.
Tobin: &ShowImage TOBIN-ASHGROVE-02
* [Player: It looks very professional.]
    Tobin: Thanks. I've named it Steve. Steve is on holiday.
* [Player: Poor finger. Sending it a get-well kiss.&Paid&Up]
    Tobin: Steve says thank you. Steve is blushing. I'm blushing. This is embarrassing for everyone :emo_embarrass:
- Tobin: The worst part isn't the finger. It's that I don't know who I am when I'm not climbing.
Tobin: Is that stupid?
* [Player: Not stupid. You're more than a climber, though.&Up]
    Tobin: You think so? Name one thing.
    Player: You make kids proud of a knot. That's a rare talent.
    Tobin: Okay. That got me a bit. Thank you.
* [Player: A bit. You could just try a new hobby.]
    Tobin: Like what? Knitting? I'd knit a harness.
    Player: Honestly, I would buy a knitted harness.
    Tobin: Don't encourage me, I'll start a business.
- Tobin: I've been running a lot instead. Along the lake, at sunrise. It helps.
Tobin: When Steve is better... would you come out to the crag with me? Real rock, real sky. I'll do all the hard bits.
* [Player: Only if you promise to catch me.]
    Tobin: That's literally my job. I'm excellent at catching. Ask the ten-year-olds.
* [Player: Yes. I'd like that a lot.&Up]
    Tobin: Really? Okay, now I have a reason to do my finger exercises :emo_ok:
- Tobin: Right, time for my ice bath. Steve hates it. I hate it. We suffer together.
Tobin: Thanks for listening. Seriously.
-> END
