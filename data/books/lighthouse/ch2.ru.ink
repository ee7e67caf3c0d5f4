// Письма маяка, глава вторая: «Сын колокольных дел мастера». Корин узнаёт, откуда звонил колокол.
VAR mainCharacter = "Mira"
VAR resetEmotion = 1
VAR courage = 0
VAR trust = 0
VAR dressPrice = 0
VAR dressPriceType = 0
VAR bodyId = 1

Утро в Ренской гавани пахло хлебом и смолой. #ChangeLocation(market) #PlayMusic(market_theme) #SetAct(1) #ApplyEquipment(harbour)
Mira: Мне нужно кому-то рассказать. Только не Лио, к полудню узнает вся пристань. #SetLeft #SetMood(restless)
В кармане зажужжал телефон. #ShowPhone(Corin)
Corin: Не спишь? Ночью звонил колокол. Трижды. Отец говорит, что это невозможно.
Mira: Это возможно. Я была там. #SendImageToChat(letter)
Corin: Эта печать... её делала моя семья. Встретимся у маяка?
+ [Да, в сумерках]
  Mira: В сумерках. Возьми фонарь.
+ [Приходи сейчас, это не ждёт]
  ~ courage = courage + 1
  Mira: Сейчас. Это не ждёт.
- Corin: Уже иду. #HidePhone
День прошёл в медленной череде дел. #ResetAllAccessories #FadeOut(1,1a1a2e)
Наконец наступили сумерки. #FadeIn(1,1a1a2e) #ChangeLocation(lighthouse) #StopMusic
Corin: Так вот откуда звонил колокол. #SetRight #SetEmotion(Normal)
Mira: Подожди. Слушай. #SetEmotion(Normal)
Свет в комнате лампы двигался, как дыхание. #StartCutscene(lantern_rise,2)
Veyla: Ты привела сына колокольного мастера. Хорошо. #ShowCutsceneDialogue
Corin: Я сплю?
Veyla: Это не сон. Лампе нужен фитиль из колокольной бронзы, и отлить его может только кузня твоей семьи. #ContinueCutscene(2)
Corin: Значит, отольём. Сегодня же. #CompleteCutscene
Свет выровнялся, и комнату лампы залило тёплым золотом. #HideCutsceneDialogue
Вейла наклонилась к Мире и прошептала. #ShowText(Veyla,,Сохрани письмо. Оно найдёт следующего смотрителя.,Veyla: Сохрани письмо.,0)
Corin: Ты будешь держать форму или лить бронзу?
#AddChoices(Я удержу её ровно,)
+ [Держать форму]
  ~ trust = trust + 1
+ [Лить бронзу]
  ~ courage = courage + 1
- Corin: Так или иначе, мы сделаем это вместе.
Corin: Бронза готова. Осталось только одно.
#ChooseAnswer(0) #Continue
+ [Лить]
- Mira: Тогда вместе.
Новый фитиль принял пламя и удержал его. #BackgroundPan(50,3) #PlaySound(bell)
Veyla: Теперь гавань будет помнить дорогу домой. #ReleaseCharacter(Veyla) #ImportantMoment(lamp,lit)
Mira: А письма? #SetEmotion(Smile)
Veyla: Сохрани их. Однажды ты напишешь следующее. #PlaySound(wings)
Маяк сиял над Ренской гаванью, ровно, как сердце. #PlayMusic(harbour_theme)
Mira: Спокойной ночи, Ренская гавань. #CompleteChapter
-> END
