/*
 * Runs the profile server for tests, either inside the test process or as a separate program that
 * can be killed, and gives both the same client helpers. Both use certificates from a test CA,
 * which TestCaDir() creates once and makes the client trust. Their data directory outlives a
 * restart and the port is reused, so a client set up earlier can go on with the same address and
 * find the saved profiles.
 */
#include "profilesupport/LocalProfileServer.h"

#include "net/SyncClient.h"
#include "net/TrustStore.h"

#include <fstream>
#include <mutex>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace profiletest {

const std::filesystem::path& TestCaDir() {
    static std::filesystem::path dir = std::filesystem::path(HOUSE_BINARY_DIR) / "test-ca";
    static std::once_flag once;
    // The CA is made at most once per process. If the script fails, the exception leaves the flag
    // unset and the next call tries again.
    std::call_once(once, [] {
        std::string command = std::string("\"") + HOUSE_SOURCE_DIR + "/tools/servers/make-test-ca\" \"" + dir.string() + "\" >/dev/null";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("make-test-ca failed");
    });
    // Other tests of the process may have cleared it.
    if (!net::TrustStore::SetExtraCaFile(dir / "ca.pem")) throw std::runtime_error("the test CA cannot be trusted");
    return dir;
}

std::filesystem::path ProfileConfigFile() { return std::filesystem::path(HOUSE_SOURCE_DIR) / "data/servers/profile-server.json"; }

// Reads the same file the servers are started with, so tests and server agree on the key.
std::string ServerStaticDataKey() { return servers::ProfileConfig::load(ProfileConfigFile()).staticDataKey; }

// Writes the current address into the config. {0} is a slot for the request's argument, such as
// the user id.
void ProfileServerAccess::Configure(Quorvane::Talewind::RootConfig& config) const {
    config.Url.ProdServerUrl = baseUrl();
    config.Url.CreateProfileRequest = "profiles";
    config.Url.GetProfileRequest = "profiles/{0}";
    config.Url.AddSocialIdRequest = "profiles/{0}/socials";
    config.Url.UpdateProfielRequest = "profiles/{0}/update";
    config.Url.StaticData = baseUrl();
    config.Url.StaticDataGeneral = "static/general/{0}";
}

// The path is appended to baseUrl() as it is, so it is given without a leading slash.
std::pair<long, std::string> ProfileServerAccess::Get(const std::string& path) const {
    TestCaDir();
    net::WebRequest request(baseUrl() + path);
    net::SyncClient::Send(request);
    return {request.responseCode(), request.text()};
}

nlohmann::json ProfileServerAccess::Profile(const std::string& userId) const {
    auto [status, body] = Get("profiles/" + userId);
    // A status other than 200 gives a JSON null. A body that does not parse gives a discarded
    // value and no exception, so a caller can tell the two apart.
    if (status != 200) return nullptr;
    return nlohmann::json::parse(body, nullptr, false);
}

namespace {
// Port 0 asks for any free port; Restart() passes the port already in use so that the address
// stays the same.
servers::HostOptions TestHost(int port = 0) {
    servers::HostOptions options;
    options.certFile = TestCaDir() / "server.pem";
    options.keyFile = TestCaDir() / "server.key";
    // SetFault() posts to admin/faults, so the admin routes have to be on.
    options.adminEnabled = true;
    options.port = port;
    return options;
}
} // namespace

LocalProfileServer::LocalProfileServer() {
    TestCaDir();
    _server = std::make_unique<servers::ProfileServer>(TestHost(), _data.path(), servers::ProfileConfig::load(ProfileConfigFile()));
    _server->start();
}

LocalProfileServer::~LocalProfileServer() { _server->stop(); }

void LocalProfileServer::Restart() {
    // The port has to be read while the old server still exists. That server is then destroyed
    // before the new one takes over its port and data directory.
    int port = _server->port();
    _server->stop();
    _server.reset();
    _server = std::make_unique<servers::ProfileServer>(TestHost(port), _data.path(), servers::ProfileConfig::load(ProfileConfigFile()));
    _server->start();
}

ProfileServerProcess::ProfileServerProcess(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {
    std::filesystem::create_directories(_dataDir);
}

ProfileServerProcess::~ProfileServerProcess() { Kill(); }

void ProfileServerProcess::Start() {
    const auto portFile = _dataDir / "port";
    // A port file left by an earlier run would be taken for the new server's and end the wait too
    // early.
    std::filesystem::remove(portFile);
    std::vector<std::string> args = {PROFILE_SERVER_PROGRAM, "--data", _dataDir.string(), "--config", ProfileConfigFile().string(),
                                     "--cert", (TestCaDir() / "server.pem").string(), "--key", (TestCaDir() / "server.key").string(),
                                     "--admin", "--port", std::to_string(_port), "--port-file", portFile.string()};
    std::vector<char*> argv;
    // argv points into the strings of `args`, so `args` must not change or go away before execv().
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string log = (_dataDir / "process.log").string();
    _pid = fork();
    if (_pid == 0) {
        // The log is opened for appending, so output from before a restart is kept; stderr follows
        // stdout into it.
        FILE* out = std::freopen(log.c_str(), "a", stdout);
        (void)out;
        dup2(fileno(stdout), fileno(stderr));
        execv(argv[0], argv.data());
        // Reached when execv() fails. _exit() ends the child without running the exit handlers it
        // inherited from the test process.
        _exit(127);
    }
    // Waits up to 1000 * 10 ms, about 10 seconds, for the server to write its port.
    for (int i = 0; i < 1000; ++i) {
        std::ifstream in(portFile);
        int port = 0;
        if (in >> port && port > 0) {
            // The port is kept so that a later Start() asks for the same one.
            _port = port;
            return;
        }
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            // waitpid() has already reaped the child, so its pid may be reused; clearing it keeps
            // Kill() from signalling a stranger.
            _pid = -1;
            throw std::runtime_error("profile_server ended at start; see " + log);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The pid is kept on a timeout, so the destructor still ends the child.
    throw std::runtime_error("profile_server did not start; see " + log);
}

void ProfileServerProcess::Kill() {
    // Makes a second call harmless, and keeps 0 and -1 away from kill(), where they address whole
    // groups of processes.
    if (_pid <= 0) return;
    // SIGKILL cannot be caught, so the server gets no chance to save on the way out; what a
    // restarted server finds is what was already on disk.
    kill(_pid, SIGKILL);
    int status = 0;
    // Waiting for the end means the process is gone, and its port closed, before a following
    // Start().
    waitpid(_pid, &status, 0);
    _pid = -1;
}

void ProfileServerProcess::SetFault(const nlohmann::json& fault) const {
    auto request = net::WebRequest::PostJson(baseUrl() + "admin/faults", fault.dump());
    net::SyncClient::Send(*request);
    // A refused switch throws here, since a test that went on without its fault would prove
    // nothing.
    if (request->responseCode() != 200) throw std::runtime_error("the fault switch was refused: " + request->text());
}

} // namespace profiletest
