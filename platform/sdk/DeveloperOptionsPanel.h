#pragma once
// The developer options panel: objects register as option containers and list their options (text,
// integer and bool properties, parameterless actions); the panel shows them over the game, lets the
// developer edit the properties and run the actions, and closes again.
//
// The panel exists only in debug builds. With NDEBUG defined every call below is an empty inline
// function: nothing registers, nothing is shown, and no panel code is compiled in.
#include "engine/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class OptionKind : int32_t { Text = 0, Int = 1, Bool = 2, Action = 3 };

/// One option: a property read and written as text, or an action.
struct Option {
    std::string name;
    OptionKind kind = OptionKind::Action;
    std::function<std::string()> get;
    /// Takes the text form; false when the text does not read as the property's kind.
    std::function<bool(const std::string&)> set;
    std::function<void()> invoke;

    static Option Text(std::string name, std::function<std::string()> get, std::function<void(const std::string&)> set);
    static Option Int(std::string name, std::function<int32_t()> get, std::function<void(int32_t)> set);
    static Option Bool(std::string name, std::function<bool()> get, std::function<void(bool)> set);
    static Option Action(std::string name, std::function<void()> invoke);
};

/// An object whose options the panel lists. It must be removed from the panel before it goes.
class IOptionContainer {
public:
    virtual ~IOptionContainer() = default;
    /// The group title on the panel.
    virtual std::string optionsTitle() const = 0;
    /// The options in the order they are shown.
    virtual std::vector<Option> options() = 0;
};

#ifndef NDEBUG

class DeveloperOptionsPanel {
public:
    static constexpr int kSortingOrder = 31000;

    /// Adds a container (once; a second add is ignored); an open panel shows it at once.
    static void AddOptionContainer(IOptionContainer* container);
    static void RemoveOptionContainer(IOptionContainer* container);
    static size_t containerCount();
    /// Raised with each container added, after it joined the panel.
    static engine::Event<IOptionContainer*>& OnContainerAdded();

    /// Shows the panel over the game; Close destroys it.
    static void Show();
    static void Close();
    static bool isShown();

    /// What the panel's controls do, for tests: the text form of a property, setting one from text
    /// (false when the option is missing or the text does not read), running an action.
    static std::optional<std::string> OptionValue(IOptionContainer* container, const std::string& name);
    static bool SetOption(IOptionContainer* container, const std::string& name, const std::string& text);
    static bool InvokeOption(IOptionContainer* container, const std::string& name);

    static void Reset();
};

#else

class DeveloperOptionsPanel {
public:
    static void AddOptionContainer(IOptionContainer*) {}
    static void RemoveOptionContainer(IOptionContainer*) {}
    static size_t containerCount() { return 0; }
    static engine::Event<IOptionContainer*>& OnContainerAdded() {
        static engine::Event<IOptionContainer*> never;
        return never;
    }
    static void Show() {}
    static void Close() {}
    static bool isShown() { return false; }
    static std::optional<std::string> OptionValue(IOptionContainer*, const std::string&) { return std::nullopt; }
    static bool SetOption(IOptionContainer*, const std::string&, const std::string&) { return false; }
    static bool InvokeOption(IOptionContainer*, const std::string&) { return false; }
    static void Reset() {}
};

#endif

} // namespace sdk
