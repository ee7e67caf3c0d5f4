#pragma once
// The error of a text that does not match the format it should have (a composite format, a pattern, a number).
#include <stdexcept>
#include <string>

namespace base {

class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message = "Input string was not in a correct format.")
        : std::runtime_error(message) {}
};

} // namespace base
