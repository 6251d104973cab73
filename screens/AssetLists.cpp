/*
 * Loads the game's sounds and pictures at start-up while the loading bar moves. LoadAhead walks
 * each list twice. On the first walk `planned` is set, so Item only collects file names for the
 * DecodeAhead helper. On the second walk each item loads and reports one step of progress through
 * Loaded. LoadData clears the display, sets up the loading screen and the order of the screens
 * that follow it, and runs both loads. It then runs the title screen's first-time preparations,
 * makes the loading screen current again and installs the pointer's sparkle emitter. The shared
 * counter `reports` is reset by LoadData and read by LoadingReports.
 */
#include "screens/AssetLists.h"

#include "app/DebugLog.h"
#include "app/Globals.h"
#include "app/LoadHelpers.h"
#include "app/ReportError.h"
#include "app/TGame.h"
#include "audio/TSoundBank.h"
#include "gfx/RotationStrip.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TLoadingBar.h"
#include "gfx/TLoadingScreen.h"
#include "platform/DecodeAhead.h"
#include "platform/Image.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "screens/TIntroScreen.h"
#include "screens/TTitleScreen.h"
#include "ui/TMousePointer.h"

#include <string>
#include <vector>

namespace {
// Handed to SetSteps as the bar's total. Each Loaded call is one step, and that includes the one
// made after the title screen loads.
constexpr int kLoadingSteps = 130; // 31 sounds, 98 pictures, the title screen
// Counts Loaded calls since LoadData last reset it.
int reports = 0;
// While a list is walked to plan the work, the files it names are collected here instead of loaded.
std::vector<std::string>* planned = nullptr;

// One progress report: the loading screen's bar moves on, once the loading screen has been set up.
void Loaded() {
    reports++;
    auto& screen = Game->LoadingScreen;
    // Reports made before the loading screen has a bar image are still counted, but the bar does
    // not move for them.
    if (screen && screen->LoadingBar && screen->LoadingBar->Image) Game->MoveBar();
}

// One item of a list: `file` is the file it reads, `load` loads it.
template <typename Load> void Item(const std::string& file, Load&& load) {
    // During the planning walk nothing is loaded and nothing is reported, so each item counts
    // once, on the second walk only.
    if (planned) {
        planned->push_back(file);
        return;
    }
    load();
    Loaded();
}

void Sound(const std::string& file, float pitch = 1.0f) {
    // The lambda captures by reference; Item calls it before returning, while `file` and `pitch`
    // are still alive.
    Item(SoundBank->FileFor(file), [&] { SoundBank->Load(file, pitch, 1.0f, "", 0); });
}

void Picture(const std::string& file, int flags = -1, const std::string& label = "", int midhandle = 1) {
    Item(ImageBank->FileFor(file), [&] { ImageBank->Load(file, label, flags, midhandle); });
}

void Strip(const std::string& file, int cellWidth, int cellHeight, int cells, int flags = -1) {
    Item(ImageBank->AnimFileFor(file),
         [&] { ImageBank->LoadAnim(file, cellWidth, cellHeight, 0, cells, flags, 1); });
}

// Walks a list twice: once to name its files, so that they are decoded ahead on a second thread, then
// to load them in order.
void LoadAhead(platform::DecodeAhead::Kind kind, void (*list)()) {
    std::vector<std::string> files;
    planned = &files;
    // This first walk only fills `files`. `planned` is cleared before the second walk, so that
    // walk loads in the same order the files were named.
    list();
    planned = nullptr;
    // `ahead` stays alive for the whole second walk and goes away when this function returns.
    platform::DecodeAhead ahead(kind, files);
    list();
}

void SoundList() {
    for (const char* file :
         {"card_landing_on_card.ogg", "gbu.ogg", "Gunshot.ogg", "Ricochet.ogg", "emptychamber.ogg",
          "yipee.ogg", "coins.ogg", "coin.ogg", "yahoo.ogg", "cockHammer.ogg", "tick.ogg", "timelowtick.ogg",
          "yeehaaa.ogg", "alarmclock.ogg", "intro.ogg"})
        Sound(file);
    // The two zoom sounds are loaded at pitch 1.8; every other sound uses the default of 1.0.
    Sound("zoomin.ogg", 1.8f);
    Sound("invalid.ogg");
    Sound("zoomout.ogg", 1.8f);
    for (const char* file : {"arrowHit.ogg", "bowFired.ogg", "ouch.ogg", "boo.ogg", "quack.ogg",
                             "CanDrop.ogg", "endSound.ogg", "knifeStab.ogg"})
        Sound(file);
    for (int i = 1; i <= 5; i++)
        Sound("firework" + std::to_string(i) + ".ogg");
}

const char* const kCanPicture = "canGame/can1.png";

void ImageList() {
    // This item names the mouse's own file (ImagePath + "pointer" + Ext) and loads it through the
    // mouse, not the bank. The next line also puts "pointer" into the image bank.
    Item(Game->ImagePath + "pointer" + Game->Mouse->Ext, [] { Game->Mouse->Load("pointer"); });
    Picture("pointer", 4, "", 0);
    Picture("gunsight");
    // One step loads the paused picture and hands it straight to SpritePausedCreate.
    Item(ImageBank->FileFor("paused"), [] {
        ImageBank->Load("paused", "", -1, 1);
        Game->SpritePausedCreate(ImageBank->Find("paused"));
    });
    Strip("cards", 90, 124, 52, 4);
    for (const char* file : {"bullet2", "Invalid", "5dollars", "10dollars", "glow_card"})
        Picture(file);
    Picture("card_back", 4);
    Picture("cashCard", 4);
    for (const char* file : {"smallMoneyBag", "sign", "watch", "clockHand", "particle1", "particle2", "start",
                             "stop", "sign225", "triggerBullet", "ParticleRing", "gunsightgreen"})
        Picture(file);
    Strip("birdAnim", 112, 107, 7);
    Picture("Tumbleweed");
    Picture("intro/dustrunn007c", -1, "dustrunner1");
    Picture("intro/cowboy010C111306.png", -1, "dustrunner2");
    Picture("intro/cowboy015C111306.png", -1, "dustrunner3");
    for (const char* file :
         {"intro/TgoodGuy", "intro/TbadGuy", "intro/TdrunkGuy", "intro/andText.png", "logolarge.png"})
        Picture(file);
    for (int i = 1; i <= 4; i++)
        Picture("intro/card" + std::to_string(i) + ".png");
    for (const char* file : {"greensquare", "yellowsquare", "locked", "unlocked"})
        Picture(file);
    Picture("badge", 7);
    Picture("bulletcard", 4);
    Picture("bullet");
    Picture("triggerHappyText");
    for (const char* file : {"store/itemBG", "store/knife", "store/hat", "store/spurs", "store/gun",
                             "store/boots", "store/gloves", "store/rifle", "store/Headdress"})
        Picture(file);
    Picture("intro/introBG2.jpg", 2);
    for (int i = 1; i <= 4; i++) {
        const std::string file = "levelSelect/levelSelectPt" + std::to_string(i) + ".jpg";
        // The level-select pictures go through LoadNoMid rather than Load.
        Item(ImageBank->FileFor(file), [&] { ImageBank->LoadNoMid(file, "", -1); });
    }
    for (const char* file : {"bowGame/arrow", "bowGame/bow", "bowGame/bowFired", "bowGame/target",
                             "bowGame/point", "bowGame/bullseyeText", "bowGame/missText", "bowGame/hitText",
                             "bowGame/bullseye", "bowGame/missed", "500dollars", "100dollars"})
        Picture(file);
    Picture("targetCard", 4);
    Picture("duckShoot/Duck");
    Picture("duckShoot/wave1R", -1, "wave");
    Picture("duckShoot/DuckL");
    Picture("duckShoot/wave1L", -1, "waveL");
    Picture("duckShoot/duckShootCard", 4);
    // For planning, this item names the can's source picture. Its load goes through MakeCanStrip,
    // which builds a rotation strip from that file.
    Item(Game->ImagePath + kCanPicture, [] { MakeCanStrip(); });
    Picture("canGame/upArrow");
    Picture("canGame/tinCanCard", 4);
    Strip("player", 125, 171, 4);
    Picture("shootout/dustrunnerCard", 4);
    for (int i = 1; i <= 4; i++)
        Picture("shootout/dustrunner" + std::to_string(i), -1, "dru" + std::to_string(i));
    for (int i = 1; i <= 6; i++)
        Picture("findTheBandit/bandit" + std::to_string(i));
    for (const char* file :
         {"findTheBandit/hidden", "findTheBandit/wanted", "findTheBandit/banditCard", "spark"})
        Picture(file);
    Strip("outro/sparkle2", 50, 100, 9);
}
} // namespace

int LoadSounds() {
    DebugLog("Load Sounds Start");
    LoadAhead(platform::DecodeAhead::Kind::Sounds, SoundList);
    return 0;
}

int LoadImages() {
    DebugLog("Load Images Start");
    LoadAhead(platform::DecodeAhead::Kind::Pictures, ImageList);
    DebugLog("Load complete - images");
    DebugLog("RAM used " + std::to_string(ImageBank->CalcRAM()));
    DebugLog("VRAM used " + std::to_string(ImageBank->CalcVRAM()));
    return 0;
}

int MakeCanStrip() {
    // The can strip is made of 45 rotation frames.
    constexpr int kFrames = 45;
    const std::string path = Game->ImagePath + kCanPicture;
    platform::Pixmap can;
    std::string why;
    // Each failure is reported with the path and the reason given by the loader.
    if (!platform::LoadImageFile(path, can, &why))
        ReportError(LoadFailure("unable to find image ", path, why), 1);
    platform::Pixmap strip = MakeRotationStrip(can, kFrames);
    // Each frame is a square cell whose side is the strip's height, and there are kFrames such
    // cells.
    const int d = strip.height;
    auto image = std::make_shared<TGameImage>();
    // Registered as "CAN1" at the end of the bank, with a mid handle.
    image->name = "CAN1";
    image->image = platform::Image::FromPixmap(std::move(strip), d, d, 0, kFrames, -1, &why);
    if (!image->image) ReportError(LoadFailure("unable to find image ", path, why), 1);
    image->GetSize();
    image->MidHandle(1);
    ImageBank->AddLast(image);
    return 0;
}

int LoadData() {
    DebugLog("Load Data Start");
    // Starts the progress count again at zero each time the data is loaded.
    reports = 0;
    auto& d = platform::Services().display();
    d.SetClsColor(0, 0, 0);
    d.Cls();
    // The screen is cleared to black and shown before the loading screen's pictures load.
    d.Present(FlipSync);
    DebugLog("Setup loading screen");
    auto& loading = Game->LoadingScreen;
    loading->SpecialLoad("loadbg.jpg", "loadingbar.png", "loading.png");
    loading->LoadingBar->Mode = 1;
    // The bar draws the empty bar by its top-left corner, as it draws its other pictures.
    ImageBank->Load("emptycard", "", -1, 0);
    // The bar is given the empty-bar picture through the bank.
    loading->LoadingBar->EmptyImage = ImageBank->Find("emptycard");
    loading->LoadingBar->Centre(ScreenHeight - 85);
    loading->SetSteps(kLoadingSteps);
    loading->Draw();
    // With IntroShow at 1, loading leads to the intro and the intro leads to the title. Otherwise
    // loading leads straight to the title.
    if (Game->IntroShow == 1) {
        loading->Destination = IntroScreen;
        IntroScreen->Destination = TitleScreen;
    } else {
        loading->Destination = TitleScreen;
    }
    LoadSounds();
    LoadImages();
    // With no current screen the title makes its first-time preparations (the player's profile or the
    // name prompt, no music); entered later from the loading screen it has nothing more to do.
    Game->CurrentTScreen.reset();
    TitleScreen->Load();
    // The title's preparations count as the final progress step.
    Loaded();
    // The loading screen becomes current again, so it can lead on to its destination.
    Game->CurrentTScreen = loading;
    auto& mouse = *Game->Mouse;
    mouse.SparkleLength = 100;
    // From here on, the pointer emits particles through EmitPointerSparkle, paced by
    // SparkleLength.
    mouse.ParticleFunc = EmitPointerSparkle;
    mouse.Off();
    // If the app is not in the foreground when loading ends, a suspend event is flagged.
    if (!platform::Services().Foreground()) Game->SuspendedEvent = 1;
    DebugLog("Load Data End");
    return 0;
}

void EmitPointerSparkle() {
    auto& mouse = *Game->Mouse;
    // The counter falls by LogicDelta on every call. At 0 or below, one particle is emitted and
    // SparkleLength is added back. For example, at 100 with a delta of 16, the counter reaches 4
    // after six calls. The seventh call gives -12, emits, and leaves the counter at 88.
    mouse.SparkleCounter -= LogicDelta;
    if (mouse.SparkleCounter > 0) return;
    mouse.SparkleCounter += static_cast<float>(mouse.SparkleLength);
    auto& rng = platform::Rng();
    // The particle starts 5 pixels above and to the left of the pointer and uses the bullet2
    // picture. Several of its arguments are random, including a sign of 1 or -1 picked with equal
    // chance.
    auto p = mouse.ParticleList->AddNew(
        static_cast<float>(mouse.x - 5), static_cast<float>(mouse.y - 5), ImageBank->Find("bullet2"),
        static_cast<float>(rng.Real(-0.15, 0.15)), 0, 0.0016f, 0, 0, rng.Int(0, 1) == 0 ? 1 : -1,
        static_cast<float>(rng.Real(0.2, 0.5)), static_cast<float>(rng.Real(0.2, 0.5)), 0, 0, 0);
    p->SetFade(200, 300, 2000);
}

int LoadingReports() {
    // The number of progress reports made since LoadData began.
    return reports;
}
