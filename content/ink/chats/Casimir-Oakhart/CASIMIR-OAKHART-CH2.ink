// Casimir, chapter 2: a commission goes wrong and he loses his nerve; under the wrong map is the fear that he has
// drawn the player wrong too. Whether the player reframes the map, whether they offer to show him where their
// bench goes, whether they held his silence against him and the dog they may pay for change how he closes.
VAR reframed = false
VAR reassured = false
VAR sulked = false
VAR dog = false
Casimir: Hello. Sorry for the silence. I had a bad week.
Casimir: I've started this message nine times. The tenth is going to have to do.
Casimir: I'm better now. Mostly. I've had a lot of tea.
* [Player: What happened?&Up]
    Casimir: A client. She ordered a map of the park where her parents got engaged.
    Casimir: A present for their fortieth anniversary. Forty years on one bench.
* [Player: Bad weeks happen. You don't have to tell me.]
    Casimir: I'd like to, actually. If that's okay. It's about a park.
    Casimir: A client's parents got engaged there, forty years ago. The map was their anniversary present.
* [Player: A week without a word? I noticed.&Down]
    ~ sulked = true
    Casimir: I know. I'm sorry. I'm bad at writing when I'm bad at everything else.
    Casimir: It's about a map. A park where a client's parents got engaged, forty years ago.
- Casimir: I spent three weeks on it. Every tree. The fountain. The exact bench.
Casimir: I went there at dawn four times to get the shadows right. A swan hissed at me every time. The same swan.
* [Player: The swan knew something.]
    Casimir: The swan knew everything. The swan was probably there forty years ago.
    Casimir: I'm going to put him in the map. Small. Top left. Watching.
* [Player: Four dawns? That's dedication.&Up]
    Casimir: Or stubbornness. My sister says they're the same thing in me.
    Casimir: Either way, I got the shadows right. The bench was just on the wrong side of them.
- Casimir: Then she told me the bench was on the other side of the fountain. Her father had always said it wrong.
Casimir: Three weeks of work on the wrong side of a fountain :emo_facepalm:
Casimir: The client was kind about it. That almost made it worse.
Casimir: I sat on my floor for an hour. The floor was very understanding.
* [Player: That's not your fault. You drew what you were told.]
    Casimir: I know. But a wrong map is worse than no map. It lies to you very politely.
    Casimir: I've always thought a map was a promise. You follow it, and it's true.
* [Player: Can you fix it?]
    Casimir: I could. But I started doubting every line I've ever drawn. Are my other maps wrong too?
    Casimir: She said not to worry. People who say not to worry have always noticed something.
* [Player: Maybe her father remembered it better than the bench did.&Up]
    ~ reframed = true
    Casimir: Oh. Oh, that's a beautiful thought. The map of how he remembered it.
    Casimir: Maybe it isn't wrong. Maybe it's his version.
- Casimir: I haven't drawn anything since. Not even the shopping list. I've been writing it in capitals, like a ransom note.
Casimir: The pen on the left is still in its place. I keep looking at it and it keeps looking back.
* [Player: Pick it up. Draw the swan.]
    Casimir: The swan. The villain of the piece. Yes. I can draw a villain.
    Casimir: Done. He looks very pleased with himself. That's accurate.
* [Player: Take a break. The pen will wait.]
    Casimir: It will. Pens are patient. More patient than me.
    Casimir: My sister says I should go on a walk without a notebook. I don't know how that works.
* [Player: Draw me something. Anything.&ExtraPaid&Up]
    Casimir: For you? Alright. Something small.
    Casimir: Done. A teacup with a face. The face is worried. It's a self-portrait.
- Casimir: Can I tell you the real thing? The thing under the fountain thing?
Casimir: Before we ever spoke, I had a picture of you in my head. From your profile. Very detailed.
Casimir: And this week I thought: what if I've put your bench on the wrong side too? What if I've drawn someone who isn't you?
* [Player: Then let me show you where my bench goes.&Up]
    ~ reassured = true
    Casimir: That's... yes. That's the right answer. You're better at this than me.
    Casimir: You tell me where things go. I'll rub out the rest.
* [Player: Everyone gets drawn wrong at first.]
    Casimir: Do they? I suppose they do. First sketches are always wrong. That's what rubbers are for.
    Casimir: I've rubbed out more than I've kept. The paper goes soft where you change your mind.
* [Player: That's a bit intense.&Down]
    Casimir: It is. I know. I'm sorry. I warned you I look at things for a long time.
    Casimir: I'll look more lightly. Or I'll try. Lightly is hard for me.
- Casimir: Thank you for not running. I half expected an empty chat and a swan.
Casimir: I went back to the park yesterday, without a notebook. Then I went home and got the notebook.
Casimir: Here's where I've got to on the new version. The bench is on the right side now.
Casimir: &ShowImage CASIMIR-OAKHART-02
Player: It's lovely. Is that a little couple by the fountain?
Casimir: Yes. Very small. Almost invisible. They're the whole point.
Casimir: The fountain took two days by itself. Water is the hardest thing to draw. It refuses to stay.
* [Player: You're really good at this, you know.&Up]
    Casimir: You keep saying that. I'm starting to believe it.
* [Player: Add a dog. Every park needs a dog.&Paid]
    ~ dog = true
    Casimir: A dog. Yes. A small one, chasing a pigeon. The client will love it :emo_laugh:
* [Player: Did the swan make it in?]
    Casimir: Top left. Hissing at nothing. It felt only fair.
- Casimir: I showed the client a pencil version this morning. She cried. The good kind, I think. I've been wrong about crying before.
Casimir: Her father phoned me afterwards. He still insists the bench was on the left.
* [Player: Let him keep his version.]
    Casimir: I will. In his copy, the bench is where he says. Nobody needs to know but him and me.
    Casimir: Two copies. One for the daughter, one for the man who was there.
* [Player: Tell him he's wrong. Gently.&Down]
    Casimir: I tried. He said "young man, I was there". Hard to argue with.
    Casimir: He was also, by his own account, very nervous and holding a ring. I'll let the witnesses decide.
- Casimir: Thank you. I mean it. I'd been sitting with the wrong map for days and you just... turned it around.
Casimir: I'm going to go and draw now. Actually draw. With the pen on the left.
{ reframed:
    Casimir: His version. I'm going to draw both benches, one in pencil, so they can both be right.
  - else:
    Casimir: A map can be a little wrong and still be kind. I'll write that on the back of this one.
}
{ reassured:
    Casimir: And you'll show me where your bench goes. I'll keep the rubber handy.
  - else:
    Casimir: And I'll draw you more lightly. In pencil. Until you tell me where things go.
}
{ sulked:
    Casimir: I won't go quiet for a week again. Four days at most. I'll send a swan as a warning.
}
{ dog:
    Casimir: The dog has a name now, by the way. Pigeon. Named after his enemy.
}
Casimir: Like finding north.
-> END
