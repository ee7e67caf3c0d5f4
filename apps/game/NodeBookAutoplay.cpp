#include "NodeBookAutoplay.h"

#include "engine/GameObject.h"
#include "nodescreens/UIChapterFinish.h"
#include "nodescreens/UIChoiceDialog.h"
#include "nodescreens/UISetNameDialog.h"
#include "nodescreens/UITextBubble.h"
#include "nodescreens/wardrobe/UIWardrobe.h"
#include "nodescreens/wardrobe/UIWardrobeItems.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace game::NodeBookAutoplay {

using namespace Talewind::Game::UI;

namespace {

// The window's own tap: the button on its object, while the window takes input.
bool Tap(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    auto* button = go->GetComponent<ui::Button>();
    if (!button || !button->IsInteractable()) return false;
    ui::PointerEventData e;
    button->OnPointerClick(e);
    return true;
}

template <class W>
bool TapFirstShown() {
    for (W* window : engine::FindObjectsOfType<W>()) {
        if (Tap(window->gameObject())) return true;
    }
    return false;
}

// An answer without packs has its price label hidden.
bool Free(const UIChoiceItem& item) {
    const ui::Text* price = item.crystals.Get();
    return !price || !price->gameObject()->activeSelf();
}

bool FirstFreeAnswer() {
    for (UIChoiceWindow* window : engine::FindObjectsOfType<UIChoiceWindow>()) {
        if (!window->gameObject()->activeInHierarchy()) continue;
        for (const auto& ref : window->ChoiceItems()) {
            const UIChoiceItem* item = ref.Get();
            if (item && Free(*item) && Tap(item->gameObject())) return true;
        }
    }
    return false;
}

// The wardrobe is left with what is owned: Apply walks the layers, and where the worn dress of a layer
// is not owned (its buy panel stands in place of Apply) the first owned one of that layer is worn.
// Nothing else is tapped while it is open; a fitting or purchase in progress is waited for.
std::string Wardrobe(UIWardrobe& screen) {
    const ui::RectTransform* wait = screen.waitPopup.Get();
    if (screen.IsBuying() || (wait && wait->gameObject()->activeInHierarchy())) return "";
    if (ui::RectTransform* apply = screen.applyPanel.Get(); apply && Tap(apply->gameObject())) return "Apply in the wardrobe";
    for (const auto& ref : screen.WardrobeDressItems()) {
        UIWardrobeDressItem* item = ref.Get();
        if (item && !item->isWearing && item->IsAvailable() && Tap(item->gameObject())) return "an owned dress in the wardrobe";
    }
    return "";
}

} // namespace

bool AtChapterFinish() {
    auto* finish = engine::FindObjectOfType<UIChapterFinish>();
    return finish && finish->gameObject()->activeInHierarchy();
}

std::string Act() {
    if (auto* wardrobe = engine::FindObjectOfType<UIWardrobe>(); wardrobe && wardrobe->gameObject()->activeInHierarchy())
        return Wardrobe(*wardrobe);
    if (TapFirstShown<UISetNameDialog>()) return "OK on the proposed name";
    if (TapFirstShown<UIChapterDescriptionDialog>()) return "the chapter description away";
    if (FirstFreeAnswer()) return "the first free answer";
    if (TapFirstShown<UITextBubble>()) return "a tap on the bubble";
    return "";
}

} // namespace game::NodeBookAutoplay
