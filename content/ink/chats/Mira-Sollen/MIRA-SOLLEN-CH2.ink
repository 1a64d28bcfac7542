// Mira, chapter 2: her telescope time is cut, the thesis is wobbling, and she invites the player up to the roof.
Mira: Hey. Do you have a minute? I need to complain to somebody who isn't a physicist.
* [Player: Always. Complain away.&Up]
    Mira: Thank you. You're a good person. Possibly the only one in this building.
* [Player: Only if it's not about photons again.&Down]
    Mira: It's... a little bit about photons. Sorry :emo_embarrass:
- Mira: They cut my telescope time. Half. Someone from the comet group needs it more, apparently.
Mira: Three years of work and I have six nights left to finish my measurements.
* [Player: That's unfair. Can you appeal?]
    Mira: I tried. The committee meets in March. The sky doesn't wait for committees.
* [Player: Six nights is still six nights. What do you need?]
    Mira: Clear skies. Hot coffee. Someone to make me laugh when the software crashes at three a.m.
    Mira: So... you, basically. Minus the clear skies, you can't do much about those.
* [Player: Want me to write a strongly worded letter?&Paid&Up]
    Mira: Yes. Please. Write "Dear committee, you are wrong" and sign it "a concerned friend of the sky".
    Mira: I'm laughing in the library and people are looking at me :emo_lol:
- Mira: Sorry, I'm being dramatic. It's just a lot right now :emo_cry:
Mira: Okay, this is what my desk looks like at the moment.
Mira: &ShowImage MIRA-SOLLEN-02
Player: Is that a cold pizza holding up a star chart?
Mira: It's structural pizza. Don't judge.
* [Player: You need a break. A real one.]
    Mira: A break. Yes. I've heard of those.
* [Player: Honestly, that desk scares me a little.]
    Mira: It scares me too. Some nights I think the papers are moving.
- Mira: Hey, can I ask you something a bit bold?
Mira: Tomorrow night is one of my six. Would you come up to the roof? I'll show you Saturn. Real rings, no filters.
* [Player: I'd love that.&Up]
    Mira: Really? Okay. Okay! Wear three jumpers. I'm serious about the jumpers.
* [Player: Is it warm up there?]
    Mira: No. But I have a spare blanket and a flask of hot chocolate. I'm told that's romantic.
- Player: Then I'll see you under Saturn. &GoToDate
Mira: That was... actually the best night I've had in months.
Mira: I think the software crashed twice and I didn't even notice :emo_heart:
Mira: Okay, I have to sleep before my brain melts. Good night, stargazer.
-> END
