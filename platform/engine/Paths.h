#pragma once
// The app's folders.
//   persistent data: --persistent-path DIR, else $TALEWIND_PERSISTENT_PATH, else the per-user folder
//                    $XDG_DATA_HOME/talewind or ~/.local/share/talewind; created when first asked for.
//   app data:        --data DIR, else $TALEWIND_DATA, else the first folder named "data" found walking up
//                    from the executable's folder, then from the current folder.
//   resources:       <app data>/resources (read by Resources::Load).
// Flags may also be written --persistent-path=DIR and --data=DIR. Setters win over everything (tests).
#include <filesystem>
#include <optional>

namespace engine {

class Paths {
public:
    /// Reads the folder flags from the command line; other arguments are left alone.
    static void Configure(int argc, char** argv);

    /// Absolute paths, resolved on first use and then kept until Reset or a setter.
    static std::filesystem::path persistentDataPath();
    static std::filesystem::path dataPath();
    static std::filesystem::path resourcesPath();
    /// <app data>/streaming-assets: files shipped with the app and read by path.
    static std::filesystem::path streamingAssetsPath();

    /// The first folder named "data" in `start` or a folder above it.
    static std::optional<std::filesystem::path> FindDataFolderAbove(const std::filesystem::path& start);

    static void SetPersistentDataPath(const std::filesystem::path& path);
    static void SetDataPath(const std::filesystem::path& path);
    /// Forgets flags, setters and resolved folders (tests).
    static void Reset();
};

} // namespace engine
