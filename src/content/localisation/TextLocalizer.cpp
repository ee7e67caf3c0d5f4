/*
 * Keeps a label showing the LocalizationManager text for its key. Changes of key, insertions or
 * language lead to Localize(Language), which looks up, formats, sets the label and then calls
 * AfterLocalize.
 */
#include "content/localisation/TextLocalizer.h"

#include "content/localisation/LocalizationManager.h"
#include "engine/GameObject.h"
#include "ui/LayoutGroup.h"

namespace Talewind::Localization {

// The subscription id is not copied, since it belongs to the original's handler.
TextLocalizerBase::TextLocalizerBase(const TextLocalizerBase& other)
    : engine::Component(other),
      localizationKey(other.localizationKey),
      textInsertions(other.textInsertions),
      _text(other._text) {}

ui::Text* TextLocalizerBase::Text() {
    if (!_text.Get()) _text = GetComponent<ui::Text>();
    return _text.Get();
}

void TextLocalizerBase::Localize(Language language) {
    ui::Text* label = Text();
    std::string text = LocalizationManager::Localize(localizationKey, language);
    // Without insertions the formatter is skipped, so a text such as "{0}" is shown as it stands.
    if (!textInsertions.empty()) text = FormatInsertions(text, textInsertions);
    if (label) label->SetText(text);
    AfterLocalize();
}

void TextLocalizerBase::Localize(std::vector<TextInsertion> parameters) {
    // Kept for later language changes too; an empty list turns formatting off again.
    textInsertions = std::move(parameters);
    Localize(LocalizationManager::GetLanguage());
}

void TextLocalizerBase::ChangeKey(std::string newKey) {
    localizationKey = std::move(newKey);
    Localize(LocalizationManager::GetLanguage());
}

void TextLocalizerBase::Start() { Localize(LocalizationManager::GetLanguage()); }

void TextLocalizerBase::OnEnable() {
    // Language changes are missed while disabled, so the text is brought up to date here before
    // listening resumes.
    Localize(LocalizationManager::GetLanguage());
    _listener = LocalizationManager::ChangeLanguage().AddListener([this](Language language) { OnChangeLanguage(language); });
}

void TextLocalizerBase::OnDisable() {
    LocalizationManager::ChangeLanguage().RemoveListener(_listener);
    _listener = 0;
}

void RichTextLocalizer::AfterLocalize() {
    if (auto* fitter = GetComponent<ui::ContentSizeFitter>()) {
        // Runs once the new text is set, width before height, because the height of wrapped text
        // depends on its width.
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
}

} // namespace Talewind::Localization
