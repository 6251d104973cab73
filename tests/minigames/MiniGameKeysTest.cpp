// The mini-games from the keyboard: the arrows move the gunsight (a step per press, faster the longer a key
// is held, never out of the window), Space or Enter shoots at it, R presses RELOAD; find the bandit's squares
// are chosen with the arrows and turned with Enter.
#include "MiniGameFixture.h"

#include "app/Keys.h"
#include "gfx/TAnimation.h"
#include "minigames/TCanGame.h"
#include "minigames/TDuckGame.h"
#include "minigames/TFindTheBandit.h"
#include "minigames/TMiniGameShootingBags.h"
#include "minigames/TShootOut.h"
#include "ui/TKeyFocus.h"

namespace {
constexpr int kEnter = 13, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kR = 82;

// A key pressed and released before the next tick.
void Tap(int key) {
    KeyPressed(key);
    KeyReleased(key);
}

class GalleryKeysTest : public OneMiniGameTest<TMiniGameShootingBags> {};

TEST_F(GalleryKeysTest, TheArrowsMoveTheSightFasterWhileHeldAndSpaceOrEnterShoot) {
    StartPlay();
    Pointer(400, 300);
    Tap(kRight);
    Tick();
    EXPECT_EQ(Game->Mouse->x, 406) << "a press moves the sight one step";
    Tap(kUp);
    Tick();
    EXPECT_EQ(Game->Mouse->y, 294);
    // Held, the sight speeds up: the second stretch of ticks covers more ground than the first.
    KeyPressed(kLeft);
    KeyHit(kLeft);
    const int start = Game->Mouse->x;
    Ticks(40);
    const int first = start - Game->Mouse->x;
    Ticks(40);
    const int second = start - Game->Mouse->x - first;
    KeyReleased(kLeft);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    Pointer(400, 300);
    for (int key : {kSpace, kEnter}) {
        const int before = game->bullets;
        Tap(key);
        Tick();
        EXPECT_EQ(game->bullets, before - 1) << key;
    }
}

// Every gun game: the arrows keep the sight inside the window where a shot can hit, whichever way a key is
// held and for however long; a sight the mouse left outside is brought in by the next press.
template <typename G> class GunSightKeysTest : public OneMiniGameTest<G> {};
using GunGames = ::testing::Types<TMiniGameShootingBags, TDuckGame, TCanGame, TShootOut>;
TYPED_TEST_SUITE(GunSightKeysTest, GunGames);

TYPED_TEST(GunSightKeysTest, TheArrowsKeepTheSightInsideTheWindow) {
    this->StartPlay();
    const struct {
        int key, x, y; // the sight after the key is held long from the middle
    } holds[] = {{kLeft, 176, 300}, {kRight, 624, 300}, {kUp, 400, 141}, {kDown, 400, 452}};
    for (const auto& h : holds) {
        this->Pointer(400, 300);
        KeyPressed(h.key);
        this->Ticks(150);
        KeyReleased(h.key);
        this->Tick();
        EXPECT_EQ(Game->Mouse->x, h.x) << "key " << h.key;
        EXPECT_EQ(Game->Mouse->y, h.y) << "key " << h.key;
        EXPECT_TRUE(
            TGunGame::InsideWindow(static_cast<float>(Game->Mouse->x), static_cast<float>(Game->Mouse->y)));
    }
    // The corner over the score and the clock is out of the keys' reach.
    this->Pointer(400, 300);
    KeyPressed(kLeft);
    KeyPressed(kUp);
    this->Ticks(150);
    KeyReleased(kLeft);
    KeyReleased(kUp);
    this->Tick();
    EXPECT_EQ(Game->Mouse->x, 176);
    EXPECT_EQ(Game->Mouse->y, 141);
    this->Pointer(790, 590);
    Tap(kLeft);
    this->Tick();
    EXPECT_EQ(Game->Mouse->x, 624);
    EXPECT_EQ(Game->Mouse->y, 452);
    EXPECT_TRUE(this->game->InPlay()) << "the run lasted the whole test";
}

TEST_F(GalleryKeysTest, RPressesReloadOnlyWhileItShows) {
    StartPlay();
    Pointer(400, 300);
    Tap(kR);
    Tick();
    EXPECT_EQ(game->reloading, 0) << "a loaded gun shows no RELOAD";
    while (game->bullets > 0) {
        Tap(kSpace);
        Tick();
    }
    ASSERT_TRUE(game->ReloadButtonShown());
    Tap(kR);
    Tick();
    EXPECT_EQ(game->reloading, 1);
}

class BanditKeysTest : public OneMiniGameTest<TFindTheBandit> {};

TEST_F(BanditKeysTest, TheArrowsChooseASquareAndEnterTurnsIt) {
    TKeyFocus::Show();
    StartPlay();
    Pointer(10, 10);
    EXPECT_EQ(game->keySquare, -1);
    Tap(kEnter);
    Tick();
    EXPECT_EQ(game->keySquare, 0) << "the first key shows the choice on the first square";
    EXPECT_EQ(game->bullets, TFindTheBandit::kChances) << "and turns nothing";
    const struct {
        int key, then;
    } steps[] = {{kRight, 1}, {kRight, 2}, {kRight, 3}, {kDown, 0}, {kLeft, 5}, {kUp, 2}};
    for (const auto& s : steps) {
        Tap(s.key);
        Tick();
        EXPECT_EQ(game->keySquare, s.then) << "key " << s.key;
    }
    Tap(kEnter);
    Tick();
    EXPECT_EQ(game->banditList->Items()[2]->showFace, TBandit::Turning);
    EXPECT_EQ(game->bullets, TFindTheBandit::kChances - 1);
}

} // namespace
