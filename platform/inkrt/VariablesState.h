#pragma once
// The story's global variables as the game sees them: declared-name test, read, write (the
// write is seen by observers) and the list of declared names.

#include "inkrt/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace inkrt {

class Story;

class VariablesState {
public:
    explicit VariablesState(Story& story) : story_(story) {}

    // True when the story declares a global of that name.
    bool GlobalVariableExistsWithName(std::string_view name) const;
    bool contains(std::string_view name) const { return GlobalVariableExistsWithName(name); }
    // The current value; Null when the story declares no such global.
    Value get(std::string_view name) const;
    // Sets a declared global and notifies its observers; throws StoryException when the story
    // does not declare it.
    void set(std::string_view name, const Value& value);
    // Declared global names, in declaration order.
    std::vector<std::string> names() const;

private:
    Story& story_;
};

}  // namespace inkrt
