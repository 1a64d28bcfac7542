// Casimir, chapter 1: the secret admirer who draws maps; gentle, precise, a little old-fashioned. The place the
// player names becomes the map he starts; whether they teased him and how warm they were decide whether he
// dares to send the first sketch of an imaginary bench.
VAR place = ""
VAR warmth = 0
VAR photoSent = false
VAR teased = false
Casimir: Hello. I hope it's alright that I was the card you flipped. I've been working up the courage for a week.
Casimir: My name is Casimir, by the way. Eleven drafts and not one of them had my name in it.
* [Player: It's more than alright. Hi!&Up]
    ~ warmth += 1
    Casimir: Hi. Good. Phew. I had drafted eleven opening lines. This was number twelve.
    Casimir: Number four was a limerick. You had a lucky escape.
* [Player: A week? That's a long time to look at a profile.&Down]
    ~ teased = true
    Casimir: It is. In my defence, I look at everything for a long time. It's my job.
    Casimir: I once looked at a lamppost for an afternoon. It was a very good lamppost.
- Casimir: The veiled card was a relief, honestly. I'm better at being found than at knocking.
Casimir: Knocking is hard. Doors have opinions.
Casimir: So I'm very glad you flipped it. Very. I'll stop saying very.
Casimir: May I ask what you're doing right now? So I can picture it properly.
* [Player: Lying on the sofa.]
    Casimir: A sofa. I'll put you on the left cushion. It's the thoughtful cushion.
    Casimir: Is there a lamp? I'll assume a lamp. There's always a lamp.
* [Player: Honestly? Waiting for you to write.&Up]
    ~ warmth += 1
    Casimir: Oh. I'm going to need a moment. I'm drinking some tea about it.
    Casimir: There. Calm again. Mostly.
- Casimir: I should explain myself. I draw maps. By hand. Not of countries. Of moments.
* [Player: Maps of moments?]
    Casimir: Someone tells me about the street where they met their husband, and I draw that street.
    Casimir: The bakery on the corner. The puddle they both stepped in. The lamppost he leaned on to look casual.
* [Player: So you map feelings?]
    Casimir: That's much grander than what's on my business card. But yes. Roughly.
    Casimir: I draw the street where two people met. The bakery, the puddle, the lamppost someone leaned on.
- Casimir: The moment is never the big thing. It's the small things around it. Those are what people forget first.
Casimir: Here's my desk. Ignore the tea stains, they're part of the process.
Casimir: &ShowImage CASIMIR-OAKHART-01-FREE
Casimir: The pens are in order of how much I trust them. The one on the left has never let me down.
Casimir: The one on the right leaked on a wedding map once. We called it rain. The couple loved it.
Casimir: The window looks onto a courtyard with one tree. I've drawn it three hundred times. It's never the same tree.
* [Player: That's the most romantic job I've ever heard of.&Up]
    ~ warmth += 1
    Casimir: It's mostly squinting and ink on my sleeves. But thank you.
    Casimir: I'll tell my sleeves. They'll be pleased.
* [Player: Do people actually pay for that?]
    Casimir: They do. Mostly as presents. Anniversaries. Once a man ordered a map of where his dog buried a shoe.
    Casimir: We never found the shoe. The map was lovely, though.
* [Player: Your desk is a disaster. A charming one.&Down]
    Casimir: It has a system. The system is that I know where everything is and nobody else does.
    Casimir: My sister calls it the swamp. She isn't wrong, but she isn't invited.
- Casimir: Sorry. I talk about pens the way other people talk about football.
Casimir: You can stop me. Nobody ever does. They just slowly back away.
* [Player: I'm not backing away. Tell me more.&Up]
    ~ warmth += 1
    Casimir: Oh. Well then. The nib matters most. A good nib feels like it's drawing for you.
    Casimir: That's the whole secret. Don't tell anyone, I'd be out of work.
* [Player: What's the best thing you've drawn?]
    Casimir: A kitchen door frame. A woman wanted every line where her children had been measured.
    Casimir: Four children. Thirty years of pencil lines. I drew every one.
- Casimir: My tea's gone cold. That's how I know a conversation is going well.
Casimir: Can I ask you something? Tell me one place that matters to you.
Casimir: Not a famous place. A place that's yours.
* [Player: The beach where I learned to swim.]
    ~ place = "beach"
    Casimir: A beach. Good. I like coastlines. They never sit still.
    Casimir: I'd have to draw it twice. Once at high tide, once at low. That's the honest way.
* [Player: A tiny café near my old school.]
    ~ place = "cafe"
    Casimir: Cafés are my favourite to draw. Every table is a different story :emo_smile:
    Casimir: There was a table you always took, wasn't there. There's always a table.
* [Player: Draw me the place where we'll meet.&ExtraPaid&Up]
    ~ place = "bench"
    ~ photoSent = true
    Casimir: We haven't met yet. But I'll draw a guess. Here, a first sketch of an imaginary bench.
    Casimir: &ShowImage CASIMIR-OAKHART-01
    Casimir: There's room for two on it. I measured.
- Casimir: I'll need details. Maps are only as good as the questions.
Casimir: Is it a morning place or an evening place?
Casimir: It changes everything. Which way the shadows go. Whether the bakery is open.
* [Player: Morning. Always morning.]
    Casimir: Then the shadows fall west. I'll remember. Most people forget the shadows.
    Casimir: And the light would be thin and yellow. I have an ink for that. It's called Early.
* [Player: Evening. Lights coming on.]
    Casimir: Lamps, then. I'll draw the lamps lit and leave the sky for last. Evenings are all sky.
    Casimir: I have an ink called Dusk. I've been saving it for the right map.
* [Player: Make it a treasure map.&Paid]
    Casimir: With an X? I've never done an X. That's very daring.
    Casimir: I'll put it somewhere tasteful. Near a puddle.
- { teased:
    Casimir: And I'll try not to take a week next time. Six days. I'm working on it.
  - else:
    Casimir: You're easy to talk to. I only needed two drafts of every reply. That's a record.
  }
Casimir: I'm going to put the kettle on and think of you while it boils. That sounded less strange in my head.
{ warmth > 1 && not photoSent:
    Casimir: May I send you something? The first sketch. I usually don't show anyone the first sketch.
    Casimir: &ShowImage CASIMIR-OAKHART-01
    Casimir: It's a bench. An imaginary one. There's room for two. I measured.
}
Casimir: I'll start a little map of your place. Slowly. I'm not fast, but I'm thorough.
Casimir: It will take a while. Good maps are slow. Like tea. Or trust.
{ place:
  - "beach":
    Casimir: A coastline, both tides, and a very small you learning to swim. Not sinking. I'll be careful.
  - "cafe":
    Casimir: A café. I'll start with your table and work outwards. That's how cafés like to be drawn.
  - else:
    Casimir: A bench for two. I'll keep it in the top drawer until it's true.
}
Casimir: I should let you go. Thank you for flipping my card.
-> END
