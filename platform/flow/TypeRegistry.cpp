/*
 * Holds one entry per C++ type, found by type or by name, and builds converters from the function
 * pointers in those entries. Lookups go through T(), which registers the built-in types on first
 * use, while Add works on the bare tables from Raw(). Connecting ports of different types and
 * AssignConverted both rely on FindConverter.
 */
#include "flow/TypeRegistry.h"

#include <deque>
#include <unordered_map>

namespace flow {

namespace {

struct Tables {
    // Both maps, and the pointers and references handed to callers, point into this deque, so
    // entries are overwritten in place and never removed.
    std::deque<TypeInfo> entries; // stable addresses
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::string, TypeInfo*> byName;
};

Tables& Raw() {
    static Tables* tables = new Tables;
    return *tables;
}

void RegisterBuiltIns();

Tables& T() {
    // The initializer runs once, on the first lookup. Nothing it calls may come back to T(), since
    // re-entering a static's initialization is undefined behaviour.
    static bool ready = [] {
        RegisterBuiltIns();
        return true;
    }();
    (void)ready;
    return Raw();
}

void RegisterBuiltIns() {
    TypeRegistry::Register<Text>("text");
    TypeRegistry::Register<std::string>("string");
    TypeRegistry::Register<int32_t>("int");
    TypeRegistry::Register<float>("float");
    TypeRegistry::Register<bool>("bool");
    TypeRegistry::Register<engine::Vector2>("Vector2");
    TypeRegistry::Register<engine::Color>("Color");
    TypeRegistry::Register<engine::AnimationCurve>("AnimationCurve");
    TypeRegistry::Register<GraphRef>("graph");
    TypeRegistry::Register<std::vector<GraphRef>>("list<graph>");
    TypeRegistry::Register<engine::ObjectRef<engine::Object>>("Object");
    TypeRegistry::Register<engine::ObjectRef<engine::GameObject>>("GameObject");
    TypeRegistry::Register<engine::ObjectRef<engine::Component>>("Component");
    TypeRegistry::Register<engine::ObjectRef<engine::Transform>>("Transform");
}

bool IsInteger(const TypeInfo* t) { return t && t->toInteger; }

} // namespace

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& t = T();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& t = T();
    auto it = t.byName.find(std::string(name));
    return it == t.byName.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::Add(TypeInfo info) {
    // Uses Raw() and not T(), because the built-in registration itself ends up here.
    auto& t = Raw();
    auto it = t.byType.find(info.type);
    TypeInfo* entry;
    if (it != t.byType.end()) {
        entry = it->second;
        // Done while the entry still holds its old name; after the assignment that name would be
        // lost and would go on leading here.
        t.byName.erase(entry->name);
        *entry = std::move(info);
    } else {
        entry = &t.entries.emplace_back(std::move(info));
        t.byType[entry->type] = entry;
    }
    t.byName[entry->name] = entry;
    return *entry;
}

// An empty result means either "same type" or "no conversion", so callers compare the types first,
// as Connect and AssignConverted do.
Converter TypeRegistry::FindConverter(std::type_index from, std::type_index to) {
    if (from == to) return {};
    const TypeInfo* src = Find(from);
    const TypeInfo* dst = Find(to);
    if (!src || !dst) return {};
    // Text targets are tested first because Describe gives every type a toText, so any registered
    // source converts.
    if (to == typeid(Text)) {
        return [f = src->toText](const std::any& v) { return std::any(f(v)); };
    }
    if (to == typeid(std::string)) {
        // A plain string cannot express a missing text, so that becomes "".
        return [f = src->toText](const std::any& v) { return std::any(f(v).value_or("")); };
    }
    if (IsInteger(src) && IsInteger(dst)) {
        // Captures the function pointers by value, so the converter does not depend on the entry
        // later on. Enumerations have these functions too, so this also covers enumeration to
        // enumeration.
        return [get = src->toInteger, make = dst->fromInteger](const std::any& v) {
            int64_t n = 0;
            get(v, n);
            return make(n);
        };
    }
    if (IsInteger(src) && dst->isFloat) {
        return [get = src->toInteger](const std::any& v) {
            int64_t n = 0;
            get(v, n);
            // Large integers round to the nearest float: 16777217 becomes 16777216.
            return std::any(static_cast<float>(n));
        };
    }
    if (src->isFloat && IsInteger(dst)) {
        return [make = dst->fromInteger](const std::any& v) {
            float f = std::any_cast<float>(v);
            // Truncation towards zero, clamped to the int range (NaN gives 0).
            int64_t n = 0;
            // As a float this constant is 2147483648, so the largest value that passes on to the
            // cast is 2147483520. In range, 2.9 gives 2 and -2.9 gives -2.
            if (f >= 2147483647.0f) {
                n = 2147483647;
            } else if (f <= -2147483648.0f) {
                // Written as a subtraction because 2147483648 itself does not fit in an int.
                n = -2147483647 - 1;
            } else if (f == f) {
                n = static_cast<int64_t>(f);
            }
            return make(n);
        };
    }
    // Goes through a plain engine::Object pointer, which is null when the source reference is
    // empty.
    if (src->toObject && dst->fromObject) {
        return [get = src->toObject, make = dst->fromObject](const std::any& v) { return make(get(v)); };
    }
    return {};
}

bool AssignConverted(const std::any& from, std::type_index to, std::any& out) {
    // An empty any has no type to convert from. On both false returns out is left unchanged.
    if (!from.has_value()) return false;
    if (std::type_index(from.type()) == to) {
        out = from;
        return true;
    }
    Converter convert = TypeRegistry::FindConverter(from.type(), to);
    if (!convert) return false;
    out = convert(from);
    return true;
}

} // namespace flow
