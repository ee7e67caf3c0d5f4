#pragma once
// The shell's settings model, as the shell's flow sees it.
#include "content/localisation/Language.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>

namespace Quorvane::Talewind {

class SettingsController {
public:
    enum class SettingUIState : int32_t { Game = 0, Menu = 1 };

    virtual ~SettingsController() = default;
    /// The system-language value of the chosen app language.
    virtual ::Talewind::Localization::Language LanguageSystemEnum() const = 0;
    /// Schedules a download-cache clear for the next start.
    virtual void ScheduleCacheClear() = 0;

    /// The settings window shows its language panel only in Menu.
    rx::ReactiveProperty<SettingUIState> SettingsUIState{SettingUIState::Game};
};

} // namespace Quorvane::Talewind
