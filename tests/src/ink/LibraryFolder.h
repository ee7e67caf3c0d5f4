#pragma once
// A data folder holding a copy of the small content library of tests/fixtures/ink/library, whose files
// a test may replace or remove; the app's folders point at it while the test runs.
#include "content/localisation/LocalizationPackage.h"
#include "engine/Paths.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Quorvane::Talewind {

class LibraryFolderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::copy(std::filesystem::path(HOUSE_FIXTURES_DIR) / "ink/library", dir.path(),
                              std::filesystem::copy_options::recursive);
        engine::Paths::SetDataPath(dir.path());
        ::Talewind::Localization::LocalizationPackage::Reset();
    }
    void TearDown() override {
        ::Talewind::Localization::LocalizationPackage::Reset();
        engine::Paths::Reset();
        EngineTest::TearDown();
    }
    std::filesystem::path Configs() const { return dir.path() / "resources/Configs"; }
    void WriteConfig(const std::string& file, const std::string& text) const {
        std::ofstream(Configs() / file, std::ios::binary | std::ios::trunc) << text;
    }
    void RemoveConfig(const std::string& file) const { std::filesystem::remove(Configs() / file); }
    std::string ReadConfig(const std::string& file) const {
        std::ifstream in(Configs() / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testsupport::TempDir dir;
};

} // namespace Quorvane::Talewind
