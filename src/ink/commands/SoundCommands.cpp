/*
 * Parameters are read first, then the commands act on the sound controller, the book profile or
 * the device and complete within the same call. A parameter that cannot be read ends Run before
 * anything is played or remembered.
 */
#include "ink/commands/SoundCommands.h"

#include "base/Invariant.h"
#include "engine/Device.h"

namespace Quorvane::Talewind {

void CmdPlayMusic::Run() {
    std::string name;
    if (!ReadText(0, name)) return;
    _bookProfile->music = name;
    _sound->PlayMusic(name);
    Complete();
}

void CmdStopMusic::Run() {
    _sound->StopMusic();
    _bookProfile->music.clear();
    Complete();
}

void CmdPauseMusic::Run() {
    _sound->PauseMusic(true);
    Complete();
}

void CmdUnpauseMusic::Run() {
    _sound->PauseMusic(false);
    Complete();
}

void CmdPlaySound::Run() {
    std::string name;
    if (!ReadText(0, name)) return;
    _sound->PlaySound(name);
    Complete();
}

void CmdSetSoundState::Run() {
    bool state = false;
    if (!ReadBool(0, state)) return;
    _bookProfile->enabledSound = state;
    Complete();
}

// The named kinds are tried before the number, and their case counts: "Weak" gives 15 ms, "40"
// gives 40 ms, and "weak" matches neither, so the command completes without a vibration.
void CmdVibrate::Run() {
    if (ParameterCount() == 0) {
        engine::Handheld::Vibrate();
        return Complete();
    }
    const std::string& kind = Parameters()[0];
    int32_t milliseconds = 0;
    if (kind == "Weak") {
        engine::Handheld::Vibrate(WeakMilliseconds);
    } else if (kind == "Strong") {
        engine::Handheld::Vibrate(StrongMilliseconds);
    } else if (kind == "Three") {
        engine::Handheld::Vibrate({0, 5, 5, 5}, -1);
    } else if (base::Invariant::TryParse(kind, milliseconds)) {
        engine::Handheld::Vibrate(milliseconds);
    }
    Complete();
}

} // namespace Quorvane::Talewind
