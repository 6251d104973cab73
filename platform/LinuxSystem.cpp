/*
 * Provides the Linux side of System. Messages go to standard error, and also to an SDL dialog when
 * SDL video is up. Memory figures are read from /proc, and priority is set through the process
 * nice value. The data folder, program folder and program name come from the constructor's
 * overrides when given, otherwise from the environment or the /proc/self/exe link.
 */
#include "platform/LinuxSystem.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {

LinuxSystem::LinuxSystem(bool headless, std::string dataHome, std::string programName)
    : headless_(headless), dataHome_(std::move(dataHome)), programName_(std::move(programName)) {
    // A trailing slash is ensured so callers can append file names directly.
    if (!dataHome_.empty() && dataHome_.back() != '/') dataHome_ += '/';
}

void LinuxSystem::MessageBox(const std::string& title, const std::string& text) {
    // The text is recorded before any output, so LastMessage works in headless runs too.
    lastMessage_ = text;
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    // The dialog is shown only when SDL video has been initialised; otherwise the message appears
    // on standard error alone.
    if (!headless_ && SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

std::string LinuxSystem::OSName() {
    struct utsname u;
    if (uname(&u) != 0) return "Linux";
    std::string release = u.release;
    auto dash = release.find('-');
    // Keeps only the release before its first dash, so "X.Y.Z-extra" is reported as "Linux X.Y.Z".
    if (dash != std::string::npos) release.resize(dash);
    return std::string(u.sysname) + " " + release;
}

bool LinuxSystem::MemoryStatus(std::uint64_t& total, std::uint64_t& available) {
    std::ifstream in("/proc/meminfo");
    if (!in) return false;
    std::string key;
    std::uint64_t value;
    std::string unit;
    total = available = 0;
    // Each line reads as a key, a number and a unit. The values are in kB, hence the
    // multiplication by 1024.
    while (in >> key >> value >> unit) {
        if (key == "MemTotal:") total = value * 1024;
        if (key == "MemAvailable:") available = value * 1024;
    }
    // Returns false when no MemTotal line was found. available can stay 0 if there is no
    // MemAvailable line.
    return total > 0;
}

std::uint64_t LinuxSystem::ProcessMemory() {
    std::ifstream in("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    // The second field of statm is the resident set in pages, converted to bytes with the page
    // size.
    if (!(in >> size >> resident)) return 0;
    return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

void LinuxSystem::SetProcessPriority(int level) {
    // Raising priority needs privileges a player does not have; normal is always allowed.
    int nice = level == 2 ? -10 : level == 1 ? -5 : 0;
    // If the raised priority is refused, the process is explicitly set back to nice 0. Any level
    // other than 1 or 2 means 0.
    if (setpriority(PRIO_PROCESS, 0, nice) != 0 && nice != 0) setpriority(PRIO_PROCESS, 0, 0);
}

void LinuxSystem::SetThreadPriority(int) {
    // Threads share the process priority here.
}

std::string LinuxSystem::DataHome() {
    if (!dataHome_.empty()) return dataHome_;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // XDG_DATA_HOME counts only when it is an absolute path. Otherwise the path falls back to
    // ~/.local/share/, and to /tmp/ when HOME is unset or empty.
    if (xdg && *xdg == '/') return std::string(xdg) + "/";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/";
    return "/tmp/";
}

std::string LinuxSystem::ProgramDir() {
    std::error_code ec;
    // /proc/self/exe links to the running binary. If it cannot be read, the current directory is
    // used.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "./";
    return exe.parent_path().string() + "/";
}

std::string LinuxSystem::ProgramName() {
    if (!programName_.empty()) return programName_;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "dustrunner";
    // stem drops any extension from the binary's file name.
    return exe.stem().string();
}

} // namespace platform
