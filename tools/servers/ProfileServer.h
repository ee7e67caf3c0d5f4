#pragma once
// The local profile server: encrypted static data, profiles with a server-kept crystal balance, social ids
// and problem reports. State in <data folder>/profiles.sqlite.
//
// Paths (the game's address configuration names them): GET static/general/{Debug|Release},
// POST profiles, GET profiles/{id}, POST profiles/{id}/update, POST profiles/{id}/socials,
// POST profiles/reports, POST profiles/{id}/reports.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "servers/Database.h"
#include "servers/HttpHost.h"

namespace servers {

/// The server's configuration file: {"staticDataKey": text of 32 characters, "staticData": {"Debug": {...},
/// "Release": {...}}}. The key must equal the game's static data key.
struct ProfileConfig {
    std::string staticDataKey;
    nlohmann::json staticData;

    /// Reads and checks the file; throws std::runtime_error naming what is wrong.
    static ProfileConfig load(const std::filesystem::path& file);
    static ProfileConfig fromJson(const nlohmann::json& json);
};

class ProfileServer {
public:
    ProfileServer(HostOptions host, const std::filesystem::path& dataDir, ProfileConfig config);

    void start() { _host.start(); }
    void stop() { _host.stop(); }
    int port() const { return _host.port(); }
    /// The base address, ending with "/".
    std::string baseUrl() const { return _host.origin() + "/"; }
    FaultTable& faults() { return _host.faults(); }
    /// Sees every request from now on, as it arrived (tests of the clients).
    void setObserver(RequestObserver observer) { _host.setObserver(std::move(observer)); }

private:
    void createSchema();
    void addRoutes();

    Reply staticData(const httplib::Request& request);
    Reply createProfile(const httplib::Request& request);
    Reply getProfile(const httplib::Request& request);
    Reply uploadProfile(const httplib::Request& request);
    Reply addSocialId(const httplib::Request& request);
    Reply report(const httplib::Request& request);

    /// The P3/P4 reply of a user (with "Last-Modified"); call inside a Transaction.
    Reply profileReply(const std::string& userId);
    nlohmann::json socialsOf(const std::string& userId);
    void requireUser(const std::string& userId);

    ProfileConfig _config;
    Database _db;
    HttpHost _host;
};

} // namespace servers
