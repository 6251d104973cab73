#pragma once

#include <memory>
#include <string>

namespace platform {
class ImageFont;
}
class TBitmapFont;

// The game's fonts, loaded once at start-up from the fonts folder and kept for the whole run: the
// TrueType font at four sizes (smooth) and the three bitmap fonts.
extern std::shared_ptr<platform::ImageFont> FontOldTown19, FontOldTown31, FontOldTown30, FontOldTown55;
extern std::shared_ptr<TBitmapFont> BitmapFontOldTown, BitmapFontNashville, BitmapFontPointedly;

// Loads every font from folder (ending in "/"); a missing file is fatal.
void LoadGameFonts(const std::string& folder);
// Drops the fonts.
void KillGameFonts();
