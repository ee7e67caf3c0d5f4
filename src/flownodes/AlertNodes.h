#pragma once
// Small dialogue nodes: an alert that shows over the story and goes on at once, the chapter's title
// card that waits until the player closed it, a node that hides every bubble and waits until they are
// gone, a fixed block id for other nodes' "Block Id" inputs, and the block-parser node, which only
// keeps its settings.
#include "flownodes/GraphEntryNodes.h"
#include "flownodes/StoryNode.h"

#include <string>
#include <vector>

namespace Talewind::NodeEditor::FlowNodes {

/// "in": an information or success alert of "Block Id" titled by "Title Id", then "Out" in the same
/// pass; the alert hides itself.
class AlertFlowNode : public BlockStoryNode {
public:
    using AlertMode = Game::GameController::AlertMode;

    AlertMode Mode() const { return mode; }
    int32_t ValueCount() const { return valueCount; }
    /// Editor change of the value count; the ports are registered again.
    void SetValueCount(int32_t value);
    /// A new key of the "Title Id" value ("" when unset or no text).
    BookBlocks::BookBlockItem TitleBlockItem() const;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

private:
    AlertMode mode = AlertMode::Info;
    int32_t valueCount = 0;
    flow::ValueInput<flow::Text>* titleId = nullptr;
    flow::FlowOutput* output = nullptr;
    std::vector<flow::ValueInput<flow::Text>*> values;
};

/// "In": the chapter's title ("Label Id") and description ("Description Id") once the dialogue has
/// hidden; "Out" after the player closed them.
class ChapterDescriptionFlowNode : public BlockStoryNode {
public:
    static constexpr const char* INPUT_LABEL_ID_NAME = "Label Id";
    static constexpr const char* INPUT_DESCRIPTION_ID_NAME = "Description Id";

    BookBlocks::BookBlockItem LabelBlockItem() const { return BlockItem(); }
    BookBlocks::BookBlockItem DescriptionBlockItem() const;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

private:
    flow::ValueInput<flow::Text>* descriptionBlockId = nullptr;
    flow::FlowOutput* output = nullptr;
};

/// "In": every bubble and choice window hidden (the speaker slides out), then "Out".
class HideDialogFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;

private:
    flow::FlowOutput* output = nullptr;
};

/// "Value": its `blockId` setting as it is, for the "Block Id" inputs of other nodes.
class GetBlockIdFlowNode : public BookStoryNode {
public:
    std::string blockId;
    /// Editor display of the block preview; no effect at run time.
    engine::Vector2 textAreaSize{300, 70};
    engine::Vector2 scrollView{0, 0};

    BookBlocks::BookBlockItem BlockItem() const { return BookBlocks::BookBlockItem::Of(blockId); }
    /// The default title + " [" + blockId + "]".
    std::string name() const override;
    /// The block's Russian text through the editor's lookup; "" in the game.
    std::string description() const override;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;
};

/// Settings of an editing tool for a chapter's blocks; binds the book and chapter and has no ports.
class BlocksParserFlowNode : public BookStoryNode {
public:
    static constexpr engine::Vector2 StepSize{500, 300};

    int32_t fromCount = 0;
    int32_t maxCount = 10;
    /// Set by the tool; the node does not bind it.
    flow::BBParameter<ConfigPtr> config;

    /// The default title; with a configuration, "{title}: {book id}".
    std::string name() const override;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;
};

} // namespace Talewind::NodeEditor::FlowNodes
