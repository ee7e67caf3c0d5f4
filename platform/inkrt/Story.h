#pragma once
// A playable ink story loaded from compiled JSON (ink format 21, and 18-20).
//
//   inkrt::Story story(jsonText);
//   if (story.loadFailed()) { ... story.loadError() ... }
//   while (story.canContinue()) print(story.Continue());
//   for (const auto& c : story.currentChoices()) ...;  story.ChooseChoiceIndex(i);
//
// Story errors never throw out of Continue: they are kept in currentErrors() and stop the story
// (canContinue() turns false). Misuse of the API (a choice index out of range, an unknown path or
// function, continuing when the story cannot) throws StoryException.

#include "inkrt/StoryData.h"
#include "inkrt/StoryState.h"
#include "inkrt/Value.h"
#include "inkrt/VariablesState.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace inkrt {

class StoryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Arguments and result of a bound external function; a Null result means "no value".
using ExternalFunction = std::function<Value(const std::vector<Value>& args)>;
using VariableObserver = std::function<void(const std::string& name, const Value& value)>;

class Story {
public:
    explicit Story(std::string_view json);
    ~Story();
    Story(const Story&) = delete;
    Story& operator=(const Story&) = delete;

    bool loadFailed() const { return !loadError_.empty(); }
    const std::string& loadError() const { return loadError_; }

    // Continues until the next line of output and returns it (with its trailing newline).
    std::string Continue();
    // Continues while it can and returns all the text.
    std::string ContinueMaximally();
    // Continues for at most `millisecs` (wall time); asyncContinueComplete() tells whether the
    // line is done. A budget of 0 behaves like Continue().
    void ContinueAsync(double millisecs);
    bool asyncContinueComplete() const { return !asyncContinueActive_; }

    bool canContinue() const {
        return !state_->currentPointer().isNull() && state_->errors.empty() && exception_.empty();
    }
    const std::string& currentText();
    const std::vector<std::string>& currentTags();
    // The choices offered now (invisible defaults left out), indexed from 0.
    const std::vector<Choice>& currentChoices();
    void ChooseChoiceIndex(int index);
    void ChoosePathString(std::string_view path, bool resetCallstack = true, const std::vector<Value>& args = {});

    bool hasError() const { return !state_->errors.empty(); }
    bool hasWarning() const { return !state_->warnings.empty(); }
    const std::vector<std::string>& currentErrors() const { return state_->errors; }
    const std::vector<std::string>& currentWarnings() const { return state_->warnings; }
    void ResetErrors();
    // Set when the reference runtime would have thrown out of Continue (for example an
    // external function that is not bound); the story is then stopped and the message is also
    // the last of currentErrors().
    const std::string& exceptionMessage() const { return exception_; }

    VariablesState& variablesState() { return *variables_; }
    StoryState& state() { return *state_; }
    const StoryData& data() const { return data_; }

    void ObserveVariable(const std::string& name, VariableObserver observer);
    void RemoveVariableObserver(const std::string& name);
    void BindExternalFunction(const std::string& name, ExternalFunction fn, bool lookaheadSafe = false);
    void UnbindExternalFunction(const std::string& name);
    bool allowExternalFunctionFallbacks = false;

    // Runs an ink function and returns its result as the story holds it (a divert target stays
    // one; Null when it returns nothing); its text output goes to *textOutput when given.
    Value EvaluateFunction(const std::string& name, const std::vector<Value>& args = {}, std::string* textOutput = nullptr);
    bool HasFunction(const std::string& name) const;

    std::vector<std::string> TagsForContentAtPath(std::string_view path);
    std::vector<std::string> globalTags();
    int VisitCountAtPathString(std::string_view path) const { return state_->VisitCountAtPathString(path); }

    // Most evaluation steps one Continue may take before it stops the story with an error
    // (guards against endless loops in broken stories).
    void setStepLimit(uint64_t steps);

    // A fresh state: globals back to their declared values, story at its start.
    void ResetState();
    void ResetCallstack();

    void SwitchFlow(const std::string& name);
    void SwitchToDefaultFlow();
    void RemoveFlow(const std::string& name);
    const std::string& currentFlowName() const { return state_->flow().name; }
    bool currentFlowIsDefaultFlow() const { return state_->flow().name == kDefaultFlow; }

    // Text of a value as the story prints it ("5", "2.5", "true", list item names).
    std::string valueToString(const Value& v) const;

    static constexpr const char* kDefaultFlow = "DEFAULT_FLOW";

private:
    friend class StoryState;
    friend class VariablesState;
    friend class Runner;
    std::string loadError_;
    std::string exception_;
    StoryData data_;
    std::unique_ptr<StoryState> state_;
    std::unique_ptr<VariablesState> variables_;
    std::unique_ptr<class Runner> runner_;
    bool asyncContinueActive_ = false;
    std::vector<Choice> visibleChoices_;
};

}  // namespace inkrt
