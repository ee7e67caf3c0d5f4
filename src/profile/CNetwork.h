#pragma once
// The static-data download and the profile store, as the shell's flow sees them.
#include "engine/Task.h"
#include "profile/InitStatus.h"
#include "profile/PlayerProfileData.h"
#include "profile/StaticData.h"
#include "rx/ReactiveProperty.h"

#include <memory>
#include <string>

namespace Quorvane::Talewind {

class CStaticData {
public:
    virtual ~CStaticData() = default;
    /// Downloads the game-balance data into General.
    virtual engine::Task<InitStatus> Init() = 0;
    /// The last downloaded record.
    StaticData General;
};

class MDynamicData {
public:
    virtual ~MDynamicData() = default;
    /// The start-up profile synchronisation.
    virtual engine::Task<InitStatus> Init() = 0;
    /// The player's user id, shown in the technical notices.
    virtual std::string ExposedUserId() const = 0;
    /// Uploads `data` to the profile server and applies the answer; completes when that is done
    /// (also when no answer came).
    virtual engine::Task<void> SaveToRemote(std::shared_ptr<::Quorvane::Talewind::PlayerProfileData> data) = 0;

    /// The current profile; null until the first server profile has been applied.
    rx::ReactiveProperty<std::shared_ptr<::Quorvane::Talewind::PlayerProfileData>> PlayerProfileData;
};

/// Implemented by a component of the project context's objects.
class CNetwork {
public:
    virtual ~CNetwork() = default;
    /// Valid while the network service lives.
    virtual CStaticData& StaticData() = 0;
    virtual MDynamicData& DynamicData() = 0;
};

} // namespace Quorvane::Talewind
