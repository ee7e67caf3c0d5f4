/*
 * Keeps a list of holds on UI input and switches the event system off while any remain. SetBlocker
 * adds a hold and starts its timer; ResetBlocker and the timer each remove one entry by identity,
 * then let TryReset enable input if the list is empty.
 */
#include "foundation/ui/EventSystemManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <algorithm>

void EventSystemManager::Awake() {
    // A second copy destroys its whole object and returns before it can replace the shared
    // instance.
    if (instance.Get()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _eventSystem = GetComponent<ui::EventSystem>();
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

int64_t EventSystemManager::Identity(const engine::Component* blocker) {
    // The address serves only as a number to compare, so an entry may outlive its blocker.
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(blocker));
}

void EventSystemManager::SetBlocker(engine::Component* blocker) {
    int64_t identity = Identity(blocker);
    _blockers.push_back(identity);
    if (ui::EventSystem* es = _eventSystem.Get()) es->SetEnabled(false);
    StartCoroutine(ResetBlockerByTimer(identity));
}

bool EventSystemManager::RemoveOne(int64_t identity) {
    auto it = std::find(_blockers.begin(), _blockers.end(), identity);
    if (it == _blockers.end()) return false;
    _blockers.erase(it);
    return true;
}

void EventSystemManager::ResetBlocker(engine::Component* blocker) {
    if (RemoveOne(Identity(blocker))) TryReset();
}

void EventSystemManager::TryReset() {
    if (!_blockers.empty()) return;
    if (ui::EventSystem* es = _eventSystem.Get()) es->SetEnabled(true);
}

engine::Task<void> EventSystemManager::ResetBlockerByTimer(int64_t identity) {
    co_await engine::Delay(maxBlockTime);
    if (RemoveOne(identity)) TryReset();
}
