#pragma once
// Where a chapter is and where it resumes: loading a book's stored progress into the working copy,
// checkpoints without a line, jumps to them, and the two resume marks of the chapter save (the last
// checkpoint's save id and the sub-graph that ran last). Every node acts at once.
#include "flownodes/StoryNode.h"

namespace Talewind::NodeEditor::FlowNodes {

/// A checkpoint: saves under "Save Id", or restores when the chapter was saved under it last.
class SaveBookProgressFlowNode : public BookStoryNode {
public:
    static constexpr const char* INPUT_PORT_NAME = "In";
    /// The "Save Id" value; "" when unset or no text.
    std::string SaveId() const { return TextOf(saveId); }

protected:
    void RegisterPorts() override;
    flow::ValueInput<flow::Text>* saveId = nullptr;
    flow::FlowOutput* output = nullptr;
};

/// Moves its branch to the first checkpoint node of its save id, for the rest of the graph's life.
class JumpToSaveBookProgressFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;
    flow::ValueInput<flow::Text>* saveId = nullptr;
    flow::FlowOutput* output = nullptr;
};

/// Replaces the book's working save with a copy of the stored one; offers the stored current chapter.
class LoadBookProgressFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;
    flow::ValueInput<flow::Text>* bookId = nullptr;
    flow::FlowOutput* output = nullptr;

private:
    Game::Books::Book::Item BookItem() const { return Game::Books::Book::Item::Of(TextOf(bookId)); }
};

/// Records the graph it is in as the chapter's current flow.
class SaveCurrentFlowNameFlowNode : public BookStoryNode {
protected:
    void RegisterPorts() override;
    flow::FlowOutput* output = nullptr;
};

/// Sets the chapter's current flow to "Flow Name".
class ChangeSavedFlowNameFlowNode : public BookStoryNode {
protected:
    void RegisterPorts() override;
    flow::ValueInput<flow::Text>* flowName = nullptr;
    flow::FlowOutput* output = nullptr;
};

/// Sets the chapter's last checkpoint id to "Save Id" as it is (no text included).
class ChangeSavedSaveIdFlowNode : public BookStoryNode {
protected:
    void RegisterPorts() override;
    flow::ValueInput<flow::Text>* saveId = nullptr;
    flow::FlowOutput* output = nullptr;
};

/// The chapter's current flow.
class GetSavedFlowNameFlowNode : public BookStoryNode {
protected:
    void RegisterPorts() override;
};

/// The chapter's last checkpoint id.
class GetSavedSaveIdFlowNode : public BookStoryNode {
protected:
    void RegisterPorts() override;
};

} // namespace Talewind::NodeEditor::FlowNodes
