#pragma once
// Configuration assets as JSON files for the editing tools: read whole, written atomically, indented.
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "foundation/utilities/Json.h"

#include <filesystem>
#include <string>

namespace Talewind::Editor {

class AssetFiles {
public:
    /// The asset in `path`; false (after an error in the log) when it cannot be read.
    template <class T>
    static bool Read(const std::filesystem::path& path, T& asset) {
        std::string error;
        auto text = engine::AtomicFile::Read(path, error);
        if (!text) {
            engine::Debug::LogError("[Editor] Cannot read " + path.string() + ": " + error);
            return false;
        }
        if (!Nimbrel::Utilities::Utils::TryDeserializeFromJson(*text, asset)) {
            engine::Debug::LogError("[Editor] " + path.string() + " is not a readable asset");
            return false;
        }
        return true;
    }

    /// Replaces `path` with the asset's JSON; false (after an error in the log) when it cannot be written.
    template <class T>
    static bool Write(const std::filesystem::path& path, const T& asset) {
        std::string text = Nimbrel::Utilities::Utils::SerializeToJson(asset, true);
        std::string error;
        if (text.empty() || !engine::AtomicFile::Write(path, text + "\n", error)) {
            engine::Debug::LogError("[Editor] Cannot write " + path.string() + ": " + error);
            return false;
        }
        return true;
    }
};

} // namespace Talewind::Editor
