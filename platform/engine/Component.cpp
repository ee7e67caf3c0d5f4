/*
 * Keeps the coroutines a component has started and cancels them on request or on destruction;
 * enabling goes through ObjectSystem.
 */
#include "engine/Component.h"

#include "engine/Debug.h"
#include "engine/ObjectSystem.h"

namespace engine {

// The copy takes over the enabled flag alone: it begins with no game object, not woken and without
// the other's routines.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() {
    for (auto& core : _routines) {
        TaskScheduler::Cancel(core);
    }
}

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

void Component::SetEnabled(bool value) { ObjectSystem::SetComponentEnabled(*this, value); }

Coroutine Component::StartCoroutine(Task<void> routine) {
    if (!routine.valid()) {
        return {};
    }
    auto core = std::static_pointer_cast<TaskCore>(routine.state());
    if (!_on) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (_gameObject ? _gameObject->name : std::string()) + "' is inactive!");
        // The routine has already run to its first await, so refusing it means cancelling what is
        // left.
        TaskScheduler::Cancel(core);
        return {};
    }
    if (core->done) {
        return {core};
    }
    // Finished routines are dropped at each start, which keeps the list from growing.
    std::erase_if(_routines, [](const std::shared_ptr<TaskCore>& c) { return c->done; });
    _routines.push_back(core);
    return {core};
}

void Component::StopCoroutine(const Coroutine& routine) {
    if (!routine.core) {
        return;
    }
    std::erase(_routines, routine.core);
    TaskScheduler::Cancel(routine.core);
}

void Component::StopAllCoroutines() {
    // Emptied before cancelling, so code run by a cancellation can't change the list being walked.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& core : routines) {
        TaskScheduler::Cancel(core);
    }
}

} // namespace engine
