#pragma once

#include <string>
#include <vector>

// The game's access to files and folders. Every path is matched without regard to letter case
// (PathResolver) before it is used.
namespace platform {

bool FileExists(const std::string& path); // a file or a folder
bool IsFolder(const std::string& path);
// Creates the folder and every missing parent with the user's default permissions.
bool CreateFolderWithParents(const std::string& path);
// Creates one folder (its parent must exist).
bool CreateFolder(const std::string& path);
bool DeleteFile(const std::string& path);
// Reads a whole file as bytes; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& bytes);
// Creates or truncates a file and writes the bytes into it.
bool WriteWholeFile(const std::string& path, const std::string& bytes);
// Appends the bytes to a file, creating it when it does not exist.
bool AppendToFile(const std::string& path, const std::string& bytes);
// Replaces a file as one step: the bytes go to a temporary file in the same folder, which is flushed
// to disk and then renamed over the target. A failure leaves the old file untouched.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);
// The names of a folder's entries (files and folders; never "." or "..") in the order in which the
// file system lists them; empty when the folder cannot be read.
std::vector<std::string> ListFolder(const std::string& path);
// The current working folder with a trailing '/'.
std::string CurrentFolder();
// Checks that the folder can be used by its owner. Access for other users of the machine is never added:
// the folder keeps the permissions it was created with.
bool FolderUsable(const std::string& path);

} // namespace platform
