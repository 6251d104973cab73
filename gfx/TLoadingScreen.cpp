/*
 * Shows a loading screen: it loads its background, bar pictures and caption, and moves on by one
 * Progress call per loaded item. Progress copies the bar's Finished flag and, at the moment the
 * bar fills, drains queued key and click input so earlier presses do not count. Draw shows the bar
 * and caption while loading, and afterwards the click-here button when one is set. Logic starts a
 * fade-out to Destination at once when there is no button, otherwise on the button's click or a
 * nonzero mouse hit.
 */
#include "gfx/TLoadingScreen.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TLoadingBar.h"
#include "platform/FileAccess.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "ui/TButton.h"
#include "ui/TMousePointer.h"

#include <vector>

TLoadingScreen::TLoadingScreen() : LoadingBar(std::make_shared<TLoadingBar>()) {}

void TLoadingScreen::SpecialLoad(const std::string& background, const std::string& bar,
                                 const std::string& caption) {
    name = "loading";
    if (!background.empty()) ImageLoad(background, 0);
    if (!LoadingBar) LoadingBar = std::make_shared<TLoadingBar>();
    if (!bar.empty()) {
        auto dot = bar.find_last_of('.');
        auto slash = bar.find_last_of("/\\");
        // Only a dot after the last slash marks an extension, so "bars.v2/bar" has none.
        bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        std::string base = hasExt ? bar.substr(0, dot) : bar;
        std::string ext = hasExt ? bar.substr(dot + 1) : std::string();
        auto optional = [&](const std::string& suffix) -> std::shared_ptr<TGameImage> {
            // For "bar.png" this looks for "barempty.png" and "barfinal.png" in ImagePath.
            std::string path = Game->ImagePath + base + suffix + "." + ext;
            if (!platform::FileExists(path)) return nullptr;
            // A missing optional picture is simply null, unlike the bar and the caption, which are
            // loaded without a check.
            return TGameImage::Create(path, -1, 0);
        };
        auto empty = optional("empty");
        auto final = optional("final");
        LoadingBar->Init(TGameImage::Create(Game->ImagePath + bar, -1, 0), empty, final);
    }
    if (!caption.empty()) {
        // The caption is anchored at its centre and placed at the middle of the screen.
        LoadingTextImage = TGameImage::Create(Game->ImagePath + caption, -1, 1);
        LoadingX = ScreenWidth / 2;
        LoadingY = ScreenHeight / 2;
    }
    Finished = 0;
    Game->MusicNone();
}

void TLoadingScreen::SetSteps(int steps) {
    if (LoadingBar) LoadingBar->SetSteps(steps);
    // SetSteps(0) thus marks the screen finished at once, since the bar fills when there are no
    // steps.
    if (LoadingBar) Finished = LoadingBar->Finished;
}

void TLoadingScreen::Progress() {
    if (!LoadingBar) return;
    int was = Finished;
    LoadingBar->Progress();
    Finished = LoadingBar->Finished;
    // Only the change from unfinished to finished drains input, so Progress calls past the end do
    // not flush again.
    if (Finished == 1 && was == 0) {
        // Nothing pressed while loading counts as the click that ends the screen: keys and clicks still
        // queued go too, but a close request, focus changes and the pointer's moves are kept.
        if (platform::HasServices()) {
            auto& in = platform::Services().input();
            std::vector<platform::Event> kept;
            platform::Event e;
            while (in.Poll(e)) {
                using T = platform::Event::Type;
                if (e.type == T::Terminate || e.type == T::Suspend || e.type == T::Resume ||
                    e.type == T::MouseMove)
                    kept.push_back(e);
            }
            // Kept events are put back only after the queue is empty, so the polling loop never
            // reads them again, and they keep their order.
            for (const auto& k : kept)
                in.Inject(k);
        }
        FlushKeysAndMouse();
        Game->Mouse->UpdateCoords();
    }
}

void TLoadingScreen::DrawLoading(int) {
    // The second caption is used only when the flag is 1 and that image exists; otherwise the
    // first is drawn.
    auto caption = (DrawLoadingTextImage2 == 1 && LoadingTextImage2) ? LoadingTextImage2 : LoadingTextImage;
    if (caption && caption->image)
        caption->image->Draw(platform::Services().display(), static_cast<float>(LoadingX),
                             static_cast<float>(LoadingY), 0);
}

void TLoadingScreen::SetClickHereButton(const std::string& name, const std::string& mouseOverImage,
                                        const std::string& mouseOverSound, const std::string& clickSound,
                                        int y) {
    ClickHereButton = std::make_shared<TButton>();
    ClickHereButton->Load(name, mouseOverImage, mouseOverSound, clickSound, 0, 0, 1);
    ClickHereButton->CentreX(static_cast<float>(y));
    ClickHereButton->OKButton = 1;
}

void TLoadingScreen::Draw() {
    TScreen::Draw();
    if (!Finished || !ClickHereButton) {
        // Without a click-here button the bar stays drawn, full, until the screen fades out.
        if (LoadingBar) LoadingBar->Draw();
        platform::Services().display().SetBlend(platform::Blend::Alpha);
        if (!Finished) DrawLoading(0);
    } else {
        if (LoadingBar && LoadingBar->FinalImage) LoadingBar->Draw();
        ClickHereButton->Draw();
    }
    if (CustomDrawFunction) CustomDrawFunction();
}

int TLoadingScreen::Logic() {
    // A fade-out already under way (a close request's) is not replaced by the screen's own way out.
    if (Game->GameFade->Active && Game->GameFade->Out == 1) return 0;
    if (ClickHereButton) {
        // The hit count is read before the button's Manage. A nonzero count also leaves without
        // the button being clicked, and then the click sound is played by hand.
        int clicks = Game->Mouse->GetMh(0);
        ClickHereButton->Manage();
        if (!ClickHereButton->Clicked && clicks == 0) return 0;
        if (!ClickHereButton->Clicked) ClickHereButton->PlayClick();
    }
    // Leaving: a 500 ms fade-out with the music left alone and the screen's logic frozen.
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 1, nullptr, 0, 0);
    // The target is recorded alongside the fade-out that leads to it.
    Game->DestinationTScreen = Destination;
    return 0;
}

void TLoadingScreen::Kill() {
    TScreen::Kill();
    // SpecialLoad creates a new bar if this screen is loaded again after Kill.
    LoadingBar.reset();
    LoadingTextImage2.reset();
    if (ClickHereButton) ClickHereButton->Kill();
    ClickHereButton.reset();
    if (CustomKillFunction) CustomKillFunction();
}
