/*
 * Plays the reader's part on a UIPhone by stepping frames until a control is ready, and turns the
 * chat into short strings that a test can compare as one list. PhoneMessages reads the bubbles on
 * screen and ChatLines the recorded history. Both mark the sides with "<" and ">", but a picture
 * reads "+picture" in the first and carries its item's name in the second. The fixture puts the
 * real phone into both factories in SetUp, and Reopen must do so again because the new scene has
 * its own container.
 */
#include "PhoneChapter.h"

#include "base/Strings.h"
#include "engine/Application.h"
#include "ink/BookProfileHelper.h"

#include <algorithm>

namespace Quorvane::Talewind::stagetest {

namespace {

void Frame() { engine::Application::Step(1.0 / 60.0); }

} // namespace

void DressPhoneBook(LibBook& book) {
    book.itemsAtlasName = "items";
    LibItem letter;
    letter.name = "letter";
    letter.icon = "letter";
    LibItem ring;
    ring.name = "ring";
    ring.icon = "ring";
    book.items = {letter, ring};
    for (LibCharacter& character : book.characters) {
        character.names = {{10, *character.name}};
        if (character.name == "Leo") character.icon = "ring";
    }
}

std::vector<std::string> PhoneMessages(const UIPhone& phone) {
    std::vector<std::string> out;
    engine::Transform* list = phone.messagesParent.Get();
    const auto& in = phone.Bubbles(true);
    for (int i = 0; i < list->childCount(); ++i) {
        engine::GameObject* row = list->GetChild(i)->gameObject();
        if (!row->activeSelf()) continue;
        auto* message = row->GetComponent<UIMessage>();
        // The side comes from membership in Bubbles(true), not from the bubble itself, so a row
        // missing from that list counts as the hero's.
        const bool inbox = std::any_of(in.begin(), in.end(), [&](const auto& ref) { return ref.Get() == message; });
        const bool picture = message->image->gameObject()->activeSelf();
        out.push_back((inbox ? "<" : ">") + message->message->text() + (picture ? "+picture" : ""));
    }
    return out;
}

std::vector<std::string> ChatLines(const BookProfileData& profile, const std::string& name) {
    std::vector<std::string> out;
    for (const ChatTriple& line : BookProfileHelper::GetChatHistory(profile, name)) {
        out.push_back((line.Item1 ? ">" : "<") + base::Trim(line.Item2) + (line.Item3.empty() ? "" : "+" + line.Item3));
    }
    return out;
}

bool TapPhone(UIPhone& phone) {
    engine::GameObject* control = phone.continueBtn->gameObject();
    for (int i = 0; i < 600 && !control->activeInHierarchy(); ++i) Frame();
    if (!control->activeInHierarchy()) return false;
    ui::PointerEventData e;
    phone.continueBtn->OnPointerClick(e);
    return true;
}

bool PressAnswer(UIPhone& phone, size_t index) {
    // Answer 1 needs two responses, hence "<=" in the wait and in the check after it.
    for (int i = 0; i < 600 && phone.responses().size() <= index; ++i) Frame();
    if (phone.responses().size() <= index) return false;
    ResponceButton* button = phone.responses()[index].Get();
    for (int i = 0; i < 120 && !button->button()->interactable(); ++i) Frame();
    ui::PointerEventData e;
    button->button()->OnPointerClick(e);
    return true;
}

void PhoneChapterTest::SetUp() {
    ChapterTest::SetUp();
    DressPhoneBook(scene->book);
    UseRealPhone();
}

void PhoneChapterTest::UseRealPhone() {
    phone = scene->PhoneChat();
    // The factory lambdas keep this raw pointer, so they hold good for as long as this scene
    // lives.
    auto* self = scene.get();
    scene->container.Resolve<DialogueFactory::Screens>()->Set(DialogueFactory::DialogueType::Phone,
                                                              [self](di::DiContainer&) { return self->PhoneChat(); });
    scene->container.Resolve<ChoicesFactory::Screens>()->Set(ChoicesFactory::ChoicesType::Phone,
                                                             [self](di::DiContainer&) { return self->PhoneChat(); });
}

void PhoneChapterTest::Reopen() {
    // Profile and book are copied out first, because the reset destroys the scene that holds them.
    BookProfileData saved = scene->profile;
    LibBook book = scene->book;
    scene.reset();
    engine::Application::Step(0);
    auto made = std::make_unique<testing::RunnerScene>(saved, engine::SystemLanguage::English, book);
    // The raw pointer is taken before the move empties made; scene owns the object from then on.
    runnerScene = made.get();
    scene = std::move(made);
    characters = scene->characters;
    locations = scene->locations;
    UseRealPhone();
}

void PhoneChapterTest::ReachLeosQuestion() {
    runnerScene->Start();
    ASSERT_TRUE(StepUntil([&] { return LastText().find("A quiet evening") != std::string::npos; }));
    Next();
    ASSERT_TRUE(WaitForMessage("Are you awake?"));
    ASSERT_TRUE(TapPhone(*phone));
    ASSERT_TRUE(WaitForMessage("I am now."));
    ASSERT_TRUE(TapPhone(*phone));
    ASSERT_TRUE(WaitForMessage("That seal!"));
}

bool PhoneChapterTest::WaitForMessage(const std::string& words) {
    for (int i = 0; i < 3600; ++i) {
        const auto shown = Messages();
        // Looks at the newest bubble alone, so words that a later message has already followed are
        // not found.
        if (!shown.empty() && shown.back().find(words) != std::string::npos) return true;
        Step();
    }
    return false;
}

} // namespace Quorvane::Talewind::stagetest
