#pragma once
// A version number major.minor[.build[.revision]], compared part by part; an absent build or
// revision is -1 and orders before any present one.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Talewind {

class Version {
public:
    /// 0.0
    Version() = default;
    Version(int32_t major, int32_t minor, int32_t build = -1, int32_t revision = -1)
        : _major(major), _minor(minor), _build(build), _revision(revision) {}

    /// Reads "1.2", "1.2.3" or "1.2.3.4" (non-negative decimal parts, blanks around allowed); false for
    /// anything else, with `out` untouched.
    static bool TryParse(std::string_view text, Version& out);

    int32_t Major() const { return _major; }
    int32_t Minor() const { return _minor; }
    int32_t Build() const { return _build; }
    int32_t Revision() const { return _revision; }

    /// The parts that are present, joined with ".".
    std::string ToString() const;

    friend auto operator<=>(const Version&, const Version&) = default;

private:
    int32_t _major = 0, _minor = 0, _build = -1, _revision = -1;
};

} // namespace Talewind
