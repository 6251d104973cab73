/*
 * Wraps file and folder access on a POSIX system: every path is first passed through the shared
 * path resolver, and failures come back as false with a reason text. Reads and writes go through
 * OpenRegular, so pipes, devices and folders are refused rather than blocking or being written
 * through. WriteFileAtomic writes a uniquely named temporary beside the target and renames it over
 * the target, and RemoveStaleTemporaries deletes such temporaries left by processes that no longer
 * run. Tests can fail chosen writes through SetWriteFault and watch finished writes through
 * SetWriteDone.
 */
#include "platform/FileAccess.h"

#include "platform/PathResolver.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace platform {

namespace {
// Test hooks; while either is empty, writes behave normally.
std::function<int(const std::string&)> writeFault;
std::function<void(const std::string&)> writeDone;

std::string R(const std::string& path) {
    return Paths().Resolve(path);
}

// Sorts an error number into the broad kinds a caller reports, such as ENOSPC or EDQUOT giving
// DiskFull; any number not listed gives Other.
WriteFailure FailureOf(int code) {
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::NotAllowed;
    case EISDIR:
        return WriteFailure::FolderInPlace;
    case ENOENT:
    case ENOTDIR:
        return WriteFailure::NoFolder;
    default:
        return WriteFailure::Other;
    }
}

// The error number a test's WriteFault gives the path; 0 when there is no fault.
int InjectedFault(const std::string& path) {
    return writeFault ? writeFault(path) : 0;
}

void Written(const std::string& path) {
    if (writeDone) writeDone(path);
}

bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

bool FailErrno(std::string* error, int code) {
    return Fail(error, std::strerror(code));
}

// Why a file of this kind is refused; "" for a regular file.
std::string KindRefused(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return "";
    if (S_ISDIR(st.st_mode)) return "Is a folder, not a file";
    return "Not a regular file";
}

// An existing entry at path that is not a regular file; "" when there is none or it is one.
std::string ExistingEntryRefused(const std::string& path) {
    struct stat st {};
    // When nothing can be stat'ed at the path, such as a missing file, there is nothing to refuse
    // and the open decides.
    if (::stat(path.c_str(), &st) != 0) return "";
    return KindRefused(st);
}

// Opens a file without ever blocking (a named pipe with no writer would block a plain open) and keeps it
// only when it is a regular file. Returns the descriptor, or -1 with the reason.
int OpenRegular(const std::string& path, int flags, std::string* error) {
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        FailErrno(error, errno);
        return -1;
    }
    struct stat st {};
    // A failed fstat is refused with its error text, just like a non-regular file.
    std::string refused = ::fstat(fd, &st) != 0 ? std::string(std::strerror(errno)) : KindRefused(st);
    if (!refused.empty()) {
        ::close(fd);
        Fail(error, refused);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Writes all the bytes; 0, or the system's error number.
int WriteAllCode(int fd, const std::string& bytes) {
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from where the last call stopped.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

bool WriteAll(int fd, const std::string& bytes, std::string* error) {
    const int code = WriteAllCode(fd, bytes);
    return code == 0 || FailErrno(error, code);
}

// Opens the file for writing with the extra open flags (truncate or append) and writes the bytes.
bool WriteOpened(const std::string& path, int flags, const std::string& bytes, std::string* error) {
    // An injected fault is checked before resolving, against the caller's own path.
    if (const int fault = InjectedFault(path)) return FailErrno(error, fault);
    const std::string target = R(path);
    const std::string refused = ExistingEntryRefused(target);
    if (!refused.empty()) return Fail(error, refused);
    int fd = OpenRegular(target, O_WRONLY | O_CREAT | flags, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes, error);
    // A close error is reported only when the write itself succeeded, so the first error's reason
    // is kept.
    if (::close(fd) != 0 && ok) ok = FailErrno(error, errno);
    if (ok) Written(path);
    return ok;
}

// Parses "<stem>.tmp<pid>_<count>"; false for any other name.
bool ParseTemporaryName(const std::string& name, long& pid) {
    // rfind uses the last ".tmp", and a name that starts with ".tmp" has no stem and is rejected.
    const auto tmp = name.rfind(".tmp");
    if (tmp == std::string::npos || tmp == 0) return false;
    const std::string rest = name.substr(tmp + 4);
    const auto underscore = rest.find('_');
    // Both halves must be present: "a.tmp_3" and "a.tmp12_" are rejected, while
    // "save.dat.tmp1234_7" passes with pid 1234.
    if (underscore == std::string::npos || underscore == 0 || underscore + 1 == rest.size()) return false;
    for (size_t i = 0; i < rest.size(); i++)
        if (i != underscore && (rest[i] < '0' || rest[i] > '9')) return false;
    // At most nine digits also keeps stol from going out of range.
    if (underscore > 9) return false; // no process id has this many digits
    pid = std::stol(rest.substr(0, underscore));
    return pid > 0;
}

bool ProcessGone(long pid) {
    // A temporary carrying this process's own id is treated as left over and removed too.
    if (pid == static_cast<long>(::getpid())) return true;
    // Signal 0 only checks whether the process exists. EPERM means it runs under another user, so
    // its files are kept; only ESRCH counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}
} // namespace

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::exists(R(path), ec);
}

bool DanglingLink(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    const std::string p = R(path);
    return fs::is_symlink(fs::symlink_status(p, ec)) && !fs::exists(p, ec);
}

bool IsFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_directory(R(path), ec);
}

bool CreateFolderWithParents(const std::string& path, std::string* error) {
    if (path.empty()) return Fail(error, "No folder named");
    std::error_code ec;
    std::string p = R(path);
    if (fs::is_directory(p, ec)) return true;
    // create_directories can report an error while the folder still gets made, for example by
    // someone else at the same moment, so the second check decides the result.
    fs::create_directories(p, ec);
    std::error_code again;
    if (fs::is_directory(p, again)) return true;
    return Fail(error, ec ? ec.message() : "Not a folder");
}

bool CreateFolder(const std::string& path, std::string* error) {
    if (path.empty()) return Fail(error, "No folder named");
    std::error_code ec;
    std::string p = R(path);
    if (fs::is_directory(p, ec)) return true;
    fs::create_directory(p, ec);
    std::error_code again;
    if (fs::is_directory(p, again)) return true;
    return Fail(error, ec ? ec.message() : "Not a folder");
}

bool DeleteFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(R(path), ec);
}

bool ReadFileStart(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string* error) {
    int fd = OpenRegular(R(path), O_RDONLY, error);
    if (fd < 0) return false;
    std::string out;
    char chunk[65536];
    bool ok = true;
    // Reads 64 KiB at a time and never asks for more than what is left under maxBytes; a read of 0
    // means end of file.
    while (out.size() < maxBytes) {
        const size_t want = std::min(sizeof chunk, maxBytes - out.size());
        ssize_t n = ::read(fd, chunk, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = FailErrno(error, errno);
            break;
        }
        if (n == 0) break;
        out.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    // On failure, bytes keeps its old contents.
    if (ok) bytes = std::move(out);
    return ok;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error) {
    // The largest size_t serves as "no limit".
    return ReadFileStart(path, static_cast<std::size_t>(-1), bytes, error);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string* error) {
    return WriteOpened(path, O_TRUNC, bytes, error);
}

bool AppendToFile(const std::string& path, const std::string& bytes) {
    // Appending gives no reason text back, only true or false.
    return WriteOpened(path, O_APPEND, bytes, nullptr);
}

// For example, target "save.dat" with process 4321 and count 0 gives "save.dat.tmp4321_0", a form
// that ParseTemporaryName accepts.
std::string TemporaryName(const std::string& target, long processId, unsigned count) {
    return target + ".tmp" + std::to_string(processId) + "_" + std::to_string(count);
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error, bool flushToDisk,
                     WriteFailure* failure) {
    if (failure) *failure = WriteFailure::None;
    // A failure with the system's error number: its text in error, its kind in failure.
    auto failWith = [&](int code) {
        if (failure) *failure = FailureOf(code);
        return FailErrno(error, code);
    };
    if (const int fault = InjectedFault(path)) return failWith(fault);
    const std::string target = R(path);
    const std::string refused = ExistingEntryRefused(target);
    if (!refused.empty()) {
        if (failure) *failure = WriteFailure::FolderInPlace;
        return Fail(error, refused);
    }
    // The counter together with the process id gives each call in this process its own name.
    static unsigned counter = 0;
    const std::string temp = TemporaryName(target, static_cast<long>(::getpid()), counter++);
    // O_EXCL fails instead of sharing a file that already has this name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return failWith(errno);
    int code = WriteAllCode(fd, bytes);
    // fsync runs only when asked and only after a full write, so an earlier error code is never
    // overwritten.
    if (code == 0 && flushToDisk && ::fsync(fd) != 0) code = errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    // The temporary sits beside the target, so rename replaces it in one step: readers see either
    // the old file or the whole new one.
    if (code == 0 && std::rename(temp.c_str(), target.c_str()) != 0) code = errno;
    if (code != 0) {
        ::unlink(temp.c_str());
        return failWith(code);
    }
    // The done hook gets the caller's path, not the resolved one.
    Written(path);
    return true;
}

int RemoveStaleTemporaries(const std::string& folder) {
    // An empty folder means the current one, and the names below are joined onto this base.
    const std::string base = folder.empty() ? std::string("./") : R(folder);
    int removed = 0;
    for (const std::string& name : ListFolder(base)) {
        long pid = 0;
        if (!ParseTemporaryName(name, pid) || !ProcessGone(pid)) continue;
        const std::string path = (fs::path(base) / name).string();
        struct stat st {};
        // lstat does not follow links, so only a regular file with a matching name is deleted.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) removed++;
    }
    return removed;
}

std::vector<std::string> ListFolder(const std::string& path) {
    std::vector<std::string> names;
    ListFolder(path, names, nullptr);
    return names;
}

bool ListFolder(const std::string& path, std::vector<std::string>& names, std::string* error) {
    names.clear();
    std::error_code ec;
    std::string folder = path.empty() ? "." : R(path);
    // Listing stops at the first error; the names gathered up to then stay in names even though
    // false is returned.
    for (fs::directory_iterator d(folder, ec), end; !ec && d != end; d.increment(ec))
        names.push_back(d->path().filename().string());
    if (!ec) return true;
    if (error) *error = ec.message();
    return false;
}

std::string CurrentFolder() {
    std::error_code ec;
    std::string cwd = fs::current_path(ec).string();
    if (cwd.empty() || cwd.back() != '/') cwd += '/';
    return cwd;
}

bool FolderUsable(const std::string& path, std::string* error) {
    // The folder must allow reading, writing and entering it.
    if (::access(R(path).c_str(), R_OK | W_OK | X_OK) == 0) return true;
    return FailErrno(error, errno);
}

// Passing an empty function switches the fault off.
void SetWriteFault(std::function<int(const std::string& path)> fault) {
    writeFault = std::move(fault);
}

void SetWriteDone(std::function<void(const std::string& path)> done) {
    writeDone = std::move(done);
}

} // namespace platform
