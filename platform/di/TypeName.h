#pragma once
// Readable type names for the container's messages ("Talewind::CTime").
#include <string>
#include <typeindex>
#include <typeinfo>

namespace di {

/// The demangled form of a compiler type name.
std::string Demangle(const char* mangled);
inline std::string TypeName(std::type_index type) { return Demangle(type.name()); }
template <class T>
std::string TypeName() {
    return Demangle(typeid(T).name());
}

} // namespace di
