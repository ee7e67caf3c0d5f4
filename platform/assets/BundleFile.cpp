/*
 * Packs named byte blobs into one container and reads them back. The writer collects entries in
 * order, then lays out header, index and data. The reader parses and checks the whole index on
 * opening; after that, Read looks up a name and fetches just that entry's bytes. File and memory
 * sources both go through ReadAt, so the parsing is the same for each. Reading from a file moves
 * the stream's position, so calls on one reader must not overlap.
 */
#include "assets/BundleFile.h"

#include "assets/AssetNames.h"

#include <cstring>

namespace assets {

namespace {

constexpr char kMagic[4] = {'T', 'W', 'B', 'D'};
constexpr uint32_t kVersion = 1;
// These limits are tested before the value is used, so a damaged count or length can't drive a
// huge loop or allocation.
constexpr uint32_t kMaxEntries = 1u << 20;
constexpr uint32_t kMaxNameLength = 4096;

// Shifting makes the result independent of the host's byte order: 258 becomes the bytes 02 01 00
// 00.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
uint64_t GetLE(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    // Starts at the highest byte, so 02 01 gives (1 << 8) | 2 = 258. More than 8 bytes would not
    // fit in v.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

} // namespace

void BundleWriter::Add(const std::string& name, std::string bytes) {
    if (!IsSafeRelativeName(name)) throw BundleFormatError("Bad bundle entry name \"" + name + "\"");
    for (auto& e : _entries) {
        if (e.first == name) throw BundleFormatError("Duplicate bundle entry \"" + name + "\"");
    }
    _entries.emplace_back(name, std::move(bytes));
}

std::string BundleWriter::Serialize() const {
    std::string out(kMagic, 4);
    PutU32(out, kVersion);
    PutU32(out, static_cast<uint32_t>(_entries.size()));
    // Offsets are relative to the data, so they don't depend on the length of the index. Entries
    // "a" of 3 bytes and "b" of 5 get offsets 0 and 3; the index ends at 12 + 2 * (4 + 1 + 16) =
    // 54, which puts "b" at byte 57 of the file.
    uint64_t offset = 0;
    for (auto& [name, bytes] : _entries) {
        PutU32(out, static_cast<uint32_t>(name.size()));
        out += name;
        PutU64(out, offset);
        PutU64(out, bytes.size());
        offset += bytes.size();
    }
    // Must keep the order of the loop above, in which the offsets were summed.
    for (auto& e : _entries) out += e.second;
    return out;
}

void BundleWriter::Write(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string bytes = Serialize();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("Can't write the bundle " + path.string());
}

std::unique_ptr<BundleReader> BundleReader::OpenFile(const std::filesystem::path& path) {
    auto reader = std::unique_ptr<BundleReader>(new BundleReader);
    reader->_file.open(path, std::ios::binary);
    std::error_code ec;
    uint64_t size = std::filesystem::file_size(path, ec);
    if (!reader->_file || ec) throw BundleFormatError("Can't open the bundle " + path.string());
    reader->ParseIndex(size, path.string());
    return reader;
}

std::unique_ptr<BundleReader> BundleReader::OpenMemory(std::string bytes) {
    auto reader = std::unique_ptr<BundleReader>(new BundleReader);
    reader->_memory = std::move(bytes);
    reader->_inMemory = true;
    reader->ParseIndex(reader->_memory.size(), "in memory");
    return reader;
}

void BundleReader::ReadAt(uint64_t offset, char* out, size_t size) {
    if (_inMemory) {
        // Subtracting avoids offset + size, which could wrap around for a huge offset and pass the
        // test.
        if (offset > _memory.size() || size > _memory.size() - offset) throw BundleFormatError("read past the end");
        std::memcpy(out, _memory.data() + offset, size);
        return;
    }
    // A read that ran past the end leaves error flags on the stream, and later reads would fail as
    // well without this reset.
    _file.clear();
    _file.seekg(static_cast<std::streamoff>(offset));
    _file.read(out, static_cast<std::streamsize>(size));
    if (!_file) throw BundleFormatError("read past the end");
}

void BundleReader::ParseIndex(uint64_t totalSize, const std::string& where) {
    try {
        unsigned char head[12];
        ReadAt(0, reinterpret_cast<char*>(head), sizeof head);
        if (std::memcmp(head, kMagic, 4) != 0) throw BundleFormatError("not a bundle");
        if (GetLE(head + 4, 4) != kVersion) throw BundleFormatError("unknown format version");
        uint64_t count = GetLE(head + 8, 4);
        if (count > kMaxEntries) throw BundleFormatError("too many entries");
        uint64_t pos = 12;
        // Entries wait here until the whole index is read, because their ranges can't be checked
        // before the start of the data is known.
        std::vector<std::pair<std::string, Entry>> index;
        for (uint64_t i = 0; i < count; ++i) {
            unsigned char len[4];
            ReadAt(pos, reinterpret_cast<char*>(len), 4);
            uint64_t nameLength = GetLE(len, 4);
            if (nameLength > kMaxNameLength) throw BundleFormatError("entry name too long");
            std::string name(nameLength, '\0');
            ReadAt(pos + 4, name.data(), nameLength);
            unsigned char numbers[16];
            ReadAt(pos + 4 + nameLength, reinterpret_cast<char*>(numbers), 16);
            pos += 4 + nameLength + 16;
            if (!IsSafeRelativeName(name)) throw BundleFormatError("bad entry name \"" + name + "\"");
            index.push_back({name, {GetLE(numbers, 8), GetLE(numbers + 8, 8)}});
        }
        _dataStart = pos;
        // The reads above got as far as pos, so the subtraction doesn't go below zero while the
        // file keeps its size.
        uint64_t dataSize = totalSize - pos;
        for (auto& [name, entry] : index) {
            // With 8 data bytes, offset 3 allows a size up to 5. Entries may be empty, and
            // overlapping ranges are accepted.
            if (entry.offset > dataSize || entry.size > dataSize - entry.offset) {
                throw BundleFormatError("entry \"" + name + "\" lies outside the file");
            }
            if (!_entries.emplace(name, entry).second) throw BundleFormatError("duplicate entry \"" + name + "\"");
            _names.push_back(name);
        }
    } catch (const BundleFormatError& e) {
        // Adds the source to the short messages thrown above and in ReadAt.
        throw BundleFormatError("Bad bundle (" + where + "): " + e.what());
    }
}

std::string BundleReader::Read(const std::string& name) {
    auto it = _entries.find(name);
    if (it == _entries.end()) throw std::out_of_range("No entry \"" + name + "\" in the bundle");
    // ParseIndex has already held this size to the data present, so a false size can't ask for
    // more memory than the bundle's own length.
    std::string bytes(it->second.size, '\0');
    ReadAt(_dataStart + it->second.offset, bytes.data(), bytes.size());
    return bytes;
}

} // namespace assets
