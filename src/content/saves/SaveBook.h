#pragma once
// The progress save of one node book: its value parts, one scene-state record per chapter and one
// record per story character. Every part is created with the save; accessors create what is missing.
#include "content/saves/SaveBookChapter.h"
#include "content/saves/SaveBookCharacter.h"
#include "content/saves/SaveBookVariables.h"

namespace Talewind::Game {

class SaveBook {
public:
    SaveBookVariables variables;
    SaveBookCharacteristics characteristics;
    SaveBookSympathies sympathies;
    SaveBookChapters chapters;
    SaveBookCharacters characters;

    SaveBookVariables& Variables() { return variables; }
    SaveBookCharacteristics& Characteristics() { return characteristics; }
    SaveBookSympathies& Sympathies() { return sympathies; }
    SaveBookChapters& Chapters() { return chapters; }
    SaveBookCharacters& Characters() { return characters; }

    /// Resets what chapter `chapterIndex` recorded, in this order: variables, characteristics,
    /// sympathies, the chapter record (created first when missing), the characters.
    void ClearChapter(int32_t chapterIndex) {
        variables.Clear(chapterIndex);
        characteristics.Clear(chapterIndex);
        sympathies.Clear(chapterIndex);
        chapters.Get(chapterIndex).Clear();
        characters.Clear(chapterIndex);
    }

    NIMBREL_RECORD(SaveBook, variables, characteristics, sympathies, chapters, characters)
};

} // namespace Talewind::Game
