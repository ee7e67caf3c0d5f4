/*
 * Resolves book content by walking from a book key down to a chapter, character, asset, sprite or
 * text block. TryGetBook is the common first step, and chapter lookups then go through ChapterOf,
 * so a miss is logged at the level where the walk stops and the callers above just pass on the
 * failure. Out results are reset before the search, so a caller never sees a value left from an
 * earlier call; the stage side is the exception, as it is also an input. Nothing is cached: the
 * lists are scanned from the front on every call.
 */
#include "content/config/ConfigData.h"

#include "engine/Debug.h"

namespace Talewind::Configs {

namespace {

using Game::Books::Book;

std::string Text(const IdKeyBase& key) { return key.ToString(); }

// Linear scan that needs an `item` member comparable with the key. With duplicates the earliest
// entry wins: for keys A, B, B a search for B gives index 1. The result points into the list, so
// it is valid only while that vector is left unchanged; null means no match.
template <class TEntry, class TKey>
const TEntry* FirstWithKey(const std::vector<TEntry>& list, const TKey& key) {
    for (const auto& entry : list) {
        if (entry.item == key) return &entry;
    }
    return nullptr;
}

void Warn(const std::string& text) { engine::Debug::LogWarning(text); }

} // namespace

const ConfigData::ConfigBook* ConfigData::FindBook(const Book::Item& bookItem) const {
    return FirstWithKey(books, bookItem);
}

// There are two different misses: no entry has the key, or the entry exists but its book reference
// is unset. A later duplicate of the key is not tried when the first entry is unset. The pointer
// handed out is borrowed from the entry's reference, so callers must not delete it.
bool ConfigData::TryGetBook(const Book::Item& bookItem, const BookData*& book) const {
    book = nullptr;
    const ConfigBook* entry = FindBook(bookItem);
    if (!entry) {
        Warn("Can't find book " + Text(bookItem));
        return false;
    }
    if (!entry->book) {
        Warn(Text(bookItem) + " Book not set");
        return false;
    }
    book = entry->book.get();
    return true;
}

const ChapterData* ConfigData::ChapterOf(const BookData& book, const Book::Item& bookItem, int32_t chapterIndex) const {
    // Indexes are zero-based: with 3 chapters 0 to 2 pass, while 3 and -1 are refused. The
    // negative test has to come before the cast, which would turn -1 into a huge size_t. With no
    // chapters every index misses.
    if (chapterIndex < 0 || static_cast<size_t>(chapterIndex) >= book.chapters.size()) {
        Warn("Can't find book " + Text(bookItem) + " chapter " + std::to_string(chapterIndex));
        return nullptr;
    }
    const auto& slot = book.chapters[static_cast<size_t>(chapterIndex)];
    // An index in range can still name an empty slot. This is logged as an error, whereas an index
    // out of range is only a warning.
    if (!slot) {
        engine::Debug::LogError("Book " + Text(bookItem) + " chapter with index " + std::to_string(chapterIndex) +
                                " not set");
        return nullptr;
    }
    return slot.get();
}

bool ConfigData::TryGetBookChapter(const Book::Item& bookItem, int32_t chapterIndex, const ChapterData*& chapter) const {
    chapter = nullptr;
    const BookData* book = nullptr;
    if (!TryGetBook(bookItem, book)) return false;
    chapter = ChapterOf(*book, bookItem, chapterIndex);
    return chapter != nullptr;
}

bool ConfigData::TryGetBookMainCharacter(const Book::Item& bookItem, int32_t chapterIndex,
                                         Game::Characters::CharacterItem& characterItem) const {
    const ChapterData* chapter = nullptr;
    if (!TryGetBookChapter(bookItem, chapterIndex, chapter)) {
        characterItem = Game::Characters::CharacterItem();
        return false;
    }
    characterItem = chapter->MainCharacterItem();
    return true;
}

bool ConfigData::TryGetBookCharacterSide(const Book::Item& bookItem, int32_t chapterIndex,
                                         const Game::Characters::CharacterItem& characterItem,
                                         Game::CharacterSide& side) const {
    // `side` is read before it is written, so the caller must initialise it; pass Default to have
    // a side chosen. Any other value returns here without checking that the book or chapter
    // exists.
    if (side != Game::CharacterSide::Default) return true;
    const ChapterData* chapter = nullptr;
    if (!TryGetBookChapter(bookItem, chapterIndex, chapter)) {
        side = Game::CharacterSide::Left;
        return false;
    }
    // If the chapter's main character is A, asking for A gives Left and asking for B gives Right.
    // The character is not looked up in the book, so an unknown key also gives Right with true.
    side = chapter->mainCharacterItem == characterItem ? Game::CharacterSide::Left : Game::CharacterSide::Right;
    return true;
}

bool ConfigData::TryGetBookCharacter(const Book::Item& bookItem, const Game::Characters::CharacterItem& characterItem,
                                     const CharacterData*& character) const {
    character = nullptr;
    const BookData* book = nullptr;
    if (!TryGetBook(bookItem, book)) return false;
    const BookData::BookCharacter* entry = FirstWithKey(book->characters, characterItem);
    if (!entry) {
        Warn("Can't find book " + Text(bookItem) + " character " + Text(characterItem));
        return false;
    }
    // The book may list a character whose data is unset; it has its own message, so the log tells
    // it from a character that isn't listed.
    if (!entry->data) {
        Warn("Book " + Text(bookItem) + " character " + Text(characterItem) + " not set");
        return false;
    }
    character = entry->data.get();
    return true;
}

bool ConfigData::TryGetBookCharacterAsset(const Book::Item& bookItem, const Game::Characters::CharacterItem& characterItem,
                                          std::string& assetName) const {
    assetName.clear();
    const CharacterData* character = nullptr;
    if (!TryGetBookCharacter(bookItem, characterItem, character)) return false;
    if (!character->prefab) {
        Warn("Can't find book " + Text(bookItem) + " character " + Text(characterItem) + " prefab");
        return false;
    }
    assetName = character->prefab->AssetGUID();
    return true;
}

// Shared body of the location, cutscene, music and sound lookups. `list` is a pointer to a
// BookData member, so the caller picks the list before the book is known and it is applied once
// the book is found. `word` only goes into the log text. TEntry needs an `item` key and a `prefab`
// that can be unset.
template <class TEntry, class TKey>
bool ConfigData::TryGetAsset(const Book::Item& bookItem, const std::vector<TEntry> BookData::*list, const TKey& item,
                             const char* word, std::string& assetName) const {
    assetName.clear();
    const BookData* book = nullptr;
    if (!TryGetBook(bookItem, book)) return false;
    const TEntry* entry = FirstWithKey(book->*list, item);
    // Built before the checks because both messages start with it; the second one adds " prefab"
    // to show that the entry was found but has no asset.
    std::string what = "Can't find book " + Text(bookItem) + " " + word + " " + Text(item);
    if (!entry) {
        Warn(what);
        return false;
    }
    if (!entry->prefab) {
        Warn(what + " prefab");
        return false;
    }
    assetName = entry->prefab->AssetGUID();
    return true;
}

bool ConfigData::TryGetBookLocationAsset(const Book::Item& bookItem, const Game::Locations::LocationItem& item,
                                         std::string& assetName) const {
    return TryGetAsset(bookItem, &BookData::locations, item, "location", assetName);
}

bool ConfigData::TryGetBookCutsceneAsset(const Book::Item& bookItem, const Game::Cutscenes::CutsceneItem& item,
                                         std::string& assetName) const {
    return TryGetAsset(bookItem, &BookData::cutscenes, item, "cutscene", assetName);
}

// Music and sound use the same key type but separate lists, so a key found by one lookup may miss
// in the other.
bool ConfigData::TryGetBookMusicAsset(const Book::Item& bookItem, const Game::Audios::AudioItem& item,
                                      std::string& assetName) const {
    return TryGetAsset(bookItem, &BookData::musics, item, "music", assetName);
}

bool ConfigData::TryGetBookSoundAsset(const Book::Item& bookItem, const Game::Audios::AudioItem& item,
                                      std::string& assetName) const {
    return TryGetAsset(bookItem, &BookData::sounds, item, "sound", assetName);
}

bool ConfigData::TryGetBookCharacteristicSprite(const Book::Item& bookItem,
                                                const Game::Characteristics::Characteristic::Item& characteristicItem,
                                                SpriteReference& sprite) const {
    sprite = SpriteReference();
    const BookData* book = nullptr;
    if (!TryGetBook(bookItem, book)) return false;
    const auto* entry = FirstWithKey(book->characteristics, characteristicItem);
    if (!entry) {
        Warn("Can't find book " + Text(bookItem) + " characteristic " + Text(characteristicItem));
        return false;
    }
    // Unlike the asset lookups, an unset value is not a miss here: true means only that the entry
    // exists, so callers must check the sprite before using it.
    sprite = entry->sprite;
    return true;
}

bool ConfigData::TryGetBookSympathySprite(const Book::Item& bookItem, const Game::Sympathies::Sympathy::Item& sympathyItem,
                                          SpriteReference& sprite) const {
    sprite = SpriteReference();
    const BookData* book = nullptr;
    if (!TryGetBook(bookItem, book)) return false;
    const auto* entry = FirstWithKey(book->sympathies, sympathyItem);
    if (!entry) {
        Warn("Can't find book " + Text(bookItem) + " sympathy " + Text(sympathyItem));
        return false;
    }
    sprite = entry->sprite;
    return true;
}

// A missing book and a book without characteristics both give an empty list; only the former is
// logged. Duplicate keys are kept.
std::vector<Game::Characteristics::Characteristic::Item> ConfigData::GetBookCharacteristics(const Book::Item& bookItem) const {
    std::vector<Game::Characteristics::Characteristic::Item> keys;
    const BookData* book = nullptr;
    if (!TryGetBook(bookItem, book)) return keys;
    for (const auto& entry : book->characteristics) keys.push_back(entry.item);
    return keys;
}

std::shared_ptr<const BookBlocks::BookBlock> ConfigData::GetBookBlock(const Book::Item& bookItem, int32_t chapterIndex,
                                                                      const BookBlocks::BookBlockItem& blockItem) const {
    // Created up front so that each miss below can return a real block instead of null, which lets
    // TryGetBookBlockText read `texts` without a null check.
    auto empty = std::make_shared<const BookBlocks::BookBlock>();
    const BookData* book = nullptr;
    if (!TryGetBook(bookItem, book)) return empty;
    const ChapterData* chapter = ChapterOf(*book, bookItem, chapterIndex);
    if (!chapter) return empty;
    // Common start of both messages, for example "Book X chapter 2 blocksData", followed by " not
    // set" or by the block key and " not found".
    std::string where = "Book " + Text(bookItem) + " chapter " + std::to_string(chapterIndex) + " blocksData";
    if (!chapter->blocksData) {
        Warn(where + " not set");
        return empty;
    }
    std::shared_ptr<const BookBlocks::BookBlock> block;
    if (chapter->blocksData->TryGetBlock(blockItem, block)) return block;
    Warn(where + " " + Text(blockItem) + " not found");
    return empty;
}

bool ConfigData::TryGetBookBlockText(const Book::Item& bookItem, int32_t chapterIndex,
                                     const BookBlocks::BookBlockItem& blockItem, Localization::Language language,
                                     std::string& text) const {
    text.clear();
    // Misses of the book, chapter or block are logged in this call and come back as an empty
    // block, so they end in the same false as a missing language. The local shared pointer keeps
    // the block alive while its text is copied.
    auto block = GetBookBlock(bookItem, chapterIndex, blockItem);
    auto it = block->texts.find(language);
    if (it == block->texts.end()) return false;
    text = it->second;
    return true;
}

// Drops the success flag, so a miss and a stored empty text both come back as an empty string. Use
// TryGetBookBlockText where the difference matters.
std::string ConfigData::GetBookBlockText(const Book::Item& bookItem, int32_t chapterIndex,
                                         const BookBlocks::BookBlockItem& blockItem, Localization::Language language) const {
    std::string text;
    TryGetBookBlockText(bookItem, chapterIndex, blockItem, language, text);
    return text;
}

} // namespace Talewind::Configs
