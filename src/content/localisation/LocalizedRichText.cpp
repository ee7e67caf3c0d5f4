/*
 * Keeps a label in step with LocalizationPackage: Awake sets the text and subscribes, and each
 * later language change runs Localize again with the stored key and parameters.
 */
#include "content/localisation/LocalizedRichText.h"

#include "content/localisation/LocalizationPackage.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace Talewind::Localization {

// `_listener` is left out and stays 0, so a copy does not take over the original's subscription;
// its own Awake adds one.
LocalizedRichText::LocalizedRichText(const LocalizedRichText& other)
    : engine::Component(other), LocalizationKey(other.LocalizationKey), _text(other._text), _parameters(other._parameters) {}

ui::Text* LocalizedRichText::Text() {
    if (!_text.Get()) _text = GetComponent<ui::Text>();
    return _text.Get();
}

void LocalizedRichText::Localize() {
    std::string text = LocalizationPackage::GetTranslation(LocalizationKey);
    // Unset parameters leave the text unformatted, whereas a stored empty list still sends it
    // through the formatter.
    if (_parameters) {
        if (text.empty()) {
            // Three parameters give "{0}{1}{2}", which shows them one after another.
            for (size_t i = 0; i < _parameters->size(); ++i) text += "{" + std::to_string(i) + "}";
        }
        text = FormatInsertions(text, *_parameters);
    }
    if (ui::Text* label = Text()) label->SetText(text);
}

void LocalizedRichText::FormatText(std::vector<TextInsertion> parameters) {
    _parameters = std::move(parameters);
    Localize();
}

void LocalizedRichText::Awake() {
    engine::Debug::LogWarning("Deprecated localizator! Change it to RichTextLocalizer");
    Localize();
    _listener = LocalizationPackage::OnLocalizeEvent().AddListener([this] { Localize(); });
}

void LocalizedRichText::OnDestroy() { LocalizationPackage::OnLocalizeEvent().RemoveListener(_listener); }

} // namespace Talewind::Localization
