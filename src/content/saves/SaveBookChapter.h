#pragma once
// The scene state of one chapter of a node book, and the chapter records of a save.
#include "content/saves/CharacterSide.h"
#include "content/saves/Keys.h"
#include "engine/Math.h"
#include "foundation/utilities/Record.h"
#include "foundation/utilities/SerializedDictionary.h"

#include <optional>
#include <string>
#include <vector>

namespace Talewind::Game {

class SaveBookChapter {
public:
    /// An option taken in a choice: the choice's text block and the option's.
    struct ChosenChoice {
        BookBlocks::BookBlockItem blockItem;
        BookBlocks::BookBlockItem choiceBlockItem;
        NIMBREL_RECORD(ChosenChoice, blockItem, choiceBlockItem)
    };
    /// A phone-chat message shown, with the side its character had then.
    struct PhoneDialog {
        CharacterSide side = CharacterSide::Default;
        Characters::CharacterItem characterItem;
        BookBlocks::BookBlockItem blockItem;
        NIMBREL_RECORD(PhoneDialog, side, characterItem, blockItem)
    };

    std::vector<ChosenChoice> chosenChoices;
    std::vector<PhoneDialog> phoneDialogs;
    std::string currentFlow;
    /// The last checkpoint's id; none when a story node set it so (then no block matches it).
    std::optional<std::string> currentSaveId = std::string();
    Locations::LocationItem currentLocationItem;
    Audios::AudioItem currentMusicItem;
    bool isMusicPaused = false;
    engine::Vector3 locationPosition{0, 0, 0};
    engine::Vector3 locationScale{0, 0, 0};
    engine::Color locationsFade{0, 0, 0, 0};
    engine::Color charactersFade{0, 0, 0, 0};
    engine::Color cutscenesFade{0, 0, 0, 0};
    engine::Color uiFade{0, 0, 0, 1};

    std::vector<ChosenChoice>& ChosenChoices() { return chosenChoices; }
    std::vector<PhoneDialog>& PhoneDialogs() { return phoneDialogs; }

    /// Back to the constructor's state (the lists are emptied in place).
    void Clear();

    NIMBREL_RECORD(SaveBookChapter, chosenChoices, phoneDialogs, currentFlow, currentSaveId, currentLocationItem,
                   currentMusicItem, isMusicPaused, locationPosition, locationScale, locationsFade, charactersFade,
                   cutscenesFade, uiFade)
};

class SaveBookChapters {
public:
    using Chapters = Nimbrel::Utilities::SerializedDictionary<int32_t, SaveBookChapter>;
    Chapters chapters;

    /// The chapter's record, created and stored when missing. The reference stays valid while the save
    /// lives.
    SaveBookChapter& Get(int32_t chapterIndex) { return chapters[chapterIndex]; }

    NIMBREL_RECORD(SaveBookChapters, chapters)
};

} // namespace Talewind::Game
