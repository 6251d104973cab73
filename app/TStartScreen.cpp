/*
 * Shows the program's title and a hint on a dark background, and starts Game->GameFade with the
 * default fade length when the screen starts.
 */
#include "app/TStartScreen.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TGameFade.h"
#include "platform/Platform.h"

void TStartScreen::Load() {
    name = "start";
}

void TStartScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 0, 0);
}

void TStartScreen::Draw() {
    auto& d = platform::Services().display();
    d.SetClsColor(34, 22, 14);
    d.Cls();
    d.SetBlend(platform::Blend::Alpha);
    d.SetColor(216, 162, 58);
    d.SetAlpha(1.0f);
    const std::string title = "Dustrunner Solitaire";
    d.SetScale(3.0f, 3.0f);
    // The text is measured at scale 1, so its width is tripled to centre it: a title 200 pixels
    // wide takes 600, and on a screen 1024 wide it starts at 212.
    float w = static_cast<float>(d.DefaultTextWidth(title)) * 3.0f;
    d.DrawDefaultText(title, (ScreenWidth - w) / 2, ScreenHeight / 2.0f - 40.0f);
    d.SetScale(1.0f, 1.0f);
    d.SetColor(200, 180, 150);
    const std::string hint = "Press Escape to leave";
    d.DrawDefaultText(hint, (ScreenWidth - d.DefaultTextWidth(hint)) / 2.0f, ScreenHeight / 2.0f + 30.0f);
    d.SetColor(255, 255, 255);
}
