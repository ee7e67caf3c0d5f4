#pragma once
// The static-data download and the profile store, as the shell's flow sees them.
#include "engine/Task.h"
#include "profile/InitStatus.h"
#include "profile/StaticData.h"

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
