/*
 * Makes a uniquely named folder under the system's temporary directory, deletes it with its owner,
 * and reads and writes whole files as raw bytes.
 */
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace testsupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "house-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on the pattern holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    _path = pattern;
}

TempDir::~TempDir() {
    // With an error code passed in, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace testsupport
