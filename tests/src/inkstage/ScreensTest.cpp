// The book-parameter strip, the gameplay window, the name entry and the chapter loading screen from
// their registered layouts on the 1080x1920 canvas.
#include "content/localisation/LocalizationPackage.h"
#include "di/DiContainer.h"
#include "foundation/ui/UIPopup.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/UIChangeName.h"
#include "inkstage/UIChapterLoading.h"
#include "inkstage/UICharacteristicPanel.h"
#include "inkstage/UIGameplay.h"
#include "support/EngineTest.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

namespace Quorvane::Talewind::testing {
namespace {

using ::Talewind::Localization::LocalizationPackage;

class ScreensTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalizationPackage::SetTerms({{"General/ChapNum", {{"English", "Chapter"}, {"Russian", "Глава"}}},
                                       {"ConfirmSc/Exit", {{"English", "Leave the book?"}}},
                                       {"Books/Tide", {{"English", "The Tide"}}}});
        bus = &container.InstallSignalBus();
        container.DeclareSignal<UIGameplay::ExitButtonPressedSignal>();
        container.DeclareSignal<BackButtonPressedSignal>();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        LocalizationPackage::Reset();
        EngineTest::TearDown();
    }
    template <class T>
    T* Screen(const std::string& name) {
        engine::GameObject* root = InkStageViews::Build(name, canvas->transform());
        return root->GetComponent<T>();
    }
    void StepSeconds(double s) { Step(int(s * 60 + 0.5)); }
    static void Click(ui::Button* button) {
        ui::PointerEventData e;
        button->OnPointerClick(e);
    }

    di::DiContainer container;
    di::SignalBus* bus = nullptr;
    ui::Canvas* canvas = nullptr;
};

TEST_F(ScreensTest, BookParametersShowTheirSignedChanges) {
    auto* panel = Screen<UICharacteristicPanel>("UICharacteristicPanel");
    panel->gameObject()->SetActive(true);
    panel->AddCharacteristic.Execute({"heart", "love"});
    UiBookParameter* item = panel->Item("love");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->count->text(), "0");
    panel->ChangeCharacteristic.Execute({"love", 5, false});
    EXPECT_EQ(item->count->text(), "5");
    EXPECT_FALSE(panel->popup->gameObject()->activeSelf()) << "no popup for a report without one";
    struct Case { int value; const char* shown; };
    for (Case c : {Case{8, "+3"}, Case{6, "-2"}, Case{6, "-0"}}) {
        panel->ChangeCharacteristic.Execute({"love", c.value, true});
        EXPECT_EQ(panel->popup->text->text(), c.shown);
        EXPECT_TRUE(panel->popup->gameObject()->activeSelf());
    }
    StepSeconds(3.2);
    EXPECT_FALSE(panel->popup->gameObject()->activeSelf());
    panel->popup->text->SetText("");
    panel->ChangeCharacteristic.Execute({"hate", 3, true});
    EXPECT_EQ(panel->popup->text->text(), "") << "an unknown name does nothing";
    EXPECT_EQ(panel->Item("hate"), nullptr);
    panel->AddCharacteristic.Execute({"star", "love"});
    EXPECT_EQ(panel->ItemCount(), 1u) << "a name added again keeps its one item";
    EXPECT_EQ(item->count->text(), "6");
}

TEST_F(ScreensTest, HideAndShowFadeTheStrip) {
    auto* panel = Screen<UICharacteristicPanel>("UICharacteristicPanel");
    panel->gameObject()->SetActive(true);
    panel->Hide.Execute();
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
    popup->viewRoot = view;
    auto* layout = engine::GameObject::Create("Horizontal", view->transform())->AddComponent<UIPopupLayoutContainer>();
    auto button = [&](const char* name) { return engine::GameObject::Create(name, layout->transform())->AddComponent<ui::Button>(); };
    layout->YesButton = button("Yes");
    layout->NoButton = button("No");
    layout->CloseButton = button("Close");
    layout->PopupWindowText = engine::GameObject::Create("Text", layout->transform())->AddComponent<ui::Text>();
    popup->_horizontalButtonsLayout = layout;
    view->SetActive(false);
    return popup;
}

TEST_F(ScreensTest, TheGameplayWindowShowsTheTitleCardAndPutsItBack) {
    auto* window = Screen<UIGameplay>("UIGameplay");
    window->Setup(*bus);
    window->gameObject()->SetActive(true);
    window->ShowStartTitle(3, "The Storm");
    EXPECT_EQ(window->chapterNum->text(), "Chapter 3");
    EXPECT_EQ(window->chapterTitle->text(), "The Storm");
    auto* card = ui::RectOf(window->startTitle->gameObject());
    const engine::Vector2 at = card->anchoredPosition();
    int hidden = 0;
    window->OnHideChapterDesc.AddListener([&hidden] { ++hidden; });
    Click(window->hideChapterButton.Get());
    StepSeconds(0.4);
    EXPECT_GT(card->anchoredPosition().y, at.y);
    StepSeconds(0.4);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(card->anchoredPosition(), at);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    window->ShowStartTitle(4, "After");
    EXPECT_EQ(card->anchoredPosition(), at);
}

TEST_F(ScreensTest, LeavingTheBookNeedsTheConfirmation) {
    auto* window = Screen<UIGameplay>("UIGameplay");
    UIPopup* popup = MakePopup(canvas->transform());
    window->dialogueUi = popup;
    window->Setup(*bus);
    window->gameObject()->SetActive(true);
    std::vector<std::string> order;
    window->OnClose.AddListener([&order] { order.push_back("OnClose"); });
    bus->Subscribe<UIGameplay::ExitButtonPressedSignal>([&order] { order.push_back("signal"); });
    Click(window->exitButton.Get());
    EXPECT_EQ(popup->_horizontalButtonsLayout->PopupWindowText->text(), "Leave the book?");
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
    window->input->SetText(" ab ");
    Click(window->okBtn.Get());
    EXPECT_TRUE(names.empty());
    window->input->SetText("Катерина-Ян");
    EXPECT_EQ(window->input->text(), "Катерина-Я") << "an eleventh character is refused";
    window->input->SetText(" Ann");
    Click(window->okBtn.Get());
    EXPECT_EQ(names, (std::vector<std::string>{" Ann"}));
    StepSeconds(0.4);
    EXPECT_EQ(Common::UI::UIBase::TopWindow(), nullptr);
    EXPECT_FALSE(window->viewRoot->activeSelf());
}

class InfoPanelDouble : public IInfoPanel {
public:
    void ShowLayout() override { calls.push_back("ShowLayout"); }
    void HideLayout() override { calls.push_back("HideLayout"); }
    void SetGameLayout() override {}
    void SetPhoneLayout() override {}
    void SetMenuLayout() override {}
    std::vector<std::string> calls;
};

class ChapterLoadingTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        book.name = "Books/Tide";
        book.covers.loadingCover = "TideCover";
        book.covers.loadingAnimCover = "Covers/TideAnimated";
        profile.chapter = 1;
        screen = Screen<UIChapterLoading>("UIChapterLoading");
        coverTemplate = InkStageViews::MakeTemplate("UICoverLoading", "TideCover");
        auto* cover = coverTemplate->GetComponent<UICoverLoading>();
        english = ui::Sprite::Create(nullptr);
        russian = ui::Sprite::Create(nullptr);
        cover->localizedTitles = {{english, engine::SystemLanguage::English}, {russian, engine::SystemLanguage::Russian}};
        screen->coversHelper->coverLoadingPrefabs.push_back(coverTemplate.get());
        screen->Setup(*bus, engine::SystemLanguage::English, info, book, profile);
        screen->gameObject()->SetActive(true);
    }
    void Show(float p, int64_t bytes) {
        progress.SetValue(p);
        size.SetValue(bytes);
        screen->Show.Execute(CUIChapterLoading::ShowPayload{nullptr, progress.ToReadOnly(), size.ToReadOnly()});
    }
    std::string CurrentState() const {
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
    Show(1, 0);
    EXPECT_TRUE(screen->view->activeSelf());
    EXPECT_EQ(info.calls, (std::vector<std::string>{"HideLayout"}));
    EXPECT_EQ(screen->chapterDesc->text(), "The Tide, Chapter 2");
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
    Show(0.5f, 3 * 1024 * 1024);
    Step();
    EXPECT_EQ(CurrentState(), "ShowLoading");
    EXPECT_TRUE(screen->loadingInfoAnchor->activeSelf());
    EXPECT_EQ(screen->assetProgressNums->text(), "1.50 / 3.00 Mb");
    EXPECT_FLOAT_EQ(screen->assetProgress->fillAmount(), 0.5f);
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
    cover->Init(engine::SystemLanguage::Russian);
    LocalizationPackage::SetCurrentLanguage("Russian");
    EXPECT_EQ(cover->title->sprite, russian) << "a language change refreshes the cover";
    std::vector<std::string> order;
    screen->OnContinuePressed.Subscribe([&] {
        order.push_back(screen->view->activeSelf() && screen->cover() ? "continue while shown" : "continue after");
    });
    Click(screen->tapToContinueButton.Get());
    EXPECT_EQ(order, (std::vector<std::string>{"continue while shown"}));
    EXPECT_FALSE(screen->view->activeSelf());
    screen->SwitchCanvasesToGame.Execute();
    EXPECT_EQ(info.calls.back(), "ShowLayout");
}

TEST_F(ChapterLoadingTest, AMissingStaticCoverOnlyWarns) {
    ExpectLogged("Can't find");
    book.covers.loadingCover = "Nowhere";
    Show(1, 0);
    EXPECT_TRUE(log.Contains("Can't find Nowhere"));
    EXPECT_EQ(screen->cover(), nullptr);
    StepSeconds(0.3);
    EXPECT_TRUE(screen->tapToContinueButton->gameObject()->activeSelf());
}

TEST_F(ChapterLoadingTest, TheHomeButtonAsksToLeave) {
    ExpectLogged("Can't find Covers/TideAnimated");
    int exits = 0;
    screen->OnExitButtonPressed.Subscribe([&exits] { ++exits; });
    Show(0.2f, 100);
    Click(screen->homeButton.Get());
    EXPECT_EQ(exits, 1);
}

} // namespace
} // namespace Quorvane::Talewind::testing
