#pragma once
// Payload types of the shared contracts; each belongs to another service, named here by handle.
#include "foundation/utilities/SpriteCollection.h"
#include "ink/BookProfileData.h"
#include "ink/LibRecordsFwd.h"
#include "inkstage/StageControllersFwd.h"
#include "menus/SettingsControllerFwd.h"
#include "profile/NeedChooseProfileDataFwd.h"

#include <memory>

namespace Quorvane::Talewind {

class MQuality;
class CCutscenePlayer;

using BookProfileDataPtr = std::shared_ptr<BookProfileData>;
using LibBookPtr = std::shared_ptr<LibBook>;
using LibChapterPtr = std::shared_ptr<LibChapter>;
using LibOfferPtr = std::shared_ptr<LibOffer>;
using SettingsControllerPtr = std::shared_ptr<SettingsController>;

} // namespace Quorvane::Talewind
