#pragma once
// A story character's name and looks in the working save, each written for exactly the graph's chapter
// and in force from there until a later chapter stores its own: the name the player types (the node
// waits for the name window), the author's display name, appearance, side and variant (at once), and
// the shown name as a value. Keys the book does not have are stored as they are.
#include "flownodes/StoryNode.h"

#include "flow/NodeSettings.h"

#include <string>

namespace Talewind::NodeEditor::FlowNodes {

/// "In": asks the player for the character's name once the dialogue has hidden; when the window has
/// hidden after the confirm, stores the text as typed at the chapter of that moment and fires "Out".
class NameEntryNode : public BookStoryNode {
protected:
    virtual Game::Characters::CharacterItem Character() const = 0;
    void RegisterPorts() override;

private:
    void OnName(flow::Flow flow, const std::string& name);

    flow::FlowOutput* output = nullptr;
};

class SetBookCharacterNameFlowNode : public NameEntryNode {
public:
    Game::Characters::CharacterItem character;

protected:
    Game::Characters::CharacterItem Character() const override { return character; }
    void ReadSettings(const flow::NodeSettings& settings) override { settings.Read("character", character); }
};

/// The same for the chapter's main character, picked in the editor.
class SetBookMainCharacterNameFlowNode : public NameEntryNode {
public:
    Game::Characters::CharacterItem mainCharacterItem;

protected:
    Game::Characters::CharacterItem Character() const override { return mainCharacterItem; }
    void ReadSettings(const flow::NodeSettings& settings) override {
        settings.Read("mainCharacterItem", mainCharacterItem);
    }
};

/// "In": the node's value stored in the character's save at the chapter, then "Out".
class CharacterLookNode : public BookStoryNode {
public:
    Game::Characters::CharacterItem characterItem;

protected:
    virtual void ReadValue(const flow::NodeSettings& settings) = 0;
    virtual void Store(Game::SaveBookCharacter& character, int32_t chapter) const = 0;
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

private:
    flow::FlowOutput* output = nullptr;
};

/// A display-name key (one of the character's configured ones).
class SetBookCharacterDisplayNameFlowNode : public CharacterLookNode {
public:
    std::string displayName;

protected:
    void ReadValue(const flow::NodeSettings& settings) override { settings.Read("displayName", displayName); }
    void Store(Game::SaveBookCharacter& character, int32_t chapter) const override {
        character.DisplayName().Set(chapter, displayName);
    }
};

class SetBookCharacterAppearanceFlowNode : public CharacterLookNode {
public:
    Game::Characters::CharacterAppearance::Item appearanceItem;

protected:
    void ReadValue(const flow::NodeSettings& settings) override { settings.Read("appearanceItem", appearanceItem); }
    void Store(Game::SaveBookCharacter& character, int32_t chapter) const override {
        character.Appearance().Set(chapter, appearanceItem);
    }
};

/// Default lets the chapter choose again (Left for its main character, Right for the others).
class SetBookCharacterSideFlowNode : public CharacterLookNode {
public:
    Game::GameController::CharacterSide side = Game::GameController::CharacterSide::Default;

protected:
    void ReadValue(const flow::NodeSettings& settings) override { settings.Read("side", side); }
    void Store(Game::SaveBookCharacter& character, int32_t chapter) const override { character.Side().Set(chapter, side); }
};

class SetBookCharacterVariantFlowNode : public CharacterLookNode {
public:
    Game::Characters::CharacterVariant::Item variantItem;

protected:
    void ReadValue(const flow::NodeSettings& settings) override { settings.Read("variantItem", variantItem); }
    void Store(Game::SaveBookCharacter& character, int32_t chapter) const override {
        character.Variant().Set(chapter, variantItem);
    }
};

/// "Value": the character's shown name at the current chapter, as a speaker label shows it.
class GetBookCharacterNameFlowNode : public BookStoryNode {
public:
    Game::Characters::CharacterItem characterItem;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override { settings.Read("characterItem", characterItem); }
    void RegisterPorts() override;
};

} // namespace Talewind::NodeEditor::FlowNodes
