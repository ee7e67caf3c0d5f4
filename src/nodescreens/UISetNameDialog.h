#pragma once
// The name-entry window: opened with the character's current name as the hint, it reports the text
// exactly as typed (empty included) once it has animated out after the player's confirm. What was
// typed stays in the field between shows. The field takes at most kNameLimit characters.
#include "nodescreens/UIAnimatedWindow.h"
#include "ui/InputField.h"
#include "ui/Text.h"

#include <functional>
#include <string>

namespace Talewind::Game::UI {

class UISetNameDialog : public UIAnimatedWindow {
public:
    static constexpr int kNameLimit = 32;

    engine::ObjectRef<ui::InputField> input;
    engine::ObjectRef<ui::Text> placeholder;

    void Show(const std::string& characterName, std::function<void(const std::string&)> onComplete);
    /// The confirm handler.
    void UI_SetName();
    void Hide(std::function<void()> onComplete);

protected:
    void Awake() override;

private:
    std::function<void(const std::string&)> complete;
};

/// The chapter's title and description; reports after it has animated out from the player's tap.
class UIChapterDescriptionDialog : public UIAnimatedWindow {
public:
    engine::ObjectRef<ui::Text> label;
    engine::ObjectRef<ui::Text> description;

    void Show(const std::string& labelText, const std::string& descriptionText, std::function<void()> onComplete);
    /// The close handler.
    void UI_Close();
    void Hide(std::function<void()> onComplete);

protected:
    void Awake() override;

private:
    std::function<void()> complete;
};

} // namespace Talewind::Game::UI
