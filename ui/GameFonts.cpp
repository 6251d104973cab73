/*
 * Fills the global font handles the header declares, and LoadGameFonts must run before anything
 * draws with them. KillGameFonts first clears the platform's current image font, then resets each
 * handle to null.
 */
#include "ui/GameFonts.h"

#include "app/LoadHelpers.h"
#include "app/ReportError.h"
#include "platform/ImageFont.h"
#include "ui/TBitmapFont.h"

std::shared_ptr<platform::ImageFont> FontOldTown19, FontOldTown31, FontOldTown30, FontOldTown55;
std::shared_ptr<TBitmapFont> BitmapFontOldTown, BitmapFontNashville, BitmapFontPointedly;

namespace {
std::shared_ptr<platform::ImageFont> LoadImageFont(const std::string& path, int size) {
    std::string why;
    // On failure, why receives the loader's reason, which goes into the fatal report together with
    // the path.
    auto f = platform::ImageFont::Load(path, size, true, &why);
    if (!f) ReportError(LoadFailure("Error loading font ", path, why), 1);
    return f;
}
} // namespace

void LoadGameFonts(const std::string& folder) {
    const std::string ttf = folder + "OldTown.ttf";
    FontOldTown19 = LoadImageFont(ttf, 19);
    FontOldTown31 = LoadImageFont(ttf, 31);
    FontOldTown30 = LoadImageFont(ttf, 30);
    FontOldTown55 = LoadImageFont(ttf, 55);
    // Each bitmap font is given as a stem: Create adds .png for the texture and .fnt for its
    // description.
    BitmapFontOldTown = TBitmapFont::Create(folder + "oldtown", -1);
    BitmapFontNashville = TBitmapFont::Create(folder + "nashville", -1);
    BitmapFontPointedly = TBitmapFont::Create(folder + "pointedly", -1);
}

void KillGameFonts() {
    platform::ImageFont::SetCurrent(nullptr);
    FontOldTown19.reset();
    FontOldTown31.reset();
    FontOldTown30.reset();
    FontOldTown55.reset();
    BitmapFontOldTown.reset();
    BitmapFontNashville.reset();
    BitmapFontPointedly.reset();
}
