/*
 * Steps a story one content node at a time and collects the output until a line is known to be
 * finished. Story calls in through continueInternal, which repeats continueSingleStep; that in
 * turn runs step, where nodes go to the logic, output or variable methods before nextContent moves
 * the pointer. Those methods share the StoryState behind story_ and pass operands over its
 * evaluation stack. Once a newline is written, a snapshot is held, and from then on changes to
 * globals and visit or turn counts must be logged before they are made so that a rewind can undo
 * them.
 */
#pragma once
// The evaluation engine behind Story: steps through content, keeps the output stream's
// whitespace rules, evaluates native functions and manages the look-ahead snapshot that lets a
// line be extended by glue before it is handed out.

#include "inkrt/Story.h"

#include <chrono>
#include <optional>
#include <unordered_map>

namespace inkrt {

// Raised inside a step for an ink runtime error; caught by the continue loop and recorded.
struct StepError {
    std::string message;
};
// Raised where the reference runtime throws out of Continue.
struct StepAbort {
    // Ends the whole continue: the message is kept both as the story's exception and as an error,
    // and any snapshot is dropped without a rewind.
    std::string message;
};

class Runner {
public:
    // Keeps a reference only, so the Story has to outlive its Runner.
    explicit Runner(Story& story);

    // --- continuing ---
    void continueInternal(double millisecsLimit);
    bool continueSingleStep();
    void step();
    void nextContent();
    bool incrementContentPointer();
    void visitContainer(uint32_t container, bool atStart);
    void visitChangedContainersDueToDivert();
    bool tryFollowDefaultInvisibleChoice();
    void choosePath(const Target& target, bool incrementTurn = true);
    void choosePointer(Pointer p, bool incrementTurn);
    // With reportErrors off, a target that leads nowhere gives a null pointer, which the caller
    // has to check.
    Pointer pointerAtPath(const Target& t, bool reportErrors);

    // --- logic ---
    bool performLogicAndFlowControl(const Node& node, uint32_t nodeId);
    void performDivert(const DivertInfo& d);
    void performControl(ControlCommand cmd);
    void performPopCallstack(ControlCommand cmd);
    void performEndString();
    void performEndTag();
    void performTurnsOrReadCount(ControlCommand cmd);
    void performRandom();
    void performSeedRandom();
    void performListFromInt();
    void performListRange();
    void performListRandom();
    int nextSequenceShuffleIndex();
    std::optional<Choice> processChoice(const ChoicePointInfo& cp, uint32_t nodeId);
    void callExternalFunction(uint32_t name, int args);
    void popCallstack();
    void trimWhitespaceFromFunctionEnd();
    void forceEnd();
    bool tryExitFunctionEvaluationFromGame();
    int visitCountForContainer(uint32_t c);
    int turnsSinceForContainer(uint32_t c);

    // --- natives (Natives.cpp) ---
    Value callNative(NativeOp op);
    Value callBinary(NativeOp op, const Value& a, const Value& b);
    Value callUnary(NativeOp op, const Value& a);
    Value callListBinary(NativeOp op, const Value& a, const Value& b);
    Value listIncrement(NativeOp op, const ListObj& l, int64_t by);
    bool isTruthy(const Value& v);

    // --- evaluation stack ---
    void push(Value v) {
        // Tested before the push, so runaway evaluation ends as a story error and not by
        // exhausting memory.
        if (st().evaluationStack.size() >= kMaxEvaluationStack) error("evaluation stack overflow");
        st().evaluationStack.push_back(std::move(v));
    }
    Value pop();
    const Value& peek();

    // --- output (Output.cpp) ---
    void pushToOutputStream(const OutItem& item);
    void pushToOutputStreamIndividual(const OutItem& item);
    void trimNewlinesFromOutputStream();
    void removeExistingGlue();
    bool outputStreamEndsInNewline() const;
    bool outputStreamContainsContent() const;
    bool inStringEvaluation() const;
    // Has to follow any change that removes or rewrites output. It voids the cached text, tags and
    // scans, and lowers the low-water mark so that the look-ahead knows the snapshot's part of the
    // output may have been cut.
    void outputStreamDirty() {
        textDirty_ = true;
        tagsDirty_ = true;
        outputScanValid_ = false;
        size_t n = st().output().size();
        if (n < outputLowWater_) outputLowWater_ = n;
    }
    bool lookaheadExtendsLine();
    void outputAppended(const OutItem& item);
    const std::string& currentText();
    const std::vector<std::string>& currentTags();
    void resetOutput();

    // --- variables (Variables.cpp) ---
    Value getVariableWithName(uint32_t name, int context = -1);
    Value getRawVariableWithName(uint32_t name, int context);
    void assign(const AssignInfo& a, Value v);
    void setGlobal(uint32_t name, Value v);
    void setTemporary(uint32_t name, Value v, bool declareNew, int context);
    Value resolveVariablePointer(const Value& ptr);
    int contextForVariableNamed(uint32_t name);
    bool globalExists(uint32_t name) const;
    void snapshotDefaultGlobals();
    void completeVariableObservation();

    // --- look-ahead snapshot ---
    void stateSnapshot();
    void restoreStateSnapshot();
    void discardSnapshot();
    bool hasSnapshot() const { return snapshot_.has_value(); }
    // The record methods copy the value as it is now, so they must be called before the change.
    // Without a snapshot they do nothing.
    void recordGlobal(uint32_t name) { if (snapshot_) undo_.push_back({UndoKind::Global, name, st().globals[name], 0}); }
    void recordVisit(uint32_t c) { if (snapshot_) undo_.push_back({UndoKind::Visit, c, {}, st().visitCounts[c]}); }
    // Only the name is needed, as undoing it just clears the flag and takes the name off the list.
    void recordChanged(uint32_t name) { if (snapshot_) undo_.push_back({UndoKind::Changed, name, {}, 0}); }
    void recordTurn(uint32_t c) { if (snapshot_) undo_.push_back({UndoKind::Turn, c, {}, st().turnIndices[c]}); }

    // --- errors ---
    [[noreturn]] void error(std::string message) { throw StepError{std::move(message)}; }
    // Warnings don't interrupt the step, whereas error throws and leaves it.
    void warning(std::string message) { st().warnings.push_back(std::move(message)); }
    void addError(std::string message) { st().errors.push_back(std::move(message)); }

    void resetGlobals();
    void afterStateLoad();
    void validateExternalBindings();
    std::string valueToString(const Value& v) const;
    std::string listToString(const ListObj& l) const;
    std::vector<ListItem> orderedItems(const ListObj& l) const;

    // Looked up through the story on each call, so a replaced state object is picked up at once.
    // References taken from it shouldn't be kept across such a change.
    StoryState& st() { return *story_.state_; }
    const StoryState& st() const { return *story_.state_; }
    StoryData& data() { return story_.data_; }
    const StoryData& data() const { return story_.data_; }
    Pointer startOfRoot() const { return {story_.data_.root, 0}; }

    Story& story_;
    struct External { ExternalFunction fn; bool lookaheadSafe = false; };
    // Keyed by name id. A function not marked lookaheadSafe is put off while a snapshot is held.
    std::unordered_map<uint32_t, External> externals;
    std::unordered_map<uint32_t, std::vector<VariableObserver>> observers;
    std::vector<uint32_t> changedVariables;   // batched observer notifications
    // Kept in step with changedVariables: a rewind that takes a name off the list also sets its
    // flag back to 0.
    std::vector<uint8_t> changedFlag;         // by name id
    bool batchObserving = false;
    bool hasValidatedExternals = false;
    // Above 1 when a continue runs inside another; only the outermost one finishes the observer
    // notifications.
    int recursiveContinueCount = 0;
    // Set when an external call was put off; it makes continueSingleStep rewind and end the line
    // even if no text followed.
    bool sawLookaheadUnsafeFunctionAfterNewline = false;
    bool evaluatingFunction = false;          // EvaluateFunction in progress
    uint64_t stepLimit = 10'000'000;          // steps one Continue may take before it stops the story
    uint64_t stepsThisContinue = 0;
    // Compared with the size of one thread's call stack, not the sum over all threads.
    static constexpr size_t kMaxCallDepth = 10'000;
    static constexpr size_t kMaxThreads = 10'000;
    static constexpr size_t kMaxEvaluationStack = 1'000'000;
    std::vector<uint8_t> defaultDeclared;     // by name id: 1 when a declared global
    std::vector<Value> defaultGlobals;        // by name id
    std::vector<uint32_t> declaredOrder;      // declared global names in order

private:
    enum class UndoKind : uint8_t { Global, Visit, Turn, Changed };
    // One logged change. Global uses oldValue, Visit and Turn use oldInt, and Changed needs only
    // the index.
    struct Undo { UndoKind kind; uint32_t index; Value oldValue; int32_t oldInt; };
    // Holds what is copied outright; globals and the visit and turn counts are restored from undo_
    // instead.
    struct Snapshot {
        Flow flow;
        std::vector<Value> evaluationStack;
        Pointer divertedPointer;
        bool didSafeExit = false;
        int turnIndex = 0;
        int64_t storySeed = 0;
        int64_t previousRandom = 0;
        // Lengths are enough, because a restore just cuts the lists back to them.
        size_t errorCount = 0;
        size_t warningCount = 0;
    };
    // The one snapshot slot; its buffers are reused from line to line.
    struct SnapshotSlot {
        Snapshot s;
        bool active = false;
        explicit operator bool() const { return active; }
        bool has_value() const { return active; }
        Snapshot& operator*() { return s; }
        // Only the flag is cleared. The old contents stay in place, so s must not be read while
        // active is false.
        void reset() { active = false; }
    };
    SnapshotSlot snapshot_;
    std::vector<std::string> snapshotTags_;
    std::vector<Undo> undo_;
    bool hasError_() const;
    void reportEndOfContent();
    // Cached scans of the output stream, valid until it next changes.
    mutable bool outputScanValid_ = false;
    // Mutable so that const queries can refresh them.
    mutable bool cachedEndsInNewline_ = false;
    mutable bool cachedInStringEvaluation_ = false;
    void scanOutput() const;
    size_t outputLowWater_ = 0;      // smallest output length since the snapshot
    size_t snapshotOutputSize_ = 0;
    // An open tag can still take in text that follows, so this forces the full comparison of text
    // and tags.
    bool snapshotInTag_ = false;
    // Holds, for each container, the epoch in which it was last marked; entries from other epochs
    // count as unmarked.
    std::vector<uint32_t> containerMarks_;
    uint32_t markEpoch_ = 0;
    // Text as it was at the snapshot, used to compare against and swapped back into text_ on a
    // restore.
    std::string snapshotText_;
    std::string text_;
    std::string textScratch_;
    std::vector<std::string> tags_;
    // Starts true because nothing has been built yet. A restore clears it, as the saved text
    // already matches the restored output.
    bool textDirty_ = true;
    bool tagsDirty_ = true;
    std::chrono::steady_clock::time_point asyncStart_;
    friend class Story;
};

std::string cleanOutputWhitespace(std::string_view s);
// The same into `out`, reusing its buffer; `s` must not alias `out`.
void cleanOutputWhitespaceInto(std::string_view s, std::string& out);

}  // namespace inkrt
