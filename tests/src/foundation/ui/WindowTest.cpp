/*
 * Opens and closes windows and popups on a live canvas and reads back their state, visibility and
 * place on the window stack. Windows reach the stack through static calls, so those of one test
 * share it, and a back press travels to them over the one signal bus that was injected into them.
 * The popup fixture builds on the window fixture and adds three button layouts whose buttons the
 * tests click directly. Effects that take time are driven by stepping frames of a chosen length,
 * so the durations set on a window and the steps in its test belong together.
 */
#include "../../../platform/ui/UITest.h"

#include "di/SignalBus.h"
#include "engine/GameObject.h"
#include "foundation/ui/TextLocalization.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIPopup.h"
#include "foundation/ui/UIWindowFadeFx.h"
#include "foundation/ui/UIWindowPopupFx.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

using Common::UI::UIBase;
using Quorvane::Talewind::BackButtonPressedSignal;
using Quorvane::Talewind::PopupButtonsLayout;
using Quorvane::Talewind::UIPopup;
using Quorvane::Talewind::UIPopupLayoutContainer;

namespace {

class WindowTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Declared before MakeWindow hands the bus to a window's Setup and before PressBack fires
        // on it.
        bus.Declare<BackButtonPressedSignal>();
        canvas = MakeCanvas();
    }
    // The localizer is set through a static call, so one installed by a test would outlive its
    // fixture; an empty one is put back first.
    void TearDown() override {
        ::Talewind::TextLocalization::SetLocalizer({});
        UITest::TearDown();
    }
    /// A window with a content child; injected with the bus.
    template <class W = UIBase>
    W* MakeWindow(const char* name, bool closeable) {
        // The window component sits on the outer object and its view on a child, so hiding the
        // view leaves the object with the component active.
        engine::GameObject* go = engine::GameObject::Create(name, canvas->transform());
        go->AddComponent<ui::RectTransform>();
        W* w = go->AddComponent<W>();
        engine::GameObject* content = engine::GameObject::Create(std::string(name) + "View", go->transform());
        content->AddComponent<ui::RectTransform>();
        // Starts hidden, so a view that a test later finds active was shown by the opening itself.
        content->SetActive(false);
        w->viewRoot = content;
        w->isCloseable = closeable;
        // Comes last, when the view and the closeable flag are already in place for Setup to find.
        w->Setup(bus);
        return w;
    }
    // The target is read before the signal goes out. A window that closes in answer therefore
    // doesn't pass the same press on to the one below, which has become the top by then.
    void PressBack() { bus.Fire(BackButtonPressedSignal{UIBase::TopWindow()}); }

    di::SignalBus bus;
    ui::Canvas* canvas = nullptr;
};

TEST_F(WindowTest, WindowsStackAndCloseOnlyFromTheTop) {
    UIBase* a = MakeWindow("A", true);
    UIBase* b = MakeWindow("B", true);
    a->OpenInternal(true);
    b->OpenInternal(true);
    // The stack runs from bottom to top, in order of opening.
    EXPECT_EQ(UIBase::Windows(), (std::vector<UIBase*>{a, b}));
    EXPECT_TRUE(a->ViewRoot()->activeSelf());
    a->CloseInternal(); // not on top: hidden and Closed, its entry stays
    EXPECT_EQ(a->state(), UIBase::State::Closed);
    EXPECT_FALSE(a->ViewRoot()->activeSelf());
    EXPECT_EQ(UIBase::Windows().size(), 2u);
    // Takes off b's own entry and stops there: a is Closed already, yet it remains as the single
    // entry.
    b->CloseInternal();
    EXPECT_EQ(UIBase::Windows(), (std::vector<UIBase*>{a}));
    a->OpenInternal(false); // content only: neither state nor stack
    EXPECT_EQ(a->state(), UIBase::State::Closed);
    EXPECT_EQ(UIBase::Windows().size(), 1u);
    // By now a is the top entry, so closing it a second time removes what the first close had to
    // leave.
    a->CloseInternal();
    EXPECT_TRUE(UIBase::Windows().empty());
}

// The stack doesn't filter duplicates: two opens give {a, a} and one close leaves {a}. Opens and
// closes of a window have to be paired, or an entry stays behind.
TEST_F(WindowTest, OpeningTwicePushesTwiceAndOneClosePopsOne) {
    UIBase* a = MakeWindow("A", true);
    a->OpenInternal(true);
    a->OpenInternal(true);
    a->CloseInternal();
    EXPECT_EQ(UIBase::Windows(), (std::vector<UIBase*>{a}));
}

TEST_F(WindowTest, BackKeyClosesOnlyACloseableTopWindow) {
    UIBase* lower = MakeWindow("Lower", true);
    UIBase* upper = MakeWindow("Upper", true);
    lower->OpenInternal(true);
    upper->OpenInternal(true);
    PressBack();
    EXPECT_EQ(upper->state(), UIBase::State::Closed);
    EXPECT_EQ(lower->state(), UIBase::State::Open); // the same signal named the upper one only
    UIBase* fixed = MakeWindow("Fixed", false);
    // The upper window's entry is gone, so the stack is now lower, fixed.
    fixed->OpenInternal(true);
    // The press names the fixed window, which refuses it. It doesn't fall through to the closeable
    // window underneath, as the last check shows.
    PressBack();
    EXPECT_EQ(fixed->state(), UIBase::State::Open);
    EXPECT_EQ(UIBase::Windows().size(), 2u);
    // A signal without a target closes nothing, not even a closeable window.
    bus.Fire(BackButtonPressedSignal{nullptr});
    EXPECT_EQ(lower->state(), UIBase::State::Open);
}

TEST_F(WindowTest, ClosingWaitsForTheEffectsOnlyAboveAHundredthOfASecond) {
    UIBase* quick = MakeWindow("Quick", true);
    UIBase* slow = MakeWindow("Slow", true);
    // Exactly a hundredth still counts as no wait, so this view is hidden within the close call;
    // the 0.02 below is over the limit and keeps its view up.
    quick->closeFxOverallDuration = 0.01f;
    slow->closeFxOverallDuration = 0.02f;
    int closes = 0;
    slow->OnWindowCloses.AddListener([&] { ++closes; });
    quick->OpenInternal(true);
    slow->OpenInternal(true);
    // Not the top window, but hiding depends on the effect duration and not on the place in the
    // stack.
    quick->CloseInternal();
    slow->CloseInternal();
    EXPECT_FALSE(quick->ViewRoot()->activeSelf());
    EXPECT_TRUE(slow->ViewRoot()->activeSelf());
    // The event is raised by the close call itself and doesn't wait for the effects, as the view
    // is still visible here.
    EXPECT_EQ(closes, 1);
    // 0.015 s have passed, short of 0.02 s; the next step brings the total to 0.025 s and the view
    // goes.
    Step(1, 0.015);
    EXPECT_TRUE(slow->ViewRoot()->activeSelf());
    Step(1, 0.01);
    EXPECT_FALSE(slow->ViewRoot()->activeSelf());
}

TEST_F(WindowTest, ADestroyedWindowLeavesTheStack) {
    UIBase* a = MakeWindow("A", true);
    UIBase* b = MakeWindow("B", true);
    a->OpenInternal(true);
    b->OpenInternal(true);
    // Destroys the lower of the two windows. Closing it there would have left its entry, while
    // destroying it takes the entry out from under b.
    engine::Object::Destroy(a->gameObject());
    Step();
    EXPECT_EQ(UIBase::Windows(), (std::vector<UIBase*>{b}));
    b->CloseInternal();
    PressBack(); // reaches nothing
    EXPECT_TRUE(UIBase::Windows().empty());
}

TEST_F(WindowTest, FadeEffectFollowsOpenAndClose) {
    UIBase* w = MakeWindow("Faded", true);
    auto* group = w->gameObject()->AddComponent<ui::CanvasGroup>();
    auto* fade = w->gameObject()->AddComponent<Common::UI::UIWindowFadeFx>();
    fade->fadeInDuration = 0.5f;
    // With a zero fade-out the alpha has to drop inside the close call, which is why no frame is
    // stepped before it is checked.
    fade->fadeOutDuration = 0;
    w->OpenInternal(true);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // Input is enabled at the start of the fade-in, while the group is still fully transparent.
    EXPECT_TRUE(group->interactable);
    // 40 frames of 0.02 s make 0.8 s, well past the 0.5 s fade; the alpha stops at 1.
    Step(40, 0.02);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    w->CloseInternal();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
}

TEST_F(WindowTest, PopupEffectGrowsElementsOneAfterAnother) {
    UIBase* w = MakeWindow("Popping", true);
    auto* fx = w->gameObject()->AddComponent<Common::UI::UIWindowPopupFx>();
    engine::GameObject* first = engine::GameObject::Create("First", w->transform());
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", w->transform());
    engine::GameObject* second = engine::GameObject::Create("Second", w->transform());
    // An inactive element in the list is passed over: it raises no end event and takes up no turn
    // in the sequence.
    hidden->SetActive(false);
    fx->elements = {first->transform(), hidden->transform(), second->transform()};
    int ended = 0;
    fx->EffectEnded.AddListener([&] { ++ended; });
    w->OpenInternal(true);
    EXPECT_FLOAT_EQ(first->transform()->localScale.x, 0.3f);
    // A frame of zero length adds nothing to the clock, so the sum below counts just the 26 frames
    // after it.
    Step(1, 0.0);
    Step(26, 0.02); // 0.52 s: the first (0.5 s) is done, the second (0.68 s) is not
    // The event is raised per element, not once for the whole effect.
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(first->transform()->localScale.x, 1);
    // The total is now 0.72 s, past the 0.68 s of the second element. Two ends for three listed
    // elements, because the hidden one doesn't count.
    Step(10, 0.02);
    EXPECT_EQ(ended, 2);
    EXPECT_FLOAT_EQ(hidden->transform()->localScale.x, 1);
    w->CloseInternal();
    Step(1, 0.0);
    // 0.1 s into the closing effect; the seven frames further down bring it to 0.24 s, when the
    // scale is back at 1 for the next opening.
    Step(5, 0.02);
    EXPECT_LT(first->transform()->localScale.y, 0.9f); // squashing
    Step(7, 0.02);
    EXPECT_FLOAT_EQ(first->transform()->localScale.y, 1); // then set back
}

// --- the popup

struct PopupParts {
    UIPopupLayoutContainer* layout;
    ui::Button* yes;
    ui::Button* no;
    ui::Button* ok;
    ui::Button* close;
};

// Puts one popup with three complete layouts on the canvas, all of them children of its view, so
// hiding the view hides whichever layout is showing.
class PopupTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Made not closeable, so a test can tell what a show method does to the flag: ShowDialog
        // turns it on, ShowInfo leaves it off.
        popup = MakeWindow<UIPopup>("Popup", false);
        popup->ViewRoot()->AddComponent<ui::Image>()->color = engine::Color(0, 0, 1, 1);
        // At the half scale of the test display this is 300x200 pixels around the centre, so the
        // blue covers x 120 to 420 and y 380 to 580. The drawing test picks its pixels by that.
        ui::RectOf(popup->ViewRoot())->SetSizeDelta({600, 400});
        horizontal = MakeLayout("Horizontal");
        vertical = MakeLayout("Vertical");
        one = MakeLayout("One");
        // ShowDialog chooses between the first two by its layout argument; ShowInfo uses the
        // third.
        popup->_horizontalButtonsLayout = horizontal.layout;
        popup->_verticalButtonsLayout = vertical.layout;
        popup->_oneButtonLayout = one.layout;
    }
    // Adds a T to a new child object. The rect transform is added, sized and placed before T,
    // which finds it ready.
    template <class T>
    T* Widget(engine::Transform* parent, engine::Vector2 at, engine::Vector2 size, const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        ui::RectTransform* rt = go->AddComponent<ui::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return go->AddComponent<T>();
    }
    // Needs the popup to exist, since the layout is parented to its view. All three layouts get
    // the full set of widgets, whichever buttons their kind uses.
    PopupParts MakeLayout(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, popup->ViewRoot()->transform());
        go->AddComponent<ui::RectTransform>();
        PopupParts p{};
        p.layout = go->AddComponent<UIPopupLayoutContainer>();
        p.layout->PopupWindowText = Widget<ui::Text>(go->transform(), {0, 100}, {500, 80}, "Message");
        p.layout->YesBtnTxt = Widget<ui::Text>(go->transform(), {-150, -100}, {200, 60}, "YesText");
        p.layout->NoBtnTxt = Widget<ui::Text>(go->transform(), {150, -100}, {200, 60}, "NoText");
        p.yes = Widget<ui::Button>(go->transform(), {-150, -150}, {100, 40}, "Yes");
        p.no = Widget<ui::Button>(go->transform(), {150, -150}, {100, 40}, "No");
        p.ok = Widget<ui::Button>(go->transform(), {0, -150}, {100, 40}, "Ok");
        p.close = Widget<ui::Button>(go->transform(), {250, 150}, {40, 40}, "Close");
        p.layout->YesButton = p.yes;
        p.layout->NoButton = p.no;
        p.layout->OkButton = p.ok;
        p.layout->CloseButton = p.close;
        return p;
    }
    UIPopup* popup = nullptr;
    PopupParts horizontal{}, vertical{}, one{};
};

TEST_F(PopupTest, DialogYesRunsItsCallbackClosesAndAnotherShowReplacesCallbacks) {
    std::vector<std::string> journal;
    popup->ShowDialog("first", "Y", "N", [&] { journal.push_back("yes1"); }, [&] { journal.push_back("no1"); },
                      PopupButtonsLayout::Horizontal);
    // Shown over the first dialog without closing it. The click below must log yes2 alone; a
    // leftover listener from the first call would add yes1.
    popup->ShowDialog("second", "Y", "N", [&] { journal.push_back("yes2"); }, nullptr, PopupButtonsLayout::Horizontal);
    EXPECT_TRUE(popup->isCloseable);
    EXPECT_EQ(horizontal.layout->PopupWindowText.Get()->text(), "second");
    horizontal.yes->onClick.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"yes2"}));
    // Closing also takes the listener off the button, so a further click would run nothing.
    EXPECT_EQ(horizontal.yes->onClick.listenerCount(), 0u);
    EXPECT_FALSE(popup->ViewRoot()->activeSelf());
}

TEST_F(PopupTest, DialogWithoutTextsUsesTheLocalisedConfirmKeys) {
    ::Talewind::TextLocalization::SetLocalizer([](std::string_view key) { return "<" + std::string(key) + ">"; });
    // The layout argument is left out as well, and the horizontal layout comes up. The brackets in
    // the expected texts prove that they went through the localizer.
    popup->ShowDialog("question", nullptr, nullptr);
    EXPECT_EQ(horizontal.layout->YesBtnTxt.Get()->text(), "<ConfirmSc/Yes>");
    EXPECT_EQ(horizontal.layout->NoBtnTxt.Get()->text(), "<ConfirmSc/No>");
    EXPECT_TRUE(horizontal.layout->gameObject()->activeSelf());
    EXPECT_FALSE(vertical.layout->gameObject()->activeSelf());
}

TEST_F(PopupTest, LayoutValuesOtherThanHorizontalUseTheVerticalLayout) {
    for (int value : {0, 7}) {
        popup->ShowDialog("q", "Y", "N", nullptr, nullptr, static_cast<PopupButtonsLayout>(value));
        EXPECT_TRUE(vertical.layout->gameObject()->activeSelf()) << value;
        EXPECT_FALSE(horizontal.layout->gameObject()->activeSelf()) << value;
        popup->Hide(false);
    }
}

TEST_F(PopupTest, DialogCloseButtonClosesThenExecutesOnClose) {
    int onClose = 0, yes = 0;
    // The returned subscription is dropped here, and the count of 1 below shows that it stays in
    // force all the same.
    popup->OnClose.Subscribe([&] { ++onClose; });
    popup->ShowDialog("q", "Y", "N", [&] { ++yes; }, nullptr, PopupButtonsLayout::Horizontal);
    horizontal.close->onClick.Invoke();
    EXPECT_EQ(onClose, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(popup->state(), UIBase::State::Closed);
}

TEST_F(PopupTest, NoticeDismissedByEitherButtonRunsOkThenOnClose) {
    // The first pass clicks Ok and the second Close; both have to give the same journal in the
    // same order.
    for (int useClose = 0; useClose < 2; ++useClose) {
        std::vector<std::string> journal;
        rx::Disposable sub = popup->OnClose.Subscribe([&] { journal.push_back("OnClose"); });
        popup->ShowInfo("notice", [&] { journal.push_back("ok"); });
        EXPECT_TRUE(one.layout->gameObject()->activeSelf());
        EXPECT_FALSE(popup->isCloseable); // keeps its editor value
        (useClose ? one.close : one.ok)->onClick.Invoke();
        EXPECT_EQ(journal, (std::vector<std::string>{"ok", "OnClose"})) << useClose;
        // The subscription captures this pass's journal by reference. Left in place, it would be
        // called in the next pass, after that vector is gone.
        sub.Dispose();
    }
}

// Hiding instantly is not closing: the popup stays Open and on top, so a back press fired now
// would still name it. Its button callbacks are gone, though.
TEST_F(PopupTest, InstantHideKeepsStateAndStackButDropsCallbacks) {
    int yes = 0;
    popup->ShowDialog("q", "Y", "N", [&] { ++yes; }, nullptr, PopupButtonsLayout::Horizontal);
    popup->Hide(true);
    EXPECT_FALSE(popup->ViewRoot()->activeSelf());
    EXPECT_EQ(popup->state(), UIBase::State::Open);
    EXPECT_EQ(UIBase::TopWindow(), popup);
    horizontal.yes->onClick.Invoke();
    EXPECT_EQ(yes, 0);
}

TEST_F(PopupTest, BackKeyClosesTheDialogOnTop) {
    popup->ShowDialog("q", "Y", "N", nullptr, nullptr, PopupButtonsLayout::Horizontal);
    // Works although the fixture made the popup not closeable, because ShowDialog has turned the
    // flag on.
    PressBack();
    EXPECT_EQ(popup->state(), UIBase::State::Closed);
    EXPECT_TRUE(UIBase::Windows().empty());
}

TEST_F(PopupTest, APopupIsDrawnOverTheWindowBelowIt) {
    UIBase* window = MakeWindow("Window", true);
    window->ViewRoot()->AddComponent<ui::Image>()->color = engine::Color(1, 0, 0, 1);
    // Half of this is 540x960, the whole display.
    ui::RectOf(window->ViewRoot())->SetSizeDelta({1080, 1920});
    // The window was created after the popup and would otherwise be the later sibling, drawn over
    // it.
    window->transform()->SetSiblingIndex(0); // below the popup
    window->OpenInternal(true);
    popup->ShowInfo("notice", nullptr);
    Step();
    // display is 540x960 (half scale): the centre is inside the popup, a corner only in the window
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), engine::Color32{0, 0, 255, 255}));
    EXPECT_TRUE(uitest::Near(Pixel(20, 20), engine::Color32{255, 0, 0, 255}));
    // Dismissing the notice has to uncover the window, so the centre pixel turns from blue to red
    // after the next frame.
    one.ok->onClick.Invoke();
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), engine::Color32{255, 0, 0, 255}));
}

} // namespace
