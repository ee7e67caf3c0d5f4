#pragma once
// The story's wardrobe step and the release of dialogue characters.
//
// WardrobeFlowNode opens the wardrobe for one character with the offered wardrobe dresses: "Out"
// fires as soon as the wardrobe screen is up (the branch behind it runs while the screen is open),
// "Finish" once the player applied an outfit, whose race and complete dress list are written first
// into the working save at the graph's chapter (the dress list in force there, edited in place, as
// the dress nodes do). A wardrobe that cannot open logs the error and fires "Finish" writing nothing.
//
// ReleaseCharactersFlowNode unloads dialogue characters the chapter no longer needs; a character that
// is not loaded is left alone.
#include "flownodes/StoryNode.h"

#include "foundation/utilities/Record.h"

#include <optional>
#include <vector>

namespace Talewind::NodeEditor::FlowNodes {

class WardrobeFlowNode : public BookStoryNode {
public:
    /// One offered dress; `layerItem` only narrows the editor's list of dresses.
    struct Item {
        Game::Wardrobes::WardrobeLayer::Item layerItem;
        Game::Wardrobes::WardrobeDress::Item dressItem;
        /// Context keys for the inspector; never read by the game.
        Game::Books::Book::Item BookItem;
        Game::Characters::CharacterItem CharacterItem;
        NIMBREL_RECORD(Item, layerItem, dressItem)
    };

    Game::Characters::CharacterItem characterItem;
    /// Missing entries (null) are skipped.
    std::vector<std::optional<Item>> items;

    /// The dresses of the present entries, in order.
    std::vector<Game::Wardrobes::WardrobeDress::Item> Offered() const;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    flow::FlowOutput* output = nullptr;
    flow::FlowOutput* finishOutput = nullptr;

private:
    void OnIn(flow::Flow flow);
    void OnFinish(flow::Flow flow, engine::ObjectRef<Game::GameController> game, const Game::Characters::CharacterRace::Item& race,
                  const std::vector<Game::Characters::CharacterDress::Item>& dresses);
    void FireFinish(flow::Flow flow);
};

class ReleaseCharactersFlowNode : public StoryNode {
public:
    struct Character {
        Game::Characters::CharacterItem item;
        /// Context key for the inspector; never read by the game.
        Game::Books::Book::Item BookItem;
        NIMBREL_RECORD(Character, item)
    };

    /// Bound to "BookId"; not used while the game runs.
    flow::BBParameter<flow::Text> bookId;
    std::vector<std::optional<Character>> characters;

    /// A new key of the current book id ("" while it has none).
    Game::Books::Book::Item BookItem() const;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    flow::FlowOutput* output = nullptr;
};

} // namespace Talewind::NodeEditor::FlowNodes
