#pragma once

#include <string>

namespace platform {

// Makes sure only one copy of the program runs per data folder: an exclusive lock on a file named after
// the key. The lock is released when the object goes away or the process ends (even by a crash).
class InstanceLock {
public:
    enum class Result {
        Acquired, // this process holds the lock
        Busy,     // another process holds it
        Failed,   // no lock can be made (the folder or the lock file cannot be created): not guarded
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // folder: where the lock file lives (created with its parents when missing). On Failed, *error says
    // which folder or file could not be made, and why.
    Result Acquire(const std::string& folder, const std::string& key, std::string* error = nullptr);
    bool Held() const { return fd_ >= 0; }
    void Release();

private:
    int fd_ = -1;
};

} // namespace platform
