VAR mainCharacter = "Mia"
VAR affection = 0
VAR trust = 0
VAR coins = 10
LIST mood = calm, (happy), upset
-> section_0
== section_0 ==
#Location(place_0,center)@0
Narrator: Scene 0 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 0. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 0: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_0
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(0)} hours, I think.
  -> detail_0 ->
  -> chat_0
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_0
  -> chat_0
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_0
= chat_0
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_0) Narrator: The wind picks up in scene 0.
* {wait_0 < 2} [Wait a little] Narrator: You wait. -> wait_0
* [Move on] Narrator: You move on. Visits here: {section_0}.
- -> section_1
= detail_0
Narrator: A detail about trip 0: {parity(0)} and {RANDOM(1, 6)} stops.
->->
= aside_0
Narrator: (An aside in scene 0.)
-> DONE
== section_1 ==
#Location(place_1,center)@0
Narrator: Scene 1 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 1. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 1: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_1
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(1)} hours, I think.
  -> detail_1 ->
  -> chat_1
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_1
  -> chat_1
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_1
= chat_1
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_1) Narrator: The wind picks up in scene 1.
* {wait_1 < 2} [Wait a little] Narrator: You wait. -> wait_1
* [Move on] Narrator: You move on. Visits here: {section_1}.
- -> section_2
= detail_1
Narrator: A detail about trip 1: {parity(1)} and {RANDOM(1, 6)} stops.
->->
= aside_1
Narrator: (An aside in scene 1.)
-> DONE
== section_2 ==
#Location(place_2,center)@0
Narrator: Scene 2 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 2. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 2: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_2
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(2)} hours, I think.
  -> detail_2 ->
  -> chat_2
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_2
  -> chat_2
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_2
= chat_2
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_2) Narrator: The wind picks up in scene 2.
* {wait_2 < 2} [Wait a little] Narrator: You wait. -> wait_2
* [Move on] Narrator: You move on. Visits here: {section_2}.
- -> section_3
= detail_2
Narrator: A detail about trip 2: {parity(2)} and {RANDOM(1, 6)} stops.
->->
= aside_2
Narrator: (An aside in scene 2.)
-> DONE
== section_3 ==
#Location(place_3,center)@0
Narrator: Scene 3 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 3. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 3: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_3
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(3)} hours, I think.
  -> detail_3 ->
  -> chat_3
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_3
  -> chat_3
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_3
= chat_3
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_3) Narrator: The wind picks up in scene 3.
* {wait_3 < 2} [Wait a little] Narrator: You wait. -> wait_3
* [Move on] Narrator: You move on. Visits here: {section_3}.
- -> section_4
= detail_3
Narrator: A detail about trip 3: {parity(3)} and {RANDOM(1, 6)} stops.
->->
= aside_3
Narrator: (An aside in scene 3.)
-> DONE
== section_4 ==
#Location(place_4,center)@0
Narrator: Scene 4 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 4. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 4: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_4
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(4)} hours, I think.
  -> detail_4 ->
  -> chat_4
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_4
  -> chat_4
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_4
= chat_4
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_4) Narrator: The wind picks up in scene 4.
* {wait_4 < 2} [Wait a little] Narrator: You wait. -> wait_4
* [Move on] Narrator: You move on. Visits here: {section_4}.
- -> section_5
= detail_4
Narrator: A detail about trip 4: {parity(4)} and {RANDOM(1, 6)} stops.
->->
= aside_4
Narrator: (An aside in scene 4.)
-> DONE
== section_5 ==
#Location(place_5,center)@0
Narrator: Scene 5 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 5. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 5: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_5
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(5)} hours, I think.
  -> detail_5 ->
  -> chat_5
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_5
  -> chat_5
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_5
= chat_5
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_5) Narrator: The wind picks up in scene 5.
* {wait_5 < 2} [Wait a little] Narrator: You wait. -> wait_5
* [Move on] Narrator: You move on. Visits here: {section_5}.
- -> section_6
= detail_5
Narrator: A detail about trip 5: {parity(5)} and {RANDOM(1, 6)} stops.
->->
= aside_5
Narrator: (An aside in scene 5.)
-> DONE
== section_6 ==
#Location(place_6,center)@0
Narrator: Scene 6 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 6. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 6: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_6
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(6)} hours, I think.
  -> detail_6 ->
  -> chat_6
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_6
  -> chat_6
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_6
= chat_6
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_6) Narrator: The wind picks up in scene 6.
* {wait_6 < 2} [Wait a little] Narrator: You wait. -> wait_6
* [Move on] Narrator: You move on. Visits here: {section_6}.
- -> section_7
= detail_6
Narrator: A detail about trip 6: {parity(6)} and {RANDOM(1, 6)} stops.
->->
= aside_6
Narrator: (An aside in scene 6.)
-> DONE
== section_7 ==
#Location(place_0,center)@0
Narrator: Scene 7 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 7. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 7: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_7
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(7)} hours, I think.
  -> detail_7 ->
  -> chat_7
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_7
  -> chat_7
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_7
= chat_7
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_7) Narrator: The wind picks up in scene 7.
* {wait_7 < 2} [Wait a little] Narrator: You wait. -> wait_7
* [Move on] Narrator: You move on. Visits here: {section_7}.
- -> section_8
= detail_7
Narrator: A detail about trip 7: {parity(7)} and {RANDOM(1, 6)} stops.
->->
= aside_7
Narrator: (An aside in scene 7.)
-> DONE
== section_8 ==
#Location(place_1,center)@0
Narrator: Scene 8 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 8. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 8: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_8
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(8)} hours, I think.
  -> detail_8 ->
  -> chat_8
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_8
  -> chat_8
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_8
= chat_8
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_8) Narrator: The wind picks up in scene 8.
* {wait_8 < 2} [Wait a little] Narrator: You wait. -> wait_8
* [Move on] Narrator: You move on. Visits here: {section_8}.
- -> section_9
= detail_8
Narrator: A detail about trip 8: {parity(8)} and {RANDOM(1, 6)} stops.
->->
= aside_8
Narrator: (An aside in scene 8.)
-> DONE
== section_9 ==
#Location(place_2,center)@0
Narrator: Scene 9 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 9. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 9: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_9
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(9)} hours, I think.
  -> detail_9 ->
  -> chat_9
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_9
  -> chat_9
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_9
= chat_9
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_9) Narrator: The wind picks up in scene 9.
* {wait_9 < 2} [Wait a little] Narrator: You wait. -> wait_9
* [Move on] Narrator: You move on. Visits here: {section_9}.
- -> section_10
= detail_9
Narrator: A detail about trip 9: {parity(9)} and {RANDOM(1, 6)} stops.
->->
= aside_9
Narrator: (An aside in scene 9.)
-> DONE
== section_10 ==
#Location(place_3,center)@0
Narrator: Scene 10 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 10. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 10: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_10
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(10)} hours, I think.
  -> detail_10 ->
  -> chat_10
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_10
  -> chat_10
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_10
= chat_10
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_10) Narrator: The wind picks up in scene 10.
* {wait_10 < 2} [Wait a little] Narrator: You wait. -> wait_10
* [Move on] Narrator: You move on. Visits here: {section_10}.
- -> section_11
= detail_10
Narrator: A detail about trip 10: {parity(10)} and {RANDOM(1, 6)} stops.
->->
= aside_10
Narrator: (An aside in scene 10.)
-> DONE
== section_11 ==
#Location(place_4,center)@0
Narrator: Scene 11 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 11. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 11: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_11
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(11)} hours, I think.
  -> detail_11 ->
  -> chat_11
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_11
  -> chat_11
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_11
= chat_11
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_11) Narrator: The wind picks up in scene 11.
* {wait_11 < 2} [Wait a little] Narrator: You wait. -> wait_11
* [Move on] Narrator: You move on. Visits here: {section_11}.
- -> section_12
= detail_11
Narrator: A detail about trip 11: {parity(11)} and {RANDOM(1, 6)} stops.
->->
= aside_11
Narrator: (An aside in scene 11.)
-> DONE
== section_12 ==
#Location(place_5,center)@0
Narrator: Scene 12 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 12. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 12: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_12
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(12)} hours, I think.
  -> detail_12 ->
  -> chat_12
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_12
  -> chat_12
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_12
= chat_12
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_12) Narrator: The wind picks up in scene 12.
* {wait_12 < 2} [Wait a little] Narrator: You wait. -> wait_12
* [Move on] Narrator: You move on. Visits here: {section_12}.
- -> section_13
= detail_12
Narrator: A detail about trip 12: {parity(12)} and {RANDOM(1, 6)} stops.
->->
= aside_12
Narrator: (An aside in scene 12.)
-> DONE
== section_13 ==
#Location(place_6,center)@0
Narrator: Scene 13 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 13. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 13: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_13
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(13)} hours, I think.
  -> detail_13 ->
  -> chat_13
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_13
  -> chat_13
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_13
= chat_13
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_13) Narrator: The wind picks up in scene 13.
* {wait_13 < 2} [Wait a little] Narrator: You wait. -> wait_13
* [Move on] Narrator: You move on. Visits here: {section_13}.
- -> section_14
= detail_13
Narrator: A detail about trip 13: {parity(13)} and {RANDOM(1, 6)} stops.
->->
= aside_13
Narrator: (An aside in scene 13.)
-> DONE
== section_14 ==
#Location(place_0,center)@0
Narrator: Scene 14 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 14. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 14: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_14
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(14)} hours, I think.
  -> detail_14 ->
  -> chat_14
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_14
  -> chat_14
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_14
= chat_14
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_14) Narrator: The wind picks up in scene 14.
* {wait_14 < 2} [Wait a little] Narrator: You wait. -> wait_14
* [Move on] Narrator: You move on. Visits here: {section_14}.
- -> section_15
= detail_14
Narrator: A detail about trip 14: {parity(14)} and {RANDOM(1, 6)} stops.
->->
= aside_14
Narrator: (An aside in scene 14.)
-> DONE
== section_15 ==
#Location(place_1,center)@0
Narrator: Scene 15 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 15. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 15: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_15
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(15)} hours, I think.
  -> detail_15 ->
  -> chat_15
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_15
  -> chat_15
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_15
= chat_15
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_15) Narrator: The wind picks up in scene 15.
* {wait_15 < 2} [Wait a little] Narrator: You wait. -> wait_15
* [Move on] Narrator: You move on. Visits here: {section_15}.
- -> section_16
= detail_15
Narrator: A detail about trip 15: {parity(15)} and {RANDOM(1, 6)} stops.
->->
= aside_15
Narrator: (An aside in scene 15.)
-> DONE
== section_16 ==
#Location(place_2,center)@0
Narrator: Scene 16 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 16. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 16: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_16
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(16)} hours, I think.
  -> detail_16 ->
  -> chat_16
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_16
  -> chat_16
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_16
= chat_16
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_16) Narrator: The wind picks up in scene 16.
* {wait_16 < 2} [Wait a little] Narrator: You wait. -> wait_16
* [Move on] Narrator: You move on. Visits here: {section_16}.
- -> section_17
= detail_16
Narrator: A detail about trip 16: {parity(16)} and {RANDOM(1, 6)} stops.
->->
= aside_16
Narrator: (An aside in scene 16.)
-> DONE
== section_17 ==
#Location(place_3,center)@0
Narrator: Scene 17 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 17. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 17: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_17
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(17)} hours, I think.
  -> detail_17 ->
  -> chat_17
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_17
  -> chat_17
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_17
= chat_17
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_17) Narrator: The wind picks up in scene 17.
* {wait_17 < 2} [Wait a little] Narrator: You wait. -> wait_17
* [Move on] Narrator: You move on. Visits here: {section_17}.
- -> section_18
= detail_17
Narrator: A detail about trip 17: {parity(17)} and {RANDOM(1, 6)} stops.
->->
= aside_17
Narrator: (An aside in scene 17.)
-> DONE
== section_18 ==
#Location(place_4,center)@0
Narrator: Scene 18 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 18. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 18: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_18
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(18)} hours, I think.
  -> detail_18 ->
  -> chat_18
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_18
  -> chat_18
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_18
= chat_18
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_18) Narrator: The wind picks up in scene 18.
* {wait_18 < 2} [Wait a little] Narrator: You wait. -> wait_18
* [Move on] Narrator: You move on. Visits here: {section_18}.
- -> section_19
= detail_18
Narrator: A detail about trip 18: {parity(18)} and {RANDOM(1, 6)} stops.
->->
= aside_18
Narrator: (An aside in scene 18.)
-> DONE
== section_19 ==
#Location(place_5,center)@0
Narrator: Scene 19 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 19. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 19: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_19
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(19)} hours, I think.
  -> detail_19 ->
  -> chat_19
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_19
  -> chat_19
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_19
= chat_19
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_19) Narrator: The wind picks up in scene 19.
* {wait_19 < 2} [Wait a little] Narrator: You wait. -> wait_19
* [Move on] Narrator: You move on. Visits here: {section_19}.
- -> section_20
= detail_19
Narrator: A detail about trip 19: {parity(19)} and {RANDOM(1, 6)} stops.
->->
= aside_19
Narrator: (An aside in scene 19.)
-> DONE
== section_20 ==
#Location(place_6,center)@0
Narrator: Scene 20 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 20. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 0: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_20
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(20)} hours, I think.
  -> detail_20 ->
  -> chat_20
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_20
  -> chat_20
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_20
= chat_20
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_20) Narrator: The wind picks up in scene 20.
* {wait_20 < 2} [Wait a little] Narrator: You wait. -> wait_20
* [Move on] Narrator: You move on. Visits here: {section_20}.
- -> section_21
= detail_20
Narrator: A detail about trip 20: {parity(20)} and {RANDOM(1, 6)} stops.
->->
= aside_20
Narrator: (An aside in scene 20.)
-> DONE
== section_21 ==
#Location(place_0,center)@0
Narrator: Scene 21 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 21. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 1: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_21
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(21)} hours, I think.
  -> detail_21 ->
  -> chat_21
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_21
  -> chat_21
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_21
= chat_21
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_21) Narrator: The wind picks up in scene 21.
* {wait_21 < 2} [Wait a little] Narrator: You wait. -> wait_21
* [Move on] Narrator: You move on. Visits here: {section_21}.
- -> section_22
= detail_21
Narrator: A detail about trip 21: {parity(21)} and {RANDOM(1, 6)} stops.
->->
= aside_21
Narrator: (An aside in scene 21.)
-> DONE
== section_22 ==
#Location(place_1,center)@0
Narrator: Scene 22 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 22. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 2: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_22
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(22)} hours, I think.
  -> detail_22 ->
  -> chat_22
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_22
  -> chat_22
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_22
= chat_22
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_22) Narrator: The wind picks up in scene 22.
* {wait_22 < 2} [Wait a little] Narrator: You wait. -> wait_22
* [Move on] Narrator: You move on. Visits here: {section_22}.
- -> section_23
= detail_22
Narrator: A detail about trip 22: {parity(22)} and {RANDOM(1, 6)} stops.
->->
= aside_22
Narrator: (An aside in scene 22.)
-> DONE
== section_23 ==
#Location(place_2,center)@0
Narrator: Scene 23 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 23. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 3: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_23
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(23)} hours, I think.
  -> detail_23 ->
  -> chat_23
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_23
  -> chat_23
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_23
= chat_23
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_23) Narrator: The wind picks up in scene 23.
* {wait_23 < 2} [Wait a little] Narrator: You wait. -> wait_23
* [Move on] Narrator: You move on. Visits here: {section_23}.
- -> section_24
= detail_23
Narrator: A detail about trip 23: {parity(23)} and {RANDOM(1, 6)} stops.
->->
= aside_23
Narrator: (An aside in scene 23.)
-> DONE
== section_24 ==
#Location(place_3,center)@0
Narrator: Scene 24 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 24. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 4: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_24
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(24)} hours, I think.
  -> detail_24 ->
  -> chat_24
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_24
  -> chat_24
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_24
= chat_24
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_24) Narrator: The wind picks up in scene 24.
* {wait_24 < 2} [Wait a little] Narrator: You wait. -> wait_24
* [Move on] Narrator: You move on. Visits here: {section_24}.
- -> section_25
= detail_24
Narrator: A detail about trip 24: {parity(24)} and {RANDOM(1, 6)} stops.
->->
= aside_24
Narrator: (An aside in scene 24.)
-> DONE
== section_25 ==
#Location(place_4,center)@0
Narrator: Scene 25 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 25. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 5: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_25
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(25)} hours, I think.
  -> detail_25 ->
  -> chat_25
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_25
  -> chat_25
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_25
= chat_25
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_25) Narrator: The wind picks up in scene 25.
* {wait_25 < 2} [Wait a little] Narrator: You wait. -> wait_25
* [Move on] Narrator: You move on. Visits here: {section_25}.
- -> section_26
= detail_25
Narrator: A detail about trip 25: {parity(25)} and {RANDOM(1, 6)} stops.
->->
= aside_25
Narrator: (An aside in scene 25.)
-> DONE
== section_26 ==
#Location(place_5,center)@0
Narrator: Scene 26 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 26. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 6: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_26
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(26)} hours, I think.
  -> detail_26 ->
  -> chat_26
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_26
  -> chat_26
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_26
= chat_26
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_26) Narrator: The wind picks up in scene 26.
* {wait_26 < 2} [Wait a little] Narrator: You wait. -> wait_26
* [Move on] Narrator: You move on. Visits here: {section_26}.
- -> section_27
= detail_26
Narrator: A detail about trip 26: {parity(26)} and {RANDOM(1, 6)} stops.
->->
= aside_26
Narrator: (An aside in scene 26.)
-> DONE
== section_27 ==
#Location(place_6,center)@0
Narrator: Scene 27 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 27. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 7: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_27
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(27)} hours, I think.
  -> detail_27 ->
  -> chat_27
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_27
  -> chat_27
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_27
= chat_27
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_27) Narrator: The wind picks up in scene 27.
* {wait_27 < 2} [Wait a little] Narrator: You wait. -> wait_27
* [Move on] Narrator: You move on. Visits here: {section_27}.
- -> section_28
= detail_27
Narrator: A detail about trip 27: {parity(27)} and {RANDOM(1, 6)} stops.
->->
= aside_27
Narrator: (An aside in scene 27.)
-> DONE
== section_28 ==
#Location(place_0,center)@0
Narrator: Scene 28 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 28. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 8: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_28
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(28)} hours, I think.
  -> detail_28 ->
  -> chat_28
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_28
  -> chat_28
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_28
= chat_28
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_28) Narrator: The wind picks up in scene 28.
* {wait_28 < 2} [Wait a little] Narrator: You wait. -> wait_28
* [Move on] Narrator: You move on. Visits here: {section_28}.
- -> section_29
= detail_28
Narrator: A detail about trip 28: {parity(28)} and {RANDOM(1, 6)} stops.
->->
= aside_28
Narrator: (An aside in scene 28.)
-> DONE
== section_29 ==
#Location(place_1,center)@0
Narrator: Scene 29 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 29. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 9: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_29
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(29)} hours, I think.
  -> detail_29 ->
  -> chat_29
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_29
  -> chat_29
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_29
= chat_29
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_29) Narrator: The wind picks up in scene 29.
* {wait_29 < 2} [Wait a little] Narrator: You wait. -> wait_29
* [Move on] Narrator: You move on. Visits here: {section_29}.
- -> section_30
= detail_29
Narrator: A detail about trip 29: {parity(29)} and {RANDOM(1, 6)} stops.
->->
= aside_29
Narrator: (An aside in scene 29.)
-> DONE
== section_30 ==
#Location(place_2,center)@0
Narrator: Scene 30 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 30. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 10: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_30
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(30)} hours, I think.
  -> detail_30 ->
  -> chat_30
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_30
  -> chat_30
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_30
= chat_30
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_30) Narrator: The wind picks up in scene 30.
* {wait_30 < 2} [Wait a little] Narrator: You wait. -> wait_30
* [Move on] Narrator: You move on. Visits here: {section_30}.
- -> section_31
= detail_30
Narrator: A detail about trip 30: {parity(30)} and {RANDOM(1, 6)} stops.
->->
= aside_30
Narrator: (An aside in scene 30.)
-> DONE
== section_31 ==
#Location(place_3,center)@0
Narrator: Scene 31 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 31. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 11: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_31
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(31)} hours, I think.
  -> detail_31 ->
  -> chat_31
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_31
  -> chat_31
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_31
= chat_31
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_31) Narrator: The wind picks up in scene 31.
* {wait_31 < 2} [Wait a little] Narrator: You wait. -> wait_31
* [Move on] Narrator: You move on. Visits here: {section_31}.
- -> section_32
= detail_31
Narrator: A detail about trip 31: {parity(31)} and {RANDOM(1, 6)} stops.
->->
= aside_31
Narrator: (An aside in scene 31.)
-> DONE
== section_32 ==
#Location(place_4,center)@0
Narrator: Scene 32 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 32. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 12: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_32
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(32)} hours, I think.
  -> detail_32 ->
  -> chat_32
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_32
  -> chat_32
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_32
= chat_32
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_32) Narrator: The wind picks up in scene 32.
* {wait_32 < 2} [Wait a little] Narrator: You wait. -> wait_32
* [Move on] Narrator: You move on. Visits here: {section_32}.
- -> section_33
= detail_32
Narrator: A detail about trip 32: {parity(32)} and {RANDOM(1, 6)} stops.
->->
= aside_32
Narrator: (An aside in scene 32.)
-> DONE
== section_33 ==
#Location(place_5,center)@0
Narrator: Scene 33 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 33. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 13: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_33
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(33)} hours, I think.
  -> detail_33 ->
  -> chat_33
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_33
  -> chat_33
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_33
= chat_33
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_33) Narrator: The wind picks up in scene 33.
* {wait_33 < 2} [Wait a little] Narrator: You wait. -> wait_33
* [Move on] Narrator: You move on. Visits here: {section_33}.
- -> section_34
= detail_33
Narrator: A detail about trip 33: {parity(33)} and {RANDOM(1, 6)} stops.
->->
= aside_33
Narrator: (An aside in scene 33.)
-> DONE
== section_34 ==
#Location(place_6,center)@0
Narrator: Scene 34 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 34. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 14: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_34
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(34)} hours, I think.
  -> detail_34 ->
  -> chat_34
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_34
  -> chat_34
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_34
= chat_34
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_34) Narrator: The wind picks up in scene 34.
* {wait_34 < 2} [Wait a little] Narrator: You wait. -> wait_34
* [Move on] Narrator: You move on. Visits here: {section_34}.
- -> section_35
= detail_34
Narrator: A detail about trip 34: {parity(34)} and {RANDOM(1, 6)} stops.
->->
= aside_34
Narrator: (An aside in scene 34.)
-> DONE
== section_35 ==
#Location(place_0,center)@0
Narrator: Scene 35 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 35. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 15: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_35
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(35)} hours, I think.
  -> detail_35 ->
  -> chat_35
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_35
  -> chat_35
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_35
= chat_35
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_35) Narrator: The wind picks up in scene 35.
* {wait_35 < 2} [Wait a little] Narrator: You wait. -> wait_35
* [Move on] Narrator: You move on. Visits here: {section_35}.
- -> section_36
= detail_35
Narrator: A detail about trip 35: {parity(35)} and {RANDOM(1, 6)} stops.
->->
= aside_35
Narrator: (An aside in scene 35.)
-> DONE
== section_36 ==
#Location(place_1,center)@0
Narrator: Scene 36 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 36. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 16: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_36
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(36)} hours, I think.
  -> detail_36 ->
  -> chat_36
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_36
  -> chat_36
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_36
= chat_36
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_36) Narrator: The wind picks up in scene 36.
* {wait_36 < 2} [Wait a little] Narrator: You wait. -> wait_36
* [Move on] Narrator: You move on. Visits here: {section_36}.
- -> section_37
= detail_36
Narrator: A detail about trip 36: {parity(36)} and {RANDOM(1, 6)} stops.
->->
= aside_36
Narrator: (An aside in scene 36.)
-> DONE
== section_37 ==
#Location(place_2,center)@0
Narrator: Scene 37 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 37. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 17: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_37
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(37)} hours, I think.
  -> detail_37 ->
  -> chat_37
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_37
  -> chat_37
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_37
= chat_37
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_37) Narrator: The wind picks up in scene 37.
* {wait_37 < 2} [Wait a little] Narrator: You wait. -> wait_37
* [Move on] Narrator: You move on. Visits here: {section_37}.
- -> section_38
= detail_37
Narrator: A detail about trip 37: {parity(37)} and {RANDOM(1, 6)} stops.
->->
= aside_37
Narrator: (An aside in scene 37.)
-> DONE
== section_38 ==
#Location(place_3,center)@0
Narrator: Scene 38 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 38. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 18: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_38
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(38)} hours, I think.
  -> detail_38 ->
  -> chat_38
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_38
  -> chat_38
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_38
= chat_38
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_38) Narrator: The wind picks up in scene 38.
* {wait_38 < 2} [Wait a little] Narrator: You wait. -> wait_38
* [Move on] Narrator: You move on. Visits here: {section_38}.
- -> section_39
= detail_38
Narrator: A detail about trip 38: {parity(38)} and {RANDOM(1, 6)} stops.
->->
= aside_38
Narrator: (An aside in scene 38.)
-> DONE
== section_39 ==
#Location(place_4,center)@0
Narrator: Scene 39 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 39. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 19: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_39
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(39)} hours, I think.
  -> detail_39 ->
  -> chat_39
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_39
  -> chat_39
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_39
= chat_39
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_39) Narrator: The wind picks up in scene 39.
* {wait_39 < 2} [Wait a little] Narrator: You wait. -> wait_39
* [Move on] Narrator: You move on. Visits here: {section_39}.
- -> section_40
= detail_39
Narrator: A detail about trip 39: {parity(39)} and {RANDOM(1, 6)} stops.
->->
= aside_39
Narrator: (An aside in scene 39.)
-> DONE
== section_40 ==
#Location(place_5,center)@0
Narrator: Scene 40 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 40. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 0: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_40
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(40)} hours, I think.
  -> detail_40 ->
  -> chat_40
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_40
  -> chat_40
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_40
= chat_40
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_40) Narrator: The wind picks up in scene 40.
* {wait_40 < 2} [Wait a little] Narrator: You wait. -> wait_40
* [Move on] Narrator: You move on. Visits here: {section_40}.
- -> section_41
= detail_40
Narrator: A detail about trip 40: {parity(40)} and {RANDOM(1, 6)} stops.
->->
= aside_40
Narrator: (An aside in scene 40.)
-> DONE
== section_41 ==
#Location(place_6,center)@0
Narrator: Scene 41 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 41. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 1: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_41
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(41)} hours, I think.
  -> detail_41 ->
  -> chat_41
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_41
  -> chat_41
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_41
= chat_41
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_41) Narrator: The wind picks up in scene 41.
* {wait_41 < 2} [Wait a little] Narrator: You wait. -> wait_41
* [Move on] Narrator: You move on. Visits here: {section_41}.
- -> section_42
= detail_41
Narrator: A detail about trip 41: {parity(41)} and {RANDOM(1, 6)} stops.
->->
= aside_41
Narrator: (An aside in scene 41.)
-> DONE
== section_42 ==
#Location(place_0,center)@0
Narrator: Scene 42 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 42. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 2: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_42
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(42)} hours, I think.
  -> detail_42 ->
  -> chat_42
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_42
  -> chat_42
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_42
= chat_42
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_42) Narrator: The wind picks up in scene 42.
* {wait_42 < 2} [Wait a little] Narrator: You wait. -> wait_42
* [Move on] Narrator: You move on. Visits here: {section_42}.
- -> section_43
= detail_42
Narrator: A detail about trip 42: {parity(42)} and {RANDOM(1, 6)} stops.
->->
= aside_42
Narrator: (An aside in scene 42.)
-> DONE
== section_43 ==
#Location(place_1,center)@0
Narrator: Scene 43 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 43. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 3: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_43
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(43)} hours, I think.
  -> detail_43 ->
  -> chat_43
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_43
  -> chat_43
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_43
= chat_43
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_43) Narrator: The wind picks up in scene 43.
* {wait_43 < 2} [Wait a little] Narrator: You wait. -> wait_43
* [Move on] Narrator: You move on. Visits here: {section_43}.
- -> section_44
= detail_43
Narrator: A detail about trip 43: {parity(43)} and {RANDOM(1, 6)} stops.
->->
= aside_43
Narrator: (An aside in scene 43.)
-> DONE
== section_44 ==
#Location(place_2,center)@0
Narrator: Scene 44 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 44. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 4: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_44
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(44)} hours, I think.
  -> detail_44 ->
  -> chat_44
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_44
  -> chat_44
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_44
= chat_44
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_44) Narrator: The wind picks up in scene 44.
* {wait_44 < 2} [Wait a little] Narrator: You wait. -> wait_44
* [Move on] Narrator: You move on. Visits here: {section_44}.
- -> section_45
= detail_44
Narrator: A detail about trip 44: {parity(44)} and {RANDOM(1, 6)} stops.
->->
= aside_44
Narrator: (An aside in scene 44.)
-> DONE
== section_45 ==
#Location(place_3,center)@0
Narrator: Scene 45 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 45. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 5: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_45
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(45)} hours, I think.
  -> detail_45 ->
  -> chat_45
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_45
  -> chat_45
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_45
= chat_45
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_45) Narrator: The wind picks up in scene 45.
* {wait_45 < 2} [Wait a little] Narrator: You wait. -> wait_45
* [Move on] Narrator: You move on. Visits here: {section_45}.
- -> section_46
= detail_45
Narrator: A detail about trip 45: {parity(45)} and {RANDOM(1, 6)} stops.
->->
= aside_45
Narrator: (An aside in scene 45.)
-> DONE
== section_46 ==
#Location(place_4,center)@0
Narrator: Scene 46 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 46. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 6: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_46
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(46)} hours, I think.
  -> detail_46 ->
  -> chat_46
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_46
  -> chat_46
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_46
= chat_46
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_46) Narrator: The wind picks up in scene 46.
* {wait_46 < 2} [Wait a little] Narrator: You wait. -> wait_46
* [Move on] Narrator: You move on. Visits here: {section_46}.
- -> section_47
= detail_46
Narrator: A detail about trip 46: {parity(46)} and {RANDOM(1, 6)} stops.
->->
= aside_46
Narrator: (An aside in scene 46.)
-> DONE
== section_47 ==
#Location(place_5,center)@0
Narrator: Scene 47 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 47. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 7: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_47
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(47)} hours, I think.
  -> detail_47 ->
  -> chat_47
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_47
  -> chat_47
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_47
= chat_47
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_47) Narrator: The wind picks up in scene 47.
* {wait_47 < 2} [Wait a little] Narrator: You wait. -> wait_47
* [Move on] Narrator: You move on. Visits here: {section_47}.
- -> section_48
= detail_47
Narrator: A detail about trip 47: {parity(47)} and {RANDOM(1, 6)} stops.
->->
= aside_47
Narrator: (An aside in scene 47.)
-> DONE
== section_48 ==
#Location(place_6,center)@0
Narrator: Scene 48 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 48. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 8: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_48
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(48)} hours, I think.
  -> detail_48 ->
  -> chat_48
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_48
  -> chat_48
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_48
= chat_48
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_48) Narrator: The wind picks up in scene 48.
* {wait_48 < 2} [Wait a little] Narrator: You wait. -> wait_48
* [Move on] Narrator: You move on. Visits here: {section_48}.
- -> section_49
= detail_48
Narrator: A detail about trip 48: {parity(48)} and {RANDOM(1, 6)} stops.
->->
= aside_48
Narrator: (An aside in scene 48.)
-> DONE
== section_49 ==
#Location(place_0,center)@0
Narrator: Scene 49 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 49. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 9: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_49
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(49)} hours, I think.
  -> detail_49 ->
  -> chat_49
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_49
  -> chat_49
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_49
= chat_49
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_49) Narrator: The wind picks up in scene 49.
* {wait_49 < 2} [Wait a little] Narrator: You wait. -> wait_49
* [Move on] Narrator: You move on. Visits here: {section_49}.
- -> section_50
= detail_49
Narrator: A detail about trip 49: {parity(49)} and {RANDOM(1, 6)} stops.
->->
= aside_49
Narrator: (An aside in scene 49.)
-> DONE
== section_50 ==
#Location(place_1,center)@0
Narrator: Scene 50 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 50. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 10: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_50
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(50)} hours, I think.
  -> detail_50 ->
  -> chat_50
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_50
  -> chat_50
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_50
= chat_50
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_50) Narrator: The wind picks up in scene 50.
* {wait_50 < 2} [Wait a little] Narrator: You wait. -> wait_50
* [Move on] Narrator: You move on. Visits here: {section_50}.
- -> section_51
= detail_50
Narrator: A detail about trip 50: {parity(50)} and {RANDOM(1, 6)} stops.
->->
= aside_50
Narrator: (An aside in scene 50.)
-> DONE
== section_51 ==
#Location(place_2,center)@0
Narrator: Scene 51 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 51. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 11: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_51
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(51)} hours, I think.
  -> detail_51 ->
  -> chat_51
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_51
  -> chat_51
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_51
= chat_51
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_51) Narrator: The wind picks up in scene 51.
* {wait_51 < 2} [Wait a little] Narrator: You wait. -> wait_51
* [Move on] Narrator: You move on. Visits here: {section_51}.
- -> section_52
= detail_51
Narrator: A detail about trip 51: {parity(51)} and {RANDOM(1, 6)} stops.
->->
= aside_51
Narrator: (An aside in scene 51.)
-> DONE
== section_52 ==
#Location(place_3,center)@0
Narrator: Scene 52 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 52. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 12: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_52
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(52)} hours, I think.
  -> detail_52 ->
  -> chat_52
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_52
  -> chat_52
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_52
= chat_52
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_52) Narrator: The wind picks up in scene 52.
* {wait_52 < 2} [Wait a little] Narrator: You wait. -> wait_52
* [Move on] Narrator: You move on. Visits here: {section_52}.
- -> section_53
= detail_52
Narrator: A detail about trip 52: {parity(52)} and {RANDOM(1, 6)} stops.
->->
= aside_52
Narrator: (An aside in scene 52.)
-> DONE
== section_53 ==
#Location(place_4,center)@0
Narrator: Scene 53 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 53. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 13: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_53
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(53)} hours, I think.
  -> detail_53 ->
  -> chat_53
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_53
  -> chat_53
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_53
= chat_53
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_53) Narrator: The wind picks up in scene 53.
* {wait_53 < 2} [Wait a little] Narrator: You wait. -> wait_53
* [Move on] Narrator: You move on. Visits here: {section_53}.
- -> section_54
= detail_53
Narrator: A detail about trip 53: {parity(53)} and {RANDOM(1, 6)} stops.
->->
= aside_53
Narrator: (An aside in scene 53.)
-> DONE
== section_54 ==
#Location(place_5,center)@0
Narrator: Scene 54 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 54. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 14: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_54
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(54)} hours, I think.
  -> detail_54 ->
  -> chat_54
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_54
  -> chat_54
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_54
= chat_54
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_54) Narrator: The wind picks up in scene 54.
* {wait_54 < 2} [Wait a little] Narrator: You wait. -> wait_54
* [Move on] Narrator: You move on. Visits here: {section_54}.
- -> section_55
= detail_54
Narrator: A detail about trip 54: {parity(54)} and {RANDOM(1, 6)} stops.
->->
= aside_54
Narrator: (An aside in scene 54.)
-> DONE
== section_55 ==
#Location(place_6,center)@0
Narrator: Scene 55 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 55. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 15: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_55
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(55)} hours, I think.
  -> detail_55 ->
  -> chat_55
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_55
  -> chat_55
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_55
= chat_55
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_55) Narrator: The wind picks up in scene 55.
* {wait_55 < 2} [Wait a little] Narrator: You wait. -> wait_55
* [Move on] Narrator: You move on. Visits here: {section_55}.
- -> section_56
= detail_55
Narrator: A detail about trip 55: {parity(55)} and {RANDOM(1, 6)} stops.
->->
= aside_55
Narrator: (An aside in scene 55.)
-> DONE
== section_56 ==
#Location(place_0,center)@0
Narrator: Scene 56 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 56. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 16: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_56
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(56)} hours, I think.
  -> detail_56 ->
  -> chat_56
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_56
  -> chat_56
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_56
= chat_56
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_56) Narrator: The wind picks up in scene 56.
* {wait_56 < 2} [Wait a little] Narrator: You wait. -> wait_56
* [Move on] Narrator: You move on. Visits here: {section_56}.
- -> section_57
= detail_56
Narrator: A detail about trip 56: {parity(56)} and {RANDOM(1, 6)} stops.
->->
= aside_56
Narrator: (An aside in scene 56.)
-> DONE
== section_57 ==
#Location(place_1,center)@0
Narrator: Scene 57 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 57. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 17: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_57
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(57)} hours, I think.
  -> detail_57 ->
  -> chat_57
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_57
  -> chat_57
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_57
= chat_57
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_57) Narrator: The wind picks up in scene 57.
* {wait_57 < 2} [Wait a little] Narrator: You wait. -> wait_57
* [Move on] Narrator: You move on. Visits here: {section_57}.
- -> section_58
= detail_57
Narrator: A detail about trip 57: {parity(57)} and {RANDOM(1, 6)} stops.
->->
= aside_57
Narrator: (An aside in scene 57.)
-> DONE
== section_58 ==
#Location(place_2,center)@0
Narrator: Scene 58 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 58. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 18: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_58
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(58)} hours, I think.
  -> detail_58 ->
  -> chat_58
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_58
  -> chat_58
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_58
= chat_58
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_58) Narrator: The wind picks up in scene 58.
* {wait_58 < 2} [Wait a little] Narrator: You wait. -> wait_58
* [Move on] Narrator: You move on. Visits here: {section_58}.
- -> section_59
= detail_58
Narrator: A detail about trip 58: {parity(58)} and {RANDOM(1, 6)} stops.
->->
= aside_58
Narrator: (An aside in scene 58.)
-> DONE
== section_59 ==
#Location(place_3,center)@0
Narrator: Scene 59 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 59. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 19: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_59
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(59)} hours, I think.
  -> detail_59 ->
  -> chat_59
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_59
  -> chat_59
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_59
= chat_59
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_59) Narrator: The wind picks up in scene 59.
* {wait_59 < 2} [Wait a little] Narrator: You wait. -> wait_59
* [Move on] Narrator: You move on. Visits here: {section_59}.
- -> section_60
= detail_59
Narrator: A detail about trip 59: {parity(59)} and {RANDOM(1, 6)} stops.
->->
= aside_59
Narrator: (An aside in scene 59.)
-> DONE
== section_60 ==
#Location(place_4,center)@0
Narrator: Scene 60 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 60. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 0: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_60
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(60)} hours, I think.
  -> detail_60 ->
  -> chat_60
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_60
  -> chat_60
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_60
= chat_60
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_60) Narrator: The wind picks up in scene 60.
* {wait_60 < 2} [Wait a little] Narrator: You wait. -> wait_60
* [Move on] Narrator: You move on. Visits here: {section_60}.
- -> section_61
= detail_60
Narrator: A detail about trip 60: {parity(60)} and {RANDOM(1, 6)} stops.
->->
= aside_60
Narrator: (An aside in scene 60.)
-> DONE
== section_61 ==
#Location(place_5,center)@0
Narrator: Scene 61 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 61. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 1: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_61
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(61)} hours, I think.
  -> detail_61 ->
  -> chat_61
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_61
  -> chat_61
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_61
= chat_61
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_61) Narrator: The wind picks up in scene 61.
* {wait_61 < 2} [Wait a little] Narrator: You wait. -> wait_61
* [Move on] Narrator: You move on. Visits here: {section_61}.
- -> section_62
= detail_61
Narrator: A detail about trip 61: {parity(61)} and {RANDOM(1, 6)} stops.
->->
= aside_61
Narrator: (An aside in scene 61.)
-> DONE
== section_62 ==
#Location(place_6,center)@0
Narrator: Scene 62 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 62. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 2: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_62
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(62)} hours, I think.
  -> detail_62 ->
  -> chat_62
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_62
  -> chat_62
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_62
= chat_62
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_62) Narrator: The wind picks up in scene 62.
* {wait_62 < 2} [Wait a little] Narrator: You wait. -> wait_62
* [Move on] Narrator: You move on. Visits here: {section_62}.
- -> section_63
= detail_62
Narrator: A detail about trip 62: {parity(62)} and {RANDOM(1, 6)} stops.
->->
= aside_62
Narrator: (An aside in scene 62.)
-> DONE
== section_63 ==
#Location(place_0,center)@0
Narrator: Scene 63 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 63. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 3: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_63
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(63)} hours, I think.
  -> detail_63 ->
  -> chat_63
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_63
  -> chat_63
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_63
= chat_63
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_63) Narrator: The wind picks up in scene 63.
* {wait_63 < 2} [Wait a little] Narrator: You wait. -> wait_63
* [Move on] Narrator: You move on. Visits here: {section_63}.
- -> section_64
= detail_63
Narrator: A detail about trip 63: {parity(63)} and {RANDOM(1, 6)} stops.
->->
= aside_63
Narrator: (An aside in scene 63.)
-> DONE
== section_64 ==
#Location(place_1,center)@0
Narrator: Scene 64 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 64. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 4: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_64
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(64)} hours, I think.
  -> detail_64 ->
  -> chat_64
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_64
  -> chat_64
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_64
= chat_64
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_64) Narrator: The wind picks up in scene 64.
* {wait_64 < 2} [Wait a little] Narrator: You wait. -> wait_64
* [Move on] Narrator: You move on. Visits here: {section_64}.
- -> section_65
= detail_64
Narrator: A detail about trip 64: {parity(64)} and {RANDOM(1, 6)} stops.
->->
= aside_64
Narrator: (An aside in scene 64.)
-> DONE
== section_65 ==
#Location(place_2,center)@0
Narrator: Scene 65 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 65. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 5: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_65
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(65)} hours, I think.
  -> detail_65 ->
  -> chat_65
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_65
  -> chat_65
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_65
= chat_65
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_65) Narrator: The wind picks up in scene 65.
* {wait_65 < 2} [Wait a little] Narrator: You wait. -> wait_65
* [Move on] Narrator: You move on. Visits here: {section_65}.
- -> section_66
= detail_65
Narrator: A detail about trip 65: {parity(65)} and {RANDOM(1, 6)} stops.
->->
= aside_65
Narrator: (An aside in scene 65.)
-> DONE
== section_66 ==
#Location(place_3,center)@0
Narrator: Scene 66 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 66. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 6: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_66
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(66)} hours, I think.
  -> detail_66 ->
  -> chat_66
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_66
  -> chat_66
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_66
= chat_66
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_66) Narrator: The wind picks up in scene 66.
* {wait_66 < 2} [Wait a little] Narrator: You wait. -> wait_66
* [Move on] Narrator: You move on. Visits here: {section_66}.
- -> section_67
= detail_66
Narrator: A detail about trip 66: {parity(66)} and {RANDOM(1, 6)} stops.
->->
= aside_66
Narrator: (An aside in scene 66.)
-> DONE
== section_67 ==
#Location(place_4,center)@0
Narrator: Scene 67 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 67. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 7: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_67
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(67)} hours, I think.
  -> detail_67 ->
  -> chat_67
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_67
  -> chat_67
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_67
= chat_67
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_67) Narrator: The wind picks up in scene 67.
* {wait_67 < 2} [Wait a little] Narrator: You wait. -> wait_67
* [Move on] Narrator: You move on. Visits here: {section_67}.
- -> section_68
= detail_67
Narrator: A detail about trip 67: {parity(67)} and {RANDOM(1, 6)} stops.
->->
= aside_67
Narrator: (An aside in scene 67.)
-> DONE
== section_68 ==
#Location(place_5,center)@0
Narrator: Scene 68 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 68. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 8: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_68
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(68)} hours, I think.
  -> detail_68 ->
  -> chat_68
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_68
  -> chat_68
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_68
= chat_68
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_68) Narrator: The wind picks up in scene 68.
* {wait_68 < 2} [Wait a little] Narrator: You wait. -> wait_68
* [Move on] Narrator: You move on. Visits here: {section_68}.
- -> section_69
= detail_68
Narrator: A detail about trip 68: {parity(68)} and {RANDOM(1, 6)} stops.
->->
= aside_68
Narrator: (An aside in scene 68.)
-> DONE
== section_69 ==
#Location(place_6,center)@0
Narrator: Scene 69 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 69. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 9: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_69
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(69)} hours, I think.
  -> detail_69 ->
  -> chat_69
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_69
  -> chat_69
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_69
= chat_69
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_69) Narrator: The wind picks up in scene 69.
* {wait_69 < 2} [Wait a little] Narrator: You wait. -> wait_69
* [Move on] Narrator: You move on. Visits here: {section_69}.
- -> section_70
= detail_69
Narrator: A detail about trip 69: {parity(69)} and {RANDOM(1, 6)} stops.
->->
= aside_69
Narrator: (An aside in scene 69.)
-> DONE
== section_70 ==
#Location(place_0,center)@0
Narrator: Scene 70 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 70. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 10: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_70
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(70)} hours, I think.
  -> detail_70 ->
  -> chat_70
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_70
  -> chat_70
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_70
= chat_70
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_70) Narrator: The wind picks up in scene 70.
* {wait_70 < 2} [Wait a little] Narrator: You wait. -> wait_70
* [Move on] Narrator: You move on. Visits here: {section_70}.
- -> section_71
= detail_70
Narrator: A detail about trip 70: {parity(70)} and {RANDOM(1, 6)} stops.
->->
= aside_70
Narrator: (An aside in scene 70.)
-> DONE
== section_71 ==
#Location(place_1,center)@0
Narrator: Scene 71 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 71. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 11: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_71
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(71)} hours, I think.
  -> detail_71 ->
  -> chat_71
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_71
  -> chat_71
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_71
= chat_71
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_71) Narrator: The wind picks up in scene 71.
* {wait_71 < 2} [Wait a little] Narrator: You wait. -> wait_71
* [Move on] Narrator: You move on. Visits here: {section_71}.
- -> section_72
= detail_71
Narrator: A detail about trip 71: {parity(71)} and {RANDOM(1, 6)} stops.
->->
= aside_71
Narrator: (An aside in scene 71.)
-> DONE
== section_72 ==
#Location(place_2,center)@0
Narrator: Scene 72 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 72. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 12: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_72
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(72)} hours, I think.
  -> detail_72 ->
  -> chat_72
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_72
  -> chat_72
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_72
= chat_72
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_72) Narrator: The wind picks up in scene 72.
* {wait_72 < 2} [Wait a little] Narrator: You wait. -> wait_72
* [Move on] Narrator: You move on. Visits here: {section_72}.
- -> section_73
= detail_72
Narrator: A detail about trip 72: {parity(72)} and {RANDOM(1, 6)} stops.
->->
= aside_72
Narrator: (An aside in scene 72.)
-> DONE
== section_73 ==
#Location(place_3,center)@0
Narrator: Scene 73 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 73. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 13: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_73
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(73)} hours, I think.
  -> detail_73 ->
  -> chat_73
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_73
  -> chat_73
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_73
= chat_73
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_73) Narrator: The wind picks up in scene 73.
* {wait_73 < 2} [Wait a little] Narrator: You wait. -> wait_73
* [Move on] Narrator: You move on. Visits here: {section_73}.
- -> section_74
= detail_73
Narrator: A detail about trip 73: {parity(73)} and {RANDOM(1, 6)} stops.
->->
= aside_73
Narrator: (An aside in scene 73.)
-> DONE
== section_74 ==
#Location(place_4,center)@0
Narrator: Scene 74 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 74. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 14: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_74
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(74)} hours, I think.
  -> detail_74 ->
  -> chat_74
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_74
  -> chat_74
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_74
= chat_74
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_74) Narrator: The wind picks up in scene 74.
* {wait_74 < 2} [Wait a little] Narrator: You wait. -> wait_74
* [Move on] Narrator: You move on. Visits here: {section_74}.
- -> section_75
= detail_74
Narrator: A detail about trip 74: {parity(74)} and {RANDOM(1, 6)} stops.
->->
= aside_74
Narrator: (An aside in scene 74.)
-> DONE
== section_75 ==
#Location(place_5,center)@0
Narrator: Scene 75 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 75. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 15: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_75
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(75)} hours, I think.
  -> detail_75 ->
  -> chat_75
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_75
  -> chat_75
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_75
= chat_75
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_75) Narrator: The wind picks up in scene 75.
* {wait_75 < 2} [Wait a little] Narrator: You wait. -> wait_75
* [Move on] Narrator: You move on. Visits here: {section_75}.
- -> section_76
= detail_75
Narrator: A detail about trip 75: {parity(75)} and {RANDOM(1, 6)} stops.
->->
= aside_75
Narrator: (An aside in scene 75.)
-> DONE
== section_76 ==
#Location(place_6,center)@0
Narrator: Scene 76 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 76. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 16: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_76
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(76)} hours, I think.
  -> detail_76 ->
  -> chat_76
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_76
  -> chat_76
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_76
= chat_76
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_76) Narrator: The wind picks up in scene 76.
* {wait_76 < 2} [Wait a little] Narrator: You wait. -> wait_76
* [Move on] Narrator: You move on. Visits here: {section_76}.
- -> section_77
= detail_76
Narrator: A detail about trip 76: {parity(76)} and {RANDOM(1, 6)} stops.
->->
= aside_76
Narrator: (An aside in scene 76.)
-> DONE
== section_77 ==
#Location(place_0,center)@0
Narrator: Scene 77 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 77. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 17: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_77
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(77)} hours, I think.
  -> detail_77 ->
  -> chat_77
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_77
  -> chat_77
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_77
= chat_77
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_77) Narrator: The wind picks up in scene 77.
* {wait_77 < 2} [Wait a little] Narrator: You wait. -> wait_77
* [Move on] Narrator: You move on. Visits here: {section_77}.
- -> section_78
= detail_77
Narrator: A detail about trip 77: {parity(77)} and {RANDOM(1, 6)} stops.
->->
= aside_77
Narrator: (An aside in scene 77.)
-> DONE
== section_78 ==
#Location(place_1,center)@0
Narrator: Scene 78 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 78. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 18: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_78
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(78)} hours, I think.
  -> detail_78 ->
  -> chat_78
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_78
  -> chat_78
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_78
= chat_78
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_78) Narrator: The wind picks up in scene 78.
* {wait_78 < 2} [Wait a little] Narrator: You wait. -> wait_78
* [Move on] Narrator: You move on. Visits here: {section_78}.
- -> section_79
= detail_78
Narrator: A detail about trip 78: {parity(78)} and {RANDOM(1, 6)} stops.
->->
= aside_78
Narrator: (An aside in scene 78.)
-> DONE
== section_79 ==
#Location(place_2,center)@0
Narrator: Scene 79 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 79. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 19: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_79
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(79)} hours, I think.
  -> detail_79 ->
  -> chat_79
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_79
  -> chat_79
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_79
= chat_79
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_79) Narrator: The wind picks up in scene 79.
* {wait_79 < 2} [Wait a little] Narrator: You wait. -> wait_79
* [Move on] Narrator: You move on. Visits here: {section_79}.
- -> section_80
= detail_79
Narrator: A detail about trip 79: {parity(79)} and {RANDOM(1, 6)} stops.
->->
= aside_79
Narrator: (An aside in scene 79.)
-> DONE
== section_80 ==
#Location(place_3,center)@0
Narrator: Scene 80 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 80. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 0: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_80
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(80)} hours, I think.
  -> detail_80 ->
  -> chat_80
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_80
  -> chat_80
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_80
= chat_80
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_80) Narrator: The wind picks up in scene 80.
* {wait_80 < 2} [Wait a little] Narrator: You wait. -> wait_80
* [Move on] Narrator: You move on. Visits here: {section_80}.
- -> section_81
= detail_80
Narrator: A detail about trip 80: {parity(80)} and {RANDOM(1, 6)} stops.
->->
= aside_80
Narrator: (An aside in scene 80.)
-> DONE
== section_81 ==
#Location(place_4,center)@0
Narrator: Scene 81 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 81. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 1: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_81
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(81)} hours, I think.
  -> detail_81 ->
  -> chat_81
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_81
  -> chat_81
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_81
= chat_81
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_81) Narrator: The wind picks up in scene 81.
* {wait_81 < 2} [Wait a little] Narrator: You wait. -> wait_81
* [Move on] Narrator: You move on. Visits here: {section_81}.
- -> section_82
= detail_81
Narrator: A detail about trip 81: {parity(81)} and {RANDOM(1, 6)} stops.
->->
= aside_81
Narrator: (An aside in scene 81.)
-> DONE
== section_82 ==
#Location(place_5,center)@0
Narrator: Scene 82 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 82. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 2: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_82
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(82)} hours, I think.
  -> detail_82 ->
  -> chat_82
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_82
  -> chat_82
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_82
= chat_82
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_82) Narrator: The wind picks up in scene 82.
* {wait_82 < 2} [Wait a little] Narrator: You wait. -> wait_82
* [Move on] Narrator: You move on. Visits here: {section_82}.
- -> section_83
= detail_82
Narrator: A detail about trip 82: {parity(82)} and {RANDOM(1, 6)} stops.
->->
= aside_82
Narrator: (An aside in scene 82.)
-> DONE
== section_83 ==
#Location(place_6,center)@0
Narrator: Scene 83 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 83. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 3: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_83
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(83)} hours, I think.
  -> detail_83 ->
  -> chat_83
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_83
  -> chat_83
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_83
= chat_83
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_83) Narrator: The wind picks up in scene 83.
* {wait_83 < 2} [Wait a little] Narrator: You wait. -> wait_83
* [Move on] Narrator: You move on. Visits here: {section_83}.
- -> section_84
= detail_83
Narrator: A detail about trip 83: {parity(83)} and {RANDOM(1, 6)} stops.
->->
= aside_83
Narrator: (An aside in scene 83.)
-> DONE
== section_84 ==
#Location(place_0,center)@0
Narrator: Scene 84 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 84. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 4: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_84
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(84)} hours, I think.
  -> detail_84 ->
  -> chat_84
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_84
  -> chat_84
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_84
= chat_84
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_84) Narrator: The wind picks up in scene 84.
* {wait_84 < 2} [Wait a little] Narrator: You wait. -> wait_84
* [Move on] Narrator: You move on. Visits here: {section_84}.
- -> section_85
= detail_84
Narrator: A detail about trip 84: {parity(84)} and {RANDOM(1, 6)} stops.
->->
= aside_84
Narrator: (An aside in scene 84.)
-> DONE
== section_85 ==
#Location(place_1,center)@0
Narrator: Scene 85 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 85. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 5: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_85
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(85)} hours, I think.
  -> detail_85 ->
  -> chat_85
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_85
  -> chat_85
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_85
= chat_85
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_85) Narrator: The wind picks up in scene 85.
* {wait_85 < 2} [Wait a little] Narrator: You wait. -> wait_85
* [Move on] Narrator: You move on. Visits here: {section_85}.
- -> section_86
= detail_85
Narrator: A detail about trip 85: {parity(85)} and {RANDOM(1, 6)} stops.
->->
= aside_85
Narrator: (An aside in scene 85.)
-> DONE
== section_86 ==
#Location(place_2,center)@0
Narrator: Scene 86 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 86. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 6: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_86
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(86)} hours, I think.
  -> detail_86 ->
  -> chat_86
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_86
  -> chat_86
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_86
= chat_86
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_86) Narrator: The wind picks up in scene 86.
* {wait_86 < 2} [Wait a little] Narrator: You wait. -> wait_86
* [Move on] Narrator: You move on. Visits here: {section_86}.
- -> section_87
= detail_86
Narrator: A detail about trip 86: {parity(86)} and {RANDOM(1, 6)} stops.
->->
= aside_86
Narrator: (An aside in scene 86.)
-> DONE
== section_87 ==
#Location(place_3,center)@0
Narrator: Scene 87 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 87. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 7: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_87
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(87)} hours, I think.
  -> detail_87 ->
  -> chat_87
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_87
  -> chat_87
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_87
= chat_87
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_87) Narrator: The wind picks up in scene 87.
* {wait_87 < 2} [Wait a little] Narrator: You wait. -> wait_87
* [Move on] Narrator: You move on. Visits here: {section_87}.
- -> section_88
= detail_87
Narrator: A detail about trip 87: {parity(87)} and {RANDOM(1, 6)} stops.
->->
= aside_87
Narrator: (An aside in scene 87.)
-> DONE
== section_88 ==
#Location(place_4,center)@0
Narrator: Scene 88 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 88. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 8: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_88
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(88)} hours, I think.
  -> detail_88 ->
  -> chat_88
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_88
  -> chat_88
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_88
= chat_88
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_88) Narrator: The wind picks up in scene 88.
* {wait_88 < 2} [Wait a little] Narrator: You wait. -> wait_88
* [Move on] Narrator: You move on. Visits here: {section_88}.
- -> section_89
= detail_88
Narrator: A detail about trip 88: {parity(88)} and {RANDOM(1, 6)} stops.
->->
= aside_88
Narrator: (An aside in scene 88.)
-> DONE
== section_89 ==
#Location(place_5,center)@0
Narrator: Scene 89 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 89. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 9: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_89
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(89)} hours, I think.
  -> detail_89 ->
  -> chat_89
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_89
  -> chat_89
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_89
= chat_89
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_89) Narrator: The wind picks up in scene 89.
* {wait_89 < 2} [Wait a little] Narrator: You wait. -> wait_89
* [Move on] Narrator: You move on. Visits here: {section_89}.
- -> section_90
= detail_89
Narrator: A detail about trip 89: {parity(89)} and {RANDOM(1, 6)} stops.
->->
= aside_89
Narrator: (An aside in scene 89.)
-> DONE
== section_90 ==
#Location(place_6,center)@0
Narrator: Scene 90 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 90. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 10: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_90
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(90)} hours, I think.
  -> detail_90 ->
  -> chat_90
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_90
  -> chat_90
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_90
= chat_90
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_90) Narrator: The wind picks up in scene 90.
* {wait_90 < 2} [Wait a little] Narrator: You wait. -> wait_90
* [Move on] Narrator: You move on. Visits here: {section_90}.
- -> section_91
= detail_90
Narrator: A detail about trip 90: {parity(90)} and {RANDOM(1, 6)} stops.
->->
= aside_90
Narrator: (An aside in scene 90.)
-> DONE
== section_91 ==
#Location(place_0,center)@0
Narrator: Scene 91 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 91. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 11: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_91
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(91)} hours, I think.
  -> detail_91 ->
  -> chat_91
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_91
  -> chat_91
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_91
= chat_91
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_91) Narrator: The wind picks up in scene 91.
* {wait_91 < 2} [Wait a little] Narrator: You wait. -> wait_91
* [Move on] Narrator: You move on. Visits here: {section_91}.
- -> section_92
= detail_91
Narrator: A detail about trip 91: {parity(91)} and {RANDOM(1, 6)} stops.
->->
= aside_91
Narrator: (An aside in scene 91.)
-> DONE
== section_92 ==
#Location(place_1,center)@0
Narrator: Scene 92 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 92. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 12: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_92
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(92)} hours, I think.
  -> detail_92 ->
  -> chat_92
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_92
  -> chat_92
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_92
= chat_92
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_92) Narrator: The wind picks up in scene 92.
* {wait_92 < 2} [Wait a little] Narrator: You wait. -> wait_92
* [Move on] Narrator: You move on. Visits here: {section_92}.
- -> section_93
= detail_92
Narrator: A detail about trip 92: {parity(92)} and {RANDOM(1, 6)} stops.
->->
= aside_92
Narrator: (An aside in scene 92.)
-> DONE
== section_93 ==
#Location(place_2,center)@0
Narrator: Scene 93 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 93. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 13: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_93
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(93)} hours, I think.
  -> detail_93 ->
  -> chat_93
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_93
  -> chat_93
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_93
= chat_93
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_93) Narrator: The wind picks up in scene 93.
* {wait_93 < 2} [Wait a little] Narrator: You wait. -> wait_93
* [Move on] Narrator: You move on. Visits here: {section_93}.
- -> section_94
= detail_93
Narrator: A detail about trip 93: {parity(93)} and {RANDOM(1, 6)} stops.
->->
= aside_93
Narrator: (An aside in scene 93.)
-> DONE
== section_94 ==
#Location(place_3,center)@0
Narrator: Scene 94 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 94. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 14: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_94
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(94)} hours, I think.
  -> detail_94 ->
  -> chat_94
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_94
  -> chat_94
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_94
= chat_94
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_94) Narrator: The wind picks up in scene 94.
* {wait_94 < 2} [Wait a little] Narrator: You wait. -> wait_94
* [Move on] Narrator: You move on. Visits here: {section_94}.
- -> section_95
= detail_94
Narrator: A detail about trip 94: {parity(94)} and {RANDOM(1, 6)} stops.
->->
= aside_94
Narrator: (An aside in scene 94.)
-> DONE
== section_95 ==
#Location(place_4,center)@0
Narrator: Scene 95 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 95. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 15: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_95
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(95)} hours, I think.
  -> detail_95 ->
  -> chat_95
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_95
  -> chat_95
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_95
= chat_95
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_95) Narrator: The wind picks up in scene 95.
* {wait_95 < 2} [Wait a little] Narrator: You wait. -> wait_95
* [Move on] Narrator: You move on. Visits here: {section_95}.
- -> section_96
= detail_95
Narrator: A detail about trip 95: {parity(95)} and {RANDOM(1, 6)} stops.
->->
= aside_95
Narrator: (An aside in scene 95.)
-> DONE
== section_96 ==
#Location(place_5,center)@0
Narrator: Scene 96 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 96. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 16: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_96
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(96)} hours, I think.
  -> detail_96 ->
  -> chat_96
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_96
  -> chat_96
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_96
= chat_96
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_96) Narrator: The wind picks up in scene 96.
* {wait_96 < 2} [Wait a little] Narrator: You wait. -> wait_96
* [Move on] Narrator: You move on. Visits here: {section_96}.
- -> section_97
= detail_96
Narrator: A detail about trip 96: {parity(96)} and {RANDOM(1, 6)} stops.
->->
= aside_96
Narrator: (An aside in scene 96.)
-> DONE
== section_97 ==
#Location(place_6,center)@0
Narrator: Scene 97 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 97. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 17: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_97
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(97)} hours, I think.
  -> detail_97 ->
  -> chat_97
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_97
  -> chat_97
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_97
= chat_97
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_97) Narrator: The wind picks up in scene 97.
* {wait_97 < 2} [Wait a little] Narrator: You wait. -> wait_97
* [Move on] Narrator: You move on. Visits here: {section_97}.
- -> section_98
= detail_97
Narrator: A detail about trip 97: {parity(97)} and {RANDOM(1, 6)} stops.
->->
= aside_97
Narrator: (An aside in scene 97.)
-> DONE
== section_98 ==
#Location(place_0,center)@0
Narrator: Scene 98 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 98. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 18: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_98
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(98)} hours, I think.
  -> detail_98 ->
  -> chat_98
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_98
  -> chat_98
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_98
= chat_98
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_98) Narrator: The wind picks up in scene 98.
* {wait_98 < 2} [Wait a little] Narrator: You wait. -> wait_98
* [Move on] Narrator: You move on. Visits here: {section_98}.
- -> section_99
= detail_98
Narrator: A detail about trip 98: {parity(98)} and {RANDOM(1, 6)} stops.
->->
= aside_98
Narrator: (An aside in scene 98.)
-> DONE
== section_99 ==
#Location(place_1,center)@0
Narrator: Scene 99 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 99. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 19: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_99
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(99)} hours, I think.
  -> detail_99 ->
  -> chat_99
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_99
  -> chat_99
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_99
= chat_99
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_99) Narrator: The wind picks up in scene 99.
* {wait_99 < 2} [Wait a little] Narrator: You wait. -> wait_99
* [Move on] Narrator: You move on. Visits here: {section_99}.
- -> section_100
= detail_99
Narrator: A detail about trip 99: {parity(99)} and {RANDOM(1, 6)} stops.
->->
= aside_99
Narrator: (An aside in scene 99.)
-> DONE
== section_100 ==
#Location(place_2,center)@0
Narrator: Scene 100 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 100. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 0: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_100
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(100)} hours, I think.
  -> detail_100 ->
  -> chat_100
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_100
  -> chat_100
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_100
= chat_100
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_100) Narrator: The wind picks up in scene 100.
* {wait_100 < 2} [Wait a little] Narrator: You wait. -> wait_100
* [Move on] Narrator: You move on. Visits here: {section_100}.
- -> section_101
= detail_100
Narrator: A detail about trip 100: {parity(100)} and {RANDOM(1, 6)} stops.
->->
= aside_100
Narrator: (An aside in scene 100.)
-> DONE
== section_101 ==
#Location(place_3,center)@0
Narrator: Scene 101 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 101. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 1: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_101
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(101)} hours, I think.
  -> detail_101 ->
  -> chat_101
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_101
  -> chat_101
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_101
= chat_101
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_101) Narrator: The wind picks up in scene 101.
* {wait_101 < 2} [Wait a little] Narrator: You wait. -> wait_101
* [Move on] Narrator: You move on. Visits here: {section_101}.
- -> section_102
= detail_101
Narrator: A detail about trip 101: {parity(101)} and {RANDOM(1, 6)} stops.
->->
= aside_101
Narrator: (An aside in scene 101.)
-> DONE
== section_102 ==
#Location(place_4,center)@0
Narrator: Scene 102 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 102. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 2: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_102
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(102)} hours, I think.
  -> detail_102 ->
  -> chat_102
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_102
  -> chat_102
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_102
= chat_102
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_102) Narrator: The wind picks up in scene 102.
* {wait_102 < 2} [Wait a little] Narrator: You wait. -> wait_102
* [Move on] Narrator: You move on. Visits here: {section_102}.
- -> section_103
= detail_102
Narrator: A detail about trip 102: {parity(102)} and {RANDOM(1, 6)} stops.
->->
= aside_102
Narrator: (An aside in scene 102.)
-> DONE
== section_103 ==
#Location(place_5,center)@0
Narrator: Scene 103 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 103. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 3: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_103
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(103)} hours, I think.
  -> detail_103 ->
  -> chat_103
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_103
  -> chat_103
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_103
= chat_103
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_103) Narrator: The wind picks up in scene 103.
* {wait_103 < 2} [Wait a little] Narrator: You wait. -> wait_103
* [Move on] Narrator: You move on. Visits here: {section_103}.
- -> section_104
= detail_103
Narrator: A detail about trip 103: {parity(103)} and {RANDOM(1, 6)} stops.
->->
= aside_103
Narrator: (An aside in scene 103.)
-> DONE
== section_104 ==
#Location(place_6,center)@0
Narrator: Scene 104 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 104. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 4: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_104
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(104)} hours, I think.
  -> detail_104 ->
  -> chat_104
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_104
  -> chat_104
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_104
= chat_104
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_104) Narrator: The wind picks up in scene 104.
* {wait_104 < 2} [Wait a little] Narrator: You wait. -> wait_104
* [Move on] Narrator: You move on. Visits here: {section_104}.
- -> section_105
= detail_104
Narrator: A detail about trip 104: {parity(104)} and {RANDOM(1, 6)} stops.
->->
= aside_104
Narrator: (An aside in scene 104.)
-> DONE
== section_105 ==
#Location(place_0,center)@0
Narrator: Scene 105 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 105. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 5: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_105
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(105)} hours, I think.
  -> detail_105 ->
  -> chat_105
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_105
  -> chat_105
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_105
= chat_105
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_105) Narrator: The wind picks up in scene 105.
* {wait_105 < 2} [Wait a little] Narrator: You wait. -> wait_105
* [Move on] Narrator: You move on. Visits here: {section_105}.
- -> section_106
= detail_105
Narrator: A detail about trip 105: {parity(105)} and {RANDOM(1, 6)} stops.
->->
= aside_105
Narrator: (An aside in scene 105.)
-> DONE
== section_106 ==
#Location(place_1,center)@0
Narrator: Scene 106 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 106. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 6: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_106
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(106)} hours, I think.
  -> detail_106 ->
  -> chat_106
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_106
  -> chat_106
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_106
= chat_106
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_106) Narrator: The wind picks up in scene 106.
* {wait_106 < 2} [Wait a little] Narrator: You wait. -> wait_106
* [Move on] Narrator: You move on. Visits here: {section_106}.
- -> section_107
= detail_106
Narrator: A detail about trip 106: {parity(106)} and {RANDOM(1, 6)} stops.
->->
= aside_106
Narrator: (An aside in scene 106.)
-> DONE
== section_107 ==
#Location(place_2,center)@0
Narrator: Scene 107 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 107. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 7: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_107
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(107)} hours, I think.
  -> detail_107 ->
  -> chat_107
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_107
  -> chat_107
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_107
= chat_107
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_107) Narrator: The wind picks up in scene 107.
* {wait_107 < 2} [Wait a little] Narrator: You wait. -> wait_107
* [Move on] Narrator: You move on. Visits here: {section_107}.
- -> section_108
= detail_107
Narrator: A detail about trip 107: {parity(107)} and {RANDOM(1, 6)} stops.
->->
= aside_107
Narrator: (An aside in scene 107.)
-> DONE
== section_108 ==
#Location(place_3,center)@0
Narrator: Scene 108 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 108. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 8: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_108
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(108)} hours, I think.
  -> detail_108 ->
  -> chat_108
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_108
  -> chat_108
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_108
= chat_108
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_108) Narrator: The wind picks up in scene 108.
* {wait_108 < 2} [Wait a little] Narrator: You wait. -> wait_108
* [Move on] Narrator: You move on. Visits here: {section_108}.
- -> section_109
= detail_108
Narrator: A detail about trip 108: {parity(108)} and {RANDOM(1, 6)} stops.
->->
= aside_108
Narrator: (An aside in scene 108.)
-> DONE
== section_109 ==
#Location(place_4,center)@0
Narrator: Scene 109 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 109. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 9: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_109
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(109)} hours, I think.
  -> detail_109 ->
  -> chat_109
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_109
  -> chat_109
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_109
= chat_109
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_109) Narrator: The wind picks up in scene 109.
* {wait_109 < 2} [Wait a little] Narrator: You wait. -> wait_109
* [Move on] Narrator: You move on. Visits here: {section_109}.
- -> section_110
= detail_109
Narrator: A detail about trip 109: {parity(109)} and {RANDOM(1, 6)} stops.
->->
= aside_109
Narrator: (An aside in scene 109.)
-> DONE
== section_110 ==
#Location(place_5,center)@0
Narrator: Scene 110 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 110. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 10: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_110
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(110)} hours, I think.
  -> detail_110 ->
  -> chat_110
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_110
  -> chat_110
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_110
= chat_110
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_110) Narrator: The wind picks up in scene 110.
* {wait_110 < 2} [Wait a little] Narrator: You wait. -> wait_110
* [Move on] Narrator: You move on. Visits here: {section_110}.
- -> section_111
= detail_110
Narrator: A detail about trip 110: {parity(110)} and {RANDOM(1, 6)} stops.
->->
= aside_110
Narrator: (An aside in scene 110.)
-> DONE
== section_111 ==
#Location(place_6,center)@0
Narrator: Scene 111 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 111. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.3
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 11: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_111
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(111)} hours, I think.
  -> detail_111 ->
  -> chat_111
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_111
  -> chat_111
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_111
= chat_111
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_111) Narrator: The wind picks up in scene 111.
* {wait_111 < 2} [Wait a little] Narrator: You wait. -> wait_111
* [Move on] Narrator: You move on. Visits here: {section_111}.
- -> section_112
= detail_111
Narrator: A detail about trip 111: {parity(111)} and {RANDOM(1, 6)} stops.
->->
= aside_111
Narrator: (An aside in scene 111.)
-> DONE
== section_112 ==
#Location(place_0,center)@0
Narrator: Scene 112 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 112. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.4
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 12: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_112
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(112)} hours, I think.
  -> detail_112 ->
  -> chat_112
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_112
  -> chat_112
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_112
= chat_112
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_112) Narrator: The wind picks up in scene 112.
* {wait_112 < 2} [Wait a little] Narrator: You wait. -> wait_112
* [Move on] Narrator: You move on. Visits here: {section_112}.
- -> section_113
= detail_112
Narrator: A detail about trip 112: {parity(112)} and {RANDOM(1, 6)} stops.
->->
= aside_112
Narrator: (An aside in scene 112.)
-> DONE
== section_113 ==
#Location(place_1,center)@0
Narrator: Scene 113 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 113. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.5
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 13: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_113
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(113)} hours, I think.
  -> detail_113 ->
  -> chat_113
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_113
  -> chat_113
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_113
= chat_113
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_113) Narrator: The wind picks up in scene 113.
* {wait_113 < 2} [Wait a little] Narrator: You wait. -> wait_113
* [Move on] Narrator: You move on. Visits here: {section_113}.
- -> section_114
= detail_113
Narrator: A detail about trip 113: {parity(113)} and {RANDOM(1, 6)} stops.
->->
= aside_113
Narrator: (An aside in scene 113.)
-> DONE
== section_114 ==
#Location(place_2,center)@0
Narrator: Scene 114 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 114. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.6
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 14: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_114
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(114)} hours, I think.
  -> detail_114 ->
  -> chat_114
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_114
  -> chat_114
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_114
= chat_114
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_114) Narrator: The wind picks up in scene 114.
* {wait_114 < 2} [Wait a little] Narrator: You wait. -> wait_114
* [Move on] Narrator: You move on. Visits here: {section_114}.
- -> section_115
= detail_114
Narrator: A detail about trip 114: {parity(114)} and {RANDOM(1, 6)} stops.
->->
= aside_114
Narrator: (An aside in scene 114.)
-> DONE
== section_115 ==
#Location(place_3,center)@0
Narrator: Scene 115 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 115. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.7
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 15: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_115
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(115)} hours, I think.
  -> detail_115 ->
  -> chat_115
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_115
  -> chat_115
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_115
= chat_115
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_115) Narrator: The wind picks up in scene 115.
* {wait_115 < 2} [Wait a little] Narrator: You wait. -> wait_115
* [Move on] Narrator: You move on. Visits here: {section_115}.
- -> section_116
= detail_115
Narrator: A detail about trip 115: {parity(115)} and {RANDOM(1, 6)} stops.
->->
= aside_115
Narrator: (An aside in scene 115.)
-> DONE
== section_116 ==
#Location(place_4,center)@0
Narrator: Scene 116 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 116. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.8
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 16: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_116
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(116)} hours, I think.
  -> detail_116 ->
  -> chat_116
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_116
  -> chat_116
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_116
= chat_116
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_116) Narrator: The wind picks up in scene 116.
* {wait_116 < 2} [Wait a little] Narrator: You wait. -> wait_116
* [Move on] Narrator: You move on. Visits here: {section_116}.
- -> section_117
= detail_116
Narrator: A detail about trip 116: {parity(116)} and {RANDOM(1, 6)} stops.
->->
= aside_116
Narrator: (An aside in scene 116.)
-> DONE
== section_117 ==
#Location(place_5,center)@0
Narrator: Scene 117 opens on a quiet street. #Music(track_0)@0.5
{mainCharacter}: Scene 117. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.0
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 17: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_117
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(117)} hours, I think.
  -> detail_117 ->
  -> chat_117
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_117
  -> chat_117
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_117
= chat_117
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_117) Narrator: The wind picks up in scene 117.
* {wait_117 < 2} [Wait a little] Narrator: You wait. -> wait_117
* [Move on] Narrator: You move on. Visits here: {section_117}.
- -> section_118
= detail_117
Narrator: A detail about trip 117: {parity(117)} and {RANDOM(1, 6)} stops.
->->
= aside_117
Narrator: (An aside in scene 117.)
-> DONE
== section_118 ==
#Location(place_6,center)@0
Narrator: Scene 118 opens on a quiet street. #Music(track_1)@0.5
{mainCharacter}: Scene 118. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.1
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 18: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_118
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(118)} hours, I think.
  -> detail_118 ->
  -> chat_118
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_118
  -> chat_118
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_118
= chat_118
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_118) Narrator: The wind picks up in scene 118.
* {wait_118 < 2} [Wait a little] Narrator: You wait. -> wait_118
* [Move on] Narrator: You move on. Visits here: {section_118}.
- -> section_119
= detail_118
Narrator: A detail about trip 118: {parity(118)} and {RANDOM(1, 6)} stops.
->->
= aside_118
Narrator: (An aside in scene 118.)
-> DONE
== section_119 ==
#Location(place_0,center)@0
Narrator: Scene 119 opens on a quiet street. #Music(track_2)@0.5
{mainCharacter}: Scene 119. Trust {trust}, affection {affection}. #Emotion({mainCharacter},think)@0.2
Leo: {~Right.|Sure.|Of course.|Hm.} We are {&almost|nearly|really} there{affection > 3:, friend|}.
{mood ? happy: Leo grins.|Leo frowns.} {coins > 19: You still have coins.|You are broke.}
* [Talk about the weather] {mainCharacter}: Lovely weather today.
  ~ affection += 1
  Leo: It really is. #Sound(birds)@0
  -> chat_119
* [Talk about the trip] {mainCharacter}: How long is the trip?
  ~ trust += 1
  Leo: About {hours(119)} hours, I think.
  -> detail_119 ->
  -> chat_119
* {coins > 2} [Buy a coffee] {mainCharacter}: Two coffees, please.
  ~ coins -= 2
  ~ mood = happy
  <- aside_119
  -> chat_119
+ [Say nothing] {mainCharacter}: ...
  ~ mood = calm
  -> chat_119
= chat_119
Leo: {So, where were we?|Anyway.|Let us keep going.}
- (wait_119) Narrator: The wind picks up in scene 119.
* {wait_119 < 2} [Wait a little] Narrator: You wait. -> wait_119
* [Move on] Narrator: You move on. Visits here: {section_119}.
- -> finale
= detail_119
Narrator: A detail about trip 119: {parity(119)} and {RANDOM(1, 6)} stops.
->->
= aside_119
Narrator: (An aside in scene 119.)
-> DONE
== finale ==
Narrator: The end, {mainCharacter}. Affection {affection}, trust {trust}, coins {coins}.
#ChapterEnd()@0
-> END
== function hours(n) ==
~ return n % 5 + 2
== function parity(n) ==
{n % 2 == 0: even|odd}
~ return n
