#pragma once
// The local profile server (tools/servers) for tests: HTTPS with the test CA on a port the system
// chooses, state in a temporary folder. In-process (with its fault switches), or as a child process that a
// test can kill and start again on the same folder. Making one trusts the test CA for the game's requests.
#include "app/configs/RootConfig.h"
#include "servers/ProfileServer.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>

namespace profiletest {

/// The test CA folder (ca.pem, server.pem, server.key), made on first use.
const std::filesystem::path& TestCaDir();
/// The profile server configuration of data/servers.
std::filesystem::path ProfileConfigFile();
/// The static data key of that configuration.
std::string ServerStaticDataKey();

/// What every profile server gives a test: its address and a look at its state over HTTP.
class ProfileServerAccess {
public:
    virtual ~ProfileServerAccess() = default;
    /// "https://127.0.0.1:PORT/".
    virtual std::string baseUrl() const = 0;
    /// The game's addresses pointed at this server (the paths of data/config/root.json).
    void Configure(Quorvane::Talewind::RootConfig& config) const;
    /// GET profiles/{id}: the reply's JSON (null when there is no such profile or no answer).
    nlohmann::json Profile(const std::string& userId) const;
    /// GET of any path under the base address: status (0 without an answer) and body.
    std::pair<long, std::string> Get(const std::string& path) const;
};

class LocalProfileServer : public ProfileServerAccess {
public:
    LocalProfileServer();
    ~LocalProfileServer() override;
    std::string baseUrl() const override { return _server->baseUrl(); }
    servers::FaultTable& faults() { return _server->faults(); }
    /// Stops the server and starts a new one on the same folder and port.
    void Restart();
    const std::filesystem::path& dataDir() const { return _data.path(); }

private:
    testsupport::TempDir _data;
    std::unique_ptr<servers::ProfileServer> _server;
};

/// The profile_server program as a child process on `dataDir`; the port stays the same across restarts.
class ProfileServerProcess : public ProfileServerAccess {
public:
    explicit ProfileServerProcess(std::filesystem::path dataDir);
    ~ProfileServerProcess() override;
    /// Starts it and waits until it accepts connections (`port` 0: the system chooses, first start only).
    void Start();
    /// SIGKILL, then waits for it to end.
    void Kill();
    std::string baseUrl() const override { return "https://127.0.0.1:" + std::to_string(_port) + "/"; }
    /// Fault switches over the admin endpoint ({"endpoint": ..., "delayMs": ...}).
    void SetFault(const nlohmann::json& fault) const;

private:
    std::filesystem::path _dataDir;
    pid_t _pid = -1;
    int _port = 0;
};

} // namespace profiletest
