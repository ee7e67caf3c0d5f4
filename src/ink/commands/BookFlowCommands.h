#pragma once
// The commands that frame a chapter: the opening one that restores the stage from the book profile,
// the chapter's title card, waiting, and the act marker. The chapter's end and the host save are
// CmdCompleteChapter and CmdLocalSave.
#include "app/sound/ISoundController.h"
#include "engine/Device.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "foundation/ui/ServiceContracts.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "ink/commands/CmdCompleteChapter.h"
#include "ink/commands/CmdLocalSave.h"
#include "ink/commands/Command.h"
#include "ink/library/LibBook.h"
#include "inkstage/CharactersController.h"
#include "inkstage/DressingRoomController.h"
#include "inkstage/LocationsController.h"
#include "inkstage/UIGameplay.h"

#include <memory>

namespace Quorvane::Talewind {

/// "InitBook" (put first into every chapter's opening batch by the parser): the hero, the location,
/// the outfit, the music, the pan and darkness, a lasting fade and the silhouettes come back as the
/// profile remembers them. A failing step is logged and ends the restore; the command completes
/// either way.
class CmdInitBook : public Command {
public:
    using Command::Command;
    void Setup(BookProfileData& bookProfile, LocationsController& locations, DressingRoomController& dressingRoom,
               CharactersController& characters, LibBook& libBook, BookController::IContract& bookController,
               ISoundController& sound, CScreenFX& screenFx, engine::SystemLanguage& language);
    void Run() override;

private:
    static engine::Task<void> Restore(std::shared_ptr<CmdInitBook> self);
    engine::Task<void> RestoreSteps();
    /// The chapter is the book's very first one, never saved in the reading language.
    bool IsBookStart() const;

    BookProfileData* _bookProfile = nullptr;
    engine::ObjectRef<LocationsController> _locations;
    engine::ObjectRef<DressingRoomController> _dressingRoom;
    engine::ObjectRef<CharactersController> _characters;
    LibBook* _libBook = nullptr;
    BookController::IContract* _bookController = nullptr;
    ISoundController* _sound = nullptr;
    engine::ObjectRef<CScreenFX> _screenFx;
    engine::SystemLanguage _language = engine::SystemLanguage::English;
};

/// "SetAct": marks an act of the chapter; its parameters are not read. Completes at once.
class CmdSetAct : public Command {
public:
    using Command::Command;
    void Run() override { Complete(); }
};

/// "WaitTime": p0 seconds (decimal); completes after them.
class CmdWaitTime : public Command {
public:
    using Command::Command;
    void Run() override;
};

/// "ShowChapterDescription": the title card of the current chapter (counted from 1) with its
/// description in the reading language; completes when the card is gone.
class CmdShowChapterDescription : public Command {
public:
    using Command::Command;
    void Setup(UIGameplay& gameplay, BookProfileData& bookProfile, LibBook& libBook, engine::SystemLanguage& language);
    void Run() override;
    /// The gameplay window's OnHideChapterDesc.
    void CompleteChapterDesc();

private:
    engine::ObjectRef<UIGameplay> _gameplay;
    BookProfileData* _bookProfile = nullptr;
    LibBook* _libBook = nullptr;
    engine::SystemLanguage _language = engine::SystemLanguage::English;
    int _onHide = -1;
};

} // namespace Quorvane::Talewind
