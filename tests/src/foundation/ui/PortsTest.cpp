/*
 * Checks that the contract classes hold their commands and properties from construction on, so
 * callers can use them before an implementation wakes. A command drops what nobody hears, while a
 * property keeps its value for later subscribers. The second test covers window behaviour and a
 * few fixed numbers.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "foundation/ui/ServiceContracts.h"
#include "foundation/ui/WindowContracts.h"

#include <gtest/gtest.h>

namespace {

class PortsTest : public testsupport::EngineTest {};

/// A window contract implementation that subscribes to its input port when it wakes.
class Memories : public Quorvane::Talewind::CUIMemories {
public:
    std::vector<int> opened;

protected:
    void Awake() override {
        Open.Subscribe([this](int id) { opened.push_back(id); }).AddTo(this);
    }
};

TEST_F(PortsTest, PortsExistBeforeTheImplementationWakesAndKeepWhatFollowsASubscription) {
    engine::GameObject* go = engine::GameObject::Create("Memories");
    // An inactive object holds back Awake, so the first Execute comes before the subscription
    // exists.
    go->SetActive(false);
    auto* window = go->AddComponent<Memories>();
    window->Open.Execute(1); // nobody listens yet: commands keep no past values
    go->SetActive(true);
    window->Open.Execute(2);
    EXPECT_EQ(window->opened, (std::vector<int>{2}));

    auto* adapter = engine::GameObject::Create("Adapter")->AddComponent<Quorvane::Talewind::CStoryBoardAdapter>();
    adapter->PreLoadProgress.SetValue(0.25f);
    float seen = -1;
    adapter->PreLoadProgress.Subscribe([&](float p) { seen = p; }); // a property hands out its value at once
    EXPECT_FLOAT_EQ(seen, 0.25f);
}

TEST_F(PortsTest, WindowContractsAreWindows) {
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<Quorvane::Talewind::CUIBookMenu>();
    menu->OnOpenNavigationActions();
    EXPECT_EQ(Common::UI::UIBase::TopWindow(), menu);
    menu->OnCloseNavigationActions();
    // The casts pin numeric values, which could shift if an enumerator were inserted earlier in
    // the list.
    EXPECT_EQ(static_cast<int>(Quorvane::Talewind::CCutscenePlayer::ActorType::Auhor), 2);
    EXPECT_EQ(static_cast<int>(Quorvane::Talewind::CStoryBoardAdapter::FailReason::AsyncOperationFailed), 2);
    Quorvane::Talewind::CScreenFX::SleepFxSettings sleep;
    // The default shares of a fresh settings object must add up to the whole.
    EXPECT_FLOAT_EQ(sleep.timeBlending + sleep.timeRadius + sleep.timeOverlay, 1.0f);
}

} // namespace
