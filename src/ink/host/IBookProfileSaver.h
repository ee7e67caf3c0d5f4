#pragma once
// The host's keeper of the book profile.
#include "ink/BookProfileData.h"

namespace Quorvane::Talewind {

class IBookProfileSaver {
public:
    virtual ~IBookProfileSaver() = default;
    /// Stores the profile durably (on the device, or on the game server).
    virtual void Save() = 0;
    /// Hands over the record bound in the book scene as its BookProfileData.
    virtual void SetBookProfile(BookProfileData& data) = 0;
};

} // namespace Quorvane::Talewind
