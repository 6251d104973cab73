#pragma once

#include <string>

namespace platform {

// Where the debug log goes, as the environment switch DUSTRUNNER_DEBUG_LOG asks: unset, "" or "0": nowhere;
// "1" or "stderr": standard error; "file": a file in the per-user data folder.
enum class DebugTarget { None, StandardError, File };
DebugTarget DebugTargetFromEnvironment();

// Writes the text to standard error at once.
void WriteStandardError(const std::string& text);

} // namespace platform
