/*
 * Serves translations by key and language name from a table of terms read on first lookup. The
 * language, the terms and the change event sit in one static State, so a switch by
 * SetCurrentLanguage affects the next GetTranslation everywhere. Setting new terms does not fire
 * the event.
 */
#include "content/localisation/LocalizationPackage.h"

#include "engine/Debug.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Talewind::Localization {

namespace {

struct State {
    std::string language = "English";
    // Unset means not read yet; an empty table counts as read.
    std::optional<LocalizationPackage::Terms> terms;
    engine::Event<> changed;
};

State& state() {
    static State s;
    return s;
}

LocalizationPackage::Terms LoadTerms() {
    LocalizationPackage::Terms terms;
    auto asset = engine::Resources::Load("LocalizationPackage");
    // A missing resource gives an empty table without a warning, and lookups then return their
    // keys.
    if (!asset) return terms;
    auto json = nlohmann::json::parse(asset->text, nullptr, false);
    if (!json.is_object() || !json.contains("terms") || !json["terms"].is_object()) {
        engine::Debug::LogWarning("[LocalizationPackage] The resource LocalizationPackage is not a table of terms");
        return terms;
    }
    for (const auto& [key, texts] : json["terms"].items()) {
        // Malformed entries are skipped one by one, so a bad term or a text that is no string does
        // not cost the rest of the table.
        if (!texts.is_object()) continue;
        for (const auto& [language, text] : texts.items()) {
            if (text.is_string()) terms[key][language] = text.get<std::string>();
        }
    }
    return terms;
}

const LocalizationPackage::Terms& terms() {
    State& s = state();
    if (!s.terms) s.terms = LoadTerms();
    return *s.terms;
}

} // namespace

const std::string& LocalizationPackage::CurrentLanguage() { return state().language; }

void LocalizationPackage::SetCurrentLanguage(std::string_view languageName) {
    // The name is stored before the event fires, so listeners that call GetTranslation get the new
    // language. The name is not checked: with one that no term has, lookups return their keys.
    state().language = std::string(languageName);
    state().changed.Invoke();
}

std::string LocalizationPackage::GetTranslation(std::string_view key) { return GetTranslation(key, state().language); }

std::string LocalizationPackage::GetTranslation(std::string_view key, std::string_view languageName) {
    if (key.empty()) return "";
    const auto& all = terms();
    auto term = all.find(key);
    if (term == all.end()) return std::string(key);
    // The inner map has no transparent comparison, so it needs a std::string, while the outer one
    // is searched with the view itself.
    auto text = term->second.find(std::string(languageName));
    return text == term->second.end() ? std::string(key) : text->second;
}

void LocalizationPackage::SetTerms(Terms newTerms) { state().terms = std::move(newTerms); }

void LocalizationPackage::Reset() { state() = State{}; }

engine::Event<>& LocalizationPackage::OnLocalizeEvent() { return state().changed; }

} // namespace Talewind::Localization
