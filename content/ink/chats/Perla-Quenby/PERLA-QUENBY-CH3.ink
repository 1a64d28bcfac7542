// Perla, chapter 3: the Side Door bun is a hit, and for once Perla has to say something sincere.
VAR doubted = false
Perla: Okay, I have news and I'm going to say it in a very flat voice so I don't get excited.
Perla: We sold out of Side Doors by eight a.m. Three days in a row.
* [Player: That's amazing! I knew it!&Up]
    Perla: You did know. You said "oh no" four times. I trusted the data.
* [Player: Are you sure it wasn't just a fluke?&Down]
    ~ doubted = true
    Perla: Three days is not a fluke. Three days is a trend. Look it up.
- Perla: And then this happened. Look at the queue.
Perla: &ShowImage PERLA-QUENBY-03
Player: Is that the line outside your bakery?
Perla: Down to the corner. Past the neon croissant. People in suits, waiting for my buns. It was very satisfying :emo_devil:
* [Player: How is Gerald taking the fame?]
    Perla: Badly. He's bubbling more. I think he wants a percentage.
* [Player: You deserve all of it.&Up]
    Perla: Stop. I'm not good at compliments. I go red and then I have to pretend it's the oven.
- Perla: The chain bakery put a sign up. "Try our NEW cardamom swirl."
Perla: They copied me. Within a week. I don't know whether to be furious or flattered :emo_facepalm:
* [Player: Flattered. Imitation is the sincerest form of panic.]
    Perla: Imitation is the sincerest form of panic. I'm writing that on the blackboard.
* [Player: Furious. Let's go stare at their window together.&Paid&Up]
    Perla: Yes. Arms crossed. No blinking. I'll bring a bun and eat it very slowly in front of them.
    Perla: This is the best plan I've ever heard.
- Perla: Listen. I'm going to say something sincere and then we're never going to talk about it.
Perla: Before you showed up, I was getting tired. Not four a.m. tired. Tired tired.
Perla: You reminded me why I do this. So. Thank you.
* [Player: Anytime. I mean it.&Up]
    Perla: I know you do. That's the annoying part :emo_smile:
* [Player: I just ate the buns. You did the rest.]
    Perla: You ate them with feeling. It counts.
- Perla: Okay. That's enough feelings for a decade. I have rye to shape.
{ doubted:
    Perla: Come by on Sunday. The first Side Door of the day has your name on it. In icing. Spelled "fluke".
- else:
    Perla: Come by on Sunday. The first Side Door of the day has your name on it. Literally, I'll write it in icing.
}
-> END
