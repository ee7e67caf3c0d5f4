#pragma once
// The scene shell's settings record, stored as JSON in the preference "SettingsPreference".
#include "content/localisation/Language.h"
#include "foundation/utilities/Record.h"

namespace Talewind {

class SaveSettings {
public:
    bool notificationsUpdate = true;
    bool notificationsStory = true;
    bool notificationsAdv = true;
    bool animation = true;
    bool quality = true;
    bool night = false;
    /// Volumes from 0 to 1.
    float soundVolume = 0.33f;
    float systemVolume = 0.33f;
    float musicVolume = 0.33f;
    Localization::Language language = Localization::Language::Russian;
    bool needsClearCacheOnStartup = false;

    NIMBREL_RECORD(SaveSettings, notificationsUpdate, notificationsStory, notificationsAdv, animation, quality, night,
                   soundVolume, systemVolume, musicVolume, language, needsClearCacheOnStartup)
};

} // namespace Talewind
