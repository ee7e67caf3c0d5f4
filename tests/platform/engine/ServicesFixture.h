#pragma once
// Fixture for the engine's services (folders, preferences, resources, device): a temporary persistent
// folder and data folder per test, and every service back to its defaults before and after.
#include "engine/Device.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace enginetest {

/// Sets (or, with nullopt, removes) an environment variable for the life of the object.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (_old) setenv(_name.c_str(), _old->c_str(), 1);
        else unsetenv(_name.c_str());
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ServicesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        ResetServices();
        persistent = temp / "persistent";
        data = temp / "data";
        std::filesystem::create_directories(data / "resources");
        engine::Paths::SetPersistentDataPath(persistent);
        engine::Paths::SetDataPath(data);
    }
    void TearDown() override {
        ResetServices();
        testsupport::EngineTest::TearDown();
    }
    static void ResetServices() {
        engine::Paths::Reset();
        engine::PlayerPrefs::Reload();
        engine::Device::Reset();
    }

    testsupport::TempDir temp;
    std::filesystem::path persistent;
    std::filesystem::path data;
};

} // namespace enginetest
