/*
 * Builds a headless game for the mini-game tests and tears it down again. SetUp skips when the
 * data folder is absent, moves the working directory beside that folder, fixes the logic step,
 * switches to event input, loads the pictures, sounds, fonts and shared particle lists the games
 * look up by name, and builds a card game screen with a fresh player record. TearDown releases
 * these roughly in reverse order and restores the old directory. The helpers drive the pointer and
 * the test clock, read back started sounds, capture a game's hint text and write the save-data
 * fields the games read.
 */
#include "MiniGameFixture.h"

#include "audio/TSoundBank.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "cards/TSaveData.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "harness/AudioProbe.h"
#include "screens/AssetLists.h"
#include "screens/GameSetup.h"
#include "ui/GameFonts.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

void MiniGameFixture::SetUp() {
    // A skip leaves SetUp here, before oldCwd_ is set; TearDown takes that empty path as the sign
    // that nothing was set up.
    if (!DataFolderBuilt()) GTEST_SKIP() << "no data folder at " << DUSTRUNNER_DATA_DIR;
    // Relative data paths are found from the folder that holds the data folder, as for the program.
    oldCwd_ = fs::current_path().string();
    fs::current_path(fs::path(DUSTRUNNER_DATA_DIR).parent_path());
    GameFixture::SetUp();
    // Fixed at one so that each Logic call is one whole tick, which the tests' tick counts depend
    // on.
    LogicDelta = 1.0f;
    UseEventInput();
    Game->ChannelsCreate(16);
    ImageBank = std::make_shared<TImageBank>();
    ImageBank->SetPath(Game->ImagePath);
    ImageBank->Load("pointer", "", 4, 0);
    for (const char* name : {"gunsight", "gunsightgreen", "bullet2", "smallMoneyBag", "watch", "clockHand",
                             "particle1", "particle2", "ParticleRing", "5dollars", "start", "stop"})
        ImageBank->Load(name, "", -1, 1);
    SoundBank = std::make_shared<TSoundBank>();
    SoundBank->SetPath(Game->SoundPath);
    for (const char* name : {"Gunshot.ogg", "emptychamber.ogg", "coins.ogg", "cockHammer.ogg", "tick.ogg",
                             "timelowtick.ogg", "yeehaaa.ogg", "alarmclock.ogg"})
        SoundBank->Load(name);
    // The duck shoot, the tin can range and the shoot out.
    for (const char* name : {"10dollars", "duckShoot/Duck", "duckShoot/DuckL", "canGame/upArrow"})
        ImageBank->Load(name, "", -1, 1);
    // The second argument is the name the bank files the picture under, so the games find these as
    // "wave" and "waveL".
    ImageBank->Load("duckShoot/wave1R", "wave", -1, 1);
    ImageBank->Load("duckShoot/wave1L", "waveL", -1, 1);
    for (int i = 1; i <= 4; i++)
        ImageBank->Load("shootout/dustrunner" + std::to_string(i), "dru" + std::to_string(i), -1, 1);
    MakeCanStrip();
    for (const char* name : {"quack.ogg", "CanDrop.ogg", "endSound.ogg"})
        SoundBank->Load(name);
    // Target practice and find the bandit.
    for (const char* name :
         {"bowGame/arrow", "bowGame/bow", "bowGame/bowFired", "bowGame/target", "bowGame/point",
          "bowGame/bullseyeText", "bowGame/missText", "bowGame/hitText", "bowGame/bullseye", "bowGame/missed",
          "500dollars", "100dollars", "findTheBandit/hidden", "findTheBandit/wanted"})
        ImageBank->Load(name, "", -1, 1);
    for (int i = 1; i <= 6; i++)
        ImageBank->Load("findTheBandit/bandit" + std::to_string(i), "", -1, 1);
    for (const char* name : {"arrowHit.ogg", "bowFired.ogg", "ouch.ogg", "boo.ogg", "yipee.ogg"})
        SoundBank->Load(name);
    LoadGameFonts(Game->DataPrefix + "data/fonts/");
    CreateSharedParticleLists();
    Game->Mouse->Image = ImageBank->Find("pointer");
    // The card game screen the mini-games run over, with a new player's record and hints off.
    GameScreen = std::make_shared<TGameScreen>();
    GameScreen->Player->SaveData.Init(nullptr);
    SetHints(false);
    // Drains the sounds started during setup, so a test's first call sees only its own.
    SoundsStarted();
}

void MiniGameFixture::TearDown() {
    if (oldCwd_.empty()) return; // skipped
    // The hint dialog is killed before the screen that holds it goes, and the screen goes before
    // the particle lists, fonts, banks and channels; the working directory comes back last.
    if (GameScreen && GameScreen->DialogHints) GameScreen->DialogHints->Kill();
    GameScreen.reset();
    ReleaseSharedParticleLists();
    KillGameFonts();
    SoundBank.reset();
    ImageBank.reset();
    Game->ChannelsKill();
    GameFixture::TearDown();
    fs::current_path(oldCwd_);
}

// ClearMouseHit drops any hit left from an earlier tick, so a click sets exactly one hit (h1) and
// the held button (b1). Shoot calls this with true, runs one tick, then calls it with false, so
// each click is read in one tick only.
void MiniGameFixture::Pointer(int x, int y, bool click) {
    auto& m = *Game->Mouse;
    m.x = x;
    m.y = y;
    m.ClearMouseHit();
    if (click) m.h1 = 1;
    m.b1 = click ? 1 : 0;
    m.CalcButtonTotals();
}

void MiniGameFixture::Advance(double ms) {
    clock_->Advance(ms);
}

// Each line holds channel, stem, volume, pan and rate; only stem and rate are kept, and reading
// stops at the first line that fails to parse. Because the log is taken, a second call returns
// only later sounds.
std::vector<MiniGameFixture::Started> MiniGameFixture::Sounds() {
    std::vector<Started> out;
    std::istringstream lines(TakeSoundsStarted());
    std::string channel;
    Started s;
    float volume = 0, pan = 0;
    while (lines >> channel >> s.stem >> volume >> pan >> s.rate)
        out.push_back(s);
    return out;
}

std::vector<std::string> MiniGameFixture::SoundsStarted() {
    std::vector<std::string> stems;
    for (const auto& s : Sounds())
        stems.push_back(s.stem);
    return stems;
}

// One 5 ms step of Logic with hints on lets the shown game open its hint over GameScreen. The
// caption is kept, and the dialog is killed and dropped so it cannot cover later steps; the result
// is empty when no hint opened. The game is left shown.
std::string MiniGameFixture::HintOf(TOverlayGame& game) {
    SetHints(true);
    game.Show(1);
    Advance(5);
    game.Logic();
    std::string text;
    if (auto& hint = GameScreen->DialogHints) {
        if (hint->Caption) text = hint->Caption->Text;
        hint->Kill();
        hint.reset();
    }
    SetHints(false);
    return text;
}

void MiniGameFixture::SetHints(bool on) {
    GameScreen->Player->SaveData.showHints = on ? 1 : 0;
}
void MiniGameFixture::SetReloadMs(int ms) {
    GameScreen->Player->SaveData.reloadTimer = ms;
}
// index is a slot of shopItemBought, such as TSaveData::Spurs.
void MiniGameFixture::SetItemOwned(int index, bool owned) {
    GameScreen->Player->SaveData.shopItemBought[index] = owned ? 1 : 0;
}

int MiniGameFixture::Count(const std::vector<std::string>& sounds, const std::string& stem) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), stem));
}
