/*
 * Turns story commands into calls on the characters and locations controllers and notes in the
 * book profile what has to outlast the scene. Both controllers are held as references that may
 * have become empty, so each use asks for the pointer again and skips the stage call on null.
 * Character commands complete at once, even when the stage change itself is scheduled for later,
 * while pans, zooms and darkening complete after their own duration, and a location change
 * completes when its task ends.
 */
#include "ink/commands/StageCommands.h"

#include "ink/library/LibBookHelper.h"

#include "base/Strings.h"
#include "engine/Debug.h"
#include "rx/FrameScheduler.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Talewind {

void CmdSetLeft::Run() {
    if (auto* characters = _characters.Get()) characters->SetLeft();
    Complete();
}

void CmdSetRight::Run() {
    if (auto* characters = _characters.Get()) characters->SetRight();
    Complete();
}

// Any number is accepted as a side: 0 and -1 give left, 1 and 2 give right.
void CmdSetCharacterSide::Run() {
    std::string name;
    int32_t side = 0;
    if (!ReadText(0, name) || !ReadInt(1, side)) return;
    if (auto* characters = _characters.Get()) {
        characters->SetCharacterSide(name, side < 1 ? CharacterDirection::LEFT : CharacterDirection::RIGHT);
    }
    Complete();
}

void SilhoutteCommand::Setup(CharactersController& charactersController, LibBook& libBook, BookProfileData& bookProfile) {
    _characters = &charactersController;
    _libBook = &libBook;
    _bookProfile = &bookProfile;
}

// A name the library does not know changes nothing, and the command still completes.
void SilhoutteCommand::Switch(bool state) {
    std::string name;
    if (!ReadText(0, name)) return;
    const LibCharacter* character = LibBookHelper::GetCharacter(*_libBook, base::Trim(name));
    if (character) {
        std::string spineName = character->spineName.value_or("");
        auto& shown = _bookProfile->silhoutteCharacters;
        auto found = std::find(shown.begin(), shown.end(), spineName);
        // The name is added only when absent, so enabling twice leaves one entry and a single
        // erase is enough to disable it.
        if (state && found == shown.end()) shown.push_back(spineName);
        if (!state && found != shown.end()) shown.erase(found);
        // The profile is already changed here, the stage follows a frame later. The lambda holds
        // copies and not the command, which completes before it runs, and it checks the controller
        // again because the scene may have closed meanwhile.
        rx::FrameScheduler::ScheduleNextFrame([characters = _characters, spineName, state] {
            if (auto* c = characters.Get()) c->SetSilhoutte(spineName, state);
        });
    }
    Complete();
}

void CmdReleaseCharacter::Run() {
    std::string name;
    if (!ReadText(0, name)) return;
    if (!name.empty()) {
        const auto& characters = _libBook->characters;
        auto found = std::find_if(characters.begin(), characters.end(),
                                  [&](const LibCharacter& c) { return c.name == name; });
        if (found == characters.end()) {
            engine::Debug::LogError(fmt::format("[CmdReleaseCharacter] Not found character {0}", name));
        } else {
            std::string spineName = found->spineName.value_or("");
            rx::FrameScheduler::Schedule(_timeForHideCharacter, [controller = _characters, spineName] {
                if (auto* c = controller.Get()) c->ReleaseCharacter(spineName);
            });
        }
    }
    Complete();
}

// This method hides the base one of the same name, so the call must be qualified. Passing the
// locations reference ties the delayed completion to the scene.
void LocationCommand::CompleteAfter(float seconds) { Command::CompleteAfter(seconds, _locations); }

void CmdChangeLocation::Run() {
    std::string name;
    if (!ReadText(0, name)) return;
    LocationsController* locations = _locations.Get();
    if (!locations) return Complete();
    Change(std::static_pointer_cast<CmdChangeLocation>(shared_from_this()), locations, name);
}

// `self` keeps the command alive across the wait, and `name` is taken by value because the
// caller's string is gone once Run returns.
engine::Task<void> CmdChangeLocation::Change(std::shared_ptr<CmdChangeLocation> self, LocationsController* locations,
                                             std::string name) {
    try {
        co_await locations->ChangeLocation(name);
        // Written only after the location has changed: if ChangeLocation throws, the profile keeps
        // its earlier location and pan and nothing is saved. Complete stands outside the try, so
        // the story goes on either way.
        self->_bookProfile->location = name;
        self->_bookProfile->locationPos = 0;
        self->_bookProfileSaver->Save();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
    self->Complete();
}

// The parameter count decides the meaning of the first number: "40, 2" pans to 40 in 2 seconds,
// "10, 40, 2" starts from 10. Both store 40, already when the pan begins and even if the
// controller is gone.
void CmdBackgroundPan::Run() {
    LocationsController* locations = _locations.Get();
    float start = 0, target = 0, seconds = 0;
    if (ParameterCount() < 3) {
        if (!ReadFloat(0, target) || !ReadFloat(1, seconds)) return;
        if (locations) locations->BackgroundPan(target, seconds);
    } else {
        if (!ReadFloat(0, start) || !ReadFloat(1, target) || !ReadFloat(2, seconds)) return;
        if (locations) locations->BackgroundPan(start, target, seconds);
    }
    _bookProfile->locationPos = target;
    CompleteAfter(seconds);
}

void CmdBackgroundPanAbs::Run() {
    LocationsController* locations = _locations.Get();
    float start = 0, target = 0, seconds = 0;
    if (ParameterCount() < 3) {
        if (!ReadFloat(0, target) || !ReadFloat(1, seconds)) return;
        if (locations) locations->BackgroundPanAbs(target, seconds);
    } else {
        if (!ReadFloat(0, start) || !ReadFloat(1, target) || !ReadFloat(2, seconds)) return;
        if (locations) locations->BackgroundPanAbs(start, target, seconds);
    }
    CompleteAfter(seconds);
}

void CmdZoomIn::Run() {
    float target = 0, seconds = 0, anchorX = 0, anchorY = 0;
    if (!ReadFloat(0, target) || !ReadFloat(1, seconds)) return;
    // Anchors are read only as a pair: with three parameters the third is ignored and the anchor
    // stays at 0, 0.
    if (ParameterCount() >= 4 && (!ReadFloat(2, anchorX) || !ReadFloat(3, anchorY))) return;
    if (auto* locations = _locations.Get()) locations->ZoomIn(target, seconds, anchorX, anchorY);
    CompleteAfter(seconds);
}

void CmdBackgroundDark::Run() {
    float seconds = 0, darkness = 0;
    if (!ReadFloat(0, seconds) || !ReadFloat(1, darkness)) return;
    // The controller takes the darkness before the time, the reverse of the parameter order.
    if (auto* locations = _locations.Get()) locations->BackgroundDark(darkness, seconds);
    _bookProfile->darken = darkness;
    CompleteAfter(seconds);
}

} // namespace Quorvane::Talewind
