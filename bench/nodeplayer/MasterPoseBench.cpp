// A dress's rig following a character's: joining a 60-bone dress onto a 60-bone rig (each master bone
// looked up by name in the whole dress), and one physics step's copy of the 60 joined poses.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "nodeplayer/characters/MasterPose.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Talewind::Utilities::MasterPose;

/// A rig of `bones` bones: a spine of ten with five-bone limbs hanging off it, named "b0".."b59".
engine::Transform* Rig(engine::Transform* parent, int bones) {
    std::vector<engine::Transform*> made;
    for (int i = 0; i < bones; ++i) {
        engine::Transform* up = i == 0 ? parent : i < 10 ? made[i - 1] : (i % 5 == 0 ? made[(i / 5) % 10] : made[i - 1]);
        engine::Transform* bone = engine::GameObject::Create("b" + std::to_string(i), up)->transform();
        bone->localPosition = {0.1f * static_cast<float>(i % 7), 0.3f, 0};
        bone->localEulerAngles.z = static_cast<float>(i % 11);
        made.push_back(bone);
    }
    return made.front();
}

struct Scene {
    engine::Transform* master = nullptr;
    MasterPose* pose = nullptr;
    Scene() {
        engine::Application::Reset();
        master = Rig(engine::GameObject::Create("Body")->transform(), 60);
        engine::GameObject* dress = engine::GameObject::Create("Dress");
        Rig(dress->transform(), 60);
        pose = dress->AddComponent<MasterPose>();
    }
};

void BM_MasterPoseJoin60On60(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.pose->JoinBones(scene.master);
        benchmark::DoNotOptimize(scene.pose->joins().data());
    }
    state.counters["joins"] = static_cast<double>(scene.pose->joins().size());
    engine::Application::Reset();
}
BENCHMARK(BM_MasterPoseJoin60On60)->Unit(benchmark::kMicrosecond);

void BM_MasterPoseStepCopy60(benchmark::State& state) {
    Scene scene;
    scene.pose->JoinBones(scene.master);
    for (auto _ : state) {
        scene.pose->CopyPose();
        benchmark::ClobberMemory();
    }
    state.counters["joins"] = static_cast<double>(scene.pose->joins().size());
    engine::Application::Reset();
}
BENCHMARK(BM_MasterPoseStepCopy60)->Unit(benchmark::kMicrosecond);

} // namespace
