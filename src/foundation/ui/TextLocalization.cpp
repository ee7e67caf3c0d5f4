/*
 * Localize passes each key through one shared function that SetLocalizer replaces.
 */
#include "foundation/ui/TextLocalization.h"

namespace Talewind {

namespace {
// The function-local static is built on first use, so initialisation order does not matter.
TextLocalization::Localizer& Current() {
    static TextLocalization::Localizer localizer;
    return localizer;
}
} // namespace

void TextLocalization::SetLocalizer(Localizer localizer) { Current() = std::move(localizer); }

std::string TextLocalization::Localize(std::string_view key) {
    const Localizer& localizer = Current();
    return localizer ? localizer(key) : std::string(key);
}

} // namespace Talewind
