#pragma once
// The commands that open the dressing room and change, save and give the hero's outfits.
#include "ink/BookProfileData.h"
#include "ink/DialogueFactory.h"
#include "ink/commands/Command.h"
#include "ink/library/LibBook.h"
#include "ink/library/LibraryManager.h"
#include "inkstage/DressingRoomController.h"
#include "inkstage/LocationsController.h"

#include "engine/Object.h"
#include "engine/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

/// Base of the commands that only call the dressing room.
class WardrobeCommand : public Command {
public:
    using Command::Command;
    void Setup(DressingRoomController& dressingRoom) { _dressingRoom = &dressingRoom; }

protected:
    engine::ObjectRef<DressingRoomController> _dressingRoom;
};

/// "ShowDressingRoom": p0 the dress set's name, p1 (optional) a saved outfit to edit. Moves to the
/// chapter's wardrobe location, waits for the reader to leave the dressing room, brings the earlier
/// location back and only then completes, showing the dialogue panel it hid again.
class CmdShowDressingRoom : public Command {
public:
    using Command::Command;
    void Setup(DialogueFactory::IDialoguePanel& panel, LibBook& libBook, LibraryManager& libraryManager,
               DressingRoomController& dressingRoom, BookProfileData& bookProfile, LocationsController& locations);
    void Run() override;
    /// The dressing room's OnDone.
    void CompleteWardrobe();

private:
    static engine::Task<void> Open(std::shared_ptr<CmdShowDressingRoom> self);
    static engine::Task<void> Close(std::shared_ptr<CmdShowDressingRoom> self);
    void Leave();

    DialogueFactory::IDialoguePanel* _panel = nullptr;
    LibBook* _libBook = nullptr;
    LibraryManager* _libraryManager = nullptr;
    engine::ObjectRef<DressingRoomController> _dressingRoom;
    BookProfileData* _bookProfile = nullptr;
    engine::ObjectRef<LocationsController> _locations;
    std::string _prevLocation;
    int _onDone = -1;
    /// The move to the wardrobe location; the way back waits for it.
    engine::Task<void> _opening;
    bool _completed = false;
    bool _entered = false;
    bool _leaveRequested = false;
    bool _panelHidden = false;
};

/// "ApplyEquipment": p0 a saved outfit's name; the hero wears it.
class CmdApplyEquipment : public WardrobeCommand {
public:
    using WardrobeCommand::WardrobeCommand;
    void Run() override;
};

/// "SaveEquipment": p0 (optional, "default" without) the name a copy of the current outfit is saved under.
class CmdSaveEquipment : public Command {
public:
    using Command::Command;
    void Setup(BookProfileData& bookProfile) { _bookProfile = &bookProfile; }
    void Run() override;

private:
    BookProfileData* _bookProfile = nullptr;
};

/// "SetDress": p0 the dress's name; put into the current outfit and worn.
class CmdSetDress : public WardrobeCommand {
public:
    using WardrobeCommand::WardrobeCommand;
    void Run() override;
};

/// "SetHair": p0 the hair's name, p1 the colour's name (exact) or number.
class CmdSetHair : public WardrobeCommand {
public:
    using WardrobeCommand::WardrobeCommand;
    void Run() override;
};

/// "AddAccessory": p0 the accessory's dress id; it replaces the accessories of its layer and ends last.
class CmdSetAccessory : public Command {
public:
    using Command::Command;
    void Setup(DressingRoomController& dressingRoom, BookProfileData& bookProfile, LibraryManager& libraryManager) {
        _dressingRoom = &dressingRoom;
        _bookProfile = &bookProfile;
        _libraryManager = &libraryManager;
    }
    void Run() override;

private:
    engine::ObjectRef<DressingRoomController> _dressingRoom;
    BookProfileData* _bookProfile = nullptr;
    LibraryManager* _libraryManager = nullptr;
};

/// Base of the two commands that take accessories off the current outfit.
class AccessoryResetCommand : public Command {
public:
    using Command::Command;
    void Setup(DressingRoomController& dressingRoom, BookProfileData& bookProfile) {
        _dressingRoom = &dressingRoom;
        _bookProfile = &bookProfile;
    }

protected:
    /// Dresses the hero in the current outfit once `edit` changed it; nothing without one.
    void Edit(const std::function<void(std::vector<int32_t>&)>& edit);

    engine::ObjectRef<DressingRoomController> _dressingRoom;
    BookProfileData* _bookProfile = nullptr;
};

/// "ResetAccessory": p0 a dress id; its first occurrence leaves the current outfit.
class CmdResetAccesory : public AccessoryResetCommand {
public:
    using AccessoryResetCommand::AccessoryResetCommand;
    void Run() override;
};

/// "ResetAllAccessories": the current outfit wears no accessory.
class CmdResetAllAccesories : public AccessoryResetCommand {
public:
    using AccessoryResetCommand::AccessoryResetCommand;
    void Run() override;
};

/// "GiveDress": p0 the dress's name; it becomes owned and the profile is saved.
class CmdGiveDress : public WardrobeCommand {
public:
    using WardrobeCommand::WardrobeCommand;
    void Run() override;
};

} // namespace Quorvane::Talewind
