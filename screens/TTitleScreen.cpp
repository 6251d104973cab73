#include "screens/TTitleScreen.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "ui/TDialogTextInput.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"

std::shared_ptr<TTitleScreen> TitleScreen;

namespace {
constexpr int kFadeMs = 500;
}

void TTitleScreen::Load() {
    name = "title";
    ImageLoad("title.jpg", -1);
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3, 3, 0.4f);
    for (const char* button : {"play", "store", "options", "stats", "changeplayer", "exit"})
        Menu->AddQuick(button, "");
    Menu->Centre();
}

void TTitleScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(kFadeMs, 0, nullptr, 0, 0);
}

void TTitleScreen::Kill() {
    TScreen::Kill();
}

int TTitleScreen::Logic() {
    TScreen::Logic();
    std::shared_ptr<TScreen> next;
    if (Menu->Clicked("play")) next = LevelSelect;
    if (Menu->Clicked("store")) next = Store;
    if (Menu->Clicked("options")) next = Options;
    if (Menu->Clicked("stats")) next = Stats;
    if (Menu->Clicked("exit")) next = Game->ExitScreen;
    if (next) {
        next->Destination = shared_from_this();
        Game->DestinationTScreen = next;
        Game->GameFade->Init(kFadeMs, 1, nullptr, 0, 0);
    }
    return 0;
}

void TTitleScreen::Draw() {
    TScreen::Draw();
}
