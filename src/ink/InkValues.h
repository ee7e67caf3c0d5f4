#pragma once
// Story variable values between an ink story and the book profile's form of them (InkVariableValue).
#include "ink/InkVariableValue.h"
#include "inkrt/Story.h"

#include <optional>
#include <string>

namespace Quorvane::Talewind {

class InkValues {
public:
    /// The profile's form of a story value; none for what it cannot hold (divert targets, pointers).
    static std::optional<InkVariableValue> FromStory(const inkrt::Story& story, const inkrt::Value& value);
    /// The story value of the profile's form; list items and lists the story does not define are left
    /// out.
    static inkrt::Value ToStory(const inkrt::Story& story, const InkVariableValue& value);
    /// The value's text as the story prints it ("5", "2.5", "true", "Anna").
    static std::string Text(inkrt::Story& story, std::string_view name);
    /// The value's text read as a decimal integer; 0 when it does not read as one.
    static int32_t Integer(inkrt::Story& story, std::string_view name);
    /// Sets a variable when the story declares it; false (and nothing else) when it does not.
    static bool SetIfDeclared(inkrt::Story& story, const std::string& name, const inkrt::Value& value);
};

} // namespace Quorvane::Talewind
