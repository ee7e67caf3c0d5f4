/*
 * Queues pointer and key input, runs frames and checks which clicks, drags and key states the
 * event system delivers. The fixture puts one button in the middle of a canvas and counts its
 * clicks, and most tests compare that count after a press and a release. Queued input takes effect
 * in the next Step, and several events queued before one Step are handled in their order within
 * that frame. Pointer positions are screen pixels, while widget sizes are canvas units, two to a
 * pixel.
 */
#include "UITest.h"

#include "engine/Application.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"

using engine::Vector2;
using namespace ui;

namespace {

class EventSystemTest : public uitest::UITest {
public:
    // Also called directly by WhatBlocksAClick to rebuild the scene, so it replaces the three
    // pointers but leaves clicks as it was. The last Step gives the new objects a frame before
    // input arrives.
    void SetUp() override {
        UITest::SetUp();
        events = engine::GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas();
        button = MakeWidget<Image>(canvas->transform(), {0, 0}, {300, 150}, "Button")->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        Step();
    }
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    // Middle of the screen and of the button, which covers x 195..345 and about y 443..517.
    const Vector2 centre{270, 480};
};

TEST_F(EventSystemTest, ClickAtTheCentreFiresOnce) {
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    // Further frames without input must not repeat the click.
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragStartingOnTheButtonIsNoClick) {
    Input::QueuePointer(PointerInput::Kind::Down, centre);
    Step();
    EXPECT_TRUE(button->isPressed());
    Input::QueuePointer(PointerInput::Kind::Move, centre + Vector2{30, 0});
    Step();
    // The pointer comes back before the release, so the press and the release are both on the
    // button; what rules out the click is the 30-pixel move in between.
    Input::QueuePointer(PointerInput::Kind::Move, centre);
    Input::QueuePointer(PointerInput::Kind::Up, centre);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
}

// The move is 5 pixels long (4, 3), short enough to remain a click, unlike the 30 pixels of the
// test above.
TEST_F(EventSystemTest, SmallJitterStillClicks) {
    Input::QueuePointer(PointerInput::Kind::Down, centre);
    Input::QueuePointer(PointerInput::Kind::Move, centre + Vector2{4, 3});
    Input::QueuePointer(PointerInput::Kind::Up, centre + Vector2{4, 3});
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WhatBlocksAClick) {
    // A null setUp stands for the one case that leaves the scene alone and lets go of the pointer
    // elsewhere.
    struct Case {
        const char* what;
        std::function<void(EventSystemTest&)> setUp;
    };
    std::vector<Case> cases = {
        {"release outside", nullptr},
        {"not interactable", [](EventSystemTest& t) { t.button->SetInteractable(false); }},
        {"group not interactable",
         [](EventSystemTest& t) { t.canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }},
        {"group lets raycasts through",
         [](EventSystemTest& t) { t.canvas->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"covered by a later image",
         [](EventSystemTest& t) { t.MakeWidget<Image>(t.canvas->transform(), {0, 0}, {400, 400}, "Cover"); }},
        {"event system disabled", [](EventSystemTest& t) { t.events->SetEnabled(false); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from a new scene; otherwise a button disabled by one case would also
        // block the click in the following ones and hide what they test.
        engine::Application::Reset();
        SetUp();
        if (c.setUp) c.setUp(*this);
        Step();
        Input::QueuePointer(PointerInput::Kind::Down, centre);
        // The point (10, 10) lies far outside the button, whose left edge is at x 195.
        Input::QueuePointer(PointerInput::Kind::Up, c.setUp ? centre : Vector2{10, 10});
        Step();
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(EventSystemTest, RaycastTargetOffLetsTheClickThrough) {
    auto* cover = MakeWidget<Image>(canvas->transform(), {0, 0}, {400, 400}, "Cover");
    // The same cover blocks the click in the test above, so this flag alone makes the difference.
    cover->raycastTarget = false;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventTriggerSeesDragEventsInOrder) {
    auto* area = MakeWidget<Image>(canvas->transform(), {0, 600}, {600, 300}, "Area");
    auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { seen.push_back("down"); });
    trigger->AddListener(EventTriggerType::BeginDrag, [&](PointerEventData&) { seen.push_back("begin"); });
    trigger->AddListener(EventTriggerType::Drag, [&](PointerEventData&) { seen.push_back("drag"); });
    trigger->AddListener(EventTriggerType::EndDrag, [&](PointerEventData&) { seen.push_back("end"); });
    trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) { seen.push_back("up"); });
    trigger->AddListener(EventTriggerType::PointerClick, [&](PointerEventData&) { seen.push_back("click"); });
    // The area's centre is 600 canvas units, or 300 pixels, above 480. It spans y 705..855, so the
    // release at 820 is still inside and the missing click is due to the drag.
    Vector2 p{270, 780};
    Input::QueuePointer(PointerInput::Kind::Down, p);
    Input::QueuePointer(PointerInput::Kind::Move, p + Vector2{0, 20});
    Input::QueuePointer(PointerInput::Kind::Move, p + Vector2{0, 40});
    Input::QueuePointer(PointerInput::Kind::Up, p + Vector2{0, 40});
    Step();
    // The first move yields both begin and drag, the second one more drag. The release reports up
    // before end.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
}

TEST_F(EventSystemTest, EscapeIsTheBackKeyOfTheFrame) {
    Input::QueueKey(KeyCode::Escape, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // No key release is queued, so this frame shows that GetKeyDown reports the press itself and
    // not a key being held.
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

} // namespace
