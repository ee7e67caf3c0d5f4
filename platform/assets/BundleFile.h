#pragma once
// The bundle container: one file holding named entries (see platform/assets/README.md).
//
//   "TWBD"  magic, 4 bytes
//   u32     format version (1)
//   u32     entry count
//   per entry, in order: u32 name length, name (UTF-8), u64 offset, u64 size
//   the entries' bytes (offsets count from the first byte after the index)
// Integers are little-endian. Names are safe relative names (AssetNames.h), unique in a bundle.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace assets {

/// A bundle that cannot be read: bad magic or version, a bad or duplicate name, an entry outside the file.
class BundleFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BundleWriter {
public:
    /// Adds an entry; throws BundleFormatError for a name that is not safe or already added.
    void Add(const std::string& name, std::string bytes);
    /// Writes the bundle to `path` (throws std::runtime_error when it cannot).
    void Write(const std::filesystem::path& path) const;
    /// The bundle's bytes.
    std::string Serialize() const;

private:
    std::vector<std::pair<std::string, std::string>> _entries;
};

class BundleReader {
public:
    /// Reads the index of a bundle file; the entries are read on demand. Throws BundleFormatError.
    static std::unique_ptr<BundleReader> OpenFile(const std::filesystem::path& path);
    /// A bundle held in memory.
    static std::unique_ptr<BundleReader> OpenMemory(std::string bytes);

    /// Entry names in index order.
    const std::vector<std::string>& names() const { return _names; }
    bool Contains(const std::string& name) const { return _entries.count(name) != 0; }
    /// The bytes of an entry; throws std::out_of_range for an unknown name.
    std::string Read(const std::string& name);

private:
    struct Entry {
        uint64_t offset;
        uint64_t size;
    };
    void ParseIndex(uint64_t totalSize, const std::string& where);
    void ReadAt(uint64_t offset, char* out, size_t size);

    std::ifstream _file;
    std::string _memory;
    bool _inMemory = false;
    uint64_t _dataStart = 0;
    std::vector<std::string> _names;
    std::map<std::string, Entry> _entries;
};

} // namespace assets
