/*
 * Destroys the objects of the previous trackers, skipping references that yield none, then empties
 * the list.
 */
#include "profile/QuestController.h"

namespace Talewind {

void QuestController::Create(IQuestable&) {
    for (const auto& tracker : _trackers) {
        if (engine::GameObject* go = tracker.Get()) engine::Object::Destroy(go);
    }
    _trackers.clear();
}

} // namespace Talewind
