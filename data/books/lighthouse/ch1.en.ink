// The Lighthouse Letters, chapter one: "The Letter". Mira finds a letter sealed with a lantern.
VAR mainCharacter = "Mira"
VAR resetEmotion = 1
VAR courage = 0
VAR trust = 0
VAR dressPrice = 0
VAR dressPriceType = 0
VAR bodyId = 1

The last ferry had left Wren Harbour an hour ago. #FadeOut(0) #PreloadBackgrounds(harbour,lighthouse,attic) #SetAct(1)
Only the lighthouse kept its eye open over the water. #ChangeLocation(harbour) #PlayMusic(harbour_theme) #SetSoundState(true) #FadeIn(1.5) #ShowChapterDescription
The wind carried salt and the smell of frying fish. #BackgroundPan(0,100,4) #PlaySound(waves)
Mira: Another evening, another empty quay. #SetLeft #SetEmotion(Normal)
Somebody was calling her name across the water. #SetName(Mira)
Mira: Lio! You are late again. #SetEmotion(Smile)
Lio: The nets tangled. The nets always tangle when I am late. #SetRight #SetEmotion(Smile)
Lio: Look what the tide left on the steps. #ShowItem(letter,3)
Mira: A letter? With a wax seal shaped like a lantern. #GiveItem(letter) #ImportantMoment(letter,found)
Lio: Who writes to a lighthouse that nobody has lived in for years?
- Mira: Should I open it here? #QuestionID(open_letter) #SetPaidResponse(2,10) #TimerProgress(1,12)
+ [Open it now]
  ~ courage = courage + 1
  Mira: Better now than never. #Vibrate(Weak)
+ [Open it by candlelight]
  ~ courage = courage + 1
  ~ trust = trust + 1
  Mira: A letter like this deserves a candle. #Vibrate(300)
- The seal cracked with a sound like a small bell. #PlaySound(bell) #FX_SuddenFlash
Come to the lamp room when the bell rings three times. #Alert(The letter says, come to the lamp room) #Vibrate(Three)
Lio: Three times? That bell has not rung since my grandfather's day. #SetEmotion(Surprise)
Far above them, something rang once. #PauseMusic #PlaySound(bell)
Then twice. #WaitTime(1)@1
Then a third time, and the quay's music came back as if nothing had happened. #UnpauseMusic #Vibrate
Mira: I am going up there. #SetEmotion(Happy)
Lio: Then I am coming. But change first, that coat is soaked through. #ShowDressingRoom(harbour_day)
Mira: Better? #SaveEquipment(harbour)
Lio: Much. Take my grandmother's pendant too, for luck. #GiveDress(pendant) #AddAccessory(8)
Mira: It is lovely, but it clinks against every button. #ResetAccessory(8)
Lio: Then wear the hat. Nobody argues with a hat. #SetDress(hat) #SetHair(long,Red)
The path to the lighthouse was steep and the light was going. #ChangeLocation(lighthouse) #BackgroundDark(2,0.5) #StopMusic
Mira: Hello? Is anyone up here? #BackgroundZoomIn(1.4,2,0.5,0.3)
A shape stood by the great lamp, too tall to be a keeper. #EnableSilhoutte(Veyla) #SetCharacterSide(angel,1)
Veyla: You came. I hoped the bell still remembered how to call. #DisableSilhoutte(Veyla) #PlaySound(wings)
Mira: Wings. She has wings. #Think #SetEmotion(Surprise)
Veyla: I kept this light long before there were keepers. #SetEmotion(Smile)
Veyla: The lamp is dying, Mira. When it goes dark, the harbour forgets its way home. #SetEmotion(Sad)
Veyla: Look, and you will see what I mean. #HideDialog #Cutscene(storm_night) #ShowDialog
The vision let her go as suddenly as it had taken her. #InitBook
Veyla: Three cards, three roads. Choose the one your heart turns to. #ShowGraphicChoices(card_back)@0.5
+ [card_tide]
  ~ trust = trust + 1
  Veyla: The tide. You trust what returns.
+ [card_flame]
  ~ courage = courage + 1
  Veyla: The flame. You will not let it go out.
+ [card_key]
  Veyla: The key. You want to understand before you act.
- Veyla: Come back tomorrow at dusk, and bring someone who knows the old bell.
Mira: Corin. The bell-maker's son. He will think I have lost my mind. #BackgroundPanAbs(0.2,1.5) #ReleaseCharacter(Veyla)
The way down was darker than the way up, but the lamp above burned a little brighter. #FadeInOut(0.5,1,0.5,000000) #SleepIn(1)
That night Mira dreamt of wings. #SleepOut(1) #ChapterActsEnded
Mira: Tomorrow, then. #CompleteChapter
-> END
