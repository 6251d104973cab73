/*
 * Reads the debug-log switch from the environment and writes debug text straight to standard
 * error.
 */
#include "platform/DebugOutput.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

DebugTarget DebugTargetFromEnvironment() {
    // Any other value, including "0" or an empty one, falls through to None.
    const char* value = std::getenv("DUSTRUNNER_DEBUG_LOG");
    const std::string v = value ? value : "";
    if (v == "1" || v == "stderr") return DebugTarget::StandardError;
    if (v == "file") return DebugTarget::File;
    return DebugTarget::None;
}

void WriteStandardError(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    // Flushing makes the text appear even when standard error is buffered.
    std::fflush(stderr);
}

} // namespace platform
