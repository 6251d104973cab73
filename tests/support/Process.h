#pragma once

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>
#include <vector>

// A fresh temporary folder (root) for each test, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string root;
};

// Runs the game's programs as separate processes, as a player or a desktop would: with an environment of
// their own, SIGINT and SIGTERM at their default actions, standard error to a file.
struct ChildProcess {
    pid_t pid = -1;

    // Starts program with the arguments and the extra environment ("NAME=value"); standard error goes to
    // errorFile, standard output to outputFile when one is named. Returns false when it could not be
    // started.
    bool Start(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& environment, const std::string& errorFile,
               const std::string& outputFile = "");
    // Waits up to timeoutMs for the process to end. The exit code, 128 + the signal when a signal ended
    // it, or -1 when it still runs (it is then killed).
    int Wait(int timeoutMs);
    void Signal(int signal) const;
};

// Waits up to timeoutMs for a file to exist.
bool WaitForFile(const std::string& path, int timeoutMs);
std::string ReadText(const std::string& path);
