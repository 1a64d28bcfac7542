// Casimir, chapter 3: he has drawn the map of their conversations, with one corner left empty, and finally asks to
// walk it together. Whether the player laughed at the swan, whether the map touched them, whether they agreed
// to Saturday and whether they worried the real place would be plainer shape his last lines.
VAR laughed = false
VAR touched = false
VAR agreed = false
VAR puddles = false
Casimir: I have something to show you. I've been working on it at night, after the commissions.
Casimir: Don't laugh. Or do. Laughing is fine.
Casimir: I've been holding it for ten minutes trying to decide. My tea has grown a skin.
* [Player: I won't laugh. Show me!]
    Casimir: Okay. Deep breath.
    Casimir: One more deep breath. Okay.
* [Player: If there's a swan on it, I'm laughing.&Down]
    ~ laughed = true
    Casimir: There might be a swan. In the corner. It's not the main thing.
    Casimir: He insisted. You can't tell a swan no.
* [Player: Let me guess first: it's a map.&Paid]
    Casimir: Of course it's a map. Everything I make is a map. But a map of what?
    Casimir: You'll never guess. You might. Please don't, I've built up to this.
- Casimir: I've never shown anyone something I made for myself. Clients' maps, yes. Never one of mine.
Casimir: Right. I'm holding it up to the lamp so the ink shows.
Casimir: It's a map of us. Every place we've talked about.
Casimir: It took eleven nights. The same number as my opening lines. I didn't plan that.
Casimir: My desk, tea stains and all. The park with the fountain, bench on the right side. Your place, from what you told me.
Casimir: &ShowImage CASIMIR-OAKHART-03
Casimir: It's on the good paper. I'd been saving it for something. I didn't know what until now.
* [Player: That's the sweetest thing anyone has made me.&Up]
    ~ touched = true
    Casimir: You mean it? I was afraid it was too much. It is a bit much. I know.
    Player: It's exactly enough.
    Casimir: Exactly enough. I'm writing that in the margin.
* [Player: How did you fit all of that on one page?]
    Casimir: I cheated. Maps are allowed to cheat a little when they're about feelings. Distances shrink.
    Casimir: The park is closer to my desk than it is in life. Everything I like is closer.
* [Player: It's a lot. We've only been talking a while.&Down]
    Casimir: I know. I counted, actually. It's not that long.
    Casimir: But I draw fast when something matters. Well. Slowly, but all night.
- Casimir: There are little things hidden in it. Do you want to find them, or shall I tell you?
* [Player: Let me find them.]
    Casimir: Good. Take your time. The teacup by the desk is worried. That's the first one.
    Casimir: The second is a pen on the left. Always the left.
* [Player: Tell me. I'm impatient.]
    Casimir: A worried teacup by the desk. A pen on the left. That's two.
    Casimir: The third you'll have to find. I'm not that easy.
- Casimir: And a north arrow. I always hide one. This one doesn't point north.
Casimir: It points at your place. It felt more accurate.
Casimir: Other mapmakers would be furious. Let them.
Casimir: There's one empty spot on it. Bottom left. I haven't drawn it yet.
Casimir: It's where we'll actually meet. I want to draw it afterwards, from memory.
Casimir: I've never drawn a place I've been with someone. Only places other people remember.
Casimir: I'd like one that's mine. Ours. Sorry. Mine and yours. Ours is a big word.
* [Player: Then let's fill that spot. Saturday?&Up]
    ~ agreed = true
    Casimir: Saturday. Yes. I'll bring a pencil. And my best handwriting.
    Casimir: I'm writing it down. In ink. Ink means it's real.
* [Player: What if the real place is less pretty?&ExtraPaid&Up]
    ~ puddles = true
    Casimir: Then I'll draw it honestly. Puddles and all. Puddles are my favourite part of any street.
    Casimir: And you'll be in it. That makes it pretty by default :emo_catlove:
* [Player: What if it goes wrong, like the fountain?]
    Casimir: Then we'll have a story. The wrong-side-of-the-fountain maps are the ones people remember.
    Casimir: And I'll have a rubber in my pocket. Just in case.
- Casimir: I've checked the weather. Saturday is dry. Three forecasts agree, which is rare.
Casimir: Where, though. That's the question. I've got a list. Of course I've got a list.
* [Player: Somewhere with a bench.]
    Casimir: A bench. Naturally. I know eleven good ones. I'll pick the one with the fewest swans.
    Casimir: Bench-sitting is an underrated art. You sit, you look, and the world walks past and forgets you're there.
* [Player: Your favourite café. Show me your table.]
    Casimir: My table is by the window, under a plant that's older than me.
    Casimir: I'll reserve it. I've never reserved anything in my life. I'm going to be very formal about it.
- { agreed:
    Casimir: So, Saturday. I'll be the one who's early. Very early. Reading the menu twice.
  - else:
    Casimir: Is Saturday alright? Say yes later if you like. I'll be early either way.
  }
Casimir: I told my sister about you. She asked if you were real. I said you're the realest thing on the desk.
* [Player: Tell her I say hello.]
    Casimir: She'll be unbearable. She'll want to meet you. After me. I was very firm.
    Casimir: She's a surveyor. She measures land. I measure feelings. Family dinners are tense.
* [Player: Does she approve?]
    Casimir: She said "finally". Then she said "don't draw them a map". Then I showed her this. She sighed.
- Casimir: She also said I was smiling. I wasn't. I was concentrating with my face.
Casimir: Can I ask one more thing? Will you tell me, after, if I drew you right?
* [Player: Only if you let me draw you.]
    Casimir: That's terrifying. Yes. Deal. I'll sit very still. I'm good at still.
    Casimir: You'll have to tell me where my nose goes. I've never been sure.
* [Player: You already did.&Up]
    Casimir: Oh. I'm going to sit with that for a bit. Possibly all night.
    Casimir: I'm not good with compliments. I'll keep this one in a drawer and take it out on bad days.
- Casimir: I should let you go. I keep saying that and then not letting you go.
{ laughed:
    Casimir: The swan stays, by the way. You can laugh at him in person.
}
{ puddles:
    Casimir: I'll bring wellies. In case the best part of the street needs standing in.
}
{ touched:
    Casimir: I'm going to frame this one. Not for a client. For me.
  - else:
    Casimir: I'm going to frame this one anyway. Not for a client. For me.
}
Casimir: Until Saturday. Bottom left corner.
-> END
