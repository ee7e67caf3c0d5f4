/*
 * Turns a story line into what the dialogue panel shows: a title, a stage name and a text with the
 * hero's name filled in. Run reads the parameters, Resolve matches the speaker against the book's
 * library, and a timer completes the command after the panel has received the line.
 */
#include "ink/commands/CmdShowText.h"

#include "engine/Debug.h"
#include "ink/library/LibBookHelper.h"
#include "rx/FrameScheduler.h"

#include <fmt/format.h>

namespace Quorvane::Talewind {

namespace {

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// replaced again. `from` must not be empty, as an empty text is found at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

void CmdShowText::Setup(di::Lazy<DialogueFactory::IDialoguePanel> panel, BookController::IContract& bookController,
                        const LibBook& libBook, BookProfileData& bookProfile, engine::SystemLanguage language,
                        di::DiContainer& container) {
    _panel = panel;
    _bookController = &bookController;
    _libBook = &libBook;
    _bookProfile = &bookProfile;
    _language = language;
    _sceneAlive = container.aliveToken();
}

void CmdShowText::Run() {
    std::string speaker, stageName, words, line;
    int32_t countChoices = 0;
    if (!ReadText(0, speaker) || !ReadText(1, stageName) || !ReadText(2, words) || !ReadText(3, line) ||
        !ReadInt(4, countChoices)) {
        return;
    }
    // Trailing spaces would defeat the library lookup. "Anna  " is cut from index 4; for a name of
    // spaces only, npos + 1 wraps to 0 and the name becomes empty, which Resolve treats as no
    // speaker.
    speaker.erase(speaker.find_last_not_of(' ') + 1);
    Shown shown = Resolve(speaker, stageName, words, line);
    shown.text = ReplaceAll(std::move(shown.text), HERO_CHANGE_KEY, _bookProfile->mainCharacterName);
    _panel->ShowText(shown.title, shown.stageName, shown.text, countChoices, _bookController->NeedResetEmotion());
    // The timer keeps the command until it completes; the scene's token says the runner is there.
    auto self = std::static_pointer_cast<CmdShowText>(shared_from_this());
    rx::FrameScheduler::Schedule(showSeconds, [self] {
        if (!self->_sceneAlive.expired()) self->Complete();
    });
}

CmdShowText::Shown CmdShowText::Resolve(const std::string& speaker, const std::string& stageName,
                                        const std::string& words, const std::string& line) const {
    if (speaker.empty()) return {"", stageName, words};
    const LibCharacter* character = LibBookHelper::GetCharacter(*_libBook, speaker);
    if (!character) {
        engine::Debug::LogError(fmt::format("[CmdShowText] Not found character {0}", speaker));
        // The whole line is shown instead of the words alone, under the stage name given by the
        // parameters.
        return {"", stageName, line};
    }
    std::string title = LibBookHelper::NameByLanguage(*character, static_cast<int32_t>(_language)).value_or("");
    const std::string& hero = _bookProfile->mainCharacterName;
    // The profile's name wins only if it differs from the library's. With "Anna" in the library, a
    // hero still called "Anna" keeps the title in the reading language, while one renamed "Mia" is
    // titled "Mia".
    if (speaker == _bookController->MainCharacter() && hero != character->name) title = hero;
    return {title, character->spineName.value_or(""), words};
}

} // namespace Quorvane::Talewind
