/*
 * Answers lookups in the content configuration for the editing tools. All state sits in one State
 * object: the clock, the source, the template reader and the cached configuration. Lookups reach
 * the data through Config, which loads it on demand and drops it after ResetConfigTimeSec;
 * FindBook, FindChapter and FindCharacterData narrow it down, and the public getters copy out what
 * they need. Character lists come from the installed template reader instead. A source has to be
 * set first; without one the getters return empty results.
 */
#include "content/editor/ConfigHelper.h"

#include "base/TimeSpan.h"

namespace Talewind::Configs {

namespace {

// The defaults are what Reset returns to: the real clock, no source, no reader and nothing cached.
struct State {
    std::function<base::DateTime()> now = [] { return base::DateTime::Now(); };
    bool started = false;
    // Start of the current cache period. It means something only once started is true.
    base::DateTime lastGetConfigTime;
    // Shared with callers of Config, so dropping it here does not destroy a copy they still hold.
    std::shared_ptr<ConfigData> config;
    std::function<std::shared_ptr<ConfigData>()> source;
    std::function<CharacterTemplateLists(const CharacterData&)> reader;
};

// A local static is built on first use, so callers need not care about the initialisation order of
// other globals.
State& state() {
    static State s;
    return s;
}

template <class TEntry>
auto KeysOf(const std::vector<TEntry>& entries) {
    // decltype does not evaluate front(), so an empty vector is fine here. Keys keep the order of
    // the entries, repeats included.
    std::vector<decltype(entries.front().item)> keys;
    for (const auto& entry : entries) keys.push_back(entry.item);
    return keys;
}

template <class TKey>
std::vector<TKey> IdList(std::vector<TKey> ConfigData::*list) {
    // Holding the shared_ptr keeps the configuration alive while the list is copied out.
    auto config = ConfigHelper::Config();
    return config ? (*config).*list : std::vector<TKey>();
}

} // namespace

std::shared_ptr<ConfigData> ConfigHelper::Config() {
    State& s = state();
    base::DateTime now = s.now();
    // The first call only starts the period. Without this, the time would be measured from a
    // default DateTime.
    if (!s.started) {
        s.started = true;
        s.lastGetConfigTime = now;
    }
    // The period is counted from the last reset, not from the last use, so steady lookups do not
    // postpone a reload. It is checked only when Config is called; no timer runs.
    if ((now - s.lastGetConfigTime).TotalSeconds() >= ResetConfigTimeSec) {
        s.lastGetConfigTime = now;
        s.config = nullptr;
    }
    // A null result from the source is not remembered, so the next call asks again.
    if (!s.config && s.source) s.config = s.source();
    return s.config;
}

void ConfigHelper::SetConfigSource(std::function<std::shared_ptr<ConfigData>()> source) {
    state().source = std::move(source);
    // Drops what the old source gave, so the next lookup loads from the new one. The running
    // period is not restarted.
    state().config = nullptr;
}

void ConfigHelper::SetTemplateReader(std::function<CharacterTemplateLists(const CharacterData&)> reader) {
    state().reader = std::move(reader);
}

void ConfigHelper::SetClock(std::function<base::DateTime()> now) {
    // An empty function brings back the real clock, since calling an empty std::function would
    // throw.
    state().now = now ? std::move(now) : [] { return base::DateTime::Now(); };
}

// Clears the source, reader and clock too, so they must be set again after this.
void ConfigHelper::Reset() { state() = State{}; }

// The first entry with the key wins, and the result is null if that entry has no book assigned.
// The raw pointer belongs to the configuration: use it at once and do not keep it across a later
// call to Config, which may drop the cached copy.
const BookData* ConfigHelper::FindBook(const BookItem& bookItem) {
    auto config = Config();
    if (!config) return nullptr;
    for (const auto& entry : config->books) {
        if (entry.item == bookItem) return entry.book.get();
    }
    return nullptr;
}

const ChapterData* ConfigHelper::FindChapter(const BookItem& bookItem, int32_t chapterIndex) {
    const BookData* book = FindBook(bookItem);
    // The sign is tested before the cast, because -1 as size_t would be a huge index. A slot
    // within range may still hold a null chapter.
    if (!book || chapterIndex < 0 || static_cast<size_t>(chapterIndex) >= book->chapters.size()) return nullptr;
    return book->chapters[static_cast<size_t>(chapterIndex)].get();
}

const CharacterData* ConfigHelper::FindCharacterData(const BookItem& bookItem, const CharacterItem& characterItem) {
    const BookData* book = FindBook(bookItem);
    if (!book) return nullptr;
    for (const auto& entry : book->characters) {
        // A matching entry without data gives null, the same answer as an unknown character.
        if (entry.item == characterItem) return entry.data.get();
    }
    return nullptr;
}

CharacterTemplateLists ConfigHelper::TemplateLists(const BookItem& bookItem, const CharacterItem& characterItem) {
    const CharacterData* data = FindCharacterData(bookItem, characterItem);
    // Calling an empty std::function would throw, so a reader that was not set gives empty lists.
    if (!data || !state().reader) return {};
    // The reader runs on every call; any caching of templates is up to the reader.
    return state().reader(*data);
}

// This group returns the configuration's plain id lists. GetBooks below differs from GetBookItems:
// it takes its keys from the catalogue entries in books.
std::vector<ConfigHelper::BookItem> ConfigHelper::GetBookItems() { return IdList(&ConfigData::bookItems); }
std::vector<Packs::Pack::Item> ConfigHelper::GetPackItems() { return IdList(&ConfigData::packItems); }
std::vector<PackActions::PackActionItem> ConfigHelper::GetPackActionItems() { return IdList(&ConfigData::packActionItems); }
std::vector<Labels::Label::Item> ConfigHelper::GetLabelItems() { return IdList(&ConfigData::labelItems); }
std::vector<Genres::Genre::Item> ConfigHelper::GetGenreItems() { return IdList(&ConfigData::genreItems); }
std::vector<Quests::Quest::Item> ConfigHelper::GetQuestItems() { return IdList(&ConfigData::questItems); }
std::vector<QuestActions::QuestActionItem> ConfigHelper::GetQuestActionItems() {
    return IdList(&ConfigData::questActionItems);
}
std::vector<ShopEvents::ShopEvent::Item> ConfigHelper::GetShopEventItems() { return IdList(&ConfigData::shopEventItems); }

std::vector<ConfigHelper::BookItem> ConfigHelper::GetBooks() {
    auto config = Config();
    return config ? KeysOf(config->books) : std::vector<BookItem>();
}

std::vector<Game::Wardrobes::WardrobeLayer::Item> ConfigHelper::GetWardrobeLayers() {
    auto config = Config();
    return config ? KeysOf(config->wardrobeLayers) : std::vector<Game::Wardrobes::WardrobeLayer::Item>();
}

std::vector<int32_t> ConfigHelper::GetBookChapters(const BookItem& bookItem) {
    std::vector<int32_t> indexes;
    if (const BookData* book = FindBook(bookItem)) {
        // Chapters are known by position: three chapters give 0, 1, 2. Empty slots are counted
        // too, so the indexes stay valid for FindChapter.
        for (size_t i = 0; i < book->chapters.size(); ++i) indexes.push_back(static_cast<int32_t>(i));
    }
    return indexes;
}

std::shared_ptr<const BookBlocks::BookBlock> ConfigHelper::GetBookChapterBookBlock(const BookItem& bookItem,
                                                                                   int32_t chapterIndex,
                                                                                   const BookBlocks::BookBlockItem& blockItem) {
    const ChapterData* chapter = FindChapter(bookItem, chapterIndex);
    std::shared_ptr<const BookBlocks::BookBlock> block;
    if (chapter && chapter->blocksData && chapter->blocksData->TryGetBlock(blockItem, block)) return block;
    // A miss gives a new empty block instead of null, so GetBookChapterBookBlockText can search
    // its texts without a check.
    return std::make_shared<const BookBlocks::BookBlock>();
}

std::string ConfigHelper::GetBookChapterBookBlockText(const BookItem& bookItem, int32_t chapterIndex,
                                                      const BookBlocks::BookBlockItem& blockItem,
                                                      Localization::Language language) {
    auto block = GetBookChapterBookBlock(bookItem, chapterIndex, blockItem);
    auto it = block->texts.find(language);
    // A language without a text looks the same as an unknown block: both give an empty string.
    return it == block->texts.end() ? std::string() : it->second;
}

ConfigHelper::CharacterItem ConfigHelper::GetBookChapterMainCharacter(const BookItem& bookItem, int32_t chapterIndex) {
    const ChapterData* chapter = FindChapter(bookItem, chapterIndex);
    // An unknown book or chapter gives a default key.
    return chapter ? chapter->MainCharacterItem() : CharacterItem();
}

std::vector<std::string> ConfigHelper::GetBookVariables(const BookItem& bookItem) {
    std::vector<std::string> ids;
    if (const BookData* book = FindBook(bookItem)) {
        for (const auto& variable : book->variables) ids.push_back(variable.id);
    }
    return ids;
}

std::string ConfigHelper::GetBookVariableComments(const BookItem& bookItem, const std::string& variableId) {
    if (const BookData* book = FindBook(bookItem)) {
        for (const auto& variable : book->variables) {
            // The first variable with the id wins. An empty result can mean an unknown book, an
            // unknown variable or an empty comment.
            if (variable.id == variableId) return variable.comments;
        }
    }
    return "";
}

// Defines one getter per keyed list of a book. `list` is pasted in as the member name, and its
// entries need an `item` of type Key, since KeysOf returns a vector of exactly that type.
#define TALEWIND_BOOK_KEYS(Name, Key, list)                                  \
    std::vector<Key> ConfigHelper::Name(const BookItem& bookItem) {          \
        const BookData* book = FindBook(bookItem);                           \
        return book ? KeysOf(book->list) : std::vector<Key>();               \
    }
TALEWIND_BOOK_KEYS(GetBookCharacteristics, Game::Characteristics::Characteristic::Item, characteristics)
TALEWIND_BOOK_KEYS(GetBookSympathies, Game::Sympathies::Sympathy::Item, sympathies)
TALEWIND_BOOK_KEYS(GetBookLocations, Game::Locations::LocationItem, locations)
TALEWIND_BOOK_KEYS(GetBookCutscenes, Game::Cutscenes::CutsceneItem, cutscenes)
TALEWIND_BOOK_KEYS(GetBookSounds, Game::Audios::AudioItem, sounds)
TALEWIND_BOOK_KEYS(GetBookMusics, Game::Audios::AudioItem, musics)
TALEWIND_BOOK_KEYS(GetBookCharacters, ConfigHelper::CharacterItem, characters)
#undef TALEWIND_BOOK_KEYS

std::vector<std::string> ConfigHelper::GetBookCharacterDisplayNames(const BookItem& bookItem,
                                                                    const CharacterItem& characterItem) {
    std::vector<std::string> names;
    if (const CharacterData* data = FindCharacterData(bookItem, characterItem)) {
        for (const auto& entry : data->displayNames) names.push_back(entry.name);
    }
    return names;
}

std::vector<Game::Wardrobes::WardrobeDress::Item> ConfigHelper::GetBookCharacterWardrobeDresses(
    const BookItem& bookItem, const CharacterItem& characterItem, const Game::Wardrobes::WardrobeLayer::Item& layerItem) {
    std::vector<Game::Wardrobes::WardrobeDress::Item> dresses;
    if (const CharacterData* data = FindCharacterData(bookItem, characterItem)) {
        for (const auto& dress : data->wardrobeDresses) {
            // Only outfits of the requested layer are returned, in the order the character lists
            // them.
            if (dress.wardrobeLayerItem == layerItem) dresses.push_back(dress.item);
        }
    }
    return dresses;
}

std::vector<Game::Characters::CharacterAppearance::Item> ConfigHelper::GetBookCharacterAppearance(
    const BookItem& bookItem, const CharacterItem& characterItem) {
    // This getter and the five below each fetch the full set of lists and return one of them, so
    // asking for all six runs the reader six times.
    return TemplateLists(bookItem, characterItem).appearances;
}
std::vector<Game::Characters::CharacterVariant::Item> ConfigHelper::GetBookCharacterVariants(const BookItem& bookItem,
                                                                                             const CharacterItem& characterItem) {
    return TemplateLists(bookItem, characterItem).variants;
}
std::vector<std::string> ConfigHelper::GetBookCharacterEmotions(const BookItem& bookItem, const CharacterItem& characterItem) {
    return TemplateLists(bookItem, characterItem).emotions;
}
std::vector<Game::Characters::CharacterDressLayer> ConfigHelper::GetBookCharacterLayers(const BookItem& bookItem,
                                                                                        const CharacterItem& characterItem) {
    return TemplateLists(bookItem, characterItem).layers;
}
std::vector<Game::Characters::CharacterRace::Item> ConfigHelper::GetBookCharacterRaces(const BookItem& bookItem,
                                                                                       const CharacterItem& characterItem) {
    return TemplateLists(bookItem, characterItem).races;
}
std::vector<Game::Characters::CharacterDressItem> ConfigHelper::GetBookCharacterDresses(const BookItem& bookItem,
                                                                                        const CharacterItem& characterItem) {
    return TemplateLists(bookItem, characterItem).dresses;
}

} // namespace Talewind::Configs
