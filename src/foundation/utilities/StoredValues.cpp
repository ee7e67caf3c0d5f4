/*
 * Passes integers, floats and text straight to PlayerPrefs, and keeps dates and doubles as text.
 * Reading those two hands the default's own text to the store, so an absent entry is parsed just
 * like a stored one. Text that fails to parse logs a warning and yields the default.
 */
#include "foundation/utilities/StoredValues.h"

#include "base/Invariant.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "foundation/utilities/SerializedDateTime.h"

namespace Nimbrel::Utilities::Utils::detail {

int32_t StoredInt(std::string_view name, int32_t def) { return engine::PlayerPrefs::GetInt(name, def); }
float StoredFloat(std::string_view name, float def) { return engine::PlayerPrefs::GetFloat(name, def); }
std::string StoredText(std::string_view name, std::string_view def) { return engine::PlayerPrefs::GetString(name, def); }
void StoreInt(std::string_view name, int32_t value) { engine::PlayerPrefs::SetInt(name, value); }
void StoreFloat(std::string_view name, float value) { engine::PlayerPrefs::SetFloat(name, value); }
void StoreText(std::string_view name, std::string_view value) { engine::PlayerPrefs::SetString(name, value); }
void FlushStore() { engine::PlayerPrefs::Save(); }

std::string DateText(base::DateTime value) { return value.ToString(DateFormat); }

namespace {
void WarnUnreadable(std::string_view name, std::string_view text, const char* kind) {
    engine::Debug::LogWarning("[Utils] Stored value '" + std::string(name) + "' holds '" + std::string(text) +
                              "', which is not " + kind + "; the default is used");
}
} // namespace

base::DateTime ReadDate(std::string_view name, base::DateTime def) {
    // The pattern stops at seconds, so a default of 10:15:30.75 comes back as 10:15:30 whether the
    // entry is absent or unreadable.
    std::string defText = DateText(def);
    std::string text = StoredText(name, defText);
    base::DateTime value;
    if (base::DateTime::TryParse(text, value)) return value;
    WarnUnreadable(name, text, "a date");
    // The default goes through the same text form as a stored value (its fraction of a second is lost).
    return base::DateTime::TryParse(defText, value) ? value : def;
}

// ReadDouble parses with the same Invariant helper, so change the text form in both places or
// stored numbers become unreadable.
std::string DoubleText(double value) { return base::Invariant::ToString(value); }

double ReadDouble(std::string_view name, double def) {
    std::string text = StoredText(name, DoubleText(def));
    double value = 0;
    if (base::Invariant::TryParse(text, value)) return value;
    WarnUnreadable(name, text, "a number");
    // Returned as given, unlike in ReadDate, without a trip through text.
    return def;
}

} // namespace Nimbrel::Utilities::Utils::detail
