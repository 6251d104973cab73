#pragma once

#include <string>

namespace platform {

// Where the game's data folder is, for a program in programDir (with or without a trailing '/'):
// - the folder "data" beside the program (in any letter case), as the build and a development copy have it;
// - else the installed one: share/<installedName> beside the program's folder (P/share/<name> for a program
//   in P/games or P/bin, wherever the prefix P is);
// - else installedPath, the folder the build was configured to install into (may be empty).
// Returns the folder without a trailing '/', or "" when none of them is a folder.
std::string FindDataFolder(const std::string& programDir, const std::string& installedName,
                           const std::string& installedPath);

} // namespace platform
