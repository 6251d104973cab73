#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The game's access to files and folders. Every path is matched without regard to letter case
// (PathResolver) before it is used.
//
// Only regular files are read or written: a folder, a named pipe or a device at a file's path is refused
// with a reason (a pipe would otherwise block the game forever). Functions that can fail give the reason
// in *error (when given), in words fit to follow a message such as "Failed to save file <path>: ".
namespace platform {

// What kept a file from being written, as the game tells the player.
enum class WriteFailure {
    None,
    DiskFull,      // no room left on the disk (or the file grew past the size the system allows)
    NotAllowed,    // the folder (or the file) cannot be written to: no permission, read-only, immutable
    FolderInPlace, // a folder, or something else that is not a file, stands at the file's path
    NoFolder,      // the folder the file belongs in is missing
    Other,
};

bool FileExists(const std::string& path); // a file or a folder
// A symbolic link at the path whose target does not exist (FileExists is false for it).
bool DanglingLink(const std::string& path);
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
// A failure gives what kept the file from being written in *failure (when given).
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr,
                     bool flushToDisk = true, WriteFailure* failure = nullptr);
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

// Test hooks of the file layer; none is set in the game. WriteFault is asked before every write of a file
// (WriteWholeFile, AppendToFile, WriteFileAtomic) with the file's path as it was given: a system error
// number other than 0 makes that write fail with it and write nothing, as a full disk or a folder that
// cannot be written would. WriteDone is told the path after every write that succeeded (the new file is
// then in its place). An empty function removes a hook.
void SetWriteFault(std::function<int(const std::string& path)> fault);
void SetWriteDone(std::function<void(const std::string& path)> done);

} // namespace platform
