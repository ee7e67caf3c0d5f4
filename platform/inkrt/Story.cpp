/*
 * Drives a loaded ink story from the host's side: the constructor builds data, state, variables
 * and runner, and the public calls check their arguments, then edit the state or hand over to the
 * runner. Reading text goes Continue, ContinueAsync, then the runner's continueInternal; choices
 * and paths move the current pointer, from which the next continue starts. Failures while
 * continuing are stored in the state's errors or in exception_, and either one stops the story,
 * whereas misuse is thrown as StoryException. Code that swaps the output stream or the flow must
 * mark the output dirty, because text and tags are read through the runner.
 */
#include "inkrt/Story.h"

#include "inkrt/Runner.h"

#include <algorithm>

namespace inkrt {

namespace {

// Runs an API operation that may hit a story error, turning it into StoryException.
template <typename F>
auto guarded(F&& f) {
    try {
        return f();
    } catch (StepError& e) {
        throw StoryException(e.message);
    } catch (StepAbort& e) {
        throw StoryException(e.message);
    }
}

}  // namespace

// The build order matters: resetGlobals() runs story content, so it needs the data, a state
// already reset for that data, and the runner.
Story::Story(std::string_view json) {
    std::vector<std::string> loadWarnings;
    if (!data_.load(json, loadError_, loadWarnings)) {
        // A story that failed to load is an empty one: it cannot continue.
        data_ = StoryData();
        // The fallback borrows exception_ as its error string. It is cleared afterwards because
        // canContinue() and ContinueAsync() treat any text in it as a stopped story.
        data_.load(R"({"inkVersion":21,"root":[["done",null],"done",null]})", exception_, loadWarnings);
        exception_.clear();
        // loadFailed() only tests whether loadError_ is empty, so a failure that brought no
        // message must still be given one.
        if (loadError_.empty()) loadError_ = "inkrt: story failed to load";
    }
    state_ = std::make_unique<StoryState>(*this);
    variables_ = std::make_unique<VariablesState>(*this);
    runner_ = std::make_unique<Runner>(*this);
    for (uint32_t n : data_.globalDeclOrder()) runner_->declaredOrder.push_back(n);
    state_->resetFor(data_);
    runner_->resetGlobals();
    // A null pointer keeps canContinue() false. It is set last, since the reset above gives the
    // state a pointer of its own.
    if (loadFailed()) state_->currentPointer() = {};
}

Story::~Story() = default;

// Gives globals their declared values by running the declaration container as ordinary story
// content, then puts the current pointer back where it was.
void Runner::resetGlobals() {
    if (data().globalDecl != Pointer::kNone) {
        Pointer original = st().currentPointer();
        choosePointer({data().globalDecl, 0}, false);
        try {
            // A budget of 0 sets no time limit, so the declarations are not left half run.
            continueInternal(0);
        } catch (StepError& e) {
            // An error in a declaration becomes a story error, and the pointer below is still
            // restored.
            addError(e.message);
        }
        st().currentPointer() = original;
    }
    // Taken after the run so the defaults are the declared values, and taken even when the story
    // has no declaration container.
    snapshotDefaultGlobals();
}

// Drops what still belongs to the state before the load: the snapshot, the text derived from its
// output, a stored exception and a half-finished async continue.
void Runner::afterStateLoad() {
    discardSnapshot();
    outputStreamDirty();
    story_.exception_.clear();
    story_.asyncContinueActive_ = false;
}

std::string Story::Continue() {
    ContinueAsync(0);
    return currentText();
}

std::string Story::ContinueMaximally() {
    // Lines bring their own newlines, so they are joined without a separator. The loop ends when
    // the pointer becomes null or an error is recorded, and the text gathered up to then is still
    // returned.
    std::string out;
    while (canContinue()) out += Continue();
    return out;
}

void Story::ContinueAsync(double millisecs) {
    // A story stopped by an exception is left alone without throwing; the caller learns of it from
    // exceptionMessage().
    if (!exception_.empty()) return;
    if (!runner_->hasValidatedExternals) {
        try {
            runner_->validateExternalBindings();
        } catch (StepAbort& a) {
            exception_ = a.message;
            // Stored in both places because exceptionMessage() is documented to be the last of
            // currentErrors() too.
            state_->errors.push_back(a.message);
            return;
        }
    }
    // A line begun by an earlier timed call may be resumed whatever canContinue() says; only a new
    // line needs it to be true.
    if (!asyncContinueActive_ && !canContinue())
        throw StoryException("Can't continue - should check canContinue before calling Continue");
    runner_->continueInternal(millisecs);
}

const std::string& Story::currentText() { return runner_->currentText(); }
const std::vector<std::string>& Story::currentTags() { return runner_->currentTags(); }

// Rebuilds visibleChoices_ on each call, so the returned reference shows new contents after the
// next call. The copies leave out threadAtGeneration, which ChooseChoiceIndex() takes from the
// flow's own list.
const std::vector<Choice>& Story::currentChoices() {
    visibleChoices_.clear();
    for (auto& c : state_->flow().currentChoices) {
        if (c.isInvisibleDefault) continue;
        // Here c is the flow's own choice, so the index is written back to it as well. With
        // choices A, hidden, B, A gets 0 and B gets 1.
        c.index = (int)visibleChoices_.size();
        Choice v;
        v.text = c.text;
        v.pathStringOnChoice = data_.targets[c.targetId].path;
        v.index = c.index;
        v.tags = c.tags;
        v.sourceNode = c.sourceNode;
        v.sourcePath = c.sourcePath;
        v.targetId = c.targetId;
        visibleChoices_.push_back(std::move(v));
    }
    return visibleChoices_;
}

// Counts visible choices the same way as currentChoices(), so an index from there picks the same
// choice here. A negative index matches nothing and ends in the throw.
void Story::ChooseChoiceIndex(int index) {
    auto& all = state_->flow().currentChoices;
    int visible = 0;
    for (auto& c : all) {
        if (c.isInvisibleDefault) continue;
        // For A, hidden, B and index 1: A compares 0 and moves the count to 1, the hidden one is
        // skipped before counting, and B compares 1 and is taken.
        if (visible++ != index) continue;
        // A copy, so its thread can be moved out while the flow's own choice stays whole.
        Choice chosen = c;
        CallStack& cs = state_->callStack();
        // The story resumes with the call stack it had when the choice was generated; all threads
        // running now are dropped.
        cs.threads.clear();
        cs.threads.push_back(std::move(chosen.threadAtGeneration));
        guarded([&] { runner_->choosePath(data_.targets[chosen.targetId]); return 0; });
        return;
    }
    throw StoryException("choice out of range");
}

void Story::ChoosePathString(std::string_view path, bool resetCallstack, const std::vector<Value>& args) {
    // A path that leads nowhere is refused before anything changes, so the story goes on where it was.
    Target target = data_.resolvePath(path);
    if (!data_.leadsSomewhere(target))
        throw StoryException("Failed to find content at path '" + std::string(path) +
                             "', and no approximation of it was possible.");
    // Only a kept call stack can still be inside a function, so the check is needed in the second
    // branch alone.
    if (resetCallstack) {
        ResetCallstack();
    } else if (state_->callStack().currentElement().type == PushPopType::Function) {
        throw StoryException("Story was running a function when you called ChoosePathString(" + std::string(path) +
                             ") - this is almost certainly not what you want!");
    }
    // Pushed in order, so the last argument ends on top of the evaluation stack.
    for (const auto& a : args) state_->evaluationStack.push_back(a);
    // targetFor() may append to data_.targets, so the id is fetched first and the table indexed
    // afterwards.
    uint32_t t = data_.targetFor(path);
    guarded([&] { runner_->choosePath(data_.targets[t]); return 0; });
}

// Leaves exception_ as it is: a story stopped by an exception stays stopped until ResetState() or
// a state load clears it.
void Story::ResetErrors() {
    state_->errors.clear();
    state_->warnings.clear();
}

void Story::ObserveVariable(const std::string& name, VariableObserver observer) {
    if (!variables_->GlobalVariableExistsWithName(name))
        throw StoryException("Cannot observe variable '" + name + "' because it wasn't declared in the ink story.");
    // Observers are keyed by name id and add up, so a second one for the same variable joins the
    // first.
    runner_->observers[(uint32_t)data_.findName(name)].push_back(std::move(observer));
}

void Story::RemoveVariableObserver(const std::string& name) {
    int64_t id = data_.findName(name);
    // Removes all observers of this variable at once; a name the story does not know is ignored.
    if (id >= 0) runner_->observers.erase((uint32_t)id);
}

void Story::BindExternalFunction(const std::string& name, ExternalFunction fn, bool lookaheadSafe) {
    // nameId() adds a name the story has not used, so binding a function that the story never
    // mentions is accepted.
    uint32_t id = data_.nameId(name);
    if (runner_->externals.count(id)) throw StoryException("Function '" + name + "' has already been bound.");
    runner_->externals[id] = {std::move(fn), lookaheadSafe};
}

void Story::UnbindExternalFunction(const std::string& name) {
    int64_t id = data_.findName(name);
    // Uses findName(), which adds nothing, so an unknown name and a known but unbound one give the
    // same error.
    if (id < 0 || !runner_->externals.erase((uint32_t)id))
        throw StoryException("Function '" + name + "' has not been bound.");
}

// True for any named container directly under the root, whether or not the story meant it as a
// function.
bool Story::HasFunction(const std::string& name) const { return data_.knotContainer(name) != Pointer::kNone; }

// Runs the function on top of the current call stack, in a frame of its own, and sets the story's
// output aside meanwhile.
Value Story::EvaluateFunction(const std::string& name, const std::vector<Value>& args, std::string* textOutput) {
    if (name.find_first_not_of(" \t") == std::string::npos) throw StoryException("Function is empty or white space.");
    uint32_t container = data_.knotContainer(name);
    if (container == Pointer::kNone) throw StoryException("Function doesn't exist: '" + name + "'");
    std::vector<OutItem> outputBefore = state_->output();
    runner_->resetOutput();
    CallStack& cs = state_->callStack();
    // The stack height is recorded before the arguments are pushed, so the clean-up below also
    // removes arguments left unused.
    cs.push(PushPopType::FunctionEvaluationFromGame, (int)state_->evaluationStack.size(), 0);
    cs.currentElement().currentPointer = {container, 0};
    for (const auto& a : args) state_->evaluationStack.push_back(a);
    // The old flag is kept because calls can nest; the inner one must not switch it off for the
    // outer.
    bool wasEvaluating = runner_->evaluatingFunction;
    runner_->evaluatingFunction = true;
    std::string text;
    while (canContinue()) text += Continue();
    runner_->evaluatingFunction = wasEvaluating;
    if (textOutput) *textOutput = text;
    // Restored before any of the throws below, so a failed evaluation still gives the story its
    // own output back.
    state_->output() = std::move(outputBefore);
    runner_->outputStreamDirty();
    if (!exception_.empty()) throw StoryException(exception_);
    CallStack& after = state_->callStack();
    if (after.currentElement().type != PushPopType::FunctionEvaluationFromGame)
        throw StoryException("Expected external function evaluation to be complete.");
    size_t height = (size_t)after.currentElement().evaluationStackHeightWhenPushed;
    Value returned;
    bool have = false;
    auto& stack = state_->evaluationStack;
    while (stack.size() > height) {
        // The topmost value is the result and the rest is discarded. With a recorded height of 2
        // and 4 values on the stack, the fourth is returned and the third dropped.
        if (!have) { returned = stack.back(); have = true; }
        stack.pop_back();
    }
    if (after.canPop()) after.currentThread().callstack.pop_back();
    if (!have || returned.type == ValueType::Void) return {};
    return returned;
}

// Reads tags from the compiled content without running it, so only plain text tags can be
// returned.
std::vector<std::string> Story::TagsForContentAtPath(std::string_view path) {
    std::vector<std::string> tags;
    uint32_t c = path.empty() ? data_.root : data_.resolvePath(path).container;
    if (c == Pointer::kNone) return tags;
    // Content often opens with nested containers; follow the first child down until one starts
    // with something else.
    while (!data_.containers[c].content.empty()) {
        const Node& first = data_.nodes[data_.containers[c].content[0]];
        if (first.kind != NodeKind::Container) break;
        c = first.payload;
    }
    bool inTag = false;
    for (uint32_t n : data_.containers[c].content) {
        const Node& node = data_.nodes[n];
        if (node.kind == NodeKind::Control && (ControlCommand)node.sub == ControlCommand::BeginTag) {
            inTag = true;
        } else if (node.kind == NodeKind::Control && (ControlCommand)node.sub == ControlCommand::EndTag) {
            inTag = false;
        } else if (inTag) {
            const Value& v = node.kind == NodeKind::Value ? data_.constants[node.payload] : Value();
            if (v.type == ValueType::String) {
                tags.push_back(v.str->s);
            } else {
                // Recorded as a story error, so canContinue() turns false as well.
                state_->errors.push_back("Tag contained non-text content. Only plain text is allowed when using globalTags or "
                                         "TagsAtContentPath. If you want to evaluate dynamic content, you need to use story.Continue().");
                break;
            }
        } else {
            break;  // legacy tag objects are not read here, as in the reference runtime
        }
    }
    return tags;
}

std::vector<std::string> Story::globalTags() { return TagsForContentAtPath(""); }

// The state is replaced first and the globals run last, so the declarations execute on the new
// state with no old exception in the way.
void Story::ResetState() {
    state_->resetFor(data_);
    runner_->discardSnapshot();
    runner_->outputStreamDirty();
    exception_.clear();
    asyncContinueActive_ = false;
    runner_->resetGlobals();
}

void Story::setStepLimit(uint64_t steps) { runner_->stepLimit = steps; }

void Story::ResetCallstack() {
    runner_->forceEnd();
}

// Creates the flow when no flow has this name, so switching does not fail on a new name.
void Story::SwitchFlow(const std::string& name) {
    if (name == state_->flow().name) return;
    for (size_t i = 0; i < state_->flows.size(); ++i) {
        if (state_->flows[i].name == name) {
            state_->currentFlow = i;
            runner_->outputStreamDirty();
            return;
        }
    }
    state_->flows.push_back(StoryState::newFlow(name, data_));
    state_->currentFlow = state_->flows.size() - 1;
    runner_->outputStreamDirty();
}

void Story::SwitchToDefaultFlow() { SwitchFlow(kDefaultFlow); }

void Story::RemoveFlow(const std::string& name) {
    if (name == kDefaultFlow) throw StoryException("Cannot destroy default flow");
    // The active flow cannot be erased under the story, so the default one takes over first.
    if (state_->flow().name == name) SwitchToDefaultFlow();
    // Erasing shifts positions, so the active flow is remembered by name. With default, A, B and B
    // active at 2, removing A moves B to 1 and the loop below sets currentFlow to match.
    std::string current = state_->flow().name;
    auto& flows = state_->flows;
    flows.erase(std::remove_if(flows.begin(), flows.end(), [&](const Flow& f) { return f.name == name; }), flows.end());
    for (size_t i = 0; i < flows.size(); ++i)
        if (flows[i].name == current) state_->currentFlow = i;
}

std::string Story::valueToString(const Value& v) const { return runner_->valueToString(v); }

// Sorts by value and settles ties by list name, so the printed order does not depend on how the
// list stores its items.
std::vector<ListItem> Runner::orderedItems(const ListObj& l) const {
    std::vector<ListItem> items = l.items;
    std::stable_sort(items.begin(), items.end(), [&](const ListItem& a, const ListItem& b) {
        if (a.value != b.value) return a.value < b.value;
        return data().lists[a.origin].name < data().lists[b.origin].name;
    });
    return items;
}

// Prints item names without their list: items b with value 2 and a with value 1 give "a, b", and
// an empty list gives "".
std::string Runner::listToString(const ListObj& l) const {
    std::string out;
    bool first = true;
    for (const auto& it : orderedItems(l)) {
        if (!first) out += ", ";
        out += data().lists[it.origin].items[it.item].first;
        first = false;
    }
    return out;
}

// Types without a case here, Void among them, print as empty text.
std::string Runner::valueToString(const Value& v) const {
    switch (v.type) {
    case ValueType::Bool: return v.b ? "true" : "false";
    case ValueType::Int: return std::to_string(v.i);
    case ValueType::Float: return formatNumber(v.f);
    case ValueType::String: return v.str->s;
    case ValueType::List: return listToString(*v.list);
    case ValueType::DivertTarget: return "DivertTargetValue(" + data().targets[v.target].path + ")";
    case ValueType::VariablePointer: return "VariablePointerValue(" + data().nameText(v.var.name) + ")";
    case ValueType::Tag: return v.str->s;
    default: return "";
    }
}

}  // namespace inkrt
