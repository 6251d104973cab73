/*
 * Helpers for tests that run programs as separate processes: a temporary folder per test, a child
 * started with posix_spawn and reaped by polling, and a polling wait for a file to appear. Start
 * builds the child's environment from the given entries plus every inherited entry they don't
 * override. It sends the child's standard error, and standard output when a file is named, to
 * files, and sets SIGINT and SIGTERM to their default actions with no signals blocked. Wait then
 * polls every 5 ms until the child ends or the timeout kills it.
 */
#include "Process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

void TempFolderTest::SetUp() {
    char pattern[] = "/tmp/dr-reliability-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
}

void TempFolderTest::TearDown() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment, const std::string& errorFile,
                         const std::string& outputFile) {
    std::vector<std::string> env = environment;
    // Inherited entries are compared by their "NAME=" prefix. With {"HOME=a"} given, the inherited
    // HOME is dropped, and the other inherited entries follow the given ones.
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool overridden = false;
        for (const auto& mine : environment)
            overridden = overridden || mine.rfind(name + "=", 0) == 0;
        if (!overridden) env.push_back(entry);
    }
    // posix_spawn takes char*, but it does not write to these strings, and program and args
    // outlive the call.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // envp points into env's strings, so env must not change until the spawn is done.
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // O_TRUNC starts each run with empty files.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (!outputFile.empty())
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    // The signals set here are reset to their default action in the child, even if this process
    // handles or ignores them.
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The empty mask means the child does not inherit any signals this process blocks.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // posix_spawn does not search PATH, so program must be a path to the file.
    const int result = posix_spawn(&pid, program.c_str(), &files, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // A pid of -1 marks that there is no child, so Wait returns -1 and Signal does nothing.
    if (result != 0) pid = -1;
    return result == 0;
}

int ChildProcess::Wait(int timeoutMs) {
    if (pid <= 0) return -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        // WNOHANG returns at once, which lets the loop check the deadline between polls.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            pid = -1;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            // For example, a child ended by SIGTERM (15) gives 143.
            if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
            return -1;
        }
        // At the timeout, the child is killed and then reaped with a blocking wait, so no zombie
        // is left behind.
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            pid = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ChildProcess::Signal(int signal) const {
    if (pid > 0) ::kill(pid, signal);
}

// An error from exists counts as absent. With a timeout of 0, the path is still checked once.
bool WaitForFile(const std::string& path, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::error_code ec;
    while (!std::filesystem::exists(path, ec)) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
