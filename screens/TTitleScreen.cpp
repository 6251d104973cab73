#include "screens/TTitleScreen.h"

#include "app/Globals.h"
#include "app/ReportError.h"
#include "app/TGame.h"
#include "cards/PlayerProfile.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TColor.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TLoadingScreen.h"
#include "gfx/TShadow.h"
#include "gfx/TSprite.h"
#include "platform/FileAccess.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "players/ProfileName.h"
#include "players/TPlayerManager.h"
#include "players/TProfile.h"
#include "ui/GameFonts.h"
#include "ui/PaperInk.h"
#include "ui/TDialogTextInput.h"
#include "ui/TKeyFocus.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"
#include "ui/TTextInput.h"

#include <algorithm>

std::shared_ptr<TTitleScreen> TitleScreen;

namespace {
constexpr int kFadeMs = 500;
constexpr const char* kMusic = "title.ogg";
constexpr float kHeaderY = 80, kHeaderDrop = 62;
constexpr float kMenuDrop = 94;
// The greeting stands above the logo: the logo's ribbon reaches down to the menu.
constexpr float kWelcomeTop = 12;
constexpr float kWelcomeScale = 1.2f;
// The background pulse: the tint offsets turn round below and above these green levels.
constexpr float kPulseLow = -50, kPulseHigh = 167, kPulseStep = 0.25f;
constexpr int kMaxPlayers = 5;

std::shared_ptr<TColor> White(float alpha = 1.0f) {
    return TColor::Create(255, 255, 255, alpha);
}

// The screens after which the title starts its tune afresh.
bool LeftWithOwnMusic(const std::shared_ptr<TScreen>& screen) {
    if (!screen) return false;
    for (const char* name : {"game", "intro", "levelselect", "levelcomplete", "gamefinished"})
        if (screen->name == name) return true;
    return false;
}

// A profile that can be played: current, with a name that is a usable file stem.
bool PlayableProfile() {
    return Game->CurrentProfile && IsPlainProfileName(Game->CurrentProfile->Name);
}
} // namespace

void TTitleScreen::Load() {
    const auto previous = Game->CurrentTScreen;
    // Loaded once while the game's data loads; entered from the loading screen, that load stands.
    if (previous && previous == Game->LoadingScreen && Menu) return;
    name = "title";
    Image = TGameImage::Create(Game->ImagePath + "title.jpg", -1, 1);
    HeaderLoad("logolarge", ScreenWidth / 2.0f, kHeaderY);
    Header->SetShadow(1, 3, 3, 0.4f);
    Header->y += kHeaderDrop;
    counter = 0;
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3, 3, 0.4f);
    for (const char* button : {"play", "store", "options", "stats", "changeplayer", "exit"})
        Menu->AddQuick(button, "");
    Menu->FindButton("play")->OKButton = 1;
    Menu->Centre();
    Menu->SetY(Menu->y + kMenuDrop);
    Menu->EnableKeyFocus(nullptr);
    Game->FadeMusic = 1;
    if (Image) Image->Precache();
    if (Header->image) Header->image->Precache();
    Menu->Precache();
    if (!previous) PromptForName();
}

void TTitleScreen::StartMusic() {
    Game->MusicOn();
    if (LeftWithOwnMusic(Game->LastTScreen) || Game->MusicFileName != kMusic) {
        Game->MusicLoad(kMusic, 1);
        Game->MusicPlay(1);
    } else {
        // Back from a screen that kept the title tune: a fade that took it down gives it back.
        Game->MusicFadeInApply();
    }
}

void TTitleScreen::Start() {
    TScreen::Start();
    // Every entry begins the keyboard's way on "play".
    if (Menu && Menu->KeyFocus) Menu->KeyFocus->Reset();
    StartMusic();
    // An open prompt or manager is started again over the screen (it holds Escape for itself).
    if (EnterName) EnterName->Start();
    if (PlayerManager)
        PlayerManager->Start();
    else
        SetupWelcome();
    // The card game's record of the player is what the profile holds: whatever a round left unsaved
    // (one given up through the in-game menu) is not the player's.
    if (PlayableProfile() && GameScreen) GameScreen->Player->ReadProfile(Game->CurrentProfile.get(), 1);
    Game->GameFade->Init(kFadeMs, 0, nullptr, 0, 0);
    Game->FixedRateLogic.Init();
}

void TTitleScreen::Kill() {
    TScreen::Kill();
    if (EnterName) EnterName->Kill();
    EnterName.reset();
    if (PlayerManager) PlayerManager->Kill();
    PlayerManager.reset();
}

void TTitleScreen::PromptForName() {
    const std::string folder = Game->ProfilePath;
    std::vector<std::string> entries;
    if (!platform::ListFolder(folder, entries, nullptr))
        ReportError("Failed to read directory '" + folder + "'", 1);
    const bool anyProfile = std::any_of(entries.begin(), entries.end(), [](const std::string& entry) {
        if (entry.empty() || entry == "." || entry == ".." || entry == ".dat") return false;
        auto dot = entry.rfind('.');
        return dot != std::string::npos && entry.compare(dot + 1, std::string::npos, "dat") == 0;
    });
    if (!anyProfile) {
        SetupPrompt();
        return;
    }
    Game->CurrentProfile = TProfile::Create(Game->ProfileName);
    InstallProfileHooks(*Game->CurrentProfile);
    // A remembered name that cannot be a profile file (none at all, or one edited into the settings) is
    // not read: the player chooses instead.
    // A profile file that cannot be read is left as it is (the player has been told) and the game goes on
    // without it: the player chooses, as without a remembered name.
    if (IsPlainProfileName(Game->CurrentProfile->Name) && Game->CurrentProfile->Load() == -1)
        Game->CurrentProfile->Name.clear();
    if (!PlayableProfile()) {
        platform::DeleteFile(folder + ".dat");
        ShowPlayerManager();
        return;
    }
}

void TTitleScreen::SetupPrompt() {
    EnterName = NewPlayerPrompt(0);
    EnterName->Start();
}

void TTitleScreen::SetupWelcome() {
    if (!Game->CurrentProfile) return;
    Welcome =
        TLabel::CreateSpecial("Howdy " + Game->CurrentProfile->Name, ScreenWidth / 2.0f, kWelcomeTop, 1, 0);
    Welcome->BitmapFont = BitmapFontOldTown;
    Welcome->Color = White();
    Welcome->Shadow = TShadow::Create(1, 1, 0.6f);
}

void TTitleScreen::ShowPlayerManager() {
    auto paper = TGameImage::Create(Game->ImagePath + "paper550.PNG", -1, 0);
    PlayerManager = TPlayerManager::Create("Choose Dustrunner", paper, 0, 0, 0, kMaxPlayers);
    auto& m = *PlayerManager;
    m.Shadow = TShadow::Create(3, 3, 0.4f);
    m.DrawHighlight = 0;
    InkDialogCaption(m, nullptr, BitmapFontNashville);
    m.ListBox->SetupFont(FontOldTown31, PaperInk(), nullptr, nullptr, nullptr);
    m.ListBox->SetupBox(nullptr);
    m.ListBox->Centred = 1;
    m.ListBox->HighlightCol = White(0.5f);
    m.ListBox->HighlightUnder = 1;
    m.Border = 30;
    m.ErrorDialogFunc = ProfileMessageDialog;
    m.DialogYesNoFunc = ProfileYesNoDialog;
    m.EnterNamePromptFunc = NewPlayerPrompt;
    m.CreateProfileFunc = CreatePlayerProfile;
    m.Start();
    Game->FixedRateLogic.Init();
}

void TTitleScreen::ProfileChosen() {
    if (!PlayableProfile()) {
        Welcome.reset();
        PromptForName();
        return;
    }
    if (GameScreen) GameScreen->Player->ReadProfile(Game->CurrentProfile.get(), 0);
    SetupWelcome();
}

bool TTitleScreen::ChoosingPlayer() const {
    return (EnterName && EnterName->Active) || (PlayerManager && PlayerManager->Active);
}

void TTitleScreen::Pulse(float delta) {
    if (g <= kPulseLow)
        fadedir = kPulseStep;
    else if (g > kPulseHigh)
        fadedir = -kPulseStep;
    r += fadedir * delta;
    g += fadedir * delta;
    b += fadedir * delta;
}

void TTitleScreen::Leave(const std::shared_ptr<TScreen>& next, bool withMusic) {
    Game->DestinationTScreen = next;
    Game->GameFade->Init(kFadeMs, 1, withMusic ? Game->MusicChannel : nullptr, 0, 0);
}

int TTitleScreen::Logic() {
    counter += 0.2f * LogicDelta;
    if (counter >= 360) counter -= 360;
    Pulse(LogicDelta);

    if (EnterName) {
        const int result = EnterName->Manage();
        if (result != 0 || !EnterName->Active) {
            const std::string typed = EnterName->TextInput ? EnterName->TextInput->Text : std::string();
            EnterName->Kill();
            EnterName.reset();
            if (result == 1) CreatePlayerProfile(typed);
            ProfileChosen();
            Menu->ManageNoSound();
        }
    } else if (PlayerManager) {
        const int result = PlayerManager->Manage();
        if (result != 0 || !PlayerManager->Active) {
            PlayerManager->Kill();
            PlayerManager.reset();
            ProfileChosen();
            Menu->ManageNoSound();
        }
    }
    if (ChoosingPlayer()) return 0;

    TScreen::Logic();
    if (Menu->Clicked("play")) {
        if (!LevelSelect || !GameScreen) return 0;
        Game->Mouse->SparkleCounter = 10000;
        Leave(LevelSelect, true);
        GameScreen->GameStart();
    } else if (Menu->Clicked("changeplayer")) {
        ShowPlayerManager();
    } else if (Menu->Clicked("exit")) {
        Leave(Game->ExitScreen, true);
    } else {
        for (auto [button, screen] : {std::pair{"options", Options}, {"stats", Stats}, {"store", Store}}) {
            if (!Menu->Clicked(button) || !screen) continue;
            screen->Destination = shared_from_this();
            Leave(screen, false);
            break;
        }
    }
    return 0;
}

void TTitleScreen::DrawWelcome() {
    if (!Welcome) return;
    auto& d = platform::Services().display();
    d.SetScale(kWelcomeScale, kWelcomeScale);
    Welcome->Draw(0, 0);
    d.SetScale(1, 1);
}

void TTitleScreen::Draw() {
    auto& d = platform::Services().display();
    d.SetRotation(0);
    if (Image && Image->image) {
        auto tint = [](float v) { return std::clamp(static_cast<int>(v), 0, 255); };
        d.SetBlend(platform::Blend::Solid);
        d.SetColor(tint(r + 224), tint(g + 88), tint(b + 10));
        Image->image->Draw(d, ScreenWidth / 2.0f, ScreenHeight / 2.0f, 0);
        d.SetColor(255, 255, 255);
    }
    d.SetBlend(platform::Blend::Alpha);
    if (Header) Header->Draw();
    if (EnterName && EnterName->Active) EnterName->Draw();
    if (PlayerManager && PlayerManager->Active) PlayerManager->Draw();
    if (ChoosingPlayer()) return;
    DrawWelcome();
    if (Menu) Menu->Draw(0, 0);
}
