/*
 * Reads the platform's mouse into the pointer's fields and draws the game's own pointer, with an
 * optional second image and a particle trail. Update fills the position, each button's down state
 * and its click count, then sums them into mb and mh. GetMh and ClearMouseHit let a control take
 * the clicks, so that controls reading after it see none. MoveTo puts both the drawn and the
 * system pointer somewhere and records that spot, so CountMove can ignore the window event that
 * the move itself causes.
 */
#include "ui/TMousePointer.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TGameImage.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Platform.h"

#include <algorithm>

void TMousePointer::Load(const std::string& name) {
    Image = std::make_shared<TGameImage>();
    // The path is the game's image folder when Game exists, else only name + Ext.
    Image->Load((Game ? Game->ImagePath : std::string()) + name + Ext, -1, 0);
    // The handle is set only when the image loaded, so the image is drawn offset by (offsetx,
    // offsety) from the cursor point.
    if (Image->image) Image->image->SetHandle(static_cast<float>(offsetx), static_cast<float>(offsety));
    CalcSize();
}

void TMousePointer::CalcSize() {
    // Without an image the size is 0 by 0.
    w = Image ? Image->w : 0;
    h = Image ? Image->h : 0;
}

void TMousePointer::Update() {
    // Without platform services every field keeps its last value.
    if (!platform::HasServices()) return;
    auto& in = platform::Services().input();
    x = in.CursorX();
    y = in.CursorY();
    b1 = in.MouseDown(1);
    b2 = in.MouseDown(2);
    b3 = in.MouseDown(3);
    h1 = in.MouseHits(1);
    h2 = in.MouseHits(2);
    h3 = in.MouseHits(3);
    // With the left and right buttons both held, mb is 2; mh sums the three click counts in the
    // same way.
    CalcButtonTotals();
}

void TMousePointer::UpdateCoords() {
    if (!platform::HasServices()) return;
    auto& in = platform::Services().input();
    x = in.CursorX();
    y = in.CursorY();
}

int TMousePointer::Manage() {
    if (!Active) return 0;
    if (ParticleFunc) ParticleFunc();
    if (ParticleList) ParticleList->Manage();
    return 1;
}

void TMousePointer::ClearButtons() {
    b1 = b2 = b3 = mb = 0;
    ClearMouseHit();
}

void TMousePointer::ClearMouseHit() {
    h1 = h2 = h3 = mh = 0;
}

void TMousePointer::CalcButtonTotals() {
    mb = b1 + b2 + b3;
    mh = h1 + h2 + h3;
}

// The count is read before any clearing, so a caller that passes clear takes the clicks for
// itself.
int TMousePointer::GetMh(int clear) {
    int result = mh;
    if (clear) ClearMouseHit();
    return result;
}

void TMousePointer::Draw() {
    // In a window the coordinates are read again after SetClientCoords, so the drawn pointer
    // matches the client area even when Update ran earlier.
    if (Game && !Game->FullScreen) {
        Game->SetClientCoords();
        UpdateCoords();
    }
    // When inactive, the coordinates are still refreshed but nothing is drawn.
    if (!Active) return;
    if (ParticleList) ParticleList->Draw();
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    if (Image2 && Image2->image) {
        d.SetScale(Image2Scale, Image2Scale);
        Image2->image->Draw(d, static_cast<float>(x + Image2xoff), static_cast<float>(y + Image2yoff),
                            Image2Frame);
        // Scale goes back to 1 so later drawing is unaffected.
        d.SetScale(1, 1);
    }
    if (Image && Image->image)
        Image->image->Draw(d, static_cast<float>(x), static_cast<float>(y), 0);
    else
        d.Plot(static_cast<float>(x), static_cast<float>(y));
}

void TMousePointer::MoveTo(int px, int py) {
    // On an 800 by 600 screen, MoveTo(-5, 9999) gives (0, 599).
    x = std::clamp(px, 0, ScreenWidth - 1);
    y = std::clamp(py, 0, ScreenHeight - 1);
    PlacedX = x;
    PlacedY = y;
    if (!platform::HasServices()) return;
    platform::Services().display().MoveCursor(x, y);
    platform::Services().input().PlaceCursor(x, y);
}

void TMousePointer::CountMove(int px, int py) {
    // Counted only when the event differs from both the current spot and the placed one: after
    // MoveTo(100, 100), a report of (100, 100) is not a use.
    if ((px != x || py != y) && (px != PlacedX || py != PlacedY)) Uses++;
}
