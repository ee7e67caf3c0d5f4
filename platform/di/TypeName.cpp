/*
 * Turns a compiler type name into readable text, falling back to the raw name when demangling
 * fails.
 */
#include "di/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace di {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so std::free has to release it.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

} // namespace di
