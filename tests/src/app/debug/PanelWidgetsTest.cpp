/*
 * Exercises the debug widgets, the toggles that show them, the options panel and the bundle
 * download run by stepping a test engine frame by frame; with NDEBUG defined it compiles to
 * nothing. The first fixture builds toggles and templates by hand, and closes the options panel
 * after each test because the panel is reached through static calls and would otherwise stay shown
 * for the next one. The second fixture must have a content server running and the addressables
 * initialised from its catalogue before a test creates the component that downloads. What that
 * component did is then read from the engine log.
 */
#ifndef NDEBUG
#include "app/debug/DeveloperOptions.h"
#include "app/debug/PanelWidgets.h"
#include "app/debug/TestBundles.h"

#include "../assets/ContentServer.h"
#include "assets/Addressables.h"
#include "engine/PlayerPrefs.h"
#include "sdk/DeveloperOptionsPanel.h"
#include "support/EngineTest.h"
#include "ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvane::Talewind;

class PanelWidgetsTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        sdk::DeveloperOptionsPanel::Close();
        EngineTest::TearDown();
    }
    /// A toggle carrying a widget switch of `type` made from a template.
    ui::Toggle* ToggleFor(WidgetType type, engine::GameObject* widgetTemplate) {
        auto* object = engine::GameObject::Create("Toggle");
        object->SetActive(false); // fields set before it wakes, as loaded ones are
        auto* toggle = object->AddComponent<ui::Toggle>();
        auto* enable = object->AddComponent<EnableDebugPanelWidget>();
        enable->_widgetType = type;
        enable->_panel = widgetTemplate;
        object->SetActive(true);
        return toggle;
    }
    engine::GameObject* WidgetTemplate(WidgetType type) {
        auto* widget = engine::GameObject::CreateTemplate("Widget");
        widget->AddComponent<PanelWidget>()->_widgetType = type;
        return widget;
    }
};

TEST_F(PanelWidgetsTest, TheTogglesOfWidgetsInTheSceneStartOnAndSwitchingShowsOrHides) {
    auto* live = engine::GameObject::Create("Live FPS");
    live->AddComponent<PanelWidget>()->_widgetType = WidgetType::FpsOnly;
    auto* baseTemplate = WidgetTemplate(WidgetType::Base);
    // Only FpsOnly has a widget in the scene, so after one frame this toggle must be on and the
    // Base toggle off, with nothing made for Base yet.
    auto* fps = ToggleFor(WidgetType::FpsOnly, WidgetTemplate(WidgetType::FpsOnly));
    auto* base = ToggleFor(WidgetType::Base, baseTemplate);
    auto* group = engine::GameObject::Create("Group")->AddComponent<SelectWidgetByToggleGroup>();
    group->_toggles = {fps, base};
    Step();
    EXPECT_TRUE(fps->isOn());
    EXPECT_FALSE(base->isOn());
    EXPECT_EQ(fps->GetComponent<EnableDebugPanelWidget>()->widget(), live); // adopted, not made again
    EXPECT_EQ(base->GetComponent<EnableDebugPanelWidget>()->widget(), nullptr);

    base->SetIsOn(true);
    engine::GameObject* made = base->GetComponent<EnableDebugPanelWidget>()->widget();
    ASSERT_NE(made, nullptr);
    // What is shown has to be a copy of the template, never the template object itself.
    EXPECT_NE(made, baseTemplate);
    base->SetIsOn(true); // no second copy
    EXPECT_EQ(base->GetComponent<EnableDebugPanelWidget>()->widget(), made);
    // Taken while the widget is still alive: `live` dangles once the widget is destroyed, whereas
    // the reference then tests false.
    engine::ObjectRef<engine::GameObject> liveRef(live);
    fps->SetIsOn(false);
    Step();
    EXPECT_FALSE(liveRef);
}

TEST_F(PanelWidgetsTest, AWidgetKeepsItsDraggedPositionAndATapOpensTheOptionsPanel) {
    // A position saved earlier would move the start away from zero, and the sums below would no
    // longer hold.
    engine::PlayerPrefs::DeleteAll();
    auto* object = engine::GameObject::Create("Widget");
    auto* rect = object->AddComponent<ui::RectTransform>();
    auto* widget = object->AddComponent<PanelWidget>();
    Step();
    ui::PointerEventData drag;
    drag.delta = {30, -20};
    drag.dragging = true;
    // Only OnDrag may apply the delta. From (0, 0) one call gives 0 + 30 = 30 and 0 - 20 = -20; if
    // begin or end applied it as well, the result would be doubled.
    widget->OnBeginDrag(drag);
    widget->OnDrag(drag);
    widget->OnEndDrag(drag);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -20.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DebugWidgetPositionX"), 30.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DebugWidgetPositionY"), -20.0f);
    widget->OnPointerClick(drag); // the release that ended the drag: no tap
    EXPECT_FALSE(sdk::DeveloperOptionsPanel::isShown());
    drag.dragging = false;
    widget->OnPointerClick(drag);
    EXPECT_TRUE(sdk::DeveloperOptionsPanel::isShown());

    auto* again = engine::GameObject::Create("Widget again");
    auto* againRect = again->AddComponent<ui::RectTransform>();
    // This widget is never dragged, so it can stand at (30, -20) only by reading the saved
    // position.
    again->AddComponent<PanelWidget>();
    Step();
    EXPECT_EQ(againRect->anchoredPosition().x, rect->anchoredPosition().x);
    EXPECT_EQ(againRect->anchoredPosition().y, rect->anchoredPosition().y);
}

TEST_F(PanelWidgetsTest, ThePanelListsTheAppOptionsInOrderAndItsControlsReachThem) {
    auto& options = DeveloperOptions::Instance();
    std::vector<std::string> names;
    for (const auto& option : options.options()) names.push_back(option.name);
    // The comparison covers order as well as spelling, so an option that is added, renamed or
    // moved needs the same change in this list.
    EXPECT_EQ(names, (std::vector<std::string>{"DeleteSave", "DeletePrefs", "ClearCache", "Crystals", "AddDiamods",
                                               "ShowDialogDebug", "ShowAd", "Scene", "LoadScene"}));
    int32_t added = 0;
    // The amounts are summed, so a listener called twice would give 150 instead of 75.
    int id = options.OnAddDiamods.AddListener([&](int32_t amount) { added += amount; });
    // The value goes in as text. AddDiamods itself takes no amount here: it hands on whatever
    // Crystals holds.
    EXPECT_TRUE(sdk::DeveloperOptionsPanel::SetOption(&options, "Crystals", "75"));
    EXPECT_TRUE(sdk::DeveloperOptionsPanel::InvokeOption(&options, "AddDiamods"));
    // The options object is shared and outlives this test, while the listener refers to the local
    // `added`; it has to go before that local does.
    options.OnAddDiamods.RemoveListener(id);
    EXPECT_EQ(added, 75);
    EXPECT_EQ(sdk::DeveloperOptionsPanel::OptionValue(&options, "ShowAd"), options.ShowAd() ? "True" : "False");
    // Puts the shared options back to zero crystals for the tests that follow.
    options.SetCrystals(0);
}

class TestBundlesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(content.server->Start());
        // The server has to be started first, since the catalogue is fetched from it. A failed
        // assertion in SetUp keeps the test body from running.
        auto init = assets::Addressables::Initialize({content.Url("/content/catalogue.json"), "", cache.path()});
        ASSERT_TRUE(apptest::StepUntil([&] { return init.IsDone(); }));
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the server and the cache directory still exist
        // while the addressables shut down.
        assets::Addressables::Shutdown();
        EngineTest::TearDown();
    }
    apptest::ContentServer content;
    testsupport::TempDir cache;
};

TEST_F(TestBundlesTest, WithCountZeroItOnlyClearsTheCacheAndWaitsThirtySeconds) {
    auto* bundles = engine::GameObject::Create("Test")->AddComponent<Talewind::TestBundles>();
    bundles->items = {"anna"};
    Step(1, 0.1);
    // One frame and these 290 make 29.1 s, still short of thirty; the 20 frames further down bring
    // it to 31.1 s. The end of the wait must fall between the two.
    Step(290, 0.1);
    EXPECT_FALSE(bundles->run().IsCompleted());
    Step(20, 0.1);
    EXPECT_TRUE(bundles->run().IsCompleted());
    EXPECT_FALSE(log.Contains("Download"));
}

TEST_F(TestBundlesTest, ItDownloadsLoadsAndInstantiatesTheFirstItemsInOrder) {
    auto* bundles = engine::GameObject::Create("Test")->AddComponent<Talewind::TestBundles>();
    bundles->items = {"anna", "bob", "palette"};
    // Two of three items: "palette" must not show up in any message below.
    bundles->count = 2;
    Step(1, 0.1);
    ASSERT_TRUE(apptest::StepUntil([&] {
        // Adds half a second of game time per poll, so timed waits in the run pass quickly.
        engine::Application::Step(0.5);
        return bundles->run().IsCompleted();
    }));
    std::vector<std::string> messages;
    for (const auto& entry : log.entries()) {
        if (entry.type == engine::LogType::Log) messages.push_back(entry.message);
    }
    // The run goes in phases and not item by item: both downloads are announced before the first
    // completes, and both are complete before anything is instantiated.
    EXPECT_EQ(messages, (std::vector<std::string>{"Download anna", "Download bob", "Complete anna", "Complete bob",
                                                  "Instantiate anna", "Instantiate bob"}));
    EXPECT_NE(engine::FindObjectOfType<apptest::Label>(), nullptr);
}

} // namespace
#endif
