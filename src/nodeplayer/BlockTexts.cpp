/*
 * Builds shown lines and names without keeping state between calls. Format fills a template,
 * ReplaceCharacterNames swaps character tags in a text, and CharacterName finds one speaker's
 * name. Both name lookups prefer the typed name saved for the chapter and fall back to localised
 * content.
 */
#include "nodeplayer/BlockTexts.h"

#include "base/Format.h"
#include "content/localisation/LocalizationManager.h"
#include "nodeplayer/GameController.h"

#include <exception>

namespace Talewind::Game {

std::string BlockTexts::Format(const std::string& pattern, const std::vector<std::string>& values) {
    try {
        std::vector<base::FormatArg> args(values.begin(), values.end());
        return base::FormatArgs(pattern, args);
    } catch (const std::exception&) {
        // A template that does not fit its values is shown as written.
        return pattern;
    }
}

std::string BlockTexts::ReplaceCharacterNames(const Configs::ConfigData& config, const Books::Book::Item& bookItem,
                                              int32_t chapterIndex, SaveBook& saves, Localization::Language language,
                                              std::string text) {
    const Configs::BookData* book = nullptr;
    // A book missing from the configuration leaves the text with its tags.
    if (!config.TryGetBook(bookItem, book)) return text;
    for (const Configs::BookData::BookCharacter& entry : book->characters) {
        const Configs::CharacterData* data = entry.Data();
        if (!data) continue;
        const std::string typed = saves.characters.Get(entry.item).name.Get(chapterIndex, "");
        const std::string name = typed.empty() ? Localization::LocalizationManager::Localize(data->displayedName, language)
                                               : GameController::ShownName(typed);
        const std::string tag = "<" + entry.item.ToString() + ">";
        // The search resumes after the inserted name, so a name containing its own tag cannot loop
        // forever. With tag "<7>" and name "Ann", "Hi <7>!" matches at 3 and resumes at 6.
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + name.size())) {
            text.replace(at, tag.size(), name);
        }
    }
    return text;
}

std::string BlockTexts::CharacterName(const Configs::ConfigData& config, const Books::Book::Item& bookItem,
                                      int32_t chapterIndex, SaveBook& saves, const Characters::CharacterItem& characterItem,
                                      Localization::Language language) {
    SaveBookCharacter& saved = saves.characters.Get(characterItem);
    const std::string typed = saved.name.Get(chapterIndex, "");
    if (!typed.empty()) return GameController::ShownName(typed);
    // The saved key wins over the configured one, which is looked up only when the saved key is
    // empty. If neither exists, the empty key goes to Localize.
    std::string key = saved.displayName.Get(chapterIndex, "");
    const Configs::CharacterData* data = nullptr;
    if (key.empty() && config.TryGetBookCharacter(bookItem, characterItem, data)) key = data->displayedName;
    return Localization::LocalizationManager::Localize(key, language);
}

} // namespace Talewind::Game
