/*
 * Builds the developer panel's rows for the book and turns edits and button presses into events,
 * leaving the listeners to act on the story.
 */
#ifndef NDEBUG
#include "ink/BookCheats.h"

#include "base/Invariant.h"

namespace Quorvane::Talewind {

// The getters and setters refer to this object and its fields, so it must outlive the returned
// options and stay at its address.
std::vector<sdk::Option> BookCheats::options() {
    auto text = [](std::string& field) {
        return std::make_pair([&field] { return field; }, [&field](const std::string& value) { field = value; });
    };
    auto [knotGet, knotSet] = text(Knot);
    auto [variableGet, variableSet] = text(Variable);
    auto [valueGet, valueSet] = text(VariableValue);
    return {
        sdk::Option::Text("Knot", knotGet, knotSet),
        sdk::Option::Bool("AutoContinue", [this] { return _autoContinue; }, [this](bool v) { SetAutoContinue(v); }),
        sdk::Option::Text("Variable", variableGet, variableSet),
        sdk::Option::Text("VariableValue", valueGet, valueSet),
        sdk::Option::Action("GoToKnot", [this] { GoToKnot(); }),
        sdk::Option::Action("SetVariable", [this] { SetVariable(); }),
        sdk::Option::Action("ShowAllVariables", [this] { ShowAllVariables(); }),
        sdk::Option::Action("ShowResumePanel", [this] { ShowResumePanel(); }),
    };
}

void BookCheats::SetAutoContinue(bool value) {
    _autoContinue = value;
    OnSetAutoContinue.Invoke(value);
}

void BookCheats::SetVariable() {
    int32_t number = 0;
    // The number is tried first: "12" is sent as the integer 12, while "abc" does not parse and is
    // sent unchanged as text.
    if (base::Invariant::TryParse(VariableValue, number)) {
        OnSetVariable.Invoke(Variable, VariableValueType(number));
    } else {
        OnSetVariable.Invoke(Variable, VariableValueType(VariableValue));
    }
}

} // namespace Quorvane::Talewind
#endif
