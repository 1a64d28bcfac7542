// Perla, chapter 3: the Side Door bun is a hit, the chain across the street copies it, and for once Perla has
// to say something sincere. Doubting her, standing with her and the answer to her question all reach the end.
VAR doubted = false
VAR stoodWithHer = false
VAR toldToSell = false
Perla: Okay, I have news and I'm going to say it in a very flat voice so I don't get excited.
Perla: We sold out of Side Doors by eight a.m. Three days in a row.
Perla: That was the flat voice. Inside there was a lot of screaming.
* [Player: That's amazing! I knew it!&Up]
    Perla: You did know. You said "oh no" four times. I trusted the data.
* [Player: Are you sure it wasn't just a fluke?&Down]
    ~ doubted = true
    Perla: Three days is not a fluke. Three days is a trend. Look it up.
    Perla: Wow. I'm annoyed at you and happy at the same time. It's a new flavour.
- Perla: And then this happened. Look at the queue.
Perla: &ShowImage PERLA-QUENBY-03
Player: Is that the line outside your bakery?
Perla: Down to the corner. Past the neon croissant. People in suits, waiting for my buns. It was very satisfying :emo_devil:
Perla: A man in a tie asked if we do oat milk. I said we do milk. From a cow. He stayed in the queue.
* [Player: How is Gerald taking the fame?]
    Perla: Badly. He's bubbling more. I think he wants a percentage.
    Perla: I gave him extra rye flour. He calmed down. Everyone has a price.
* [Player: You deserve all of it.&Up]
    Perla: Stop. I'm not good at compliments. I go red and then I have to pretend it's the oven.
    Perla: It's definitely the oven. The oven is off. Shut up.
- Perla: Crumb has also noticed. She sits in the window now and lets people admire her. She thinks the queue is for her.
Perla: Mister Havel had to queue for his rye. He wasn't pleased. I gave his dog a bun. The dog was very pleased.
* [Player: Save Mister Havel's loaves before you open.]
    Perla: Already doing it. They sit behind the counter with his name on. In flour.
    Perla: He pretends not to notice. He notices. He tips his hat every time.
* [Player: Maybe hire someone to help?]
    Perla: I hired my cousin Dario. He's slow, but he's honest and he never eats the stock.
    Perla: He ate the stock. Once. I've forgiven him. Gerald hasn't.
- Perla: Anyway. Good news is over. Here comes the other kind.
Perla: The chain bakery put a sign up. "Try our NEW cardamom swirl."
Perla: They copied me. Within a week. I don't know whether to be furious or flattered :emo_facepalm:
* [Player: Flattered. Imitation is the sincerest form of panic.]
    Perla: Imitation is the sincerest form of panic. I'm writing that on the blackboard.
    Perla: Under "no oat milk". The blackboard is getting crowded.
* [Player: Furious. Let's go stare at their window.&Paid&Up]
    ~ stoodWithHer = true
    Perla: Yes. Arms crossed. No blinking. I'll bring a bun and eat it very slowly in front of them.
    Perla: This is the best plan I've ever heard.
- Perla: I tried their swirl. For research. In a hat, so nobody would recognise me.
Perla: It was fine. It was a bun from a lorry that went to a very good school. It was fine.
Perla: I ate it all. That's not the point.
* [Player: Fine is the worst thing a bun can be.]
    Perla: Exactly. Fine is for weather. Buns should be a problem for your heart.
* [Player: You wore a disguise to buy a bun?]
    Perla: A hat and sunglasses. In the rain. It was not a good disguise. The girl at the till said "hi Perla".
- Perla: And then something strange happened. The company phoned. The chain. A woman with a very clean voice.
Perla: I thought it was a prank. Nobody's voice is that clean.
Perla: They want to buy the recipe. For their whole country. With money. A lot of it.
* [Player: Take the money. You've earned it.]
    ~ toldToSell = true
    Perla: That's the sensible answer. My mother said that too. My accountant said it in capital letters.
    Perla: I said I'd think about it. I'm thinking about it. It's loud in here.
    Perla: No. I've thought. It's still no. But thank you for saying the sensible thing. Someone had to.
* [Player: The Side Door belongs to your side door.&Up]
    Perla: That's what I said. Out loud. To the clean voice. She was quiet for a long time.
    Perla: Then she said "understood". Like a robot who had been told no for the first time.
- Perla: Enough about me. I've been talking about buns for a week. Crumb has started leaving the room.
Perla: What did you do, while I was selling out?
* [Player: I told everyone I know about your bakery.&Up]
    Perla: So that's who the man in the tie was. He said "a friend sent me". I thought he meant Gerald.
    Perla: Thank you. Really. Tell them the bell sticks. It's part of the charm.
* [Player: I slept. At normal hours. It was wonderful.]
    Perla: Disgusting. Tell me everything. What's it like? Is it dark? Do you dream?
    Perla: I dreamt about a tray of buns falling over. Twice. I woke up holding the pillow like a tray.
- Perla: Listen. I'm going to say something sincere and then we're never going to talk about it.
Perla: Before you showed up, I was getting tired. Not four a.m. tired. Tired tired.
Perla: The kind where you look at a bag of flour and think, again? Every day, again?
Perla: And then a stranger on an app asked about my jar. And then came to the side door. And said oh no four times.
Perla: You reminded me why I do this. So. Thank you.
* [Player: Anytime. I mean it.&Up]
    Perla: I know you do. That's the annoying part :emo_smile:
* [Player: I just ate the buns. You did the rest.]
    Perla: You ate them with feeling. It counts.
* [Player: Say it again, slower. I want to keep it.&ExtraPaid&Up]
    Perla: No. Once was enough. I'll write it on a bun instead. You can eat it. That's how I say things.
- Perla: Okay. That's enough feelings for a decade. I have rye to shape.
Perla: And a blackboard to rewrite. And a cat to move out of the window.
{ toldToSell:
    Perla: I'm keeping it. Sorry. I know you said take the money. The Side Door stays on Lantern Street.
  - else:
    Perla: The Side Door stays here. Lantern Street. Twelve loaves on the shelf and a bell that sticks.
}
{ stoodWithHer:
    Perla: And I'm keeping a spot by the window for our staring. Arms crossed. Every Saturday.
}
{ doubted:
    Perla: Come by on Sunday. The first Side Door of the day has your name on it. In icing. Spelled "fluke".
  - else:
    Perla: Come by on Sunday. The first Side Door of the day has your name on it. Literally, I'll write it in icing.
}
Perla: Gerald says hello. Crumb says nothing. That means she likes you :emo_heart:
-> END
