/*
 * Builds the entries of the options panel, turning typed getters and setters into ones that work
 * on text. Each setter answers whether it accepted the text, and a refused text never reaches the
 * wrapped function.
 */
#include "sdk/DeveloperOptionsPanel.h"

#include <charconv>

namespace sdk {

namespace {

// Takes the whole text or nothing: "-12" gives -12, while "12a" stops early and "99999999999"
// overflows int32_t, so both give nullopt.
std::optional<int32_t> ReadInt(const std::string& text) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Matches exact spellings, so "TRUE" is refused. "True" and "False" must stay, since Bool's getter
// writes them.
std::optional<bool> ReadBool(const std::string& text) {
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    return std::nullopt;
}

} // namespace

Option Option::Text(std::string name, std::function<std::string()> get, std::function<void(const std::string&)> set) {
    return {std::move(name), OptionKind::Text, std::move(get),
            [set = std::move(set)](const std::string& text) {
                set(text);
                return true;
            },
            {}};
}

Option Option::Int(std::string name, std::function<int32_t()> get, std::function<void(int32_t)> set) {
    return {std::move(name), OptionKind::Int, [get = std::move(get)] { return std::to_string(get()); },
            [set = std::move(set)](const std::string& text) {
                auto value = ReadInt(text);
                if (value) set(*value);
                return value.has_value();
            },
            {}};
}

Option Option::Bool(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    return {std::move(name), OptionKind::Bool, [get = std::move(get)] { return std::string(get() ? "True" : "False"); },
            [set = std::move(set)](const std::string& text) {
                auto value = ReadBool(text);
                if (value) set(*value);
                return value.has_value();
            },
            {}};
}

// The getter and setter stay empty here, as the invoke function does in the other kinds. Check the
// kind first: calling an empty std::function throws.
Option Option::Action(std::string name, std::function<void()> invoke) {
    return {std::move(name), OptionKind::Action, {}, {}, std::move(invoke)};
}

} // namespace sdk
