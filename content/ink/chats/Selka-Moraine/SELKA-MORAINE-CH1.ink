// Selka, chapter 1: the secret admirer reveals herself, playful and a little mysterious, live from the studio
// between songs. Whether the player finds her spooky, how warm they are, and the song they request shape the
// dedication she promises and whether she sends the photo of herself at the microphone.
VAR creeped = false
VAR warmth = 0
VAR photoSent = false
VAR song = ""
Selka: Well, well. You flipped the card. I was hoping you would :emo_angel:
Player: Hi! So you're my secret admirer?
Selka: Guilty. I saw your profile at three in the morning during a very long song.
Selka: Nine minutes of organ solo. I had time to read your whole profile twice. And the hashtags.
Selka: I've been thinking about it ever since. Between songs. During songs. During the news, once, which was unprofessional.
* [Player: Three in the morning? What do you do?]
    Selka: I host the night show on the city station. Old songs, phone-ins, weather for the truck drivers.
    Selka: If you've ever driven home at two and a voice told you to stay awake, sorry. That was me.
* [Player: That's a little creepy, no?&Down]
    ~ creeped = true
    Selka: A little. I'm a night-shift radio host, it comes with the job. We're all a bit spooky.
    Selka: I promise I didn't read it out on air. Kidding. Mostly kidding.
* [Player: I'm flattered. Truly.&Up]
    ~ warmth += 1
    Selka: You should be. I'm very picky. I once hung up on a caller for requesting the same song six times.
    Selka: Six. The same song. About a lighthouse. I know all the words now, against my will.
- Selka: The veiled card was my idea, by the way. Mysterious. I thought it suited me.
Selka: Also, I can't do eye contact before midnight. The card did it for me.
Selka: In real life I'd have stared at you across a bus for four stops and then got off at the wrong one.
Selka: This is my studio. The red light means I'm on air. Right now it's off, because I'm talking to you.
Selka: &ShowImage SELKA-MORAINE-01-FREE
* [Player: It looks cosy.]
    Selka: It smells of cold coffee and old carpet. But yes, I love it.
    Selka: The chair squeaks in B flat. I've built a whole jingle around it.
* [Player: Send me one of you, not the studio.&ExtraPaid&Up]
    ~ photoSent = true
    ~ warmth += 1
    Selka: Direct. I like that. Here, me pretending to be serious behind the microphone.
    Selka: &ShowImage SELKA-MORAINE-01
    Selka: I look like I'm reading grave news. I was reading the traffic.
* [Player: Is that a plant or a very tired cactus?]
    Selka: That's Doris. She's a cactus. She's nocturnal now, like me.
    Selka: I water her during the eleven o'clock news. It's our ritual.
- Selka: I've got a record on. Six minutes. Long enough for a proper hello.
Selka: Usually I spend the six minutes eating crackers over the keyboard. You're better than crackers.
Selka: So tell me. What keeps you up at night? Not in a sad way. In a nice way.
* [Player: Honestly? My phone.]
    Selka: Same. Mine is bolted to the desk, but same.
    Selka: We should form a support group. It would meet at three in the morning. I'd host.
* [Player: Thinking of things I should have said.]
    ~ warmth += 1
    Selka: Oh, the shower arguments. I win all of mine. Every single one.
    Selka: In real life I say "okay" and go home. In the shower I'm a legend.
- Selka: Hold on. The phone lines are lighting up.
Selka: Someone wants to know if the rain is going to stop. I'm going to say yes. I have no idea.
Selka: Okay. Back. Where was I? Oh, right. You.
* [Player: You lie to truck drivers about the weather?&Down]
    Selka: Lie is a strong word. I forecast with optimism.
    Selka: Nobody wants a pessimist at two in the morning. They want a friend with an umbrella.
* [Player: You're good at this. That calm voice.&Up]
    ~ warmth += 1
    Selka: It's the radio voice. I practise it on my kettle. The kettle is very calm now.
    Selka: My real voice is higher. You'll hear it someday, if you're unlucky.
- Selka: The rain caller just rang back to say thank you. It stopped. I'm a weather goddess now.
Selka: Doris is unimpressed. Doris has seen me be wrong about rain for three years.
Selka: Can I ask you something nosy? I'm a professional at nosy.
Selka: Why did you flip my card? There were others. I checked. Don't ask how.
* [Player: It looked like it had a secret.]
    Selka: It did. The secret was me. Slightly anticlimactic, I know.
    Selka: I'll work on being more of a twist.
* [Player: Pure luck. I just tapped one.]
    Selka: Luck. Okay. I'll take luck. Radio runs on luck and bad coffee.
    Selka: My first caller ever was a wrong number. We talked for ten minutes. He still listens.
- Selka: Quick confession while the record spins. Selka is my real name. Everyone thinks I made it up for the radio.
* [Player: It's a great name. Very late-night.]
    Selka: Thank you. My grandmother chose it. She listened to the radio every night of her life.
    Selka: She'd be thrilled. She'd also ask why I'm texting instead of playing records.
* [Player: I'd have guessed it was made up.&Down]
    Selka: Rude. Fair, but rude.
    Selka: My radio name was going to be Midnight Margot. My producer said no. He was right, I hate that he was right.
- Selka: Anyway. Enough about me. That's a lie, I love talking about me. But still.
Selka: Song's ending in thirty seconds. Quick question before I go back on air.
Selka: If you could request one song, right now, what would it be?
* [Player: Something old and slow.]
    ~ song = "slow"
    Selka: A romantic. Noted. Something from before either of us was born.
* [Player: Something loud to wake the drivers up.]
    ~ song = "loud"
    Selka: Ha. The truck drivers thank you. I'll play the loudest thing in the archive :emo_fire:
* [Player: The lighthouse song. For me.&Paid&Up]
    ~ song = "lighthouse"
    ~ warmth += 1
    Selka: You monster. Fine. Seventh time. But this time it means something.
- { song:
  - "slow":
    Selka: There's one with a clarinet that sounds like someone walking home in the rain. That one.
  - "loud":
    Selka: Sorry in advance to anyone asleep in a lorry cab. It's your fault. I'll say so on air.
  - else:
    Selka: The caller who wanted it six times is going to think he finally won. Let him.
  }
{ creeped:
    Selka: And I'll try to be less spooky. I'll use my daytime voice. I don't really have one. I'll make one up.
  - else:
    Selka: You're easy to talk to, stranger. That's rare at this hour. Usually it's me and Doris.
}
{ warmth > 1 && not photoSent:
    Selka: One more thing, because you've been lovely. Here. The face behind the voice.
    Selka: &ShowImage SELKA-MORAINE-01
    Selka: Don't tell the truck drivers. They think I look like a lighthouse keeper.
}
Selka: Now I have to read the traffic. There is no traffic. I'll read it anyway, with feeling.
Selka: Listen in tomorrow night. Two a.m. I might dedicate something to a mysterious stranger.
{ song == "loud":
    Selka: Red light's on. Covering my ears. Bye for now.
  - else:
    Selka: Red light's on. Bye for now.
}
-> END
