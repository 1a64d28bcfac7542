// Casimir, chapter 1: the secret admirer who draws maps; gentle, precise, a little old-fashioned.
Casimir: Hello. I hope it's alright that I was the card you flipped. I've been working up the courage for a week.
* [Player: It's more than alright. Hi!&Up]
    Casimir: Hi. Good. Phew. I had drafted eleven opening lines. This was number twelve.
* [Player: A week? That's a long time to look at a profile.&Down]
    Casimir: It is. In my defence, I look at everything for a long time. It's my job.
- Casimir: I draw maps. By hand. Not of countries. Of moments.
Player: Maps of moments?
Casimir: Someone tells me about the street where they met their husband, and I draw that street. The bakery on the corner. The puddle they both stepped in.
Casimir: Here's my desk. Ignore the tea stains, they're part of the process.
Casimir: &ShowImage CASIMIR-OAKHART-01-FREE
* [Player: That's the most romantic job I've ever heard of.&Up]
    Casimir: It's mostly squinting and ink on my sleeves. But thank you.
* [Player: Do people actually pay for that?]
    Casimir: They do. Mostly as presents. Anniversaries. Once a man ordered a map of where his dog buried a shoe.
- Casimir: Can I ask you something? Tell me one place that matters to you.
* [Player: The beach where I learned to swim.]
    Casimir: A beach. Good. I like coastlines. They never sit still.
* [Player: A tiny café near my old school.]
    Casimir: Cafés are my favourite to draw. Every table is a different story :emo_smile:
* [Player: Draw me the place where we'll meet.&ExtraPaid&Up]
    Casimir: We haven't met yet. But I'll draw a guess. Here, a first sketch of an imaginary bench.
    Casimir: &ShowImage CASIMIR-OAKHART-01
    Casimir: There's room for two on it. I measured.
- Casimir: I'll start a little map of it. Slowly. I'm not fast, but I'm thorough.
Casimir: I should let you go. Thank you for flipping my card.
-> END
