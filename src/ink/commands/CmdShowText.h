#pragma once
// "ShowText": one story line on the dialogue panel current when it runs. Parameters, all required:
// p0 speaker name, p1 stage name, p2 the words, p3 the whole line, p4 the number of open choices.
// Completes 0.45 s after it showed the line.
#include "di/DiContainer.h"
#include "engine/Device.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "ink/DialogueFactory.h"
#include "ink/commands/Command.h"
#include "ink/library/LibBook.h"

#include <memory>
#include <string>

namespace Quorvane::Talewind {

class CmdShowText : public Command {
public:
    /// Replaced everywhere in the shown text by the hero's name.
    static constexpr const char* HERO_CHANGE_KEY = "<HeroName>";
    static constexpr double showSeconds = 0.45;

    using Command::Command;
    void Setup(di::Lazy<DialogueFactory::IDialoguePanel> panel, BookController::IContract& bookController,
               const LibBook& libBook, BookProfileData& bookProfile, engine::SystemLanguage language,
               di::DiContainer& container);
    void Run() override;

private:
    struct Shown {
        std::string title;
        std::string stageName;
        std::string text;
    };
    Shown Resolve(const std::string& speaker, const std::string& stageName, const std::string& words,
                  const std::string& line) const;

    di::Lazy<DialogueFactory::IDialoguePanel> _panel;
    BookController::IContract* _bookController = nullptr;
    const LibBook* _libBook = nullptr;
    BookProfileData* _bookProfile = nullptr;
    engine::SystemLanguage _language = engine::SystemLanguage::English;
    std::weak_ptr<void> _sceneAlive;
};

} // namespace Quorvane::Talewind
