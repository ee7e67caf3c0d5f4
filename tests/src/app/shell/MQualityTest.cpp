/*
 * Checks how MQuality picks a preset from the device memory and which actions that preset allows.
 * Make sets the simulated memory, then builds an object whose MQuality receives the fixture's
 * config before it is enabled, because enabling is when the choice is made.
 */
#include "app/MQuality.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane::Talewind;
using namespace Quorvane::Talewind::Configs;

namespace {

class MQualityTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        config.Quality.Presets[QualityPreset::LQ] = {512, {}};
        config.Quality.Presets[QualityPreset::MQ] = {2048, {QualityAction::AnimatedCover}};
        config.Quality.Presets[QualityPreset::HQ] = {4096, {QualityAction::AnimatedCover, QualityAction::Blur}};
    }
    MQuality* Make(int32_t memory) {
        // The memory size is shared by the whole engine, so each call to Make also changes what
        // earlier objects will see when they are enabled again.
        engine::SystemInfo::SetSystemMemorySize(memory);
        auto* go = engine::GameObject::Create("Quality");
        go->SetActive(false);
        auto* q = go->AddComponent<MQuality>();
        q->Inject(config);
        go->SetActive(true);
        return q;
    }
    RootConfig config;
};

TEST_F(MQualityTest, PresetByDeviceMemory) {
    struct Case {
        int32_t memory;
        // Thresholds are inclusive: 4096 gives HQ and 4095 drops to MQ. A device below even the LQ
        // minimum of 512, such as 100, still gets LQ.
        QualityPreset preset;
    } cases[] = {{8192, QualityPreset::HQ}, {4096, QualityPreset::HQ}, {4095, QualityPreset::MQ},
                 {2048, QualityPreset::MQ}, {2047, QualityPreset::LQ}, {100, QualityPreset::LQ}};
    for (const Case& c : cases) EXPECT_EQ(Make(c.memory)->preset(), c.preset) << c.memory;
}

TEST_F(MQualityTest, CanDoOnlyWhatThePresetPermits) {
    MQuality* mid = Make(3000);
    EXPECT_TRUE(mid->CanDo(QualityAction::AnimatedCover));
    EXPECT_FALSE(mid->CanDo(QualityAction::Blur));
    EXPECT_FALSE(Make(600)->CanDo(QualityAction::AnimatedCover));
    EXPECT_TRUE(Make(5000)->CanDo(QualityAction::Blur));
}

TEST_F(MQualityTest, ChoiceIsRenewedOnEveryEnable) {
    MQuality* q = Make(5000);
    EXPECT_EQ(q->preset(), QualityPreset::HQ);
    engine::SystemInfo::SetSystemMemorySize(1000);
    // New memory alone changes nothing; the preset stays until the object is switched off and on.
    EXPECT_EQ(q->preset(), QualityPreset::HQ);
    q->gameObject()->SetActive(false);
    q->gameObject()->SetActive(true);
    EXPECT_EQ(q->preset(), QualityPreset::LQ);
}

} // namespace
