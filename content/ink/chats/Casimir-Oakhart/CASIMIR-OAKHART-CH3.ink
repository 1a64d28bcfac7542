// Casimir, chapter 3: he has drawn the map of their conversations, and finally asks to walk it together.
Casimir: I have something to show you. I've been working on it at night, after the commissions.
Casimir: Don't laugh. Or do. Laughing is fine.
* [Player: I won't laugh. Show me!]
    Casimir: Okay. Deep breath.
* [Player: If it's another dog, I'm laughing.&Down]
    Casimir: There might be a dog. In the corner. It's not the main thing.
- Casimir: It's a map of us. Every place we've talked about. Coastlines. Cafés. A bench or two.
Casimir: &ShowImage CASIMIR-OAKHART-03
* [Player: That's the sweetest thing anyone has ever made me.&Up]
    Casimir: You mean it? I was afraid it was too much. It is a bit much. I know.
    Player: It's exactly enough.
* [Player: Wait, how did you fit all of that on one page?]
    Casimir: I cheated. Maps are allowed to cheat a little when they're about feelings. Distances shrink.
- Casimir: There's one empty spot on it. Bottom left. I haven't drawn it yet.
Casimir: It's where we'll actually meet. I want to draw it afterwards, from memory.
* [Player: Then let's fill that spot. Saturday?&Up]
    Casimir: Saturday. Yes. I'll bring a pencil. And my best handwriting.
* [Player: What if the real place is less pretty than your drawings?&ExtraPaid&Up]
    Casimir: Then I'll draw it honestly. Puddles and all. Puddles are my favourite part of any street.
    Casimir: And you'll be in it. That makes it pretty by default :emo_catlove:
- Casimir: I'm going to frame this one. Not for a client. For me.
Casimir: Until Saturday. Bottom left corner.
-> END
