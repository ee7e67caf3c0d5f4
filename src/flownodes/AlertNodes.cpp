/*
 * Turns node settings and ports into calls on the game controller. Registration only builds ports
 * and stores handlers; port values are read when a flow arrives or a value is pulled. The alert
 * hands its output to ActAtOnce, while the chapter card and the hide node go to Running and call
 * their output from a completion callback. The alert's settings have to be read before its ports
 * are registered, because the value count decides how many value inputs exist.
 */
#include "flownodes/AlertNodes.h"

#include "flow/NodeSettings.h"
#include "flownodes/FlowValues.h"

#include <fmt/format.h>

#include <algorithm>

namespace Talewind::NodeEditor::FlowNodes {

using Game::GameController;

// Alert.

void AlertFlowNode::SetValueCount(int32_t value) {
    // Stored before GatherPorts, since registering the ports reads the count; -2 becomes 0, which
    // leaves no value inputs.
    valueCount = std::max(0, value);
    GatherPorts();
}

BookBlocks::BookBlockItem AlertFlowNode::TitleBlockItem() const { return BookBlocks::BookBlockItem::Of(TextOf(titleId)); }

void AlertFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("mode", mode);
    settings.Read("valueCount", valueCount);
    // Settings bypass SetValueCount, so the lower bound is applied here again: a stored -3 loads
    // as 0.
    valueCount = std::max(0, valueCount);
    settings.Read("textAreaSize", textAreaSize);
    settings.Read("scrollView", scrollView);
}

void AlertFlowNode::RegisterPorts() {
    BindBookParameters();
    // Captures the node rather than the port pointers, because `output`, `titleId` and `values`
    // are only assigned further down, after this handler is created.
    AddFlowInput("in", [this](flow::Flow flow) {
        ActAtOnce(output, flow, [this](GameController& game) {
            // Set before the switch, so a mode outside the two cases also ends as Success, with a
            // warning. The returns below leave only this inner function.
            SetStatus(flow::Status::Success);
            switch (mode) {
            case AlertMode::Info:
                game.ShowAlertInfo(BookItem(), ChapterIndex(), TitleBlockItem(), BlockItem(), TextsOf(values));
                return;
            case AlertMode::Success:
                game.ShowAlertSuccess(BookItem(), ChapterIndex(), TitleBlockItem(), BlockItem(), TextsOf(values));
                return;
            }
            // The story goes on without the alert.
            WarnNotImplemented(std::to_string(static_cast<int32_t>(mode)));
        });
    });
    blockId = AddValueInput<flow::Text>(INPUT_VALUE_BLOCK_ID_NAME, flow::Text(std::string()));
    titleId = AddValueInput<flow::Text>("Title Id", flow::Text(std::string()));
    AddValueInputs(valueCount, values);
    output = AddFlowOutput("Out");
}

// Chapter description.

BookBlocks::BookBlockItem ChapterDescriptionFlowNode::DescriptionBlockItem() const {
    return BookBlocks::BookBlockItem::Of(TextOf(descriptionBlockId));
}

void ChapterDescriptionFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("textAreaSize", textAreaSize);
    settings.Read("scrollView", scrollView);
}

void ChapterDescriptionFlowNode::RegisterPorts() {
    BindBookParameters();
    // The label is the node's block: its title and description show it.
    blockId = AddValueInput<flow::Text>(INPUT_LABEL_ID_NAME, flow::Text(std::string()));
    descriptionBlockId = AddValueInput<flow::Text>(INPUT_DESCRIPTION_ID_NAME, flow::Text(std::string()));
    AddFlowInput("In", [this](flow::Flow flow) {
        GameController* game = FindGameOrFail();
        // Without a game the flow stops here: the status never becomes Running and "Out" is not
        // called.
        if (!game) return;
        SetStatus(flow::Status::Running);
        game->ShowChapterDescription(BookItem(), ChapterIndex(), LabelBlockItem(), DescriptionBlockItem(),
                                     Guard([this, flow] {
                                         // Runs once the game reports back, so `flow` is captured
                                         // by value; the handler's parameter is gone by then. If
                                         // the check fails, the status is not moved on to Success.
                                         if (!CheckOutput(output)) return;
                                         SetStatus(flow::Status::Success);
                                         output->Call(flow);
                                     }));
    });
    output = AddFlowOutput("Out");
}

// Hide dialog.

void HideDialogFlowNode::RegisterPorts() {
    AddFlowInput("In", [this](flow::Flow flow) {
        GameController* game = FindGameOrFail();
        if (!game) return;
        SetStatus(flow::Status::Running);
        game->HideDialog(Guard([this, flow] {
            if (!CheckOutput(output)) return;
            // Ends as Resting, not as Success like the chapter card, and does so before the
            // following nodes run.
            SetStatus(flow::Status::Resting);
            output->Call(flow);
        }));
    });
    output = AddFlowOutput("Out");
}

// Block id.

std::string GetBlockIdFlowNode::name() const { return FlowNode::name() + " [" + blockId + "]"; }

std::string GetBlockIdFlowNode::description() const { return EditorBlockText(BookItem(), ChapterIndex(), BlockItem()); }

void GetBlockIdFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("blockId", blockId);
    settings.Read("textAreaSize", textAreaSize);
    settings.Read("scrollView", scrollView);
}

void GetBlockIdFlowNode::RegisterPorts() {
    BindBookParameters();
    // Reads the member on each pull, so a changed id is seen without registering the ports again.
    AddValueOutput<flow::Text>("Value", [this]() -> flow::Text { return blockId; });
}

// Blocks parser.

std::string BlocksParserFlowNode::name() const {
    if (!config.Get()) return FlowNode::name();
    // With a configuration but no book id, the title ends after the colon and space.
    return fmt::format("{0}: {1}", FlowNode::name(), bookId.Get().value_or(std::string()));
}

void BlocksParserFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("fromCount", fromCount);
    settings.Read("maxCount", maxCount);
}

void BlocksParserFlowNode::RegisterPorts() { BindBookParameters(); }

} // namespace Talewind::NodeEditor::FlowNodes
