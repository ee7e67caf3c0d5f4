/*
 * Describes a book as plain data: public fields, const accessors over them, and a record list
 * naming the fields that take part in the record. Small nested entry types pair a typed key with
 * what this book attaches to it, such as a sprite, a prefab or a character's data. Chapters and
 * character data are separate configurations reached through ConfigRef. Nothing here validates or
 * synchronises the fields, so rules such as unique keys are up to whoever fills or reads them.
 */
#pragma once
// One book: how it is run, shown and what it is made of.
#include "content/config/CharacterData.h"
#include "content/config/ChapterData.h"
#include "content/config/References.h"
#include "content/saves/Keys.h"

#include <string>
#include <vector>

namespace Talewind::Configs {

class BookData {
public:
    // The numbers are written out, so reordering the names does not change their values.
    enum class BookType : int32_t { Ink = 0, Nodes = 1 };

    // Holds just the label's key; anything else about the label has to be looked up by it. Item()
    // returns a copy, so changing the result leaves the entry as it was.
    struct BookLabel {
        Talewind::Labels::Label::Item item;
        Talewind::Labels::Label::Item Item() const { return item; }
        NIMBREL_RECORD(BookLabel, item)
    };
    struct BookGenre {
        Talewind::Genres::Genre::Item item;
        Talewind::Genres::Genre::Item Item() const { return item; }
        NIMBREL_RECORD(BookGenre, item)
    };
    // Carries no key, unlike most entries here, so an asset can be told apart only by its
    // reference or its place in lobbyAssets.
    struct LobbyAsset {
        OptionalAssetReference prefab;
        const OptionalAssetReference& Prefab() const { return prefab; }
        NIMBREL_RECORD(LobbyAsset, prefab)
    };
    // The id is free text, not a typed key, so the compiler cannot catch a misspelt variable name.
    struct BookVariable {
        std::string id;
        std::string comments;
        const std::string& Id() const { return id; }
        const std::string& Comments() const { return comments; }
        NIMBREL_RECORD(BookVariable, id, comments)
    };
    // Only the key has an accessor; title, description and sprite are read as fields.
    struct BookCharacteristic {
        Game::Characteristics::Characteristic::Item item;
        std::string title;
        std::string description;
        SpriteReference sprite;
        Game::Characteristics::Characteristic::Item Item() const { return item; }
        NIMBREL_RECORD(BookCharacteristic, item, title, description, sprite)
    };
    struct BookSympathy {
        Game::Sympathies::Sympathy::Item item;
        SpriteReference sprite;
        Game::Sympathies::Sympathy::Item Item() const { return item; }
        NIMBREL_RECORD(BookSympathy, item, sprite)
    };
    // Has no accessors; both members are read directly.
    struct BookPhoneImage {
        Game::PhoneImages::PhoneImage::Item item;
        SpriteReference sprite;
        NIMBREL_RECORD(BookPhoneImage, item, sprite)
    };
    /// An entry naming an asset by key (locations, cutscenes, sounds, music tracks).
    template <class TKey>
    struct BookAsset {
        // TKey has to be copyable, because Item() returns it by value.
        TKey item;
        OptionalAssetReference prefab;
        TKey Item() const { return item; }
        const OptionalAssetReference& Prefab() const { return prefab; }
        // Written out by hand in place of the record macro. A new member needs its own Field here,
        // or it stays outside the record. BookAsset names the current instantiation, so the member
        // pointers match each TKey.
        static constexpr auto Fields() {
            return std::make_tuple(Nimbrel::Utilities::Field("item", &BookAsset::item),
                                   Nimbrel::Utilities::Field("prefab", &BookAsset::prefab));
        }
    };
    using BookLocation = BookAsset<Game::Locations::LocationItem>;
    using BookCutscene = BookAsset<Game::Cutscenes::CutsceneItem>;
    using BookSound = BookAsset<Game::Audios::AudioItem>;
    using BookMusic = BookAsset<Game::Audios::AudioItem>;
    struct BookCharacter {
        Game::Characters::CharacterItem item;
        // Refers to a separate configuration that may be unset, so check the pointer from Data()
        // before using it.
        ConfigRef<CharacterData> data;
        // Off by default: a character counts as shown in the lobby only when its entry says so.
        bool showInLobby = false;
        Game::Characters::CharacterItem Item() const { return item; }
        const CharacterData* Data() const { return data.get(); }
        bool ShowInLobby() const { return showInLobby; }
        NIMBREL_RECORD(BookCharacter, item, data, showInLobby)
    };

    // A new book starts as Nodes (1), whereas a zero-initialised BookType elsewhere would be Ink
    // (0).
    BookType type = BookType::Nodes;
    std::string title;
    std::string description;
    bool adultRate = false;
    ObjectTemplateReference bookshelfBookItemPrefab;
    ObjectTemplateReference featuredBookItemPrefab;
    ObjectTemplateReference openBookCoverPrefab;
    // An OptionalAssetReference, while the static cover below is an ObjectTemplateReference, so
    // one cannot simply be assigned to the other.
    OptionalAssetReference animatedCoverPrefab;
    ObjectTemplateReference staticCoverPrefab;
    ObjectTemplateReference openBookBackPrefab;
    OptionalAssetReference lobbyLocation;
    // This and the lists below are plain vectors: they keep their order, accept duplicate keys and
    // need a scan to find an entry by key.
    std::vector<BookLabel> labels;
    std::vector<BookGenre> genres;
    std::vector<LobbyAsset> lobbyAssets;
    std::vector<BookVariable> variables;
    std::vector<BookCharacteristic> characteristics;
    std::vector<BookSympathy> sympathies;
    std::vector<BookPhoneImage> phoneImages;
    std::vector<BookLocation> locations;
    std::vector<BookCutscene> cutscenes;
    // BookSound and BookMusic are two names for the same type, so the compiler does not notice a
    // sound entry put into musics, and functions cannot be overloaded on the two.
    std::vector<BookSound> sounds;
    std::vector<BookMusic> musics;
    /// Reading order; a slot may be unset.
    std::vector<ConfigRef<ChapterData>> chapters;
    // Independent of chapters.size(): a book may have 3 chapter slots and an estimate of 10, and
    // adding a chapter does not change this number.
    int32_t chaptersEstimated = 0;
    std::vector<BookCharacter> characters;

    /// Context key for the editor's pickers; not stored.
    Game::Books::Book::Item BookItem;

    // The accessors return numbers, flags and the type by value, and strings, references and lists
    // by const reference. Such a reference is valid only while this BookData lives, and changing a
    // list can invalidate references to its elements.
    BookType Type() const { return type; }
    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    bool AdultRate() const { return adultRate; }
    const ObjectTemplateReference& BookshelfBookItemPrefab() const { return bookshelfBookItemPrefab; }
    const ObjectTemplateReference& FeaturedBookItemPrefab() const { return featuredBookItemPrefab; }
    const ObjectTemplateReference& OpenBookCoverPrefab() const { return openBookCoverPrefab; }
    const OptionalAssetReference& AnimatedCoverPrefab() const { return animatedCoverPrefab; }
    const ObjectTemplateReference& StaticCoverPrefab() const { return staticCoverPrefab; }
    const ObjectTemplateReference& OpenBookBackPrefab() const { return openBookBackPrefab; }
    const OptionalAssetReference& LobbyLocation() const { return lobbyLocation; }
    const std::vector<BookLabel>& Labels() const { return labels; }
    const std::vector<BookGenre>& Genres() const { return genres; }
    const std::vector<LobbyAsset>& LobbyAssets() const { return lobbyAssets; }
    const std::vector<BookVariable>& Variables() const { return variables; }
    const std::vector<BookCharacteristic>& Characteristics() const { return characteristics; }
    const std::vector<BookSympathy>& Sympathies() const { return sympathies; }
    const std::vector<BookPhoneImage>& PhoneImages() const { return phoneImages; }
    const std::vector<BookLocation>& Locations() const { return locations; }
    const std::vector<BookCutscene>& Cutscenes() const { return cutscenes; }
    const std::vector<BookSound>& Sounds() const { return sounds; }
    const std::vector<BookMusic>& Musics() const { return musics; }
    // Unset slots are included. With a first chapter, an unset slot and a third, the size is 3 and
    // the last has index 2, so test each slot and do not take the size as the number of usable
    // chapters.
    const std::vector<ConfigRef<ChapterData>>& Chapters() const { return chapters; }
    int32_t ChaptersEstimated() const { return chaptersEstimated; }
    const std::vector<BookCharacter>& Characters() const { return characters; }

    // Every field except BookItem is listed. A new field that should be part of the record must be
    // added here as well as declared; declaring it alone compiles but leaves it out.
    NIMBREL_RECORD(BookData, type, title, description, adultRate, bookshelfBookItemPrefab, featuredBookItemPrefab,
                   openBookCoverPrefab, animatedCoverPrefab, staticCoverPrefab, openBookBackPrefab, lobbyLocation, labels,
                   genres, lobbyAssets, variables, characteristics, sympathies, phoneImages, locations, cutscenes,
                   sounds, musics, chapters, chaptersEstimated, characters)
};

} // namespace Talewind::Configs
