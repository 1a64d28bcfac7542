// The onboarding conversation: two companions welcome the new player, and the first companion picked tells
// the game whom the player wants to meet. From the pick on, the chosen companion guides, and the player's
// question in the café comes back in the goodbye.
VAR meetMen = false
VAR worried = false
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
    ~ meetMen = true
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
{ meetMen:
    Torvo: Here's how it works. You'll see profile cards of men who'd like to meet someone. Maybe you.
  - else:
    Velna: Here's how it works. You'll see profile cards of women who'd like to meet someone. Maybe you.
}
{meetMen:Torvo|Velna}: Swipe right if someone catches your eye, left if not. When you match, the two of you can chat.
{meetMen:Torvo|Velna}: Your answers change how they feel about you. Choose with your heart.
* [Player: What if I say the wrong thing?]
    ~ worried = true
    {meetMen:Torvo|Velna}: Then you'll have a story to tell. Nobody here is perfect. That's the fun of it.
* [Player: And if the chat goes well?]
    {meetMen:Torvo|Velna}: Then they might ask you out. A real date. Candles, rooftops, bad jokes. The works.
- {meetMen:Torvo|Velna}: Some special answers and photos cost gems. You'll get some to start with, and more as you play.
{meetMen:Torvo|Velna}: One last thing. Sometimes a person likes you before you even see them. A secret admirer. Keep an eye on your matches.
* [Player: A secret admirer? Now I'm curious.]
    {meetMen:Torvo|Velna}: Good. Curious is the right way to start.
* [Player: I'm ready. Let's go.]
    {meetMen:Torvo|Velna}: That's the spirit.
- { worried:
    {meetMen:Torvo|Velna}: And don't worry about the wrong thing. I said the wrong thing to {meetMen:Velna|Torvo} on my first day. We're still friends.
  - else:
    {meetMen:Torvo|Velna}: And when a chat goes well, come back and tell me everything. I love a good story.
  }
{ meetMen:
    Action: &SetNpcSprite-TorvoWave
  - else:
    Action: &SetNpcSprite-VelnaWave
}
{meetMen:Torvo|Velna}: First, tell us your name and pick a picture for your profile.
Narrator: The café fades, and a blank profile waits for you.
