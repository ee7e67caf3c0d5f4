/*
 * Implements a panel that switches between layout objects and a menu whose button fires the
 * go-to-game signal for the stored book. Choosing a layout and showing it are separate: SwitchTo
 * records the index and hides the others, and ShowLayout activates the recorded one.
 */
#include "MenuStandIns.h"


#include "app/App.h"
#include "app/GlobalSignals.h"
#include "engine/GameObject.h"
#include "tween/Ease.h"
#include "tweenui/UiTweens.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"


namespace game {

void StandInInfoPanel::SwitchTo(int layout) {
    _previous = _current;
    _current = layout;
    for (size_t i = 0; i < layouts.size(); ++i) {
        if (engine::GameObject* go = layouts[i].Get(); go && int(i) != layout) go->SetActive(false);
    }
}

void StandInInfoPanel::ShowLayout() {
    if (ui::CanvasGroup* g = group.Get()) {
        // Ends the running fade first, or two tweens would write the same alpha.
        _fade.Kill();
        g->alpha = 0;
        _fade = tween::DOFade(g, 1, fadeDuration).SetEase(tween::Ease::InQuad);
    }
    // The phone layout's index 4 lies past the three objects, so the group fades in with none of
    // them activated.
    if (size_t(_current) >= layouts.size()) return;
    if (engine::GameObject* go = layouts[size_t(_current)].Get()) go->SetActive(true);
}

void StandInInfoPanel::HideLayout() {
    if (ui::CanvasGroup* g = group.Get()) {
        _fade.Kill();
        _fade = tween::DOFade(g, 0, fadeDuration).SetEase(tween::Ease::InQuad);
    }
    // The layouts go off at once, without waiting for the fade. _current is kept, so the next
    // ShowLayout brings the same one back.
    for (auto& layout : layouts) {
        if (engine::GameObject* go = layout.Get()) go->SetActive(false);
    }
}

void StandInMenu::Start() {
    const int32_t book = App::Buffers::bookID.Value();
    if (ui::Text* t = title.Get()) t->SetText("Library\n<size=44>Book " + std::to_string(book) + " is ready to read</size>");
    if (ui::Button* b = playButton.Get()) {
        b->onClick.AddListener([this] {
            if (!_bus) return;
            BookProfileData profile;
            // Read again at the click, since the stored book may have changed after the title was
            // written.
            profile.bookID = App::Buffers::bookID.Value();
            profile.chapter = 0;
            _bus->Fire(MainMenuController::GoToGamePressedSignal{profile});
        });
    }
}

} // namespace game
