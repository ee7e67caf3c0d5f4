/*
 * Reads the entries of the dress nodes and applies them to a character's outfit in the working
 * save. When flow enters, the shared base finds the character and the outfit in force at the
 * current chapter, then calls the virtual Dress, where each node makes its own change before the
 * flow goes on. Nodes with a key also reach a named set of the same character and copy between it
 * and the outfit. Both are edited through references into the save, so a change needs no separate
 * write back.
 */
#include "flownodes/DressNodes.h"

#include "flownodes/FlowValues.h"
#include "foundation/utilities/JsonIO.h"

#include <algorithm>

namespace Talewind::NodeEditor::FlowNodes {

namespace {

template <class TKey>
void ReadEntries(const Nimbrel::Utilities::Json& j, const char* field, DressEntries<TKey>& entries) {
    // Emptied first, so reading again replaces the old entries, and null settings leave an empty
    // list.
    entries.items.clear();
    if (j.is_null()) return;
    if (!j.is_array()) throw std::runtime_error("the entries are an array, not " + j.dump());
    for (const auto& entry : j) {
        if (entry.is_null()) {
            // A null entry keeps its place as an empty optional, and Present leaves it out.
            entries.items.emplace_back();
            continue;
        }
        TKey key{};
        // An object without the field, or with a null one, still adds an entry holding a default
        // key, so it counts as present. For [null, {}] the list has two items and Present returns
        // one.
        if (entry.is_object() && entry.contains(field) && !entry[field].is_null()) {
            Nimbrel::Utilities::JsonIO::Read(entry[field], key);
        }
        entries.items.emplace_back(std::move(key));
    }
}

/// Empties `dresses`, then puts on `from` in order.
void Replace(Game::DressItems& dresses, const std::vector<Game::Characters::CharacterDressItem>& from) {
    // Clearing comes first, so `from` must not refer to the storage of `dresses` itself, or there
    // would be nothing left to put on. The callers pass separate vectors.
    dresses.Clear();
    for (const auto& dress : from) dresses.Set(dress);
}

} // namespace

void from_json(const Nimbrel::Utilities::Json& j, DressEntries<Game::Characters::CharacterDressItem>& entries) {
    ReadEntries(j, "dressItem", entries);
}
void from_json(const Nimbrel::Utilities::Json& j, DressEntries<Game::Characters::CharacterDressLayer>& entries) {
    ReadEntries(j, "layerItem", entries);
}

void DressStoryNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("characterItem", characterItem);
    // Inside the class this name means the virtual member, which hides the free template above. It
    // lets each kind of node read its own entries, or none.
    ReadEntries(settings);
}

void DressStoryNode::RegisterPorts() {
    BindBookParameters();
    key = HasKey() ? AddValueInput<flow::Text>("Key", flow::Text(std::string())) : nullptr;
    // The handler reads the output through `this` when flow arrives, so it can be created before
    // the output is assigned below.
    AddFlowInput("In", [this](flow::Flow flow) {
        ActAtOnce(output, flow, [this](Game::GameController& game) {
            Game::SaveBookCharacter& character = WorkingBook(game).Characters().Get(characterItem);
            const int32_t chapter = ChapterIndex();
            Dress(character, character.Dresses().Get(chapter), chapter);
        });
    });
    output = AddFlowOutput("Out");
}

void SetBookCharacterDressFlowNode::Dress(Game::SaveBookCharacter&, Game::DressItems& dresses, int32_t) {
    Replace(dresses, items.Present());
}

void WearBookCharacterDressFlowNode::Dress(Game::SaveBookCharacter&, Game::DressItems& dresses, int32_t) {
    for (const auto& dress : items.Present()) dresses.Set(dress);
}

void TakeoffBookCharacterDressFlowNode::Dress(Game::SaveBookCharacter&, Game::DressItems& dresses, int32_t) {
    for (const auto& dress : items.Present()) dresses.Remove(dress);
}

void ClearBookCharacterLayerFlowNode::Dress(Game::SaveBookCharacter&, Game::DressItems& dresses, int32_t) {
    // Without present entries the loop does nothing and the outfit stays as it is. An empty list
    // means all layers only in the save node.
    for (const auto& layer : items.Present()) dresses.Clear(layer);
}

void SaveBookCharacterDressesFlowNode::Dress(Game::SaveBookCharacter& character, Game::DressItems& dresses,
                                             int32_t chapter) {
    Game::DressItems& set = character.SaveDresses().Get(TextOf(key)).Get(chapter);
    const std::vector<Game::Characters::CharacterDressLayer> layers = items.Present();
    std::vector<Game::Characters::CharacterDressItem> copied;
    for (const auto& dress : dresses.Items()) {
        // With entries for layers A and C and an outfit on A, B and C, the dresses on A and C are
        // copied in outfit order. A list holding only nulls counts as empty and copies everything.
        // If no dress matches, the named set ends up empty.
        if (layers.empty() || std::find(layers.begin(), layers.end(), dress.layer) != layers.end()) {
            copied.push_back(dress);
        }
    }
    Replace(set, copied);
}

void SetBookCharacterDressesFlowNode::Dress(Game::SaveBookCharacter& character, Game::DressItems& dresses,
                                            int32_t chapter) {
    // Copied into a vector of its own before the outfit is cleared. An empty set therefore leaves
    // the character with an empty outfit.
    const std::vector<Game::Characters::CharacterDressItem> saved =
        character.SaveDresses().Get(TextOf(key)).Get(chapter).Items();
    Replace(dresses, saved);
}

} // namespace Talewind::NodeEditor::FlowNodes
