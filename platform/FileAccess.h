#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The game's access to files and folders. Every path is matched without regard to letter case
// (PathResolver) before it is used.
//
// Only regular files are read or written: a folder, a named pipe or a device at a file's path is refused
// with a reason (a pipe would otherwise block the game forever). Functions that can fail give the reason
// in *error (when given), in words fit to follow a message such as "Failed to save file <path>: ".
namespace platform {

bool FileExists(const std::string& path); // a file or a folder
bool IsFolder(const std::string& path);
// Creates the folder and every missing parent with the user's default permissions.
bool CreateFolderWithParents(const std::string& path, std::string* error = nullptr);
// Creates one folder (its parent must exist).
bool CreateFolder(const std::string& path, std::string* error = nullptr);
bool DeleteFile(const std::string& path);
// Reads a whole regular file as bytes; false when it cannot be opened or is not a regular file.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error = nullptr);
// The same for the first maxBytes bytes at most; the rest of a longer file is left unread.
bool ReadFileStart(const std::string& path, std::size_t maxBytes, std::string& bytes,
                   std::string* error = nullptr);
// Creates or truncates a file and writes the bytes into it.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string* error = nullptr);
// Appends the bytes to a file, creating it when it does not exist.
bool AppendToFile(const std::string& path, const std::string& bytes);
// Replaces a file as one step: the bytes go to a temporary file in the same folder (named after the
// target, TemporaryName), which is flushed to disk and then renamed over the target. A failure (a full
// disk, a folder at the target's path) leaves the old file untouched and removes the temporary file.
// Without flushToDisk the temporary file is renamed without waiting for the disk: the step is still
// whole for a process that is killed, but a power cut may lose the new file (for files written often,
// whose loss is recognised and costs little).
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr,
                     bool flushToDisk = true);
// The temporary file WriteFileAtomic writes for target: target + ".tmp" + process id + "_" + a count.
std::string TemporaryName(const std::string& target, long processId, unsigned count);
// Removes the temporary files of WriteFileAtomic in a folder that a process which is gone left behind
// (killed while saving). Temporary files of this process count as left behind: a save finishes or
// removes its own before it returns. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);
// The names of a folder's entries (files and folders; never "." or "..") in the order in which the
// file system lists them; empty when the folder cannot be read.
std::vector<std::string> ListFolder(const std::string& path);
// The same, telling a folder that cannot be read (false, with the reason in error) from an empty one.
bool ListFolder(const std::string& path, std::vector<std::string>& names, std::string* error);
// The current working folder with a trailing '/'.
std::string CurrentFolder();
// Checks that the folder can be used by its owner. Access for other users of the machine is never added:
// the folder keeps the permissions it was created with.
bool FolderUsable(const std::string& path, std::string* error = nullptr);

} // namespace platform
