#pragma once
// The commands that place and release the stage's characters and move, zoom and darken its location,
// remembering in the book profile what a reopened chapter restores.
#include "ink/BookProfileData.h"
#include "ink/commands/Command.h"
#include "ink/host/IBookProfileSaver.h"
#include "ink/library/LibBook.h"
#include "inkstage/CharactersController.h"
#include "inkstage/LocationsController.h"

#include "engine/Object.h"
#include "engine/Task.h"

#include <memory>
#include <string>

namespace Quorvane::Talewind {

/// Base of the commands that act on the characters controller.
class CharactersCommand : public Command {
public:
    using Command::Command;
    void Setup(CharactersController& charactersController) { _characters = &charactersController; }

protected:
    engine::ObjectRef<CharactersController> _characters;
};

/// "SetLeft": the next speaker the stage shows takes the left side.
class CmdSetLeft : public CharactersCommand {
public:
    using CharactersCommand::CharactersCommand;
    void Run() override;
};

/// "SetRight": the same for the right side.
class CmdSetRight : public CharactersCommand {
public:
    using CharactersCommand::CharactersCommand;
    void Run() override;
};

/// "SetCharacterSide": p0 the stage name, p1 the side (below 1 left, else right).
class CmdSetCharacterSide : public CharactersCommand {
public:
    using CharactersCommand::CharactersCommand;
    void Run() override;
};

/// Base of the two silhouette commands: p0 the character's name (trimmed); the stage changes one frame later.
class SilhoutteCommand : public Command {
public:
    using Command::Command;
    void Setup(CharactersController& charactersController, LibBook& libBook, BookProfileData& bookProfile);

protected:
    void Switch(bool state);

    engine::ObjectRef<CharactersController> _characters;
    LibBook* _libBook = nullptr;
    BookProfileData* _bookProfile = nullptr;
};

/// "EnableSilhoutte": the character is drawn as a silhouette and remembered as one.
class CmdEnableSilhoutte : public SilhoutteCommand {
public:
    using SilhoutteCommand::SilhoutteCommand;
    void Run() override { Switch(true); }
};

/// "DisableSilhoutte": back to its colours; runs last in its batch.
class CmdDisableSilhoutte : public SilhoutteCommand {
public:
    explicit CmdDisableSilhoutte(CommandFactory::CommandCreateInput input) : SilhoutteCommand(std::move(input)) {
        _orderPriority = 1;
    }
    void Run() override { Switch(false); }
};

/// "ReleaseCharacter": p0 the character's name; it leaves the stage 0.3 s later.
class CmdReleaseCharacter : public Command {
public:
    using Command::Command;
    void Setup(CharactersController& charactersController, LibBook& libBook) {
        _characters = &charactersController;
        _libBook = &libBook;
    }
    void Run() override;

    static constexpr float _timeForHideCharacter = 0.3f;

private:
    engine::ObjectRef<CharactersController> _characters;
    LibBook* _libBook = nullptr;
};

/// Base of the commands that act on the locations controller and complete after their own time.
class LocationCommand : public Command {
public:
    using Command::Command;
    void Setup(LocationsController& locationsController) { _locations = &locationsController; }

protected:
    /// Completes `seconds` later, while the scene is there.
    void CompleteAfter(float seconds);

    engine::ObjectRef<LocationsController> _locations;
};

/// "ChangeLocation": p0 the location; stores it with pan 0 and saves once it is shown (or failed).
class CmdChangeLocation : public Command {
public:
    using Command::Command;
    void Setup(LocationsController& locationsController, BookProfileData& bookProfile, IBookProfileSaver& bookProfileSaver) {
        _locations = &locationsController;
        _bookProfile = &bookProfile;
        _bookProfileSaver = &bookProfileSaver;
    }
    void Run() override;

private:
    static engine::Task<void> Change(std::shared_ptr<CmdChangeLocation> self, LocationsController* locations,
                                     std::string name);

    engine::ObjectRef<LocationsController> _locations;
    BookProfileData* _bookProfile = nullptr;
    IBookProfileSaver* _bookProfileSaver = nullptr;
};

/// "BackgroundPan": (target, seconds) or (start, target, seconds) in percent; stores the target.
class CmdBackgroundPan : public LocationCommand {
public:
    using LocationCommand::LocationCommand;
    void Setup(LocationsController& locationsController, BookProfileData& bookProfile) {
        LocationCommand::Setup(locationsController);
        _bookProfile = &bookProfile;
    }
    void Run() override;

private:
    BookProfileData* _bookProfile = nullptr;
};

/// "BackgroundPanAbs": as "BackgroundPan" in the location's own units; stores nothing.
class CmdBackgroundPanAbs : public LocationCommand {
public:
    using LocationCommand::LocationCommand;
    void Run() override;
};

/// "BackgroundZoomIn": (zoom, seconds) or, with four or more, (zoom, seconds, anchor x, anchor y).
class CmdZoomIn : public LocationCommand {
public:
    using LocationCommand::LocationCommand;
    void Run() override;
};

/// "BackgroundDark": (seconds, darkness) - time first; stores the darkness.
class CmdBackgroundDark : public LocationCommand {
public:
    using LocationCommand::LocationCommand;
    void Setup(LocationsController& locationsController, BookProfileData& bookProfile) {
        LocationCommand::Setup(locationsController);
        _bookProfile = &bookProfile;
    }
    void Run() override;

private:
    BookProfileData* _bookProfile = nullptr;
};

} // namespace Quorvane::Talewind
