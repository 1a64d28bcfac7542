// Mira, chapter 3: the measurements are done, something unexpected turns up in the data, and she wants the player to hear it first.
Mira: Are you awake? Please be awake.
Mira: Something happened and you are the first person I want to tell :emo_party:
* [Player: I'm awake! What happened?]
    Mira: Okay. Sit down. Are you sitting? I'm not, I'm jumping.
* [Player: It's four in the morning, Mira.&Down]
    Mira: I know, I know. Sorry. But this can't wait until the sun is up. Ironically.
- Mira: Remember the comet group that stole my telescope nights?
Mira: I went through my last images and there is a tiny smudge in them. A smudge that moves.
Player: A smudge that moves... is that good?
Mira: It's a comet. A new one. Nobody had it in any catalogue :emo_shock:
* [Player: You found a comet?! That's incredible!&Up]
    Mira: I found a comet! Me! On a night I almost stayed home!
* [Player: Does that mean you get to name it?]
    Mira: Not exactly. It gets a boring code first. But the discoverer's name goes next to it.
    Mira: Forever. Well, as long as there are catalogues.
- Mira: Here's the first picture. The little blur in the middle, with the tail.
Mira: &ShowImage MIRA-SOLLEN-03
Mira: It will be closest to the sun in about two years. I'll be a doctor by then. Of stars, not of people.
* [Player: I knew the sky would reward you.]
    Mira: You sound very sure. I'm writing that down :emo_think:
* [Player: So the committee did you a favour after all.&Up]
    Mira: Don't say that too loud, they'll want credit. But... yes. Funny how that works.
* [Player: Can we celebrate properly? Champagne on the roof?&Paid&Up]
    Mira: Champagne freezes at minus fifteen. I checked. Tonight it's minus six, so we have a margin.
    Mira: Yes. Yes, let's do it. I'll bring the plastic cups from the lab.
- Mira: Can I tell you something? When you said you'd come up to the roof, I almost cancelled. I was scared you'd be bored.
* [Player: Bored? I've never seen anything like it.&Up]
    Mira: Good. Because I want to show you a lot more sky.
* [Player: I was a little cold. But not bored.]
    Mira: Next time: four jumpers. And me. I'm very warm, scientifically speaking :emo_kiss:
- Mira: I have to write the announcement before someone else spots my smudge.
Mira: Thank you for staying up with me. Through all of it.
Mira: Clear skies, you.
-> END
