#pragma once
// The player profile service, as the shell sees it.
#include "engine/Task.h"

#include <cstdint>

namespace Quorvane::Talewind {

class PlayerProfileController {
public:
    virtual ~PlayerProfileController() = default;

    /// Waits for the first profile, sets up the controller and puts the last opened book into
    /// App::Buffers::bookID.
    virtual engine::Task<void> Init() = 0;
    virtual int32_t LastOpenedBook() const = 0;
    virtual void SetLastOpenedBook(int32_t bookId) = 0;
    /// Saves the profile locally.
    virtual void Save() = 0;

    /// Fired after the profile was reloaded from the server.
    struct ProfileReloadedSignal {};
};

} // namespace Quorvane::Talewind
