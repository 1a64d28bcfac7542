// Perla, chapter 1: deadpan from the first line, between the four o'clock bake and the morning rush.
// Whether the player flirts and whether they take Gerald seriously colour the goodbye.
VAR flirted = false
VAR geraldFan = false
VAR sawBuns = false
Perla: Hello. It's 4:12 in the morning and I'm covered in flour. This is my natural state.
Perla: I matched with you at 4:09. I was waiting for the oven. Don't read anything into it.
* [Player: Good morning! Or good night? I can't tell.]
    Perla: For me it's morning. For you it's a bad time to be awake.
    Perla: Go to sleep. Or don't, I'm not your mother.
* [Player: Flour suits you, I bet.&Up]
    ~ flirted = true
    Perla: Flattery at four a.m. Bold. I'll allow it.
    Perla: Nobody has complimented me before sunrise since the milkman retired.
* [Player: Why are you awake at four?]
    Perla: Bread doesn't care about your feelings. It wants to be baked at six.
    Perla: So I'm up at four. Bread is the boss. I'm middle management.
- Perla: I run a bakery. Small one. Corner of Lantern Street. Twelve loaves on the shelf and a bell on the door.
Perla: The bell sticks. Customers think it's charming. It's broken. I let them think it's charming.
Perla: Let me introduce the most important person in my life.
Perla: &ShowImage PERLA-QUENBY-01-FREE
Player: That's a jar.
Perla: That's Gerald. Gerald is my sourdough starter. He is nine years old and has outlived two boyfriends.
* [Player: Gerald looks very healthy.&Up]
    ~ geraldFan = true
    Perla: He is. I feed him twice a day. He never says thank you. Typical man.
    Perla: But he likes you. He just bubbled. That's a lot, for Gerald.
* [Player: Does Gerald get jealous?]
    Perla: Constantly. If you come to the bakery, don't make eye contact with him.
    Perla: The last man who stared at him got a loaf that wouldn't rise. Coincidence. Probably.
* [Player: Isn't it a bit weird to name your yeast?&Down]
    Perla: It's weirder not to. You'd share a kitchen with a nine-year-old and not learn his name?
    Perla: I'll tell him you said that. No, I won't. He's sensitive.
- Perla: He lives on the shelf above the ovens. Best seat in the house. He's never paid rent.
Perla: He came from my grandmother's starter. She fed hers for forty years. I'm trying to beat her record.
Perla: That's my whole personality, by the way. Bread and spite.
Perla: Mostly bread. The spite is seasonal.
* [Player: Your grandmother sounds like a legend.]
    Perla: She was. She could knead with one hand and slap a thief with the other.
    Perla: She only did that once. He was stealing rolls. It was justified.
* [Player: Bread and spite is a great personality.]
    Perla: Thank you. It's low maintenance. It doesn't need a hobby.
    Perla: Well. I have a hobby. Later.
- Perla: So what do you do? Apart from judging people's jars.
* [Player: Nothing as interesting as bread, honestly.]
    Perla: Very few things are as interesting as bread. Don't feel bad.
    Perla: Accountants, astronauts. All less interesting. I've asked them.
* [Player: I eat bread. Professionally. As a hobby.]
    Perla: Finally. A customer who understands commitment :emo_lol:
    Perla: You can fill in the form later. There's no form. I'm joking. There might be a form.
* [Player: I'd quit my job to be your taster.&Paid&Up]
    Perla: The position of taster has been open for nine years. Gerald keeps rejecting applicants.
    Perla: I'll put your name forward. Don't get your hopes up. Do get them up a little.
- Perla: The rye is in. I have eleven minutes before I burn something.
Perla: My hobby, since you didn't ask. Flea markets. Sundays. I buy old baking tins from people who don't know what they have.
Perla: Last week, a 1950s loaf tin for one coin. The seller said "it's just a tin". I nearly fainted.
Perla: I didn't faint. I paid, I said thank you, and I screamed into a scarf on the bus home.
* [Player: Do you have a cat too? You seem like a cat person.]
    Perla: I have a cat named Crumb. She sleeps in the proving drawer because it's warm.
    Perla: Health inspectors don't know about this. You don't know about this.
* [Player: Flea markets at dawn? After baking all night?]
    Perla: Sleep is for people without a tin collection.
    Perla: Also I have a cat who wakes me up anyway. Crumb. She has no respect for the schedule.
- Perla: Crumb and Gerald don't get along. She sits next to his jar and stares. He bubbles at her. It's a cold war.
Perla: I'm on Crumb's side. Don't tell Gerald.
Perla: Last night she knocked his lid off. He overflowed in protest. I cleaned it up at three a.m. Romance is dead.
Perla: Anyway. The rye is nearly done. Ask me something quick.
* [Player: What's the best thing you bake?]
    Perla: Cardamom buns. People have cried over them. One man proposed. To the bun.
    Perla: I said no on its behalf.
* [Player: Send me a picture of the buns?&ExtraPaid&Up]
    ~ sawBuns = true
    Perla: You drive a hard bargain. Fine. Here's this morning's tray, still steaming.
    Perla: &ShowImage PERLA-QUENBY-01
    Perla: Yes, I arrange them. No, it's not a problem. Stop asking.
- Perla: Now you. Everyone is a bread. Which bread are you? Think before you answer. This is important.
Perla: I've rejected people for the wrong bread. Not customers. Dates.
* [Player: A croissant. Flaky, but worth the effort.]
    Perla: Honest. I respect a person who admits to being flaky.
    Perla: Croissants are a lot of work. But the good ones are very good.
* [Player: Rye. Dense, dark, misunderstood.]
    Perla: Oh no. That's my bread. We can't both be rye. There isn't room in the oven.
    Perla: Fine. You can be rye. I'll be the rye that gets up earlier.
* [Player: Sliced white. From a plastic bag.&Down]
    Perla: I have to go lie down on the flour sacks for a moment.
    Perla: I'm back. I forgive you. I'll never forget, but I forgive you.
- Perla: Noted. It's going in your file. Everyone has a file.
Perla: The rye is out. It's perfect. I'm not bragging, I'm reporting.
Perla: Oven timer. Gotta go. Can I message you again? It'll be at a terrible hour.
* [Player: Message me any time. I'll set an alarm.&Up]
    Perla: Don't set an alarm. That's insane. But thank you.
    Perla: Nobody has offered to lose sleep for me before. Except Crumb, who does it for fun.
* [Player: Maybe a little after sunrise?]
    Perla: Sunrise. Fine. That's my lunch break.
    Perla: I eat a bun standing up and stare at the wall. It's very glamorous.
- { flirted:
    Perla: And thank you for the flour thing. I'm not blushing. It's the oven.
  - else:
    Perla: You're easy to talk to at four a.m. That's rare. Most people are asleep, which helps them.
  }
{ sawBuns:
    Perla: And you've seen the buns now, so you're legally obliged to come and taste one.
  - else:
    Perla: Come by some day. I'll tell you which bun is the good one. It's all of them.
}
Player: I'll keep it between us.
{ geraldFan:
    Perla: Good. Gerald says goodbye. He doesn't say that to everyone :emo_heart:
  - else:
    Perla: Good. Don't tell Gerald we talked. He reads lips :emo_unamused:
}
-> END
