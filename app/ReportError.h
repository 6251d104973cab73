#pragma once

#include "platform/FileAccess.h"

#include <cstddef>
#include <string>

// Write the error log ("ErrorLog.txt" in ErrorLogPath) when reporting an error.
extern int WriteErrorLog;
// Folder of the error log; set to the shared data folder by TGame::SetSubPath.
extern std::string ErrorLogPath;
// 1: a name that no image or sound bears is a fatal error.
extern int ReportMissingAssets;
// 0 when nobody can answer the on-screen message box (the program run headless, without a script to send
// keys): the message is drawn once and written to standard error, and the error routine goes on at once.
extern int ErrorsWaitForKey;

// The error routine. With the display open and ErrorsOnScreen 1 the message is shown on the game screen
// until a key or button is pressed (drawn once and written to standard error when ErrorsWaitForKey is 0),
// written to the error log, and a fatal error then ends the program (without the shutdown
// routine). Otherwise the message goes to a system message box and is raised as a
// GameError for the entry sequence.
void ReportError(const std::string& message, int fatal);
// The player's words for what kept a file from being written: "the disk is full", "the folder cannot be
// written to", ...
std::string PlainWriteReason(platform::WriteFailure failure);
// The notice of a save that failed, in the player's words: what + " could not be saved: " + the reason + ".".
std::string SaveFailureNotice(const std::string& what, platform::WriteFailure failure);
// A file that could not be saved. While the game runs (errors are shown on its screen) it goes on: the
// notice (what was not saved and why, in the player's words, SaveFailureNotice) is shown over the screen,
// the log message (the failure text, the path and the system's reason) is written to the error log and the
// debug log, and the old file stays as it was. During start-up it is a fatal error with the log message.
void ReportSaveFailure(const std::string& notice, const std::string& logMessage);
// Trouble the game always goes on through: the notice over the screen while the game's screen is up, the
// log message in the error log and the debug log.
void ReportTrouble(const std::string& notice, const std::string& logMessage);
// A file that exists but could not be read, which the game goes on without (message: the failure text,
// the path and the reason). It is shown as a notice while the game's screen is up, and always written to
// the error log and the debug log.
void ReportReadFailure(const std::string& message);
// The on-screen message box; returns when a key or mouse button has been pressed (once drawn when
// ErrorsWaitForKey is 0).
void ShowMessageOnScreen(const std::string& message, int width = 600, int height = 100);
// The most the error log holds; the oldest entries go first.
constexpr std::size_t ErrorLogMaxBytes = 64 * 1024;
// Adds the three lines of an entry (date, time, message) to the end of the error log. The log is replaced
// as one step, so a write that fails (a full disk) leaves the entries it held before; a log that cannot be
// written is skipped. Past ErrorLogMaxBytes the oldest entries are dropped.
void WriteErrorLogFile(const std::string& message);
