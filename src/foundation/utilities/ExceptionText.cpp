/*
 * Turns type identities and errors into log text; both ExceptionText overloads share one format,
 * built on TypeName.
 */
#include "foundation/utilities/ExceptionText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Nimbrel::Utilities {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the release through free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = TypeName(type);
    // Template arguments may hold "::" too; cut only before the first '<'.
    size_t end = full.find('<');
    // "a::B<c::D>" gives "B<c::D>": the search runs backwards from the '<'.
    size_t pos = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return pos == std::string::npos ? full : full.substr(pos + 2);
}

std::string ExceptionText(const std::exception& e) {
    // typeid on the reference yields the dynamic type, so a derived error keeps its own name.
    return TypeName(typeid(e)) + ": " + e.what();
}

std::string ExceptionText(const std::exception_ptr& e) {
    try {
        // Rethrowing a null pointer is undefined; null takes the final return instead.
        if (e) {
            std::rethrow_exception(e);
        }
    } catch (const std::exception& ex) {
        return ExceptionText(ex);
    } catch (...) {
    }
    return "unknown error";
}

} // namespace Nimbrel::Utilities
