#pragma once
// The player side that quests read: the quests the game server offers and the player's own quest
// records, both the cached stored values of the scene's player facade.
#include "content/preferences/AvailableQuestsInfo.h"
#include "content/preferences/SaveQuests.h"

namespace Talewind {

class IQuestable {
public:
    virtual ~IQuestable() = default;

    virtual AvailableQuestsInfo& AvailableQuests() = 0;
    virtual SaveQuests& Quests() = 0;
};

} // namespace Talewind
