/*
 * Resets a chapter's scene state by assigning each field its initial value again, so a default
 * changed in the header must be changed here too.
 */
#include "content/saves/SaveBookChapter.h"

namespace Talewind::Game {

void SaveBookChapter::Clear() {
    chosenChoices.clear();
    phoneDialogs.clear();
    currentFlow.clear();
    // An empty string, not an absent value: the two are distinct states.
    currentSaveId = std::string();
    currentLocationItem = Locations::LocationItem();
    currentMusicItem = Audios::AudioItem();
    isMusicPaused = false;
    locationPosition = {0, 0, 0};
    locationScale = {0, 0, 0};
    locationsFade = {0, 0, 0, 0};
    charactersFade = {0, 0, 0, 0};
    cutscenesFade = {0, 0, 0, 0};
    uiFade = {0, 0, 0, 1};
}

} // namespace Talewind::Game
