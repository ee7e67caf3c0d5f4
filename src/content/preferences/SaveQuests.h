#pragma once
// Saved quest progress, stored as JSON in "QuestsPreference": per quest, per quest action, the
// completed-chapter records. The complete-chapter quest action names its record
// `CompleteChapterQuestActionComponent::Save`.
#include "content/saves/Keys.h"
#include "foundation/utilities/Record.h"
#include "foundation/utilities/SerializedDictionary.h"

#include <vector>

namespace Talewind {

/// A chapter completed for a quest action.
class CompleteChapterQuestSave {
public:
    Game::Books::Book::Item bookItem;
    int32_t chapterIndex = -1;
    NIMBREL_RECORD(CompleteChapterQuestSave, bookItem, chapterIndex)
};

class SaveQuestAction {
public:
    std::vector<CompleteChapterQuestSave> completeChapterQuestActionSave;
    std::vector<CompleteChapterQuestSave>& CompleteChapterQuestActionSave() { return completeChapterQuestActionSave; }
    NIMBREL_RECORD(SaveQuestAction, completeChapterQuestActionSave)
};

class SaveQuestActions {
public:
    using Actions = Nimbrel::Utilities::SerializedDictionary<QuestActions::QuestActionItem, SaveQuestAction>;
    Actions actions;
    /// The action's record, created and stored when missing.
    SaveQuestAction& Get(const QuestActions::QuestActionItem& item) { return actions[item]; }
    NIMBREL_RECORD(SaveQuestActions, actions)
};

class SaveQuest {
public:
    SaveQuestActions questActions;
    SaveQuestActions& QuestActions() { return questActions; }
    NIMBREL_RECORD(SaveQuest, questActions)
};

class SaveQuests {
public:
    using Quests = Nimbrel::Utilities::SerializedDictionary<Talewind::Quests::Quest::Item, SaveQuest>;
    Quests quests;
    /// The quest's record, created and stored when missing.
    SaveQuest& Get(const Talewind::Quests::Quest::Item& item) { return quests[item]; }
    NIMBREL_RECORD(SaveQuests, quests)
};

} // namespace Talewind
