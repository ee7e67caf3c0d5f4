// Письма маяка, глава первая: «Письмо». Мира находит письмо под печатью с фонарём.
VAR mainCharacter = "Mira"
VAR resetEmotion = 1
VAR courage = 0
VAR trust = 0
VAR dressPrice = 0
VAR dressPriceType = 0
VAR bodyId = 1

Последний паром ушёл из Ренской гавани час назад. #FadeOut(0) #PreloadBackgrounds(harbour,lighthouse,attic) #SetAct(1)
Только маяк не смыкал глаз над водой. #ChangeLocation(harbour) #PlayMusic(harbour_theme) #SetSoundState(true) #FadeIn(1.5) #ShowChapterDescription
Ветер пах солью и жареной рыбой. #BackgroundPan(0,100,4) #PlaySound(waves)
Mira: Ещё один вечер, ещё одна пустая пристань. #SetLeft #SetEmotion(Normal)
Кто-то звал её по имени через воду. #SetName(Мира)
Mira: Лио! Ты опять опоздал. #SetEmotion(Smile)
Lio: Сети запутались. Они всегда путаются, когда я опаздываю. #SetRight #SetEmotion(Smile)
Lio: Смотри, что прилив оставил на ступенях. #ShowItem(letter,3)
Mira: Письмо? С сургучной печатью в виде фонаря. #GiveItem(letter) #ImportantMoment(letter,found)
Lio: Кто станет писать маяку, где уже много лет никто не живёт?
- Mira: Открыть его прямо здесь? #QuestionID(open_letter) #SetPaidResponse(2,10) #TimerProgress(1,12)
+ [Открыть сейчас]
  ~ courage = courage + 1
  Mira: Лучше сейчас, чем никогда. #Vibrate(Weak)
+ [Открыть при свече]
  ~ courage = courage + 1
  ~ trust = trust + 1
  Mira: Такое письмо заслуживает свечи. #Vibrate(300)
- Печать треснула со звуком маленького колокольчика. #PlaySound(bell) #FX_SuddenFlash
Приходи в комнату лампы, когда колокол прозвонит трижды. #Alert(В письме сказано, приходи в комнату лампы) #Vibrate(Three)
Lio: Трижды? Этот колокол молчит со времён моего деда. #SetEmotion(Surprise)
Высоко над ними что-то прозвенело раз. #PauseMusic #PlaySound(bell)
Потом два. #WaitTime(1)@1
Потом три, и музыка пристани вернулась, будто ничего не случилось. #UnpauseMusic #Vibrate
Mira: Я поднимусь туда. #SetEmotion(Happy)
Lio: Тогда я с тобой. Но сначала переоденься, твоё пальто насквозь мокрое. #ShowDressingRoom(harbour_day)
Mira: Так лучше? #SaveEquipment(harbour)
Lio: Намного. Возьми ещё бабушкин кулон, на удачу. #GiveDress(pendant) #AddAccessory(8)
Mira: Он чудесный, но звякает о каждую пуговицу. #ResetAccessory(8)
Lio: Тогда надень шляпу. Со шляпой никто не спорит. #SetDress(hat) #SetHair(long,Red)
Тропа к маяку была крутой, а свет уходил. #ChangeLocation(lighthouse) #BackgroundDark(2,0.5) #StopMusic
Mira: Эй? Здесь кто-нибудь есть? #BackgroundZoomIn(1.4,2,0.5,0.3)
У большой лампы стояла фигура, слишком высокая для смотрителя. #EnableSilhoutte(Veyla) #SetCharacterSide(angel,1)
Veyla: Ты пришла. Я надеялась, что колокол ещё помнит, как звать. #DisableSilhoutte(Veyla) #PlaySound(wings)
Mira: Крылья. У неё крылья. #Think #SetEmotion(Surprise)
Veyla: Я хранила этот свет задолго до смотрителей. #SetEmotion(Smile)
Veyla: Лампа угасает, Мира. Когда она погаснет, гавань забудет дорогу домой. #SetEmotion(Sad)
Veyla: Смотри, и ты поймёшь. #HideDialog #Cutscene(storm_night) #ShowDialog
Видение отпустило её так же внезапно, как захватило. #InitBook
Veyla: Три карты, три дороги. Выбери ту, к которой тянется сердце. #ShowGraphicChoices(card_back)@0.5
+ [card_tide]
  ~ trust = trust + 1
  Veyla: Прилив. Ты веришь тому, что возвращается.
+ [card_flame]
  ~ courage = courage + 1
  Veyla: Пламя. Ты не дашь ему погаснуть.
+ [card_key]
  Veyla: Ключ. Ты хочешь понять, прежде чем действовать.
- Veyla: Возвращайся завтра в сумерках и приведи того, кто знает старый колокол.
Mira: Корин. Сын колокольных дел мастера. Он решит, что я сошла с ума. #BackgroundPanAbs(0.2,1.5) #ReleaseCharacter(Veyla)
Дорога вниз была темнее дороги наверх, но лампа над ними горела чуть ярче. #FadeInOut(0.5,1,0.5,000000) #SleepIn(1)
В ту ночь Мире снились крылья. #SleepOut(1) #ChapterActsEnded
Mira: Значит, до завтра. #CompleteChapter
-> END
