#pragma once
// Error types the utility library raises, named after the failures they stand for.
#include "base/FormatException.h"

#include <stdexcept>
#include <string>

namespace Nimbrel::Utilities {

/// A conversion between two types that has no meaning (a date-time to a number).
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number that does not fit the target type.
class OverflowException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A failure of a cipher or digest: an unusable key, a broken padding, an error of the crypto library.
class CryptographicException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file or resource that is not there.
class FileNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// No constructor of a type matches the arguments given.
class MissingMethodException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A reference that must be set is missing (the checks components run when they wake).
class UnassignedReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An engine object used in a way the engine does not allow (a scene object where a template belongs).
class EngineException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Nimbrel::Utilities
