// The onboarding conversation: two companions welcome the new player, and the first companion picked tells
// the game whom the player wants to meet.
Narrator: Somewhere in the city, a phone lights up. A new app. A little moon on the icon.
Narrator: Welcome to Parlune.
Action: &ShowNpc
Velna: Oh, hello! You're new. I can always tell, new people hold the phone very carefully.
Velna: I'm Velna. I show newcomers around.
Action: &SetNpcSprite-TorvoWave
Torvo: And I'm Torvo. I also show newcomers around. Velna just talks faster.
Action: &SetNpcSprite-VelnaWave
Velna: That's true. So! Here, people get to know each other through little conversations. Every story goes somewhere.
Velna: Before we start, tell us who you'd like to meet.
* [Player: I'd like to meet men.]
    Action: &SetNpcSprite-HappyTorvo
    Torvo: Great! Then I'll be your guide. Velna, you can have a coffee break.
    Narrator: Velna waves and vanishes with a wink.
* [Player: I'd like to meet women.]
    Action: &SetNpcSprite-HappyVelna
    Velna: Wonderful! Then I'm all yours. Torvo, shoo.
    Narrator: Torvo tips an imaginary hat and wanders off.
- Narrator: The screen fills with faces. Some smile, some pretend not to.
Action: &SetLocation-CafeWindow
Narrator: A moment later you are at a window table in a small café. Rain on the glass, two cups on the table.
Other: Two hot chocolates. On the house for newcomers.
Action: &ShowNpc
Guide: Here's how it works. You'll see profile cards. Swipe right if someone catches your eye, left if not.
Guide: When you match, the two of you can chat. Your answers change how they feel about you. Choose with your heart.
* [Player: What if I say the wrong thing?]
    Guide: Then you'll have a story to tell. Nobody here is perfect. That's the fun of it.
* [Player: And if the chat goes well?]
    Guide: Then they might ask you out. A real date. Candles, rooftops, bad jokes. The works.
- Guide: Some special answers and photos cost gems. You'll get some to start with, and more as you play.
Guide: One last thing. Sometimes a person likes you before you even see them. A secret admirer. Keep an eye on your matches.
* [Player: A secret admirer? Now I'm curious.]
    Guide: Good. Curious is the right way to start.
* [Player: I'm ready. Let's go.]
    Guide: That's the spirit.
- Guide: First, tell us your name and pick a picture for your profile.
Narrator: The café fades, and a blank profile waits for you.
