#pragma once
// The way foundation's windows turn a localisation key into text and change a label's key. The
// content layer (which builds on foundation) fills both in at start-up: SetLocalizer with the
// localisation manager's Localize, and its key labels implement ILocalizedLabel.
#include <functional>
#include <string>
#include <string_view>

namespace Talewind {

/// A label that shows the localised text of a key.
class ILocalizedLabel {
public:
    virtual ~ILocalizedLabel() = default;
    virtual void ChangeKey(std::string newKey) = 0;
};

class TextLocalization {
public:
    using Localizer = std::function<std::string(std::string_view key)>;
    /// Replaces the localizer; an empty one restores the default (the key itself).
    static void SetLocalizer(Localizer localizer);
    /// The text of `key` in the current language (the key while no localizer is set).
    static std::string Localize(std::string_view key);
};

} // namespace Talewind
