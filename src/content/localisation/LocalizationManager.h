#pragma once
// The app's interface language and the lookup of texts by key. Assigning the language stores it,
// fires ChangeLanguage with it and then switches the localisation package to the language's package
// name (five supported languages; any other value leaves the package as it is). Misses never fail:
// they log "Localization for {0} {1} not found" and give an empty text.
#include "base/Format.h"
#include "content/localisation/Language.h"
#include "engine/Event.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Talewind::Localization {

class LocalizationManager {
public:
    /// The current language; English until the first assignment.
    static Language GetLanguage();
    /// Stores `value`, fires ChangeLanguage (also when the value does not change), then sets the
    /// package language ("Russian", "English", "Portugal", "Polish", "Spanish").
    static void SetLanguage(Language value);

    /// Handlers run synchronously inside SetLanguage, in the order added, before the package switches.
    static engine::Event<Language>& ChangeLanguage();

    /// The text of `key` in the current language or in `language`. A miss logs the warning and gives
    /// "" (nullopt from LocalizeText when the key exists without that language).
    static std::string Localize(std::string_view key);
    static std::string Localize(std::string_view key, Language language);
    static std::optional<std::string> LocalizeText(std::string_view key, Language language);

    /// The text formatted with `args` (composite format "{0}", "{1:D2}", "{{" ...). A format error
    /// is logged as a warning and gives the unformatted text.
    static std::string Localize(std::string_view key, std::span<const base::FormatArg> args);
    static std::string Localize(std::string_view key, Language language, std::span<const base::FormatArg> args);
    static std::string Localize(std::string_view key, std::initializer_list<base::FormatArg> args);
    static std::string Localize(std::string_view key, Language language, std::initializer_list<base::FormatArg> args);

    /// The package name of a supported language; none for the others.
    static std::optional<std::string_view> PackageLanguageName(Language language);
    /// English again, ChangeLanguage with only its empty handler (tests).
    static void Reset();
};

} // namespace Talewind::Localization
