/*
 * Turns the arguments into a CommandLine and runs a server between a start and a stop callback.
 * parse only checks the arguments and touches no files; serveUntilSignal then starts the server,
 * publishes its port and sleeps until a signal arrives. Bad arguments surface as
 * std::invalid_argument.
 */
#include "servers/CommandLine.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "servers/FormFields.h"

namespace servers {
namespace {

// Moves i onto the value, so the loop in parse continues after it. The next argument is taken
// whatever it looks like: "--data --admin" makes "--admin" the directory.
std::string valueAfter(int& i, int argc, char** argv) {
    std::string flag = argv[i];
    if (i + 1 >= argc) {
        throw std::invalid_argument(flag + " needs a value");
    }
    return argv[++i];
}

int numberAfter(int& i, int argc, char** argv) {
    // Copied before valueAfter moves i, so that the error names the flag and not its value.
    std::string flag = argv[i];
    std::optional<std::int32_t> value = parseInteger(valueAfter(i, argc, argv));
    if (!value || *value < 0) {
        throw std::invalid_argument(flag + " needs a whole number of 0 or more");
    }
    return *value;
}

void writePortFile(const std::filesystem::path& file, int port) {
    // Written beside the target and then renamed, so a process polling for the port file never
    // reads a half-written one. The inner block closes the stream, and so flushes it, before the
    // rename.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary);
        out << port << "\n";
    }
    std::filesystem::rename(temporary, file);
}

} // namespace

CommandLine CommandLine::parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // A repeated flag overwrites its earlier value.
        if (flag == "--data") line.dataDir = valueAfter(i, argc, argv);
        else if (flag == "--config") line.config = valueAfter(i, argc, argv);
        else if (flag == "--seed") line.seed = valueAfter(i, argc, argv);
        else if (flag == "--port-file") line.portFile = valueAfter(i, argc, argv);
        else if (flag == "--cert") line.host.certFile = valueAfter(i, argc, argv);
        else if (flag == "--key") line.host.keyFile = valueAfter(i, argc, argv);
        else if (flag == "--port") line.host.port = numberAfter(i, argc, argv);
        else if (flag == "--max-body") line.host.maxBodyBytes = static_cast<std::size_t>(numberAfter(i, argc, argv));
        else if (flag == "--plain-http") line.host.plainHttp = true;
        else if (flag == "--admin") line.host.adminEnabled = true;
        else throw std::invalid_argument("unknown argument " + flag);
    }
    if (line.dataDir.empty()) {
        throw std::invalid_argument("--data is required");
    }
    if (!line.host.plainHttp && (line.host.certFile.empty() || line.host.keyFile.empty())) {
        throw std::invalid_argument("HTTPS needs --cert and --key (or --plain-http)");
    }
    return line;
}

std::string usageText(const std::string& program) {
    return "usage: " + program +
           " --data DIR --config FILE [--seed FILE] (--cert FILE --key FILE | --plain-http)\n"
           "       [--port N] [--port-file FILE] [--admin] [--max-body BYTES]\n";
}

int serveUntilSignal(const CommandLine& line, const std::string& name, const std::function<std::string()>& start,
                     const std::function<int()>& port, const std::function<void()>& stop) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the signal mask, so this must precede start(). A thread created earlier
    // could still receive SIGTERM with its default action, ending the process without stop().
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::string url = start();
    if (!line.portFile.empty()) {
        // The port is asked for only after start().
        writePortFile(line.portFile, port());
    }
    std::cout << name << " listening on " << url << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    stop();
    return 0;
}

} // namespace servers
