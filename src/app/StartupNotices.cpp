/*
 * Shows and hides the start-up notices and lets the player copy the id from a technical one.
 * Clicks on the id image pass through an event trigger into a stream, are grouped into bursts, and
 * a burst of two or more puts the id on the clipboard and fires an alert signal. Open starts this
 * watch and Close ends it, while OnClose tells waiting code that the notice is gone.
 */
#include "app/StartupNotices.h"

#include "app/GlobalSignals.h"
#include "content/localisation/LocalizationPackage.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "menus/UISendEmail.h"
#include "rx/Observable.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <vector>

namespace Quorvane::Talewind {

namespace {

// Removes listener `id` from the click entries of the trigger, while it exists.
void RemoveClickListener(const engine::ObjectRef<ui::EventTrigger>& trigger, int id) {
    // The trigger may have been destroyed with its object before the subscription is disposed;
    // then there is nothing to remove.
    ui::EventTrigger* t = trigger.Get();
    if (!t) return;
    for (auto& entry : t->triggers)
        if (entry.eventID == ui::EventTriggerType::PointerClick) entry.callback.RemoveListener(id);
}

// Each tap (pointer click) on the object, through an event trigger on it (added when missing).
rx::Observable<rx::Unit> TapsOn(engine::GameObject* target) {
    engine::ObjectRef<engine::GameObject> ref(target);
    // The body runs on subscription, so the trigger is looked up or added only then. A target that
    // is already gone yields an empty disposable and no taps.
    return rx::Observable<rx::Unit>::Create([ref](const rx::Observer<rx::Unit>& o) {
        engine::GameObject* go = ref.Get();
        if (!go) return rx::Disposable();
        auto* trigger = go->GetComponent<ui::EventTrigger>();
        if (!trigger) trigger = go->AddComponent<ui::EventTrigger>();
        int id = trigger->AddListener(ui::EventTriggerType::PointerClick, [o](ui::PointerEventData&) { o.OnNext({}); });
        engine::ObjectRef<ui::EventTrigger> triggerRef(trigger);
        return rx::Disposable::Create([triggerRef, id] { RemoveClickListener(triggerRef, id); });
    });
}

} // namespace

void UIPopupTechNotice::Open(const std::string& id) {
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(true);
    if (ui::Text* label = idText.Get()) label->SetText("id: " + id + " ver: " + engine::AppInfo::version());
    ui::Image* image = idImage.Get();
    // Without an id image the notice still shows; only copying is unavailable.
    if (!image) return;
    // Taps at 0.0 and 0.2 seconds form one burst that ends at 0.5 and copies once. A triple tap
    // also copies once, and a lone tap is dropped by the size check.
    TapsOn(image->gameObject())
        .BufferUntilQuiet(TapBurstQuietSeconds)
        .Where([](const std::vector<rx::Unit>& burst) { return burst.size() > 1; })
        .Subscribe([this, id] { CopyId(id); })
        .AddTo(showtimeDisposables);
}

void UIPopupTechNotice::CopyId(const std::string& id) {
    // The copy does not depend on the bus; without one only the alert is lost.
    engine::Clipboard::SetSystemCopyBuffer(id);
    const std::string text = ::Talewind::Localization::LocalizationPackage::GetTranslation("Settings/IdCopied");
    if (signalBus) signalBus->Fire(ShowAlertSignal{text});
    else engine::Debug::LogError(name + ": no signal bus injected; the id-copied alert is not shown");
}

void UIPopupTechNotice::Close() {
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(false);
    OnClose.Execute();
    showtimeDisposables.Clear();
}

void UIPopupTechNotice::OpenSupportMail() {
    if (UISendEmail* mail = uiSendEmail.Get()) mail->Open();
    else engine::Debug::LogError(name + ": uiSendEmail not set");
}

void UIPopupSkipChapterWarning::Open() {
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(true);
}

void UIPopupSkipChapterWarning::Close() {
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(false);
    OnClose.Execute();
}

} // namespace Quorvane::Talewind
