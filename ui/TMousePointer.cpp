#include "ui/TMousePointer.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "platform/Platform.h"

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

int TMousePointer::GetMh(int clear) {
    int result = mh;
    if (clear) ClearMouseHit();
    return result;
}

void TMousePointer::Draw() {
    if (Game && !Game->FullScreen) {
        Game->SetClientCoords();
        UpdateCoords();
    }
    if (!Active) return;
    if (ParticleList) ParticleList->Draw();
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Alpha);
    if (!Image) d.Plot(static_cast<float>(x), static_cast<float>(y));
}
