/*
 * Loads resources and files whole into memory, hands them to callbacks, saves files by atomic
 * replacement and copies directory trees. The load functions get their data from ResourceText or
 * ReadWholeFile, and the XML variants parse it into a local document that lives only as long as
 * the callback runs. Errors reach the caller as exceptions, except in the asynchronous copy, which
 * logs them because nothing awaits it.
 */
#include "foundation/utilities/Files.h"

#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "foundation/utilities/ExceptionText.h"
#include "foundation/utilities/Exceptions.h"

#include <fstream>
#include <limits>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Nimbrel::Utilities::Utils {

namespace detail {

void ParseXml(std::string_view text, XmlDocument& doc) {
    // load_buffer works on its own copy of the text, so callers may pass a temporary string.
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        throw std::runtime_error(std::string("XML error at offset ") + std::to_string(result.offset) + ": " +
                                 result.description());
    }
}

} // namespace detail

namespace {

std::string ResourceText(std::string_view path) {
    auto asset = engine::Resources::Load(path);
    if (!asset) throw FileNotFoundException("File " + std::string(path) + " not found");
    return asset->text;
}

std::string ReadWholeFile(const fs::path& filePath) {
    std::error_code ec;
    // With the error_code form, a path whose status can't be read counts as missing instead of
    // raising a filesystem error.
    if (!fs::is_regular_file(filePath, ec)) throw FileNotFoundException("File " + filePath.string() + " not exist");
    std::ifstream in(filePath, std::ios::binary);
    if (!in) throw std::runtime_error("Can't open " + filePath.string());
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // tellg gives -1 on failure, so negative sizes must be refused before the cast to size_t. A
    // size of 2147483647 bytes still passes.
    if (size < 0 || size > std::numeric_limits<int32_t>::max()) {
        throw std::runtime_error("File " + filePath.string() + " is too long (2 GB or more)");
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), size);
    // A short read, for example when the file shrank after it was measured, sets the fail state,
    // so a partly filled buffer is never returned.
    if (!in) throw std::runtime_error("Can't read " + filePath.string());
    return bytes;
}

// The target directory must exist, since copy_file doesn't create it.
void CopyFilesOfDirectory(const fs::path& source, const fs::path& target) {
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
}

// Collecting the paths first means no directory iterator stays open while the callers create
// folders and recurse.
std::vector<fs::path> SubDirectories(const fs::path& source) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.is_directory()) out.push_back(entry.path());
    }
    return out;
}

} // namespace

void LoadResource(std::string_view path, const std::function<void(const std::string&)>& onComplete) {
    onComplete(ResourceText(path));
}

void LoadResource(std::string_view path, const std::function<void(XmlDocument&)>& onComplete) {
    XmlDocument doc;
    detail::ParseXml(ResourceText(path), doc);
    onComplete(doc);
}

// Both arguments are evaluated before SaveFile runs, so a missing resource raises before an
// earlier copy is replaced.
void ResaveResource(std::string_view path) { SaveFile(MakePersistentFilePath(path), ResourceText(path)); }

void LoadFile(const fs::path& filePath, const std::function<void(const std::vector<uint8_t>&)>& onComplete) {
    std::string bytes = ReadWholeFile(filePath);
    onComplete(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void LoadFile(const fs::path& filePath, const std::function<void(const std::string&)>& onComplete) {
    onComplete(ReadWholeFile(filePath));
}

void LoadFile(const fs::path& filePath, const std::function<void(XmlDocument&)>& onComplete) {
    XmlDocument doc;
    detail::ParseXml(ReadWholeFile(filePath), doc);
    onComplete(doc);
}

void SaveFile(const fs::path& filePath, std::string_view data) {
    fs::path directory = filePath.parent_path();
    // A bare name such as "a.dat" has an empty parent path and is refused, even though it could
    // mean the working directory.
    if (directory.empty()) throw std::invalid_argument("Can't get directory from " + filePath.string());
    std::error_code ec;
    if (fs::exists(filePath, ec)) {
        engine::Debug::LogWarning("File " + filePath.string() + " exist and override");
    }
    // Does nothing when the folders exist; it has to come before the write, which needs the folder
    // in place.
    fs::create_directories(directory);
    std::string error;
    if (!engine::AtomicFile::Write(filePath, data, error)) throw std::runtime_error(error);
}

void SaveFile(const fs::path& filePath, const std::vector<uint8_t>& data) {
    // A view over the same bytes, without a copy; the explicit length keeps zero bytes inside the
    // data.
    SaveFile(filePath, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

std::string MakePersistentFilePath(std::string_view path) {
    return (engine::Paths::persistentDataPath() / (std::string(path) + ".dat")).string();
}

void LoadStreamingAsset(std::string_view path, const std::function<void(const std::string&)>& onComplete) {
    LoadFile(engine::Paths::streamingAssetsPath() / fs::path(path), onComplete);
}

void LoadStreamingAsset(std::string_view path, const std::function<void(XmlDocument&)>& onComplete) {
    LoadFile(engine::Paths::streamingAssetsPath() / fs::path(path), onComplete);
}

// The outermost target is created only as the parent of a sub-directory. If the source holds
// nothing but files, the target must exist beforehand.
void CopyFilesRecursively(const fs::path& source, const fs::path& target) {
    for (const fs::path& dir : SubDirectories(source)) {
        fs::path sub = target / dir.filename();
        fs::create_directories(sub);
        CopyFilesRecursively(dir, sub);
    }
    CopyFilesOfDirectory(source, target);
}

// The paths are taken by value because the coroutine may outlive the caller's arguments, as it
// does for the loop variables below.
engine::Task<void> CopyFilesRecursivelAsync(fs::path source, fs::path target) {
    try {
        for (const fs::path& dir : SubDirectories(source)) {
            fs::path sub = target / dir.filename();
            fs::create_directories(sub);
            CopyFilesRecursivelAsync(dir, sub);  // runs alongside, not awaited
        }
        // The list is fixed before the first suspension, so no iterator is held across frames.
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(source)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        for (const fs::path& file : files) {
            // Waits before every file, the first included: ten files need ten frame waits.
            co_await engine::NextFrame();
            fs::copy_file(file, target / file.filename(), fs::copy_options::overwrite_existing);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

} // namespace Nimbrel::Utilities::Utils
