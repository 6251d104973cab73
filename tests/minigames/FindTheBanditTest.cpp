/*
 * Tests the find-the-bandit mini game. Six covered squares each hide a different face, one of
 * which matches the wanted face on banditToFind, and the player has three picks, held in bullets.
 * A click turns a square over across about 100 ticks with canClick cleared, so Pick clicks and
 * then ticks until picking is allowed again or the outro starts. Decoys and Wanted split the
 * squares by comparing face images with the wanted one. RunToTheEnd waits for finish and then for
 * the game to go inactive, so the score can be checked after the hand-over.
 */
#include "MiniGameFixture.h"

#include "cards/TGameScreen.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameImage.h"
#include "gfx/TParticleList.h"
#include "minigames/TFindTheBandit.h"
#include "platform/Random.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"

#include <algorithm>
#include <set>

namespace {

class FindTheBanditTest : public OneMiniGameTest<TFindTheBandit> {
protected:
    // A click on the square's centre.
    void ClickAt(const TBandit& square) { Shoot(static_cast<int>(square.x), static_cast<int>(square.y)); }
    std::vector<std::shared_ptr<TBandit>> Squares() const { return game->banditList->Items(); }
    // The squares that do not hold the wanted face, in place order.
    std::vector<std::shared_ptr<TBandit>> Decoys() const {
        std::vector<std::shared_ptr<TBandit>> out;
        for (const auto& s : Squares())
            if (s->faceImage != game->banditToFind->faceImage) out.push_back(s);
        return out;
    }
    std::shared_ptr<TBandit> Wanted() const {
        for (const auto& s : Squares())
            if (s->faceImage == game->banditToFind->faceImage) return s;
        return nullptr;
    }
    // Picks the square and waits until it has turned over.
    void Pick(const TBandit& square) {
        ClickAt(square);
        // The wait is bounded at 1000 ticks and also stops when the outro starts, because a find
        // or a last miss never gives picking back.
        for (int i = 0; i < 1000 && !game->canClick && !game->OutroAnim->Active; i++)
            Tick();
    }
    void RunToTheEnd() {
        for (int i = 0; i < 2000 && !game->finish; i++)
            Tick();
        ASSERT_EQ(game->finish, 1);
        // The fade-out, and the card game taking the cash.
        for (int i = 0; i < 1000 && game->Active; i++)
            Tick();
        // Clears finish before a later StartPlay in the same test.
        game->finish = 0;
    }
};

TEST_F(FindTheBanditTest, SixFacesInSixPlacesAndTheWantedFaceIsAlwaysAmongThem) {
    // The squares fill two rows of three, left to right and then top to bottom, so square i sits
    // at xs[i % 3], ys[i / 3].
    const float xs[] = {242, 398, 554}, ys[] = {234, 374};
    for (unsigned seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Each seed gives a new shuffle. Forty seeds check that the layout stays fixed and that
        // faces 1 to 6 each appear once.
        platform::Rng().Seed(seed);
        game->Show(0);
        auto squares = Squares();
        ASSERT_EQ(squares.size(), 6u);
        std::set<int> faces;
        int wanted = 0;
        for (size_t i = 0; i < squares.size(); i++) {
            EXPECT_EQ(squares[i]->x, xs[i % 3]);
            EXPECT_EQ(squares[i]->y, ys[i / 3]);
            EXPECT_EQ(squares[i]->showFace, TBandit::Covered);
            EXPECT_EQ(squares[i]->image->name, "HIDDEN") << "covered";
            faces.insert(squares[i]->face);
            if (squares[i]->faceImage == game->banditToFind->faceImage) wanted++;
        }
        EXPECT_EQ(faces, (std::set<int>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(wanted, 1);
        // The wanted face image is named BANDIT followed by its face number.
        EXPECT_EQ(game->banditToFind->faceImage->name, "BANDIT" + std::to_string(game->banditToFind->face));
    }
}

TEST_F(FindTheBanditTest, TheWantedFacePaysFiveHundredOnAnyOfTheThreePicks) {
    // With 0, 1 or 2 misses, that many decoys are picked first. Each miss costs one of the three
    // bullets and pays nothing.
    for (int misses = 0; misses <= 2; misses++) {
        SCOPED_TRACE(std::to_string(misses) + " misses first");
        StartPlay();
        for (int i = 0; i < misses; i++) {
            Pick(*Decoys()[i]);
            EXPECT_EQ(game->bullets, 2 - i);
            EXPECT_EQ(game->score, 0);
            EXPECT_FALSE(game->OutroAnim->Active) << "a miss with chances left goes on";
        }
        auto wanted = Wanted();
        Pick(*wanted);
        EXPECT_EQ(wanted->showFace, TBandit::Turned);
        EXPECT_EQ(game->score, 500);
        EXPECT_EQ(game->bullets, 2 - misses);
        EXPECT_TRUE(game->OutroAnim->Active);
        EXPECT_EQ(game->FinishSprite, game->welldoneSprite);
        EXPECT_EQ(game->canClick, 0) << "no pick after the find";
        EXPECT_EQ(PrizeParticles->Count(), 1u);
        auto heard = SoundsStarted();
        EXPECT_EQ(Count(heard, "Gunshot"), misses + 1) << "one shot per pick";
        EXPECT_EQ(Count(heard, "coins"), 1);
        EXPECT_EQ(Count(heard, "boo"), 0);
        // The 500 is still there after the hand-over and fade-out.
        RunToTheEnd();
        EXPECT_EQ(game->score, 500);
    }
}

TEST_F(FindTheBanditTest, ThreeMissesEndTheRunWithBadLuckAndNothing) {
    StartPlay();
    // Three decoys use up all three bullets. Decoys is read again on each pass but keeps place
    // order, so three different squares are picked.
    for (int i = 0; i < 3; i++)
        Pick(*Decoys()[i]);
    EXPECT_EQ(game->bullets, 0);
    EXPECT_TRUE(game->OutroAnim->Active);
    EXPECT_NE(game->FinishSprite, game->welldoneSprite);
    auto heard = SoundsStarted();
    EXPECT_EQ(Count(heard, "boo"), 1);
    EXPECT_EQ(Count(heard, "coins"), 0);
    RunToTheEnd();
    EXPECT_EQ(game->score, 0);
    // Of the five decoys the fourth was never picked and stays covered, as does the wanted square.
    EXPECT_EQ(Decoys()[3]->showFace, TBandit::Covered) << "the other squares stay covered";
    EXPECT_EQ(Wanted()->showFace, TBandit::Covered);
}

TEST_F(FindTheBanditTest, NoPickWhileASquareTurnsAndNoSecondPickOfATurnedSquare) {
    StartPlay();
    auto decoys = Decoys();
    // The click starts the turn at once and takes a bullet, from 3 down to 2.
    ClickAt(*decoys[0]);
    EXPECT_EQ(decoys[0]->showFace, TBandit::Turning);
    EXPECT_EQ(game->bullets, 2);
    int ticks = 1;
    // The count starts at 1 for the first click. Every tenth step clicks another decoy instead of
    // ticking, and that click must be ignored while the first square turns.
    for (; ticks < 1000 && !game->canClick; ticks++) {
        if (ticks % 10 == 0)
            ClickAt(*decoys[1]);
        else
            Tick();
        EXPECT_EQ(decoys[1]->showFace, TBandit::Covered) << "tick " << ticks;
        if (!game->canClick) {
            EXPECT_EQ(decoys[1]->GlowMode, 0) << "no glow while nothing can be picked";
        }
    }
    EXPECT_EQ(game->bullets, 2);
    EXPECT_NEAR(ticks, 100, 3) << "a square turns over in about 100 ticks";
    EXPECT_EQ(decoys[0]->showFace, TBandit::Turned);
    EXPECT_EQ(decoys[0]->ScaleX, 1.0f);
    // The face image is put on the square one tick after the turn ends.
    Tick();
    EXPECT_EQ(decoys[0]->image, decoys[0]->faceImage) << "the face shows";
    // The last click left the pointer over decoys[1], which now glows in mode 3.
    EXPECT_EQ(decoys[1]->GlowMode, 3) << "the square under the pointer glows once it can be picked";
    // A click on the turned square costs nothing.
    ClickAt(*decoys[0]);
    EXPECT_EQ(game->bullets, 2);
    EXPECT_EQ(game->canClick, 1);
    // Only the first click fired. Neither the ignored clicks nor the click on the turned square
    // played a gunshot.
    EXPECT_EQ(Count(SoundsStarted(), "Gunshot"), 1);
}

TEST_F(FindTheBanditTest, HintTellsTheThreeChances) {
    // With hints on, Show(1) and one tick open the hint dialog with its full text.
    SetHints(true);
    game->Show(1);
    Tick();
    ASSERT_TRUE(GameScreen->DialogHints);
    EXPECT_EQ(GameScreen->DialogHints->Caption->Text,
              "You have 3 chances to find the bandit! Click on the squares with the question marks to try "
              "to find the wanted bandit!");
}

} // namespace
