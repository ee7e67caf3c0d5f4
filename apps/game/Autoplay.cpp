#include "Autoplay.h"

#include "NodeBookAutoplay.h"

#include "app/StartupNotices.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "inkstage/DressingRoomController.h"
#include "inkstage/ResponceButton.h"
#include "inkstage/UIChangeName.h"
#include "inkstage/UIChapterLoading.h"
#include "inkstage/UIDialoguePanel.h"
#include "inkstage/UIDialogueTapEventFilter.h"
#include "inkstage/UIGameplay.h"
#include "inkstage/UIItemPopups.h"
#include "menus/UiResumeMenu.h"
#include "sdk/DeveloperOptionsPanel.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"

#include <functional>
#include <vector>

namespace game {

using namespace Quorvane::Talewind;

namespace {

bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

bool Shown(const engine::ObjectRef<engine::GameObject>& ref) { return Shown(ref.Get()); }

template <class T>
bool Shown(const engine::ObjectRef<T>& ref) {
    const T* c = ref.Get();
    return c && Shown(c->gameObject());
}

bool Press(ui::Button* button) {
    if (!button || !Shown(button->gameObject()) || !button->IsInteractable()) return false;
    ui::PointerEventData e;
    button->OnPointerClick(e);
    return true;
}

template <class T>
T* Find() {
    return engine::FindObjectOfType<T>();
}

} // namespace

Autoplay* Autoplay::Begin() {
    engine::GameObject* go = engine::GameObject::Create("Autoplay");
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<Autoplay>();
}

void Autoplay::Awake() {
    sdk::DeveloperOptionsPanel::OnContainerAdded().AddListener(*this, [](sdk::IOptionContainer* container) {
        if (container && container->optionsTitle() == "BookCheats") {
            sdk::DeveloperOptionsPanel::SetOption(container, "AutoContinue", "true");
        }
    });
}

void Autoplay::Update() {
    _wait -= engine::Time::deltaTime();
    if (_wait > 0) return;
    _wait = interval;
    (void)Act();
}

void Autoplay::Did(const std::string& action) {
    if (action == _lastAction) return;
    _lastAction = action;
    engine::Debug::Log("[Autoplay] " + action);
}

// The first waiting screen, top-most first; true when something was pressed.
bool Autoplay::Act() {
    if (auto* summary = Find<UiResumeMenu>(); summary && summary->isOpened()) {
        if (!_atChapterEnd) Did("the chapter-end summary is open");
        _atChapterEnd = true;
        return false;
    }
    _atChapterEnd = false;
    const std::vector<std::pair<const char*, std::function<bool()>>> steps = {
        {"Ready on the first launch's notice",
         [] {
             auto* notice = Find<UIPopupSkipChapterWarning>();
             if (!notice || !Shown(notice->viewRoot)) return false;
             notice->OnReadyClick();
             return true;
         }},
        {"continue after the chapter download",
         [] {
             auto* loading = Find<UIChapterLoading>();
             return loading && Press(loading->tapToContinueButton.Get());
         }},
        {"OK on the received item",
         [] {
             auto* popup = Find<UIDialogueGiveItem>();
             return popup && Shown(popup->view) && Press(popup->okBtn.Get());
         }},
        {"OK on the shown item",
         [] {
             auto* popup = Find<UIDialogueShowItem>();
             return popup && Shown(popup->view) && Press(popup->okBtn.Get());
         }},
        {"OK on the proposed name",
         [] {
             auto* entry = Find<UIChangeName>();
             return entry && Shown(entry->view) && Press(entry->okBtn.Get());
         }},
        {"the outfit worn, confirmed",
         [] {
             auto* room = Find<DressingRoomController>();
             if (!room || !Shown(room->view) || room->OnDone.listenerCount() == 0) return false;
             room->Confirmation();
             room->Done();
             return true;
         }},
        {"the chapter title card away",
         [] {
             auto* gameplay = Find<UIGameplay>();
             return gameplay && Shown(gameplay->startTitle) && Press(gameplay->hideChapterButton.Get());
         }},
        {"the first free answer",
         [] {
             auto* panel = Find<UIDialoguePanel>();
             if (!panel || !panel->needChoose()) return false;
             for (const auto& ref : panel->responces()) {
                 ResponceButton* answer = ref.Get();
                 if (answer && answer->priceCount() <= 0 && Press(answer->button())) return true;
             }
             return false;
         }},
        {"continue",
         [] {
             auto* panel = Find<UIDialoguePanel>();
             auto* tap = panel ? panel->continueBtn.Get() : nullptr;
             if (!tap || !Shown(tap->gameObject()) || panel->needChoose()) return false;
             ui::PointerEventData e;
             tap->OnPointerClick(e);
             return true;
         }},
    };
    for (const auto& [action, step] : steps) {
        if (step()) {
            Did(action);
            return true;
        }
    }
    if (const std::string action = NodeBookAutoplay::Act(); !action.empty()) {
        Did(action);
        return true;
    }
    return false;
}

} // namespace game
