#pragma once
// The phone chat (the real one, in its registered layout) in a book scene, with what its tests read of
// it. PhoneChapterTest makes it the Phone panel and choice screen of a scene whose chapter runner
// plays tests/fixtures/inkstage/phone.en.ink: Mia texts with Leo, who asks a question with two answers
// (the second priced 15), then the chat closes and opens again. The book's items atlas is the stage
// content's "items": the item "letter" shows the letter, Leo's portrait is the ring.
#include "StageContent.h"

#include "inkstage/UIPhone.h"

#include <string>
#include <vector>

namespace Quorvane::Talewind::stagetest {

/// The book as the phone tests give it: the atlas "items", the items "letter" and "ring", each
/// character's English name, and Leo's portrait (the ring).
void DressPhoneBook(LibBook& book);
/// The phone's active bubbles from the top of the list down: "<" (the companion's) or ">" (the
/// hero's), the words, and "+picture" when one shows.
std::vector<std::string> PhoneMessages(const UIPhone& phone);
/// The chat with `name` as recorded: "<" or ">", the words, and "+<item>" for a picture.
std::vector<std::string> ChatLines(const BookProfileData& profile, const std::string& name);
/// The reader's tap on the phone's continue control, once it is there (at most 10 s of frames).
bool TapPhone(UIPhone& phone);
/// The reader presses answer `index` once it is there and may be pressed.
bool PressAnswer(UIPhone& phone, size_t index);

class PhoneChapterTest : public ChapterTest {
protected:
    PhoneChapterTest() : ChapterTest("phone") {}
    void SetUp() override;

    /// The phone becomes the scene's Phone panel and choice screen.
    void UseRealPhone();
    /// A new scene on what the profile holds now, as when the reader leaves the book and comes back.
    void Reopen();
    /// Starts the chapter and reads on to Leo's question: the story panel's first line, then the chat's
    /// first two messages, each tapped on.
    void ReachLeosQuestion();
    /// Steps until the phone's newest bubble shows `words`; false after 60 s of game time.
    bool WaitForMessage(const std::string& words);
    std::vector<std::string> Messages() const { return PhoneMessages(*phone); }
    std::vector<std::string> Recorded() const { return ChatLines(scene->profile, "Leo"); }

    UIPhone* phone = nullptr;
};

} // namespace Quorvane::Talewind::stagetest
