#pragma once
// The scene's quest trackers: one per quest action of the holder's available quests, then of its daily
// quests. No quest-action kind is built yet, so a rebuild only destroys the trackers of the previous
// one and makes none.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "profile/IQuestable.h"

#include <vector>

namespace Talewind {

class QuestController : public engine::Component {
public:
    /// Destroys the existing trackers and makes those of the holder's quests.
    void Create(IQuestable& holder);
    /// The trackers of the last rebuild.
    const std::vector<engine::ObjectRef<engine::GameObject>>& Trackers() const { return _trackers; }

protected:
    bool receivesUpdates() const override { return false; }

private:
    std::vector<engine::ObjectRef<engine::GameObject>> _trackers;
};

} // namespace Talewind
