// Jasper, chapter 2: stuck on a song for weeks, he admits the block and asks the player for a word.
VAR word = ""
Jasper: I've been sitting at the piano for three hours and I have four bars.
Jasper: Four. Bars. And I hate two of them :emo_unamused:
* [Player: Writer's block?]
    Jasper: Composer's block. It's worse. You can't even blame the pen.
* [Player: Four bars is more than I wrote today.&Up]
    Jasper: Ha. That's fair. Thank you for putting it in perspective.
- Jasper: It's for the club's anniversary. Forty years. They want something new. Something of mine.
Jasper: No pressure. Only four decades of musicians looking down from the photos on the wall.
Jasper: &ShowImage JASPER-LINDQVALE-02
Player: Those are all the people who played there?
Jasper: Every one. The lady in the hat played there for twenty-two years. She once told me my left hand was lazy :emo_laugh:
* [Player: Was she right?]
    Jasper: Completely. I've been fixing it for nine years.
* [Player: Your left hand is perfect, I'm sure.&Up]
    Jasper: You've never heard my left hand. But I'll take it.
- Jasper: Can I try something? Give me a word. Any word. I'll build the melody from it.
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
- Jasper: Hey, thank you. I have eleven bars now. Eleven! That's almost a song.
* [Player: Will you play it for me when it's done?&Up]
    Jasper: You'll be the first to hear it. I promise. I don't break promises, I just play them late.
* [Player: Don't stay up all night.]
    Jasper: I won't. I'll stay up most of the night. There's a difference.
- { word:
    - "rain": Jasper: Back to the keys. The puddle is calling.
    - "breakfast": Jasper: Back to the keys. The toast is calling. I can't believe I just typed that.
    - else: Jasper: Back to the keys. I know exactly who this one's about now.
}
-> END
