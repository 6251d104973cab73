/*
 * Mini-game tests run on the whole game as CardGameWorld opens it, rather than on GameFixture's
 * own SetUp. SetUp opens the world on the test clock, switches input to events, and gives the card
 * game screen's player a fresh record with hints off. Helpers set the pointer and the player's
 * record directly, and read back the sounds started by parsing the text the audio probe hands
 * over.
 */
#include "MiniGameFixture.h"

#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "harness/AudioProbe.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"

#include <algorithm>
#include <sstream>

void MiniGameFixture::SetUp() {
    if (!DataFolderBuilt()) GTEST_SKIP() << "no data folder at " << DUSTRUNNER_DATA_DIR;
    // The game as the program starts it, with every shared picture and sound in the banks.
    ASSERT_TRUE(world_.Open(DUSTRUNNER_DATA_DIR, false));
    clock_ = world_.platform->testClock();
    LogicDelta = 1.0f;
    UseEventInput();
    Game->FixedRateLogic.Init();
    // The card game screen the mini-games run over, with a new player's record and hints off.
    GameScreen->Player->SaveData.Init(nullptr);
    SetHints(false);
    // This reads and throws away the sounds of start-up, so each test hears only its own.
    SoundsStarted();
}

void MiniGameFixture::TearDown() {
    // When SetUp skipped the test, the world was never opened and nothing is released.
    if (!world_.game) return; // skipped
    if (GameScreen && GameScreen->DialogHints) GameScreen->DialogHints->Kill();
    world_.Close();
}

void MiniGameFixture::Pointer(int x, int y, bool click) {
    auto& m = *Game->Mouse;
    m.x = x;
    m.y = y;
    // Earlier hits are cleared first. A click sets both button fields before the totals are
    // computed; without a click, both are left clear.
    m.ClearMouseHit();
    if (click) m.h1 = 1;
    m.b1 = click ? 1 : 0;
    m.CalcButtonTotals();
}

void MiniGameFixture::Advance(double ms) {
    clock_->Advance(ms);
}

std::vector<MiniGameFixture::Started> MiniGameFixture::Sounds() {
    std::vector<Started> out;
    std::istringstream lines(TakeSoundsStarted());
    std::string channel;
    Started s;
    float volume = 0, pan = 0;
    // Each entry holds a channel, stem, volume, pan and rate, and only the stem and rate are kept.
    // For example, "2 shot 1 0 1.5" gives stem shot at rate 1.5. Reading stops at the first entry
    // that does not parse.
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

std::string MiniGameFixture::HintOf(TOverlayGame& game) {
    SetHints(true);
    game.Show(1);
    // One 5 ms step and one logic pass after Show is when the hint dialog is looked for.
    Advance(5);
    game.Logic();
    std::string text;
    // With no dialog or no caption, the result is empty. The dialog is killed and reset so it does
    // not remain on the screen.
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
void MiniGameFixture::SetItemOwned(int index, bool owned) {
    GameScreen->Player->SaveData.shopItemBought[index] = owned ? 1 : 0;
}

int MiniGameFixture::Count(const std::vector<std::string>& sounds, const std::string& stem) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), stem));
}
