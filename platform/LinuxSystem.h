#pragma once

#include "platform/System.h"

namespace platform {

class LinuxSystem : public System {
public:
    // headless: messages go to standard error only. dataHome: overrides the per-user data folder root.
    LinuxSystem(bool headless, std::string dataHome = "", std::string programName = "");

    void MessageBox(const std::string& title, const std::string& text) override;
    std::string OSName() override;
    bool MemoryStatus(std::uint64_t& total, std::uint64_t& available) override;
    std::uint64_t ProcessMemory() override;
    void SetProcessPriority(int level) override;
    void SetThreadPriority(int value) override;
    std::string DataHome() override;
    std::string ProgramDir() override;
    std::string ProgramName() override;

    // What MessageBox showed last (for tests).
    const std::string& LastMessage() const { return lastMessage_; }

private:
    bool headless_;
    std::string dataHome_;
    std::string programName_;
    std::string lastMessage_;
};

} // namespace platform
