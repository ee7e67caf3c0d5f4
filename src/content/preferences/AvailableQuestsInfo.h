#pragma once
// The quests the game server offers, kept in "AvailableQuestsPreference" between visits of the main
// screen. The game-server client names it `ServerController::AvailableQuestsInfo`.
#include "base/DateTime.h"
#include "content/saves/Keys.h"
#include "foundation/utilities/Record.h"

#include <string>
#include <vector>

namespace Talewind {

class AvailableQuestsInfo {
public:
    class QuestInfo {
    public:
        Quests::Quest::Item questItem;
        std::string name;
        Quests::Quest::Status status = Quests::Quest::Status::Incomplete;
        std::vector<QuestActions::QuestActionItem> actions;
        std::vector<PackActions::PackActionItem> rewards;
        NIMBREL_RECORD(QuestInfo, questItem, name, status, actions, rewards)
    };
    /// A daily quest; `timeEnd` is not part of the stored form (it reads back as today's date).
    class DailyQuestInfo {
    public:
        Quests::Quest::Item questItem;
        std::string name;
        Quests::Quest::Status status = Quests::Quest::Status::Incomplete;
        base::DateTime timeEnd = base::DateTime::Today();
        std::vector<QuestActions::QuestActionItem> actions;
        std::vector<PackActions::PackActionItem> rewards;
        NIMBREL_RECORD(DailyQuestInfo, questItem, name, status, actions, rewards)
    };

    std::vector<QuestInfo> quests;
    std::vector<DailyQuestInfo> dailyQuests;

    NIMBREL_RECORD(AvailableQuestsInfo, quests, dailyQuests)
};

} // namespace Talewind
