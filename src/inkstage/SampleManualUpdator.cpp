/*
 * Takes over a renderer's stepping in Start; after that Update decides whether a pose is due and
 * LateUpdate finishes that pose, with doLateUpdate carrying the decision between them.
 */
#include "inkstage/SampleManualUpdator.h"

#include "engine/Time.h"
#include "skeleton/SkeletonAnimatorRenderer.h"

#include <cmath>

namespace Quorvane::Talewind {

skeleton::SkeletonAnimatorRenderer* SampleManualUpdator::Component() {
    if (!_component) _component = GetComponent<skeleton::SkeletonAnimatorRenderer>();
    return _component.Get();
}

void SampleManualUpdator::ForceUpdate() {
    auto* renderer = Component();
    if (!renderer) return;
    renderer->Update(0);
    renderer->LateUpdate();
}

void SampleManualUpdator::Start() {
    auto* renderer = Component();
    if (!renderer) return;
    renderer->Initialize(false);
    renderer->keepStateWhenDisabled = true;
    renderer->updateAutomatically = false;
    ForceUpdate();
}

void SampleManualUpdator::Update() {
    accumulator += engine::Time::deltaTime();
    if (accumulator <= timeBetweenFrames) return;
    // Only the remainder is kept: at an interval of 0.04 a gathered 0.1 leaves 0.02, so a long
    // frame gives one pose, not two.
    accumulator = std::fmod(accumulator, timeBetweenFrames);
    if (auto* renderer = Component()) renderer->Update(timeBetweenFrames);
    doLateUpdate = true;
}

void SampleManualUpdator::LateUpdate() {
    if (!doLateUpdate) return;
    doLateUpdate = false;
    if (auto* renderer = Component()) renderer->LateUpdate();
}

} // namespace Quorvane::Talewind
