#include "app/ReportError.h"

#include "app/DebugLog.h"
#include "app/GameEntry.h"
#include "app/GameError.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/Notice.h"
#include "app/TDateTime.h"
#include "app/TextHelpers.h"
#include "platform/FileAccess.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"

int WriteErrorLog = 1;
std::string ErrorLogPath;
int ReportMissingAssets = 1;
int ErrorsWaitForKey = 1;

void WriteErrorLogFile(const std::string& message) {
    TDateTime now;
    now.Set_DateTimeCurrent();
    std::string text = "Date: " + TDateTime::Get_String(now, "DD MMM YYYY") + "\r\n" +
                       "Time: " + TDateTime::Get_String(now, "HH:NN:SS") + "\r\n" + message + "\r\n";
    const std::string path = ErrorLogPath + "ErrorLog.txt";
    std::string log;
    if (!platform::ReadWholeFile(path, log)) log.clear();
    log += text;
    if (log.size() > ErrorLogMaxBytes) {
        // Whole entries are dropped from the front; an entry too long for the log on its own is kept alone.
        const std::size_t entry = log.find("\nDate: ", log.size() - ErrorLogMaxBytes - 1);
        const std::size_t start = log.size() - text.size();
        log.erase(0, entry == std::string::npos || entry + 1 > start ? start : entry + 1);
    }
    platform::WriteFileAtomic(path, log);
}

void ShowMessageOnScreen(const std::string& message, int width, int height) {
    auto& d = platform::Services().display();
    auto& in = platform::Services().input();
    d.SetBlend(platform::Blend::Solid);
    d.SetAlpha(1.0f);
    d.SetScale(1, 1);
    d.SetRotation(0);
    platform::ImageFont::SetCurrent(nullptr); // the default font
    auto lines = WrapLines(SplitLines(message), width - 20);
    float bx = static_cast<float>((ScreenWidth - width) / 2);
    float by = static_cast<float>((ScreenHeight - height) / 2);
    int lineHeight = platform::ImageFont::TextHeight("");
    // When no key can come but one already sent, the box is drawn once and the game goes on at once.
    const bool headless = ErrorsWaitForKey == 0;
    for (;;) {
        in.Update();
        if (AnyKeyHit() || MouseHits() > 0 || in.CloseRequested() || !d.IsOpen()) break;
        d.SetColor(0, 0, 0);
        d.DrawRect(bx + 4, by + 4, static_cast<float>(width), static_cast<float>(height));
        d.SetColor(150, 150, 150);
        d.DrawRect(bx, by, static_cast<float>(width), static_cast<float>(height));
        d.SetColor(220, 220, 200);
        d.DrawRect(bx, by, static_cast<float>(width), static_cast<float>(height), false);
        float y = by + 10;
        for (const auto& l : lines) {
            float x = static_cast<float>((ScreenWidth - platform::ImageFont::TextWidth(l)) / 2);
            d.SetColor(0, 0, 0);
            platform::ImageFont::DrawText(l, x + 1, y + 1);
            d.SetColor(0, 220, 220);
            platform::ImageFont::DrawText(l, x, y);
            y += static_cast<float>(lineHeight);
        }
        const std::string press = "<press any key>";
        d.SetColor(0, 220, 0);
        platform::ImageFont::DrawText(
            press, static_cast<float>((ScreenWidth - platform::ImageFont::TextWidth(press)) / 2),
            by + height - 10 - lineHeight);
        d.Present(1);
        if (headless) {
            in.Update();
            break;
        }
    }
    d.SetColor(255, 255, 255);
    FlushKeysAndMouse();
}

namespace {
bool ErrorsShownOnScreen() {
    return ErrorsOnScreen == 1 && platform::HasServices() && platform::Services().display().IsOpen();
}
} // namespace

std::string PlainWriteReason(platform::WriteFailure failure) {
    using F = platform::WriteFailure;
    switch (failure) {
    case F::DiskFull:
        return "the disk is full";
    case F::NotAllowed:
        return "the folder cannot be written to";
    case F::FolderInPlace:
        return "a folder stands where its file belongs";
    case F::NoFolder:
        return "its folder is missing";
    default:
        return "the system would not write it";
    }
}

std::string SaveFailureNotice(const std::string& what, platform::WriteFailure failure) {
    return what + " could not be saved: " + PlainWriteReason(failure) + ".";
}

void ReportSaveFailure(const std::string& notice, const std::string& logMessage) {
    if (!ErrorsShownOnScreen()) ReportError(logMessage, 1);
    ReportTrouble(notice, logMessage);
}

void ReportTrouble(const std::string& notice, const std::string& logMessage) {
    DebugLog("Error: " + logMessage);
    if (ErrorsShownOnScreen()) ShowNotice(notice);
    if (WriteErrorLog == 1) WriteErrorLogFile(logMessage);
}

void ReportReadFailure(const std::string& message) {
    DebugLog("Error: " + message);
    if (ErrorsShownOnScreen()) ShowNotice(message);
    if (WriteErrorLog == 1) WriteErrorLogFile(message);
}

void ReportError(const std::string& message, int fatal) {
    DebugLog((fatal != 0 ? "Fatal error: " : "Error: ") + message);
    if (ErrorsShownOnScreen()) {
        // A fatal error is recorded and logged before its box waits for a key: a run that ends with the box
        // up (the window killed, a harness script at its end) still reports and keeps it.
        if (fatal != 0) {
            RecordFatalError(message);
            if (WriteErrorLog == 1) WriteErrorLogFile(message);
        }
        // The box reads the platform's polled input; the game goes on afterwards (a non-fatal error) with
        // the input mode it had, or its keys would stay dead for the rest of the run.
        const int eventInput = UsePlatformInput == 0;
        UsePolledInput();
        // A box that waits for nobody: the message goes to standard error as well.
        if (ErrorsWaitForKey == 0) platform::Services().system().MessageBox(kProductName, message);
        ShowMessageOnScreen(message);
        if (eventInput) UseEventInput();
    } else {
        if (platform::HasServices()) platform::Services().system().MessageBox(kProductName, message);
        throw ReportedError(message);
    }
    if (fatal != 0) throw GameExit{kFatalExit};
    if (WriteErrorLog == 1) WriteErrorLogFile(message);
}
