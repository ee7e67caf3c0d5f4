#pragma once
// Operations on a book profile: the ink state per language, saved outfits by name, characteristics,
// phone-chat lines, moving to the next chapter, restarting the book or the current chapter from the
// chapter snapshots, reopening a completed book that has grown, and the repair of older records. Each
// changes the record in place and saves nothing; texts compare exactly. Languages are language numbers.
#include "ink/BookProfileData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

class LibraryManager;

class BookProfileHelper {
public:
    /// The stored ink state of the language; a language without an entry gets one with an empty state.
    static std::string StateByLanguage(BookProfileData& profile, int32_t language);
    /// Sets the state of the first entry of the language, adding one when there is none.
    static void SetStateByLanguage(BookProfileData& profile, int32_t language, const std::string& state);

    /// The outfit worn now; nullptr when none.
    static Equipment* GetCurrentEquipment(BookProfileData& profile);
    /// The first saved outfit of that name; nullptr when none.
    static Equipment* GetEquipmentByName(BookProfileData& profile, const std::string& name);
    /// Replaces the saved outfit of the same name (if any) by `equipment`, now the last one.
    static void AddEquipment(BookProfileData& profile, Equipment equipment);

    /// Back to the start of the book; the id, purchases, answers, snapshots, age confirmation and a few
    /// settings stay.
    static void RestartBook(BookProfileData& profile);
    /// Rewinds to the start of the current chapter, or of the previous one when the current one was not
    /// played (or the book was finished); at chapter 0 restarts the book. A chapter left below 0 becomes
    /// 0, so the record can always start a chapter.
    static void RestartChapter(BookProfileData& profile, const LibraryManager& library);
    /// RestartChapter without the step back (not used by the game).
    static void DEBUG_RestartChapter(BookProfileData& profile, const LibraryManager& library);
    /// Reopens a completed book whose chapter list has grown: clears the completion and stores the
    /// starting ink state of the chapter now current, for the language.
    static void CheckOnNotComplete(BookProfileData& profile, const LibraryManager& library, int32_t language);
    /// Moves a record of the older outfit form to the current outfit.
    static void TransitionToNewEquipmentSystem(BookProfileData& profile);
    /// Moves to the next chapter with a clean stage; the outfit at its start is a copy of the current one.
    static void GoToNextChapter(BookProfileData& profile);

    /// Sets a characteristic, adding it when absent.
    static void SetParameter(BookProfileData& profile, const std::string& name, int32_t value);
    /// Appends a phone-chat line to the current chapter's chat with the companion; nothing for no text.
    static void AddChatHistory(BookProfileData& profile, const std::string& name, bool isMainChar,
                               const std::string& text, const std::string& image);
    /// All lines written with the companion, chapter by chapter (the older pairs left out).
    static std::vector<ChatTriple> GetChatHistory(const BookProfileData& profile, const std::string& name);

    /// Repairs a record written in an older form (outfit, Russian ink state, chat lines); running it
    /// again changes nothing.
    static void CheckAndFixOldSave(BookProfileData& profile);

private:
    static void ClearChapterState(BookProfileData& profile);
    static void ClearChat(BookProfileData& profile);
    static void ReplaceEquipment(BookProfileData& profile);
    static void ResetParameters(BookProfileData& profile);
    static void ResetInkVariables(BookProfileData& profile);
};

} // namespace Quorvane::Talewind
