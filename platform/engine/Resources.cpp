/*
 * Turns a relative asset path into file contents. The path text is checked before the disk is
 * touched; then each extension is tried in turn, and the first regular file found decides the
 * result. A refusal or read failure on that file ends the search with a logged error, while
 * finding no file returns nullopt silently.
 */
#include "engine/Resources.h"

#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/Paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Relative, "/"-separated, no empty, "." or ".." segment, no backslash or NUL.
bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The <= lets a trailing slash be seen: for "a/" the second pass starts at 2, equal to the
    // size, and yields an empty segment, which is refused.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// True when `file` resolves (through any symbolic links) to a place inside `root`.
bool StaysInside(const fs::path& root, const fs::path& file) {
    std::error_code ec;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) return false;
    const fs::path realFile = fs::canonical(file, ec);
    if (ec) return false;
    // Compares whole path components, not characters, so a root /data/res does not count as a
    // prefix of /data/res2/x.
    const auto [rootEnd, fileIt] = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
    return rootEnd == realRoot.end();
}

} // namespace

std::optional<TextAsset> Resources::Load(std::string_view path) { return Load(path, kTextExtensions); }

std::optional<TextAsset> Resources::Load(std::string_view path, std::span<const std::string_view> extensions) {
    if (!IsSafeRelative(path)) {
        Debug::LogError("Resources: refused the path \"" + std::string(path) + "\": it must stay inside the resources folder");
        return std::nullopt;
    }
    const fs::path root = Paths::resourcesPath();
    for (std::string_view extension : extensions) {
        const fs::path file = root / (std::string(path) + std::string(extension));
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        // Checked only after the file is known to exist, because canonical fails on a missing
        // path.
        if (!StaysInside(root, file)) {
            Debug::LogError("Resources: refused \"" + std::string(path) + "\": it leads outside the resources folder");
            return std::nullopt;
        }
        std::string error;
        auto text = AtomicFile::Read(file, error);
        if (!text) {
            Debug::LogError("Resources: " + error);
            return std::nullopt;
        }
        return TextAsset{file.stem().string(), std::move(*text)};
    }
    return std::nullopt;
}

} // namespace engine
