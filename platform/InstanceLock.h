#pragma once

#include <string>

namespace platform {

// Makes sure only one copy of the program runs per data folder: an exclusive lock on a file named after
// the key. The lock is released when the object goes away or the process ends (even by a crash).
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // folder: where the lock file lives (created when missing). Returns false when another process
    // holds the lock; true when this process now holds it, or when no lock file can be made at all
    // (a read-only folder must not keep the game from starting).
    bool Acquire(const std::string& folder, const std::string& key);
    bool Held() const { return fd_ >= 0; }
    void Release();

private:
    int fd_ = -1;
};

} // namespace platform
