#pragma once
// What a story character wears: the nodes edit, at once, the character's dress list in force at the
// graph's chapter in the working save. That list may be an earlier chapter's: it is changed in place,
// so the earlier chapter's record changes with it (no copy is made at the current chapter); named
// sets behave the same. A change shows the next time the character is dressed.
#include "flownodes/StoryNode.h"

#include "flow/NodeSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace Talewind::NodeEditor::FlowNodes {

/// The entries of a dress node's "items": a dress ("dressItem") or a layer ("layerItem") each, or a
/// missing entry (null), which the node skips.
template <class TKey>
struct DressEntries {
    std::vector<std::optional<TKey>> items;
    /// The present entries, in order.
    std::vector<TKey> Present() const {
        std::vector<TKey> present;
        for (const auto& item : items) {
            if (item) present.push_back(*item);
        }
        return present;
    }
};
void from_json(const Nimbrel::Utilities::Json& j, DressEntries<Game::Characters::CharacterDressItem>& entries);
void from_json(const Nimbrel::Utilities::Json& j, DressEntries<Game::Characters::CharacterDressLayer>& entries);

/// "In" -> the character's list at the chapter changed by Dress -> "Out".
class DressStoryNode : public BookStoryNode {
public:
    Game::Characters::CharacterItem characterItem;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    /// The blackboard bindings, "Key" for the named-set nodes, "In" and "Out".
    void RegisterPorts() override;
    virtual bool HasKey() const { return false; }
    virtual void ReadEntries(const flow::NodeSettings& settings) = 0;
    virtual void Dress(Game::SaveBookCharacter& character, Game::DressItems& dresses, int32_t chapter) = 0;

    flow::ValueInput<flow::Text>* key = nullptr;
    flow::FlowOutput* output = nullptr;
};

/// Nodes with entries: dresses or layers.
template <class TKey>
class EntryListNode : public DressStoryNode {
public:
    DressEntries<TKey> items;

protected:
    void ReadEntries(const flow::NodeSettings& settings) override { settings.Read("items", items); }
};
using DressListNode = EntryListNode<Game::Characters::CharacterDressItem>;
using LayerListNode = EntryListNode<Game::Characters::CharacterDressLayer>;

/// Empties the list, then puts on each entry's dress.
class SetBookCharacterDressFlowNode : public DressListNode {
protected:
    void Dress(Game::SaveBookCharacter&, Game::DressItems& dresses, int32_t) override;
};

/// Puts on each entry's dress (replacing what its layer holds).
class WearBookCharacterDressFlowNode : public DressListNode {
protected:
    void Dress(Game::SaveBookCharacter&, Game::DressItems& dresses, int32_t) override;
};

/// Takes off each entry's dress (same id on the same layer).
class TakeoffBookCharacterDressFlowNode : public DressListNode {
protected:
    void Dress(Game::SaveBookCharacter&, Game::DressItems& dresses, int32_t) override;
};

/// Empties each entry's layer.
class ClearBookCharacterLayerFlowNode : public LayerListNode {
protected:
    void Dress(Game::SaveBookCharacter&, Game::DressItems& dresses, int32_t) override;
};

/// Copies the outfit (all of it without layer entries, else only the entries' layers) into the named
/// set "Key" at the chapter, replacing what that set held there.
class SaveBookCharacterDressesFlowNode : public LayerListNode {
protected:
    bool HasKey() const override { return true; }
    void Dress(Game::SaveBookCharacter& character, Game::DressItems& dresses, int32_t chapter) override;
};

/// Replaces the outfit with the named set "Key" in force at the chapter (created empty when missing).
class SetBookCharacterDressesFlowNode : public DressStoryNode {
protected:
    void ReadEntries(const flow::NodeSettings&) override {}
    bool HasKey() const override { return true; }
    void Dress(Game::SaveBookCharacter& character, Game::DressItems& dresses, int32_t chapter) override;
};

} // namespace Talewind::NodeEditor::FlowNodes
