/*
 * Checks that one press of the Escape key becomes one BackButtonPressedSignal naming the top
 * window, or null when none is open. The fixture records the window of each signal in `fired`. Key
 * state and the window stack are reached through static calls, so the input is reset before and
 * after each test.
 */
#include "app/handlers/AndroidBackButtonHandler.h"

#include "engine/GameObject.h"
#include "foundation/ui/BackButtonPressedSignal.h"
#include "foundation/ui/UIBase.h"
#include "support/EngineTest.h"
#include "ui/Input.h"

#include <gtest/gtest.h>

#include <vector>

using Common::UI::UIBase;
using Quorvane::Talewind::BackButtonPressedSignal;
using Quorvane::Talewind::Handlers::AndroidBackButtonHandler;

namespace {

class AndroidBackButtonHandlerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::Input::Reset();
        bus.Declare<BackButtonPressedSignal>();
        bus.Subscribe<BackButtonPressedSignal>([this](const BackButtonPressedSignal& s) { fired.push_back(s.ActiveUI); });
    }
    void TearDown() override {
        ui::Input::Reset();
        EngineTest::TearDown();
    }
    UIBase* OpenWindow(const char* name) {
        auto* go = engine::GameObject::Create(name);
        auto* window = go->AddComponent<UIBase>();
        window->viewRoot = engine::GameObject::Create(std::string(name) + " view", go->transform());
        window->isCloseable = true;
        window->Setup(bus);
        window->OpenInternal(true);
        return window;
    }
    // Press and release fall in separate frames, so the handler sees the key go down and it is up
    // again before the next press.
    void PressBack() {
        ui::Input::QueueKey(ui::KeyCode::Escape, true);
        Step();
        ui::Input::QueueKey(ui::KeyCode::Escape, false);
        Step();
    }

    // Handlers are locals of the tests, so they are destroyed before the bus they were given.
    di::SignalBus bus;
    std::vector<UIBase*> fired;
};

TEST_F(AndroidBackButtonHandlerTest, TheBackKeyNamesTheTopWindowWhichClosesItself) {
    AndroidBackButtonHandler handler(bus);
    UIBase* below = OpenWindow("Below");
    UIBase* top = OpenWindow("Top");
    Step(3);
    EXPECT_TRUE(fired.empty());  // no key, no signal

    PressBack();
    // The window opened last is the top one. It closes and leaves the stack, while the one below
    // stays open.
    EXPECT_EQ(fired, std::vector<UIBase*>{top});
    EXPECT_EQ(top->state(), UIBase::State::Closed);
    EXPECT_EQ(below->state(), UIBase::State::Open);
    EXPECT_EQ(UIBase::Windows(), std::vector<UIBase*>{below});
}

TEST_F(AndroidBackButtonHandlerTest, WithAnEmptyStackTheSignalNamesNoWindow) {
    AndroidBackButtonHandler handler(bus);
    ASSERT_TRUE(UIBase::Windows().empty());
    ui::Input::QueueKey(ui::KeyCode::Escape, true);
    Step(3);  // held down: one press
    // One entry holding null, not an empty list: the signal fires even when there is no window to
    // name.
    EXPECT_EQ(fired, std::vector<UIBase*>{nullptr});
}

TEST_F(AndroidBackButtonHandlerTest, AfterDisposeTheKeyIsIgnored) {
    AndroidBackButtonHandler handler(bus);
    OpenWindow("Window");
    handler.Dispose();
    PressBack();
    EXPECT_TRUE(fired.empty());
    // With no signal sent, the window was not asked to close and stays on the stack.
    EXPECT_EQ(UIBase::Windows().size(), 1u);
}

} // namespace
