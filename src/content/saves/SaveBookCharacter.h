#pragma once
// The saved state of one story character of a node book: names, looks and side per chapter (snapshot
// rule: the entry of the highest chapter from the one asked down to 0), the dress lists, named dress
// sets and the wardrobe outfits made available.
#include "content/saves/CharacterDressItem.h"
#include "content/saves/CharacterSide.h"
#include "content/saves/ChapterVariables.h"
#include "content/saves/Keys.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Talewind::Game {

/// One value per chapter under the snapshot rule. JSON: {"values":{"keyData":[...],"valueData":[...]}}.
template <class TValue>
class SaveBookChapterPart {
public:
    static constexpr int32_t FIRST_CHAPTER_INDEX = 0;
    using Values = ChapterValues<TValue>;
    Values values;

    /// Stores `value` at exactly `chapterIndex`.
    void Set(int32_t chapterIndex, TValue value) { values.insert_or_assign(chapterIndex, std::move(value)); }
    /// Removes the entry at exactly `chapterIndex`, if any.
    void Clear(int32_t chapterIndex) { values.erase(chapterIndex); }
    /// The value in force at `chapterIndex`, else `def`.
    TValue Get(int32_t chapterIndex, TValue def) const {
        const TValue* value = values.InForce(chapterIndex);
        return value ? *value : def;
    }

    static constexpr auto Fields() {
        return std::make_tuple(Nimbrel::Utilities::Field("values", &SaveBookChapterPart::values));
    }
};

/// A key per chapter: without a default, a miss gives a new unset key (not stored).
template <class TKey>
class SaveBookChapterKeyPart : public SaveBookChapterPart<TKey> {
public:
    using SaveBookChapterPart<TKey>::Get;
    TKey Get(int32_t chapterIndex) const { return Get(chapterIndex, TKey()); }
    /// `def` may be absent (nullptr): a miss then gives a new unset key.
    TKey Get(int32_t chapterIndex, const TKey* def) const { return Get(chapterIndex, def ? *def : TKey()); }
};

using SaveBookCharacterName = SaveBookChapterPart<std::string>;
using SaveBookCharacterSide = SaveBookChapterPart<CharacterSide>;
using SaveBookCharacterVariant = SaveBookChapterKeyPart<Characters::CharacterVariant::Item>;
using SaveBookCharacterAppearance = SaveBookChapterKeyPart<Characters::CharacterAppearance::Item>;
using SaveBookCharacterRace = SaveBookChapterKeyPart<Characters::CharacterRace::Item>;

/// The dresses a character wears, at most one per layer when filled through Set.
class DressItems {
public:
    std::vector<Characters::CharacterDressItem> items;

    const std::vector<Characters::CharacterDressItem>& Items() const { return items; }
    /// Takes off every dress on the new dress's layer, then puts the dress on.
    void Set(const Characters::CharacterDressItem& dress);
    /// Removes the first dress equal to `dress` (same id and layer).
    void Remove(const Characters::CharacterDressItem& dress);
    void Clear() { items.clear(); }
    /// Removes every dress on `layer`.
    void Clear(const Characters::CharacterDressLayer& layer);

    NIMBREL_RECORD(DressItems, items)
};

/// Dress lists per chapter. A list is shared by all later chapters until one of them gets its own:
/// Get returns the stored list in force, which writers change in place.
class SaveBookCharacterDresses {
public:
    static constexpr int32_t FIRST_CHAPTER_INDEX = 0;
    using DressValues = ChapterValues<DressItems>;
    DressValues values;

    /// The stored list in force at `chapterIndex`; when none, a new empty list stored at exactly that
    /// index (also a negative one). The reference stays valid while this object lives.
    DressItems& Get(int32_t chapterIndex);
    void Clear(int32_t chapterIndex) { values.erase(chapterIndex); }

    NIMBREL_RECORD(SaveBookCharacterDresses, values)
};

/// Named dress sets. The map travels only as the JSON text "saveDressesData" (written just before the
/// object is written, the map rebuilt just after it is read; an unreadable text gives no sets).
class SaveBookCharacterSaveDresses {
public:
    using SaveDresses = Nimbrel::Utilities::SerializedDictionary<std::string, SaveBookCharacterDresses>;
    SaveDresses saveDresses;

    /// The set named `name` (ordinal), created and stored when missing.
    SaveBookCharacterDresses& Get(const std::string& name) { return saveDresses[name]; }
    /// Every set loses its entry at exactly `chapterIndex`.
    void Clear(int32_t chapterIndex) {
        for (auto& [name, set] : saveDresses) set.Clear(chapterIndex);
    }

    /// The text last written or read.
    const std::string& SaveDressesData() const { return saveDressesData; }
    void WriteJson(Nimbrel::Utilities::Json& j) const;
    void ReadJson(const Nimbrel::Utilities::Json& j);

private:
    mutable std::string saveDressesData;
};

/// The wardrobe outfits made available to the character in this book (not per chapter).
class SaveBookCharacterWardrobeDresses {
public:
    std::vector<Wardrobes::WardrobeDress::Item> items;

    const std::vector<Wardrobes::WardrobeDress::Item>& Items() const { return items; }
    /// Appends `dress` unless a key with the same id is already there.
    void Add(const Wardrobes::WardrobeDress::Item& dress);
    void Clear() { items.clear(); }

    NIMBREL_RECORD(SaveBookCharacterWardrobeDresses, items)
};

class SaveBookCharacter {
public:
    SaveBookCharacterName name;
    SaveBookCharacterName displayName;
    SaveBookCharacterVariant variant;
    SaveBookCharacterAppearance appearance;
    SaveBookCharacterRace race;
    SaveBookCharacterSide side;
    SaveBookCharacterDresses dresses;
    SaveBookCharacterSaveDresses saveDresses;
    SaveBookCharacterWardrobeDresses wardrobeDresses;

    SaveBookCharacterName& Name() { return name; }
    SaveBookCharacterName& DisplayName() { return displayName; }
    SaveBookCharacterVariant& Variant() { return variant; }
    SaveBookCharacterAppearance& Appearance() { return appearance; }
    SaveBookCharacterRace& Race() { return race; }
    SaveBookCharacterSide& Side() { return side; }
    SaveBookCharacterDresses& Dresses() { return dresses; }
    SaveBookCharacterSaveDresses& SaveDresses() { return saveDresses; }
    SaveBookCharacterWardrobeDresses& WardrobeDresses() { return wardrobeDresses; }

    /// Forgets what chapter `chapterIndex` recorded: names, variant, race and side at that index, the
    /// dress list in force there (emptied, created when missing) and the named sets' entries at that
    /// index. The appearance and the wardrobe outfits stay.
    void Clear(int32_t chapterIndex);

    NIMBREL_RECORD(SaveBookCharacter, name, displayName, variant, appearance, race, side, dresses, saveDresses,
                   wardrobeDresses)
};

class SaveBookCharacters {
public:
    using Characters = Nimbrel::Utilities::SerializedDictionary<Game::Characters::CharacterItem, SaveBookCharacter>;
    Characters characters;

    /// The character's record, created and stored when missing.
    SaveBookCharacter& Get(const Game::Characters::CharacterItem& characterItem) { return characters[characterItem]; }
    void Clear(int32_t chapterIndex) {
        for (auto& [item, character] : characters) character.Clear(chapterIndex);
    }

    NIMBREL_RECORD(SaveBookCharacters, characters)
};

} // namespace Talewind::Game
