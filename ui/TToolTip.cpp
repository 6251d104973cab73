/*
 * Shows a tooltip once the pointer has stayed over its target long enough. Collide is called each
 * tick with whether the pointer is over the target. It counts time toward CollideCounterMax, sets
 * Visible, places the box by the pointer and fades the tip in or out. Draw then paints the
 * background image and the wrapped text centred on it. SetText wraps text to TextDrawWidth using
 * the bitmap font's widths, and is refused while a fading tip still shows.
 */
#include "ui/TToolTip.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "app/TGame.h"
#include "app/TextHelpers.h"
#include "audio/TChannelArray.h"
#include "gfx/TColor.h"
#include "gfx/TGameImage.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "ui/TBitmapFont.h"
#include "ui/TFont.h"
#include "ui/TMousePointer.h"

#include <cmath>

int TToolTip::SetText(const std::string& text) {
    // Returns 0 and keeps the old text while the fade level is above 0, so a showing tip does not
    // change its words.
    if (Fade && FadeLevel > 0) return 0;
    Text = text;
    auto bitmap = font ? font->BitmapFont : nullptr;
    TextWrapped = WrapLines({text}, TextDrawWidth, [bitmap](const std::string& s) {
        // Without a bitmap font every string measures 0 wide.
        return bitmap ? static_cast<int>(bitmap->StringWidth(s)) : 0;
    });
    return 1;
}

void TToolTip::SetCollideCounterMax(int ms) {
    // Game is dereferenced here, so it must exist.
    CollideCounterMax = static_cast<int>(Game->CalcAnimLength(ms));
}

void TToolTip::Collide(int over) {
    const int wasVisible = Visible;
    bool showing = false;
    if (over) {
        CollideCounter += LogicDelta;
        // Once reached, the count is held at the maximum. With a 30-tick maximum at delta 1, the
        // tip appears on the 31st tick over the target.
        if (CollideCounter > CollideCounterMax) {
            Visible = 1;
            CollideCounter = static_cast<float>(CollideCounterMax);
            // The sound plays only on the tick the tip first becomes visible.
            if (!wasVisible && ToolTipSound && Game->Channels)
                Game->Channels->PlayGameSound(ToolTipSound, nullptr, 1.0f, 0.0f);
            showing = true;
        }
        // Placement happens every tick when SetCoordsOnceOnly is 0, only while not yet visible
        // when it is 1, and never for other values.
        if (DrawUnderMouseCursor && (!SetCoordsOnceOnly || (SetCoordsOnceOnly == 1 && !wasVisible))) {
            auto& m = *Game->Mouse;
            float bw = image ? static_cast<float>(image->w) : 0,
                  bh = image ? static_cast<float>(image->h) : 0;
            float below = static_cast<float>(m.y + m.h + GapFromMouse);
            // With ScreenHeight 600, pointer y 550 and h 20, a gap of 5 and a 60-pixel box: below
            // is 575, and 635 is off screen, so y = 550 - 5 - 60 = 485.
            y = below + bh < ScreenHeight ? below : m.y - GapFromMouse - bh;
            x = m.x + bw < ScreenWidth ? static_cast<float>(m.x + XOffset) : ScreenWidth - bw;
        }
    } else {
        CollideCounter = 0;
    }
    // Also reached while still waiting: the tip fades, and Visible drops when the level reaches 0.
    if (!showing) {
        if (Fade) {
            FadeLevel -= FadeOutSpeed * LogicDelta;
            if (FadeLevel <= 0) {
                FadeLevel = 0;
                Visible = 0;
            }
        } else {
            Visible = 0;
        }
    } else if (Fade) {
        // Fading in only while showing, up to a level of 1.
        FadeLevel += FadeInSpeed * LogicDelta;
        if (FadeLevel > 1) FadeLevel = 1;
    }
}

void TToolTip::Draw() {
    if (!Visible) return;
    auto& d = platform::Services().display();
    if (Fade) {
        d.SetAlpha(FadeLevel);
        // The font's colour alpha is set too, so the text fades with the box.
        if (font && font->Color) font->Color->Alpha = FadeLevel;
    }
    float bw = image ? static_cast<float>(image->w) : 0, bh = image ? static_cast<float>(image->h) : 0;
    if (image && image->image) image->image->Draw(d, x, y, 0);
    if (font) {
        font->Apply();
        // Set again after Apply, which may change the alpha.
        if (Fade) d.SetAlpha(FadeLevel);
        if (font->BitmapFont)
            font->BitmapFont->DrawStringArray(TextWrapped, x + bw / 2, y + bh / 2 + TextYOffset, 1, 0, 1, 0,
                                              font->Shadow ? 1 : 0, 0, 1);
    }
    TColor::Restore();
    // Full alpha is restored for later drawing.
    if (Fade) {
        d.SetAlpha(1.0f);
        TextAlpha = 1.0f;
    }
}

void TToolTip::Kill() {
    ToolTipSound.reset();
}
