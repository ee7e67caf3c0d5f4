#pragma once
// The older localizing component: its label follows the localisation package (not the app's table),
// also while disabled. Without parameters the label shows the package's text for LocalizationKey; with
// parameters that text (or, when it is empty, one placeholder per parameter) formatted with them.
#include "content/localisation/TextInsertion.h"
#include "engine/Component.h"
#include "ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace Talewind::Localization {

class LocalizedRichText : public engine::Component {
public:
    LocalizedRichText() = default;
    LocalizedRichText(const LocalizedRichText& other);

    std::string LocalizationKey;

    /// The label on this object, looked up on first use.
    ui::Text* Text();
    void Localize();
    /// Stores the parameters, then localizes.
    void FormatText(std::vector<TextInsertion> parameters);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::ObjectRef<ui::Text> _text;
    std::optional<std::vector<TextInsertion>> _parameters;
    int _listener = 0;
};

} // namespace Talewind::Localization
