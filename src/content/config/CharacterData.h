/*
 * Describes one character as a tree of plain records: the character holds names and wardrobe
 * entries, and a wardrobe entry holds a layer key, an outfit key, a sprite and three key lists.
 * Accessors return either a key by value or a reference into the record, so such a reference lasts
 * only as long as the object it came from. The fields named in NIMBREL_RECORD form the stored
 * record; the context keys are left out of it.
 */
#pragma once
// One book character: its template, lobby picture, names and the outfits the wardrobe offers.
#include "content/config/References.h"
#include "content/saves/CharacterDressItem.h"
#include "content/saves/Keys.h"

#include <string>
#include <vector>

namespace Talewind::Configs {

class CharacterData {
public:
    struct ConfigName {
        /// A localisation key.
        std::string name;
        const std::string& Name() const { return name; }
        NIMBREL_RECORD(ConfigName, name)
    };

    // One outfit on one wardrobe layer. The races, dresses and packs lists are independent:
    // nothing here ties an entry of one to the same index in another.
    struct ConfigWardrobeDress {
        struct CharacterRaceItem {
            Game::Characters::CharacterRace::Item item;
            /// Context keys for the editor's pickers; not stored.
            Game::Books::Book::Item BookItem;
            Game::Characters::CharacterItem CharacterItem;
            Game::Characters::CharacterRace::Item Item() const { return item; }
            NIMBREL_RECORD(CharacterRaceItem, item)
        };
        // Has the same name as the key type it wraps, so the key must be written with its
        // Game::Characters path in here.
        struct CharacterDressItem {
            Game::Characters::CharacterDressItem item;
            Game::Books::Book::Item BookItem;
            Game::Characters::CharacterItem CharacterItem;
            Game::Characters::CharacterDressItem Item() const { return item; }
            NIMBREL_RECORD(CharacterDressItem, item)
        };
        struct WardrobePack {
            Talewind::Packs::Pack::Item item;
            Talewind::Packs::Pack::Item Item() const { return item; }
            NIMBREL_RECORD(WardrobePack, item)
        };

        Game::Wardrobes::WardrobeLayer::Item wardrobeLayerItem;
        Game::Wardrobes::WardrobeDress::Item item;
        SpriteReference sprite;
        std::vector<CharacterRaceItem> races;
        std::vector<CharacterDressItem> dresses;
        std::vector<WardrobePack> packs;

        Game::Wardrobes::WardrobeLayer::Item WardrobeLayerItem() const { return wardrobeLayerItem; }
        Game::Wardrobes::WardrobeDress::Item Item() const { return item; }
        const SpriteReference& Sprite() const { return sprite; }
        // Races, Dresses and Packs give mutable references and are not const, so they can't be
        // called on the const entries that WardrobeDresses() returns; read the public fields
        // there.
        std::vector<CharacterRaceItem>& Races() { return races; }
        std::vector<CharacterDressItem>& Dresses() { return dresses; }
        std::vector<WardrobePack>& Packs() { return packs; }

        NIMBREL_RECORD(ConfigWardrobeDress, wardrobeLayerItem, item, sprite, races, dresses, packs)
    };

    // May be unset; TryGetBookCharacterAsset tests it before reading the asset GUID and reports a
    // miss without one.
    OptionalAssetReference prefab;
    /// A localisation key, one of displayNames.
    std::string displayedName;
    std::vector<ConfigName> displayNames;
    SpriteReference sprite;
    std::string wardrobeEmotion;
    std::vector<ConfigWardrobeDress> wardrobeDresses;

    /// Context keys for the editor's pickers; not stored.
    Game::Books::Book::Item BookItem;
    Game::Characters::CharacterItem CharacterItem;

    const OptionalAssetReference& Prefab() const { return prefab; }
    const std::string& DisplayName() const { return displayedName; }
    const std::vector<ConfigName>& DisplayNames() const { return displayNames; }
    const SpriteReference& Sprite() const { return sprite; }
    const std::string& WardrobeEmotion() const { return wardrobeEmotion; }
    const std::vector<ConfigWardrobeDress>& WardrobeDresses() const { return wardrobeDresses; }

    NIMBREL_RECORD(CharacterData, prefab, displayedName, displayNames, sprite, wardrobeEmotion, wardrobeDresses)
};

} // namespace Talewind::Configs
