// Mira, chapter 3: the measurements are done, something unexpected turns up in the data, and a year on a
// mountain is suddenly on offer. nickname is what the player calls the comet, answer what they say about the
// mountain; her last lines follow both.
VAR nickname = ""
VAR answer = ""
Mira: Are you awake? Please be awake.
Mira: Something happened and you are the first person I want to tell :emo_party:
* [Player: I'm awake! What happened?]
    Mira: Okay. Sit down. Are you sitting? I'm not, I'm jumping.
    Mira: The people downstairs are going to complain. Worth it.
* [Player: It's four in the morning, Mira.&Down]
    Mira: I know, I know. Sorry. But this can't wait until the sun is up. Ironically.
    Mira: Five minutes. Then you can go back to sleeping like whatever you sleep like.
- Mira: Remember the comet group that took my telescope nights?
Mira: I went through my last images and there is a tiny smudge in them. A smudge that moves.
Mira: At first I thought it was dust on the camera. I cleaned it four times.
Player: A smudge that moves... is that good?
Mira: It's a comet. A new one. Nobody had it in any catalogue :emo_shock:
* [Player: You found a comet?! That's incredible!&Up]
    Mira: I found a comet! Me! On a night I almost stayed home!
    Mira: I had to say it out loud to the empty lab. The vending machine was very supportive.
* [Player: Does that mean you get to name it?]
    Mira: Not exactly. It gets a boring code first. But the discoverer's name goes next to it.
    Mira: Forever. Well, as long as there are catalogues.
- Mira: I checked the orbit three times. Then I made the computer check it. Then I checked the computer.
Mira: Here's the first picture. The little blur in the middle, with the tail.
Mira: &ShowImage MIRA-SOLLEN-03
Mira: It will be closest to the sun in about two years. I'll be a doctor by then. Of stars, not of people.
Mira: Isn't she pretty? Blurry, but pretty. Like me without my glasses.
Mira: The official code is a string of letters and numbers. But it needs a nickname for the lab.
* [Player: Call it the Smudge. It earned it.]
    ~ nickname = "smudge"
    Mira: The Smudge. Humble beginnings. I love it.
    Mira: Every great comet starts as somebody's dirty lens.
* [Player: Call it the Referee, after your fox.]
    ~ nickname = "referee"
    Mira: Yes! He has been judging my work for three years. He deserves a comet.
    Mira: I'll leave a biscuit on the fire stairs to tell him.
* [Player: Name it after the two of us.&Paid&Up]
    ~ nickname = "us"
    Mira: After us. Okay. I'm writing both our initials on the whiteboard with a little heart.
    Mira: My supervisor will see it in the morning. I don't even care :emo_heartface:
- Mira: Funny, isn't it? If they hadn't cut my nights, I'd never have looked at those old images again.
Mira: The universe has a strange sense of humour. I respect it.
* [Player: So the committee did you a favour after all.&Up]
    Mira: Don't say that too loud, they'll want credit. But... yes. Funny how that works.
    Mira: I'm still not sending them a thank you card.
* [Player: I knew the sky would reward you.]
    Mira: You sound very sure. I'm writing that down :emo_think:
    Mira: In the notebook. Next to the comet. You're in the data now.
* [Player: Champagne on the roof to celebrate?&Paid&Up]
    Mira: Champagne freezes at minus fifteen. I checked. Tonight it's minus six, so we have a margin.
    Mira: Yes. Yes, let's do it. I'll bring the plastic cups from the lab.
- Mira: There's something else. And it's big, and I don't know what to do with it.
Mira: You know those job ads? The warm offices? I finally closed the tabs last week.
Mira: And then this morning an email came. The observatory on the mountain wants me for a year, after my defence.
Mira: Dark skies, thin air, a telescope four times bigger than Dorothea. And very, very far away.
Mira: I have until Friday to answer. I've typed yes and deleted it six times.
* [Player: Go. That mountain needs you.]
    ~ answer = "go"
    Mira: You say it like it's easy. It sort of is, when you say it.
    Mira: Everyone else asked about the salary. You just said go.
* [Player: A year is long. Will you still write?&Up]
    ~ answer = "write"
    Mira: Every night. There's nothing else to do up there except look at the sky and type.
    Mira: You'll get so many star facts. You'll beg me to stop.
* [Player: The warm office is closer. Just saying.&Down]
    ~ answer = "office"
    Mira: Ha. The twelve-button coffee machine strikes again.
    Mira: I know it's closer. That's not the same as right, though.
- Mira: Can I tell you something? When you said you'd come up to the roof, I almost cancelled. I was scared you'd be bored.
* [Player: Bored? I've never seen anything like it.&Up]
    Mira: Good. Because I want to show you a lot more sky.
    Mira: Some of it from very high up, apparently.
* [Player: I was a little cold. But not bored.]
    Mira: Next time: four jumpers. And me. I'm very warm, scientifically speaking :emo_kiss:
    Mira: That's a real fact. I'm not making it up. Mostly.
- Mira: It's nearly five. The birds have started, so I've officially stayed up too late.
Mira: And I have to write the announcement before someone else spots my smudge.
Mira: Three paragraphs. My supervisor says no exclamation marks. I've already used eleven.
* [Player: Keep one. For me.]
    Mira: One. At the very end. You'll know which one is yours.
* [Player: Go write it. Then sleep, please.]
    Mira: Sleep. Yes. The other thing people do at night.
    Mira: I'll try it. For science.
- Mira: Thank you for staying up with me. Through all of it.
{ nickname:
    - "smudge": Mira: The Smudge is in the catalogue by tomorrow. The first line of my whole career.
    - "referee": Mira: The Referee is in the catalogue by tomorrow. The fox has no idea how famous he is.
    - else: Mira: Our comet is in the catalogue by tomorrow. Well, its code is. The heart stays on the whiteboard.
}
{ answer:
    - "go": Mira: And I'm saying yes to the mountain. You'll have to come and visit. Bring snacks.
    - "write": Mira: I'll say yes to the mountain. And I'll write every night. That's a promise with a tail on it.
    - else: Mira: I'm still saying yes to the mountain. But I'll bring you back a coffee machine. Twelve buttons.
}
Mira: Clear skies, you.
-> END
