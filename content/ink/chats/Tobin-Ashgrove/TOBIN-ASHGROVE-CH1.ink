// Tobin, chapter 1: all energy, straight from the climbing wall, trying to talk the player into a first session.
// Teasing him about stairs and saying yes to the class both come back in his goodbye.
VAR teased = false
VAR signedUp = false
VAR pancakeFan = false
Tobin: Hey hey! Just finished teaching eight ten-year-olds to tie a figure eight.
Tobin: Nobody cried. Well, I almost did. From pride :emo_cry:
Tobin: One of them tied it perfectly first try and then tied her brother to the bench. Also perfectly.
* [Player: Eight kids on a wall? You're brave.&Up]
    Tobin: Brave or hungry. They pay me in orange slices.
    Tobin: Actually their parents pay me. The kids pay me in orange slices. Both are important.
* [Player: Sounds exhausting.]
    Tobin: It's the best kind of tired. The kind where you sleep like a rope on the floor.
    Tobin: That's a climbing joke. Ropes are very relaxed. Mostly.
- Tobin: They're good kids. Loud. So loud. I can still hear them and they left ten minutes ago.
Tobin: Sorry, I'm typing with chalk hands. If my messages look dusty, that's why.
Tobin: Your profile says nothing about heights. That's either very good or very bad.
Tobin: So. Have you ever climbed?
* [Player: Never. I get dizzy on a chair.]
    Tobin: Perfect. Beginners are my favourite. Nobody has bad habits yet.
    Tobin: And chairs are very dangerous. Good instinct.
* [Player: A bit, years ago. I fell off a lot.]
    Tobin: Falling is half of climbing! The other half is chalk and swearing :emo_laugh:
    Tobin: I fell off my first wall eleven times. The twelfth time I fell off higher up. Progress.
* [Player: Climbing is just stairs for show-offs.&Down]
    ~ teased = true
    Tobin: Wow. Okay. Stairs for show-offs. I'm putting that on a T-shirt and then making you wear it.
    Tobin: Stairs don't lean backwards. Stairs don't have a lake underneath. I rest my case.
- Tobin: I've been climbing since I was fourteen. My mum thought it was a phase. It's been seventeen years.
Tobin: She has a photo of me on her fridge, upside down on a boulder. She tells people I'm an acrobat.
Tobin: Look, this is the wall where I work. The yellow route is called Banana Split.
Tobin: &ShowImage TOBIN-ASHGROVE-01-FREE
Player: Why Banana Split?
Tobin: Because I set it, and I eat four bananas a day, and I have no shame :emo_banan:
Tobin: That's the wall on a quiet day. On a busy day it's mostly people shouting "you've got this" at each other.
Tobin: The person who sets a route gets to name it. It's the best rule in sport.
Tobin: Next to it is Pancake Flip, and next to that is Tuesday Regret. That one is hard. I set it on a Tuesday.
* [Player: Four bananas a day? Is that healthy?]
    Tobin: My doctor says I'm mostly potassium now. Which is fine.
    Tobin: If you ever see me near a radiation sign, run.
* [Player: What would you name a route after me?]
    Tobin: Depends. I don't know you yet. Give me a week. Right now it's "Mystery Crimp".
    Tobin: That sounds like a detective novel. I'd read it.
* [Player: Show me you on the wall, not just the wall.&ExtraPaid&Up]
    Tobin: Fishing for pictures, huh? Fine. My friend took this last weekend on the big cliff.
    Tobin: &ShowImage TOBIN-ASHGROVE-01
    Tobin: Don't look at my face, I was trying very hard not to scream.
- Tobin: Okay, question for you. What does your Saturday morning look like?
Tobin: Be honest. I can take it. I'm a professional at hearing about other people's weekends.
* [Player: Sleeping until noon. Proudly.]
    Tobin: Noon! You beautiful sloth. I'm up at six. I've run the lake by seven.
    Tobin: No judgement. Some judgement. Mostly envy.
* [Player: Pancakes. Always pancakes.&Up]
    ~ pancakeFan = true
    Tobin: Stop. STOP. I make pancakes every Saturday. I burn the first one every single time.
    Tobin: The first one is for the pan. That's the rule. It's the pan's pancake.
- Tobin: Okay, your turn. Everybody has a thing. Mine is rock. What's yours?
* [Player: Long walks. Flat ones. With a sandwich.]
    Tobin: A sandwich walk! That's basically a road trip with legs. I approve.
    Tobin: I always pack too many sandwiches. It's a problem. Nobody has ever complained.
* [Player: I'm still looking for my thing.]
    Tobin: That's the best place to be, honestly. Everything is still a maybe.
    Tobin: Also you're talking to a man who sells the idea of hanging off walls. Dangerous time to be looking.
- Tobin: Saturday mornings I also run a beginners' class. Seven people, ropes, lots of encouragement.
Tobin: Nobody needs to be strong. Nobody needs to be brave. You just need to turn up in trousers you can bend in.
Tobin: I do a small speech at the start. It's very inspiring. One man clapped. He was my dad.
* [Player: What's the speech?]
    Tobin: "The wall is not your enemy. Gravity is your enemy. The wall is your friend who doesn't talk."
    Tobin: I'm working on it. The kids' version is shorter. It's just "hold on".
* [Player: Do you get scared up there?]
    Tobin: All the time. Scared is useful. It tells you to check your knot.
    Tobin: The trick is to be scared and keep going anyway. And to not look at the parking lot.
- Tobin: And at the end everybody gets a high five. Even if you only reached the second hold. Especially then.
Tobin: Anyway. First session's on me if you want. No pressure. Some pressure. Friendly pressure.
* [Player: Maybe. Let me think about it.]
    Tobin: Fair. The wall isn't going anywhere. It's bolted down. I checked.
* [Player: Sign me up!&Up]
    ~ signedUp = true
    Tobin: YES. I mean. Cool. Very calm and professional of me :emo_fire:
    Tobin: I'll put you with the nice harness. The one that doesn't squeak.
* [Player: Only if you promise not to laugh when I fall.&Down]
    Tobin: I can't promise that. I laugh when I fall. It's a celebration. We fall together, we laugh together.
- Tobin: Okay, whatever you decide, you already get an honorary chalk bag. It's in spirit. It's invisible.
Tobin: Okay, the kids left their water bottles everywhere. I have to go be a lost-and-found.
Tobin: I've found eleven so far. And one shoe. How do you lose one shoe?
Tobin: There's one shaped like a dinosaur. It's been here three weeks. I think it's mine now.
* [Player: Good luck, coach.]
    Tobin: Coach! I like that.
* [Player: Give the dinosaur bottle a good home.]
    Tobin: His name is Kevin. He lives on my desk now. He's very supportive.
- { signedUp:
    Tobin: See you Saturday then. Bring loose trousers and no fear. Actually, bring the fear. We'll use it.
  - else:
    Tobin: The class is there whenever you want it. I'll keep the good harness warm. That sounded weird.
  }
{ pancakeFan:
    Tobin: And I still want to hear about your pancakes. It's important. It's maybe the most important thing.
}
{ teased:
    Tobin: Even from the stairs-for-show-offs person. I'll win you over. Later!
  - else:
    Tobin: Later! Don't eat all the bananas in town. Leave some for me :emo_banan:
}
-> END
