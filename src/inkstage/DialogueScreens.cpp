/*
 * Plays a short notice as a chain of fades, and tells the rest of the app through two signals that
 * a reader is being sent to the shop. Nothing is stored between calls: the fade callbacks carry
 * what they need.
 */
#include "inkstage/DialogueScreens.h"

#include "app/GlobalSignals.h"
#include "menus/MAnalytics.h"
#include "tweenui/UiTweens.h"

namespace Quorvane::Talewind {

namespace {

constexpr float kAlertFade = 0.5f;
constexpr float kAlertStay = 2.0f;

} // namespace

void DialogueScreens::ShowAlert(ui::CanvasGroup* panel, ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->alpha = 0;
    // The callbacks run after this call has returned, so they hold a reference that yields null
    // once the panel is gone.
    engine::ObjectRef<ui::CanvasGroup> ref(panel);
    tween::DOFade(panel, 1, kAlertFade).SetEase(tween::Ease::OutQuad).OnComplete([ref] {
        ui::CanvasGroup* group = ref.Get();
        if (!group) return;
        tween::DOFade(group, 0, kAlertFade).SetDelay(kAlertStay).SetEase(tween::Ease::OutQuad).OnComplete([ref] {
            if (ui::CanvasGroup* g = ref.Get()) g->gameObject()->SetActive(false);
        });
    });
}

void DialogueScreens::SendToShop(di::SignalBus& signalBus, const BookProfileData& bookProfile, const std::string& place) {
    signalBus.Fire(ShowShopSignal{});
    // Chapters are counted from 0 in the profile, so stored chapter 4 is reported as 5.
    signalBus.Fire(Analytics::MAnalytics::SendEventSignal{
        Analytics::MAnalytics::EventType::EnterShop,
        std::vector<std::pair<std::string, std::string>>{{"Book", std::to_string(bookProfile.bookID)},
                                                         {"Chapter", std::to_string(bookProfile.chapter + 1)},
                                                         {"Place", place}}});
}

} // namespace Quorvane::Talewind
