/*
 * Converts ink variables between a running story and the book profile. Plain values map kind for
 * kind, while lists need the story's definitions, because the runtime refers to a list by index
 * and the profile by name. Text and Integer read a variable through the story's own printing, and
 * SetIfDeclared is the guarded way to write one back.
 */
#include "ink/InkValues.h"

#include "base/Invariant.h"

#include <algorithm>

namespace Quorvane::Talewind {

namespace {

void AddOrigin(inkrt::ListObj& list, uint32_t origin) {
    if (std::find(list.origins.begin(), list.origins.end(), origin) == list.origins.end()) list.origins.push_back(origin);
}

InkListValue ListFromStory(const inkrt::Story& story, const inkrt::ListObj& list) {
    InkListValue out;
    const inkrt::StoryData& data = story.data();
    for (const inkrt::ListItem& item : list.items) out.items[data.listItemFullName(item)] = item.value;
    // Origins are stored for an empty list only; otherwise ListToStory derives them again from the
    // items.
    if (list.items.empty()) {
        for (uint32_t origin : list.origins) out.origins.push_back(data.lists[origin].name);
    }
    return out;
}

inkrt::Value ListToStory(const inkrt::Story& story, const InkListValue& value) {
    const inkrt::StoryData& data = story.data();
    auto list = inkrt::ListObj::make();
    for (const auto& [name, number] : value.items) {
        inkrt::ListItem item;
        // An item the story doesn't define is skipped along with its origin, so if every stored
        // item is unknown and no origins were stored, the result is an empty list without origins.
        if (!data.findListItem(name, item)) continue;
        // The stored number replaces whatever the lookup left in the item.
        item.value = number;
        list->items.push_back(item);
        AddOrigin(*list, item.origin);
    }
    for (const std::string& name : value.origins) {
        int64_t origin = data.findList(name);
        // A negative index means the name was not found, so it must be tested before the cast to
        // unsigned.
        if (origin >= 0) AddOrigin(*list, static_cast<uint32_t>(origin));
    }
    return inkrt::Value::makeList(std::move(list));
}

} // namespace

std::optional<InkVariableValue> InkValues::FromStory(const inkrt::Story& story, const inkrt::Value& value) {
    switch (value.type) {
    case inkrt::ValueType::Int: return InkVariableValue(value.i);
    case inkrt::ValueType::Float: return InkVariableValue(value.f);
    case inkrt::ValueType::Bool: return InkVariableValue(value.b);
    case inkrt::ValueType::String: return InkVariableValue(value.str->s);
    case inkrt::ValueType::List: return InkVariableValue(ListFromStory(story, *value.list));
    default: return std::nullopt;
    }
}

inkrt::Value InkValues::ToStory(const inkrt::Story& story, const InkVariableValue& value) {
    struct Visitor {
        const inkrt::Story& story;
        inkrt::Value operator()(int64_t v) const { return inkrt::Value::makeInt(v); }
        inkrt::Value operator()(double v) const { return inkrt::Value::makeFloat(v); }
        inkrt::Value operator()(const std::string& v) const { return inkrt::Value::makeString(v); }
        inkrt::Value operator()(bool v) const { return inkrt::Value::makeBool(v); }
        inkrt::Value operator()(const InkListValue& v) const { return ListToStory(story, v); }
    };
    return std::visit(Visitor{story}, value);
}

std::string InkValues::Text(inkrt::Story& story, std::string_view name) {
    return story.valueToString(story.variablesState().get(name));
}

int32_t InkValues::Integer(inkrt::Story& story, std::string_view name) {
    int32_t number = 0;
    // A result of 0 can also mean unreadable text: a flag printed as "true" gives 0, not 1.
    return base::Invariant::TryParse(Text(story, name), number) ? number : 0;
}

bool InkValues::SetIfDeclared(inkrt::Story& story, const std::string& name, const inkrt::Value& value) {
    if (!story.variablesState().contains(name)) return false;
    story.variablesState().set(name, value);
    return true;
}

} // namespace Quorvane::Talewind
