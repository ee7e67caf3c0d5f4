/*
 * Converts values to and from the text used in requests and replies by delegating to the base
 * library. It keeps no state, and unreadable input gives a fallback value instead of an error.
 */
#include "profile/ServerFormText.h"

#include "base/Invariant.h"
#include "base/Utf8.h"

namespace Talewind {

std::string ServerFormText::Date(const base::DateTime& value) { return value.ToString(DateFormat); }

std::string ServerFormText::Number(int32_t value) { return base::Invariant::ToString(value); }

std::string ServerFormText::Number(float value) { return base::Invariant::ToString(value); }

std::string ServerFormText::Flag(bool value) { return base::Invariant::ToString(value); }

std::string ServerFormText::VersionText(const Version& version) { return version.ToString(); }

base::DateTime ServerFormText::ParseDate(std::string_view text) {
    base::DateTime parsed = base::DateTime::MinValue;
    // A failed parse gives the minimum date, whatever TryParse left in `parsed`.
    return base::DateTime::TryParse(text, parsed) ? parsed : base::DateTime::MinValue;
}

std::string ServerFormText::Encoding(std::string_view bytes) {
    size_t pos = 0;
    char32_t codePoint = 0;
    // The walk only validates; the bytes are returned unchanged, so "" also results from empty
    // input.
    while (pos < bytes.size()) {
        if (!base::Utf8::Next(bytes, pos, codePoint)) return "";
    }
    return std::string(bytes);
}

} // namespace Talewind
