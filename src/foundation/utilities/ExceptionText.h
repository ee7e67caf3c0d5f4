#pragma once
// Texts of errors for the log: the error's type followed by its message, as the library logs them.
#include <exception>
#include <string>
#include <typeinfo>

namespace Nimbrel::Utilities {

/// The readable (demangled) name of a type, with namespaces: "Nimbrel::Utilities::Point".
std::string TypeName(const std::type_info& type);
/// The name after the last "::": "Point".
std::string ShortTypeName(const std::type_info& type);
/// "<type of the error>: <its message>".
std::string ExceptionText(const std::exception& e);
/// The same for any error in flight; "unknown error" for one that is not a std::exception.
std::string ExceptionText(const std::exception_ptr& e);

} // namespace Nimbrel::Utilities
