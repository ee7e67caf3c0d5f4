/*
 * Runs one set of tests against both technical notices, the warning and the error. The fixture
 * builds a small canvas holding the notice, a mail window that only counts its openings, and a
 * signal bus whose alert texts are collected. A test opens the notice with an id, queues pointer
 * taps at the screen's centre and steps frames, then reads the collected alerts and the system
 * clipboard. The spacing of taps is set purely by how many frames are stepped between them.
 */
#include "app/StartupNotices.h"

#include "app/GlobalSignals.h"
#include "content/localisation/LocalizationPackage.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "menus/UISendEmail.h"
#include "support/EngineTest.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Input.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using namespace Quorvane::Talewind;
using ::Talewind::Localization::LocalizationPackage;

namespace {

// Does not call the base class, so pressing support raises the counter without opening a real mail
// window.
class CountingSendEmail : public UISendEmail {
public:
    void Open() override { ++opens; }
    int opens = 0;
};

// Tap times are rounded to whole frames of this length, so new cases should use multiples of it:
// 0.25 s is frame 5, and 0.26 s would land on frame 5 as well.
constexpr double kFrame = 0.05;

// A notice on a canvas: the view holds the id label and the tappable id image at the screen's centre.
template <class Notice>
class NoticeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::Input::Reset();
        LocalizationPackage::SetTerms({{"Settings/IdCopied", {{"English", "Id copied"}}}});
        engine::Clipboard::SetSystemCopyBuffer("");
        bus.Declare<ShowAlertSignal>();
        bus.Subscribe<ShowAlertSignal>([this](const ShowAlertSignal& s) { alerts.push_back(s.text); });
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        auto* go = engine::GameObject::Create("Notice", canvas->transform());
        go->AddComponent<ui::RectTransform>();
        notice = go->AddComponent<Notice>();
        view = engine::GameObject::Create("View", go->transform());
        view->AddComponent<ui::RectTransform>();
        // Hidden before the first Open, so a test that finds the view active knows the notice
        // itself switched it on.
        view->SetActive(false);
        notice->viewRoot = view;
        notice->idText = engine::GameObject::Create("Id", view->transform())->AddComponent<ui::Text>();
        auto* area = engine::GameObject::Create("Id area", view->transform());
        area->AddComponent<ui::RectTransform>()->SetSizeDelta({400, 100});
        auto* image = area->AddComponent<ui::Image>();
        notice->idImage = image;
        mail = engine::GameObject::Create("Mail")->AddComponent<CountingSendEmail>();
        notice->uiSendEmail = mail;
        // Injected last, once the view root, id label, id image and mail window are all in place.
        notice->Inject(bus);
        engine::AppInfo::SetVersion("1.4.0");
        Step();
    }
    void TearDown() override {
        LocalizationPackage::Reset();
        ui::Input::Reset();
        EngineTest::TearDown();
    }
    engine::Vector2 Centre() const {
        return {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
    }
    /// Taps the id at the given seconds from now (in frames of 0.05 s), then lets 1 s pass.
    void TapAt(const std::vector<double>& times) {
        // The sorted set merges times that round to the same frame and gives the last frame
        // through rbegin. For {0, 0.1, 0.6, 0.7} it holds 0, 2, 12 and 14, so the loop steps
        // frames 0 to 14.
        std::set<long> frames;
        for (double t : times) frames.insert(std::lround(t / kFrame));
        long last = frames.empty() ? 0 : *frames.rbegin();
        for (long f = 0; f <= last; ++f) {
            if (frames.count(f)) {
                ui::Input::QueuePointer(ui::PointerInput::Kind::Down, Centre());
                ui::Input::QueuePointer(ui::PointerInput::Kind::Up, Centre());
            }
            Step(1, kFrame);
        }
        // One second is well beyond the 0.4 s gap that already separates two bursts, so a pending
        // burst is settled before the caller checks.
        Step(20, kFrame);
    }

    di::SignalBus bus;
    Notice* notice = nullptr;
    engine::GameObject* view = nullptr;
    CountingSendEmail* mail = nullptr;
    std::vector<std::string> alerts;
};

using Notices = ::testing::Types<UIPopupTechWarning, UIPopupTechError>;
TYPED_TEST_SUITE(NoticeTest, Notices);

TYPED_TEST(NoticeTest, OpenShowsTheIdAndVersionAndCloseHidesAndNotifies) {
    int closes = 0;
    this->notice->OnClose.Subscribe([&] { ++closes; });
    this->notice->Open("user-7");
    EXPECT_TRUE(this->view->activeSelf());
    EXPECT_EQ(this->notice->idText->text(), "id: user-7 ver: 1.4.0");
    this->notice->Close();
    EXPECT_FALSE(this->view->activeSelf());
    EXPECT_EQ(closes, 1);
}

// The cases put the burst limit between 0.25 s, which still joins two taps, and 0.4 s, which does
// not. Three taps at 0, 0.1 and 0.2 form a single burst and give one alert, while the 0.5 s pause
// in the last case splits four taps into two bursts.
TYPED_TEST(NoticeTest, OnlyABurstOfSeveralTapsCopiesTheId) {
    struct Case {
        const char* what;
        std::vector<double> taps;
        size_t alerts;
    };
    const std::vector<Case> cases = {
        {"one tap", {0}, 0},
        {"two taps 0.1 s apart", {0, 0.1}, 1},
        {"two taps 0.25 s apart", {0, 0.25}, 1},
        {"two taps 0.4 s apart", {0, 0.4}, 0},
        {"three fast taps", {0, 0.1, 0.2}, 1},
        {"two double taps with a pause between", {0, 0.1, 0.6, 0.7}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        this->alerts.clear();
        // Reset per case, because an id copied by an earlier case would hide a missing copy in a
        // later one.
        engine::Clipboard::SetSystemCopyBuffer("");
        this->notice->Open("user-7");
        this->TapAt(c.taps);
        this->notice->Close();
        EXPECT_EQ(this->alerts, std::vector<std::string>(c.alerts, "Id copied"));
        EXPECT_EQ(engine::Clipboard::systemCopyBuffer(), c.alerts ? "user-7" : "");
    }
}

TYPED_TEST(NoticeTest, EachShowingWatchesTheIdOnce) {
    this->notice->Open("first");
    this->TapAt({0, 0.1});
    this->notice->Close();
    this->notice->Open("second");
    this->TapAt({0, 0.1});
    EXPECT_EQ(this->alerts.size(), 2u);  // one per showing, not one per showing so far
    EXPECT_EQ(engine::Clipboard::systemCopyBuffer(), "second");
    this->notice->Close();
    this->TapAt({0, 0.1});  // the id is hidden and not watched
    EXPECT_EQ(this->alerts.size(), 2u);
}

// Two taps 0.05 s apart would be copied if the notice stayed open. Closing it one frame after the
// second tap must drop the burst, so the copy has to wait for the burst to end rather than happen
// at the second tap.
TYPED_TEST(NoticeTest, ABurstCutShortByClosingCopiesNothing) {
    this->notice->Open("user-7");
    ui::Input::QueuePointer(ui::PointerInput::Kind::Down, this->Centre());
    ui::Input::QueuePointer(ui::PointerInput::Kind::Up, this->Centre());
    this->Step(1, kFrame);
    ui::Input::QueuePointer(ui::PointerInput::Kind::Down, this->Centre());
    ui::Input::QueuePointer(ui::PointerInput::Kind::Up, this->Centre());
    this->Step(1, kFrame);
    this->notice->Close();
    this->Step(20, kFrame);
    EXPECT_TRUE(this->alerts.empty());
}

// The two notices name their support handler differently; these overloads let one typed test serve
// both.
void PressSupport(UIPopupTechWarning& w) { w.OnSupportButton(); }
void PressSupport(UIPopupTechError& e) { e.OnSupportButtonClick(); }

TYPED_TEST(NoticeTest, TheSupportButtonOpensTheMailWindowOnce) {
    this->notice->Open("user-7");
    PressSupport(*this->notice);
    EXPECT_EQ(this->mail->opens, 1);
}

} // namespace
