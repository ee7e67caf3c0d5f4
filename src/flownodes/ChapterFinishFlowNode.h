#pragma once
// The node that ends a chapter: it hands the game the block that titles the finish screen, the
// sympathies the summary lists and the chapter's goals with whether each was reached, and passes the
// flow on at once; the game hides the dialogue and shows the finish screen, whose buttons leave.
#include "flownodes/StoryNode.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Talewind::NodeEditor::FlowNodes {

class ChapterFinishFlowNode : public BookStoryNode {
public:
    /// One sympathy of the summary; `BookItem` is the editor's (the book whose sympathies it offers).
    /// An entry stored as null, or without its sympathy, is unset.
    struct SympathyItem {
        Game::Sympathies::Sympathy::Item item;
        Game::Books::Book::Item BookItem;
        bool isSet = true;
    };
    /// One goal's ports.
    struct Purpose {
        flow::ValueInput<bool>* isPass = nullptr;
        flow::ValueInput<flow::Text>* blockId = nullptr;

        /// A new key of the "{n} Id" value ("" when unset or no text).
        BookBlocks::BookBlockItem BlockItem() const;
        /// The "{n} Is Pass" value; false without the port.
        bool IsPass() const;
    };

    /// The summary's sympathies in order.
    std::vector<SympathyItem> sympathies;

    int32_t PortCount() const { return portCount; }
    /// Editor change of the goal count (at least 0); the ports are registered again.
    void SetPortCount(int32_t value);
    /// A new key of the "Block Id" value ("" when unset or no text).
    BookBlocks::BookBlockItem BlockItem() const;
    const std::vector<Purpose>& Purposes() const { return purposes; }

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

private:
    std::vector<Game::Sympathies::Sympathy::Item> SetSympathies() const;
    std::vector<Game::GameController::ChapterPurpose> Goals() const;

    int32_t portCount = 0;
    flow::ValueInput<flow::Text>* blockId = nullptr;
    std::vector<Purpose> purposes;
    flow::FlowOutput* output = nullptr;
};

void from_json(const nlohmann::json& j, ChapterFinishFlowNode::SympathyItem& entry);

} // namespace Talewind::NodeEditor::FlowNodes
