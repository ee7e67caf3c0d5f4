#pragma once
// The progress record of one ink book for one player, and its nested records. Plain data: every field
// is public and checks nothing; the operations on it are BookProfileHelper's.
//
// Stored form (JSON, the same in both shells): one object per record, one member per field in the order
// declared below, named as the field; every field is written (empty lists, null outfits); maps are
// objects in entry order, an int key written as its decimal text; a chat line is {"Item1","Item2"} (the
// older pair) or {"Item1","Item2","Item3"}; the book record ends with the written-only "ChapterIdx"
// (chapter + 1), ignored when read. Ink variables are written by kind (whole numbers as integers, read
// back as 64-bit integers; decimals as numbers; texts; flags; lists in the ink runtime's saved form).
// Reading starts from the defaults; missing or null members keep them, unknown members are skipped.
#include "ink/CharacterDirection.h"
#include "ink/EntryMap.h"
#include "ink/InkVariableValue.h"
#include "ink/OfferData.h"
#include "ink/RecordJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Talewind {

/// An outfit of the book's wardrobe character; -1 means none.
struct Equipment {
    /// Name of a saved outfit ("default" for the one rebuilt from an older save).
    std::string name;
    int32_t bodyID = -1;
    int32_t hairID = -1;
    int32_t wearID = -1;
    /// Older form: a single accessory.
    int32_t accessoryID = -1;
    std::vector<int32_t> accessoryIDs;
    /// Index into the hair style's colours.
    int32_t hairColor = 0;

    Equipment() = default;
    /// A copy of another outfit without the older single accessory (which stays -1); a copy of no outfit
    /// is the empty outfit.
    static Equipment CopyOf(const Equipment* source);
    static Equipment CopyOf(const std::optional<Equipment>& source) { return CopyOf(source ? &*source : nullptr); }

    TALEWIND_RECORD_FIELDS(Equipment, name, bodyID, hairID, wearID, accessoryID, accessoryIDs, hairColor)
    bool operator==(const Equipment&) const = default;
};

/// One choice point answered in a chapter.
struct Question {
    std::string questionId;
    /// The answers chosen there, in the order chosen.
    std::vector<int32_t> answerIndexes;

    TALEWIND_RECORD_FIELDS(Question, questionId, answerIndexes)
    bool operator==(const Question&) const = default;
};

/// The snapshot of a finished chapter.
struct ChapterResumeProfileData {
    InkVariables inkVariables;
    EntryMap<std::string, int32_t> parameters;
    int32_t chapter = 0;
    int32_t stars = 0;
    std::optional<Equipment> equipment;

    TALEWIND_RECORD_FIELDS(ChapterResumeProfileData, inkVariables, parameters, chapter, stars, equipment)
    bool operator==(const ChapterResumeProfileData&) const = default;
};

/// The ink story state of the current chapter in one language.
struct BookStateInLanguage {
    std::string bookState;
    /// Language number (10 English, 27 Polish, 28 Portuguese, 30 Russian, 34 Spanish).
    int32_t language = 10;

    TALEWIND_RECORD_FIELDS(BookStateInLanguage, bookState, language)
    bool operator==(const BookStateInLanguage&) const = default;
};

/// The older form of a phone-chat line: (isMainChar, text).
struct ChatPair {
    bool Item1 = false;
    std::string Item2;

    TALEWIND_RECORD_FIELDS(ChatPair, Item1, Item2)
    bool operator==(const ChatPair&) const = default;
};

/// A phone-chat line: (isMainChar, text, image); image is "" for a text line.
struct ChatTriple {
    bool Item1 = false;
    std::string Item2;
    std::string Item3;

    TALEWIND_RECORD_FIELDS(ChatTriple, Item1, Item2, Item3)
    bool operator==(const ChatTriple&) const = default;
};

/// The lines written with one companion in one chapter.
struct ChatChapterHistory {
    int32_t chapter = 1;
    std::vector<ChatPair> chat;
    std::vector<ChatTriple> chatNew;

    TALEWIND_RECORD_FIELDS(ChatChapterHistory, chapter, chat, chatNew)
    bool operator==(const ChatChapterHistory&) const = default;
};

/// The phone chat with one companion.
struct ChatHistory {
    std::string name;
    /// In the order created.
    std::vector<ChatChapterHistory> chapters;

    TALEWIND_RECORD_FIELDS(ChatHistory, name, chapters)
    bool operator==(const ChatHistory&) const = default;
};

struct BookProfileData {
    /// While false the runner stores neither the ink state, the ink variables nor the record.
    bool enableSaving = true;
    /// Id of the library's book.
    int32_t bookID = -1;
    /// Index of the current chapter, from 0; the number of chapters once the last one is finished.
    int32_t chapter = -1;
    std::string location;
    float locationPos = 0.0f;
    float darken = 0.0f;
    std::string music;
    bool isPhone = false;
    bool faded = false;
    /// Hex colour of the last fade-out; none until one.
    std::optional<std::string> fadeColor;
    std::string phoneCharacter;
    bool enabledSound = true;
    EntryMap<std::string, CharacterDirection> charactersPos;
    /// Older saves: name of the saved outfit in use.
    std::string currentEquipment;
    std::string mainCharacterName;
    /// Saved outfits, at most one per name.
    std::vector<Equipment> equipments;
    std::vector<int32_t> purchasedDresses;
    std::vector<int32_t> purchasedHairs;
    /// The outfit the hero wears now.
    std::optional<Equipment> equipment;
    /// Per chapter index: the choice points answered there.
    EntryMap<int32_t, std::vector<Question>> questions;
    /// Per chapter index: the ink path of each answer chosen there, in order.
    EntryMap<int32_t, std::vector<std::string>> chosenResponces;
    /// One snapshot per finished chapter, in the order finished.
    std::vector<ChapterResumeProfileData> chapterResumes;
    bool isBookComplete = false;
    bool isChapterStarted = false;
    /// At most one entry per language.
    std::vector<BookStateInLanguage> bookStates;
    std::vector<ChatHistory> chatHistories;
    /// Characteristics: ink variable name to value.
    EntryMap<std::string, int32_t> parameters;
    std::vector<std::string> silhoutteCharacters;
    std::optional<Equipment> equipmentOnChapterStart;
    /// Every ink variable as last saved, plus "CURRENT_PATH_STR".
    InkVariables inkVariables;
    bool confirmAgeRating = false;
    std::vector<OfferData> offers;
    std::vector<std::string> memoryItems;
    /// Older saves.
    int32_t curBodyID = -1;
    int32_t curHairID = -1;
    int32_t curWearID = -1;
    int32_t curHairColor = 0;
    /// Older saves: the ink state of the Russian text.
    std::string currentBookState;

    /// The 1-based chapter number.
    int32_t ChapterIdx() const { return chapter + 1; }

    /// The record's compact JSON text.
    std::string ToJson() const;
    /// Reads a record from JSON text into `out`. Text that is not JSON or a member of the wrong kind
    /// logs a warning naming the reason, leaves `out` as it was and gives false (with the reason in
    /// `error` when given).
    static bool TryFromJson(std::string_view json, BookProfileData& out, std::string* error = nullptr);

    TALEWIND_RECORD_FIELDS(BookProfileData, enableSaving, bookID, chapter, location, locationPos, darken, music,
                           isPhone, faded, fadeColor, phoneCharacter, enabledSound, charactersPos, currentEquipment,
                           mainCharacterName, equipments, purchasedDresses, purchasedHairs, equipment, questions,
                           chosenResponces, chapterResumes, isBookComplete, isChapterStarted, bookStates,
                           chatHistories, parameters, silhoutteCharacters, equipmentOnChapterStart, inkVariables,
                           confirmAgeRating, offers, memoryItems, curBodyID, curHairID, curWearID, curHairColor,
                           currentBookState)

    template <class J>
    void WriteWrittenOnly(J& json) const {
        RecordJson::AddMember(json, "ChapterIdx") = ChapterIdx();
    }
    /// The record as a member of another JSON document; reading throws RecordJson::ReadError and then
    /// leaves the record as it was.
    void WriteJson(RecordJson::Json& json) const { RecordJson::WriteRecord(json, *this); }
    void ReadJson(const RecordJson::Json& json) {
        BookProfileData read;
        RecordJson::ReadRecord(json, read);
        *this = std::move(read);
    }

    bool operator==(const BookProfileData&) const = default;
};

} // namespace Quorvane::Talewind
