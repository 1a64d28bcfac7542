// Tobin, chapter 1: all energy, straight from the climbing wall, trying to talk the player into a first session.
VAR teased = false
Tobin: Hey hey! Just finished teaching eight ten-year-olds to tie a figure eight.
Tobin: Nobody cried. Well, I almost did. From pride :emo_cry:
* [Player: Eight kids on a wall? You're brave.&Up]
    Tobin: Brave or hungry. They pay me in orange slices.
* [Player: Sounds exhausting.]
    Tobin: It's the best kind of tired. The kind where you sleep like a rope on the floor.
    Tobin: That's a climbing joke. Ropes are very relaxed. Mostly.
- Tobin: So. Have you ever climbed?
* [Player: Never. I get dizzy on a chair.]
    Tobin: Perfect. Beginners are my favourite. Nobody has bad habits yet.
* [Player: A bit, years ago. I fell off a lot.]
    Tobin: Falling is half of climbing! The other half is chalk and swearing :emo_laugh:
* [Player: Climbing is just stairs for show-offs.&Down]
    ~ teased = true
    Tobin: Wow. Okay. Stairs for show-offs. I'm putting that on a T-shirt and then making you wear it.
- Tobin: Look, this is the wall where I work. The yellow route is called Banana Split.
Tobin: &ShowImage TOBIN-ASHGROVE-01-FREE
Player: Why Banana Split?
Tobin: Because I set it, and I eat four bananas a day, and I have no shame :emo_banan:
* [Player: Four bananas a day? Is that healthy?]
    Tobin: My doctor says I'm mostly potassium now. Which is fine.
* [Player: Show me you on the wall, not just the wall.&ExtraPaid&Up]
    Tobin: Fishing for pictures, huh? Fine. My friend took this last weekend on the big cliff.
    Tobin: &ShowImage TOBIN-ASHGROVE-01
    Tobin: Don't look at my face, I was trying very hard not to scream.
- Tobin: Anyway. Saturday mornings I run a beginners' class. First session's on me if you want.
* [Player: Maybe. Let me think about it.]
    Tobin: Fair. The wall isn't going anywhere. It's bolted down. I checked.
* [Player: Sign me up!&Up]
    Tobin: YES. I mean. Cool. Very calm and professional of me :emo_fire:
- Tobin: Okay, the kids left their water bottles everywhere. I have to go be a lost-and-found.
Player: Good luck, coach.
{ teased:
    Tobin: Coach! Even from the stairs-for-show-offs person. I'll win you over. Later!
- else:
    Tobin: Coach! I like that. Later!
}
-> END
