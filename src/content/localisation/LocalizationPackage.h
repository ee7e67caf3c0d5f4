#pragma once
// Stand-in for the key-based localisation package that the state-machine shell's older texts use: a
// table of terms with a text per language name ("English", "Russian", "Portugal", "Polish",
// "Spanish"), the current language by name and a language-changed event. Loaded from the resources by
// the name "LocalizationPackage": {"terms":{"<key>":{"<language name>":"text", ...}, ...}}.
#include "engine/Event.h"

#include <map>
#include <string>
#include <string_view>

namespace Talewind::Localization {

class LocalizationPackage {
public:
    using Terms = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

    /// The language by name; "English" until set.
    static const std::string& CurrentLanguage();
    /// Switches the language and fires OnLocalizeEvent (also when the name does not change).
    static void SetCurrentLanguage(std::string_view languageName);
    /// The text of `key` in the current language: "" for an empty key, the key itself when there is none.
    static std::string GetTranslation(std::string_view key);
    /// The same in the language of that name ("English", "Russian", ...), whatever the current one.
    static std::string GetTranslation(std::string_view key, std::string_view languageName);
    /// Replaces the terms (tests); without a call, the resource is read on first use.
    static void SetTerms(Terms terms);
    /// Back to the state of a fresh start (tests).
    static void Reset();

    /// Fired after every language change.
    static engine::Event<>& OnLocalizeEvent();
};

} // namespace Talewind::Localization
