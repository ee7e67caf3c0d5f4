#pragma once
// Sends a WebRequest blocking the calling thread: for tools and editor-time imports, never for game
// code inside the frame loop.
#include "net/WebRequest.h"

namespace net {

class SyncClient {
public:
    /// Sends `request` and returns when it is done; read the outcome from the request as after an
    /// asynchronous send. Sending a request twice is a logic error.
    static void Send(WebRequest& request);
};

} // namespace net
