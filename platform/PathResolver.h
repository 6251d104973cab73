#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

// Finds files without regard to the letter case of their names, on a file system that has it:
// "Data/graphics", "data/Graphics" and "DATA/GRAPHICS" all reach the folder "data/graphics".
// Each path component is matched on its own; folder listings are cached and read again when a name
// is not found in the cached listing (a file may have been created since).
class PathResolver {
public:
    // The path as it exists on disk. Components that match nothing are kept as given (so the result
    // names a file to be created); once a component is missing, the rest is kept as given too.
    std::string Resolve(const std::string& path);
    void ClearCache() { listings_.clear(); }

    // Where the game's data folder is. Once set, a relative path whose first folder is "data" (in any
    // letter case) leads into this folder, whatever its own name: the installed game keeps its data in a
    // shared folder of the system, not beside the program. Empty (the default): relative paths stay
    // relative to the working folder.
    void SetDataFolder(const std::string& folder);
    const std::string& DataFolder() const { return dataFolder_; }

private:
    const std::vector<std::string>& Listing(const std::string& folder, bool refresh);
    std::string FindInFolder(const std::string& folder, const std::string& name);

    std::map<std::string, std::vector<std::string>> listings_;
    std::string dataFolder_;
};

// The program's resolver.
PathResolver& Paths();

} // namespace platform
