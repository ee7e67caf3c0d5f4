// The Lighthouse Letters, chapter two: "The Bell-Maker's Son". Corin learns where the bell rang from.
VAR mainCharacter = "Mira"
VAR resetEmotion = 1
VAR courage = 0
VAR trust = 0
VAR dressPrice = 0
VAR dressPriceType = 0
VAR bodyId = 1

Morning in Wren Harbour smelled of bread and tar. #ChangeLocation(market) #PlayMusic(market_theme) #SetAct(1) #ApplyEquipment(harbour)
Mira: I have to tell someone. Not Lio, he would tell the whole quay by noon. #SetLeft #SetMood(restless)
Her phone buzzed in her pocket. #ShowPhone(Corin)
Corin: Are you awake? The bell rang last night. Three times. Dad says it is impossible.
Mira: It is not impossible. I was there. #SendImageToChat(letter)
Corin: That seal... my family made that stamp. Meet me at the lighthouse?
+ [Yes, at dusk]
  Mira: At dusk. Bring a lantern.
+ [Come now, it cannot wait]
  ~ courage = courage + 1
  Mira: Now. It cannot wait.
- Corin: On my way. #HidePhone
The day passed in a slow blur of errands. #ResetAllAccessories #FadeOut(1,1a1a2e)
Dusk came at last. #FadeIn(1,1a1a2e) #ChangeLocation(lighthouse) #StopMusic
Corin: So this is where the bell rang from. #SetRight #SetEmotion(Normal)
Mira: Wait. Listen. #SetEmotion(Normal)
The light in the lamp room moved like breath. #StartCutscene(lantern_rise,2)
Veyla: You brought the bell-maker's son. Good. #ShowCutsceneDialogue
Corin: Am I dreaming?
Veyla: No dream. The lamp needs a wick of bell-bronze, and only your family's forge can cast it. #ContinueCutscene(2)
Corin: Then we cast it. Tonight. #CompleteCutscene
The light steadied, and the lamp room filled with warm gold. #HideCutsceneDialogue
Veyla leaned close to Mira and whispered. #ShowText(Veyla,,Keep the letter. It will find the next keeper.,Veyla: Keep the letter.,0)
Corin: Will you hold the mould or pour the bronze?
#AddChoices(I will keep it steady,)
+ [Hold the mould]
  ~ trust = trust + 1
+ [Pour the bronze]
  ~ courage = courage + 1
- Corin: Either way, we do it together.
Corin: The bronze is ready. There is only one thing left to do.
#ChooseAnswer(0) #Continue
+ [Pour it]
- Mira: Together, then.
The new wick caught the flame and held it. #BackgroundPan(50,3) #PlaySound(bell)
Veyla: The harbour will remember its way home now. #ReleaseCharacter(Veyla) #ImportantMoment(lamp,lit)
Mira: And the letters? #SetEmotion(Smile)
Veyla: Keep them. One day you will write the next one. #PlaySound(wings)
The lighthouse shone out over Wren Harbour, steady as a heartbeat. #PlayMusic(harbour_theme)
Mira: Goodnight, Wren Harbour. #CompleteChapter
-> END
