// Selka, chapter 1: the secret admirer reveals herself, playful and a little mysterious, live from the studio between songs.
Selka: Well, well. You flipped the card. I was hoping you would :emo_angel:
Player: Hi! So you're my secret admirer?
Selka: Guilty. I saw your profile at three in the morning during a very long song. I've been thinking about it ever since.
* [Player: Three in the morning? What do you do?]
    Selka: I host the night show on the city station. Old songs, phone-ins, weather for the truck drivers.
* [Player: That's a little creepy, no?&Down]
    Selka: A little. I'm a night-shift radio host, it comes with the job. We're all a bit spooky.
* [Player: I'm flattered. Truly.&Up]
    Selka: You should be. I'm very picky. I once hung up on a caller for requesting the same song six times.
- Selka: This is my studio. The red light means I'm on air. Right now it's off, because I'm talking to you.
Selka: &ShowImage SELKA-MORAINE-01-FREE
* [Player: It looks cosy.]
    Selka: It smells of cold coffee and old carpet. But yes, I love it.
* [Player: Send me one of you, not the studio.&ExtraPaid&Up]
    Selka: Direct. I like that. Here, me pretending to be serious behind the microphone.
    Selka: &ShowImage SELKA-MORAINE-01
- Selka: Song's ending in thirty seconds. Quick question before I go back on air.
Selka: If you could request one song, right now, what would it be?
* [Player: Something old and slow.]
    Selka: A romantic. Noted. I'll play you something from before either of us was born.
* [Player: Something loud to wake the drivers up.]
    Selka: Ha. The truck drivers thank you. I'll play the loudest thing in the archive :emo_fire:
- Selka: Listen in tomorrow night. Two a.m. I might dedicate something to a mysterious stranger.
Selka: Red light's on. Bye for now.
-> END
