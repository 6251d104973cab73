#pragma once

#include "minigames/TBanditList.h"
#include "minigames/TMiniGame.h"

#include <memory>

class TGameImage;
class TGameSound;

// Find the bandit: six covered squares hide six faces; the player has three picks to turn over the face on
// the wanted poster, worth $500. No clock and no gun: the three chances show as rounds under the window.
class TFindTheBandit : public TMiniGame {
public:
    static constexpr int kFaces = 6;
    static constexpr int kChances = 3;
    static constexpr int kPrize = 500;
    // The squares: three columns 156 pixels apart, two rows.
    static constexpr float kFirstColumnX = 242, kColumnGap = 156, kTopRowY = 234, kBottomRowY = 374;

    std::shared_ptr<TBanditList> banditList = std::make_shared<TBanditList>();
    std::shared_ptr<TGameSound> gunShotSound, emptySound, coinsSound, cockHammer;
    int reloading = 0;   // not used: a pick needs no reload
    int reloadTimer = 0; // not used
    int canClick = 0;    // 1 while a square may be picked
    std::shared_ptr<TSprite> welldoneSprite;
    std::shared_ptr<TBandit> banditToFind; // the wanted face
    std::shared_ptr<TGameImage> wantedimage;
    int bullets = kChances; // chances left
    std::shared_ptr<TGameImage> bullet;
    // The square the arrow keys have chosen (0 to 5, top row first), -1 before the first key of a run.
    int keySquare = -1;

    // The first index below count at which the array holds value, else -1.
    static int linearSearch(const int* array, int value, int count);
    // Six covered squares with the faces 1 to 6 in a random order, and a wanted face among them.
    virtual void creatBandits();
    // One "bullet2" per chance left.
    virtual void DrawBullets(float alpha);

    void DrawHud(float alpha) override;
    std::string GameName() const override { return "findthebandit"; }

protected:
    TMiniGameLook Look() const override;
    void LoadGame() override;
    void KillGame() override;
    void ClearTargets() override;
    void StartRun() override;
    std::string HintText() const override;
    void Play() override;
    void Animate() override;
    void DrawTargets(float alpha) override;

private:
    // The outro's picture when the wanted face was not found.
    std::shared_ptr<TSprite> badLuckSprite_;
    static constexpr int kKeyEnter = 13, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
    // The arrow keys choose a square and Enter turns it (pick): read once per tick of play.
    void ReadKeys(bool& pick);
    // The chosen square while the keyboard's highlight shows, else -1.
    int KeySquareShown() const;
    // The square's glow while it can be picked under the pointer.
    static void SetPickGlow(TBandit& square, bool on);
    // A square has turned over: the wanted face ends the run with the prize.
    void Revealed(TBandit& square);
};
