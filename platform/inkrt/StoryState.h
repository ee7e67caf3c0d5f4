#pragma once
// Everything that changes while a story plays: flows with their call stacks, output and
// choices, variables, evaluation stack, visit and turn counts, the random seed. Saved and loaded
// as JSON in the reference runtime's state format (save version 10).

#include "inkrt/StoryData.h"
#include "inkrt/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace inkrt {

class Story;

enum class PushPopType : uint8_t { Tunnel = 0, Function = 1, FunctionEvaluationFromGame = 2 };

struct TempVar {
    uint32_t name = 0;
    Value value;
};

struct CallElement {
    Pointer currentPointer;
    bool inExpressionEvaluation = false;
    PushPopType type = PushPopType::Tunnel;
    std::vector<TempVar> temps;
    int evaluationStackHeightWhenPushed = 0;
    int functionStartInOutputStream = 0;
    const Value* findTemp(uint32_t name) const {
        for (const auto& t : temps)
            if (t.name == name) return &t.value;
        return nullptr;
    }
};

struct Thread {
    std::vector<CallElement> callstack;
    int threadIndex = 0;
    Pointer previousPointer;
};

struct CallStack {
    std::vector<Thread> threads;
    int threadCounter = 0;

    void reset(const Pointer& startOfRoot);
    Thread& currentThread() { return threads.back(); }
    const Thread& currentThread() const { return threads.back(); }
    CallElement& currentElement() { return threads.back().callstack.back(); }
    const CallElement& currentElement() const { return threads.back().callstack.back(); }
    int currentElementIndex() const { return (int)threads.back().callstack.size() - 1; }
    bool canPop() const { return threads.back().callstack.size() > 1; }
    bool canPop(PushPopType t) const { return canPop() && currentElement().type == t; }
    bool canPopThread() const { return threads.size() > 1 && !elementIsEvaluateFromGame(); }
    bool elementIsEvaluateFromGame() const { return currentElement().type == PushPopType::FunctionEvaluationFromGame; }
    void push(PushPopType type, int evalHeight, int outputLength);
    void pushThread();
    Thread forkThread();
    const Thread* threadWithIndex(int index) const;
};

enum class OutKind : uint8_t { Value, Glue, Control, Tag };

// One object of the output stream.
struct OutItem {
    OutKind kind = OutKind::Value;
    ControlCommand cmd = ControlCommand::NoOp;
    Value value;  // the value (strings mostly), or the tag text for Tag
    bool isText() const { return kind == OutKind::Value && value.type == ValueType::String; }
};

// A choice as the game sees it.
struct Choice {
    std::string text;
    std::string pathStringOnChoice;    // target path of the choice's content
    int index = 0;                     // position among the visible choices
    std::vector<std::string> tags;
    // Internal. The choice point's path: kept as a node, or as text when loaded from a save.
    uint32_t sourceNode = Pointer::kNone;
    std::string sourcePath;
    uint32_t targetId = 0;             // StoryData target
    bool isInvisibleDefault = false;
    int originalThreadIndex = 0;
    Thread threadAtGeneration;
};

struct Flow {
    std::string name;
    CallStack callStack;
    std::vector<OutItem> outputStream;
    std::vector<Choice> currentChoices;
};

class StoryState {
public:
    explicit StoryState(Story& story);

    // Saves the whole state as JSON text.
    std::string ToJson() const;
    // Loads a state saved by ToJson or by the reference runtime. Throws StoryException on a
    // text that is not a state; the previous state is then left unchanged.
    void LoadJson(std::string_view json);
    // Path of the current position as text; empty at the end or while waiting for a choice.
    std::string currentPathString() const;
    int currentTurnIndex() const { return turnIndex; }
    int VisitCountAtPathString(std::string_view path) const;

    // --- state data (used by the runtime) ---
    Story& story;
    std::vector<Flow> flows;        // in creation order; the default flow first
    size_t currentFlow = 0;
    std::vector<Value> evaluationStack;
    std::vector<Value> globals;     // by name id; Null when not a global
    std::vector<int32_t> visitCounts;   // by container
    std::vector<int32_t> turnIndices;   // by container; kNoTurn when never visited
    int turnIndex = -1;
    int64_t storySeed = 0;
    int64_t previousRandom = 0;
    bool didSafeExit = false;
    Pointer divertedPointer;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    static constexpr int32_t kNoTurn = INT32_MIN;

    Flow& flow() { return flows[currentFlow]; }
    const Flow& flow() const { return flows[currentFlow]; }
    CallStack& callStack() { return flows[currentFlow].callStack; }
    const CallStack& callStack() const { return flows[currentFlow].callStack; }
    std::vector<OutItem>& output() { return flows[currentFlow].outputStream; }
    const std::vector<OutItem>& output() const { return flows[currentFlow].outputStream; }
    Pointer& currentPointer() { return callStack().currentElement().currentPointer; }
    const Pointer& currentPointer() const { return callStack().currentElement().currentPointer; }
    Pointer& previousPointer() { return callStack().currentThread().previousPointer; }
    bool& inExpressionEvaluation() { return callStack().currentElement().inExpressionEvaluation; }

    void resetFor(const StoryData& data);
    static Flow newFlow(const std::string& name, const StoryData& data);
};

}  // namespace inkrt
