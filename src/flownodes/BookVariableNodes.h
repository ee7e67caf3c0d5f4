#pragma once
// The book's story variables in the working save: getters computed on every read (the node's default
// when the save holds nothing there), setters and adders that write at the graph's chapter and go on
// at once; and two getters of the stored book state (a book's current chapter, the current book).
// An empty key is a variable named "".
#include "flownodes/StoryNode.h"

#include "content/saves/SaveBookVariables.h"
#include "flow/NodeSettings.h"

#include <string>

namespace Talewind::NodeEditor::FlowNodes {

/// How one kind of variable travels on ports and in the save.
template <class TValue>
struct BookVariableKind {
    using Port = TValue;
    static Port ToPort(const TValue& v) { return v; }
    static TValue FromPort(const flow::ValueInput<Port>* port) { return flow::ValueOf(port); }
};
template <>
struct BookVariableKind<std::string> {
    using Port = flow::Text;
    static Port ToPort(const std::string& v) { return v; }
    static std::string FromPort(const flow::ValueInput<Port>* port) {
        return port ? port->value().value_or(std::string()) : std::string();
    }
};

/// "Value": `Getter` of the working save's variables for `key` at the current chapter.
template <class TValue, TValue (Game::SaveBookVariables::*Getter)(const std::string&, int32_t, TValue) const>
class GetBookVariableNode : public BookStoryNode {
    using Kind = BookVariableKind<TValue>;

public:
    std::string key;
    TValue defaultValue{};

protected:
    void ReadSettings(const flow::NodeSettings& settings) override {
        settings.Read("key", key);
        settings.Read("defaultValue", defaultValue);
    }
    void RegisterPorts() override {
        BindBookParameters();
        AddValueOutput<typename Kind::Port>("Value", [this]() -> typename Kind::Port {
            Game::GameController* game = FindGameOrFail();
            if (!game) return Kind::ToPort(TValue{});
            return Kind::ToPort((WorkingBook(*game).Variables().*Getter)(key, ChapterIndex(), defaultValue));
        });
    }
};

/// On "In": `Writer` of the working save's variables with `key`, the current chapter and "Value".
template <class TValue, void (Game::SaveBookVariables::*Writer)(const std::string&, int32_t, TValue)>
class WriteBookVariableNode : public BookStoryNode {
    using Kind = BookVariableKind<TValue>;

public:
    std::string key;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override { settings.Read("key", key); }
    void RegisterPorts() override {
        BindBookParameters();
        value = AddValueInput<typename Kind::Port>("Value", Kind::ToPort(TValue{}));
        AddFlowInput("In", [this](flow::Flow flow) {
            ActAtOnce(output, flow, [this](Game::GameController& game) {
                Game::SaveBookVariables& variables = WorkingBook(game).Variables();
                const int32_t chapter = ChapterIndex();
                (variables.*Writer)(key, chapter, Kind::FromPort(value));
            });
        });
        output = AddFlowOutput("Out");
    }
    flow::ValueInput<typename Kind::Port>* value = nullptr;
    flow::FlowOutput* output = nullptr;
};

using Game::SaveBookVariables;
using GetBookBoolVariableFlowNode = GetBookVariableNode<bool, &SaveBookVariables::GetBool>;
using GetBookIntVariableFlowNode = GetBookVariableNode<int32_t, &SaveBookVariables::GetInt>;
using GetBookFloatVariableFlowNode = GetBookVariableNode<float, &SaveBookVariables::GetFloat>;
using GetBookStringVariableFlowNode = GetBookVariableNode<std::string, &SaveBookVariables::GetString>;
using SetBookBoolVariableFlowNode = WriteBookVariableNode<bool, &SaveBookVariables::SetBool>;
using SetBookIntVariableFlowNode = WriteBookVariableNode<int32_t, &SaveBookVariables::SetInt>;
using SetBookFloatVariableFlowNode = WriteBookVariableNode<float, &SaveBookVariables::SetFloat>;
using SetBookStringVariableFlowNode = WriteBookVariableNode<std::string, &SaveBookVariables::SetString>;
using AddBookIntVariableFlowNode = WriteBookVariableNode<int32_t, &SaveBookVariables::AddInt>;
using AddBookFloatVariableFlowNode = WriteBookVariableNode<float, &SaveBookVariables::AddFloat>;

/// "Value": the stored current chapter of the book "Book Id" (its info created when missing).
class GetBookCurrentChapterIndexFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;
    flow::ValueInput<flow::Text>* bookId = nullptr;
};

/// "Value": the id of the stored current book.
class GetCurrentBookItemIdFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;
};

} // namespace Talewind::NodeEditor::FlowNodes
