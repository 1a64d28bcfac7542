// Casimir, chapter 2: a commission goes wrong and he loses his nerve; the player helps him find his way back.
VAR reframed = false
Casimir: Hello. Sorry for the silence. I had a bad week.
* [Player: What happened?&Up]
    Casimir: A client. She ordered a map of the park where her parents got engaged.
* [Player: Bad weeks happen. You don't have to tell me.]
    Casimir: I'd like to, actually. If that's okay. It's about a park.
- Casimir: I spent three weeks on it. Every tree. The fountain. The exact bench.
Casimir: Then she told me the bench was on the other side of the fountain. Her father had always said it wrong.
Casimir: Three weeks of work on the wrong side of a fountain :emo_facepalm:
* [Player: That's not your fault. You drew what you were told.]
    Casimir: I know. But a wrong map is worse than no map. It lies to you very politely.
* [Player: Can you fix it?]
    Casimir: I could. But I started doubting every line I've ever drawn. Are my other maps wrong too?
* [Player: Maybe her father remembered it better than the bench did.&Up]
    ~ reframed = true
    Casimir: Oh. Oh, that's a beautiful thought. The map of how he remembered it.
    Casimir: Maybe it isn't wrong. Maybe it's his version.
- Casimir: Here's where I've got to on the new version. The bench is on the right side now.
Casimir: &ShowImage CASIMIR-OAKHART-02
Player: It's lovely. Is that a little couple by the fountain?
Casimir: Yes. Very small. Almost invisible. They're the whole point.
* [Player: You're really good at this, you know.&Up]
    Casimir: You keep saying that. I'm starting to believe it.
* [Player: Add a dog. Every park needs a dog.&Paid]
    Casimir: A dog. Yes. A small one, chasing a pigeon. The client will love it :emo_laugh:
- Casimir: Thank you. I mean it. I'd been sitting with the wrong map for days and you just... turned it around.
{ reframed:
    Casimir: His version. I'm going to draw both benches, one in pencil. Like finding north.
- else:
    Casimir: Like finding north.
}
-> END
