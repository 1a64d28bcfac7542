// Jasper, chapter 3: the song is finished, he invites the player to the anniversary night, and afterwards he
// says what four years of silence and one song changed. dedicate is how he should introduce the song, reply
// what the player says to the letter he writes afterwards; both shape his last lines.
VAR dedicate = ""
VAR reply = ""
Jasper: It's done. The song is done. Thirty-two bars, a bridge, and an ending that surprised me.
Jasper: The first song I've finished in four years. I had to sit on the floor for a bit.
Jasper: The neighbours knocked on the wall when I played the last chord. I think it was applause.
* [Player: I'm so proud of you!&Up]
    Jasper: Thank you. I'm a little proud of me too. Don't tell my left hand.
    Jasper: It'll get ideas. It'll want a solo.
* [Player: Finally! What's it called?]
    Jasper: That's the thing. It doesn't have a name yet. I was hoping you'd help with that.
    Jasper: Not now. On the night. A name needs a room around it.
* [Player: Only thirty-two bars? Bit short.&Down]
    Jasper: Thirty-two bars is the classic length. Thirty-three would be showing off.
    Jasper: But thank you for keeping me humble. I was floating a bit.
- Jasper: The anniversary is on Friday. Full house. Candles. The old lady in the hat is coming, which terrifies me.
Jasper: This is the poster they made. They put my name in gold. I feel like a fraud.
Jasper: &ShowImage JASPER-LINDQVALE-03
Jasper: My mother has already asked for three copies. One is for the dentist.
* [Player: You're not a fraud. You're a pianist with a poster.]
    Jasper: A pianist with a poster. I'll tell that to my nerves.
    Jasper: They'll argue. They always argue. But they'll listen.
* [Player: Gold suits you.&Up]
    Jasper: Does it? I always thought I was more of a bronze. Quietly reliable.
    Jasper: Gold it is, then. For one night.
* [Player: It's a bit much, isn't it?&Down]
    Jasper: It's a lot much. I asked for silver. They said silver was for the bass player.
    Jasper: He's thrilled. He's had silver for eleven years.
- Jasper: I've been practising in the empty club every afternoon. The cleaner has started requesting the bridge.
Jasper: She says it sounds like the bus coming when you thought you'd missed it.
* [Player: That's the best review you'll ever get.]
    Jasper: I think so too. I wrote it on the back of the set list.
    Jasper: Next to the lady in the hat's note about my left hand.
* [Player: Can I hear the bridge? Just the bridge.&Paid&Up]
    Jasper: Alright. A preview. Phone on the music stand, one take, no mistakes.
    Jasper: There. Three mistakes. You didn't hear them, did you? Good. The bridge is the honest part.
- Jasper: How should I introduce it on the night? I've never been good at talking into a microphone.
* [Player: Say it's for someone in the room.]
    ~ dedicate = "room"
    Jasper: For someone in the room. Everyone will look around. The bartender will think it's him.
    Jasper: Let him. He's earned it.
* [Player: Don't say anything. Just play.]
    ~ dedicate = "nothing"
    Jasper: Just play. The old jazz way. Let the song do the introducing.
    Jasper: My nerves like that plan. My nerves are sending you flowers.
- Jasper: Next problem. I own one jacket and it's borrowed. The sleeves stop before my wrists do.
Jasper: What should I wear to the biggest night of my career?
* [Player: The borrowed jacket. Always.]
    Jasper: The borrowed jacket. Short sleeves and all. It's been to every good gig I've played.
    Jasper: It's practically a member of the band.
* [Player: Something with sleeves that fit, maybe?]
    Jasper: Sleeves that fit. What a radical idea. I'll look, but I make no promises.
    Jasper: I'll probably end up in the borrowed one anyway. It knows the songs.
- Jasper: Would you come? I'd like to look up from the keys and see one face I know.
* [Player: I wouldn't miss it for the world.&Up]
    Jasper: Then I'll save you the table by the piano. The one with the wobbly leg. It's the best seat.
    Jasper: You can see my hands from there. And I can see you.
* [Player: Only if you play the song for me.]
    Jasper: That was always the plan. It's half yours anyway.
    Jasper: The better half, probably. The half with the word in it.
- Jasper: Come a bit early. The trio plays first, and they're worth hearing. The drummer hums too.
- Player: Friday, the table by the piano. I'll be there. &GoToDate
Jasper: I can still hear them clapping. I think the old lady cried. She says it was the candle smoke.
Jasper: And you were right there, by the wobbly table, the whole time.
Jasper: The trio's drummer hugged me afterwards. He smells of cinnamon. I don't know why.
{ dedicate == "room":
    Jasper: The bartender asked me afterwards if it was about him. I said partly. He gave me a free drink.
- else:
    Jasper: I didn't say a word before it. I just played. Afterwards three people asked who it was for.
}
* [Player: The song was beautiful. So were you.&Up]
    Jasper: I don't know what to say to that. So I'll just say thank you. And mean it :emo_heart:
    Jasper: I'm going to be thinking about that sentence for a week.
* [Player: You didn't play a single wrong note.]
    Jasper: I played three. But I played them with confidence, so they became right.
    Jasper: That's jazz. That's the whole secret. Don't tell the trumpet players.
- Jasper: I wrote you something. A letter. An actual one, on paper, with crossings-out.
Jasper: I put it in your coat pocket at the river. You haven't found it yet, have you?
* [Player: I found it. I'll write back. Badly.]
    ~ reply = "write"
    Jasper: Badly is perfect. Use the wide margins. That's what they're for.
    Jasper: I'll keep it with the others. The sent ones, for once.
* [Player: Read it to me instead. I want your voice.&ExtraPaid&Up]
    ~ reply = "read"
    Jasper: Out loud? Alright. Here goes. It starts with dear you, and it only gets worse from there.
    Jasper: It ends with see you on Tuesday. That's the important part.
- Jasper: Four years of silence, and it took eleven bars and one word from you to end it.
Jasper: The rain has stopped. The streetlights on the water look like notes on a stave.
Jasper: I'm going to walk home by the river now. The long way.
{ reply == "read":
    Jasper: I'll read you the next one too. I'm already writing it in my head.
- else:
    Jasper: I'll be checking my letterbox every morning like a schoolboy. Don't take too long.
}
Jasper: I already know who I'll be thinking about.
-> END
