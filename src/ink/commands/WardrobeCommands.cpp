/*
 * Opens the dressing room and edits the hero's outfit, partly through the dressing room controller
 * and partly in the profile's current equipment. Opening is the one long operation: Open moves to
 * the wardrobe location, the room's OnDone leads to Close, and Leave ends both the normal and the
 * failed path. The flags of that command settle the order when the reader leaves before the move
 * has finished. The other commands do their work within Run, and those that edit the profile's
 * accessories then have the room dress the hero from it.
 */
#include "ink/commands/WardrobeCommands.h"

#include "ink/BookProfileHelper.h"

#include "engine/Debug.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Quorvane::Talewind {

void CmdShowDressingRoom::Setup(DialogueFactory::IDialoguePanel& panel, LibBook& libBook, LibraryManager& libraryManager,
                                DressingRoomController& dressingRoom, BookProfileData& bookProfile,
                                LocationsController& locations) {
    _panel = &panel;
    _libBook = &libBook;
    _libraryManager = &libraryManager;
    _dressingRoom = &dressingRoom;
    _bookProfile = &bookProfile;
    _locations = &locations;
}

// The set name is read here only to check it. Open takes it from Parameters() again, so it may
// rely on the first parameter being there.
void CmdShowDressingRoom::Run() {
    std::string setName;
    if (!ReadText(0, setName)) return;
    _opening = Open(std::static_pointer_cast<CmdShowDressingRoom>(shared_from_this()));
}

engine::Task<void> CmdShowDressingRoom::Open(std::shared_ptr<CmdShowDressingRoom> self) {
    try {
        LocationsController* locations = self->_locations.Get();
        DressingRoomController* room = self->_dressingRoom.Get();
        if (!locations || !room) throw std::runtime_error("[CmdShowDressingRoom] the scene is gone");
        // Remembered before the move, since Close needs it to find the way back.
        self->_prevLocation = locations->CurrentLocationName();
        // The listener holds a weak pointer, so the room does not keep the command alive. It is
        // added before the room opens, so that an early OnDone is not missed.
        std::weak_ptr<CmdShowDressingRoom> weak = self;
        self->_onDone = room->OnDone.AddListener([weak] {
            if (auto command = weak.lock()) command->CompleteWardrobe();
        });
        self->_panel->Hide();
        self->_panelHidden = true;
        const LibChar* wardrobe = self->_libraryManager->GetCharByID(self->_libBook->dressesCharacterId);
        const LibCharDressSet* set = wardrobe ? wardrobe->GetDressSetByName(self->Parameters()[0]) : nullptr;
        // An unknown wardrobe character or set name falls back to set 1.
        int32_t setID = set ? set->id : 1;
        if (self->ParameterCount() >= 2) room->OpenForSavedEquipment(setID, self->Parameters()[1]);
        else room->OpenForCurrentEquipment(setID);
        const LibBook* book = self->_libraryManager->GetBookByID(self->_bookProfile->bookID);
        int32_t chapter = self->_bookProfile->chapter;
        // The chapter is a zero-based index: with 3 chapters, 0 to 2 pass and 3 throws. The throw
        // lands in the catch below, which brings the panel back and completes.
        if (!book || chapter < 0 || size_t(chapter) >= book->chapters.size()) {
            throw std::runtime_error("[CmdShowDressingRoom] no chapter " + std::to_string(chapter) + " in book " +
                                     std::to_string(self->_bookProfile->bookID));
        }
        co_await locations->ChangeLocation(book->chapters[chapter].wardbrobeLocation.value_or(""));
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        self->Leave();
        co_return;
    }
    self->_entered = true;
    // If OnDone came during the move, CompleteWardrobe has only left a request. It is served here,
    // so the two location changes never overlap.
    if (self->_leaveRequested) co_await Close(self);
}

void CmdShowDressingRoom::CompleteWardrobe() {
    if (!_entered) {
        // The reader left before the wardrobe location was shown: the way back follows it.
        _leaveRequested = true;
        return;
    }
    Close(std::static_pointer_cast<CmdShowDressingRoom>(shared_from_this()));
}

// A failed way back is logged and still reaches Leave, so the command completes even if the
// wardrobe location stays. An empty earlier location means there is nothing to return to.
engine::Task<void> CmdShowDressingRoom::Close(std::shared_ptr<CmdShowDressingRoom> self) {
    try {
        if (!self->_prevLocation.empty()) {
            if (LocationsController* locations = self->_locations.Get()) co_await locations->ChangeLocation(self->_prevLocation);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
    self->Leave();
}

// The flag makes a second call do nothing, so the listener is removed, the panel shown and
// Complete called once. It also works after an early failure: `_onDone` is then still -1 and the
// panel was not hidden.
void CmdShowDressingRoom::Leave() {
    if (_completed) return;
    _completed = true;
    if (DressingRoomController* room = _dressingRoom.Get(); room && _onDone >= 0) room->OnDone.RemoveListener(_onDone);
    _onDone = -1;
    // The story goes on in the dialogue panel: without it no tap would reach the next line.
    if (_panelHidden) _panel->Show();
    Complete();
}

void CmdApplyEquipment::Run() {
    std::string name;
    if (!ReadText(0, name)) return;
    engine::Debug::Log("[CmdApplyEquipment] Run");
    if (auto* room = _dressingRoom.Get()) room->ApplyEquipment(name);
    Complete();
}

void CmdSaveEquipment::Run() {
    std::string name = "default";
    if (ParameterCount() > 0 && !ReadText(0, name)) return;
    engine::Debug::Log("[CmdSaveEquipment] Run");
    Equipment copy = Equipment::CopyOf(_bookProfile->equipment);
    // The name goes on the local copy, so the outfit being worn keeps its own.
    copy.name = name;
    BookProfileHelper::AddEquipment(*_bookProfile, std::move(copy));
    Complete();
}

void CmdSetDress::Run() {
    std::string name;
    if (!ReadText(0, name)) return;
    if (auto* room = _dressingRoom.Get()) room->SetDress(name);
    Complete();
}

// The position in kColors is the number cast to HairColor, so the order of the names matters.
// "Dark" and "2" both give 2, while "6" is out of range and is reported as a bad parameter.
void CmdSetHair::Run() {
    static constexpr std::array<const char*, 6> kColors = {"Blonde", "Brown", "Dark", "Red", "Gray", "Pink"};
    std::string name, colorText;
    if (!ReadText(0, name) || !ReadText(1, colorText)) return;
    auto named = std::find(kColors.begin(), kColors.end(), colorText);
    int32_t color = int32_t(named - kColors.begin());
    if (named == kColors.end()) {
        if (!ReadInt(1, color)) return;
        if (color < 0 || color >= int32_t(kColors.size())) {
            BadParameter(colorText);
            return;
        }
    }
    if (auto* room = _dressingRoom.Get()) room->SetHair(name, LibCharHair::HairColor(color));
    Complete();
}

void CmdSetAccessory::Run() {
    int32_t id = 0;
    if (!ReadInt(0, id)) return;
    const LibBook* book = _libraryManager->GetBookByID(_bookProfile->bookID);
    const LibChar* wardrobe = book ? _libraryManager->GetCharByID(book->dressesCharacterId) : nullptr;
    const LibCharDress* accessory = wardrobe ? wardrobe->GetDressByID(id) : nullptr;
    // Past this check `wardrobe` is not null either, which the lambda below relies on.
    if (!accessory) {
        BadParameter(Parameters()[0]);
        return;
    }
    if (_bookProfile->equipment) {
        Equipment& outfit = *_bookProfile->equipment;
        // Clears the layer before adding: with 4 on layer 1 and 7 on layer 2, adding 9 of layer 1
        // leaves 7, 9. Adding a worn accessory again moves it to the end without doubling it. Worn
        // ids the wardrobe does not know are kept.
        std::erase_if(outfit.accessoryIDs, [&](int32_t worn) {
            const LibCharDress* d = wardrobe->GetDressByID(worn);
            return d && d->layer == accessory->layer;
        });
        outfit.accessoryIDs.push_back(id);
        if (auto* room = _dressingRoom.Get()) room->ApplyDressingFromEquipment(outfit);
    }
    Complete();
}

// The list is edited in place in the profile, and the room is handed the result, so `edit` must
// run first. Without a current outfit `edit` is not called.
void AccessoryResetCommand::Edit(const std::function<void(std::vector<int32_t>&)>& edit) {
    if (_bookProfile->equipment) {
        edit(_bookProfile->equipment->accessoryIDs);
        if (auto* room = _dressingRoom.Get()) room->ApplyDressingFromEquipment(*_bookProfile->equipment);
    }
    Complete();
}

void CmdResetAccesory::Run() {
    int32_t id = 0;
    if (!ReadInt(0, id)) return;
    // From 3, 5, 3 removing 3 leaves 5, 3. An id that is not worn leaves the list as it was, and
    // the hero is simply dressed again.
    Edit([id](std::vector<int32_t>& ids) {
        auto found = std::find(ids.begin(), ids.end(), id);
        if (found != ids.end()) ids.erase(found);
    });
}

void CmdResetAllAccesories::Run() {
    Edit([](std::vector<int32_t>& ids) { ids.clear(); });
}

void CmdGiveDress::Run() {
    std::string name;
    if (!ReadText(0, name)) return;
    // The name is passed on as read. With the room gone no dress is given, but the command still
    // completes.
    if (auto* room = _dressingRoom.Get()) room->GiveDress(name);
    Complete();
}

} // namespace Quorvane::Talewind
