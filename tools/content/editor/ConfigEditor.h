#pragma once
// The editor's changes to the content configuration: the id lists fetched from the game server and
// the validation pass that tidies an asset and fills the context keys the pickers need.
//
// Id lists: GET <serverUrl><path> with "Authorization: Bearer <editor token>"; the answer replaces the
// list (one new key per element, in order). An answer that cannot be decoded (a failed request gives
// an empty one) logs "<address> > Can't deserialize <body>" as an error and keeps the list.
#include "content/config/ConfigData.h"

namespace Talewind::Configs {

class ConfigEditor {
public:
    static void UpdateBookItems(ConfigData& config);        // "editor/books" -> bookItems
    static void UpdatePackItems(ConfigData& config);        // "editor/packs" -> packItems
    static void UpdatePackActionItems(ConfigData& config);  // "editor/actions" -> packActionItems
    static void UpdateLabelItems(ConfigData& config);       // "editor/labels" -> labelItems
    static void UpdateQuestItems(ConfigData& config);       // "editor/quests" -> questItems
    static void UpdateQuestActionItems(ConfigData& config); // "editor/questActions" -> questActionItems
    static void UpdateShopEventsItems(ConfigData& config);  // "editor/events" -> shopEventItems
    /// All seven, in the order above.
    static void UpdateAllItems(ConfigData& config);

    /// Each catalogue entry's book gets a copy of the entry's key as its BookItem.
    static void Validate(ConfigData& config);
    /// Repeated variable ids and characteristic keys go (the first stays); chapters and characters
    /// get the book's BookItem (characters also their entry's key as CharacterItem).
    static void Validate(BookData& book);
    /// Every race and dress entry of every outfit gets the character's BookItem and CharacterItem.
    static void Validate(CharacterData& character);
};

} // namespace Talewind::Configs
