#include "foundation/utilities/MemberRegistry.h"

#include "base/Utf8.h"
#include "engine/Debug.h"
#include "foundation/utilities/ExceptionText.h"

#include <unordered_map>

namespace Nimbrel::Utilities {

namespace {

std::unordered_map<std::type_index, MemberRegistry::TypeEntry>& Types() {
    static std::unordered_map<std::type_index, MemberRegistry::TypeEntry> types;
    return types;
}

/// A registered class and a pointer to the object as that class.
struct Level {
    const MemberRegistry::TypeEntry* entry;
    const void* object;
};

std::vector<Level> Chain(RuntimeObject source) {
    std::vector<Level> chain;
    const void* p = source.pointer;
    const auto* entry = p ? MemberRegistry::Find(source.type) : nullptr;
    while (entry) {
        chain.push_back({entry, p});
        if (!entry->base) break;
        p = entry->toBase(p);
        entry = MemberRegistry::Find(*entry->base);
    }
    return chain;
}

const MemberInfo* FindIn(const MemberRegistry::TypeEntry& entry, std::string_view name, MemberKind kind,
                         bool ignoreCase, bool skipPrivate) {
    for (const auto& m : entry.members) {
        if (m.kind != kind || (skipPrivate && m.isPrivate)) continue;
        if (ignoreCase ? base::Utf8::EqualsIgnoreCase(m.name, name) : m.name == name) return &m;
    }
    return nullptr;
}

/// Field by exact name, else property in any case, at one level.
const MemberInfo* FieldOrProperty(const MemberRegistry::TypeEntry& entry, std::string_view name, bool skipPrivate) {
    if (const auto* f = FindIn(entry, name, MemberKind::Field, false, skipPrivate)) return f;
    return FindIn(entry, name, MemberKind::Property, true, skipPrivate);
}

/// For reading: every level of the chain, private members included.
std::pair<const MemberInfo*, const void*> FindReadable(RuntimeObject source, std::string_view name) {
    for (const auto& level : Chain(source)) {
        if (const auto* m = FieldOrProperty(*level.entry, name, false)) return {m, level.object};
    }
    return {nullptr, nullptr};
}

/// For writing: the runtime class and what it inherits visibly (no private members of base classes).
std::pair<const MemberInfo*, const void*> FindWritable(RuntimeObject source, std::string_view name) {
    auto chain = Chain(source);
    for (size_t i = 0; i < chain.size(); ++i) {
        if (const auto* m = FieldOrProperty(*chain[i].entry, name, i > 0)) return {m, chain[i].object};
    }
    return {nullptr, nullptr};
}

void WarnWriteError(const std::exception& e) { engine::Debug::LogWarning(ExceptionText(e)); }

} // namespace

const MemberRegistry::TypeEntry* MemberRegistry::Find(std::type_index type) {
    auto it = Types().find(type);
    return it == Types().end() ? nullptr : &it->second;
}

MemberRegistry::TypeEntry& MemberRegistry::Entry(std::type_index type) { return Types()[type]; }

std::string MemberRegistry::TypeNameOf(const std::type_info& type) { return TypeName(type); }

namespace detail {

std::any GetMember(RuntimeObject source, std::string_view name) {
    auto [member, object] = FindReadable(source, name);
    return member ? member->get(object) : std::any();
}

std::any GetMemberAt(RuntimeObject source, std::string_view name, int index) {
    auto [member, object] = FindReadable(source, name);
    if (!member || !member->getAt || index < 0) return {};
    return member->getAt(object, static_cast<size_t>(index));
}

void SetMember(RuntimeObject source, std::string_view name, const std::any& value) {
    auto [member, object] = FindWritable(source, name);
    if (!member) return;
    try {
        if (!member->set) throw std::logic_error("Property " + member->name + " has no setter");
        member->set(const_cast<void*>(object), value);
    } catch (const std::exception& e) {
        WarnWriteError(e);
    }
}

void SetMemberAt(RuntimeObject source, std::string_view name, int index, const std::any& value) {
    auto [member, object] = FindWritable(source, name);
    if (!member || !member->setAt) return;
    try {
        if (index < 0) throw std::out_of_range("Index was out of range. Must be non-negative.");
        member->setAt(const_cast<void*>(object), static_cast<size_t>(index), value);
    } catch (const std::exception& e) {
        WarnWriteError(e);
    }
}

std::any GetAnyMember(RuntimeObject source, std::string_view name) {
    auto chain = Chain(source);
    for (MemberKind kind : {MemberKind::Method, MemberKind::Field, MemberKind::Property}) {
        for (size_t i = 0; i < chain.size(); ++i) {
            if (const auto* m = FindIn(*chain[i].entry, name, kind, false, i > 0)) return m->get(chain[i].object);
        }
    }
    return {};
}

} // namespace detail

namespace Utils {

std::shared_ptr<void> CreateInstance(std::type_index type, const std::vector<std::any>& arguments) {
    const auto* entry = MemberRegistry::Find(type);
    if (entry) {
        for (const auto& c : entry->constructors) {
            if (c.parameters.size() != arguments.size()) continue;
            bool match = true;
            for (size_t i = 0; i < arguments.size() && match; ++i) {
                match = std::type_index(arguments[i].type()) == c.parameters[i];
            }
            if (match) return c.create(arguments);
        }
    }
    throw MissingMethodException("Constructor on type '" + (entry ? entry->name : std::string(type.name())) +
                                 "' not found.");
}

} // namespace Utils
} // namespace Nimbrel::Utilities
