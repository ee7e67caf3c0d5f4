/*
 * Plays the book by polling: Update counts game time down and calls Act, which walks an ordered
 * list of steps and stops at the first that acts. Each step looks its screen up afresh, so no
 * screen pointer is kept between polls and scene changes need no handling. Buttons and tap areas
 * are pressed through their own click handlers, after a test that they are shown. Did keeps the
 * last action for the log and for tests.
 */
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
#include "inkstage/UIDialogueCutscene.h"
#include "inkstage/UIDialogueTapEventFilter.h"
#include "inkstage/UIGameplay.h"
#include "inkstage/UIItemPopups.h"
#include "inkstage/UIPhone.h"
#include "inkstage/UITarotChoices.h"
#include "inkstage/UITarotItem.h"
#include "menus/UiResumeMenu.h"
#include "sdk/DeveloperOptionsPanel.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Toggle.h"

#include <functional>
#include <vector>

namespace game {

using namespace Quorvane::Talewind;

namespace {

bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

bool Shown(const engine::ObjectRef<engine::GameObject>& ref) { return Shown(ref.Get()); }

// A component counts as shown when its object is active in the hierarchy; an unset reference
// counts as hidden, so steps can pass fields without testing them first.
template <class T>
bool Shown(const engine::ObjectRef<T>& ref) {
    const T* c = ref.Get();
    return c && Shown(c->gameObject());
}

// Sends the click through the button's own pointer handler. A null, hidden or disabled button
// gives false, which lets Act go on to its next step.
bool Press(ui::Button* button) {
    if (!button || !Shown(button->gameObject()) || !button->IsInteractable()) return false;
    ui::PointerEventData e;
    button->OnPointerClick(e);
    return true;
}

/// A tap on a full-screen tap area.
bool Tap(ui::EventTrigger* area) {
    // Unlike Press, this has no interactable test: an area can be tapped as soon as its object is
    // active.
    if (!area || !Shown(area->gameObject())) return false;
    ui::PointerEventData e;
    area->OnPointerClick(e);
    return true;
}

/// Presses the first answer that costs nothing.
bool FirstFreeAnswer(const std::vector<engine::ObjectRef<ResponceButton>>& answers) {
    for (const auto& ref : answers) {
        ResponceButton* answer = ref.Get();
        // A price of zero or less counts as free. With prices 15, 0, 0 the second answer is
        // pressed; if that one is hidden or disabled, the loop goes on to the third.
        if (answer && answer->priceCount() <= 0 && Press(answer->button())) return true;
    }
    return false;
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
    // Listens for the container instead of setting the option at once, since it need not exist yet
    // when this component wakes. Containers with another title are passed over.
    sdk::DeveloperOptionsPanel::OnContainerAdded().AddListener(*this, [](sdk::IOptionContainer* container) {
        if (container && container->optionsTitle() == "BookCheats") {
            sdk::DeveloperOptionsPanel::SetOption(container, "AutoContinue", "true");
        }
    });
}

void Autoplay::Update() {
    // _wait starts at 0, so the first update acts at once. Afterwards it is reset, not added to:
    // with an interval of 0.35 and frames of 0.1 s the next try comes on the fourth frame, and the
    // overshoot is dropped. A try that pressed nothing waits just as long.
    _wait -= engine::Time::deltaTime();
    if (_wait > 0) return;
    _wait = interval;
    (void)Act();
}

void Autoplay::Did(const std::string& action) {
    // Repeats are dropped, so tapping through twenty lines in a row logs "continue" once;
    // lastAction doesn't tell how often something was pressed.
    if (action == _lastAction) return;
    _lastAction = action;
    engine::Debug::Log("[Autoplay] " + action);
}

// The first waiting screen, top-most first; true when something was pressed.
bool Autoplay::Act() {
    // Tested before the steps, so nothing is pressed while the summary is open, even if a screen
    // beneath it still shows a button. The flag limits the log to the first poll that sees the
    // summary, and is cleared again once it is gone, so play then goes on.
    if (auto* summary = Find<UiResumeMenu>(); (summary && summary->isOpened()) || NodeBookAutoplay::AtChapterFinish()) {
        if (!_atChapterEnd) Did("the chapter-end summary is open");
        _atChapterEnd = true;
        return false;
    }
    _atChapterEnd = false;
    // The order is the priority: a step runs only when those before it returned false. A step must
    // return true only when it acted, or it would keep the later ones from their turn on every
    // poll.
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
             // A visible room with no listener on OnDone is not taken as waiting; the steps after
             // it get their turn.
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
        {"continue after the card turned",
         [] {
             // The three card steps stand in reverse of the order in which they happen. One choice
             // takes several polls: a free card is selected, a later poll takes it, and another
             // presses continue.
             auto* cards = Find<UITarotChoices>();
             return cards && Shown(cards->view) && Press(cards->continueBtn.Get());
         }},
        {"the selected free card taken",
         [] {
             auto* cards = Find<UITarotChoices>();
             return cards && Shown(cards->view) && cards->selectedPrice() <= 0 && Press(cards->selectBtn.Get());
         }},
        {"the first free card selected",
         [] {
             auto* cards = Find<UITarotChoices>();
             // A free card that is already selected is not clicked again, as a second click could
             // switch its toggle off. A selected card with a price doesn't count, so a free one is
             // looked for instead.
             if (!cards || !Shown(cards->view) || (cards->selectedIdx() >= 0 && cards->selectedPrice() <= 0)) return false;
             for (const auto& ref : cards->cards()) {
                 UITarotItem* card = ref.Get();
                 ui::Toggle* toggle = card ? card->Toggle() : nullptr;
                 if (!toggle || card->price > 0 || !Shown(toggle->gameObject()) || !toggle->IsInteractable()) continue;
                 ui::PointerEventData e;
                 toggle->OnPointerClick(e);
                 return true;
             }
             return false;
         }},
        {"the first free answer in the phone",
         [] {
             auto* phone = Find<UIPhone>();
             // needChoose divides the phone between this step and the next. While an answer is due
             // the continue area is not tapped, so with nothing but priced answers neither step
             // acts.
             return phone && !phone->isHided() && phone->needChoose && FirstFreeAnswer(phone->responses());
         }},
        {"continue in the phone",
         [] {
             auto* phone = Find<UIPhone>();
             return phone && !phone->isHided() && !phone->needChoose && Tap(phone->continueBtn.Get());
         }},
        {"continue in the cutscene dialogue",
         [] {
             auto* dialogue = Find<UIDialogueCutscene>();
             return dialogue && !dialogue->isHided() && Press(dialogue->continueBtn.Get());
         }},
        {"the first free answer",
         [] {
             auto* panel = Find<UIDialoguePanel>();
             return panel && panel->needChoose() && FirstFreeAnswer(panel->responces());
         }},
        {"continue",
         [] {
             auto* panel = Find<UIDialoguePanel>();
             auto* tap = panel ? panel->continueBtn.Get() : nullptr;
             return tap && !panel->needChoose() && Tap(tap);
         }},
    };
    for (const auto& [action, step] : steps) {
        if (step()) {
            Did(action);
            return true;
        }
    }
    // Asked only when no step above acted; an empty text is taken to mean that nothing was pressed
    // there either.
    if (const std::string action = NodeBookAutoplay::Act(); !action.empty()) {
        Did(action);
        return true;
    }
    return false;
}

} // namespace game
