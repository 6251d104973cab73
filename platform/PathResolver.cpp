/*
 * Maps a path to the spelling it has on disk, matching each component regardless of letter case.
 * Resolve turns backslashes into slashes, redirects a leading data folder, and returns the path
 * unchanged if it exists. Otherwise it walks the path component by component through FindInFolder,
 * which searches Listing's cached folder names and rereads the folder once on a miss. The cache is
 * shared by every call until ClearCache.
 */
#include "platform/PathResolver.h"

#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform {

namespace {
// Compares byte by byte through tolower; strings of different length never match.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// symlink_status makes a dangling link count as existing; an error gives false.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}
} // namespace

const std::vector<std::string>& PathResolver::Listing(const std::string& folder, bool refresh) {
    // Listings are kept by absolute folder: a relative folder names another place once the working
    // folder changes, and its old listing would lead to files that are not there.
    std::error_code ec;
    const fs::path where = folder.empty() ? fs::path(".") : fs::path(folder);
    std::string key = fs::absolute(where, ec).lexically_normal().string();
    // When no absolute form can be made, the folder as given becomes the key.
    if (ec) key = folder;
    auto it = listings_.find(key);
    if (it != listings_.end() && !refresh) return it->second;
    std::vector<std::string> names;
    // A folder that cannot be opened, or that fails partway, leaves an empty or partial listing,
    // and that is cached too.
    for (fs::directory_iterator d(where, ec), end; !ec && d != end; d.increment(ec))
        names.push_back(d->path().filename().string());
    return listings_[key] = std::move(names);
}

std::string PathResolver::FindInFolder(const std::string& folder, const std::string& name) {
    // Pass 0 searches the cached listing and pass 1 rereads the folder; the first entry that
    // matches wins, and an empty result means no match.
    for (int pass = 0; pass < 2; pass++) {
        for (const auto& entry : Listing(folder, pass == 1))
            if (SameIgnoringCase(entry, name)) return entry;
    }
    return "";
}

std::string PathResolver::Resolve(const std::string& path) {
    if (path.empty()) return path;
    // Backslashes written by the game's older path spellings are folder separators too.
    std::string p = path;
    for (auto& c : p)
        if (c == '\\') c = '/';
    // With data folder "/usr/share/game", "Data\gfx\a.png" becomes "/usr/share/game/gfx/a.png",
    // and a bare "DATA" becomes the folder itself.
    if (!dataFolder_.empty() && p[0] != '/') {
        const size_t slash = p.find('/');
        if (SameIgnoringCase(p.substr(0, slash), "data"))
            p = dataFolder_ + (slash == std::string::npos ? "" : p.substr(slash));
    }
    if (Exists(p)) return p;

    // An absolute path keeps its leading slash; done then grows by one resolved component at a
    // time.
    std::string done = p[0] == '/' ? "/" : "";
    size_t pos = done.size();
    bool missing = false;
    while (pos <= p.size()) {
        size_t slash = p.find('/', pos);
        std::string part = p.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        bool last = slash == std::string::npos;
        if (!part.empty()) {
            std::string found;
            // "." and ".." stay as written, and after the first missing component nothing more is
            // looked up.
            if (!missing && part != "." && part != "..") {
                if (Exists(done + part))
                    found = part;
                else
                    found = FindInFolder(done, part);
            }
            if (found.empty()) {
                missing = true;
                found = part;
            }
            done += found;
        }
        if (last) break;
        // Empty components from doubled slashes add nothing, so only one slash separates
        // components; a trailing slash is kept.
        if (!done.empty() && done.back() != '/') done += '/';
        pos = slash + 1;
    }
    return done;
}

void PathResolver::SetDataFolder(const std::string& folder) {
    dataFolder_ = folder;
    while (dataFolder_.size() > 1 && dataFolder_.back() == '/')
        dataFolder_.pop_back();
}

// One resolver for the whole program, made on first use.
PathResolver& Paths() {
    static PathResolver resolver;
    return resolver;
}

} // namespace platform
