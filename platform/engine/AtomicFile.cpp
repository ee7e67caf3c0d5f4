/*
 * Replaces files so that a reader finds either the old contents or the complete new ones. Write
 * fills a temporary file beside the target, flushes it to disk, renames it over the target and
 * then syncs the folder. The temporary's name carries the writer's process id, which lets a later
 * Write recognise and delete those left by processes that no longer run. Failures are reported
 * through the error string and leave the target as it was until the rename.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// write may accept only part of the data, so the loop continues from the bytes already done; EINTR
// means a signal interrupted the call and it is repeated.
bool WriteAll(int fd, std::string_view contents) {
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
    // An empty folder comes from a bare file name and means the current directory. Failure here is
    // not reported, since the new contents are already in place.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

constexpr std::string_view kTempMark = ".tmp-";

// The process id in a temporary file's name, or 0 when the name is not one.
pid_t WriterOf(const std::string& name) {
    const size_t mark = name.rfind(kTempMark);
    // A mark at position 0 has no target name before it, so it does not count.
    if (mark == std::string::npos || mark == 0) return 0;
    const char* first = name.data() + mark + kTempMark.size();
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(first, last, pid);
    // Digits must fill the rest of the name: "save.json.tmp-123" gives 123, while
    // "save.json.tmp-12x" gives 0.
    return ec == std::errc() && end == last && end != first && pid > 0 ? pid : 0;
}

// Signal 0 only tests for existence. Any error except ESRCH, such as EPERM for another user's
// process, counts as running, so its file is kept.
bool Runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

} // namespace

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    int removed = 0;
    const pid_t self = ::getpid();
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t writer = WriterOf(it->path().filename().string());
        if (writer == 0 || writer == self || !it->is_regular_file(ec) || Runs(writer)) continue;
        // A separate error code keeps a failed removal from ending the scan.
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents, std::string& error) {
    RemoveStaleTemporaries(path.parent_path());
    // The same folder keeps the rename within one file system, which an atomic replacement needs.
    const std::filesystem::path temp = path.string() + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason("cannot create " + temp.string());
        return false;
    }
    // The data is flushed before the rename; otherwise a crash could leave the new name on
    // incomplete contents.
    const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    // The message is built before close and unlink, which may overwrite errno; a close error does
    // not replace an earlier write error.
    if (!written) error = Reason("cannot write " + temp.string());
    if (::close(fd) != 0 && written) {
        error = Reason("cannot close " + temp.string());
        ::unlink(temp.c_str());
        return false;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = Reason("cannot replace " + path.string());
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = Reason("cannot open " + path.string());
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    // An empty file yields an empty string, which is distinct from the nullopt of a failed read.
    return buffer.str();
}

} // namespace engine
