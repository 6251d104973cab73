/*
 * Sends debug lines to one of three targets held in file-scope state: nowhere, standard error or a
 * file. The setter functions only change that state. DebugLog reads it on each call and, when
 * platform services exist, puts the rounded clock time first. For a file, the first line writes
 * the whole file and later lines are appended.
 */
#include "app/DebugLog.h"

#include "platform/DebugOutput.h"
#include "platform/FileAccess.h"
#include "platform/Platform.h"

#include <cmath>

namespace {
platform::DebugTarget target = platform::DebugTarget::None;
std::string filePath;
bool fileStarted = false;
} // namespace

void DebugLog(const std::string& message) {
    if (target == platform::DebugTarget::None) return;
    // Each line carries the game clock, so that a line can be matched with what happened on screen.
    std::string line;
    if (platform::HasServices()) {
        const long ms = std::lround(platform::Services().clock().Millis());
        line = "[" + std::to_string(ms) + " ms] ";
    }
    line += message + "\n";
    if (target == platform::DebugTarget::StandardError) {
        platform::WriteStandardError(line);
    } else if (!fileStarted) {
        // The first write replaces any old file. If it fails, fileStarted stays false, so the next
        // line tries a whole-file write again.
        fileStarted = platform::WriteWholeFile(filePath, line);
    } else {
        platform::AppendToFile(filePath, line);
    }
}

void DebugLogToStandardError() {
    target = platform::DebugTarget::StandardError;
}

void DebugLogToFile(const std::string& path) {
    target = platform::DebugTarget::File;
    filePath = path;
    // Resetting fileStarted makes the next line replace the file, even when the same path was
    // already in use.
    fileStarted = false;
}

void DebugLogOff() {
    target = platform::DebugTarget::None;
}

bool DebugLogOn() {
    return target != platform::DebugTarget::None;
}

void DebugLogFromEnvironment(const std::string& folder) {
    switch (platform::DebugTargetFromEnvironment()) {
    case platform::DebugTarget::StandardError:
        DebugLogToStandardError();
        break;
    case platform::DebugTarget::File:
        DebugLogToFile(folder + "DebugLog.txt");
        break;
    case platform::DebugTarget::None:
        DebugLogOff();
        break;
    }
}
