#pragma once

#include <string>

// Saves the whole logical screen as "YYYY-MM-DD HHNNSS screenshot.png" in the folder (the current folder
// when folder is ""). A screenshot that cannot be saved is ignored. Returns the path written, or "".
std::string SaveScreenshot(const std::string& folder);
// The file name a screenshot taken at that moment gets.
std::string ScreenshotName(const class TDateTime& when);
