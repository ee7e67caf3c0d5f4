/*
 * Checks a loading overlay that stays open as long as a descriptor is registered. ShowLoading adds
 * a name, Hide takes one away, and the view goes inactive when none is left. With false as Hide's
 * second argument the tests give it two frames, with true they look at the view at once.
 */
#include "app/UILoading.h"

#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

using namespace Quorvane::Talewind;

namespace {

class UILoadingTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("Loading");
        view = engine::GameObject::Create("View", go->transform());
        // Starts inactive, so a test that finds the view active knows that the overlay opened it.
        view->SetActive(false);
        label = engine::GameObject::Create("Label", view->transform())->AddComponent<ui::Text>();
        overlay = go->AddComponent<UILoading>();
        overlay->viewRoot = view;
        overlay->_popupLoadingText = label;
    }
    bool Shown() {
        // Two frames let the overlay carry out a pending show or hide before the view is read.
        Step(2);
        return view->activeSelf();
    }
    engine::GameObject* view = nullptr;
    ui::Text* label = nullptr;
    UILoading* overlay = nullptr;
};

TEST_F(UILoadingTest, OverlayStaysWhileAnyDescriptorIsRegistered) {
    overlay->ShowLoading("changeAppState", "Loading");
    overlay->ShowLoading("waitAds", "Other text");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->text(), "Loading");  // a later caller does not change the text
    overlay->Hide("changeAppState", false);
    EXPECT_TRUE(Shown());
    overlay->Hide("waitAds", false);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log.Contains("Loading show: waitAds"));
    EXPECT_TRUE(log.Contains("Loading HIDE: changeAppState"));
}

TEST_F(UILoadingTest, SameDescriptorRegistersOnce) {
    overlay->ShowLoading("changeAppState", "");
    overlay->ShowLoading("changeAppState", "");
    // Names are not counted: two shows of one name leave one entry, so a single Hide is enough.
    EXPECT_EQ(overlay->descriptors().size(), 1u);
    overlay->Hide("changeAppState", true);
    EXPECT_FALSE(view->activeSelf());
}

TEST_F(UILoadingTest, HideOfAnUnknownDescriptorClosesAnOpenOverlayWithNoOthers) {
    overlay->ShowLoading("showAds", "");
    // Clearing the names does not close the view by itself. The next Hide finds none left and
    // closes it, even for a name that was not there.
    overlay->ClearDescriptors();
    EXPECT_TRUE(Shown());
    overlay->Hide("never shown", true);
    EXPECT_FALSE(view->activeSelf());
}

} // namespace
