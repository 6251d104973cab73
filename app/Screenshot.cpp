/*
 * Reads the displayed frame back and writes it as a PNG named from the current date and time, in
 * the given folder or the current one.
 */
#include "app/Screenshot.h"

#include "app/Globals.h"
#include "app/TDateTime.h"
#include "platform/FileAccess.h"
#include "platform/ImageCodec.h"
#include "platform/PathResolver.h"
#include "platform/Platform.h"

std::string ScreenshotName(const TDateTime& when) {
    return TDateTime::Get_String(when, "YYYY-MM-DD HHNNSS screenshot.png");
}

std::string SaveScreenshot(const std::string& folder) {
    platform::Pixmap frame;
    if (!platform::Services().display().ReadPixels(frame)) return "";
    TDateTime now;
    now.Set_DateTimeCurrent();
    // The folder is joined to the name with no separator added, so it must end with one.
    std::string path = (folder.empty() ? platform::CurrentFolder() : folder) + ScreenshotName(now);
    path = platform::Paths().Resolve(path);
    if (!platform::SavePng(path, frame)) return "";
    return path;
}
