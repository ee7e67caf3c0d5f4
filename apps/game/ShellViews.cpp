/*
 * Builds the shell's popup, loading screen and notices as object trees. Each window has an owner
 * object that carries its component and stays active, and a child view that starts inactive;
 * showing the window means activating that view. The popup and the notices get their backdrop and
 * card from ModalView and place texts and buttons on the card by anchors, fractions of the parent
 * from 0 to 1. The builders also connect the notices' buttons to their components, while the
 * popup's buttons are just handed over through its layouts' fields.
 */
#include "ShellViews.h"

#include "app/StartupNotices.h"
#include "app/UILoading.h"
#include "engine/GameObject.h"
#include "foundation/ui/UIPopup.h"
#include "sdk/SdkUi.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

using namespace Quorvane::Talewind;
using sdk::SdkUi;

namespace {

constexpr int kBodySize = 44;
constexpr int kButtonSize = 44;

// Message at the card's top, buttons in the bottom band.
ui::Text* Message(engine::GameObject* card, const std::string& text = "") {
    // The text area begins at 0.35, above the highest popup button, the vertical layout's Yes,
    // which ends at 0.32.
    ui::Text* label = SdkUi::Label(SdkUi::Area(card->transform(), "Message", {0, 0.35f}, {1, 1}, 40), text, kBodySize, palette::Text);
    return label;
}

// Builds one button arrangement over the whole card, with its own message and close button. With
// `twoButtons` false, `vertical` has no effect and the Yes and No fields stay unset; with it true,
// the OK field stays unset.
UIPopupLayoutContainer* PopupLayout(engine::GameObject* card, const std::string& name, bool twoButtons, bool vertical) {
    engine::GameObject* root = SdkUi::Area(card->transform(), name, {0, 0}, {1, 1});
    auto* layout = root->AddComponent<UIPopupLayoutContainer>();
    layout->PopupWindowText = Message(root);
    if (!twoButtons) {
        layout->OkButton = AddButton(root->transform(), "OK", {0.3f, 0.06f}, {0.7f, 0.26f});
    } else {
        // Side by side, Yes spans 0.06 to 0.47 and No 0.53 to 0.94 of the width, leaving a gap of
        // 0.06 in the middle. Stacked, both span 0.2 to 0.8, with Yes at 0.18 to 0.32 of the
        // height above No at 0.03 to 0.17.
        engine::Vector2 yesMin = vertical ? engine::Vector2{0.2f, 0.18f} : engine::Vector2{0.06f, 0.06f};
        engine::Vector2 yesMax = vertical ? engine::Vector2{0.8f, 0.32f} : engine::Vector2{0.47f, 0.26f};
        engine::Vector2 noMin = vertical ? engine::Vector2{0.2f, 0.03f} : engine::Vector2{0.53f, 0.06f};
        engine::Vector2 noMax = vertical ? engine::Vector2{0.8f, 0.17f} : engine::Vector2{0.94f, 0.26f};
        ui::Button* yes = AddButton(root->transform(), "Yes", yesMin, yesMax);
        ui::Button* no = AddButton(root->transform(), "No", noMin, noMax);
        layout->YesButton = yes;
        layout->NoButton = no;
        // The card's view is already inactive at this point, so the search has to include inactive
        // objects (true) to find the captions.
        layout->YesBtnTxt = yes->gameObject()->GetComponentInChildren<ui::Text>(true);
        layout->NoBtnTxt = no->gameObject()->GetComponentInChildren<ui::Text>(true);
    }
    layout->CloseButton = AddButton(root->transform(), "x", {0.86f, 0.84f}, {0.98f, 0.98f});
    // Activating the popup's view therefore shows just the empty card; the wanted layout has to be
    // activated as well.
    root->SetActive(false);
    return layout;
}

// The support mail window is not part of the game yet, so the notices show no support button.
template <class Notice>
std::pair<Notice*, ui::Button*> TechNotice(engine::Transform* parent, const std::string& name, const std::string& title,
                                             const std::string& closeCaption) {
    // `Notice` must offer viewRoot, idImage and idText. The close button is returned without a
    // listener, because the two notices are closed through different methods, and each caller
    // attaches its own.
    engine::GameObject* owner = SdkUi::Area(parent, name, {0, 0}, {1, 1});
    auto* notice = owner->AddComponent<Notice>();
    engine::GameObject* view = nullptr;
    engine::GameObject* card = ModalView(owner, "View", &view);
    notice->viewRoot = view;
    Message(card, title);
    engine::GameObject* idArea = SdkUi::Area(card->transform(), "Id", {0.05f, 0.3f}, {0.95f, 0.42f});
    notice->idImage = SdkUi::Fill(idArea, {0.2f, 0.21f, 0.28f, 1});
    // Left empty here; the builder has no id to show yet.
    notice->idText = SdkUi::Label(SdkUi::Area(idArea->transform(), "Label", {0, 0}, {1, 1}), "", 30, palette::Text);
    return {notice, AddButton(card->transform(), closeCaption, {0.3f, 0.06f}, {0.7f, 0.24f})};
}

} // namespace

// `viewRoot` is written without a check, so it must not be null. The card spans 0.36 to 0.64 of
// the height and 0.08 to 0.92 of the width, centred both ways.
engine::GameObject* ModalView(engine::GameObject* owner, const std::string& name, engine::GameObject** viewRoot) {
    engine::GameObject* view = SdkUi::Area(owner->transform(), name, {0, 0}, {1, 1});
    SdkUi::Fill(view, palette::Backdrop);
    engine::GameObject* card = SdkUi::Area(view->transform(), "Card", {0.08f, 0.36f}, {0.92f, 0.64f});
    SdkUi::Fill(card, palette::Card);
    // The view is switched off, not the owner, so a component on the owner stays active while its
    // window is hidden.
    view->SetActive(false);
    *viewRoot = view;
    return card;
}

// The caption doubles as the name of the button's object, so changing it also changes what a
// lookup by name finds.
ui::Button* AddButton(engine::Transform* parent, const std::string& caption, engine::Vector2 anchorMin,
                      engine::Vector2 anchorMax) {
    return SdkUi::TextButton(SdkUi::Area(parent, caption, anchorMin, anchorMax), caption, kButtonSize);
}

UIPopup* BuildPopup(engine::Transform* parent) {
    engine::GameObject* owner = SdkUi::Area(parent, "Popup", {0, 0}, {1, 1});
    auto* popup = owner->AddComponent<UIPopup>();
    engine::GameObject* view = nullptr;
    engine::GameObject* card = ModalView(owner, "View", &view);
    popup->viewRoot = view;
    // The three layouts lie over each other on one card, so no more than one may be active at a
    // time.
    popup->_oneButtonLayout = PopupLayout(card, "OneButton", false, false);
    popup->_horizontalButtonsLayout = PopupLayout(card, "Horizontal", true, false);
    popup->_verticalButtonsLayout = PopupLayout(card, "Vertical", true, true);
    return popup;
}

UILoading* BuildLoading(engine::Transform* parent) {
    engine::GameObject* owner = SdkUi::Area(parent, "Loading", {0, 0}, {1, 1});
    auto* loading = owner->AddComponent<UILoading>();
    // Built without ModalView, since this window has no card; the view follows the same rule and
    // ends inactive below.
    engine::GameObject* view = SdkUi::Area(owner->transform(), "View", {0, 0}, {1, 1});
    loading->_loadingBack = SdkUi::Fill(view, {0.05f, 0.06f, 0.09f, 0.85f});
    engine::GameObject* anchor = SdkUi::Area(view->transform(), "Anchor", {0.3f, 0.47f}, {0.7f, 0.53f});
    SdkUi::Label(anchor, "…", 64, palette::Text);
    loading->_loadingAnchor = anchor;
    loading->_popupLoadingText = SdkUi::Label(SdkUi::Area(view->transform(), "Text", {0.1f, 0.38f}, {0.9f, 0.46f}), "", kBodySize, palette::Text);
    view->SetActive(false);
    loading->viewRoot = view;
    return loading;
}

UIPopupTechError* BuildTechError(engine::Transform* parent) {
    auto [notice, close] = TechNotice<UIPopupTechError>(parent, "TechError", "Something went wrong on our side. We will try again.", "Retry");
    // A structured binding cannot be captured by plain name before C++20, so the capture copies
    // the pointer into a variable of its own. The button sits under the notice's own object, so
    // the two share a lifetime.
    close->onClick.AddListener([notice = notice] { notice->Close(); });
    return notice;
}

UIPopupTechWarning* BuildTechWarning(engine::Transform* parent) {
    auto [notice, close] = TechNotice<UIPopupTechWarning>(parent, "TechWarning", "Your progress was restored from the server.", "Continue");
    close->onClick.AddListener([notice = notice] { notice->OnContinueClick(); });
    return notice;
}

// Laid out by hand rather than through TechNotice, because this notice has no id field.
UIPopupSkipChapterWarning* BuildSkipChapterWarning(engine::Transform* parent) {
    engine::GameObject* owner = SdkUi::Area(parent, "SkipChapterWarning", {0, 0}, {1, 1});
    auto* notice = owner->AddComponent<UIPopupSkipChapterWarning>();
    engine::GameObject* view = nullptr;
    engine::GameObject* card = ModalView(owner, "View", &view);
    notice->viewRoot = view;
    Message(card, "A chapter you have read can be skipped from the book's menu.");
    AddButton(card->transform(), "Ready", {0.3f, 0.06f}, {0.7f, 0.26f})->onClick.AddListener([notice] { notice->OnReadyClick(); });
    return notice;
}

} // namespace game
