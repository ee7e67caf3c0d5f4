#pragma once
// How the lines and names of a node book are built, from whichever saves the caller reads: the game
// controller its working copy, the cutscene texts the stored saves.
//
// A block's template is composite-formatted with the node's values (the template as written when it
// does not fit them); each book character's tag "<id>" becomes its player-set name in force at the
// chapter, else its configured display name localised. Names the player typed are shown as
// GameController::ShownName makes them; configured names are content.
#include "content/config/ConfigData.h"
#include "content/localisation/Language.h"
#include "content/saves/Keys.h"
#include "content/saves/SaveBook.h"

#include <string>
#include <vector>

namespace Talewind::Game {

class BlockTexts {
public:
    /// `pattern` with `values` in its items; `pattern` unchanged when formatting fails.
    static std::string Format(const std::string& pattern, const std::vector<std::string>& values);
    /// Every "<id>" of a book character replaced (a missing character save is created in `saves`).
    static std::string ReplaceCharacterNames(const Configs::ConfigData& config, const Books::Book::Item& bookItem,
                                             int32_t chapterIndex, SaveBook& saves, Localization::Language language,
                                             std::string text);
    /// The speaker's shown name: the player-set name, else the saved display-name key or the configured
    /// one, localised.
    static std::string CharacterName(const Configs::ConfigData& config, const Books::Book::Item& bookItem,
                                     int32_t chapterIndex, SaveBook& saves, const Characters::CharacterItem& characterItem,
                                     Localization::Language language);
};

} // namespace Talewind::Game
