// The book-parameter strip, the gameplay window, the name entry and the chapter loading screen from
// their registered layouts on the 1080x1920 canvas; the two item popups.
#include "content/localisation/LocalizationPackage.h"
#include "di/DiContainer.h"
#include "foundation/ui/UIPopup.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/UIChangeName.h"
#include "inkstage/UIChapterLoading.h"
#include "inkstage/UICharacteristicPanel.h"
#include "inkstage/UIGameplay.h"
#include "inkstage/UIItemPopups.h"
#include "support/EngineTest.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

namespace Quorvane::Talewind::testing {
namespace {

using ::Talewind::Localization::LocalizationPackage;

// Drives the registered screen layouts as a player would and checks what they show. The fixture
// fills the static term table, installs a signal bus and creates a canvas; a test builds a screen
// by name under that canvas, activates it, executes its commands or clicks its buttons, and steps
// frames until the animation in question has run. In the tests that call a window's Setup, the
// call comes before SetActive(true). Two derived fixtures add what the chapter loading screen and
// the item popups need. The window stack and the terms are reached through static calls, so they
// are shared state and not part of a screen.
class ScreensTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Only the chapter word has a Russian form here; the exit question and the book title
        // exist in English alone.
        LocalizationPackage::SetTerms({{"General/ChapNum", {{"English", "Chapter"}, {"Russian", "Глава"}}},
                                       {"ConfirmSc/Exit", {{"English", "Leave the book?"}}},
                                       {"Books/Tide", {{"English", "The Tide"}}}});
        // The bus goes in before the two signals are declared, and both are declared before a test
        // hands the bus to a window. InstallSignalBus returns a reference, so this pointer owns
        // nothing.
        bus = &container.InstallSignalBus();
        container.DeclareSignal<UIGameplay::ExitButtonPressedSignal>();
        container.DeclareSignal<BackButtonPressedSignal>();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        // SetTerms and SetCurrentLanguage change static state, which would otherwise carry over
        // into the next test, for example after the cover test has switched to Russian.
        LocalizationPackage::Reset();
        EngineTest::TearDown();
    }
    template <class T>
    T* Screen(const std::string& name) {
        // The component is looked up on the root object of the layout. The caller activates the
        // root itself, which leaves room to call Setup or set fields first.
        engine::GameObject* root = InkStageViews::Build(name, canvas->transform());
        return root->GetComponent<T>();
    }
    // Adding 0.5 before the cut rounds to the nearest frame, so a product that lands just under a
    // whole number loses no frame: 0.4 s gives 24 frames, 3.2 s gives 192.
    void StepSeconds(double s) { Step(int(s * 60 + 0.5)); }
    static void Click(ui::Button* button) {
        ui::PointerEventData e;
        // The handler is called directly with default event data, so a click needs no pointer
        // position and does not test whether something covers the button.
        button->OnPointerClick(e);
    }

    di::DiContainer container;
    di::SignalBus* bus = nullptr;
    ui::Canvas* canvas = nullptr;
};

TEST_F(ScreensTest, BookParametersShowTheirSignedChanges) {
    auto* panel = Screen<UICharacteristicPanel>("UICharacteristicPanel");
    panel->gameObject()->SetActive(true);
    // The second value is the name under which the item is found later. In the change reports
    // below, the name comes first, then the new total, then whether the popup is wanted.
    panel->AddCharacteristic.Execute({"heart", "love"});
    UiBookParameter* item = panel->Item("love");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->count->text(), "0");
    panel->ChangeCharacteristic.Execute({"love", 5, false});
    EXPECT_EQ(item->count->text(), "5");
    EXPECT_FALSE(panel->popup->gameObject()->activeSelf()) << "no popup for a report without one";
    struct Case { int value; const char* shown; };
    // The payload carries a total and the popup shows the difference from the last one, so the
    // cases depend on their order: 5 to 8 is +3, 8 to 6 is -2, and 6 to 6 is shown as "-0",
    // because only a rise gets the plus sign.
    for (Case c : {Case{8, "+3"}, Case{6, "-2"}, Case{6, "-0"}}) {
        panel->ChangeCharacteristic.Execute({"love", c.value, true});
        EXPECT_EQ(panel->popup->text->text(), c.shown);
        EXPECT_TRUE(panel->popup->gameObject()->activeSelf());
    }
    // The popup goes away by itself; 192 frames after the last report it must be inactive.
    StepSeconds(3.2);
    EXPECT_FALSE(panel->popup->gameObject()->activeSelf());
    // The text still holds "-0" from the last case. Blanking it makes sure that the check below
    // would notice a report for an unknown name.
    panel->popup->text->SetText("");
    panel->ChangeCharacteristic.Execute({"hate", 3, true});
    EXPECT_EQ(panel->popup->text->text(), "") << "an unknown name does nothing";
    EXPECT_EQ(panel->Item("hate"), nullptr);
    // The same name comes with a different first value. The item fetched at the start must still
    // be the one in use, with its count of 6 untouched.
    panel->AddCharacteristic.Execute({"star", "love"});
    EXPECT_EQ(panel->ItemCount(), 1u) << "a name added again keeps its one item";
    EXPECT_EQ(item->count->text(), "6");
}

TEST_F(ScreensTest, HideAndShowFadeTheStrip) {
    auto* panel = Screen<UICharacteristicPanel>("UICharacteristicPanel");
    panel->gameObject()->SetActive(true);
    panel->Hide.Execute();
    // The alpha changes over frames, so the 24 steps are needed before the end value can be
    // checked; the same holds for the way back.
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 0);
    panel->Show.Execute();
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1);
}

/// A yes/no popup with the three buttons the dialog uses.
UIPopup* MakePopup(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("Popup", parent);
    auto* popup = go->AddComponent<UIPopup>();
    auto* view = engine::GameObject::Create("View", go->transform());
    // The parts are wired by hand because this popup is not built from a registered layout. The
    // window under test reaches the buttons and the text through the layout container set below.
    popup->viewRoot = view;
    auto* layout = engine::GameObject::Create("Horizontal", view->transform())->AddComponent<UIPopupLayoutContainer>();
    auto button = [&](const char* name) { return engine::GameObject::Create(name, layout->transform())->AddComponent<ui::Button>(); };
    layout->YesButton = button("Yes");
    layout->NoButton = button("No");
    layout->CloseButton = button("Close");
    layout->PopupWindowText = engine::GameObject::Create("Text", layout->transform())->AddComponent<ui::Text>();
    popup->_horizontalButtonsLayout = layout;
    // Only the view starts hidden; the popup's own object stays active.
    view->SetActive(false);
    return popup;
}

TEST_F(ScreensTest, TheGameplayWindowShowsTheTitleCardAndPutsItBack) {
    auto* window = Screen<UIGameplay>("UIGameplay");
    window->Setup(*bus);
    window->gameObject()->SetActive(true);
    // The number is shown as given, 3 as "Chapter 3". The loading screen differs: it adds one to
    // the chapter index of the profile.
    window->ShowStartTitle(3, "The Storm");
    EXPECT_EQ(window->chapterNum->text(), "Chapter 3");
    EXPECT_EQ(window->chapterTitle->text(), "The Storm");
    auto* card = ui::RectOf(window->startTitle->gameObject());
    // The resting position is taken before the click, since the card moves while it hides.
    const engine::Vector2 at = card->anchoredPosition();
    int hidden = 0;
    window->OnHideChapterDesc.AddListener([&hidden] { ++hidden; });
    Click(window->hideChapterButton.Get());
    // After 24 frames the card is still on its way up; after 24 more it is hidden, back at its
    // resting position, and the listener has been called once.
    StepSeconds(0.4);
    EXPECT_GT(card->anchoredPosition().y, at.y);
    StepSeconds(0.4);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(card->anchoredPosition(), at);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    // A card left where its animation ended would appear too high on this second showing.
    window->ShowStartTitle(4, "After");
    EXPECT_EQ(card->anchoredPosition(), at);
}

TEST_F(ScreensTest, LeavingTheBookNeedsTheConfirmation) {
    auto* window = Screen<UIGameplay>("UIGameplay");
    UIPopup* popup = MakePopup(canvas->transform());
    // The popup is assigned before Setup and activation, so the window has its dialog by the time
    // the exit button is clicked.
    window->dialogueUi = popup;
    window->Setup(*bus);
    window->gameObject()->SetActive(true);
    // Both listeners write to one list, so the test fixes their order as well: OnClose has to come
    // before the signal that announces the exit.
    std::vector<std::string> order;
    window->OnClose.AddListener([&order] { order.push_back("OnClose"); });
    bus->Subscribe<UIGameplay::ExitButtonPressedSignal>([&order] { order.push_back("signal"); });
    Click(window->exitButton.Get());
    EXPECT_EQ(popup->_horizontalButtonsLayout->PopupWindowText->text(), "Leave the book?");
    // Refusing must fire neither listener and must leave the exit button usable, which the second
    // click relies on.
    Click(popup->_horizontalButtonsLayout->NoButton.Get());
    EXPECT_TRUE(order.empty());
    Click(window->exitButton.Get());
    Click(popup->_horizontalButtonsLayout->YesButton.Get());
    EXPECT_EQ(order, (std::vector<std::string>{"OnClose", "signal"}));
}

TEST_F(ScreensTest, TheNameEntryTakesTenCharactersAndMoreThanTwoWithoutBlanks) {
    auto* window = Screen<UIChangeName>("UIChangeName");
    window->Setup(*bus);
    window->gameObject()->SetActive(true);
    std::vector<std::string> names;
    window->OnChangeName.Subscribe([&names](const std::string& n) { names.push_back(n); });
    window->Show.Execute("Anna");
    EXPECT_EQ(window->input->text(), "Anna");
    EXPECT_EQ(Common::UI::UIBase::TopWindow(), window);
    StepSeconds(0.4);
    // Four characters, but only two of them are not blanks, so OK has to refuse the name and keep
    // silent.
    window->input->SetText(" ab ");
    Click(window->okBtn.Get());
    EXPECT_TRUE(names.empty());
    // The limit counts characters and not bytes: the ten that remain are nine Cyrillic letters and
    // a hyphen, which take 19 bytes in UTF-8.
    window->input->SetText("Катерина-Ян");
    EXPECT_EQ(window->input->text(), "Катерина-Я") << "an eleventh character is refused";
    // Three letters besides the blank are enough. The name is reported with its leading blank, so
    // blanks count for the length check but are not trimmed from the result.
    window->input->SetText(" Ann");
    Click(window->okBtn.Get());
    EXPECT_EQ(names, (std::vector<std::string>{" Ann"}));
    // Closing takes some frames too; only after them are the window stack and the view root
    // checked.
    StepSeconds(0.4);
    EXPECT_EQ(Common::UI::UIBase::TopWindow(), nullptr);
    EXPECT_FALSE(window->viewRoot->activeSelf());
}

// Records the two calls that hide and show the info panel. The other layout calls are ignored, so
// that a test can compare the whole list without them.
class InfoPanelDouble : public IInfoPanel {
public:
    void ShowLayout() override { calls.push_back("ShowLayout"); }
    void HideLayout() override { calls.push_back("HideLayout"); }
    void SetGameLayout() override {}
    void SetPhoneLayout() override {}
    void SetMenuLayout() override {}
    std::vector<std::string> calls;
};

// Prepares a loading screen with one static cover that can be found and an animated one that
// cannot. The screen works on the fixture's own book, not on a copy: a test changes the cover name
// after Setup and the screen must see it.
class ChapterLoadingTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The name is a term key, shown as "The Tide"; the chapter below counts from zero, so 1 is
        // shown as "Chapter 2".
        book.name = "Books/Tide";
        book.covers.loadingCover = "TideCover";
        book.covers.loadingAnimCover = "Covers/TideAnimated";
        profile.chapter = 1;
        screen = Screen<UIChapterLoading>("UIChapterLoading");
        // The template is named after loadingCover, which is how the helper finds it. The helper's
        // list gets only the raw pointer, so the shared pointer in the fixture has to keep the
        // template alive.
        coverTemplate = InkStageViews::MakeTemplate("UICoverLoading", "TideCover");
        auto* cover = coverTemplate->GetComponent<UICoverLoading>();
        english = ui::Sprite::Create(nullptr);
        russian = ui::Sprite::Create(nullptr);
        // Two separate sprites without a texture are enough, because the test compares pointers to
        // tell which language was chosen.
        cover->localizedTitles = {{english, engine::SystemLanguage::English}, {russian, engine::SystemLanguage::Russian}};
        screen->coversHelper->coverLoadingPrefabs.push_back(coverTemplate.get());
        screen->Setup(*bus, engine::SystemLanguage::English, info, book, profile);
        screen->gameObject()->SetActive(true);
    }
    void Show(float p, int64_t bytes) {
        // Both values are in place before Show, so the screen opens with them. The payload holds
        // read-only views of fixture members, and a later SetValue still reaches the open screen.
        progress.SetValue(p);
        size.SetValue(bytes);
        screen->Show.Execute(CUIChapterLoading::ShowPayload{nullptr, progress.ToReadOnly(), size.ToReadOnly()});
    }
    std::string CurrentState() const {
        // Looks at animator layer 0 only. "Idle" stands for whatever state is neither of the two
        // named ones.
        return screen->animator->GetCurrentAnimatorStateInfo(0).IsName("ShowLoading") ? "ShowLoading"
             : screen->animator->GetCurrentAnimatorStateInfo(0).IsName("HideLoading") ? "HideLoading"
                                                                                       : "Idle";
    }

    LibBook book;
    BookProfileData profile;
    InfoPanelDouble info;
    UIChapterLoading* screen = nullptr;
    std::shared_ptr<engine::GameObject> coverTemplate;
    ui::SpritePtr english, russian;
    rx::ReactiveProperty<float> progress{0};
    rx::ReactiveProperty<int64_t> size{0};
};

TEST_F(ChapterLoadingTest, NothingToDownloadShowsNoMegabytesAndTheTapButtonSoonAfter) {
    ExpectLogged("Can't find Covers/TideAnimated");
    // A progress of 1 with 0 bytes means that there is nothing to fetch, so the loading state must
    // be skipped.
    Show(1, 0);
    EXPECT_TRUE(screen->view->activeSelf());
    EXPECT_EQ(info.calls, (std::vector<std::string>{"HideLayout"}));
    EXPECT_EQ(screen->chapterDesc->text(), "The Tide, Chapter 2");
    // One frame in, the tap button must still be hidden; 15 frames later it must be there.
    Step();
    EXPECT_EQ(CurrentState(), "Idle");
    EXPECT_EQ(screen->assetProgressNums->text(), "");
    EXPECT_FALSE(screen->tapToContinueButton->gameObject()->activeSelf());
    StepSeconds(0.25);
    EXPECT_EQ(CurrentState(), "HideLoading");
    EXPECT_TRUE(screen->tapToContinueButton->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("Can't find Covers/TideAnimated")) << "without a quality service the animated cover is tried";
}

TEST_F(ChapterLoadingTest, ADownloadShowsItsMegabytesAndProgress) {
    ExpectLogged("Can't find Covers/TideAnimated");
    // A megabyte is counted as 1024 * 1024 bytes, so the size reads 3.00, and half of it gives the
    // 1.50.
    Show(0.5f, 3 * 1024 * 1024);
    Step();
    EXPECT_EQ(CurrentState(), "ShowLoading");
    EXPECT_TRUE(screen->loadingInfoAnchor->activeSelf());
    EXPECT_EQ(screen->assetProgressNums->text(), "1.50 / 3.00 Mb");
    EXPECT_FLOAT_EQ(screen->assetProgress->fillAmount(), 0.5f);
    // Finishing the download needs no second Show: the screen follows the property, hides the
    // loading info and offers the tap button within 18 frames.
    progress.SetValue(1);
    StepSeconds(0.3);
    EXPECT_FALSE(screen->loadingInfoAnchor->activeSelf());
    EXPECT_TRUE(screen->tapToContinueButton->gameObject()->activeSelf());
}

TEST_F(ChapterLoadingTest, TheCoverFollowsTheLanguageAndATapContinuesBeforeClosing) {
    ExpectLogged("Can't find Covers/TideAnimated");
    Show(1, 0);
    StepSeconds(0.3);
    UICoverLoading* cover = screen->cover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->title->sprite, english);
    // The cover is told its language first, then the language change makes it refresh; the sprite
    // is checked after both calls.
    cover->Init(engine::SystemLanguage::Russian);
    LocalizationPackage::SetCurrentLanguage("Russian");
    EXPECT_EQ(cover->title->sprite, russian) << "a language change refreshes the cover";
    std::vector<std::string> order;
    screen->OnContinuePressed.Subscribe([&] {
        // The state is read inside the listener, at the moment of the event. That proves that the
        // view and cover still exist when the reader continues, and the check after the click
        // proves that the view closes afterwards.
        order.push_back(screen->view->activeSelf() && screen->cover() ? "continue while shown" : "continue after");
    });
    Click(screen->tapToContinueButton.Get());
    EXPECT_EQ(order, (std::vector<std::string>{"continue while shown"}));
    EXPECT_FALSE(screen->view->activeSelf());
    screen->SwitchCanvasesToGame.Execute();
    EXPECT_EQ(info.calls.back(), "ShowLayout");
}

TEST_F(ChapterLoadingTest, AMissingStaticCoverOnlyWarns) {
    // The shorter text fits the messages about the static cover and about the animated one.
    ExpectLogged("Can't find");
    book.covers.loadingCover = "Nowhere";
    Show(1, 0);
    EXPECT_TRUE(log.Contains("Can't find Nowhere"));
    EXPECT_EQ(screen->cover(), nullptr);
    // A missing cover must not hold up the reader: the tap button appears as usual.
    StepSeconds(0.3);
    EXPECT_TRUE(screen->tapToContinueButton->gameObject()->activeSelf());
}

TEST_F(ChapterLoadingTest, TheHomeButtonAsksToLeave) {
    ExpectLogged("Can't find Covers/TideAnimated");
    int exits = 0;
    screen->OnExitButtonPressed.Subscribe([&exits] { ++exits; });
    // Progress is at 0.2, so the home button has to work while the download is unfinished.
    Show(0.2f, 100);
    Click(screen->homeButton.Get());
    EXPECT_EQ(exits, 1);
}

// ---- Item popups ----------------------------------------------------------------------------------

class ItemPopupsTest : public ScreensTest {
protected:
    /// Steps frames of 1/60 s until `done` holds, at most `seconds`; false when it never did.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default of 10 s allows 600 frames. It is evaluated again for the result, so it must have
        // no side effects.
        for (int i = 0; i < int(seconds * 60) && !done(); ++i) Step();
        return done();
    }
    UIDialogueShowItem* ShowItem() {
        auto* popup = Screen<UIDialogueShowItem>("UIDialogueShowItem");
        popup->gameObject()->SetActive(true);
        // Counts closings instead of setting a flag, so that a popup closing twice is noticed.
        popup->OkPressed.Subscribe([this] { ++closed; }).AddTo(subscriptions);
        return popup;
    }
    void TearDown() override {
        // The subscription captures the fixture, so it is cut before the base class takes the
        // scene down.
        subscriptions.Dispose();
        ScreensTest::TearDown();
    }
    static bool Active(const engine::ObjectRef<engine::GameObject>& object) { return object->activeSelf(); }
    static float Scale(engine::Component* c) { return c->transform()->localScale.x; }

    ui::SpritePtr sprite = ui::Sprite::Create(ui::Texture::Solid(8, 8, {255, 255, 255, 255}));
    int closed = 0;
    rx::CompositeDisposable subscriptions;
};

TEST_F(ItemPopupsTest, ACountdownShowsEachSecondAndClosesWhenItRunsOut) {
    UIDialogueShowItem* popup = ShowItem();
    popup->Show.Execute({"Letter", "From the lighthouse", 3, sprite});
    EXPECT_TRUE(Active(popup->view));
    EXPECT_FALSE(Active(popup->timerBack)) << "no countdown plate before the popup is in";
    EXPECT_EQ(popup->title->text(), "Letter");
    EXPECT_EQ(popup->description->text(), "From the lighthouse");
    EXPECT_EQ(popup->itemIcon->sprite(), sprite);
    EXPECT_FLOAT_EQ(Scale(popup->okBtn.Get()), 0);
    // The countdown starts only when the in-animation has ended, so the test waits for the plate
    // and not for a fixed time.
    ASSERT_TRUE(StepUntil([&] { return Active(popup->timerBack); }));
    EXPECT_FLOAT_EQ(Scale(popup->okBtn.Get()), 1);
    // Each text is checked before its second is stepped through. After three rounds 180 frames
    // have passed, and the single step that follows allows for the frame on which the popup
    // closes.
    for (const char* shown : {"00:00:03", "00:00:02", "00:00:01"}) {
        EXPECT_EQ(popup->timer->text(), shown);
        EXPECT_EQ(closed, 0);
        StepSeconds(1);
    }
    Step();
    EXPECT_EQ(closed, 1) << "closes 3 s after the countdown started";
    EXPECT_FALSE(Active(popup->view));
    StepSeconds(3);
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemPopupsTest, CountdownTimesAreHoursMinutesAndSeconds) {
    // 3725 s is 1 * 3600 + 2 * 60 + 5, hence "01:02:05"; 59 and 3600 lie on either side of a
    // carry.
    for (auto [seconds, text] : {std::pair{3725, "01:02:05"}, {59, "00:00:59"}, {3600, "01:00:00"}, {0, "00:00:00"}}) {
        EXPECT_EQ(UIDialogueShowItem::FormatTime(seconds), text) << seconds;
    }
    UIDialogueShowItem* popup = ShowItem();
    popup->Show.Execute({"Map", "", 3725, sprite});
    ASSERT_TRUE(StepUntil([&] { return Active(popup->timerBack); }));
    EXPECT_EQ(popup->timer->text(), "01:02:05");
}

TEST_F(ItemPopupsTest, WithoutSecondsItWaitsForOkAndANegativeCountClosesOnceIn) {
    UIDialogueShowItem* popup = ShowItem();
    // Zero means no countdown at all: after 300 frames the popup still waits for OK.
    popup->Show.Execute({"Letter", "", 0, sprite});
    StepSeconds(5);
    EXPECT_FALSE(Active(popup->timerBack));
    EXPECT_TRUE(Active(popup->view));
    EXPECT_EQ(closed, 0);
    Click(popup->okBtn.Get());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Active(popup->view));

    // The same popup is shown again after closing. With -4 it needs no click, so the counter goes
    // from 1 to 2 by itself.
    popup->Show.Execute({"Letter", "", -4, sprite});
    ASSERT_TRUE(StepUntil([&] { return closed == 2; }));
    EXPECT_FLOAT_EQ(Scale(popup->okBtn.Get()), 1) << "closes when the in-animation ends";
    EXPECT_FALSE(Active(popup->view));
}

TEST_F(ItemPopupsTest, OkDuringACountdownClosesOnce) {
    UIDialogueShowItem* popup = ShowItem();
    popup->Show.Execute({"Letter", "", 2, sprite});
    ASSERT_TRUE(StepUntil([&] { return Active(popup->timerBack); }));
    Click(popup->okBtn.Get());
    EXPECT_EQ(closed, 1);
    // Four seconds are more than the 2 s countdown, so one that was still running would have
    // closed the popup a second time.
    StepSeconds(4);
    EXPECT_EQ(closed, 1) << "the countdown stopped";
}

TEST_F(ItemPopupsTest, TheGiveItemPopupShowsTheTitleSpinsTheIconInAndClosesOnOk) {
    auto* popup = Screen<UIDialogueGiveItem>("UIDialogueGiveItem");
    popup->gameObject()->SetActive(true);
    popup->OkPressed.Subscribe([this] { ++closed; }).AddTo(subscriptions);
    popup->Show.Execute({"Silver ring", "A ring from the sea", sprite});
    EXPECT_TRUE(Active(popup->view));
    EXPECT_EQ(popup->text->text(), "Silver ring") << "only the title is shown";
    EXPECT_EQ(popup->itemIcon->sprite(), sprite);
    EXPECT_FLOAT_EQ(popup->viewImage->color.a, 0);
    // The casts give the list one element type, since the parts are of different component
    // classes.
    for (engine::Component* part : {(engine::Component*)popup->itemIcon.Get(), (engine::Component*)popup->itemSubstrate.Get(),
                                    (engine::Component*)popup->text.Get(), (engine::Component*)popup->okBtn.Get()}) {
        EXPECT_FLOAT_EQ(Scale(part), 0);
    }
    // After 96 frames the background has reached its 0.7 alpha and the plate is growing, while OK
    // is still at zero scale.
    StepSeconds(1.6);
    EXPECT_NEAR(popup->viewImage->color.a, 0.7f, 1e-3);
    EXPECT_GT(Scale(popup->itemSubstrate.Get()), 0);
    EXPECT_FLOAT_EQ(Scale(popup->okBtn.Get()), 0) << "the name and OK wait for the icon";
    // The exact comparison relies on the animation ending on 1 and not merely near it.
    ASSERT_TRUE(StepUntil([&] { return Scale(popup->okBtn.Get()) == 1; }));
    EXPECT_FLOAT_EQ(Scale(popup->text.Get()), 1);
    EXPECT_FLOAT_EQ(popup->itemTitle->transform()->localScale.x, 1);
    EXPECT_FLOAT_EQ(Scale(popup->itemSubstrate.Get()), 1);
    Click(popup->okBtn.Get());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Active(popup->view));
}

TEST_F(ItemPopupsTest, AnEnabledPopupIsTheOnlyWindowAndDisablingEmptiesTheStack) {
    auto* gameplay = Screen<UIGameplay>("UIGameplay");
    gameplay->gameObject()->SetActive(true);
    ASSERT_EQ(Common::UI::UIBase::Windows().size(), 1u);
    for (const char* name : {"UIDialogueGiveItem", "UIDialogueShowItem"}) {
        engine::GameObject* root = InkStageViews::Build(name, canvas->transform());
        root->SetActive(true);
        // On the first pass the gameplay window is on the stack and the popup must replace it, not
        // join it. Disabling the popup does not bring that window back, so the second pass starts
        // from an empty stack.
        ASSERT_EQ(Common::UI::UIBase::Windows().size(), 1u) << name;
        EXPECT_EQ(Common::UI::UIBase::Windows()[0]->gameObject(), root) << name;
        root->SetActive(false);
        EXPECT_TRUE(Common::UI::UIBase::Windows().empty()) << name;
    }
}

} // namespace
} // namespace Quorvane::Talewind::testing
