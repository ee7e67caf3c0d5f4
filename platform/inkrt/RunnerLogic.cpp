// Logic and flow control: diverts, control commands, variables, choices, externals.
#include "inkrt/Runner.h"

#include <algorithm>

namespace inkrt {

namespace {

// The reference runtime's random generator: minimal-standard Lehmer, multiplier 48271.
struct Prng {
    int64_t seed;
    // Brings any seed into the range 1 to 2147483646. A seed of 0 becomes 2147483646 and -5
    // becomes 2147483641; a state of 0 would give 0 for ever.
    explicit Prng(int64_t s) {
        seed = s % 2147483647;
        if (seed <= 0) seed += 2147483646;
    }
    // The product stays below about 1.04e14, so it can't overflow 64 bits. Starting from 1, the
    // first two results are 48271 and 182605794.
    int64_t next() { return seed = (seed * 48271) % 2147483647; }
};

}  // namespace

// Returns true if the node was a piece of logic, which tells step not to treat it as content.
// Values, glue, tags, containers and choice points fall to the default and are handled there.
bool Runner::performLogicAndFlowControl(const Node& node, uint32_t nodeId) {
    const StoryData& d = data();
    switch (node.kind) {
    case NodeKind::Divert:
        performDivert(d.diverts[node.payload]);
        return true;
    case NodeKind::Control:
        performControl((ControlCommand)node.sub);
        return true;
    case NodeKind::VarAssign: {
        // The value was left on the stack by the expression before this node, so an assignment
        // without one fails in pop.
        Value v = pop();
        assign(d.assigns[node.payload], std::move(v));
        return true;
    }
    case NodeKind::VarRef: {
        Value v = getVariableWithName(node.payload);
        // A missing variable only warns and reads as 0, so the rest of the expression still finds
        // its operand.
        if (v.isNull()) {
            warning("Variable not found: '" + d.nameText(node.payload) +
                    "'. Using default value of 0 (false). This can happen with temporary variables if the "
                    "declaration hasn't yet been hit. Globals are always given a default value on load if a "
                    "value doesn't exist in the save state.");
            v = Value::makeInt(0);
        }
        push(std::move(v));
        return true;
    }
    case NodeKind::ReadCount: {
        const Target& t = d.targets[node.payload];
        int count = 0;
        // An approximate target is some nearby container and not the one asked for, so its count
        // would mislead; 0 is used with a warning.
        if (t.container != Pointer::kNone && !t.approximate) count = visitCountForContainer(t.container);
        else warning("Failed to find container for read count at " + t.path);
        push(Value::makeInt(count));
        return true;
    }
    case NodeKind::Native:
        push(callNative((NativeOp)node.sub));
        return true;
    default:
        (void)nodeId;
        return false;
    }
}

// Only notes where to go in divertedPointer; the jump itself happens in nextContent. That gap lets
// a new call frame be pushed first, so the caller's own position stays on the divert and is
// advanced after the return.
void Runner::performDivert(const DivertInfo& dv) {
    if (dv.conditional) {
        // Popped whether or not the divert is taken, which keeps the stack balanced. If false, the
        // story just goes on to the next item.
        Value c = pop();
        if (!isTruthy(c)) return;
    }
    StoryState& s = st();
    if (dv.variableTarget) {
        Value contents = getVariableWithName(dv.name);
        if (contents.isNull())
            error("Tried to divert using a target from a variable that could not be found (" + dv.text + ")");
        // Variables can hold anything, so the type is checked before the target index is used. An
        // integer 0 gets its own wording, as it is also what a missing variable reads as.
        if (contents.type != ValueType::DivertTarget) {
            std::string msg = "Tried to divert to a target from a variable, but the variable (" + dv.text +
                              ") didn't contain a divert target, it ";
            if (contents.type == ValueType::Int && contents.i == 0) msg += "was empty/null (the value 0).";
            else msg += "contained '" + valueToString(contents) + "'.";
            error(msg);
        }
        s.divertedPointer = pointerAtPath(data().targets[contents.target], true);
    } else if (dv.kind == DivertKind::External) {
        // Returns early because callExternalFunction either finishes the call itself or sets up
        // the frame and divert for an ink fallback.
        callExternalFunction(dv.name, dv.externalArgs);
        return;
    } else {
        s.divertedPointer = data().targets[dv.target].pointer;
    }
    if (dv.kind == DivertKind::Function || dv.kind == DivertKind::Tunnel) {
        if (s.callStack().currentThread().callstack.size() >= kMaxCallDepth) error("call stack too deep (endless recursion?)");
        // The output length goes along with the frame so that trimWhitespaceFromFunctionEnd knows
        // where the function's own text begins.
        s.callStack().push(dv.kind == DivertKind::Function ? PushPopType::Function : PushPopType::Tunnel, 0,
                           (int)s.output().size());
    }
    // If left null, nextContent would see no divert at all and quietly go on to the next item.
    if (s.divertedPointer.isNull()) error("Divert resolution failed: " + dv.text);
}

// Carries out one control command. Commands that need operands take them off the evaluation stack,
// last argument first, and leave their result there.
void Runner::performControl(ControlCommand cmd) {
    StoryState& s = st();
    switch (cmd) {
    case ControlCommand::EvalStart:
        // Expression mode can't nest directly; a string inside an expression leaves the mode and
        // comes back to it.
        if (s.inExpressionEvaluation()) error("Already in expression evaluation?");
        s.inExpressionEvaluation() = true;
        break;
    case ControlCommand::EvalEnd:
        if (!s.inExpressionEvaluation()) error("Not in expression evaluation mode");
        s.inExpressionEvaluation() = false;
        break;
    case ControlCommand::EvalOutput:
        if (!s.evaluationStack.empty()) {
            Value out = pop();
            // A function that returned nothing leaves a void, which must print nothing. Any other
            // value that isn't a string is turned into text first.
            if (out.type != ValueType::Void) {
                OutItem item;
                item.value = out.type == ValueType::String ? std::move(out) : Value::makeString(valueToString(out));
                pushToOutputStream(item);
            }
        }
        break;
    case ControlCommand::NoOp:
        break;
    case ControlCommand::Duplicate: {
        // Copied before the push, since growing the stack could invalidate the reference peek
        // returns.
        Value v = peek();
        push(std::move(v));
        break;
    }
    case ControlCommand::PopEvaluatedValue:
        pop();
        break;
    case ControlCommand::PopFunction:
    case ControlCommand::PopTunnel:
        performPopCallstack(cmd);
        break;
    // Puts a marker in the output and leaves expression mode, so that the string's parts are
    // written as ordinary output. performEndString later gathers everything back to the marker and
    // switches the mode on again.
    case ControlCommand::BeginString: {
        OutItem item;
        item.kind = OutKind::Control;
        item.cmd = cmd;
        pushToOutputStream(item);
        if (!s.inExpressionEvaluation()) error("Expected to be in an expression when evaluating a string");
        s.inExpressionEvaluation() = false;
        break;
    }
    case ControlCommand::BeginTag: {
        OutItem item;
        item.kind = OutKind::Control;
        item.cmd = cmd;
        pushToOutputStream(item);
        break;
    }
    case ControlCommand::EndTag:
        performEndTag();
        break;
    case ControlCommand::EndString:
        performEndString();
        break;
    case ControlCommand::ChoiceCount:
        push(Value::makeInt((int64_t)s.flow().currentChoices.size()));
        break;
    case ControlCommand::Turns:
        push(Value::makeInt(s.turnIndex + 1));
        break;
    case ControlCommand::TurnsSince:
    case ControlCommand::ReadCount:
        performTurnsOrReadCount(cmd);
        break;
    case ControlCommand::Random:
        performRandom();
        break;
    case ControlCommand::SeedRandom:
        performSeedRandom();
        break;
    case ControlCommand::VisitIndex:
        // The visit is already counted by the time this runs, so the first visit gives 1 - 1 = 0,
        // a zero-based index.
        push(Value::makeInt(visitCountForContainer(s.currentPointer().container) - 1));
        break;
    case ControlCommand::SequenceShuffleIndex:
        push(Value::makeInt(nextSequenceShuffleIndex()));
        break;
    case ControlCommand::StartThread:
        break;  // the thread is pushed once the pointer has moved past this command
    case ControlCommand::Done:
        // In a side thread, Done ends just that thread and the one below goes on. In the last
        // thread it ends the turn, and the safe-exit flag keeps reportEndOfContent quiet.
        if (s.callStack().canPopThread()) {
            s.callStack().threads.pop_back();
        } else {
            s.didSafeExit = true;
            s.currentPointer() = {};
        }
        break;
    case ControlCommand::End:
        forceEnd();
        break;
    case ControlCommand::ListFromInt:
        performListFromInt();
        break;
    case ControlCommand::ListRange:
        performListRange();
        break;
    case ControlCommand::ListRandom:
        performListRandom();
        break;
    }
}

// Returns from a function or tunnel. The frame on top must match the kind of return, otherwise the
// error names what was found and what was expected.
void Runner::performPopCallstack(ControlCommand cmd) {
    StoryState& s = st();
    PushPopType popType = cmd == ControlCommand::PopFunction ? PushPopType::Function : PushPopType::Tunnel;
    std::optional<Value> overrideTarget;
    if (popType == PushPopType::Tunnel) {
        // A tunnel return always takes one value: void for a plain return, or a divert target that
        // replaces the place to return to.
        Value popped = pop();
        if (popped.type == ValueType::DivertTarget) overrideTarget = popped;
        else if (popped.type != ValueType::Void) throw StepAbort{"Expected void if ->-> doesn't override target"};
    }
    // Asked before the type check, because a frame started by the game has its own type and would
    // fail it.
    if (tryExitFunctionEvaluationFromGame()) return;
    CallStack& cs = s.callStack();
    if (cs.currentElement().type != popType || !cs.canPop()) {
        auto name = [](PushPopType t) {
            return t == PushPopType::Function ? std::string("function return statement (~ return)")
                                              : std::string("tunnel onwards statement (->->)");
        };
        std::string expected = name(cs.currentElement().type);
        if (!cs.canPop()) expected = "end of flow (-> END or choice)";
        error("Found " + name(popType) + ", when expected " + expected);
    }
    popCallstack();
    // Set after the pop, so nextContent moves the uncovered frame to the new target instead of to
    // the item after the tunnel call.
    if (overrideTarget) s.divertedPointer = pointerAtPath(data().targets[overrideTarget->target], true);
}

// Turns the output since the last BeginString into one string value. With the marker at index 4
// and "a" and "b" after it, i stops at 5, the text becomes "ab" and the output is cut back to 4
// items. Searching from the end picks the innermost string when they are nested.
void Runner::performEndString() {
    StoryState& s = st();
    auto& out = s.output();
    std::vector<OutItem> retained;
    std::string text;
    size_t i = out.size();
    while (i > 0) {
        const OutItem& o = out[i - 1];
        if (o.kind == OutKind::Control && o.cmd == ControlCommand::BeginString) break;
        --i;
    }
    size_t begin = i > 0 ? i - 1 : 0;
    for (size_t k = i; k < out.size(); ++k) {
        // Tags are no part of the string's text, so they are set aside and written back once the
        // output has been cut.
        if (out[k].kind == OutKind::Tag) retained.push_back(out[k]);
        else if (out[k].isText()) text += out[k].value.str->s;
    }
    out.resize(begin);
    outputStreamDirty();
    for (auto& t : retained) pushToOutputStream(t);
    s.inExpressionEvaluation() = true;
    push(Value::makeString(std::move(text)));
}

// Outside a string, this only writes the closing marker. Inside one, as in a choice's text, the
// tag's text is taken out of the output and pushed as a Tag value, which processChoice collects
// later.
void Runner::performEndTag() {
    StoryState& s = st();
    if (!inStringEvaluation()) {
        OutItem item;
        item.kind = OutKind::Control;
        item.cmd = ControlCommand::EndTag;
        pushToOutputStream(item);
        return;
    }
    auto& out = s.output();
    size_t i = out.size();
    bool bad = false;
    while (i > 0) {
        const OutItem& o = out[i - 1];
        if (o.kind == OutKind::Control) {
            // The nearest marker of any kind has to be the tag's start. The error waits until the
            // output has been cut and marked dirty.
            if (o.cmd != ControlCommand::BeginTag) bad = true;
            break;
        }
        --i;
    }
    std::string text;
    for (size_t k = i; k < out.size(); ++k)
        if (out[k].isText()) text += out[k].value.str->s;
    out.resize(i > 0 ? i - 1 : 0);
    outputStreamDirty();
    if (bad) error("Unexpected ControlCommand while extracting tag from choice");
    push(Value::makeTag(Str::make(cleanOutputWhitespace(text))));
}

void Runner::performTurnsOrReadCount(ControlCommand cmd) {
    Value target = pop();
    if (target.type != ValueType::DivertTarget) {
        std::string extra;
        if (target.type == ValueType::Int)
            extra = ". Did you accidentally pass a read count ('knot_name') instead of a target ('-> knot_name')?";
        error("TURNS_SINCE / READ_COUNT expected a divert target (knot, stitch, label name), but saw " +
              valueToString(target) + extra);
    }
    const Target& t = data().targets[target.target];
    int count;
    // Without the exact container, the answer is the one for a place never visited: -1 turns
    // since, or 0 reads.
    if (t.container != Pointer::kNone && !t.approximate) {
        count = cmd == ControlCommand::TurnsSince ? turnsSinceForContainer(t.container) : visitCountForContainer(t.container);
    } else {
        count = cmd == ControlCommand::TurnsSince ? -1 : 0;
        warning("Failed to find container for " + std::string(cmd == ControlCommand::TurnsSince ? "TurnsSince" : "ReadCount") +
                " lookup at " + t.path);
    }
    push(Value::makeInt(count));
}

// Gives a whole number from min to max, both included. For 1 and 6 the range is 6 - 1 + 1 = 6, and
// next % 6 + 1 lies between 1 and 6. Equal bounds are allowed and give a range of 1.
void Runner::performRandom() {
    // The maximum was pushed last, so it comes off first.
    Value maxV = pop();
    Value minV = pop();
    if (minV.type != ValueType::Int) error("Invalid value for minimum parameter of RANDOM(min, max)");
    if (maxV.type != ValueType::Int) error("Invalid value for maximum parameter of RANDOM(min, max)");
    int64_t range = maxV.i - minV.i + 1;
    if (range <= 0)
        error("RANDOM was called with minimum as " + std::to_string(minV.i) + " and maximum as " +
              std::to_string(maxV.i) + ". The maximum must be larger");
    Prng r(st().storySeed + st().previousRandom);
    int64_t next = r.next();
    push(Value::makeInt(next % range + minV.i));
    // Feeds the next call's seed, so each call draws a new number. The snapshot saves it too, so
    // content run again after a rewind draws the same numbers.
    st().previousRandom = next;
}

void Runner::performSeedRandom() {
    Value seed = pop();
    if (seed.type != ValueType::Int) error("Invalid value passed to SEED_RANDOM");
    st().storySeed = seed.i;
    // Forgetting the last number makes the sequence depend on the new seed alone.
    st().previousRandom = 0;
    // The call is an expression, so something must be left on the stack for it.
    push(Value::makeVoid());
}

// Works out a shuffle without storing one. Each call repeats the same draws from the same seed and
// returns the one for its turn, so every element comes up once per round.
int Runner::nextSequenceShuffleIndex() {
    Value numElements = pop();
    if (numElements.type != ValueType::Int) error("expected number of elements in sequence for shuffle index");
    uint32_t seqContainer = st().currentPointer().container;
    int64_t n = numElements.i;
    Value seqCount = pop();
    if (seqCount.type != ValueType::Int || n <= 0) error("invalid sequence for shuffle index");
    // The round and the place within it: a count of 7 with 3 elements gives round 2 and place 1.
    int64_t loopIndex = seqCount.i / n;
    int64_t iterationIndex = seqCount.i % n;
    int64_t hash = 0;
    for (unsigned char c : data().containers[seqContainer].path) hash += c;
    // The path sum tells sequences apart and the round number reshuffles each time. Within a round
    // the seed has to stay the same, or elements could repeat.
    Prng r(hash + loopIndex + st().storySeed);
    std::vector<int> unpicked((size_t)n);
    for (int64_t i = 0; i < n; ++i) unpicked[(size_t)i] = (int)i;
    for (int64_t i = 0; i <= iterationIndex; ++i) {
        int64_t chosen = r.next() % (int64_t)unpicked.size();
        int chosenIndex = unpicked[(size_t)chosen];
        // Taking the picked element out is what rules out repeats within the round.
        unpicked.erase(unpicked.begin() + chosen);
        if (i == iterationIndex) return chosenIndex;
    }
    // Reached only if the remainder is negative, as for a count of -1 with 3 elements.
    return 0;
}

void Runner::performListFromInt() {
    Value intVal = pop();
    Value nameVal = pop();
    if (intVal.type != ValueType::Int) error("Passed non-integer when creating a list element from a numerical value.");
    std::string name = nameVal.type == ValueType::String ? nameVal.str->s : std::string();
    int64_t origin = data().findList(name);
    if (origin < 0) error("Failed to find LIST called " + name);
    auto list = ListObj::make();
    ListItem item;
    // If no item has that value, the list stays empty but still records its origin below.
    if (data().listItemWithValue((uint32_t)origin, (int32_t)intVal.i, item)) list->items.push_back(item);
    list->origins.push_back((uint32_t)origin);
    push(Value::makeList(std::move(list)));
}

// Keeps the items whose values lie between two bounds, both included. The result keeps the origins
// of the source list even if no item passes.
void Runner::performListRange() {
    Value maxV = pop();
    Value minV = pop();
    Value target = pop();
    if (target.type != ValueType::List || minV.isNull() || maxV.isNull())
        error("Expected list, minimum and maximum for LIST_RANGE");
    const ListObj& l = *target.list;
    // A bound may be a number or a list. A float is cut towards zero, so 2.9 becomes 2; a list
    // gives the value of its first ordered item as minimum or its last as maximum. Anything else,
    // including an empty list, leaves that side open, from 0 up to INT32_MAX.
    auto bound = [&](const Value& v, bool isMin) -> int64_t {
        if (v.type == ValueType::Int) return v.i;
        if (v.type == ValueType::Float) return (int64_t)v.f;
        if (v.type == ValueType::List && !v.list->items.empty()) {
            auto ordered = orderedItems(*v.list);
            return isMin ? ordered.front().value : ordered.back().value;
        }
        return isMin ? 0 : INT32_MAX;
    };
    auto result = ListObj::make();
    result->origins = l.origins;
    if (!l.items.empty()) {
        int64_t lo = bound(minV, true), hi = bound(maxV, false);
        for (const auto& it : orderedItems(l))
            if (it.value >= lo && it.value <= hi) result->items.push_back(it);
    }
    push(Value::makeList(std::move(result)));
}

void Runner::performListRandom() {
    Value lv = pop();
    if (lv.type != ValueType::List) error("Expected list for LIST_RANDOM");
    const ListObj& l = *lv.list;
    auto result = ListObj::make();
    // An empty list gives an empty result and uses up no random number.
    if (!l.items.empty()) {
        Prng r(st().storySeed + st().previousRandom);
        int64_t next = r.next();
        // With 4 items and a draw of 182605794, the remainder is 2, so the third item is picked.
        const ListItem& it = l.items[(size_t)(next % (int64_t)l.items.size())];
        result->items.push_back(it);
        result->origins.push_back(it.origin);
        // Shared with performRandom, so each of the two affects what the other draws next.
        st().previousRandom = next;
    }
    push(Value::makeList(std::move(result)));
}

// Builds a choice from what its expressions left on the stack, or returns nothing if it shouldn't
// be offered. Operands come off in the order condition, choice-only text, start text.
std::optional<Choice> Runner::processChoice(const ChoicePointInfo& cp, uint32_t nodeId) {
    bool showChoice = true;
    // Only a flag is set, because the texts below still have to be popped; returning here would
    // leave them for the next expression.
    if (cp.hasCondition() && !isTruthy(pop())) showChoice = false;
    std::string startText, choiceOnlyText;
    std::vector<std::string> tags;
    auto popChoiceStringAndTags = [&]() {
        Value v = pop();
        std::string text = v.type == ValueType::String ? v.str->s : valueToString(v);
        while (!st().evaluationStack.empty() && st().evaluationStack.back().type == ValueType::Tag) {
            // Tags lie beneath their text and come off last first, so inserting at the front
            // restores the written order. Start tags are popped later and so end up before the
            // choice-only ones.
            tags.insert(tags.begin(), st().evaluationStack.back().str->s);
            st().evaluationStack.pop_back();
        }
        return text;
    };
    if (cp.hasChoiceOnlyContent()) choiceOnlyText = popChoiceStringAndTags();
    if (cp.hasStartContent()) startText = popChoiceStringAndTags();
    const Target& target = data().targets[cp.target];
    // A once-only choice disappears after its target has been visited. This reads the visit count,
    // so the target must be a container that counts visits, or an error is raised.
    if (cp.onceOnly() && target.container != Pointer::kNone && visitCountForContainer(target.container) > 0)
        showChoice = false;
    if (!showChoice) return std::nullopt;
    Choice c;
    c.targetId = cp.target;
    c.sourceNode = nodeId;
    c.isInvisibleDefault = cp.isInvisibleDefault();
    // Keeps the call stack as it is now, so choosing later carries on with the variables and
    // frames of this moment.
    c.threadAtGeneration = st().callStack().forkThread();
    std::string text = startText + choiceOnlyText;
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    // Cuts outer spaces and tabs: for "  Go north " b is 2 and e is 9, which leaves the 8
    // characters "Go north". Text of nothing but blanks becomes empty.
    c.text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
    c.tags = std::move(tags);
    return c;
}

// Calls a bound function directly, or falls back to an ink knot of the same name if that is
// allowed. With neither, StepAbort ends the continue.
void Runner::callExternalFunction(uint32_t name, int args) {
    auto it = externals.find(name);
    const std::string& fname = data().nameText(name);
    // Effects outside the story can't be rewound, so such a function isn't run during the
    // look-ahead. The flag ends the line and rewinds, which also brings back the arguments, and
    // the call is made in the next continue.
    if (it != externals.end() && !it->second.lookaheadSafe && snapshot_) {
        sawLookaheadUnsafeFunctionAfterNewline = true;
        return;
    }
    if (it == externals.end()) {
        if (story_.allowExternalFunctionFallbacks) {
            uint32_t fallback = data().knotContainer(fname);
            if (fallback == Pointer::kNone)
                throw StepAbort{"Trying to call EXTERNAL function '" + fname +
                                "' which has not been bound, and fallback ink function could not be found."};
            if (st().callStack().currentThread().callstack.size() >= kMaxCallDepth) error("call stack too deep (endless recursion?)");
            st().callStack().push(PushPopType::Function, 0, (int)st().output().size());
            // The arguments stay on the evaluation stack for the knot to take, as with an ordinary
            // ink function call.
            st().divertedPointer = {fallback, 0};
            return;
        }
        throw StepAbort{"Trying to call EXTERNAL function '" + fname + "' which has not been bound (and ink fallbacks disabled)."};
    }
    std::vector<Value> argv((size_t)std::max(args, 0));
    // The last argument is on top, so the array is filled from the back: three arguments go to
    // index 2, 1 and 0.
    for (int i = args - 1; i >= 0; --i) argv[(size_t)i] = pop();
    // Copied, so the function stays alive even if the call changes the set of bindings and
    // invalidates the iterator.
    ExternalFunction fn = it->second.fn;
    Value result = fn(argv);
    // A null result becomes a void, so the stack holds exactly one value for the call either way.
    push(result.isNull() ? Value::makeVoid() : std::move(result));
}

void Runner::popCallstack() {
    CallStack& cs = st().callStack();
    // Trimming needs the frame's recorded output start, so it has to come before the frame is
    // removed.
    if (cs.currentElement().type == PushPopType::Function) trimWhitespaceFromFunctionEnd();
    if (!cs.canPop()) throw StepAbort{"Mismatched push/pop in Callstack"};
    cs.currentThread().callstack.pop_back();
}

// Removes blanks and newlines a function left at its end, so its text fits into the surrounding
// line. With a start of 3 and "Hi", a newline and a space at 3 to 5, items 5 and 4 are erased and
// "Hi" stops the loop.
void Runner::trimWhitespaceFromFunctionEnd() {
    auto& out = st().output();
    int start = st().callStack().currentElement().functionStartInOutputStream;
    if (start == -1) start = 0;
    for (int i = (int)out.size() - 1; i >= start; --i) {
        const OutItem& o = out[(size_t)i];
        // Text before a string or tag marker belongs to something else and is left alone.
        if (o.kind == OutKind::Control) break;
        if (!o.isText()) continue;
        if (o.value.str->isNewline() || o.value.str->isInlineWhitespace()) {
            // Going backwards keeps the remaining indices valid after each erase.
            out.erase(out.begin() + i);
            outputStreamDirty();
        } else {
            break;
        }
    }
}

// Ends the story at once from any depth. The pointers are cleared after the reset, which is handed
// the start of the root, so the story stops instead of beginning again.
void Runner::forceEnd() {
    StoryState& s = st();
    s.callStack().reset(startOfRoot());
    s.flow().currentChoices.clear();
    s.currentPointer() = {};
    s.previousPointer() = {};
    s.didSafeExit = true;
}

// Stops the run when the frame on top was started by the game. The frame is left on the call
// stack, and a return value stays on the evaluation stack.
bool Runner::tryExitFunctionEvaluationFromGame() {
    if (st().callStack().currentElement().type == PushPopType::FunctionEvaluationFromGame) {
        st().currentPointer() = {};
        st().didSafeExit = true;
        return true;
    }
    return false;
}

int Runner::visitCountForContainer(uint32_t c) {
    const ContainerInfo& ci = data().containers[c];
    // Counts are kept only for containers flagged for it, so any other one raises an error instead
    // of reporting a misleading 0.
    if (!ci.countVisits()) {
        error("Read count for target (" + ci.path +
              ") unknown. The story may need to be compiled with countAllVisits flag (-c).");
    }
    return st().visitCounts[c];
}

int Runner::turnsSinceForContainer(uint32_t c) {
    const ContainerInfo& ci = data().containers[c];
    if (!ci.countTurns()) {
        error("TURNS_SINCE() for target (" + ci.path +
              ") unknown. The story may need to be compiled with countAllVisits flag (-c).");
    }
    int32_t t = st().turnIndices[c];
    // -1 means never visited. Visited on turn 3 and asked on turn 5 gives 2; asked on the same
    // turn gives 0.
    return t == StoryState::kNoTurn ? -1 : st().turnIndex - t;
}

// Finds unbound externals up front, before a line that needs one is reached. It throws at the
// first one with neither a binding nor, where allowed, a fallback knot.
void Runner::validateExternalBindings() {
    // Set before the loop, so it stays true even if the check throws.
    hasValidatedExternals = true;
    for (const auto& d : data().diverts) {
        if (d.kind != DivertKind::External) continue;
        if (externals.count(d.name)) continue;
        if (story_.allowExternalFunctionFallbacks) {
            if (data().knotContainer(d.text) == Pointer::kNone)
                throw StepAbort{"Missing function binding for external '" + d.text + "' (ink fallback function not found)."};
        } else {
            throw StepAbort{"Missing function binding for external '" + d.text + "' (ink fallbacks disabled)"};
        }
    }
}

}  // namespace inkrt
