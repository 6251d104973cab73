#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Operating-system services other than the display and input.
class System {
public:
    virtual ~System() = default;

    // Shows a message to the player. Headless systems write one line to standard error and never block.
    virtual void MessageBox(const std::string& title, const std::string& text) = 0;
    // "Linux 6.1.0" and the like.
    virtual std::string OSName() = 0;
    // Physical memory in bytes; false when unknown.
    virtual bool MemoryStatus(std::uint64_t& total, std::uint64_t& available) = 0;
    // Bytes of memory the program currently has in use (resident).
    virtual std::uint64_t ProcessMemory() = 0;
    // level: 0 normal, 1 above normal, 2 high. Refused raises are ignored.
    virtual void SetProcessPriority(int level) = 0;
    virtual void SetThreadPriority(int value) = 0;
    // The per-user data folder root ($XDG_DATA_HOME, else ~/.local/share), with a trailing '/'.
    virtual std::string DataHome() = 0;
    // The folder the program file is in, with a trailing '/'.
    virtual std::string ProgramDir() = 0;
    // The program file's name without folder and extension ("dustrunner").
    virtual std::string ProgramName() = 0;
};

} // namespace platform
