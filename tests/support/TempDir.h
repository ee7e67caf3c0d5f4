#pragma once
// A temporary folder for one test, removed with everything in it when the object goes.
#include <filesystem>
#include <string>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

/// The whole file's bytes; "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// Writes `bytes` over the file, making its folders first.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace testsupport
