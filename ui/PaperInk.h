#pragma once

#include <memory>

class TColor;
class TDialog;
class TBitmapFont;
namespace platform {
class Display;
class ImageFont;
} // namespace platform

// The one look of writing on the game's paper dialogs (hints, stage dialogs, the store's buy dialog,
// the name prompt, the player manager and the profile messages): dark brown ink without a shadow, which
// stands well above 4.5:1 against the cream paper. Warnings on paper use the darker red beside it.
inline constexpr int kPaperInkR = 43, kPaperInkG = 23, kPaperInkB = 9;
inline constexpr int kPaperRedR = 168, kPaperRedG = 40, kPaperRedB = 30;
// A field to write in on the paper: a lighter cream, framed in the ink.
inline constexpr int kPaperFieldR = 252, kPaperFieldG = 246, kPaperFieldB = 228;

// A new colour of the ink at the given opacity.
std::shared_ptr<TColor> PaperInk(float alpha = 1.0f);
// The ink as the drawing colour, or the warning red.
void ApplyPaperInk(platform::Display& display);
void ApplyPaperRed(platform::Display& display);
// The dialog's caption in the ink, in the font given (a TrueType or a bitmap font), unshadowed.
void InkDialogCaption(TDialog& dialog, const std::shared_ptr<platform::ImageFont>& imageFont,
                      const std::shared_ptr<TBitmapFont>& bitmapFont);
