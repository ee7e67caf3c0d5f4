#pragma once
// The one libcurl multi handle of the process, polled once per frame in the engine's Input phase.
// WebRequest adds and removes itself.

namespace net {

class WebRequest;

class CurlMulti {
public:
    /// Starts `request`'s transfer; the first request installs the frame hook.
    static void Add(WebRequest& request);
    /// Takes a request out (abort or destruction); nothing is reported for it.
    static void Remove(WebRequest& request);
    /// Advances every transfer without blocking and completes the finished ones. The frame hook
    /// calls it; benchmarks and tools without a frame loop may call it too.
    static void Poll();
    /// Transfers in flight.
    static int activeCount();
    /// Closes the kept-alive connections when no transfer is in flight (a server that waits for its
    /// idle connections can then stop at once); false when transfers are running.
    static bool CloseIdleConnections();
};

} // namespace net
