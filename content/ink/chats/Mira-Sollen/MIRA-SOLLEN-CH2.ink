// Mira, chapter 2: her telescope time is cut, the thesis is wobbling, she admits she has been looking at other
// jobs, and she invites the player up to the roof. The lines after the date remember what the player said
// about quitting (advice) and what they promised to bring (bring).
VAR advice = ""
VAR bring = ""
Mira: Hey. Do you have a minute? I need to complain to somebody who isn't a physicist.
Mira: Physicists only complain about things with units.
* [Player: Always. Complain away.&Up]
    Mira: Thank you. You're a good person. Possibly the only one in this building.
    Mira: Okay. Deep breath. Here it comes.
* [Player: Only if it's not about photons again.&Down]
    Mira: It's... a little bit about photons. Sorry :emo_embarrass:
    Mira: It's mostly about people, though. The photons are innocent.
- Mira: They cut my telescope time. Half. Someone from the comet group needs it more, apparently.
Mira: Three years of work and I have six nights left to finish my measurements.
Mira: Six. I checked the forecast. Four of them are cloudy.
* [Player: That's unfair. Can you appeal?]
    Mira: I tried. The committee meets in March. The sky doesn't wait for committees.
    Mira: By March the stars I need will be behind the sun. Literally.
* [Player: Six nights is still six nights. What do you need?]
    Mira: Clear skies. Hot coffee. Someone to make me laugh when the software crashes at three a.m.
    Mira: So... you, basically. Minus the clear skies, you can't do much about those.
* [Player: Want me to write a strongly worded letter?&Paid&Up]
    Mira: Yes. Please. Write "Dear committee, you are wrong" and sign it "a concerned friend of the sky".
    Mira: I'm laughing in the library and people are looking at me :emo_lol:
- Mira: Sorry, I'm being dramatic. It's just a lot right now :emo_cry:
Mira: My supervisor says a thesis is a marathon. Mine feels like a marathon on ice.
Mira: Okay, this is what my desk looks like at the moment.
Mira: &ShowImage MIRA-SOLLEN-02
Player: Is that a cold pizza holding up a star chart?
Mira: It's structural pizza. Don't judge.
Mira: If I move it, the whole northern sky slides onto the floor.
* [Player: You need a break. A real one.]
    Mira: A break. Yes. I've heard of those.
    Mira: People go to the seaside and look at the horizon. I look at the horizon for work.
* [Player: Honestly, that desk scares me a little.]
    Mira: It scares me too. Some nights I think the papers are moving.
    Mira: They might be. The radiator is right under them.
- Mira: Can I tell you something I haven't told anyone? Not even my flatmate.
Mira: I've been looking at job ads. Data jobs. Daytime. Warm offices with plants in them.
Mira: I opened one yesterday and read it three times. It had a coffee machine with twelve buttons.
Mira: I haven't applied. I just keep the tab open. Like a window I'm not sure I want to climb through.
* [Player: Would you be happy in a warm office?]
    ~ advice = "ask"
    Mira: Happy? I don't know. Warm, definitely. I'd have feelings in my toes.
    Mira: But I think I'd look out of the window every night and wonder what I was missing.
* [Player: Don't you dare quit. You love this.&Up]
    ~ advice = "stay"
    Mira: I do. I really do. That's what makes it so awful when it goes wrong.
    Mira: Thank you for saying it like that. Like it's obvious.
* [Player: A twelve-button coffee machine? Take the job.&Down]
    ~ advice = "office"
    Mira: Wow. Sold out for a cappuccino. I thought you liked my roof :emo_unamused:
    Mira: No, you're right, it's a very good coffee machine. That's the worst part.
- Mira: The thing is, I remember the first time I saw Saturn. I was nine. My uncle had a tiny telescope.
Mira: I cried because it looked exactly like the drawings. I thought the drawings were made up.
Mira: I still have the drawing I made that night. Saturn is bigger than the house.
* [Player: That's the sweetest thing I've heard all week.&Up]
    Mira: Stop, I'm going to cry again and the library is full.
    Mira: My uncle still has that telescope. It has one working leg.
* [Player: What would you miss most, if you left?]
    Mira: The quiet. The moment the dome opens and the cold comes in and it's just me and the sky.
    Mira: Nobody at a warm office has ever had that at nine in the morning.
- Mira: Hey, can I ask you something a bit bold?
Mira: Tomorrow night is one of my six. Would you come up to the roof? I'll show you Saturn. Real rings, no filters.
* [Player: I'd love that.&Up]
    Mira: Really? Okay. Okay! Wear three jumpers. I'm serious about the jumpers.
* [Player: Is it warm up there?]
    Mira: No. But I have a spare blanket and a flask of hot chocolate. I'm told that's romantic.
- Mira: The forecast says clear from ten. I've refreshed it nine times.
Mira: Do you want to bring anything? You don't have to. People usually bring regret.
* [Player: I'll bring biscuits. The good ones.]
    ~ bring = "biscuits"
    Mira: The good ones! The porter will want some. Hide them in a jumper.
* [Player: Just me and my three jumpers.]
    ~ bring = "jumpers"
    Mira: Perfect. That's the correct amount of things to bring to a roof.
- Player: Then I'll see you under Saturn. &GoToDate
Mira: That was... actually the best night I've had in months.
Mira: I think the software crashed twice and I didn't even notice :emo_heart:
Mira: You looked through Dorothea like you'd been waiting your whole life to.
{ bring == "biscuits":
    Mira: Also, the porter ate four of your biscuits and now he likes me. Thank you for that.
- else:
    Mira: Also, you're the first person who has ever worn enough jumpers. I'm keeping notes.
}
{ advice:
    - "stay": Mira: I closed the job ads. All of them. You said I love this, and tonight I remembered you were right.
    - "ask": Mira: You asked if I'd be happy in a warm office. I know the answer now. It's no. Not yet.
    - else: Mira: I kept the job ad open. The coffee machine is still tempting. But tonight was better than coffee.
}
Mira: Okay, I have to sleep before my brain melts. Good night, stargazer.
-> END
