// Stepping through content: the continue loop, pointer movement, visit counting and the
// look-ahead snapshot.
#include "inkrt/Runner.h"

#include <algorithm>

namespace inkrt {

namespace {

// Verdicts on what the look-ahead has done to the line ending: still the last thing written,
// followed by something new, or taken back so the line is still open.
enum class NewlineChange { NoChange, ExtendedBeyondNewline, NewlineRemoved };

// Compares the text at the snapshot with the text now. With "Hi\n" before, "Hi\n  " gives
// NoChange, "Hi\nYou" gives ExtendedBeyondNewline, and "Hi you" gives NewlineRemoved, because the
// character at index 2 is no longer a newline.
NewlineChange calculateNewlineOutputStateChange(const std::string& prevText, const std::string& currText,
                                                size_t prevTagCount, size_t currTagCount) {
    // The two size checks come first because they guard the index: an empty or longer prevText
    // would otherwise read out of range. An empty prevText therefore ends up as NewlineRemoved.
    bool newlineStillExists = currText.size() >= prevText.size() && !prevText.empty() &&
                              currText[prevText.size() - 1] == '\n';
    if (prevTagCount == currTagCount && prevText.size() == currText.size() && newlineStillExists)
        return NewlineChange::NoChange;
    if (!newlineStillExists) return NewlineChange::NewlineRemoved;
    // A new tag belongs to the next line even when it adds no text, so the tag count alone is
    // enough to end this one.
    if (currTagCount > prevTagCount) return NewlineChange::ExtendedBeyondNewline;
    // Trailing spaces and tabs don't count as a new line's content, since glue may still follow
    // them.
    for (size_t i = prevText.size(); i < currText.size(); ++i)
        if (currText[i] != ' ' && currText[i] != '\t') return NewlineChange::ExtendedBeyondNewline;
    return NewlineChange::NoChange;
}

}  // namespace

Runner::Runner(Story& story) : story_(story) {}

// Moves the top value out. On an empty stack error() throws StepError, so callers never receive a
// placeholder value and the current step ends there.
Value Runner::pop() {
    auto& s = st().evaluationStack;
    if (s.empty()) error("ink runtime: tried to pop from an empty evaluation stack");
    Value v = std::move(s.back());
    s.pop_back();
    return v;
}

// The reference points into the stack's own storage, so it must be copied before anything is
// pushed.
const Value& Runner::peek() {
    auto& s = st().evaluationStack;
    if (s.empty()) error("ink runtime: tried to read an empty evaluation stack");
    return s.back();
}

// Runs steps until a line is complete, content runs out, an error stops the loop or the time limit
// passes. After a timeout the output, the snapshot and asyncContinueActive_ are left as they are,
// so the next call picks up the same line instead of starting one.
void Runner::continueInternal(double millisecsLimit) {
    bool timeLimited = millisecsLimit > 0;
    ++recursiveContinueCount;
    // Only a fresh continue clears the output; a resumed one must keep the partial line it has
    // already built.
    if (!story_.asyncContinueActive_) {
        story_.asyncContinueActive_ = timeLimited;
        st().didSafeExit = false;
        resetOutput();
        if (recursiveContinueCount == 1) batchObserving = true;
    }
    auto start = std::chrono::steady_clock::now();
    // Reset on resumed calls too, so the step limit applies to each call and not to the whole
    // line.
    stepsThisContinue = 0;
    bool endsInNewline = false;
    sawLookaheadUnsafeFunctionAfterNewline = false;
    try {
        do {
            try {
                endsInNewline = continueSingleStep();
            } catch (StepError& e) {
                // A StepError ends the loop but still goes through the wrap-up below, unlike
                // StepAbort, which returns early.
                addError(std::move(e.message));
                break;
            }
            if (endsInNewline) break;
            if (story_.asyncContinueActive_) {
                // The clock is read after the step, so each call makes at least one step of
                // progress and can overrun the limit by the length of one step.
                double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                if (ms > millisecsLimit) break;
            }
        } while (story_.canContinue());
    } catch (StepAbort& a) {
        // The message is copied here before the next line moves it away, so the two lines can't be
        // swapped.
        story_.exception_ = a.message;
        addError(std::move(a.message));
        story_.asyncContinueActive_ = false;
        // The snapshot is dropped without a rewind, so the state stays where the abort happened.
        snapshot_.reset();
        undo_.clear();
        // This path returns before the shared decrement at the end of the method, so it has to
        // balance the counter itself.
        --recursiveContinueCount;
        if (recursiveContinueCount == 0) batchObserving = false;
        return;
    }
    if (endsInNewline || !story_.canContinue()) {
        // A snapshot still held here means content ran out during the look-ahead; when
        // continueSingleStep has returned true, it has already rewound and released it.
        if (snapshot_) restoreStateSnapshot();
        // canContinue is asked again because the restore may have moved the story back to a place
        // it can go on from. Existing errors suppress the end-of-content report.
        if (!story_.canContinue() && !hasError_()) reportEndOfContent();
        st().didSafeExit = false;
        sawLookaheadUnsafeFunctionAfterNewline = false;
        story_.asyncContinueActive_ = false;
        if (recursiveContinueCount == 1) {
            // The count drops before the observers are dealt with, so it is already 0 while
            // completeVariableObservation runs. The early return avoids a second decrement.
            --recursiveContinueCount;
            completeVariableObservation();
            return;
        }
    }
    --recursiveContinueCount;
}

bool Runner::hasError_() const { return !st().errors.empty(); }

// Explains why content ran out, choosing the message by the frame left on top of the call stack:
// an open tunnel lacks '->->', an open function lacks '~ return', and with nothing to pop the flow
// itself lacks an ending.
void Runner::reportEndOfContent() {
    CallStack& cs = st().callStack();
    if (cs.canPopThread()) addError("Thread available to pop, threads should always be flat by the end of evaluation?");
    // Waiting choices, a safe exit set by DONE or END, and a function being evaluated are all
    // proper ways to stop, so none of them is reported.
    if (st().flow().currentChoices.empty() && !st().didSafeExit && !evaluatingFunction) {
        if (cs.canPop(PushPopType::Tunnel))
            addError("unexpectedly reached end of content. Do you need a '->->' to return from a tunnel?");
        else if (cs.canPop(PushPopType::Function))
            addError("unexpectedly reached end of content. Do you need a '~ return'?");
        else if (!cs.canPop())
            addError("ran out of content. Do you need a '-> DONE' or '-> END'?");
        else
            addError("unexpectedly reached end of content for unknown reason.");
    }
}

// Makes one step and returns true once a line is known to be complete. A newline alone doesn't
// prove that, since glue may follow, so a snapshot is taken there and stepping goes on. For "Hi",
// newline, "You", the step that writes "You" triggers the rewind to just after the newline, and
// "You" is produced again by the next continue.
bool Runner::continueSingleStep() {
    if (++stepsThisContinue > stepLimit)
        error("the story ran " + std::to_string(stepLimit) + " steps without finishing a line (an endless loop?)");
    step();
    // Invisible default choices are a last resort, tried once nothing else can run. A function
    // evaluated from the game must not wander off into one.
    if (!story_.canContinue() && !st().callStack().elementIsEvaluateFromGame()) tryFollowDefaultInvisibleChoice();
    // While a string is being built, the output holds its pieces and not the line's text, so
    // newline checks wait until it is closed.
    if (!inStringEvaluation()) {
        // Only output changes can move the text past the newline the snapshot was taken at.
        if (snapshot_ && (textDirty_ || tagsDirty_ || sawLookaheadUnsafeFunctionAfterNewline)) {
            NewlineChange change;
            // If the output never shrank below its snapshot length, the old part is untouched and
            // only the new items need scanning. A tag left open at the snapshot could still grow,
            // so that case takes the full text comparison.
            if (outputLowWater_ >= snapshotOutputSize_ && !snapshotInTag_)
                change = lookaheadExtendsLine() ? NewlineChange::ExtendedBeyondNewline : NewlineChange::NoChange;
            else
                change = calculateNewlineOutputStateChange(snapshotText_, currentText(), snapshotTags_.size(), currentTags().size());
            if (change == NewlineChange::ExtendedBeyondNewline || sawLookaheadUnsafeFunctionAfterNewline) {
                // Everything done since the newline is undone, including variables and visit
                // counts, because the next continue runs that content again.
                restoreStateSnapshot();
                return true;
            }
            // Glue has joined the lines, so the look-ahead was really part of this line: its
            // effects are kept and only the way back is forgotten.
            if (change == NewlineChange::NewlineRemoved) discardSnapshot();
        }
        if (outputStreamEndsInNewline()) {
            if (story_.canContinue()) {
                // An earlier snapshot is kept, so that a rewind goes back to the first newline and
                // not to a later one.
                if (!snapshot_) stateSnapshot();
            } else {
                // With nothing left to run there is nothing to look ahead to; the line stands as
                // it is and the caller's loop ends through canContinue.
                discardSnapshot();
            }
        }
    }
    return false;
}

// With the output only appended to since the snapshot, the line is extended exactly when the new
// objects hold visible text or a non-empty tag.
bool Runner::lookaheadExtendsLine() {
    const auto& out = st().output();
    // Only spaces and tabs are invisible here, which matches the character test in
    // calculateNewlineOutputStateChange.
    auto visible = [](const std::string& t) { return t.find_first_not_of(" \t") != std::string::npos; };
    bool inTag = false;
    bool tagHasText = false;
    for (size_t i = snapshotOutputSize_; i < out.size(); ++i) {
        const OutItem& o = out[i];
        if (o.kind == OutKind::Control) {
            if (o.cmd == ControlCommand::BeginTag) {
                // A new tag opening while another is open closes the earlier one, which counts if
                // it held text.
                if (inTag && tagHasText) return true;
                inTag = true;
                tagHasText = false;
            } else if (o.cmd == ControlCommand::EndTag) {
                if (tagHasText) return true;
                inTag = false;
            }
        } else if (inTag) {
            if (o.isText() && visible(o.value.str->s)) tagHasText = true;
        } else if (o.isText()) {
            if (visible(o.value.str->s)) return true;
        } else if (o.kind == OutKind::Tag && o.value.str && !o.value.str->s.empty()) {
            return true;
        }
    }
    // A tag still open at the end of the output counts as well, provided it already has text.
    return inTag && tagHasText;
}

// Executes the node under the current pointer and moves on. Logic nodes act on the state, choice
// points may add a choice, and content goes to the evaluation stack or the output depending on the
// mode. A null pointer makes the call do nothing.
void Runner::step() {
    bool shouldAddToStream = true;
    Pointer pointer = st().currentPointer();
    if (pointer.isNull()) return;
    const StoryData& d = data();
    // Step directly into the first element of containers.
    auto resolve = [&](const Pointer& p) -> uint32_t {
        const ContainerInfo& c = d.containers[p.container];
        // A negative index stands for the container itself, and so does any index into an empty
        // container. An index past the end of a filled one yields kNone.
        if (p.index < 0) return c.node;
        if (c.content.empty()) return c.node;
        if ((size_t)p.index >= c.content.size()) return Pointer::kNone;
        return c.content[(size_t)p.index];
    };
    uint32_t nodeId = resolve(pointer);
    // Goes down to the first non-container node, counting a visit at each level. If the pointer is
    // on B, whose first item is C, whose first item is text, both B and C are visited and the
    // pointer ends at {C, 0}.
    while (nodeId != Pointer::kNone && d.nodes[nodeId].kind == NodeKind::Container) {
        uint32_t c = d.nodes[nodeId].payload;
        visitContainer(c, true);
        if (d.containers[c].content.empty()) break;
        pointer = {c, 0};
        nodeId = d.containers[c].content[0];
    }
    // Stored before the node runs, because commands such as VisitIndex and the shuffle read the
    // container from the current pointer.
    st().currentPointer() = pointer;
    if (nodeId == Pointer::kNone) {
        nextContent();
        return;
    }
    const Node& node = d.nodes[nodeId];
    bool isLogicOrFlowControl = performLogicAndFlowControl(node, nodeId);
    // Done, End or leaving a game-called function clears the pointer; advancing from there would
    // undo the stop.
    if (st().currentPointer().isNull()) return;
    if (isLogicOrFlowControl) shouldAddToStream = false;
    if (node.kind == NodeKind::ChoicePoint) {
        auto choice = processChoice(d.choicePoints[node.payload], nodeId);
        if (choice) st().flow().currentChoices.push_back(std::move(*choice));
        shouldAddToStream = false;
    }
    if (node.kind == NodeKind::Container) shouldAddToStream = false;
    if (shouldAddToStream) {
        OutItem item;
        if (node.kind == NodeKind::Glue) {
            item.kind = OutKind::Glue;
        } else if (node.kind == NodeKind::Tag) {
            item.kind = OutKind::Tag;
            item.value = d.constants[node.payload];
        } else if (node.kind == NodeKind::Value) {
            item.value = d.constants[node.payload];
            // A context of -1 means not yet resolved. It is filled in on the copied item, so the
            // shared constant stays unresolved for the next time it runs, possibly from another
            // call depth.
            if (item.value.type == ValueType::VariablePointer && item.value.var.context == -1)
                item.value.var.context = contextForVariableNamed(item.value.var.name);
        }
        // In expression mode only values and tags are kept; glue has no meaning there and is
        // dropped.
        if (st().inExpressionEvaluation()) {
            if (item.kind == OutKind::Value) push(std::move(item.value));
            else if (item.kind == OutKind::Tag) push(Value::makeTag(item.value.str));
        } else {
            pushToOutputStream(item);
        }
    }
    nextContent();
    // Done after nextContent, so the new thread starts beyond the command and doesn't run it
    // again.
    if (node.kind == NodeKind::Control && (ControlCommand)node.sub == ControlCommand::StartThread) {
        if (st().callStack().threads.size() >= kMaxThreads) error("too many threads");
        st().callStack().pushThread();
    }
}

void Runner::visitContainer(uint32_t c, bool atStart) {
    const ContainerInfo& ci = data().containers[c];
    if (ci.countAtStartOnly() && !atStart) return;
    if (ci.countVisits()) {
        // The old count has to be logged before it changes, since the undo entry copies the
        // current value. The same holds for the turn below.
        recordVisit(c);
        ++st().visitCounts[c];
    }
    if (ci.countTurns()) {
        recordTurn(c);
        st().turnIndices[c] = st().turnIndex;
    }
}

// Counts visits for the containers a jump enters from outside. It marks everything around the
// previous position, then climbs from the new one until it meets a marked container. If the target
// itself is a container, step counts it when it goes down into it.
void Runner::visitChangedContainersDueToDivert() {
    const StoryData& d = data();
    Pointer prev = st().previousPointer();
    Pointer cur = st().currentPointer();
    if (cur.isNull() || cur.index == -1) return;
    // Mark the containers holding the previous position.
    if (containerMarks_.size() != d.containers.size()) containerMarks_.assign(d.containers.size(), 0);
    // A mark is valid only if it equals the current epoch, so old marks expire without clearing
    // the array. When the counter wraps to 0, the value of unmarked entries, the array is wiped
    // once and counting restarts at 1.
    uint32_t epoch = ++markEpoch_;
    if (epoch == 0) {
        std::fill(containerMarks_.begin(), containerMarks_.end(), 0);
        epoch = markEpoch_ = 1;
    }
    if (!prev.isNull()) {
        uint32_t anc = prev.container;
        if (prev.index >= 0 && (size_t)prev.index < d.containers[prev.container].content.size()) {
            uint32_t n = d.containers[prev.container].content[(size_t)prev.index];
            // If the previous position was itself a container, that container counts as occupied,
            // not just its parents.
            if (d.nodes[n].kind == NodeKind::Container) anc = d.nodes[n].payload;
        }
        for (; anc != Pointer::kNone; anc = d.containers[anc].parent) containerMarks_[anc] = epoch;
    }
    const ContainerInfo& cc = d.containers[cur.container];
    if ((size_t)cur.index >= cc.content.size() && !cc.content.empty()) return;
    uint32_t child = cc.content.empty() ? cc.node : cc.content[(size_t)cur.index];
    uint32_t ancestor = d.nodes[child].parent;
    bool allChildrenEnteredAtStart = true;
    while (ancestor != Pointer::kNone) {
        bool inPrev = containerMarks_[ancestor] == epoch;
        const ContainerInfo& ai = d.containers[ancestor];
        // Once a shared ancestor is reached, everything above it was already occupied too.
        // Containers that count only at their start are the exception: jumping back to their start
        // is a new visit.
        if (inPrev && !ai.countAtStartOnly()) break;
        // True only while every level below was also entered at its first item. Landing on the
        // third item of B makes B a mid-entry, and so A around it, even if B is A's first item.
        bool enteringAtStart = !ai.content.empty() && ai.content[0] == child && allChildrenEnteredAtStart;
        if (!enteringAtStart) allChildrenEnteredAtStart = false;
        visitContainer(ancestor, enteringAtStart);
        child = ai.node;
        ancestor = ai.parent;
    }
}

// Picks the next position: a pending divert wins, then the next item in order, and at the end of
// the content a function or thread is popped to carry on in what lies beneath.
void Runner::nextContent() {
    st().previousPointer() = st().currentPointer();
    if (!st().divertedPointer.isNull()) {
        st().currentPointer() = st().divertedPointer;
        // Cleared as soon as it is used, or the same jump would be taken again after the next
        // step.
        st().divertedPointer = {};
        visitChangedContainersDueToDivert();
        if (!st().currentPointer().isNull()) return;
    }
    if (!incrementContentPointer()) {
        bool didPop = false;
        CallStack& cs = st().callStack();
        if (cs.canPop(PushPopType::Function)) {
            popCallstack();
            // A function that runs off its end returns nothing, but the calling expression still
            // expects a value on the stack.
            if (st().inExpressionEvaluation()) push(Value::makeVoid());
            didPop = true;
        } else if (cs.canPopThread()) {
            cs.threads.pop_back();
            didPop = true;
        } else {
            tryExitFunctionEvaluationFromGame();
        }
        // The uncovered frame or thread still stands on its old position and must be advanced too.
        // The recursion handles several of them ending at once.
        if (didPop && !st().currentPointer().isNull()) nextContent();
    }
}

bool Runner::incrementContentPointer() {
    const StoryData& d = data();
    Pointer& p = st().currentPointer();
    if (p.isNull()) return false;
    bool successful = true;
    p.index++;
    while ((size_t)p.index >= d.containers[p.container].content.size()) {
        successful = false;
        const ContainerInfo& c = d.containers[p.container];
        // Stops at the root, and at a container with no place in its parent's ordered content, so
        // running off its end doesn't fall into a neighbour.
        if (c.parent == Pointer::kNone || c.indexInParent < 0) break;
        // Climbs out to the item after the finished container. With B at index 1 of A and B used
        // up, the pointer becomes {A, 2}; if A has only two items, the loop climbs again.
        p = {c.parent, c.indexInParent + 1};
        successful = true;
    }
    if (!successful) p = {};
    return successful;
}

bool Runner::tryFollowDefaultInvisibleChoice() {
    auto& choices = st().flow().currentChoices;
    size_t invisible = 0;
    int first = -1;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].isInvisibleDefault) {
            if (first < 0) first = (int)i;
            ++invisible;
        }
    }
    // Followed only if every choice is an invisible default: two of them beside one visible choice
    // gives 3 > 2 and returns false. Among several, the first is taken.
    if (invisible == 0 || choices.size() > invisible) return false;
    // Copied, because choosePath clears the list this choice lives in.
    Choice choice = choices[(size_t)first];
    CallStack& cs = st().callStack();
    cs.threads.clear();
    // The story goes on in the thread captured when the choice was made, with its call stack as it
    // was then.
    cs.threads.push_back(choice.threadAtGeneration);
    // A rewind may bring this choice back to be followed again, so with a snapshot held the run
    // goes on in a fork of its thread.
    if (snapshot_) {
        Thread forked = cs.forkThread();
        cs.threads.clear();
        cs.threads.push_back(std::move(forked));
    }
    // Followed by the engine and not by the player, so it doesn't count as a turn.
    choosePath(data().targets[choice.targetId], false);
    return true;
}

// Turns a target into a position. A target that leads nowhere throws if errors are reported and
// gives a null pointer otherwise; an approximate one is still used, with a warning.
Pointer Runner::pointerAtPath(const Target& t, bool reportErrors) {
    if (!data().leadsSomewhere(t)) {
        if (reportErrors) error("Failed to find content at path '" + t.path + "', and no approximation of it was possible.");
        return {};
    }
    if (t.approximate && reportErrors)
        warning("Failed to find content at path '" + t.path + "', so it was approximated to: '" +
                data().pointerPath(t.pointer) + "'.");
    return t.pointer;
}

void Runner::choosePath(const Target& target, bool incrementTurn) {
    // Resolved first, so a bad target throws before any choice is cleared.
    Pointer p = pointerAtPath(target, true);
    choosePointer(p, incrementTurn);
}

void Runner::choosePointer(Pointer p, bool incrementTurn) {
    st().flow().currentChoices.clear();
    // visitChangedContainersDueToDivert ignores an index of -1, so without this the chosen
    // container would miss its visit.
    if (!p.isNull() && p.index == -1) p.index = 0;
    st().currentPointer() = p;
    // Must come before the visits, which store the turn index they happened on.
    if (incrementTurn) st().turnIndex++;
    visitChangedContainersDueToDivert();
}

// Copies the flow, the evaluation stack and the small counters. Globals, visit counts and turn
// indices are not copied; from here on their old values go into undo_ when they change, which
// keeps taking a snapshot cheap for stories with many of them.
void Runner::stateSnapshot() {
    Snapshot& s = snapshot_.s;
    s.flow = st().flow();
    s.evaluationStack = st().evaluationStack;
    s.divertedPointer = st().divertedPointer;
    s.didSafeExit = st().didSafeExit;
    s.turnIndex = st().turnIndex;
    s.storySeed = st().storySeed;
    s.previousRandom = st().previousRandom;
    s.errorCount = st().errors.size();
    s.warningCount = st().warnings.size();
    snapshotText_ = currentText();
    snapshotTags_ = currentTags();
    snapshot_.active = true;
    snapshotOutputSize_ = outputLowWater_ = st().output().size();
    snapshotInTag_ = false;
    // Finds out whether a tag is still open at the end of the output by letting the last tag
    // marker decide.
    for (const auto& o : st().output()) {
        if (o.kind != OutKind::Control) continue;
        if (o.cmd == ControlCommand::BeginTag) snapshotInTag_ = true;
        else if (o.cmd == ControlCommand::EndTag) snapshotInTag_ = false;
    }
    undo_.clear();
}

void Runner::restoreStateSnapshot() {
    if (!snapshot_) return;
    StoryState& s = st();
    // Newest first, so that the oldest value wins. A global going 1, 2, 3 logs 1 and then 2;
    // undoing writes 2 and finally 1.
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
        switch (it->kind) {
        case UndoKind::Global: s.globals[it->index] = std::move(it->oldValue); break;
        case UndoKind::Visit: s.visitCounts[it->index] = it->oldInt; break;
        case UndoKind::Turn: s.turnIndices[it->index] = it->oldInt; break;
        case UndoKind::Changed:
            changedFlag[it->index] = 0;
            // Removes the last listed name, which fits only because entries are undone in the
            // reverse of the order in which they were logged.
            if (!changedVariables.empty()) changedVariables.pop_back();
            break;
        }
    }
    undo_.clear();
    Snapshot& sn = *snapshot_;
    // Swapped and not copied, so the slot keeps the discarded look-ahead's buffers for the next
    // snapshot to overwrite.
    std::swap(s.flow(), sn.flow);
    std::swap(s.evaluationStack, sn.evaluationStack);
    s.divertedPointer = sn.divertedPointer;
    s.didSafeExit = sn.didSafeExit;
    s.turnIndex = sn.turnIndex;
    s.storySeed = sn.storySeed;
    s.previousRandom = sn.previousRandom;
    // Drops messages raised during the look-ahead, which could otherwise appear twice when that
    // content runs again.
    if (s.errors.size() > sn.errorCount) s.errors.resize(sn.errorCount);
    if (s.warnings.size() > sn.warningCount) s.warnings.resize(sn.warningCount);
    snapshot_.reset();
    // The output is back to what it was at the snapshot, and so are its text and tags.
    std::swap(text_, snapshotText_);
    std::swap(tags_, snapshotTags_);
    textDirty_ = tagsDirty_ = false;
    outputScanValid_ = false;
}

// Accepts the look-ahead as real: the current state stays and only the means of going back is
// dropped.
void Runner::discardSnapshot() {
    snapshot_.reset();
    undo_.clear();
}

}  // namespace inkrt
