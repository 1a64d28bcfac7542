// Tobin, chapter 3: the finger is healed and he keeps his promise: a day at the lake crag, and after it the
// question of what comes next. Admitting nerves, the lake-only plan and the player's last word all reach his
// closing lines.
VAR nervous = false
VAR lakeOnly = false
VAR boldKiss = false
Tobin: GUESS WHO GOT THE ALL CLEAR :emo_party:
Tobin: Steve is back from holiday. Steve is strong. Steve is ready.
Tobin: The physio squeezed him and said "good". Just "good". I've never been so happy to hear one word.
* [Player: Congratulations! Steve deserves a medal.&Up]
    Tobin: I made him a tiny medal out of tape. He's wearing it now.
    Tobin: He's very humble about it. He only shows it to everyone.
* [Player: Does this mean you'll stop sending finger photos?]
    Tobin: No promises. I've got a lot of finger content lined up.
    Tobin: Steve has a comeback tour planned. Six dates. All on rock.
- Tobin: First thing I did was open a banana. With all ten fingers. Like a king.
Tobin: I went to the gym straight from the physio. Marta gave me my Saturday class back.
Tobin: The kids made a banner. It said WELCOME BACK COACH with a drawing of a banana holding a rope.
Tobin: I cried a bit. Marta pretended not to see. Marta is a hero.
Tobin: Then I climbed Banana Split. Slowly. Steve complained a bit on the top hold. Then he stopped complaining.
* [Player: You deserve a banner. You deserve ten.]
    Tobin: Ten banners. I'd need a bigger flat. Worth it.
    Tobin: Okay, one banner is enough. It's on my wall now, above the bed. It's a lot of banana to wake up to.
* [Player: A banana holding a rope is a strong logo.]
    Tobin: It's going on the T-shirts. Front and back. The gym will be a sea of bananas.
- Tobin: I'm back. Properly back. And now I have a promise to keep.
Tobin: So, about that promise. Saturday, the lake crag. I've got a spare harness in your size. Probably.
* [Player: Probably?]
    Tobin: I'll bring three sizes. I'm a professional.
    Tobin: And a roll of tape. Tape fixes everything. Ask Steve.
* [Player: I'm nervous but I'm in.&Up]
    ~ nervous = true
    Tobin: Nervous is good. Nervous means you're paying attention.
    Tobin: I'll be nervous too. For you. That's how it works. We share.
* [Player: Can we do the lake and skip the climbing?&Down]
    ~ lakeOnly = true
    Tobin: We can do the lake. But you're going to look at that rock and want to touch it. Everyone does.
    Tobin: But yes. Lake. Sandwiches. Whatever happens after that is up to you.
- Tobin: I've been waiting four weeks to ask you this properly, so I'm going to do it right.
Tobin: Rules for the day. One: nobody has to climb anything. Two: everybody has to eat a sandwich. Three: I check every knot twice.
* [Player: Rule four: you tell me when to be scared.]
    Tobin: Rule four: I'll tell you. But you won't need to be. Rule five: I'm adding rule five later.
* [Player: Rule four: no finger photos.]
    Tobin: Harsh. Fair. Steve accepts the rule. Steve is sulking.
- Tobin: Here, this is the spot. Early light, no crowds, and the best picnic rock in the county.
Tobin: &ShowImage TOBIN-ASHGROVE-03
Player: That's beautiful. Is the water cold?
Tobin: Freezing. Which is why I'm bringing a flask of tea and too many sandwiches.
Tobin: I've been planning the sandwiches for four weeks. It's kept me sane. There's a list. It's laminated.
* [Player: What's on the sandwich list?]
    Tobin: Cheese and pickle. Peanut butter and banana. And a mystery sandwich. Even I don't know yet.
* [Player: I'll bring the pancakes.&Up]
    Tobin: You'd bring pancakes? To a crag? That's the most romantic thing that's ever happened near a rock.
- Tobin: Okay, practical stuff. Bring trainers, a jumper and a snack. Leave the fear at home. No, bring it. We'll use it.
Tobin: And sunscreen. The lake reflects everything. I once got a tan on the inside of my nose.
Tobin: I'll pick you up at seven in the van. It smells of chalk and oranges. It's a good smell, I promise.
Tobin: The passenger seat has a banana sticker on it. You'll see. Don't judge the sticker.
* [Player: Seven is early, but for you, fine.]
    Tobin: For me! Did you hear that, Steve? For me.
* [Player: Could you make it nine?&Down]
    Tobin: Nine is when the sun gets on the rock and it's too hot and the crowds come.
    Tobin: Seven. Trust me. I'll bring coffee. Good coffee. Not van coffee.
- Tobin: Okay. I'm writing it in my calendar in capital letters.
Player: Okay. Pick me up at seven. &GoToDate
Tobin: I can't stop smiling. My face hurts.
Tobin: You climbed! An actual route! On actual rock!
Tobin: I have told the heron. I've told my mum. My mum said "who is this person". I said a very good climber.
{ lakeOnly:
    Tobin: And you said you only wanted the lake. I saw your face when you touched the rock. I told you.
  - else:
    Tobin: From the bottom to the top. I watched every hold. I'll be telling the kids about it for weeks.
}
* [Player: I climbed because you were at the other end of the rope.&Up]
    Tobin: Okay, now I'm the one who needs a minute :emo_heart:
* [Player: My legs are still shaking.]
    Tobin: That's called sewing-machine leg. Happens to everyone. Even me. Especially me, once.
- Tobin: Okay. Breathe, me. Be cool.
Tobin: I've been thinking about what I said. About not knowing who I am without climbing.
Tobin: Turns out I'm a guy who likes sandwiches on a rock. With you. That's a pretty good thing to be.
Tobin: Climbing is still my thing. But it's not my only thing anymore. That's new. I like it.
* [Player: You're a lot more than that. But that's a good start.]
    Tobin: A good start. I'll take a good start. I'm excellent at starts. Ask anyone at the bottom of a wall.
* [Player: Come here. I'm kissing the sandwich guy.&ExtraPaid&Up]
    ~ boldKiss = true
    Tobin: Oh. Oh! Okay. Yes. Hold on, I've got crumbs. No, I don't care about the crumbs.
- { nervous:
    Tobin: You said you were nervous. You were brave anyway. That's the only kind of brave there is.
  - else:
    Tobin: You didn't even look nervous. I was nervous enough for both of us.
  }
{ boldKiss:
    Tobin: I'm going to be smiling through class on Saturday. The kids will ask. I'll tell them I found a very good hold.
  - else:
    Tobin: Hey. I know I talk a lot about rock and ropes and bananas.
    Tobin: But today the best part wasn't the climbing. It was the sandwich rock. With you.
}
Tobin: Okay. I have to go and unpack the van. There's chalk in places chalk shouldn't be.
Tobin: Same time next week? Steve insists. I insist more.
-> END
