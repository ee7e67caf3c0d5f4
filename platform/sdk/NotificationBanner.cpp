/*
 * Keeps at most one banner on show: Show reuses the live one or builds its overlay, then sets the
 * texts and restarts the countdown. Update runs the countdown down and destroys the banner's game
 * object at its end.
 */
#include "sdk/NotificationBanner.h"

#include "sdk/SdkSettings.h"
#include "sdk/SdkUi.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include "ui/Text.h"

namespace sdk {

namespace {

// Show and current() both test what this reference gives for null; null means a new banner must be
// built.
engine::ObjectRef<NotificationBanner>& Current() {
    static engine::ObjectRef<NotificationBanner> current;
    return current;
}

} // namespace

NotificationBanner* NotificationBanner::Show(const std::string& title, const std::string& text) {
    NotificationBanner* banner = Current().Get();
    if (!banner) {
        banner = SdkUi::OverlayCanvas("NotificationBanner", kSortingOrder)->AddComponent<NotificationBanner>();
        banner->Build();
        Current() = banner;
    }
    // Runs for new and reused banners alike, because Build leaves the labels blank and the
    // countdown at 0.
    banner->SetTexts(title, text);
    return banner;
}

NotificationBanner* NotificationBanner::current() { return Current().Get(); }

void NotificationBanner::Build() {
    engine::GameObject* strip = SdkUi::Area(transform(), "Strip", {0.03f, 0.86f}, {0.97f, 0.98f});
    SdkUi::Fill(strip, {0.96f, 0.96f, 0.94f, 1});
    _titleLabel = SdkUi::Label(SdkUi::Area(strip->transform(), "Title", {0.04f, 0.5f}, {0.96f, 0.95f}), "", 44,
                               {0.1f, 0.1f, 0.1f, 1});
    _textLabel = SdkUi::Label(SdkUi::Area(strip->transform(), "Text", {0.04f, 0.05f}, {0.96f, 0.5f}), "", 36,
                              {0.25f, 0.25f, 0.25f, 1});
}

void NotificationBanner::SetTexts(const std::string& title, const std::string& text) {
    _title = title;
    _text = text;
    _left = SdkSettings::Get().notifications.bannerSeconds;
    if (_titleLabel) _titleLabel->SetText(title);
    if (_textLabel) _textLabel->SetText(text);
}

void NotificationBanner::Update() {
    _left -= engine::Time::unscaledDeltaTime();
    // The tolerance absorbs rounding: 1.0 less ten steps of 0.1 leaves about 1.4e-16, which would
    // otherwise cost one more frame.
    if (_left <= 1e-9) engine::Object::Destroy(gameObject());
}

} // namespace sdk
