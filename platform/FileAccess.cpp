#include "platform/FileAccess.h"

#include "platform/PathResolver.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {
std::string R(const std::string& path) {
    return Paths().Resolve(path);
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Opens the file for writing with the extra open flags (truncate or append) and writes the bytes.
bool WriteOpened(const std::string& path, int flags, const std::string& bytes) {
    int fd = ::open(R(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes);
    if (::close(fd) != 0) ok = false;
    return ok;
}
} // namespace

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::exists(R(path), ec);
}

bool IsFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_directory(R(path), ec);
}

bool CreateFolderWithParents(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    std::string p = R(path);
    if (fs::is_directory(p, ec)) return true;
    fs::create_directories(p, ec);
    return fs::is_directory(p, ec);
}

bool CreateFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    std::string p = R(path);
    if (fs::is_directory(p, ec)) return true;
    fs::create_directory(p, ec);
    return fs::is_directory(p, ec);
}

bool DeleteFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(R(path), ec);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(R(path), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    return WriteOpened(path, O_TRUNC, bytes);
}

bool AppendToFile(const std::string& path, const std::string& bytes) {
    return WriteOpened(path, O_APPEND, bytes);
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
    std::string target = R(path);
    static unsigned counter = 0;
    std::string temp =
        target + ".tmp" + std::to_string(static_cast<long>(::getpid())) + "_" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

std::vector<std::string> ListFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    std::string folder = path.empty() ? "." : R(path);
    for (fs::directory_iterator d(folder, ec), end; !ec && d != end; d.increment(ec))
        names.push_back(d->path().filename().string());
    return names;
}

std::string CurrentFolder() {
    std::error_code ec;
    std::string cwd = fs::current_path(ec).string();
    if (cwd.empty() || cwd.back() != '/') cwd += '/';
    return cwd;
}

bool FolderUsable(const std::string& path) {
    return ::access(R(path).c_str(), R_OK | W_OK | X_OK) == 0;
}

} // namespace platform
