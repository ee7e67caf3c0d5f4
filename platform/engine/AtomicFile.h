#pragma once
// Whole-file reads and crash-safe writes: the new contents go to a temporary file in the same folder
// (<name>.tmp-<process id>), are flushed to disk, and replace the old file with one rename, so a reader
// sees the old file or the new one, never half of either. A process killed while writing leaves its
// temporary file behind: each write first removes the temporary files of the folder whose process no
// longer runs.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    /// Replaces `path` with `contents`. On failure returns false with the reason in `error`, and the old
    /// file is untouched.
    static bool Write(const std::filesystem::path& path, std::string_view contents, std::string& error);
    /// Removes the temporary files in `folder` left by processes that no longer run; the number removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
    /// The whole file, or std::nullopt (with the reason in `error`) when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string& error);
};

} // namespace engine
