/*
 * Builds the story's screens, bubbles and cards in code, one builder per name in a shared table.
 * RegisterBuilders passes the table to the asset system, MakeTemplate runs a builder on a template
 * owned by a shared pointer, and Build runs one on a hidden scene object. A builder adds
 * components and children to its root and stores references to them in the component that runs the
 * screen. Builders that need other pieces call MakeTemplate and keep the result alive in that
 * component. Children made later lie over earlier ones, which decides what takes a touch.
 */
#include "inkstage/InkStageViews.h"

#include "assets/AssetLoaders.h"
#include "assets/TemplateBuilders.h"
#include "anim/AnimatorController.h"
#include "engine/Debug.h"
#include "skeleton/SkeletonAsset.h"
#include "foundation/ui/UIButtonTweener.h"
#include "inkstage/ResponceButton.h"
#include "inkstage/UIChangeName.h"
#include "inkstage/UIChapterLoading.h"
#include "inkstage/UICharacteristicPanel.h"
#include "inkstage/UIGameplay.h"
#include "inkstage/UIItemPopups.h"
#include "inkstage/UITarotChoices.h"
#include "inkstage/UITarotItem.h"
#include "inkstage/UIPhone.h"
#include "inkstage/UIDialogueBubble.h"
#include "inkstage/UIDialogueCutscene.h"
#include "inkstage/UIDialoguePanel.h"
#include "inkstage/UIDialogueTapEventFilter.h"
#include "menus/UiResumeMenu.h"
#include "ui/Camera.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Mask.h"
#include "ui/ScrollRect.h"
#include "ui/LayoutGroup.h"
#include "ui/Typewriter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Quorvane::Talewind::InkStageViews {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

using Builder = std::function<void(GameObject& root, const nlohmann::json& data)>;

// The table is made on first use and never freed, so it exists whatever the order in which static
// objects are set up, and it is still there while they are destroyed at exit.
std::map<std::string, Builder>& Builders() {
    static auto* builders = new std::map<std::string, Builder>;
    return *builders;
}

namespace palette {
const Color Ink{0.13f, 0.11f, 0.12f, 1};
const Color Paper{1, 0.98f, 0.95f, 0.96f};
const Color Thought{0.86f, 0.9f, 1, 0.94f};
const Color Answer{0.22f, 0.27f, 0.5f, 0.94f};
const Color Crystal{0.36f, 0.85f, 0.95f, 1};
const Color Title{0.62f, 0.2f, 0.32f, 1};
const Color Dim{0, 0, 0, 0.55f};
const Color Light{0.96f, 0.96f, 0.98f, 1};
} // namespace palette

/// A white rounded rectangle for nine-slicing: radius 24 in a 64-pixel square.
ui::SpritePtr Rounded() {
    // Drawn once and shared by the rounded panels. If SDL cannot make the surface, the empty
    // sprite is kept as well: there is no second try.
    static ui::SpritePtr sprite = [] {
        const int n = 64;
        const float radius = 24;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return ui::SpritePtr();
        for (int y = 0; y < n; ++y) {
            auto* p = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
            for (int x = 0; x < n; ++x, p += 4) {
                // (cx, cy) is the point of the inner square from 24 to 40 nearest to the pixel's
                // centre, and the distance to it gives the coverage. Pixel (0, 0) is 33.2 away: 24
                // - 33.2 + 0.5 is below 0, so it is transparent. Pixel (0, 32) is 23.5 away and
                // gives exactly 1. Pixel (6, 7) is 24.05 away and gives about 0.45, alpha 114,
                // which makes the smooth edge.
                const float cx = std::clamp(x + 0.5f, radius, n - radius);
                const float cy = std::clamp(y + 0.5f, radius, n - radius);
                const float coverage = std::clamp(radius - std::hypot(x + 0.5f - cx, y + 0.5f - cy) + 0.5f, 0.0f, 1.0f);
                // White in full, with the shape held in alpha alone, so the colour set on an image
                // comes out unchanged.
                p[0] = p[1] = p[2] = 255;
                p[3] = uint8_t(std::lround(coverage * 255));
            }
        }
        auto made = ui::Sprite::Create(std::make_shared<ui::Texture>(s, "inkstage-rounded"));
        // The border equals the radius: the corners keep their shape and the 16 pixels between
        // them stretch. A border below 24 would stretch part of the curve.
        made->border = {radius, radius, radius, radius};
        return made;
    }();
    return sprite;
}

/// A rectangle under `parent` with its anchors, pivot, anchored position and size.
ui::RectTransform* Rect(engine::Transform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 pivot, Vector2 position, Vector2 size) {
    // Size is relative to the anchors. With both anchors at one point it is the size itself; with
    // anchors apart it is added to the parent's span, so a width of -80 between anchors 0 and 1 on
    // a 900 wide card gives 820.
    GameObject* go = GameObject::Create(name, parent);
    ui::RectTransform* rt = ui::EnsureRect(go);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// A positive inset shrinks the rectangle on the four sides and a negative one lets it stand out: 8
// gives a size of -16 against the parent, and the -14 of the card marker gives 28 more than the
// parent.
ui::RectTransform* Stretch(engine::Transform* parent, const std::string& name, float inset = 0) {
    return Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset});
}

// Panels let touches through unless the caller turns raycastTarget on, so decoration does not
// block a button behind it. Without rounding there is no sprite and the type is left alone;
// callers that need a Filled bar take that way and set the type themselves.
ui::Image* Panel(ui::RectTransform* rt, Color color, bool rounded = true) {
    auto* image = rt->gameObject()->AddComponent<ui::Image>();
    if (rounded) {
        image->SetSprite(Rounded());
        image->type = ui::Image::Type::Sliced;
    }
    image->color = color;
    image->raycastTarget = false;
    return image;
}

ui::Text* Label(ui::RectTransform* rt, int size, Color color, ui::TextAnchor alignment = ui::TextAnchor::UpperLeft) {
    auto* label = rt->gameObject()->AddComponent<ui::Text>();
    label->SetFontSize(size);
    label->color = color;
    label->SetAlignment(alignment);
    label->raycastTarget = false;
    return label;
}

/// The root's rectangle, filling its parent.
ui::RectTransform* FullArea(GameObject& root) {
    ui::RectTransform* area = ui::EnsureRect(&root);
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    return area;
}

// A layout group would otherwise place and size the child as one more entry of the stack. Ignored
// children keep the anchors given to them and add nothing to the group's size.
void Ignored(ui::RectTransform* rt) { rt->gameObject()->AddComponent<ui::LayoutElement>()->SetIgnoreLayout(true); }

// ---- Dialogue bubble ----------------------------------------------------------------------------

constexpr float kBubbleWidth = 940;
constexpr float kBubbleBaseY = -380;  // the bubble's lower edge when shown, under the speakers' faces
constexpr float kSideOffset = 30;     // left and right bubbles lean to their side
constexpr float kHiddenX = 1100;      // side bubbles slide in from beyond the screen's edge
constexpr float kPivotY = 0;          // the stage's origin: characters keep their placement on it

// Builds one of three variants by the side given in the data. The side ones have a title and slide
// in from their edge; the centre one has no title, stays at its place and sets its text in centred
// italics. The component sits on the root while the bubble itself is a child that starts switched
// off, so hiding the bubble does not switch the component off.
void BuildBubble(GameObject& root, const nlohmann::json& data) {
    const std::string side = data.value("side", "center");
    // Any value other than left and right counts as centre. Left gives a shown x of -30 and a
    // hidden x of -1100, right gives 30 and 1100, and centre gives 0 for both, so its shown and
    // hidden anchors coincide.
    const float direction = side == "left" ? -1.0f : side == "right" ? 1.0f : 0.0f;
    const bool withCharacter = direction != 0;
    ui::RectTransform* area = FullArea(root);
    auto* bubble = root.AddComponent<UIDialogueBubble>();
    bubble->hasCharacter = withCharacter;
    bubble->isScaleBubble = withCharacter;
    bubble->showEase = tween::Ease::OutQuad;
    bubble->hideEase = tween::Ease::InQuad;
    bubble->fadeInStartTime = 0;
    bubble->fadeInDuration = 0.25f;
    bubble->unfoldStartTime = 0.05f;
    bubble->unfoldWidthDuration = 0.2f;
    bubble->unfoldDuration = 0.25f;
    bubble->typewriteStartTime = 0.25f;

    const Vector2 shownAt{direction * kSideOffset, kBubbleBaseY};
    const Vector2 hiddenAt = withCharacter ? Vector2{direction * kHiddenX, kBubbleBaseY} : shownAt;
    const Vector2 mid{0.5f, 0.5f};
    // The two markers and the bubble share the same anchors and the same bottom-centre pivot, so a
    // marker's position can be given to the bubble as it is.
    bubble->showedAnchor = Rect(area, "ShowedAnchor", mid, mid, {0.5f, 0}, shownAt, {10, 10});
    bubble->hidedAnchor = Rect(area, "HidedAnchor", mid, mid, {0.5f, 0}, hiddenAt, {10, 10});
    bubble->characterPivot = Rect(area, "CharacterPivot", mid, mid, {0.5f, 0}, {hiddenAt.x, kPivotY}, {10, 10});

    ui::RectTransform* rect = Rect(area, "Bubble", mid, mid, {0.5f, 0}, hiddenAt, {kBubbleWidth, 900});
    bubble->rect = rect;
    bubble->canvasGroup = rect->gameObject()->AddComponent<ui::CanvasGroup>();
    auto* stack = rect->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    // The body rests on the lower edge of the 900 high stack, so a longer text makes it grow
    // upwards and the edge at -380 stays where it is.
    stack->childAlignment = ui::TextAnchor::LowerCenter;
    stack->childForceExpandWidth = false;
    stack->childForceExpandHeight = false;

    ui::RectTransform* body = Rect(rect, "Body", mid, mid, {0.5f, 0}, {0, 0}, {kBubbleWidth, 200});
    bubble->bubbleRect = body;
    auto* element = body->gameObject()->AddComponent<ui::LayoutElement>();
    element->SetPreferredWidth(kBubbleWidth);
    bubble->bubbleLayoutGroup = element;
    auto* bodyStack = body->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    bodyStack->padding = {44, 44, withCharacter ? 26 : 36, 36};
    bodyStack->spacing = 8;
    bodyStack->childForceExpandHeight = false;

    // Two backgrounds fill the body, and they are made before the title and the text so that they
    // lie behind them. Since the layout ignores them, they take the size that the text gives the
    // body. Both cover the same area, so one at a time should be on; the speech one starts visible
    // and the thought one hidden.
    ui::RectTransform* speech = Stretch(body, "Speech");
    Panel(speech, palette::Paper);
    Ignored(speech);
    bubble->speechSubstrate = speech;
    ui::RectTransform* mind = Stretch(body, "Mind");
    Panel(mind, palette::Thought);
    Ignored(mind);
    mind->gameObject()->SetActive(false);
    bubble->mindSubstrate = mind;

    // A centre bubble leaves the title reference unset, so code that writes a speaker's name has
    // to allow for that.
    if (withCharacter) {
        bubble->title = Label(Rect(body, "Title", mid, mid, mid, {0, 0}, {800, 50}), 38, palette::Title);
        bubble->title->SetFontStyle(ui::FontStyle::Bold);
    }
    ui::Text* text = Label(Rect(body, "Text", mid, mid, mid, {0, 0}, {800, 60}), 40, palette::Ink,
                           withCharacter ? ui::TextAnchor::UpperLeft : ui::TextAnchor::UpperCenter);
    if (!withCharacter) text->SetFontStyle(ui::FontStyle::Italic);
    bubble->text = text;
    bubble->typewriter = text->gameObject()->AddComponent<ui::Typewriter>();

    ui::RectTransform* hint = Rect(body, "TapHint", {1, 0}, {1, 0}, {1, 0}, {-24, 14}, {60, 60});
    Ignored(hint);
    Label(hint, 40, palette::Title, ui::TextAnchor::LowerRight)->SetText("▸");
    hint->gameObject()->SetActive(false);
    bubble->tapNotification = hint->gameObject();

    // The timer's centre is 20 in from the body's upper right corner, and half its width is 48, so
    // the badge stands out by 28 on both sides of the corner.
    ui::RectTransform* timerRoot = Rect(body, "Timer", {1, 1}, {1, 1}, mid, {-20, -20}, {96, 96});
    Ignored(timerRoot);
    Panel(timerRoot, palette::Answer);
    ui::Image* fill = Panel(Stretch(timerRoot, "Fill", 8), palette::Crystal, false);
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = ui::Image::FillMethod::Vertical;
    bubble->timerProgress = fill;
    bubble->timerText = Label(Stretch(timerRoot, "Seconds"), 44, palette::Light, ui::TextAnchor::MiddleCenter);
    timerRoot->gameObject()->SetActive(false);
    bubble->timer = timerRoot->gameObject();

    // The pivot is at the top and the position is -24, so the list hangs below the bubble: with
    // the bubble's lower edge at -380 it starts at -404 and reaches to -1164. It is left out of
    // the stack, which would otherwise set it in line with the body and lift the bubble.
    ui::RectTransform* answers = Rect(rect, "Answers", {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -24}, {860, 760});
    Ignored(answers);
    auto* answerStack = answers->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    answerStack->spacing = 16;
    answerStack->childForceExpandHeight = false;
    bubble->responceContainer = answers;
    rect->gameObject()->SetActive(false);
}

// ---- Answer button ------------------------------------------------------------------------------

constexpr float kAnswerHeight = 120;

// Builds the answer used by the dialogue panel and by the phone. The lists that hold answers do
// not force their height, so the preferred height of 120 is what keeps a button's size there.
void BuildAnswer(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* rt = ui::EnsureRect(&root);
    rt->SetSizeDelta({860, kAnswerHeight});
    auto* element = root.AddComponent<ui::LayoutElement>();
    element->SetPreferredHeight(kAnswerHeight);
    ui::Image* back = Panel(rt, palette::Answer);
    back->raycastTarget = true;
    auto* group = root.AddComponent<ui::CanvasGroup>();
    auto* buttonWidget = root.AddComponent<ui::Button>();
    buttonWidget->targetGraphic = back;
    auto* tweener = root.AddComponent<UIButtonTweener>();
    tweener->canvasGroup = group;
    ui::RectTransform* body = Stretch(rt, "Body");
    // The scale works on the inner body and the fade on the group of the root. The root itself
    // keeps its size, so the layout around it and the touch area do not move while an answer pops
    // in.
    tweener->rectTransform = body;
    // Fade and scale start together on entry, 0.2 and 0.25 long; OutBack carries the scale
    // slightly past 1 before it settles. A fade uses the first number of its pairs, here from 0 to
    // 1.
    tweener->inTweens = {{TweenType::Fade, true, 0.2f, 0, tween::Ease::OutQuad, {0, 0}, {1, 0}},
                         {TweenType::Scale, true, 0.25f, 0, tween::Ease::OutBack, {0.85f, 0.85f}, {1, 1}}};
    tweener->outTweens = {{TweenType::Fade, false, 0.2f, 0, tween::Ease::InQuad, {1, 0}, {0, 0}}};
    auto* button = root.AddComponent<ResponceButton>();
    button->tweener = tweener;
    button->body = body;
    button->text = Label(Stretch(body, "Text", 18), 38, palette::Light, ui::TextAnchor::MiddleCenter);
    ui::RectTransform* badge = Rect(body, "Paid", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-18, 0}, {130, 76});
    Panel(badge, palette::Crystal);
    button->price = Label(Stretch(badge, "Price"), 36, palette::Ink, ui::TextAnchor::MiddleCenter);
    button->price->SetFontStyle(ui::FontStyle::Bold);
    badge->gameObject()->SetActive(false);
    button->paid = badge->gameObject();
}

// ---- Dialogue panel -----------------------------------------------------------------------------

BubbleFollower* Follower(const std::string& name) {
    // The follower is an object of its own without a parent, and its container is its own
    // transform. The main camera is looked up once at this point, so one that becomes main later
    // is not picked up here.
    GameObject* go = GameObject::Create(name);
    auto* follower = go->AddComponent<BubbleFollower>();
    follower->container = go->transform();
    follower->cam = ui::Camera::main();
    return follower;
}

void BuildPanel(GameObject& root, const nlohmann::json& data) {
    ui::RectTransform* area = FullArea(root);
    auto* panel = root.AddComponent<UIDialoguePanel>();
    // A template is destroyed when its last shared pointer goes. The prefab fields are references
    // into the templates, so the panel has to keep the pointers in its list for as long as it
    // makes copies.
    auto hold = [panel](std::shared_ptr<GameObject> made) {
        panel->templates.push_back(made);
        return made.get();
    };
    panel->leftPrefab = hold(MakeTemplate("UIDialogueBubble", "LeftBubble", {{"side", "left"}}))->GetComponent<UIDialogueBubble>();
    panel->rightPrefab = hold(MakeTemplate("UIDialogueBubble", "RightBubble", {{"side", "right"}}))->GetComponent<UIDialogueBubble>();
    panel->centerPrefab = hold(MakeTemplate("UIDialogueBubble", "CenterBubble", {{"side", "center"}}))->GetComponent<UIDialogueBubble>();
    panel->responceBtnPrefab = hold(MakeTemplate("ResponceButton", "ResponceButton"))->GetComponent<ResponceButton>();
    // Followers live outside the root, so a template gets none: they would stand in the scene
    // although no panel is shown. A caller can also turn them off with followers set to false.
    if (data.value("followers", true) && !root.isTemplate()) {
        panel->leftBubbleFollower = Follower("LeftBubbleFollower");
        panel->rightBubbleFollower = Follower("RightBubbleFollower");
    }

    ui::RectTransform* dialogs = Stretch(area, "Dialogs");
    panel->dialogsContainer = dialogs->gameObject()->AddComponent<ui::CanvasGroup>();

    // Made after the dialogs, so it lies over the bubbles and sees a touch first. The image is
    // fully transparent but has to be there, because touches are found through graphics.
    ui::RectTransform* tap = Stretch(area, "Continue");
    ui::Image* catcher = Panel(tap, Color{0, 0, 0, 0}, false);
    catcher->raycastTarget = true;
    panel->continueBtn = tap->gameObject()->AddComponent<UIDialogueTapEventFilter>();

    ui::RectTransform* alert = Rect(area, "Alert", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -220}, {900, 110});
    Panel(alert, palette::Dim);
    panel->alertPanel = alert->gameObject()->AddComponent<ui::CanvasGroup>();
    panel->alertText = Label(Stretch(alert, "Text", 16), 38, palette::Light, ui::TextAnchor::MiddleCenter);
    alert->gameObject()->SetActive(false);
}


// ---- Book parameters ----------------------------------------------------------------------------

void BuildParameter(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* rt = ui::EnsureRect(&root);
    rt->SetSizeDelta({150, 72});
    root.AddComponent<ui::LayoutElement>()->SetPreferredWidth(150);
    Panel(rt, palette::Dim);
    auto* item = root.AddComponent<UiBookParameter>();
    item->icon = Panel(Rect(rt, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {56, 56}), palette::Light, false);
    // The size is 80 less than the parent and the centre is moved by 36: on the 150 wide item the
    // number runs from 76 to 146, clear of the icon that ends at 66.
    item->count = Label(Rect(rt, "Count", {0, 0}, {1, 1}, {0.5f, 0.5f}, {36, 0}, {-80, 0}), 36, palette::Light,
                        ui::TextAnchor::MiddleCenter);
}

void BuildCharacteristicPanel(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* area = FullArea(root);
    auto* panel = root.AddComponent<UICharacteristicPanel>();
    panel->parameterTemplate = MakeTemplate("UiBookParameter", "UiBookParameter");
    panel->parameterPrefab = panel->parameterTemplate->GetComponent<UiBookParameter>();
    ui::RectTransform* strip = Rect(area, "Strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {-40, 72});
    panel->canvasGroup = strip->gameObject()->AddComponent<ui::CanvasGroup>();
    auto* row = strip->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = 12;
    row->childForceExpandWidth = false;
    panel->parametersContainer = strip;
    panel->icons = root.AddComponent<Nimbrel::Utilities::SpriteCollection>();

    ui::RectTransform* box = Rect(area, "Popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {300, 120});
    Panel(box, palette::Dim);
    auto* popup = box->gameObject()->AddComponent<UICharacteristicPopup>();
    popup->panel = box->gameObject()->AddComponent<ui::CanvasGroup>();
    popup->icon = Panel(Rect(box, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {80, 80}), palette::Light, false);
    popup->text = Label(Rect(box, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-110, 0}), 56, palette::Light,
                        ui::TextAnchor::MiddleCenter);
    box->gameObject()->SetActive(false);
    panel->popup = popup;
}

// ---- Gameplay window and name entry -------------------------------------------------------------

ui::Button* TextButton(ui::RectTransform* rt, const std::string& caption, int size, Color color) {
    // The background doubles as the button's target graphic, so it must take touches, which Panel
    // switches off by default.
    ui::Image* back = Panel(rt, color);
    back->raycastTarget = true;
    auto* button = rt->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = back;
    Label(Stretch(rt, "Label"), size, palette::Light, ui::TextAnchor::MiddleCenter)->SetText(caption);
    return button;
}

void BuildGameplay(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* area = FullArea(root);
    auto* window = root.AddComponent<UIGameplay>();
    // Showing and hiding works on this child, so the window component on the root can stay active
    // while nothing is seen.
    ui::RectTransform* view = Stretch(area, "View");
    window->viewRoot = view->gameObject();
    window->exitButton = TextButton(Rect(view, "Exit", {0, 1}, {0, 1}, {0, 1}, {30, -40}, {110, 110}), "⌂", 56, palette::Dim);

    ui::RectTransform* card = Rect(view, "StartTitle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {900, 420});
    Panel(card, palette::Dim);
    window->startTitle = card->gameObject()->AddComponent<ui::CanvasGroup>();
    window->chapterNum = Label(Rect(card, "Number", {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-80, 80}), 48, palette::Crystal,
                               ui::TextAnchor::MiddleCenter);
    window->chapterTitle = Label(Rect(card, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -30}, {-80, -200}), 64,
                                 palette::Light, ui::TextAnchor::MiddleCenter);
    // Covers the whole card and is made last, so a tap anywhere on the card reaches the hide
    // button, while the exit button outside the card stays usable.
    ui::RectTransform* dismiss = Stretch(card, "Dismiss");
    ui::Image* catcher = Panel(dismiss, Color{0, 0, 0, 0}, false);
    catcher->raycastTarget = true;
    auto* hide = dismiss->gameObject()->AddComponent<ui::Button>();
    hide->targetGraphic = catcher;
    window->hideChapterButton = hide;
    card->gameObject()->SetActive(false);
}

void BuildChangeName(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* area = FullArea(root);
    auto* window = root.AddComponent<UIChangeName>();
    ui::RectTransform* shade = Stretch(area, "View");
    Panel(shade, palette::Dim, false)->raycastTarget = true;
    window->viewRoot = shade->gameObject();
    ui::RectTransform* card = Rect(shade, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {900, 460});
    Panel(card, palette::Paper);
    window->view = card;
    ui::RectTransform* field = Rect(card, "Input", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -80}, {760, 120});
    ui::Image* fieldBack = Panel(field, palette::Thought);
    fieldBack->raycastTarget = true;
    auto* input = field->gameObject()->AddComponent<ui::InputField>();
    input->targetGraphic = fieldBack;
    input->textComponent = Label(Stretch(field, "Text", 20), 48, palette::Ink, ui::TextAnchor::MiddleCenter);
    input->characterLimit = UIChangeName::kMaxNameLength;
    window->input = input;
    window->okBtn = TextButton(Rect(card, "Ok", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {360, 120}), "OK", 44,
                               palette::Answer);
    shade->gameObject()->SetActive(false);
}

// ---- Chapter loading screen and covers ----------------------------------------------------------

void BuildCover(GameObject& root, const nlohmann::json&) {
    FullArea(root);
    auto* cover = root.AddComponent<UICoverLoading>();
    // The picture is drawn by a sprite renderer and not by a UI image. Its sprites come from
    // LoadCoverArt, so a cover made through Build has none.
    GameObject* picture = GameObject::Create("Title", root.transform());
    cover->title = picture->AddComponent<ui::SpriteRenderer>();
}

void BuildAnimatedCover(GameObject& root, const nlohmann::json& data) {
    ui::RectTransform* area = FullArea(root);
    auto* cover = root.AddComponent<UICoverLoadingAnimated>();
    ui::RectTransform* figure = Rect(area, "Animation", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {900, 900});
    cover->animatedTitle = figure->gameObject()->AddComponent<skeleton::SkeletonCanvasRenderer>();
    // An entry without a language is filed under 10, the same default as in LoadCoverArt, and one
    // without a loop flag repeats. The skeleton is not set here, so the animation names are not
    // checked against it.
    for (const auto& entry : data.value("localizedAnimation", nlohmann::json::array())) {
        cover->localizedAnimation.push_back({entry.value("animation", ""), entry.value("loop", true),
                                             engine::SystemLanguage(entry.value("language", 10))});
    }
}

/// "ShowLoading" shows the download information, "HideLoading" takes it away.
std::shared_ptr<const anim::AnimatorController> LoadingAnimator() {
    // The controller is parsed once and shared. Idle has no clip, so the information keeps the
    // state it was built with until one of the other two states is played. Both clips have a
    // single key at time 0 and so switch at once. The path View/LoadingInfo must match the object
    // names in BuildChapterLoading, and the animator must sit on the parent of View.
    static auto controller = anim::AnimatorController::FromJsonText(R"({
        "layers": [{"states": [{"name": "Idle"}, {"name": "ShowLoading", "clip": "show"},
                               {"name": "HideLoading", "clip": "hide"}]}],
        "clips": [{"name": "show", "tracks": [{"path": "View/LoadingInfo", "property": "active",
                                                "keys": [{"time": 0, "value": 1}]}]},
                  {"name": "hide", "tracks": [{"path": "View/LoadingInfo", "property": "active",
                                                "keys": [{"time": 0, "value": 0}]}]}]})");
    return controller;
}

void BuildChapterLoading(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* area = FullArea(root);
    auto* screen = root.AddComponent<UIChapterLoading>();
    ui::RectTransform* view = Stretch(area, "View");
    Panel(view, Color{0.07f, 0.07f, 0.1f, 1}, false)->raycastTarget = true;
    screen->view = view->gameObject();
    screen->coversContainer = Stretch(view, "Covers");
    screen->coversHelper = root.AddComponent<GameplayCoverListHelper>();
    screen->chapterDesc = Label(Rect(view, "Title", {0, 0}, {1, 0}, {0.5f, 0}, {0, 420}, {-80, 90}), 46, palette::Light,
                                ui::TextAnchor::MiddleCenter);
    ui::RectTransform* info = Rect(view, "LoadingInfo", {0, 0}, {1, 0}, {0.5f, 0}, {0, 260}, {-160, 120});
    screen->loadingInfoAnchor = info->gameObject();
    Panel(Rect(info, "Track", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 24}), palette::Dim);
    ui::Image* bar = Panel(Rect(info, "Bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 24}), palette::Crystal, false);
    bar->type = ui::Image::Type::Filled;
    bar->fillMethod = ui::Image::FillMethod::Horizontal;
    screen->assetProgress = bar;
    screen->assetProgressNums = Label(Rect(info, "Megabytes", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 70}), 36,
                                      palette::Light, ui::TextAnchor::MiddleCenter);
    info->gameObject()->SetActive(false);
    // The button reaches from 240 to 370 above the lower edge and the loading information from 260
    // to 380, so the two are to be shown one after the other, and both start hidden.
    screen->tapToContinueButton = TextButton(Rect(view, "TapToContinue", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 240}, {640, 130}),
                                             "Tap to continue", 44, palette::Answer);
    screen->tapToContinueButton->gameObject()->SetActive(false);
    screen->homeButton = TextButton(Rect(view, "Home", {0, 1}, {0, 1}, {0, 1}, {30, -40}, {110, 110}), "⌂", 56, palette::Dim);
    screen->animator = root.AddComponent<anim::Animator>();
    screen->animator->SetController(LoadingAnimator());
    view->gameObject()->SetActive(false);
}

// ---- Phone chat ---------------------------------------------------------------------------------

namespace phone {
const Color Frame{0.08f, 0.08f, 0.11f, 1};
const Color Screen{0.92f, 0.93f, 0.96f, 1};
const Color Header{0.22f, 0.27f, 0.5f, 1};
const Color Outgoing{0.3f, 0.45f, 0.86f, 1};
const Color Backdrop{0.04f, 0.03f, 0.07f, 0.6f};
constexpr float kBodyWidth = 1160;
constexpr float kBodyHeight = 2000;
// The phone is laid out at 1160 by 2000 and then scaled as a whole, giving 997.6 by 1720. Sizes
// inside it are in the unscaled units.
constexpr float kBodyScale = 0.86f;
constexpr float kHeaderHeight = 210;
constexpr float kAnswersHeight = 440;
constexpr float kWrapWidth = 760;
constexpr float kPictureHeight = 520;
} // namespace phone

void BuildMessage(GameObject& root, const nlohmann::json& data) {
    const bool inbox = data.value("side", "in") != "out";
    ui::RectTransform* row = ui::EnsureRect(&root);
    row->SetSizeDelta({1000, 100});
    auto* message = root.AddComponent<UIMessage>();
    // The one corner value serves as both anchors and as pivot, so an incoming bubble grows to the
    // right from the left edge and an outgoing one to the left from the right edge. Any side but
    // out counts as incoming.
    const Vector2 corner{inbox ? 0.0f : 1.0f, 1};
    ui::RectTransform* bubble = Rect(row, "Bubble", corner, corner, corner, {inbox ? 16.0f : -16.0f, 0}, {200, 100});
    Panel(bubble, inbox ? palette::Light : phone::Outgoing);
    auto* stack = bubble->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    stack->padding = {24, 24, 18, 18};
    stack->spacing = 12;
    stack->childForceExpandWidth = false;
    stack->childForceExpandHeight = false;
    auto* fitter = bubble->gameObject()->AddComponent<ui::ContentSizeFitter>();
    fitter->SetHorizontalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    message->sizeFitter = fitter;

    ui::RectTransform* picture = Rect(bubble, "Picture", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {600, phone::kPictureHeight});
    ui::Image* image = Panel(picture, Color{1, 1, 1, 1}, false);
    image->preserveAspect = true;
    image->raycastTarget = true;
    auto* pictureSize = picture->gameObject()->AddComponent<ui::LayoutElement>();
    // Minimum and preferred height are both 520, so a picture keeps its place whatever the
    // proportions of its sprite. While the object is off it takes no room in the bubble.
    pictureSize->SetMinHeight(phone::kPictureHeight);
    pictureSize->SetPreferredHeight(phone::kPictureHeight);
    auto* tap = picture->gameObject()->AddComponent<ui::Button>();
    tap->targetGraphic = image;
    message->image = image;
    message->imageBtn = tap;
    picture->gameObject()->SetActive(false);

    ui::RectTransform* label = Rect(bubble, "Text", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 50});
    message->message = Label(label, 40, inbox ? palette::Ink : palette::Light);
    message->rectTransform = label;
    // Switched off, this element has no effect and a short text keeps a narrow bubble. Switched
    // on, it makes the text at least 760 wide, and with the padding of 24 on both sides the bubble
    // is then 808 of the row's 1000.
    auto* wrap = label->gameObject()->AddComponent<ui::LayoutElement>();
    wrap->SetMinWidth(phone::kWrapWidth);
    wrap->SetEnabled(false);
    message->layoutElement = wrap;
}

void BuildPhone(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* area = FullArea(root);
    auto* chat = root.AddComponent<UIPhone>();
    auto* tweens = root.AddComponent<UIPhoneTweens>();
    chat->tweensComponent = tweens;
    auto hold = [chat](std::shared_ptr<GameObject> made) {
        chat->templates.push_back(made);
        return made.get();
    };
    chat->messageInPrefab = hold(MakeTemplate("UIMessage", "MessageIn", {{"side", "in"}}))->GetComponent<UIMessage>();
    chat->messageOutPrefab = hold(MakeTemplate("UIMessage", "MessageOut", {{"side", "out"}}))->GetComponent<UIMessage>();
    chat->responceBtnPrefab = hold(MakeTemplate("ResponceButton", "ResponceButton"))->GetComponent<ResponceButton>();

    ui::RectTransform* view = Stretch(area, "View");
    chat->viewRoot = view->gameObject();
    ui::RectTransform* back = Stretch(view, "Back");
    Panel(back, phone::Backdrop, false)->raycastTarget = true;
    back->GetComponent<ui::Image>()->material = ui::Material::Create("Custom/Blur");
    tweens->back = back->gameObject();

    ui::RectTransform* body = Rect(view, "Phone", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                   {phone::kBodyWidth, phone::kBodyHeight});
    body->localScale = {phone::kBodyScale, phone::kBodyScale, 1};
    Panel(body, phone::Frame);
    tweens->phoneTransform = body;
    tweens->phoneCanvasGroup = body->gameObject()->AddComponent<ui::CanvasGroup>();
    tweens->startScale = 0.6f;
    tweens->startPos = {0, -500};
    tweens->targetBlurAmount = 3;
    auto action = [](float duration, float delay, tween::Ease ease) {
        UIPhoneTweens::TweenAction made;
        made.Duration = duration;
        made.Delay = delay;
        made.Ease = ease;
        return made;
    };
    tweens->blurIn = tweens->blurOut = action(0.4f, 0, tween::Ease::OutQuad);
    tweens->moveIn = tweens->scaleIn = action(0.4f, 0, tween::Ease::OutBack);
    tweens->fadeIn = action(0.25f, 0, tween::Ease::OutQuad);
    tweens->moveOut = tweens->scaleOut = action(0.35f, 0, tween::Ease::InQuad);
    // The fade out starts 0.05 late and lasts 0.3, so it ends at 0.35 together with the movement
    // and the scaling.
    tweens->fadeOut = action(0.3f, 0.05f, tween::Ease::InQuad);

    ui::RectTransform* screen = Stretch(body, "Screen", 28);
    Panel(screen, phone::Screen);

    ui::RectTransform* header = Rect(screen, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, phone::kHeaderHeight});
    Panel(header, phone::Header);
    ui::RectTransform* frame = Rect(header, "Portrait", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {150, 150});
    Panel(frame, palette::Light);
    ui::Image* portrait = Panel(Stretch(frame, "Icon", 8), Color{1, 1, 1, 1}, false);
    portrait->preserveAspect = true;
    chat->icon = portrait;
    chat->nameTxt = Label(Rect(header, "Name", {0, 0}, {1, 1}, {0, 0.5f}, {210, 0}, {-560, 0}), 56, palette::Light,
                          ui::TextAnchor::MiddleLeft);
    chat->nameTxt->SetFontStyle(ui::FontStyle::Bold);
    ui::RectTransform* crystals = Rect(header, "Crystals", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-230, 0}, {200, 90});
    Panel(crystals, palette::Dim);
    Label(Rect(crystals, "Mark", {0, 0}, {0, 1}, {0, 0.5f}, {14, 0}, {50, 0}), 44, palette::Crystal,
          ui::TextAnchor::MiddleCenter)->SetText("◆");
    ui::Text* count = Label(Rect(crystals, "Count", {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-70, 0}), 44, palette::Light,
                            ui::TextAnchor::MiddleCenter);
    chat->crystalCountItem = count->gameObject()->AddComponent<UIInfoPanelCrystalsCount>();
    // Anchored to the right end of the crystal box with its pivot on the left, so the button
    // stands outside the box: 884 to 964 on the 1104 wide header, before the menu button that
    // starts at 984.
    ui::Button* shop = TextButton(Rect(crystals, "Shop", {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {10, 0}, {80, 80}), "+", 52, palette::Crystal);
    chat->shopButton = shop->gameObject()->AddComponent<UIInfoPanelShopButton>();
    chat->menuButton = TextButton(Rect(header, "Menu", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {90, 90}), "≡", 52, palette::Dim);

    // The list fills what the header and the answers leave. On the 1944 high screen its height is
    // 1944 - 650 = 1294, and the centre is moved up by (440 - 210) / 2 = 115, so it runs from 440
    // to 1734, where the header begins.
    ui::RectTransform* list = Rect(screen, "Messages", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (phone::kAnswersHeight - phone::kHeaderHeight) / 2},
                                   {0, -(phone::kHeaderHeight + phone::kAnswersHeight)});
    // The list is flipped, and its content flipped back: the newest message, last in the layout, is at
    // the bottom of the screen and at the list's far end, where a vertical position of 1 scrolls. The
    // content hangs from that end, so a growing chat keeps its newest message in view.
    list->localScale = {1, -1, 1};
    // The list needs a touchable graphic of its own, or a drag that starts between two messages
    // would not scroll.
    Panel(list, Color{0, 0, 0, 0}, false)->raycastTarget = true;
    list->gameObject()->AddComponent<ui::RectMask2D>();
    auto* scroller = list->gameObject()->AddComponent<ui::ScrollRect>();
    scroller->movementType = ui::ScrollRect::MovementType::Clamped;
    ui::RectTransform* content = Rect(list, "Content", {0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 0});
    content->localScale = {1, -1, 1};
    auto* column = content->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    column->padding = {12, 12, 24, 24};
    column->spacing = 18;
    column->childForceExpandHeight = false;
    content->gameObject()->AddComponent<ui::ContentSizeFitter>()->SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    scroller->content = content;
    chat->scroll = scroller;
    chat->messagesParent = content;

    // Copies the position and size of the list and lies over it. While it is on, it gets the
    // touches meant for the list; it starts switched off.
    ui::RectTransform* tapArea = Rect(screen, "Continue", {0, 0}, {1, 1}, {0.5f, 0.5f}, list->anchoredPosition(), list->sizeDelta());
    Panel(tapArea, Color{0, 0, 0, 0}, false)->raycastTarget = true;
    chat->continueBtn = tapArea->gameObject()->AddComponent<ui::EventTrigger>();
    tapArea->gameObject()->SetActive(false);

    ui::RectTransform* answers = Rect(screen, "Answers", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, phone::kAnswersHeight});
    auto* answerStack = answers->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    answerStack->padding = {40, 40, 24, 30};
    answerStack->spacing = 16;
    answerStack->childAlignment = ui::TextAnchor::LowerCenter;
    answerStack->childForceExpandHeight = false;
    chat->responceContainer = answerStack;

    ui::RectTransform* alert = Rect(screen, "Alert", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -phone::kHeaderHeight - 30}, {900, 110});
    Panel(alert, palette::Dim);
    chat->alertPanel = alert->gameObject()->AddComponent<ui::CanvasGroup>();
    chat->alertText = Label(Stretch(alert, "Text", 16), 38, palette::Light, ui::TextAnchor::MiddleCenter);
    alert->gameObject()->SetActive(false);
    view->gameObject()->SetActive(false);
}

// ---- Item popups --------------------------------------------------------------------------------

/// The dimming backdrop over the whole canvas (it takes the taps) and the popup's card on it.
ui::RectTransform* PopupCard(ui::RectTransform* area, engine::ObjectRef<GameObject>& view, engine::ObjectRef<ui::Image>& backdrop) {
    ui::RectTransform* shade = Stretch(area, "View");
    ui::Image* dim = Panel(shade, Color{0, 0, 0, 0.7f}, false);
    dim->raycastTarget = true;
    backdrop = dim;
    // The card is a child of the shade, so switching this one object hides both. view and backdrop
    // belong to the caller's popup and are filled here.
    view = shade->gameObject();
    return Rect(shade, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 1200});
}

void BuildGiveItem(GameObject& root, const nlohmann::json& data) {
    ui::RectTransform* area = FullArea(root);
    auto* popup = root.AddComponent<UIDialogueGiveItem>();
    popup->delay = data.value("delay", 0.2f);
    ui::RectTransform* card = PopupCard(area, popup->view, popup->viewImage);
    ui::RectTransform* header = Rect(card, "ItemTitle", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {760, 110});
    Panel(header, palette::Title);
    popup->itemTitle = header->gameObject();
    ui::RectTransform* plate = Rect(card, "Substrate", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {560, 560});
    popup->itemSubstrate = Panel(plate, palette::Paper);
    ui::Image* icon = Panel(Rect(card, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {420, 420}), Color{1, 1, 1, 1}, false);
    icon->preserveAspect = true;
    popup->itemIcon = icon;
    popup->text = Label(Rect(card, "Name", {0, 0}, {1, 0}, {0.5f, 0}, {0, 240}, {-80, 110}), 54, palette::Light,
                        ui::TextAnchor::MiddleCenter);
    popup->okBtn = TextButton(Rect(card, "Ok", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {360, 130}), "OK", 48, palette::Answer);
    popup->view->SetActive(false);
}

void BuildShowItem(GameObject& root, const nlohmann::json& data) {
    ui::RectTransform* area = FullArea(root);
    auto* popup = root.AddComponent<UIDialogueShowItem>();
    popup->delay = data.value("delay", 0.2f);
    ui::RectTransform* card = PopupCard(area, popup->view, popup->viewImage);
    popup->title = Label(Rect(card, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 110}), 56, palette::Light,
                         ui::TextAnchor::MiddleCenter);
    ui::Image* icon = Panel(Rect(card, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 160}, {560, 560}), Color{1, 1, 1, 1}, false);
    icon->preserveAspect = true;
    popup->itemIcon = icon;
    popup->description = Label(Rect(card, "Description", {0, 0}, {1, 0}, {0.5f, 0}, {0, 230}, {-100, 240}), 40,
                               palette::Light, ui::TextAnchor::MiddleCenter);
    // The countdown lies 170 to 260 below the top of the card and the picture starts at 160, so
    // the two overlap; being made later, the countdown is drawn in front.
    ui::RectTransform* back = Rect(card, "TimerBack", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -170}, {320, 90});
    Panel(back, palette::Dim);
    popup->timerBack = back->gameObject();
    popup->timer = Label(Stretch(back, "Timer", 6), 44, palette::Crystal, ui::TextAnchor::MiddleCenter);
    popup->okBtn = TextButton(Rect(card, "Ok", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {360, 130}), "OK", 48, palette::Answer);
    back->gameObject()->SetActive(false);
    popup->view->SetActive(false);
}

// ---- Chapter-end summary ------------------------------------------------------------------------

constexpr int kStars = 5;

// A line has two faces, one with title, value and change and one with a text and a mark. They
// cover the same rectangle and both start off, so a fresh line shows nothing until the one that
// fits is switched on.
void BuildResumeItem(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* rt = ui::EnsureRect(&root);
    rt->SetSizeDelta({860, 96});
    root.AddComponent<ui::LayoutElement>()->SetPreferredHeight(96);
    auto* item = root.AddComponent<UiResumeItem>();
    ui::RectTransform* base = Stretch(rt, "Base");
    Panel(base, palette::Dim);
    item->basePanel = base->gameObject();
    item->baseTitle = Label(Rect(base, "Title", {0, 0}, {0.6f, 1}, {0, 0.5f}, {30, 0}, {-30, 0}), 40, palette::Light,
                            ui::TextAnchor::MiddleLeft);
    item->baseDesc = Label(Rect(base, "Value", {0.6f, 0}, {0.8f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 44, palette::Light,
                           ui::TextAnchor::MiddleRight);
    item->baseDescPlus = Label(Rect(base, "Change", {0.8f, 0}, {1, 1}, {0.5f, 0.5f}, {-10, 0}, {-20, 0}), 40,
                               palette::Crystal, ui::TextAnchor::MiddleCenter);
    base->gameObject()->SetActive(false);
    ui::RectTransform* additional = Stretch(rt, "Additional");
    Panel(additional, palette::Dim);
    item->additionalPanel = additional->gameObject();
    item->additionalDesc = Label(Rect(additional, "Text", {0, 0}, {0.85f, 1}, {0, 0.5f}, {30, 0}, {-30, 0}), 40,
                                 palette::Light, ui::TextAnchor::MiddleLeft);
    ui::RectTransform* enabled = Rect(additional, "Enabled", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {56, 56});
    Panel(enabled, palette::Crystal);
    item->additionalEnabled = enabled->gameObject();
    // Both marks stand at the same place and are built switched on, so filling the line has to
    // leave just one of them active.
    ui::RectTransform* disabled = Rect(additional, "Disabled", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {56, 56});
    Panel(disabled, palette::Title);
    item->additionalDisabled = disabled->gameObject();
    additional->gameObject()->SetActive(false);
}

ui::RectTransform* LineList(ui::RectTransform* parent, const std::string& name, float top, float height) {
    // top is measured from the parent's upper edge and is negative downwards. The summary uses
    // -170 with a height of 520 and then -710, so the first list ends at 690 and a gap of 20
    // remains.
    ui::RectTransform* list = Rect(parent, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, top}, {860, height});
    auto* column = list->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 12;
    column->childForceExpandHeight = false;
    return list;
}

void BuildResumeMenu(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* area = FullArea(root);
    auto* menu = root.AddComponent<UiResumeMenu>();
    ui::RectTransform* shade = Stretch(area, "View");
    Panel(shade, palette::Dim, false)->raycastTarget = true;
    menu->viewRoot = shade->gameObject();
    ui::RectTransform* card = Rect(shade, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {960, 1500});
    Panel(card, Color{0.12f, 0.11f, 0.16f, 0.97f});
    menu->body = card->gameObject();
    Label(Rect(card, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 100}), 64, palette::Light, ui::TextAnchor::MiddleCenter)
        ->SetText("Chapter complete");
    menu->baseContainer = LineList(card, "Base", -170, 520)->transform();
    menu->additionalContainer = LineList(card, "Additional", -710, 330)->transform();
    // Five steps of 140 make the row 700 wide. A star is 120 wide and starts 10 into its step, so
    // the last one takes 570 to 690 and the row is even on both sides.
    ui::RectTransform* row = Rect(card, "Stars", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 230}, {kStars * 140.0f, 120});
    for (int i = 0; i < kStars; ++i) {
        ui::RectTransform* star = Rect(row, "Star" + std::to_string(i + 1), {0, 0.5f}, {0, 0.5f}, {0, 0.5f},
                                       {i * 140.0f + 10, 0}, {120, 120});
        ui::Image* dim = Panel(star, palette::Dim);
        dim->raycastTarget = true;
        auto* button = star->gameObject()->AddComponent<ui::Button>();
        button->targetGraphic = dim;
        // stars and enabledStars are filled in the same pass, so index i names the same star in
        // both lists. The two additions have to stay in step.
        menu->stars.emplace_back(button);
        ui::RectTransform* lit = Stretch(star, "Lit", 10);
        Panel(lit, palette::Crystal);
        lit->gameObject()->SetActive(false);
        menu->enabledStars.emplace_back(lit->gameObject());
    }
    menu->continueBtn = TextButton(Rect(card, "Continue", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {520, 130}), "Continue",
                                   48, palette::Answer);
    auto line = MakeTemplate("UiResumeItem", "UiResumeItem");
    menu->templates.push_back(line);
    menu->prefab = line->GetComponent<UiResumeItem>();
    // Card and shade are both switched off, so showing the summary takes two steps: switching on
    // the shade alone gives just the dimmed background.
    card->gameObject()->SetActive(false);
    shade->gameObject()->SetActive(false);
}

// ---- Cutscene dialogue ---------------------------------------------------------------------------

void BuildDialogueCutscene(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* area = FullArea(root);
    auto* screen = root.AddComponent<UIDialogueCutscene>();
    auto hold = [screen](std::shared_ptr<GameObject> made) {
        screen->templates.push_back(made);
        return made->GetComponent<UIDialogueBubble>();
    };
    screen->leftPrefab = hold(MakeTemplate("UIDialogueBubble", "LeftBubble", {{"side", "left"}}));
    screen->rightPrefab = hold(MakeTemplate("UIDialogueBubble", "RightBubble", {{"side", "right"}}));
    screen->centerPrefab = hold(MakeTemplate("UIDialogueBubble", "CenterBubble", {{"side", "center"}}));
    // A template is no part of the scene and gets no camera here; a live screen takes the one that
    // is main at this moment.
    if (!root.isTemplate()) screen->camera = ui::Camera::main();

    ui::RectTransform* view = Stretch(area, "View");
    screen->viewRoot = view->gameObject();
    screen->messagesParent = Stretch(view, "Messages");
    // The whole screen takes the tap; the hint at the bottom says that it will.
    ui::RectTransform* tap = Stretch(view, "Continue");
    ui::Image* catcher = Panel(tap, Color{0, 0, 0, 0}, false);
    catcher->raycastTarget = true;
    auto* button = tap->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = catcher;
    screen->continueBtn = button;
    Label(Rect(tap, "Hint", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 90}, {120, 120}), 72, palette::Paper,
          ui::TextAnchor::MiddleCenter)
        ->SetText("▾");
}

// ---- Graphic choices ----------------------------------------------------------------------------

constexpr float kCardWidth = 300;
constexpr float kCardHeight = 480;

void BuildTarotItem(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* rt = ui::EnsureRect(&root);
    rt->SetSizeDelta({kCardWidth, kCardHeight});
    auto* element = root.AddComponent<ui::LayoutElement>();
    element->SetPreferredWidth(kCardWidth);
    element->SetPreferredHeight(kCardHeight);
    auto* card = root.AddComponent<UITarotItem>();
    // The marker stands out by 14 on all four sides, 328 by 508 against the card's 300 by 480. It
    // is made first and lies behind the picture, so it shows as a rim around it.
    ui::RectTransform* marker = Stretch(rt, "Select", -14);
    Panel(marker, palette::Crystal);
    marker->gameObject()->SetActive(false);
    card->select = marker->gameObject();
    ui::RectTransform* picture = Stretch(rt, "Icon");
    ui::Image* icon = Panel(picture, Color{1, 1, 1, 1}, false);
    icon->raycastTarget = true;
    icon->preserveAspect = true;
    card->icon = icon;
    card->iconRect = picture;
    ui::RectTransform* sparks = Stretch(rt, "Particles");
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 ? 1.0f : 0.0f;
        const float y = i / 2 ? 1.0f : 0.0f;
        Panel(Rect(sparks, "Spark", {x, y}, {x, y}, {0.5f, 0.5f}, {0, 0}, {36, 36}), palette::Light);
    }
    sparks->gameObject()->SetActive(false);
    card->particles = sparks->gameObject();
    auto* toggle = root.AddComponent<ui::Toggle>();
    toggle->targetGraphic = icon;
    toggle->transition = ui::Selectable::Transition::None; // the marker and the growth show the state
    card->toggle = toggle;
}

void BuildTarotChoices(GameObject& root, const nlohmann::json&) {
    ui::RectTransform* area = FullArea(root);
    auto* screen = root.AddComponent<UITarotChoices>();
    screen->templates.push_back(MakeTemplate("UITarotItem", "UITarotItem"));
    screen->prefab = screen->templates.back()->GetComponent<UITarotItem>();
    ui::RectTransform* view = Stretch(area, "View");
    Panel(view, palette::Dim, false)->raycastTarget = true;
    screen->view = view->gameObject();

    ui::RectTransform* cards = Rect(view, "Cards", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 80}, {-60, kCardHeight + 60});
    auto* row = cards->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = 36;
    row->childAlignment = ui::TextAnchor::MiddleCenter;
    // The group places the cards but does not size them, so a card keeps the 300 by 480 set by its
    // builder. Three cards with two gaps of 36 take 972.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    cards->gameObject()->AddComponent<ui::ToggleGroup>();
    screen->cardsContainer = cards;

    // Select, Buy and Continue share one place and one size. All three start hidden, and whoever
    // shows the screen has to switch on a single one, or the last made would cover the others.
    const Vector2 buttonAt{0, 300};
    screen->selectBtn = TextButton(Rect(view, "Select", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, buttonAt, {440, 130}), "Select", 48,
                                   palette::Answer);
    ui::RectTransform* buy = Rect(view, "Buy", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, buttonAt, {440, 130});
    ui::Image* buyBack = Panel(buy, palette::Answer);
    buyBack->raycastTarget = true;
    screen->buyBtn = buy->gameObject()->AddComponent<ui::Button>();
    screen->buyBtn->targetGraphic = buyBack;
    Label(Rect(buy, "Label", {0, 0}, {0.5f, 1}, {0, 0.5f}, {20, 0}, {0, 0}), 48, palette::Light, ui::TextAnchor::MiddleCenter)
        ->SetText("Buy");
    ui::RectTransform* badge = Rect(buy, "Price", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-22, 0}, {190, 86});
    Panel(badge, palette::Crystal);
    screen->priceTxt = Label(Stretch(badge, "Text"), 48, palette::Ink, ui::TextAnchor::MiddleCenter);
    screen->priceTxt->SetFontStyle(ui::FontStyle::Bold);
    screen->continueBtn = TextButton(Rect(view, "Continue", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, buttonAt, {440, 130}),
                                     "Continue", 48, palette::Answer);
    for (ui::Button* button : {screen->selectBtn.Get(), screen->buyBtn.Get(), screen->continueBtn.Get()}) {
        button->gameObject()->SetActive(false);
    }
    view->gameObject()->SetActive(false);
}


// The names are the keys that MakeTemplate, Build and the asset system look up, so a renamed key
// has to be changed at those callers too. Running this twice changes nothing: the same keys get
// the same builders again.
void RegisterAll() {
    Builders()["UIDialogueBubble"] = BuildBubble;
    Builders()["ResponceButton"] = BuildAnswer;
    Builders()["UIDialoguePanel"] = BuildPanel;
    Builders()["UIMessage"] = BuildMessage;
    Builders()["UIPhone"] = BuildPhone;
    Builders()["UiBookParameter"] = BuildParameter;
    Builders()["UICharacteristicPanel"] = BuildCharacteristicPanel;
    Builders()["UIGameplay"] = BuildGameplay;
    Builders()["UIChangeName"] = BuildChangeName;
    Builders()["UICoverLoading"] = BuildCover;
    Builders()["UICoverLoadingAnimated"] = BuildAnimatedCover;
    Builders()["UIChapterLoading"] = BuildChapterLoading;
    Builders()["UIDialogueGiveItem"] = BuildGiveItem;
    Builders()["UIDialogueShowItem"] = BuildShowItem;
    Builders()["UiResumeItem"] = BuildResumeItem;
    Builders()["UiResumeMenu"] = BuildResumeMenu;
    Builders()["UIDialogueCutscene"] = BuildDialogueCutscene;
    Builders()["UITarotItem"] = BuildTarotItem;
    Builders()["UITarotChoices"] = BuildTarotChoices;
}

} // namespace

/// A cover template's pictures by language (`covers`: [{`language`, `picture`, `pixelsPerUnit`}]) and,
/// for an animated cover, its figure (`skeleton`), read from the entries beside the template.
void LoadCoverArt(GameObject& root, const nlohmann::json& data, const assets::AssetSource& source) {
    // Both cover kinds are found through the base class. The cover component must be there
    // already, so the builder has to run first.
    auto* cover = root.GetComponent<UICoverLoading>();
    for (const auto& entry : data.value("covers", nlohmann::json::array())) {
        // picture is required, and an entry without it throws; pixelsPerUnit falls back to 100 and
        // language to 10.
        auto texture = source.LoadSibling<ui::Texture>(entry.at("picture").get<std::string>());
        cover->localizedTitles.push_back({ui::Sprite::Create(texture, {0.5f, 0.5f}, entry.value("pixelsPerUnit", 100.0f)),
                                          engine::SystemLanguage(entry.value("language", 10))});
    }
    // The cast gives null for a plain cover, so a skeleton entry is ignored there. The renderer
    // that receives the skeleton was made by BuildAnimatedCover.
    auto* animated = dynamic_cast<UICoverLoadingAnimated*>(cover);
    if (animated && data.contains("skeleton")) {
        animated->animatedTitle->rig().skeletonDataAsset =
            source.LoadSibling<skeleton::SkeletonDataAsset>(data.at("skeleton").get<std::string>());
    }
}

void RegisterBuilders() {
    RegisterAll();
    for (const auto& entry : Builders()) {
        // A copy, so the function stored by the asset system does not depend on the loop's entry.
        Builder builder = entry.second;
        const bool cover = entry.first == "UICoverLoading" || entry.first == "UICoverLoadingAnimated";
        assets::TemplateBuilders::Register(entry.first, [builder, cover](GameObject& root, const nlohmann::json& data,
                                                                         const assets::AssetSource& source) {
            builder(root, data);
            // Art comes second, because it is written into the component the builder has just
            // added. For the other builders source goes unused.
            if (cover) LoadCoverArt(root, data, source);
        });
    }
}

// Makes a template and hands over its ownership: the object lives until the last shared pointer is
// dropped. An unknown name gives null without a message. Builders call this function again for the
// pieces they need, so calls can be nested, for example UIDialoguePanel, then UIDialogueBubble; a
// builder that asked for its own name would not come to an end.
std::shared_ptr<GameObject> MakeTemplate(const std::string& builder, const std::string& name,
                                         const nlohmann::json& data) {
    if (Builders().empty()) RegisterAll();
    auto found = Builders().find(builder);
    if (found == Builders().end()) return nullptr;
    GameObject* root = GameObject::CreateTemplate(name);
    // The deleter goes through a checked reference instead of the raw pointer: if the engine has
    // already destroyed the object, it finds nothing and does not destroy it twice.
    engine::ObjectRef<GameObject> ref(root);
    std::shared_ptr<GameObject> made(root, [ref](GameObject*) {
        if (GameObject* go = ref.Get()) engine::Object::DestroyImmediate(go);
    });
    // Keeps components asleep until the builder has set their fields. It is declared after the
    // pointer, so if a builder throws, the deferral ends first and the pointer then destroys the
    // half-built template.
    engine::DeferActivation defer;
    found->second(*root, data);
    return made;
}

// Makes the piece as an object of the scene under parent. Unlike MakeTemplate it logs an unknown
// name, and the caller gets a bare pointer without ownership. The object comes back switched off,
// so the caller has to switch it on to show it.
GameObject* Build(const std::string& builder, engine::Transform* parent, const nlohmann::json& data) {
    if (Builders().empty()) RegisterAll();
    auto found = Builders().find(builder);
    if (found == Builders().end()) {
        engine::Debug::LogError("[InkStageViews] No builder " + builder);
        return nullptr;
    }
    GameObject* root = GameObject::Create(builder, parent);
    root->SetActive(false);
    {
        // The inner block ends the deferral before the function returns, with the fields already
        // set.
        engine::DeferActivation defer;
        found->second(*root, data);
    }
    return root;
}

} // namespace Quorvane::Talewind::InkStageViews
