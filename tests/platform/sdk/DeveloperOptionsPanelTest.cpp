/*
 * Tests the developer options panel with a small container holding one option of each kind.
 * Options are first set, read and invoked by name through the panel's static calls, then the panel
 * is shown and its controls are tapped on an offscreen display. Those tests exist only when NDEBUG
 * is not defined. With it defined, a single test checks that the same calls register and show
 * nothing. Containers are registered by pointer, so one has to stay alive while the panel uses it.
 */
#include "SdkTest.h"

#include "sdk/DeveloperOptionsPanel.h"

#include "engine/GameObject.h"

#include "ui/EventSystem.h"
#include "ui/Input.h"
#include "ui/render/Display.h"

#include <gtest/gtest.h>

namespace {

/// An options container like the app's: every kind of option, and a record of what ran.
class Cheats : public sdk::IOptionContainer {
public:
    std::string optionsTitle() const override { return "Book"; }
    // Builds a new list on each call, but its lambdas capture this and work on the live fields, so
    // an option must not be used after its container is gone. The order matters too: TapControl
    // counts rows in it.
    std::vector<sdk::Option> options() override {
        return {sdk::Option::Text("Knot", [this] { return knot; }, [this](const std::string& v) { knot = v; }),
                sdk::Option::Int("Crystals", [this] { return crystals; }, [this](int32_t v) { crystals = v; }),
                sdk::Option::Bool("AutoContinue", [this] { return autoContinue; }, [this](bool v) { autoContinue = v; }),
                sdk::Option::Action("GoToKnot", [this] { ++jumps; })};
    }
    std::string knot;
    int32_t crystals = 0;
    bool autoContinue = false;
    int jumps = 0;
};

using DeveloperOptionsPanelTest = sdktest::SdkTest;


#ifndef NDEBUG
/// True when a live object of that name exists (the panel lives outside the loaded scenes' roots).
bool Exists(const std::string& name) {
    bool found = false;
    engine::VisitLoadedObjects(false, [&](engine::GameObject& go) {
        found = go.name == name;
        // Returning false stops the visit at the first match. Going on would let the next object
        // overwrite found with false.
        return !found;
    });
    return found;
}


TEST_F(DeveloperOptionsPanelTest, PropertiesAndActionsOfARegisteredContainerBecomeOptions) {
    Cheats cheats;
    sdk::DeveloperOptionsPanel::AddOptionContainer(&cheats);
    // Adding the same pointer again has no effect, so the count stays at 1.
    sdk::DeveloperOptionsPanel::AddOptionContainer(&cheats);
    EXPECT_EQ(sdk::DeveloperOptionsPanel::containerCount(), 1u);

    // Values go in and come out as text and are converted to the kind of the option: "150" becomes
    // the number 150, and a bool is spelled "True".
    EXPECT_TRUE(sdk::DeveloperOptionsPanel::SetOption(&cheats, "Knot", "chapter_2"));
    EXPECT_TRUE(sdk::DeveloperOptionsPanel::SetOption(&cheats, "Crystals", "150"));
    EXPECT_TRUE(sdk::DeveloperOptionsPanel::SetOption(&cheats, "AutoContinue", "True"));
    EXPECT_TRUE(sdk::DeveloperOptionsPanel::InvokeOption(&cheats, "GoToKnot"));
    EXPECT_EQ(cheats.knot, "chapter_2");
    EXPECT_EQ(cheats.crystals, 150);
    EXPECT_TRUE(cheats.autoContinue);
    EXPECT_EQ(cheats.jumps, 1);
    EXPECT_EQ(sdk::DeveloperOptionsPanel::OptionValue(&cheats, "Crystals"), "150");
    EXPECT_EQ(sdk::DeveloperOptionsPanel::OptionValue(&cheats, "AutoContinue"), "True");
}

TEST_F(DeveloperOptionsPanelTest, TextThatDoesNotReadAsThePropertysKindChangesNothing) {
    Cheats cheats;
    sdk::DeveloperOptionsPanel::AddOptionContainer(&cheats);
    // A number must fill the whole text. Trailing letters, empty text and a leading space are
    // refused, and so is 99999999999, which exceeds the int32 limit of 2147483647.
    for (const char* text : {"12a", "", " 3", "99999999999"}) {
        EXPECT_FALSE(sdk::DeveloperOptionsPanel::SetOption(&cheats, "Crystals", text)) << text;
    }
    EXPECT_FALSE(sdk::DeveloperOptionsPanel::SetOption(&cheats, "AutoContinue", "yes"));
    EXPECT_FALSE(sdk::DeveloperOptionsPanel::SetOption(&cheats, "Missing", "1"));
    // The option exists, but it holds text and is not an action, so it cannot be invoked.
    EXPECT_FALSE(sdk::DeveloperOptionsPanel::InvokeOption(&cheats, "Knot"));
    EXPECT_EQ(cheats.crystals, 0);
    EXPECT_FALSE(cheats.autoContinue);
}

TEST_F(DeveloperOptionsPanelTest, ARemovedContainerIsNoLongerListed) {
    Cheats cheats;
    sdk::DeveloperOptionsPanel::AddOptionContainer(&cheats);
    sdk::DeveloperOptionsPanel::Show();
    Step();
    // The container is removed while the panel is still open, and the panel must then close
    // normally.
    sdk::DeveloperOptionsPanel::RemoveOptionContainer(&cheats);
    sdk::DeveloperOptionsPanel::Close();
    // The object is looked for a frame after Close, which leaves time for its removal.
    Step();
    EXPECT_EQ(sdk::DeveloperOptionsPanel::containerCount(), 0u);
    EXPECT_FALSE(sdk::DeveloperOptionsPanel::isShown());
    EXPECT_FALSE(sdk::DeveloperOptionsPanel::InvokeOption(&cheats, "GoToKnot"));
    EXPECT_FALSE(Exists("DeveloperOptionsPanel"));
}

TEST_F(DeveloperOptionsPanelTest, ShowingListsEveryOptionOnThePanel) {
    Cheats cheats;
    sdk::DeveloperOptionsPanel::AddOptionContainer(&cheats);
    sdk::DeveloperOptionsPanel::Show();
    Step();
    EXPECT_TRUE(sdk::DeveloperOptionsPanel::isShown());
    EXPECT_TRUE(Exists("DeveloperOptionsPanel"));
    // Rows are found by name, since each row's object carries the name of its option.
    for (const char* row : {"Knot", "Crystals", "AutoContinue", "GoToKnot"}) {
        EXPECT_TRUE(Exists(row)) << row;
    }
}

/// Taps the control of the option in `row` (the group title is row 0) on a 540x960 display.
void TapControl(int row) {
    // Rows are 0.045 of the height, counted down from 0.9, and the tap hits the middle of one. Row
    // 4 gives 0.9 - 4.5 * 0.045 = 0.6975, so y is about 670; x is 540 * 0.753, about 407. The
    // numbers follow the panel's layout and must change with it.
    float y = 0.9f - (row + 0.5f) * 0.045f;
    engine::Vector2 p{540 * (0.04f + 0.92f * 0.775f), 960 * y};
    ui::Input::QueuePointer(ui::PointerInput::Kind::Down, p);
    ui::Input::QueuePointer(ui::PointerInput::Kind::Up, p);
}

TEST_F(DeveloperOptionsPanelTest, ThePanelsControlsRunActionsAndSwitchBools) {
    ui::Input::Reset();
    ui::DisplayOptions o;
    o.mode = ui::DisplayMode::Offscreen;
    ASSERT_TRUE(ui::Display::Open(o));
    engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    Cheats cheats;
    sdk::DeveloperOptionsPanel::AddOptionContainer(&cheats);
    sdk::DeveloperOptionsPanel::Show();
    Step();
    // Below the title, row 4 is GoToKnot and row 3 is AutoContinue. Each tap is given its frames
    // before the next is queued.
    TapControl(4);
    Step(2);
    TapControl(3);
    Step(2);
    EXPECT_EQ(cheats.jumps, 1);
    EXPECT_TRUE(cheats.autoContinue);
    // The panel is closed and given a frame while the display is still open.
    sdk::DeveloperOptionsPanel::Close();
    Step();
    ui::Display::Close();
    ui::Input::Reset();
}

#else

TEST_F(DeveloperOptionsPanelTest, AReleaseBuildRegistersNothing) {
    Cheats cheats;
    sdk::DeveloperOptionsPanel::AddOptionContainer(&cheats);
    // The calls still compile and can be made, so callers need no condition of their own around
    // them.
    sdk::DeveloperOptionsPanel::Show();
    Step();
    EXPECT_EQ(sdk::DeveloperOptionsPanel::containerCount(), 0u);
    EXPECT_FALSE(sdk::DeveloperOptionsPanel::isShown());
    EXPECT_FALSE(sdk::DeveloperOptionsPanel::InvokeOption(&cheats, "GoToKnot"));
    EXPECT_EQ(cheats.jumps, 0);
}

#endif

} // namespace
