#pragma once

#include <string>

// The debug log: diagnostic progress lines of the game and the framework ("Load Data Start"). It is off
// unless switched on, by the environment switch DUSTRUNNER_DEBUG_LOG at start-up (see README.md) or by a
// caller; while off a line costs nothing but the call.
void DebugLog(const std::string& message);

// Lines go to standard error.
void DebugLogToStandardError();
// Lines go to the file, which is replaced by the first line written.
void DebugLogToFile(const std::string& path);
void DebugLogOff();
bool DebugLogOn();
// Applies the environment switch; the file, when it asks for one, is "DebugLog.txt" in `folder`.
void DebugLogFromEnvironment(const std::string& folder);
