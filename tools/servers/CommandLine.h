#pragma once
// The command line of both server executables and the loop that serves until SIGINT or SIGTERM.
#include <filesystem>
#include <functional>
#include <string>

#include "servers/HttpHost.h"

namespace servers {

struct CommandLine {
    HostOptions host;
    std::filesystem::path dataDir;  // --data DIR (created when missing)
    std::filesystem::path config;   // --config FILE
    std::filesystem::path seed;     // --seed FILE (game server)
    std::filesystem::path portFile; // --port-file FILE: the chosen port is written there once serving

    /// Reads --data, --config, --seed, --port, --port-file, --cert, --key, --plain-http, --admin, --max-body;
    /// throws std::invalid_argument naming the problem.
    static CommandLine parse(int argc, char** argv);
};

/// The usage text of both executables.
std::string usageText(const std::string& program);

/// Blocks SIGINT and SIGTERM (call before any thread starts), runs `start`, writes the port file, prints
/// "<name> listening on <url>" and waits for one of the signals; then runs `stop`. Returns the exit code.
int serveUntilSignal(const CommandLine& line, const std::string& name, const std::function<std::string()>& start,
                     const std::function<int()>& port, const std::function<void()>& stop);

} // namespace servers
