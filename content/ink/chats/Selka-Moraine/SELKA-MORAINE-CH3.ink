// Selka, chapter 3: a last night before her holiday; she drops the radio voice, admits she is shy and asks to
// meet in daylight. Whether the player asked first, whether they took the real her over the radio voice, and
// whether they teased her about being shy shape her last lines before the red light.
VAR asked = false
VAR realYou = false
VAR teased = false
Selka: Big night. Last show before my two weeks off.
Selka: Two weeks of daylight. I don't know if I remember how it works :emo_scary:
Selka: My producer made me a card. It says "Go outside". He underlined outside three times.
Selka: It's propped against Doris, my cactus. Doris has never been outside either.
* [Player: Daylight is great. You'll love it.]
    Selka: Is it? It's very bright. And everyone's awake. It sounds exhausting.
    Selka: People in daylight walk so fast. Where are they all going? Who told them?
* [Player: Finally, a chance to meet you when it's not dark.&Up]
    ~ asked = true
    Selka: That's... exactly what I was going to ask you. Get out of my head.
    Selka: I had a whole speech. With a build-up. You skipped straight to the chorus.
* [Player: Two weeks without you on air? I'll suffer.&Paid&Up]
    Selka: You'll survive. They're putting on a man who reads the shipping forecast like it's poetry.
    Selka: Actually, he's very good. Don't fall for him.
- Selka: I've made a list of daytime things. It has three items. One is "see a pigeon in good light".
Selka: I wrote it on the back of the producer's card. It's very official now.
* [Player: Add "meet someone" to the list.&Up]
    Selka: I just wrote it in. In pencil. Very small letters. It's item four now.
* [Player: Put sleep on the list.]
    Selka: Sleep is the whole list, secretly. The other items are decoration.
- Selka: I'm doing the whole show as a goodbye. Every caller gets a song. Aurel called first.
Selka: He sang me a line from his choir. Badly. On purpose. The whole city heard it.
Selka: I had to put on a record and lie on the studio floor for a bit.
Selka: The floor is very comforting. It has seen me through four winters and a bad haircut.
* [Player: Did you cry?]
    Selka: A regulation amount. Doris, my cactus, looked away out of respect.
* [Player: He sounds happy now.&Up]
    Selka: He does. He said the kitchen isn't so quiet anymore. The choir meets there on Thursdays.
    Selka: Nine pensioners, one kitchen. The neighbours have complained. He's thrilled.
- Selka: Can I stop doing something? Just for a minute?
Selka: I've been doing the mysterious radio voice with you from the start. The veiled card, the dedications.
Selka: Here's the truth: I'm shy. The microphone is the only place I'm brave.
Selka: Off air I go red when someone asks me the time. I wear a watch just so I can answer quickly and run.
* [Player: I like the real you better than the radio voice.&Up]
    ~ realYou = true
    Selka: You haven't even met the real me.
    Player: I think I have. A bit. The night of the caller.
    Selka: Oh. Okay. Yes. That was the real me :emo_cry:
* [Player: Shy? You talk to a whole city every night!&Down]
    ~ teased = true
    Selka: That's the radio voice! The real me apologises to the phone after every call.
    Selka: The real me once said "you too" to a waiter who told me to enjoy my meal.
- Selka: When I was little I did the weather for my family from behind the sofa. They couldn't see me, so I was magnificent.
Selka: The studio is just a bigger sofa. With a red light.
* [Player: So what happens in daylight, without the sofa?]
    Selka: That's the question. I've been avoiding it for six years.
    Selka: Very successfully. I'm a professional avoider. I should have a show about it.
* [Player: Daylight you is allowed to be rubbish.]
    Selka: Generous. Daylight me trips on kerbs. Daylight me forgets words like "fork".
    Selka: You'll have to point at things. I'll nod.
- Selka: So. I'm going to do the brave thing without the microphone. Here goes.
{ asked:
    Selka: You already asked, so this is me saying yes, properly, in writing, with my hands shaking.
  - else:
    Selka: Would you meet me? In the daytime. Like normal people. My hands are shaking, for the record.
}
Selka: There's a café by the station that does pancakes the size of records. I've only ever seen it with the shutters down.
Selka: &ShowImage SELKA-MORAINE-03
Selka: That's it at six in the morning, from the roof. It opens at eight. I've never stayed up that late.
Selka: The owner leaves the chairs upside down on the tables at night. Like they're asleep too.
* [Player: It's a date. I'll bring the sunglasses.&Up]
    ~ asked = true
    Selka: Bring two pairs. I don't own any.
* [Player: Pancakes the size of records? I'm in.]
    Selka: Seven inch or twelve inch. You'll have to choose. Choose wisely.
* [Player: Can you do it without the radio voice?&Down]
    Selka: No idea. I might squeak. If I squeak, pretend it's the coffee machine.
- Selka: How will I know you? I've only got your profile. You've only got my picture, and I'm not that tidy in real life.
Selka: I'll be the one in the big coat. I always wear the big coat. Even in summer. It's a shy coat.
* [Player: I'll wave. Like you waved at the city.]
    Selka: And one window will wave back. Perfect. I'll be the window.
* [Player: Say a secret word on air tonight.&ExtraPaid&Up]
    Selka: I'll say "pancakes" at two oh four. Very seriously. The drivers will be confused.
    Selka: Then tomorrow, at the café, I'll say it again, quietly. That's how you'll know.
- { realYou:
    Selka: The real me will be there. The one from the night of the caller. She's nervous, but she's coming.
  - else:
    Selka: I'll try to leave the radio voice at home. It might follow me. It's loyal.
  }
{ teased:
    Selka: And yes, I know. A shy girl who talks to a city. I'm a contradiction. Bring patience.
}
Selka: Okay. Six more hours of records. Then the roof, then bed, then daylight.
Selka: Breakfast. Tomorrow. Eight o'clock. I'm writing it on my hand so I can't pretend I forgot.
Selka: Thank you for flipping my card. I know I keep calling you stranger. You're not one anymore.
{ asked:
    Selka: The last song of tonight is for you. No dedication. You'll know.
  - else:
    Selka: The last song of tonight is for you. Something hopeful. Like pancakes.
}
Selka: Red light. See you in the daytime. Bring the sun :emo_sun:
-> END
