#pragma once
// The members of the id-key family. A kind whose holder is an empty class gets both here
// (`Book::Item`); a kind whose holder is a component or record of its own (a character, a location, a
// pack action ...) gets its key class here (`LocationItem`), and that holder names it `Item`.
#include "content/saves/IdKey.h"

#include <algorithm>
#include <cstdint>
#include <string>

// An empty holder class named after the kind, with its key `Holder::Item` (class HolderItem).
#define TALEWIND_ID_KEY(Holder)                                   \
    class Holder##Item : public ::Talewind::IdKey<Holder##Item> { \
    public:                                                       \
        using IdKey::IdKey;                                       \
    };                                                            \
    class Holder {                                                \
    public:                                                       \
        using Item = Holder##Item;                                \
    };

namespace Talewind::Game::Books {
TALEWIND_ID_KEY(Book)
}
namespace Talewind::Game::Audios {
/// The key of a music track or sound; its holder is the Audio component.
class AudioItem : public IdKey<AudioItem> {
public:
    using IdKey::IdKey;
};
} // namespace Talewind::Game::Audios
namespace Talewind::Game::Characteristics {
TALEWIND_ID_KEY(Characteristic)
}
namespace Talewind::Game::Sympathies {
TALEWIND_ID_KEY(Sympathy)
}
namespace Talewind::Game::PhoneImages {
TALEWIND_ID_KEY(PhoneImage)
}
namespace Talewind::Game::Wardrobes {
TALEWIND_ID_KEY(WardrobeLayer)
TALEWIND_ID_KEY(WardrobeDress)
} // namespace Talewind::Game::Wardrobes
namespace Talewind::Genres {
TALEWIND_ID_KEY(Genre)
}
namespace Talewind::Labels {
TALEWIND_ID_KEY(Label)
}
namespace Talewind::Packs {
/// A pack key prints with every "_" of its id as "/"; equality and hash use the id as stored.
class PackItem : public IdKey<PackItem> {
public:
    using IdKey::IdKey;
    std::string ToString() const override {
        std::string text = id;
        std::replace(text.begin(), text.end(), '_', '/');
        return text;
    }
};
class Pack {
public:
    using Item = PackItem;
};
} // namespace Talewind::Packs
namespace Talewind::Quests {
class QuestItem : public IdKey<QuestItem> {
public:
    using IdKey::IdKey;
};
class Quest {
public:
    using Item = QuestItem;
    /// A quest's state, sent to the game server by name.
    enum class Status : int32_t { Incomplete = 0, Complete = 1 };
};
} // namespace Talewind::Quests
namespace Talewind::BookBlocks {
/// The key of a text block; its holder is the BookBlock record.
class BookBlockItem : public IdKey<BookBlockItem> {
public:
    using IdKey::IdKey;
};
} // namespace Talewind::BookBlocks
namespace Talewind::Game::Characters {
/// The key of a story character; its holder is the character component.
class CharacterItem : public IdKey<CharacterItem> {
public:
    using IdKey::IdKey;
};
TALEWIND_ID_KEY(CharacterAppearance)
TALEWIND_ID_KEY(CharacterRace)
TALEWIND_ID_KEY(CharacterVariant)
/// A dress layer (body slot), `CharacterDress::Layer`; the holder is the dress component.
class CharacterDressLayer : public IdKey<CharacterDressLayer> {
public:
    using IdKey::IdKey;
};
} // namespace Talewind::Game::Characters
namespace Talewind::Game::Locations {
/// The key of a location; its holder is the location component.
class LocationItem : public IdKey<LocationItem> {
public:
    using IdKey::IdKey;
};
} // namespace Talewind::Game::Locations
namespace Talewind::Game::Cutscenes {
/// The key of a cutscene; its holder is the cutscene component.
class CutsceneItem : public IdKey<CutsceneItem> {
public:
    using IdKey::IdKey;
};
} // namespace Talewind::Game::Cutscenes
namespace Talewind::PackActions {
/// The key of a pack action; its holder is the pack-action component.
class PackActionItem : public IdKey<PackActionItem> {
public:
    using IdKey::IdKey;
};
} // namespace Talewind::PackActions
namespace Talewind::QuestActions {
/// The key of a quest action; its holder is the quest-action component.
class QuestActionItem : public IdKey<QuestActionItem> {
public:
    using IdKey::IdKey;
};
} // namespace Talewind::QuestActions
namespace Talewind::ShopEvents {
TALEWIND_ID_KEY(ShopEvent)
}
