// static-server --root <folder> [--port <n>] [--mount </prefix/>]
// Serves the folder on 127.0.0.1 until interrupted; prints the address it serves on.
#include "static-server/StaticServer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The handler only sets this flag, because very little is allowed inside a signal handler; main
// polls it, so the server is stopped and joined on the main thread.
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

int Usage() {
    std::fprintf(stderr, "usage: static-server --root <folder> [--port <n>] [--mount </prefix/>]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    staticserver::StaticServer::Options options;
    int port = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--root") == 0) options.root = argv[i + 1];
        else if (std::strcmp(argv[i], "--port") == 0) port = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--mount") == 0) options.mountPoint = argv[i + 1];
        else return Usage();
    }
    // argc counts the program name, so complete pairs make it odd. With "--root x --port" argc is
    // 4: the loop reads the first pair, skips the lone option, and the parity test rejects it.
    if (options.root.empty() || argc % 2 == 0) return Usage();
    staticserver::StaticServer server(options);
    if (!server.Start(port)) {
        std::fprintf(stderr, "static-server: can't serve %s on 127.0.0.1:%d\n", options.root.c_str(), port);
        return 1;
    }
    // Printed after Start because with port 0 the real port is known only then.
    std::printf("Serving %s on %s%s\n", options.root.c_str(), server.baseUrl().c_str(), options.mountPoint.c_str());
    // Output to a pipe is buffered, so without the flush a waiting parent process might not see
    // the address.
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
