#pragma once
// Switches all UI input off while any blocker holds it; every block lifts itself after maxBlockTime.
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/EventSystem.h"

#include <cstdint>
#include <vector>

class EventSystemManager : public engine::Component {
public:
    /// The live service, or nullptr.
    static EventSystemManager* Instance() { return instance.Get(); }
    static void SetInstance(EventSystemManager* value) { instance = value; }

    /// Seconds after which a block lifts by itself.
    float maxBlockTime = 5;

    /// Adds one entry for `blocker`, disables input and starts the entry's timed release.
    void SetBlocker(engine::Component* blocker);
    /// Removes one entry of `blocker` (if any) and enables input again when none is left.
    void ResetBlocker(engine::Component* blocker);
    void TryReset();
    size_t blockerCount() const { return _blockers.size(); }

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    static inline engine::ObjectRef<EventSystemManager> instance;
    static int64_t Identity(const engine::Component* blocker);
    bool RemoveOne(int64_t identity);
    engine::Task<void> ResetBlockerByTimer(int64_t identity);

    engine::ObjectRef<ui::EventSystem> _eventSystem;
    std::vector<int64_t> _blockers;
};
