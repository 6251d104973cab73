/*
 * Returns the game's data folder by trying three places in turn and taking the first that exists
 * as a folder. The result is normalized and has no trailing '/'.
 */
#include "platform/DataFolder.h"

#include "platform/PathResolver.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace platform {

namespace {
bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// lexically_normal folds "a/./b/../data" to "a/data" but keeps a trailing separator, so "a/data/"
// still ends in '/'; the loop strips it, and the size check leaves a lone "/" as is.
std::string Plain(const fs::path& p) {
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace

std::string FindDataFolder(const std::string& programDir, const std::string& installedName,
                           const std::string& installedPath) {
    // An empty programDir stands for the current folder, so the paths below start from ".".
    const fs::path dir = fs::path(programDir.empty() ? "." : programDir);
    // "data", "Data" or "DATA": the name as the disk spells it.
    const fs::path beside = PathResolver().Resolve((dir / "data").string());
    if (IsFolder(beside)) return Plain(beside);
    if (!installedName.empty()) {
        const fs::path shared = dir / ".." / "share" / installedName;
        if (IsFolder(shared)) return Plain(shared);
    }
    if (IsFolder(installedPath)) return Plain(installedPath);
    return "";
}

} // namespace platform
