/*
 * Keeps the current interface language and turns keys into texts from the LocalizationData table.
 * The Localize overloads without a language fill in the current one, and all lookups end in
 * LocalizeText, which logs the misses. A language change runs through this class to its own
 * listeners first and to LocalizationPackage second.
 */
#include "content/localisation/LocalizationManager.h"

#include "content/localisation/LocalizationData.h"
#include "content/localisation/LocalizationPackage.h"
#include "engine/Debug.h"

#include <exception>

namespace Talewind::Localization {

namespace {

struct State {
    Language current = Language::English;
    engine::Event<Language> changeLanguage;
    State() {
        // One handler that does nothing, so the event is never empty.
        changeLanguage.AddListener([](Language) {});
    }
};

State& state() {
    static State s;
    return s;
}

} // namespace

Language LocalizationManager::GetLanguage() { return state().current; }

void LocalizationManager::SetLanguage(Language value) {
    // Stored before the event, so a handler that calls GetLanguage sees the new value. The package
    // still has its old language while these handlers run; texts taken from it should be refreshed
    // on its own event, which follows for a supported language.
    state().current = value;
    state().changeLanguage.Invoke(value);
    if (auto name = PackageLanguageName(value)) LocalizationPackage::SetCurrentLanguage(*name);
}

engine::Event<Language>& LocalizationManager::ChangeLanguage() { return state().changeLanguage; }

std::optional<std::string_view> LocalizationManager::PackageLanguageName(Language language) {
    switch (language) {
    case Language::Russian: return "Russian";
    case Language::English: return "English";
    // The package's terms use "Portugal" as the language name, so this text has to match them and
    // not the enumerator.
    case Language::Portuguese: return "Portugal";
    case Language::Polish: return "Polish";
    case Language::Spanish: return "Spanish";
    default: return std::nullopt;
    }
}

std::optional<std::string> LocalizationManager::LocalizeText(std::string_view key, Language language) {
    std::optional<std::string> text;
    // `text` is passed on even after a miss: "" for an unknown key, nullopt for a known key that
    // lacks this language.
    if (!LocalizationData::Instance().TryGetText(key, language, text)) {
        engine::Debug::LogWarning("Localization for " + std::string(key) + " " + LanguageName(language) + " not found");
    }
    return text;
}

std::string LocalizationManager::Localize(std::string_view key) { return Localize(key, GetLanguage()); }

std::string LocalizationManager::Localize(std::string_view key, Language language) {
    return LocalizeText(key, language).value_or("");
}

std::string LocalizationManager::Localize(std::string_view key, std::span<const base::FormatArg> args) {
    return Localize(key, GetLanguage(), args);
}

std::string LocalizationManager::Localize(std::string_view key, Language language, std::span<const base::FormatArg> args) {
    std::optional<std::string> text = LocalizeText(key, language);
    // Reached when the key exists without this language, so two warnings are logged: the miss,
    // then this one. An unknown key has the text "" and goes on to the formatting.
    if (!text) {
        engine::Debug::LogWarning("ArgumentNullException: Value cannot be null. (Parameter 'format')");
        return "";
    }
    try {
        return base::FormatArgs(*text, args);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("FormatException: ") + e.what());
        // Shows the text with its placeholders, so a bad format or too few arguments does not
        // blank the label.
        return *text;
    }
}

std::string LocalizationManager::Localize(std::string_view key, std::initializer_list<base::FormatArg> args) {
    // The span points into the list's own array, which outlives this call because the formatting
    // is finished before it returns.
    return Localize(key, GetLanguage(), std::span<const base::FormatArg>(args.begin(), args.size()));
}

std::string LocalizationManager::Localize(std::string_view key, Language language,
                                          std::initializer_list<base::FormatArg> args) {
    return Localize(key, language, std::span<const base::FormatArg>(args.begin(), args.size()));
}

// Assigns over the existing state, so references from ChangeLanguage stay valid, but listeners
// added earlier are gone and must be added again.
void LocalizationManager::Reset() { state() = State{}; }

} // namespace Talewind::Localization
