// Jasper, chapter 2: stuck on a song for weeks, he admits why he stopped writing and asks the player for a word.
// word is the word the melody grows from; nerve is what the player tells him about playing it to a full room.
VAR word = ""
VAR nerve = ""
Jasper: I've been sitting at the piano for three hours and I have four bars.
Jasper: Four. Bars. And I hate two of them :emo_unamused:
Jasper: I've played them so often the neighbours hum them back through the wall.
* [Player: Writer's block?]
    Jasper: Composer's block. It's worse. You can't even blame the pen.
    Jasper: You can blame the piano, but it just looks at you. With all its teeth.
* [Player: Four bars is more than I wrote today.&Up]
    Jasper: Ha. That's fair. Thank you for putting it in perspective.
    Jasper: Four bars and a cold cup of tea. We're both doing our best.
* [Player: Maybe the song just isn't there.&Down]
    Jasper: Ouch. Possibly. But I'd rather hear that from the piano than from you.
    Jasper: Sorry. I'm prickly after three hours. The piano started it.
- Jasper: It's for the club's anniversary. Forty years. They want something new. Something of mine.
Jasper: No pressure. Only four decades of musicians looking down from the photos on the wall.
Jasper: &ShowImage JASPER-LINDQVALE-02
Player: Those are all the people who played there?
Jasper: Every one. The lady in the hat played there for twenty-two years. She once told me my left hand was lazy :emo_laugh:
* [Player: Was she right?]
    Jasper: Completely. I've been fixing it for nine years.
    Jasper: It's nearly there. It still wants to lie down after midnight.
* [Player: Your left hand is perfect, I'm sure.&Up]
    Jasper: You've never heard my left hand. But I'll take it.
    Jasper: I'll tell it you said so. It needs the encouragement.
- Jasper: What do you do when you're stuck? I need a method that isn't staring.
* [Player: I go for a long walk.]
    Jasper: A walk. Yes. Feet keep time better than heads do.
    Jasper: I'll go by the river later. It has never once judged my chords.
* [Player: I eat something sweet and try again.]
    Jasper: Sugar as a creative method. I like you more every minute.
    Jasper: There's half a lemon cake in the club kitchen. Nobody has claimed it. Yet.
- Jasper: She's coming to the anniversary, by the way. In the front row. In the hat, presumably.
Jasper: Can I be honest about something? It isn't really the deadline.
Jasper: I haven't finished a song in four years. The last one I wrote was for someone who left before I played it.
Jasper: After that every melody sounded like a door closing.
Jasper: So I played other people's songs. They're safer. Somebody else already got hurt writing them.
* [Player: I'm sorry. That sounds lonely.&Up]
    Jasper: It was. It's less lonely now. Time sands the edges down, like an old key.
    Jasper: Thank you for not saying something wise. Everyone says something wise.
* [Player: Did you ever play it for anyone?]
    Jasper: Once, to an empty room at four in the morning. The bartender pretended to be asleep.
    Jasper: He still hums the first line sometimes. He thinks I don't notice.
- Jasper: Sorry. That's heavy for a Wednesday. I'll lighten it with a question.
Jasper: Can I try something? Give me a word. Any word. I'll build the melody from it.
* [Player: Rain.]
    ~ word = "rain"
    Jasper: Rain. Of course. Falling notes. A little cliche... but cliches are just truths that got tired.
    Jasper: Oh. Wait. I've got something. Three descending notes and a pause where the puddle is.
* [Player: Breakfast.]
    ~ word = "breakfast"
    Jasper: Breakfast! That's... unexpected. Bright. Bouncy. A waltz with toast in it.
    Jasper: I actually like this. I don't know why I like this :emo_funny:
* [Player: You.&Paid&Up]
    ~ word = "you"
    Jasper: Me? That's... a lot harder. And a lot more interesting.
    Jasper: A slow start, a bit of hesitation, then a melody that doesn't know where it's going but goes anyway.
    Jasper: Hm. Maybe that's the song.
- Jasper: Don't go anywhere. Give me one minute.
Jasper: Hold on. I'm playing it. The bartender has stopped wiping glasses.
Jasper: That's the highest praise he gives. Last time he stopped was for a trumpet player from the coast.
* [Player: What does it sound like? Describe it.]
    Jasper: Like walking home and finding the light on. Just a little bit like that.
    Jasper: Words are bad at music. That's why I do music.
* [Player: Record it and send it to me.&ExtraPaid&Up]
    Jasper: On my phone? It'll sound like a piano at the bottom of a well.
    Jasper: Alright. But you have to promise to play it quietly. It's shy. Like its author.
- Jasper: Hey, thank you. I have eleven bars now. Eleven! That's almost a song.
Jasper: Now the scary part. Whether I play it on the night, or hide it and play the old favourites.
* [Player: Play it. Let the room hear it.&Up]
    ~ nerve = "play"
    Jasper: Let the room hear it. You make it sound simple.
    Jasper: Maybe it is. Maybe I've been making it hard for four years.
* [Player: Play it when it feels ready. No rush.]
    ~ nerve = "wait"
    Jasper: No rush. I'm not used to hearing that. Everybody wants the new thing by Friday.
    Jasper: Thank you. That takes some weight off the left hand.
- Jasper: Eleven bars and a decision. That's a good night's work.
Jasper: I should let you sleep. Some of us keep human hours.
* [Player: Will you play it for me when it's done?&Up]
    Jasper: You'll be the first to hear it. I promise. I don't break promises, I just play them late.
    Jasper: Front row. Next to the hat.
* [Player: Don't stay up all night.]
    Jasper: I won't. I'll stay up most of the night. There's a difference.
    Jasper: Most of the night is a very reasonable amount of night.
- { nerve == "play":
    Jasper: And I'll play it on the night. There. I've typed it, so it's true.
- else:
    Jasper: And if it's ready by the night, I'll play it. If not, it gets another week. You said so.
}
{ word:
    - "rain": Jasper: Back to the keys. The puddle is calling.
    - "breakfast": Jasper: Back to the keys. The toast is calling. I can't believe I just typed that.
    - else: Jasper: Back to the keys. I know exactly who this one's about now.
}
-> END
