/*
 * Acquire drops any lock held, creates the folder, and takes a nonblocking exclusive flock on a
 * file named after the key with a .lock suffix. The open descriptor in fd_ owns the lock until
 * Release or the destructor unlocks and closes it. Slashes and backslashes in the key become
 * underscores, so the lock file sits directly in the folder.
 */
#include "platform/InstanceLock.h"

#include "platform/FileAccess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

InstanceLock::~InstanceLock() {
    Release();
}

InstanceLock::Result InstanceLock::Acquire(const std::string& folder, const std::string& key,
                                           std::string* error) {
    // Drops a lock already held, so calling Acquire again cannot leak a descriptor.
    Release();
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return Result::Failed;
    };
    std::string why;
    if (!CreateFolderWithParents(folder, &why))
        return fail("Cannot create shared data folder " + folder + ": " + why);
    std::string name;
    for (char c : key)
        name += (c == '/' || c == '\\') ? '_' : c;
    std::string path = (std::filesystem::path(folder) / (name + ".lock")).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return fail("Cannot create lock file " + path + ": " + std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        // EWOULDBLOCK means another holder has the lock: Busy, and *error is left untouched.
        if (err == EWOULDBLOCK) return Result::Busy;
        return fail("Cannot lock " + path + ": " + std::strerror(err));
    }
    fd_ = fd;
    return Result::Acquired;
}

void InstanceLock::Release() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

} // namespace platform
