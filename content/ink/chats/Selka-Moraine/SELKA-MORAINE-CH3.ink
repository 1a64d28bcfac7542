// Selka, chapter 3: a last night before her holiday; she drops the radio voice and asks to meet in daylight.
VAR asked = false
Selka: Big night. Last show before my two weeks off.
Selka: Two weeks of daylight. I don't know if I remember how it works :emo_scary:
* [Player: Daylight is great. You'll love it.]
    Selka: Is it? It's very bright. And everyone's awake. It sounds exhausting.
* [Player: Finally, a chance to meet you when it's not dark.&Up]
    ~ asked = true
    Selka: That's... exactly what I was going to ask you. Get out of my head.
- Selka: I've been doing the mysterious radio voice with you from the start. The flipped card, the dedications.
Selka: Here's the truth: I'm shy. The microphone is the only place I'm brave.
* [Player: I like the real you better than the radio voice.&Up]
    Selka: You haven't even met the real me.
    Player: I think I have. A bit. The night of the caller.
    Selka: Oh. Okay. Yes. That was the real me :emo_cry:
* [Player: Shy? You talk to a whole city every night!&Down]
    Selka: That's the radio voice! The real me apologises to the phone after every call.
- Selka: So. Breakfast. In the daytime. Like normal people. There's a café by the station that does pancakes the size of records.
Selka: &ShowImage SELKA-MORAINE-03
* [Player: It's a date. I'll bring the sunglasses.&Up]
    ~ asked = true
    Selka: Bring two pairs. I don't own any.
* [Player: Pancakes the size of records? I'm in.]
    Selka: Seven inch or twelve inch. You'll have to choose. Choose wisely.
- { asked:
    Selka: The last song of tonight is for you. No dedication. You'll know.
- else:
    Selka: The last song of tonight is for you. Something hopeful. Like pancakes.
}
Selka: Red light. See you in the daytime, stranger :emo_sun:
-> END
