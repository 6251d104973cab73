#include "platform/DataFolder.h"

#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform {

namespace {
bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

std::string Plain(const fs::path& p) {
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// The entry of folder named like name without regard to letter case ("Data", "DATA"), or "".
fs::path FindFolderIgnoringCase(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    for (fs::directory_iterator d(folder, ec), end; !ec && d != end; d.increment(ec)) {
        const std::string entry = d->path().filename().string();
        if (entry.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; i++)
            same = std::tolower(static_cast<unsigned char>(entry[i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        if (same && IsFolder(d->path())) return d->path();
    }
    return {};
}
} // namespace

std::string FindDataFolder(const std::string& programDir, const std::string& installedName,
                           const std::string& installedPath) {
    const fs::path dir = fs::path(programDir.empty() ? "." : programDir);
    if (fs::path beside = FindFolderIgnoringCase(dir, "data"); !beside.empty()) return Plain(beside);
    if (!installedName.empty()) {
        const fs::path shared = dir / ".." / "share" / installedName;
        if (IsFolder(shared)) return Plain(shared);
    }
    if (IsFolder(installedPath)) return Plain(installedPath);
    return "";
}

} // namespace platform
