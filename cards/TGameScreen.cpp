// The card game screen as a screen: loading, the order of each tick and frame, the HUD, the hint dialogs
// and the fireworks. The rules of a round are in TGameScreenRound.cpp.
#include "cards/TGameScreen.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/NumericHelpers.h"
#include "app/TGame.h"
#include "audio/TChannelArray.h"
#include "audio/TGameChannel.h"
#include "audio/TGameSound.h"
#include "audio/TSoundBank.h"
#include "cards/DialogHelpers.h"
#include "cards/StageDialogs.h"
#include "cards/TBulletList.h"
#include "cards/TCardList.h"
#include "cards/TDialogBonus.h"
#include "cards/TDialogObjective.h"
#include "cards/THand.h"
#include "cards/TKeptRound.h"
#include "cards/TOverlayGame.h"
#include "cards/TPile.h"
#include "cards/TPlayer.h"
#include "cards/TRoundKeys.h"
#include "gfx/SparkHelpers.h"
#include "gfx/TAnimation.h"
#include "gfx/TColor.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TLoadingScreen.h"
#include "gfx/TParticleList.h"
#include "gfx/TShadow.h"
#include "gfx/TSprite.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "ui/GameFonts.h"
#include "ui/PaperInk.h"
#include "ui/TBitmapFont.h"
#include "ui/TDialogOK.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <cmath>
#include <string>

// The single game screen, null until created; ThePlayer and the stage harness read through it.
std::shared_ptr<TGameScreen> GameScreen;

TPlayer* ThePlayer() {
    return GameScreen ? GameScreen->Player.get() : nullptr;
}

const char* const TGameScreen::kWelcomeHint =
    "Welcome to Dustrunner Solitaire! The aim of the game is to remove all the cards from the screen. To "
    "play the game, click on cards that are one number higher or lower than the face-up card at the bottom "
    "of the screen, regardless of the suit.";
// The string is built at static initialisation from kTriggerHappyRun, so the number in the hint
// follows the rule.
const std::string TGameScreen::kTriggerHappyHint =
    "Trigger Happy started by playing " + std::to_string(CardGameRules::kTriggerHappyRun) +
    " cards in a row! Try to keep your trigger happy going for as long as you can to build up your bonus!";
const char* const TGameScreen::kBulletHint =
    "Youve just clicked on one of your bullets! The bullet will fire and transform into a numbered card, "
    "which will replace the current game card. The number on the bullet is random and will change per "
    "round. Bullet cards can not be undone!";

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
// The order in which the tick runs the mini-games' logic, and the frame draws them, by slot.
constexpr int kLogicOrder[] = {0, 1, 3, 4, 2, 5};
constexpr int kDrawOrder[] = {0, 1, 2, 3, 4, 5};

platform::Display& Gfx() {
    return platform::Services().display();
}
} // namespace

// The player, stock, pile, firework list and round keys exist from construction. MiniGames gets
// kMiniGames slots, and every use of a slot checks it for null.
TGameScreen::TGameScreen()
    : Player(std::make_shared<TPlayer>()), Cards(std::make_shared<TCardList>()),
      DiscardPile(std::make_shared<TPile>()), FWParticles(std::make_shared<TParticleList>()),
      MiniGames(kMiniGames), RoundKeys(std::make_shared<TRoundKeys>()) {}

// ---------------------------------------------------------------------------------------------------------
// Screen life

void TGameScreen::Load() {
    name = "game";
    if (Game->LoadingScreen) Game->LoadingScreen->DrawLoading(1);
    // The background follows the level, e.g. Level 3 loads "level3.jpg"; the music track is picked
    // with RandomInt(0, 3).
    Image = TGameImage::Create(Game->ImagePath + "level" + std::to_string(Player->Level) + ".jpg", -1, 1);
    Game->MusicLoad("game" + std::to_string(RandomInt(0, 3)) + ".ogg", 1);
    Game->FadeMusic = 1;
    IntroAnim = TAnimation::Create(1000, 0, 0, 0);
    OutroAnim = TAnimation::Create(1500, 1, 0, 0);
    Go = TSprite::CreateFromFile("draw", 0, 0, 1, -1);
    perfectImg = TSprite::CreateFromFile("perfect", 0, 0, 1, -1);
    Finish = TSprite::CreateFromFile("finish", 0, 0, 1, -1);
    cardSound = SoundBank->Find("card_landing_on_card");
    gunShotSound = SoundBank->Find("Gunshot");
    invalidSound = SoundBank->Find("Ricochet");
    emptySound = SoundBank->Find("emptychamber");
    yipeeSound = SoundBank->Find("yipee");
    yahooSound = SoundBank->Find("yahoo");
    coinSound = SoundBank->Find("coin");
    coinsSound = SoundBank->Find("coins");
    SoundLevelStart = SoundBank->Find("gbu");
    // Images are precached up front; a null picture is skipped.
    for (auto& image : {Image, Go->image, perfectImg->image, Finish->image})
        if (image) image->Precache();
    Menu = TMenu::Create("buttonMO", "buttonclick", 304, 492, 8);
    Menu->AddQuick("FinishLevelButton", "");
    Menu->SetX(281);
    sparki = ImageBank->Find("spark");
    // The firework sounds fill slots 1 to 5, the same range PlayRandomFirework draws from.
    for (int i = 1; i <= 5; i++)
        fireworkSfx[i] = SoundBank->Find("firework" + std::to_string(i));
    if (InGameMenu) InGameMenu->Load();
    for (auto& game : MiniGames)
        if (game) game->Load();
    ImageBank->Precache();
}

void TGameScreen::Start() {
    TScreen::Start();
    // Kill resets Finish, so Start creates it again.
    Finish = TSprite::CreateFromFile("finish", 0, 0, 1, -1);
    Game->MusicPlay(1);
    mouseHover = 0;
    timer = 0;
    // Objectives, the player load and the level start come first; a kept round found afterwards
    // overwrites the player and, unless ended, the table.
    setUpLevelObjectives();
    GameStart();
    LevelStart();
    roundInPlay_ = true;
    TKeptRound kept;
    if (FindKeptRound(kept)) {
        RestorePlayer(kept);
        // An ended kept round only updates the totals and sets the destination screen; its table
        // is not restored.
        if (kept.ended) {
            // Reached without PlayScreen: the ended round goes on to its level complete screen at once.
            roundInPlay_ = false;
            Player->UpdateTotals();
            Game->DestinationTScreen = RoundEndDestination ? RoundEndDestination() : shared_from_this();
        } else {
            RestoreTable(kept);
        }
    }
    ForgetLookUp();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 0, 0);
}

void TGameScreen::CoreStart() {
    TScreen::CoreStart();
    Game->IgnoreEscapeKey = 1;
    ResetStops();
    // When the in-game menu or a mini-game is open at core start, the fade uses length 500.
    bool overlay = (InGameMenu && InGameMenu->Active) || MiniGameActive();
    if (overlay) Game->GameFade->Init(500, 0, nullptr, 0, 0);
    Game->FixedRateLogic.Init();
}

void TGameScreen::PostFadeIn() {
    if (!(InGameMenu && InGameMenu->Active)) StartSound();
}

void TGameScreen::StartSound() {
    if (SoundLevelStart && Game->Channels)
        ChannelStatus = Game->Channels->PlayGameSound(SoundLevelStart, nullptr, 1.0f, 0.0f);
}

void TGameScreen::GameStart() {
    Player->Load();
    Player->InitStats();
    Player->ReadProfile(Game->CurrentProfile.get(), 1);
}

void TGameScreen::ClearLists() {
    Cards->Clear();
    DiscardPile->RemoveAllCards();
    for (auto& h : hands)
        if (h) h->RemoveAllCards();
}

void TGameScreen::ClearCounters() {
    if (IntroAnim) IntroAnim->Clear();
    if (OutroAnim) OutroAnim->Clear();
    FWParticles->Kill();
}

void TGameScreen::IntroCheck() {
    if (IntroAnim) IntroAnim->Manage();
}

void TGameScreen::Kill() {
    // Left in the middle of a round (the in-game menu's quit, the program's end): the round is kept as it
    // stands.
    if (roundInPlay_ && (roundChanged_ || keepFailed_)) KeepRound();
    roundInPlay_ = false;
    TScreen::Kill();
    // The stock is copied before the lists are cleared, so each card stays alive to be killed and
    // lose its back link.
    auto stock = Cards->Items();
    ClearLists();
    for (auto& c : stock)
        c->Kill();
    IntroAnim.reset();
    OutroAnim.reset();
    Go.reset();
    perfectImg.reset();
    Finish.reset();
    SoundLevelStart.reset();
    ChannelStatus.reset();
    if (InGameMenu) InGameMenu->Kill();
    for (auto& game : MiniGames)
        if (game) game->Kill();
    // A generic lambda, because the five dialogs have different types; each is killed and then
    // released.
    auto killDialog = [](auto& dialog) {
        if (dialog) dialog->Kill();
        dialog.reset();
    };
    killDialog(DialogHints);
    killDialog(ObjectiveDialog);
    killDialog(stageCompleteDialog);
    killDialog(BonusDialog);
    killDialog(itemDialog);
}

// With a title screen, Esc goes there and 0 is returned; otherwise the base screen decides.
int TGameScreen::SetEscDestination() {
    if (!TitleScreen) return TScreen::SetEscDestination();
    Game->DestinationTScreen = TitleScreen;
    return 0;
}

void TGameScreen::Quit() {
    ClearCounters();
    Player->Die();
}

int TGameScreen::MiniGameActive() const {
    for (auto& game : MiniGames)
        if (game && game->Active) return 1;
    return 0;
}

std::shared_ptr<TOverlayGame> TGameScreen::MiniGameFor(int value) const {
    // A special card's value picks a slot counted from kFirstSpecialValue; a value outside the
    // slots gives null.
    int slot = value - kFirstSpecialValue;
    return slot >= 0 && slot < kMiniGames ? MiniGames[slot] : nullptr;
}

void TGameScreen::PlaySound(const std::shared_ptr<TGameSound>& sound) const {
    if (sound && Game && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}

// ---------------------------------------------------------------------------------------------------------
// One tick

template <typename Dialog> int TGameScreen::HoldingDialog(std::shared_ptr<Dialog>& dialog, bool menuAfter) {
    // Returns 1 while the dialog still holds the tick, and 0 when there is none or it has just
    // closed. A non-zero Manage result or an inactive dialog closes it: it is killed and released,
    // and with menuAfter the screen's menu gets one silent update.
    if (!dialog) return 0;
    int result = dialog->Manage();
    if (result != 0 || !dialog->Active) {
        dialog->Kill();
        dialog.reset();
        if (menuAfter && Menu) Menu->ManageNoSound();
        return 0;
    }
    return 1;
}

int TGameScreen::Logic() {
    Game->Mouse->SparkleCounter = 100;
    if (InGameMenu) {
        InGameMenu->Logic();
        // While the in-game menu is active, nothing else runs this tick.
        if (InGameMenu->Active) return 1;
    }
    // Logic runs in slot order 0, 1, 3, 4, 2, 5, so slot 2 runs after 3 and 4. Drawing keeps plain
    // slot order.
    for (int slot : kLogicOrder)
        if (MiniGames[slot]) MiniGames[slot]->Logic();
    // While any mini-game is active the round waits. payoutKept_ makes the round be kept only once
    // for a finished game.
    if (MiniGameActive()) {
        // A game that has paid is kept as played while its window goes.
        for (const auto& game : MiniGames)
            if (game && game->finish && !payoutKept_) {
                KeepRound();
                payoutKept_ = true;
            }
        return 1;
    }
    // Reached on every tick in which no mini-game is active.
    returnFromMiniGame();
    // IntroAnim and OutroAnim are created in Load, so Load must come before the first Logic.
    if (!IntroAnim->Active) {
        if (startTimer) mouseHover += LogicDelta;
        // The welcome hint shows once, only on round 1 of level 1 with hints on.
        if (Player->SaveData.showHints == 1 && Player->Level == 1 && Player->SaveData.round == 1 &&
            shownhints == 0) {
            DialogHints = CreateDialogOK(kWelcomeHint);
            shownhints = 1;
        }
        // Dialogs are answered one at a time: hint, objective, stage complete, bonus, then item.
        // While one holds, the tick returns 0 and the intro, fireworks and round all wait.
        if (HoldingDialog(DialogHints, true)) return 0;
        if (Player->SaveData.round == 1 && shownObjective == 0) {
            ObjectiveDialog = ShowObjectiveDialog();
            shownObjective = 1;
        }
        if (HoldingDialog(ObjectiveDialog, true)) return 0;
        if (HoldingDialog(stageCompleteDialog, false)) return 0;
        if (HoldingDialog(BonusDialog, false)) return 0;
        if (HoldingDialog(itemDialog, false)) return 0;
        // A pending special card value opens its mini-game once the dialogs are gone. It is
        // cleared first so the game opens only once, and a value with no game is simply dropped.
        if (pendingMiniGame_) {
            auto game = MiniGameFor(pendingMiniGame_);
            pendingMiniGame_ = 0;
            if (game) {
                game->Show(1);
                return 1;
            }
        }
        // The round clock runs only while no dialog holds the round and until the round has ended.
        if (!OutroAnim->Active) Player->Manage();
        PlayTick();
    }
    IntroCheck();
    FWParticles->Manage();
    return 1;
}

void TGameScreen::PlayTick() {
    // Keys are read first and the cards move before the controls act on them. The objective and
    // level checks follow, and keeping the round comes last so it sees this tick's result.
    RoundKeys->Read(*this);
    SparkParticles->Move();
    RewardParticles->Move();
    Cards->Manage();
    DiscardPile->Manage();
    ManageControls();
    InvalidParticles->Move();
    manageFinishLevelButton();
    manageBullets();
    Player->manageInventory();
    checkObjective();
    LevelCheck();
    // Kept once the table has come to rest, or as it stands when a hint or a reward dialog holds it.
    if (roundChanged_ && (TableSettled() || RoundHeld())) KeepRound();
}

// ---------------------------------------------------------------------------------------------------------
// One frame

void TGameScreen::Draw() {
    // Drawing goes back to front: the background, the finish button once no cards are left, the
    // pile, the resting stock, the hands and key marks, the moving cards, the particles and HUD,
    // the mini-games, the dialogs, and the in-game menu on top.
    auto& d = Gfx();
    d.SetRotation(0);
    d.SetBlend(platform::Blend::Solid);
    if (Image && Image->image) Image->image->Draw(d, 400, 300, 0);
    d.SetBlend(platform::Blend::Alpha);
    if (NoCardsLeft && Menu) Menu->Draw(0, 0);
    DiscardPile->Draw();
    Cards->Draw();
    for (auto& h : hands)
        if (h) h->DrawHand(0);
    RoundKeys->Draw(*this);
    for (auto& h : hands)
        if (h) h->DrawMovingCards();
    DiscardPile->DrawMovingCards();
    Cards->DrawMovingCards();
    InvalidParticles->Draw();
    SparkParticles->Draw();
    RewardParticles->Draw();
    HudDraw();
    // Sparks are drawn a second time, above the HUD.
    SparkParticles->Draw();
    for (int slot : kDrawOrder)
        if (MiniGames[slot]) MiniGames[slot]->Draw();
    // Reward dialogs are drawn in the reverse of their answer order, so stage complete, answered
    // first, lies on top.
    for (TDialog* dialog :
         {static_cast<TDialog*>(DialogHints.get()), static_cast<TDialog*>(ObjectiveDialog.get()),
          static_cast<TDialog*>(itemDialog.get()), static_cast<TDialog*>(BonusDialog.get()),
          static_cast<TDialog*>(stageCompleteDialog.get())})
        if (dialog) dialog->Draw();
    if (InGameMenu) InGameMenu->Draw();
}

void TGameScreen::HudDraw() {
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Alpha);
    // The count shows once mouseHover passes 200 logic units. For example, n 12 gives "12 cards
    // left", shifted 6 pixels left for the second digit.
    if (mouseHover > 200 && BitmapFontOldTown) {
        int n = Cards->getNumberOfCards();
        std::string text = std::to_string(n) + " " + (n == 1 ? "card" : "cards") + " left";
        float x = n >= 10 ? hoverx - 6 : hoverx;
        BitmapFontOldTown->Draw(text, x, static_cast<float>(ScreenHeight - 172), 0, 0, 0, 0, 0);
    }
    Player->ScoreDraw(5, 5);
    drawPlayer();
    Player->TotalScoreDraw(4, 522);
    Player->RunDraw(796, 4);
    Player->DrawBonus(488, 4);
    Player->drawBullets();
    Player->drawInventory();
    FWParticles->Draw();
    StatusTextDraw();
}

void TGameScreen::drawPlayer() {
    auto image = ImageBank->Find("player");
    if (!image || !image->image) return;
    const auto& save = Player->SaveData;
    // The frame comes from the weapons owned: the handgun adds 1 and the rifle adds 2, so owning
    // both gives frame 3.
    int frame = (save.Owns(TSaveData::HandGun) ? 1 : 0) + (save.Owns(TSaveData::Rifle) ? 2 : 0);
    image->image->Draw(Gfx(), 210, 510, frame);
}

void TGameScreen::StatusTextDraw() {
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Alpha);
    if (OutroAnim && OutroAnim->Active && Finish) {
        float r = OutroAnim->GetRatio();
        // Without a perfect, Finish widens to 3× and stretches in height during the second half.
        // At r 0.75 the height is 1 + (1 − cos 45°)·5 ≈ 2.46, and at r 1 it is 6. With a perfect,
        // it turns by 1 + 100·r and grows to 5×.
        if (Player->noOfPefects == 0) {
            Finish->ScaleX = 1 + 2 * r;
            Finish->ScaleY =
                r > 0.5f ? 1 + static_cast<float>((1 - std::cos((r - 0.5) * 2 * 90 * kDegToRad)) * 5) : 1.0f;
        } else {
            Finish->Rotation = 1 + 100 * r;
            Finish->ScaleX = Finish->ScaleY = 1 + 4 * r;
        }
        Finish->Draw();
        Finish->Rotation = 0;
    }
    if (IntroAnim && IntroAnim->Active && Go) {
        float r = IntroAnim->GetRatio();
        Go->ScaleX = Go->ScaleY = 1 + 2 * r;
        // Go grows to 3× and reaches full alpha from r ≈ 0.67 onward.
        Go->Alpha = std::fmin(1.0f, 1.5f * r);
        Go->Draw();
        Go->Alpha = 1;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Hints and fireworks

std::shared_ptr<TDialogOK> TGameScreen::CreateDialogOK(const std::string& text) {
    auto dialog =
        TDialogOK::Create(text, TGameImage::Create(Game->ImagePath + "paper550.PNG", -1, 0), 350, 0, 0);
    dialog->HeaderLoad("howToPlay", 400, 140);
    dialog->Border = 40;
    dialog->DrawHighlight = 0;
    InkDialogCaption(*dialog, FontOldTown31, nullptr);
    dialog->CaptionOffsetY = -15;
    // The text wraps inside the paper's border and sits between the header and the button.
    WrapDialogCaption(*dialog, dialog->w - 2 * dialog->Border);
    PlaceDialogMenu(*dialog, 15);
    float headerBottom = dialog->Header ? dialog->Header->y + dialog->Header->h / 2.0f : dialog->y;
    // The caption is centred between the header's lower edge (or the dialog's y without a header)
    // and the menu's y offset.
    CentreCaptionBetween(*dialog, headerBottom, static_cast<float>(dialog->MenuOY));
    dialog->SetTransitions(300, 300, 0.5f, 0);
    dialog->Slide = RandomInt(1, 4);
    Game->Mouse->Image = ImageBank->Find("pointer");
    dialog->Start();
    Game->FixedRateLogic.Init();
    return dialog;
}

int TGameScreen::ShowHint(const std::string& text) {
    // Only one hint shows at a time, and only with hints on; 1 means a hint was shown.
    if (Player->SaveData.showHints != 1 || DialogHints) return 0;
    DialogHints = CreateDialogOK(text);
    return 1;
}

void TGameScreen::FWParticleMake(float x, float y, float speed, const std::shared_ptr<TGameImage>& image) {
    MakeFireworkSpark(*FWParticles, x, y, speed, image, nullptr);
}

void TGameScreen::FWParticlesMake(float x, float y, const std::shared_ptr<TGameImage>& image, int n) {
    FireworkBurst(*FWParticles, x, y, image, n);
}

void TGameScreen::PlayRandomFirework() {
    // The index 1 to 5 matches the slots filled in Load.
    PlaySound(fireworkSfx[RandomInt(1, 5)]);
}
