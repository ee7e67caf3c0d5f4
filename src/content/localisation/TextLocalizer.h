#pragma once
// Components that keep the label on their object localized by LocalizationManager: the label shows the
// text of `localizationKey` in the current language, formatted with `textInsertions` when there are
// any, and follows language changes while the component is enabled (a disabled one catches up when
// enabled again). TextLocalizer sits on a plain label, RichTextLocalizer on a rich-text label, whose
// content-size fitter (if any) it asks to lay out again after each change.
#include "content/localisation/Language.h"
#include "content/localisation/TextInsertion.h"
#include "engine/Component.h"
#include "foundation/ui/TextLocalization.h"
#include "ui/Text.h"

#include <string>
#include <vector>

namespace Talewind::Localization {

class TextLocalizerBase : public engine::Component, public ILocalizedLabel {
public:
    /// The key of the localisation table; picked in the editor from the table's keys.
    std::string localizationKey;
    /// Format arguments; not stored.
    std::vector<TextInsertion> textInsertions;

    /// The label on this object, looked up on first use; nullptr when there is none.
    ui::Text* Text();

    /// Sets the label to the key's text in `language`, then formats it with the insertions.
    void Localize(Language language);
    /// Replaces the insertions, then localizes in the current language.
    void Localize(std::vector<TextInsertion> parameters);
    /// Sets the key, then localizes in the current language.
    void ChangeKey(std::string newKey) override;
    /// The language-changed handler.
    void OnChangeLanguage(Language language) { Localize(language); }

protected:
    TextLocalizerBase() = default;
    TextLocalizerBase(const TextLocalizerBase& other);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }
    /// Runs after every localization (the rich-text twin's layout refresh).
    virtual void AfterLocalize() {}

private:
    engine::ObjectRef<ui::Text> _text;
    int _listener = 0;
};

class TextLocalizer : public TextLocalizerBase {};

class RichTextLocalizer : public TextLocalizerBase {
protected:
    void AfterLocalize() override;
};

} // namespace Talewind::Localization
