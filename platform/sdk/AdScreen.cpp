/*
 * Builds the ad's canvas in Show, then counts frame time in Update until the ad runs out, reaches
 * its early closing time or is skipped. These ways out meet in End, which reports the result to
 * AdMediation; a screen destroyed without End reports itself as lost.
 */
#include "sdk/AdScreen.h"

#include "sdk/AdMediation.h"
#include "sdk/SdkRuntime.h"
#include "sdk/SdkUi.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include "ui/Button.h"
#include "ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace sdk {

AdScreen* AdScreen::Show(const std::string& title, double seconds, bool skippable, double closeEarlyAt) {
    engine::GameObject* go = SdkUi::OverlayCanvas("AdScreen", kSortingOrder);
    auto* screen = go->AddComponent<AdScreen>();
    screen->_seconds = seconds;
    screen->_skippable = skippable;
    screen->_closeEarlyAt = closeEarlyAt;
    screen->Build(title);
    return screen;
}

void AdScreen::Build(const std::string& title) {
    engine::Transform* root = transform();
    engine::GameObject* body = SdkUi::Area(root, "Body", {0, 0}, {1, 1});
    SdkUi::Fill(body, {0.08f, 0.10f, 0.16f, 1});
    body->AddComponent<ui::Button>()->onClick.AddListener([] { AdMediation::OnScreenClicked(); });
    SdkUi::Label(SdkUi::Area(root, "Title", {0, 0.45f}, {1, 0.6f}), title, 72, engine::Color::white());
    _countdown = SdkUi::Label(SdkUi::Area(root, "Countdown", {0, 0.35f}, {1, 0.45f}), "", 48, {0.8f, 0.8f, 0.8f, 1});
    if (_skippable) {
        // The button holds a reference it can test, not a bare pointer, in case the click arrives
        // after the screen is gone.
        engine::ObjectRef<AdScreen> self(this);
        SdkUi::TextButton(SdkUi::Area(root, "Close", {0.8f, 0.92f}, {0.97f, 0.98f}), "Close", 40)
            ->onClick.AddListener([self] {
                if (self) self->Skip();
            });
    }
    RefreshCountdown();
}

void AdScreen::RefreshCountdown() {
    if (!_countdown) return;
    // Rounded up, so 4.2 s left reads "5 s" and 0 appears only at the end.
    int left = static_cast<int>(std::ceil(std::max(0.0, _seconds - _elapsed)));
    _countdown->SetText(fmt::format("{} s", left));
}

void AdScreen::Update() {
    if (_ended || AdMediation::isPaused()) return;
    _elapsed += engine::Time::unscaledDeltaTime();
    RefreshCountdown();
    // A long frame can jump past both times: with 10 s and an early close at 5 s, going from 4 to
    // 11 counts as completed.
    if (_closeEarlyAt >= 0 && _elapsed >= _closeEarlyAt && _elapsed < _seconds) return End(false);
    // The small tolerance absorbs rounding in the summed frame times.
    if (_elapsed >= _seconds - 1e-9) End(true);
}

void AdScreen::Skip() {
    if (_skippable && !_ended) End(false);
}

void AdScreen::End(bool completed) {
    // Set before Destroy, so that OnDestroy does not report the ad as lost and no second End
    // follows.
    _ended = true;
    engine::Object::Destroy(gameObject());
    // Captures just the result, since the screen may no longer exist when this runs.
    SdkRuntime::After(0, [completed] { AdMediation::OnScreenEnded(completed); });
}

void AdScreen::OnDestroy() {
    if (!_ended) AdMediation::OnScreenLost();
}

} // namespace sdk
