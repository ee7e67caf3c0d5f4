/*
 * Rewrites a BookProfileData in place; the record passed in is the state the operations share. A
 * rewind first settles profile.chapter in RestartChapter; the clearing steps of
 * DEBUG_RestartChapter then read that index to choose what to drop and which snapshot to restore
 * from. An older record needs CheckAndFixOldSave before TransitionToNewEquipmentSystem, because
 * the first builds the "default" outfit the second falls back to. Lookups return pointers into the
 * record's vectors, which may dangle once such a vector grows or shrinks.
 */
#include "ink/BookProfileHelper.h"

#include "engine/Debug.h"
#include "ink/ChapterStory.h"
#include "ink/library/FirstMatch.h"
#include "ink/library/LibBookHelper.h"
#include "ink/library/LibraryManager.h"
#include "inkrt/Story.h"

#include <algorithm>

namespace Quorvane::Talewind {

namespace {

constexpr int32_t kRussian = 30;

BookStateInLanguage* StateEntry(BookProfileData& profile, int32_t language) {
    return FirstMatch(profile.bookStates, [language](const BookStateInLanguage& s) { return s.language == language; });
}

// The first snapshot of the finished chapter `chapter`; nullptr when none.
const ChapterResumeProfileData* SnapshotOf(const BookProfileData& profile, int32_t chapter) {
    return FirstMatch(profile.chapterResumes, [chapter](const ChapterResumeProfileData& r) { return r.chapter == chapter; });
}

// The snapshot of the latest finished chapter before the current one; nullptr when none.
const ChapterResumeProfileData* LatestSnapshotBefore(const BookProfileData& profile) {
    // Gaps are stepped over: at chapter 3 with snapshots of 0 and 1, index 2 finds nothing and 1
    // is returned. At chapter 0 or below the loop does not run.
    for (int32_t i = profile.chapter - 1; i >= 0; --i) {
        if (const auto* snapshot = SnapshotOf(profile, i)) return snapshot;
    }
    return nullptr;
}

// Leaves phoneCharacter and enabledSound alone; GoToNextChapter resets those two itself.
void ClearStage(BookProfileData& profile) {
    profile.isPhone = false;
    profile.faded = false;
    profile.location.clear();
    profile.music.clear();
    profile.locationPos = 0.0f;
    profile.darken = 0.0f;
    profile.charactersPos.clear();
    profile.silhoutteCharacters.clear();
}

} // namespace

std::string BookProfileHelper::StateByLanguage(BookProfileData& profile, int32_t language) {
    if (const auto* entry = StateEntry(profile, language)) return entry->bookState;
    // Asking for a state can therefore change the record. An empty result does not tell a new
    // entry from one whose text was cleared.
    profile.bookStates.push_back(BookStateInLanguage{"", language});
    return "";
}

void BookProfileHelper::SetStateByLanguage(BookProfileData& profile, int32_t language, const std::string& state) {
    if (auto* entry = StateEntry(profile, language)) {
        entry->bookState = state;
    } else {
        profile.bookStates.push_back(BookStateInLanguage{state, language});
    }
}

Equipment* BookProfileHelper::GetCurrentEquipment(BookProfileData& profile) {
    return profile.equipment ? &*profile.equipment : nullptr;
}

Equipment* BookProfileHelper::GetEquipmentByName(BookProfileData& profile, const std::string& name) {
    return FirstMatch(profile.equipments, [&name](const Equipment& e) { return e.name == name; });
}

void BookProfileHelper::AddEquipment(BookProfileData& profile, Equipment equipment) {
    auto& saved = profile.equipments;
    auto same = std::find_if(saved.begin(), saved.end(), [&](const Equipment& e) { return e.name == equipment.name; });
    if (same != saved.end()) saved.erase(same);
    saved.push_back(std::move(equipment));
}

void BookProfileHelper::RestartBook(BookProfileData& profile) {
    profile.chapter = 0;
    profile.enableSaving = true;
    profile.isBookComplete = false;
    profile.isChapterStarted = false;
    // Must be emptied along with bookStates: CheckAndFixOldSave would otherwise copy this text
    // back as the Russian state.
    profile.currentBookState.clear();
    profile.currentEquipment.clear();
    profile.mainCharacterName.clear();
    profile.equipment.reset();
    profile.equipmentOnChapterStart.reset();
    ClearStage(profile);
    profile.equipments.clear();
    profile.bookStates.clear();
    profile.chatHistories.clear();
    profile.parameters.clear();
    profile.inkVariables.clear();
}

void BookProfileHelper::RestartChapter(BookProfileData& profile, const LibraryManager& library) {
    if (const LibBook* book = library.GetBookByID(profile.bookID)) {
        const auto count = static_cast<int32_t>(book->chapters.size());
        // After the last of 5 chapters the index is 5, one past the end, so the rewind goes to 4.
        // An unknown book or an index outside the list gets no step back.
        if (profile.chapter == count) {
            profile.chapter = count - 1;
        } else if (profile.chapter >= 0 && profile.chapter < count) {
            // A chapter that is coming soon or not started has nothing to rewind, so the one
            // before it is taken. From an unstarted chapter 0 this gives -1, which
            // DEBUG_RestartChapter raises to 0 at its end.
            if (book->chapters[profile.chapter].isComingSoon || !profile.isChapterStarted) --profile.chapter;
        }
    }
    DEBUG_RestartChapter(profile, library);
}

void BookProfileHelper::DEBUG_RestartChapter(BookProfileData& profile, const LibraryManager&) {
    if (profile.chapter == 0) {
        RestartBook(profile);
        return;
    }
    // These steps read profile.chapter, so a negative index is raised only after them. At -1
    // ResetParameters clears the characteristics; raised to 0 beforehand, it would return early
    // and keep them.
    ClearChapterState(profile);
    ClearChat(profile);
    ReplaceEquipment(profile);
    ResetParameters(profile);
    ResetInkVariables(profile);
    // A chapter is run by its index: a record stepped back before the first chapter starts that one.
    if (profile.chapter < 0) profile.chapter = 0;
}

void BookProfileHelper::ClearChapterState(BookProfileData& profile) {
    profile.enableSaving = true;
    profile.currentBookState.clear();
    for (auto& state : profile.bookStates) state.bookState.clear();
    ClearStage(profile);
    profile.isBookComplete = false;
    profile.isChapterStarted = false;
}

void BookProfileHelper::ClearChat(BookProfileData& profile) {
    // Popping from the back relies on chapters standing in ascending order, as it stops at the
    // first earlier one. With 0, 1 and 2 stored and chapter 1 current, only 0 stays; a companion
    // left without chapters keeps an empty entry.
    for (auto& chat : profile.chatHistories) {
        auto& chapters = chat.chapters;
        while (!chapters.empty() && chapters.back().chapter >= profile.chapter) chapters.pop_back();
    }
}

void BookProfileHelper::ReplaceEquipment(BookProfileData& profile) {
    // Only the nearest snapshot is asked; if it holds no outfit, older ones are not searched and
    // the outfit from the chapter's start is used. With neither, CopyOf gives the empty outfit, so
    // profile.equipment is set in every case.
    const auto* snapshot = LatestSnapshotBefore(profile);
    const std::optional<Equipment>& source =
        snapshot && snapshot->equipment ? snapshot->equipment : profile.equipmentOnChapterStart;
    profile.equipment = Equipment::CopyOf(source);
}

void BookProfileHelper::ResetParameters(BookProfileData& profile) {
    if (profile.chapter == 0) return;
    const auto* snapshot = LatestSnapshotBefore(profile);
    // Having no snapshot clears the characteristics, but a snapshot that holds none leaves the
    // current ones in place.
    if (!snapshot) {
        profile.parameters.clear();
    } else if (!snapshot->parameters.empty()) {
        profile.parameters = snapshot->parameters;
    }
}

void BookProfileHelper::ResetInkVariables(BookProfileData& profile) {
    profile.inkVariables.clear();
    if (profile.chapter == 0) return;
    // Unlike the outfit and characteristics, the variables come from the directly preceding
    // chapter or not at all: at chapter 3 only the snapshot of 2 will do, otherwise they stay
    // empty.
    if (const auto* snapshot = SnapshotOf(profile, profile.chapter - 1)) profile.inkVariables = snapshot->inkVariables;
}

void BookProfileHelper::CheckOnNotComplete(BookProfileData& profile, const LibraryManager& library, int32_t language) {
    if (!profile.isBookComplete) return;
    const LibBook* book = library.GetBookByID(profile.bookID);
    // A book finished with 5 chapters stands at index 5, which is out of range until a sixth is
    // added; until then it stays complete.
    if (!book || profile.chapter < 0 || profile.chapter >= static_cast<int32_t>(book->chapters.size())) return;
    const std::string inkPath = LibBookHelper::InkPathByLanguage(book->chapters[profile.chapter], language).value_or("");
    // A chapter without a path for this language still reopens the book, but no ink state is
    // stored.
    if (inkPath.empty()) {
        profile.isBookComplete = false;
        return;
    }
    std::string failure;
    const auto story = ChapterStory::Load(inkPath, failure);
    if (!story) {
        // The completion flag is still set here, so a later call tries the load again.
        engine::Debug::LogWarning("[BookProfileHelper] " + failure);
        return;
    }
    profile.isBookComplete = false;
    SetStateByLanguage(profile, language, story->state().ToJson());
}

void BookProfileHelper::TransitionToNewEquipmentSystem(BookProfileData& profile) {
    if (profile.equipment) return;
    const Equipment* saved = GetEquipmentByName(profile, profile.currentEquipment);
    if (!saved) saved = GetEquipmentByName(profile, "default");
    if (!saved) return;
    Equipment current = Equipment::CopyOf(saved);
    // CopyOf drops the older single accessory, so it is carried into the list here. Values of 0
    // and below are not carried over.
    if (saved->accessoryID > 0 && current.accessoryIDs.empty()) current.accessoryIDs.push_back(saved->accessoryID);
    profile.equipment = std::move(current);
}

void BookProfileHelper::GoToNextChapter(BookProfileData& profile) {
    // Not limited by the book's length: leaving the last of 5 chapters gives 5, the value
    // RestartChapter takes as a finished book.
    ++profile.chapter;
    profile.isChapterStarted = false;
    ClearStage(profile);
    profile.phoneCharacter.clear();
    profile.enableSaving = true;
    profile.enabledSound = true;
    // ReplaceEquipment falls back to this copy on a rewind, so it must not follow later changes of
    // the worn outfit.
    profile.equipmentOnChapterStart = Equipment::CopyOf(profile.equipment);
}

void BookProfileHelper::SetParameter(BookProfileData& profile, const std::string& name, int32_t value) {
    profile.parameters[name] = value;
}

void BookProfileHelper::AddChatHistory(BookProfileData& profile, const std::string& name, bool isMainChar,
                                       const std::string& text, const std::string& image) {
    if (text.empty()) return;
    ChatHistory* chat = FirstMatch(profile.chatHistories, [&name](const ChatHistory& c) { return c.name == name; });
    if (!chat) chat = &profile.chatHistories.emplace_back(ChatHistory{name, {}});
    const int32_t chapter = profile.chapter;
    ChatChapterHistory* lines = FirstMatch(chat->chapters, [chapter](const ChatChapterHistory& c) { return c.chapter == chapter; });
    if (!lines) {
        lines = &chat->chapters.emplace_back();
        // A new entry starts with chapter 1, so the index must be set: the search above and
        // ClearChat go by it.
        lines->chapter = chapter;
    }
    lines->chatNew.push_back(ChatTriple{isMainChar, text, image});
}

std::vector<ChatTriple> BookProfileHelper::GetChatHistory(const BookProfileData& profile, const std::string& name) {
    std::vector<ChatTriple> lines;
    const ChatHistory* chat = FirstMatch(profile.chatHistories, [&name](const ChatHistory& c) { return c.name == name; });
    if (!chat) return lines;
    for (const auto& chapter : chat->chapters) lines.insert(lines.end(), chapter.chatNew.begin(), chapter.chatNew.end());
    return lines;
}

void BookProfileHelper::CheckAndFixOldSave(BookProfileData& profile) {
    if (profile.curBodyID > 0 && !GetEquipmentByName(profile, "default")) {
        Equipment old;
        old.name = "default";
        old.bodyID = profile.curBodyID;
        old.wearID = profile.curWearID;
        old.hairID = profile.curHairID;
        old.hairColor = profile.curHairColor;
        AddEquipment(profile, std::move(old));
    }
    // StateByLanguage adds the Russian entry if it is absent, and the next call fills it. A state
    // already stored there wins over the older text.
    if (!profile.currentBookState.empty() && StateByLanguage(profile, kRussian).empty()) {
        SetStateByLanguage(profile, kRussian, profile.currentBookState);
    }
    for (auto& chat : profile.chatHistories) {
        for (auto& chapter : chat.chapters) {
            // Chapters that already have new lines are skipped, or a second run would double them.
            // Run this before AddChatHistory: one new line in a chapter of older pairs would keep
            // those pairs from being converted.
            if (chapter.chat.empty() || !chapter.chatNew.empty()) continue;
            for (const auto& pair : chapter.chat) chapter.chatNew.push_back(ChatTriple{pair.Item1, pair.Item2, ""});
        }
    }
}

} // namespace Quorvane::Talewind
