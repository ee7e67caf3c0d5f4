#pragma once
// The book's group on the developer options panel: jump the story to a knot, set a story variable,
// list the variables, open the chapter-end summary, switch the parser's automatic continue. The chapter
// runner wires the events to its story and registers the group while it runs.
// Debug builds only: with NDEBUG defined none of it exists.
#ifndef NDEBUG
#include "engine/Event.h"
#include "sdk/DeveloperOptionsPanel.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Quorvane::Talewind {

class BookCheats : public sdk::IOptionContainer {
public:
    /// A value to set: a whole number when the text reads as one, else the text.
    using VariableValueType = std::variant<int32_t, std::string>;

    /// Raised by GoToKnot with Knot.
    engine::Event<std::string> OnGoToPathString;
    /// Raised by SetVariable with (Variable, the value).
    engine::Event<std::string, VariableValueType> OnSetVariable;
    /// Listened to by the runner; nothing raises it.
    engine::Event<std::string> OnShowVariable;
    engine::Event<> OnShowAllVariable;
    engine::Event<> OnShowResumePanel;
    engine::Event<bool> OnSetAutoContinue;

    std::string optionsTitle() const override { return "BookCheats"; }
    /// Knot, AutoContinue, Variable, VariableValue, then GoToKnot, SetVariable, ShowAllVariables,
    /// ShowResumePanel.
    std::vector<sdk::Option> options() override;

    /// The path GoToKnot jumps to.
    std::string Knot;
    /// The variable and the value SetVariable sets.
    std::string Variable;
    std::string VariableValue;

    bool AutoContinue() const { return _autoContinue; }
    /// Stores the value and raises OnSetAutoContinue with it.
    void SetAutoContinue(bool value);

    void GoToKnot() { OnGoToPathString.Invoke(Knot); }
    void SetVariable();
    void ShowAllVariables() { OnShowAllVariable.Invoke(); }
    void ShowResumePanel() { OnShowResumePanel.Invoke(); }

private:
    bool _autoContinue = false;
};

} // namespace Quorvane::Talewind
#endif
