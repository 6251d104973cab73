/*
 * Runs the stage map: a map made of four tiles zooms in on the player's current stage when the
 * screen starts, then lets the pointer scroll it by the screen edges and hover or click stage
 * markers, while the keyboard steps through open markers and the buttons. Load builds everything
 * from Coords, so CreateCoords and FillCoords must run before PlaceLabels and AddKeyFocus. Logic
 * and Draw share ScrollX, ScrollY, Zoom and ZoomIn; while a zoom runs, Draw recomputes the scroll
 * and input is ignored. Choosing a stage stores it in the profile, starts the zoom out onto it
 * and, when that ends, fades to the game.
 */
#include "cards/TLevelSelectScreen.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "audio/TSoundBank.h"
#include "cards/PointerHelpers.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "gfx/TSprite.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "players/TProfile.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"
#include "ui/TKeyFocus.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<TLevelSelectScreen> LevelSelectScreen;

namespace {
// The entry zoom and the zoom out after a choice both last this long.
constexpr int kZoomMs = 500;
constexpr int kFadeMs = 500;
// Key codes as KeyHit receives them for Enter and Space.
constexpr int kKeyEnter = 13, kKeySpace = 32;
// The buttons stand one above the other in the bottom-left corner, their bottom 47 pixels above the
// screen's, where no marker comes at any scroll: the markers lie right of x 245 wherever they are below
// y 160 (stage 6, scrolled fully left, is the nearest), and the labels right of x 235.
constexpr float kMenuX = 12, kMenuBottom = 47;
constexpr int kMenuGap = 10;
// A label's distance from its marker, and the room kept between a label and anything else.
constexpr float kLabelGap = 5, kLabelClear = 2;
constexpr float kBadgeScale = 0.8f;

// Where each stage lies on the map.
constexpr float kStageX[] = {154, 418, 548, 591, 448, 402, 514, 617, 677, 697};
// Paired index by index with kStageX, in map coordinates before scroll and zoom; FillCoords reuses
// the last pair for any stage past the tenth.
constexpr float kStageY[] = {127, 121, 176, 222, 338, 436, 538, 639, 624, 699};

platform::Display& Gfx() {
    return platform::Services().display();
}

// Skips a null image or one whose pixels did not load, so a bank lookup that found nothing draws
// nothing.
void DrawImage(const std::shared_ptr<TGameImage>& image, float x, float y) {
    if (image && image->image) image->image->Draw(Gfx(), x, y, 0);
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Screen life

void TLevelSelectScreen::Load() {
    name = "levelselect";
    Game->MusicLoad("levelselect.ogg", 1);
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, kMenuGap);
    Menu->SetShadow(1, 3, 3, 0.4f);
    // Enter and Space play the current stage, as "play" does.
    Menu->AddQuick("play", "")->OKButton = 1;
    // The store button exists only with a store screen; Logic checks StoreScreen again before
    // reading its click.
    if (StoreScreen) Menu->AddQuick("store", "");
    Menu->AddQuick("menu", "");
    Menu->SetX(kMenuX);
    // Menu->h is read after every button is added, so the whole stack's bottom sits kMenuBottom
    // above the screen's bottom.
    Menu->SetY(static_cast<float>(ScreenHeight) - kMenuBottom - static_cast<float>(Menu->h));
    part1 = TSprite::Create(ImageBank->Find("levelSelectPt1"), 0, 0);
    // The four tiles form a two-by-two map at offsets 0 and kTileOffset; Draw scales both the
    // positions and the images by the map scale.
    part2 = TSprite::Create(ImageBank->Find("levelSelectPt2"), kTileOffset, 0);
    part3 = TSprite::Create(ImageBank->Find("levelSelectPt3"), 0, kTileOffset);
    part4 = TSprite::Create(ImageBank->Find("levelSelectPt4"), kTileOffset, kTileOffset);
    // Coords must be filled before PlaceLabels and AddKeyFocus, which size their lists from it.
    CreateCoords();
    FillCoords();
    Cursor = ImageBank->Find("greensquare");
    CursorMO = ImageBank->Find("yellowsquare");
    // Needs Cursor, found just above, for the marker's half size.
    PlaceLabels();
    CurrentLevel = ImageBank->Find("badge");
    Locked = ImageBank->Find("locked");
    Unlocked = ImageBank->Find("unlocked");
    ZoomInSound = SoundBank->Find("zoomin");
    Invalid = SoundBank->Find("invalid");
    ZoomOut = SoundBank->Find("zoomout");
    Game->FadeMusic = 1;
    Glow.Init(0, 180, 1);
    ScrollX = ScrollY = 0;
    // The entry zoom; Start starts it and ZoomIn = 1 selects the entry branch in CalcScale and
    // CalcScrollCoords.
    Zoom = TAnimation::Create(kZoomMs, 0, 0, 0);
    ZoomIn = 1;
    Angle = 0;
    // -1 means no stage hovered, chosen or lit by the keyboard.
    MOIndex = ClickedIndex = -1;
    KeyIndex = -1;
    Scale = 1;
    // Comes last, as each entry takes its marker's place from Coords and its size from Cursor.
    AddKeyFocus();
}

void TLevelSelectScreen::AddKeyFocus() {
    auto& focus = Menu->EnableKeyFocus(nullptr);
    // The open stages' markers come first, in the order they lie on the map, then the buttons.
    for (int stage = 1; stage <= static_cast<int>(Coords.size()); stage++) {
        TKeyFocus::Entry e;
        e.name = "stage " + std::to_string(stage);
        e.group = -1;
        const auto& p = StagePoint(stage);
        const float w = Cursor ? static_cast<float>(Cursor->w) : 0,
                    h = Cursor ? static_cast<float>(Cursor->h) : 0;
        e.x = p.X - w / 2;
        e.y = p.Y - h / 2;
        e.w = w;
        e.h = h;
        // Locked stages, and every stage once a choice is made, are skipped by the keyboard.
        e.usable = [this, stage] { return !IsLocked(stage) && ClickedIndex < 0; };
        e.press = [this, stage] {
            // A press during a zoom does nothing, so a choice cannot restart the zoom out.
            if (!Zoom->Active) LevelSelected(stage);
        };
        // Clears KeyIndex only when it still points at this stage, so losing the look here does
        // not undo another marker's look that came first.
        e.look = [this, stage](bool on) {
            if (on)
                KeyIndex = stage - 1;
            else if (KeyIndex == stage - 1)
                KeyIndex = -1;
        };
        e.gained = [this, stage] { ScrollToMarker(stage); };
        focus.Add(std::move(e));
    }
    focus.SetFocus("play");
}

// Works in screen space: a marker 10 pixels left of the margin raises ScrollX by 10 and lands on
// the margin; ClampScroll may then leave it short at the map's edge.
void TLevelSelectScreen::ScrollToMarker(int stage) {
    // While zooming, Draw overwrites the scroll each frame, so a move here would be lost.
    if (Zoom->Active) return;
    float px = 0, py = 0;
    MarkerScreenPosition(stage, px, py);
    // Into view, clear of the edges where the pointer scrolls (no marker comes near the buttons).
    const float margin = kEdgeZone + 20;
    const float bottom = static_cast<float>(ScreenHeight) - margin;
    if (px < margin) ScrollX += margin - px;
    if (px > ScreenWidth - margin) ScrollX -= px - (ScreenWidth - margin);
    if (py < margin) ScrollY += margin - py;
    if (py > bottom) ScrollY -= py - bottom;
    ClampScroll();
}

void TLevelSelectScreen::Start() {
    TScreen::Start();
    Game->MusicPlay(1);
    Zoom->Start();
    Game->Mouse->Off();
    // One tick and one frame before the fade-in, so the first frame shown already has the zoom's
    // starting scroll and scale.
    Logic();
    Draw();
    Game->GameFade->Init(kFadeMs, 0, nullptr, 0, 0);
    Game->FixedRateLogic.Init();
}

void TLevelSelectScreen::PostFadeIn() {
    // Without a GameScreen no sound plays.
    if (GameScreen) GameScreen->PlaySound(ZoomInSound);
}

void TLevelSelectScreen::Kill() {
    TScreen::Kill();
    KillCoords();
    part1.reset();
    part2.reset();
    part3.reset();
    part4.reset();
    Cursor.reset();
    CursorMO.reset();
    CurrentLevel.reset();
    Locked.reset();
    Unlocked.reset();
    ZoomInSound.reset();
    Invalid.reset();
    ZoomOut.reset();
    // Zoom is gone after Kill and Logic dereferences it, so Load must run again before the next
    // Start.
    Zoom.reset();
    // Left during the entry zoom (Escape), the pointer would stay hidden.
    if (Game && Game->Mouse) Game->Mouse->On();
}

// Escape leads to the title screen, or to the exit screen when there is none.
int TLevelSelectScreen::SetEscDestination() {
    Game->DestinationTScreen = TitleDestination();
    return 0;
}

std::shared_ptr<TScreen> TLevelSelectScreen::TitleDestination() const {
    if (GameScreen && GameScreen->TitleScreen) return GameScreen->TitleScreen;
    return Game->ExitScreen;
}

// ---------------------------------------------------------------------------------------------------------
// Stages on the map

void TLevelSelectScreen::CreateCoords() {
    // At least one point even when MaxLevels is zero or less, so StagePoint and CurrentStage
    // always have a stage.
    Coords.assign(static_cast<size_t>(std::max(Game->MaxLevels, 1)), TAccuratePoint{});
}

void TLevelSelectScreen::FillCoords() {
    constexpr int known = static_cast<int>(std::size(kStageX));
    for (size_t i = 0; i < Coords.size(); i++) {
        // Stage 12 with ten known points uses index 9, the last pair.
        int k = std::min(static_cast<int>(i), known - 1);
        Coords[i].Set(kStageX[k], kStageY[k]);
    }
}

void TLevelSelectScreen::KillCoords() {
    Coords.clear();
    Labels.clear();
}

void TLevelSelectScreen::PlaceLabels() {
    // Labels[i] belongs to stage i + 1, in map coordinates like Coords.
    Labels.assign(Coords.size(), Rect{});
    const float hw = Cursor ? Cursor->w / 2.0f : 0, hh = Cursor ? Cursor->h / 2.0f : 0;
    // TextWidth and TextHeight measure with the current font, so it is swapped for FontOldTown19
    // and restored at the end.
    auto font = platform::ImageFont::Current();
    platform::ImageFont::SetCurrent(FontOldTown19);
    auto marker = [&](size_t i) { return Rect{Coords[i].X - hw, Coords[i].Y - hh, 2 * hw, 2 * hh}; };
    for (size_t i = 0; i < Coords.size(); i++) {
        const std::string text = "Stage " + std::to_string(i + 1);
        const float w = static_cast<float>(platform::ImageFont::TextWidth(text));
        const float h = static_cast<float>(platform::ImageFont::TextHeight(text));
        const float px = Coords[i].X, py = Coords[i].Y;
        // Tried in order: below, right, left, above the marker; the first with clear room wins.
        const Rect ways[] = {{px - w / 2, py + hh + kLabelGap, w, h},
                             {px + hw + kLabelGap, py - h / 2, w, h},
                             {px - hw - kLabelGap - w, py - h / 2, w, h},
                             {px - w / 2, py - hh - kLabelGap - h, w, h}};
        // The room is tested against every marker and only the labels of earlier stages, since
        // later ones are not placed yet.
        auto clear = [&](const Rect& r) {
            const Rect room{r.x - kLabelClear, r.y - kLabelClear, r.w + 2 * kLabelClear,
                            r.h + 2 * kLabelClear};
            for (size_t k = 0; k < Coords.size(); k++)
                if (room.Overlaps(marker(k)) || (k < i && room.Overlaps(Labels[k]))) return false;
            return true;
        };
        // When no place is clear the label still goes below its marker.
        Labels[i] = ways[0];
        for (const Rect& r : ways)
            if (clear(r)) {
                Labels[i] = r;
                break;
            }
    }
    platform::ImageFont::SetCurrent(font);
}

int TLevelSelectScreen::CurrentStage() const {
    auto* player = ThePlayer();
    // The player's Level clamped into 1..stages; with no player, stage 1.
    int stages = std::max(static_cast<int>(Coords.size()), 1);
    return std::clamp(player ? player->Level : 1, 1, stages);
}

const TAccuratePoint& TLevelSelectScreen::StagePoint(int stage) const {
    static const TAccuratePoint none;
    if (Coords.empty()) return none;
    // Out-of-range stages fall on the first or last point; with no points, a default point.
    return Coords[static_cast<size_t>(std::clamp(stage, 1, static_cast<int>(Coords.size())) - 1)];
}

int TLevelSelectScreen::NewestStage() const {
    auto* player = ThePlayer();
    // With no player only stage 1 counts as open.
    return player ? player->Unlocked : 1;
}

bool TLevelSelectScreen::IsLocked(int stage) const {
    // A record that puts the player beyond the newest open stage (a damaged file) still lets the player
    // play on where the record says.
    return stage > NewestStage() && stage != CurrentStage();
}

// The current stage wins over every other state, so a damaged record's current stage never shows
// as locked.
std::string TLevelSelectScreen::MarkerState(int stage) const {
    if (stage == CurrentStage()) return "current";
    if (IsLocked(stage)) return "locked";
    if (stage < NewestStage()) return "passed";
    return "open";
}

void TLevelSelectScreen::MarkerScreenPosition(int stage, float& x, float& y) const {
    const auto& p = StagePoint(stage);
    // Marker positions scale with the map but keep the scroll unscaled, as the tiles are drawn.
    float z = MapScale();
    x = ScrollX + p.X * z;
    y = ScrollY + p.Y * z;
}

// KeyIndex and MOIndex are zero-based, hence stage - 1.
bool TLevelSelectScreen::MarkerLit(int stage) const {
    // The pointer's look gives way while the keyboard's highlight is lit.
    return KeyIndex == stage - 1 || (MOIndex == stage - 1 && !TKeyFocus::Lit());
}

TLevelSelectScreen::Rect TLevelSelectScreen::MarkerScreenRect(int stage) const {
    const float w = Cursor ? static_cast<float>(Cursor->w) : 0,
                h = Cursor ? static_cast<float>(Cursor->h) : 0;
    float x = 0, y = 0;
    MarkerScreenPosition(stage, x, y);
    return {x - w / 2, y - h / 2, w, h};
}

TLevelSelectScreen::Rect TLevelSelectScreen::LabelScreenRect(int stage) const {
    // An unknown stage gives an empty rectangle at the origin.
    if (stage < 1 || stage > static_cast<int>(Labels.size())) return {};
    Rect r = Labels[static_cast<size_t>(stage - 1)];
    // Shifted by the scroll but not scaled, matching DrawMarkers, which draws labels only while no
    // zoom runs.
    r.x += ScrollX;
    r.y += ScrollY;
    return r;
}

// ---------------------------------------------------------------------------------------------------------
// Zoom and scrolling

float TLevelSelectScreen::CalcScale(int final) {
    // With final set or no Zoom the ratio counts as 0. Zooming out, the result runs from -1 at
    // ratio 0 to 0 at ratio 1; at ratio 0.5 it is -0.5.
    float r = final || !Zoom ? 0.0f : Zoom->GetRatio();
    if (ZoomIn == 1) return r * (1.0f - static_cast<float>(ScreenWidth) / kMapSize);
    return r - 1.0f;
}

void TLevelSelectScreen::CalcScrollCoords() {
    float r = Zoom ? Zoom->GetRatio() : 0.0f;
    float p = 1 - r;
    float z = MapScale();
    const auto& stage = StagePoint(CurrentStage());
    const float half = kMapSize / 2.0f;
    const float w = static_cast<float>(ScreenWidth), h = static_cast<float>(ScreenHeight);
    if (ZoomIn == 1) {
        // From the whole map, as wide as the screen, in to the current stage as near the centre as the
        // map's edges allow.
        float cx = std::clamp(stage.X, w / 2, kMapSize - w / 2);
        float cy = std::clamp(stage.Y, h / 2, kMapSize - h / 2);
        ScrollX = (w - kMapSize * z) / 2 + p * z * (half - cx);
        ScrollY = (h - kMapSize * z) / 2 + p * z * (half - cy);
    } else {
        // A straight move from where the choice was made to the chosen stage centred on the doubled map.
        float tx = std::clamp(w / 2 - 2 * stage.X, w - 2 * kMapSize, 0.0f);
        float ty = std::clamp(h / 2 - 2 * stage.Y, h - 2 * kMapSize, 0.0f);
        ScrollX = LastX - p * (LastX - tx);
        ScrollY = LastY - p * (LastY - ty);
    }
}

void TLevelSelectScreen::ClampScroll() {
    // Keeps the map's unscaled extent covering the screen: the scroll lies between ScreenWidth -
    // kMapSize and 0.
    ScrollX = std::clamp(ScrollX, static_cast<float>(ScreenWidth - kMapSize), 0.0f);
    ScrollY = std::clamp(ScrollY, static_cast<float>(ScreenHeight - kMapSize), 0.0f);
}

void TLevelSelectScreen::LevelSelected(int stage) {
    auto* player = ThePlayer();
    // No player or no stages: nothing happens and no sound plays.
    if (!player || Coords.empty()) return;
    int stages = static_cast<int>(Coords.size());
    if (stage < 1 || stage > stages || IsLocked(stage)) return;
    if (GameScreen) GameScreen->PlaySound(ZoomOut);
    Zoom = TAnimation::Create(kZoomMs, 1, 0, 0);
    ZoomIn = 0;
    Zoom->Start();
    ClickedIndex = stage - 1;
    // Stored as the fixed end of the zoom out in CalcScrollCoords.
    LastX = static_cast<int>(ScrollX);
    LastY = static_cast<int>(ScrollY);
    // A different stage always starts at its first round; the same stage carries on with its round.
    if (stage != player->Level) {
        player->SaveData.round = 1;
        // The round left in play on the other stage is given up.
        TGameScreen::DropKeptRound();
    }
    player->Level = stage;
    // Saved at once, so the chosen stage survives leaving before the game starts.
    player->WriteProfile(Game->CurrentProfile.get());
    // The choice is made: Escape no longer leads away from it.
    Game->IgnoreEscapeKey = 1;
}

// ---------------------------------------------------------------------------------------------------------
// One tick

int TLevelSelectScreen::Logic() {
    TScreen::Logic();
    // Acts on the tick the zoom finishes.
    if (Zoom->Manage() && Zoom->Finished) {
        if (ZoomIn == 1) {
            Scale = 0;
            CalcScrollCoords();
            // The pointer starts in the middle, away from the edges that scroll the map.
            Game->Mouse->MoveTo(ScreenWidth / 2, ScreenHeight / 2);
            Game->Mouse->On();
        } else if (!Game->GameFade->Active) {
            FlushKeysAndMouse();
            Game->DestinationTScreen = GameScreen ? GameScreen->PlayScreen() : nullptr;
            Game->GameFade->Init(kFadeMs, 1, Game->MusicChannel, 0, 0);
        }
    }
    Scale = CalcScale(0);
    if (!Zoom->Active) {
        auto& mouse = *Game->Mouse;
        // Edge scrolling: faster the nearer the pointer is to the edge.
        auto push = [](float distance) {
            // At distance 0 the push is kEdgeSpeed * LogicDelta, at half of kEdgeZone it is half
            // that, and at kEdgeZone or more it is 0.
            return std::clamp(kEdgeZone - distance, 0.0f, kEdgeZone) / kEdgeZone * kEdgeSpeed * LogicDelta;
        };
        float mx = static_cast<float>(mouse.x), my = static_cast<float>(mouse.y);
        // The left edge raises ScrollX and the right edge lowers it; both apply only inside their
        // zones.
        ScrollX += push(mx) - push(static_cast<float>(ScreenWidth - 1) - mx);
        ScrollY += push(my) - push(static_cast<float>(ScreenHeight - 1) - my);
        ClampScroll();
        Glow.Manage();
        Angle += 0.5f * LogicDelta;
        if (Angle >= 360) Angle -= 360;
        MOIndex = -1;
        const float hw = Cursor ? Cursor->w / 2.0f : 0, hh = Cursor ? Cursor->h / 2.0f : 0;
        for (int stage = 1; stage <= static_cast<int>(Coords.size()); stage++) {
            float px = 0, py = 0;
            MarkerScreenPosition(stage, px, py);
            // Hit test against the marker's unscaled half size around its centre.
            if (std::fabs(mx - px) >= hw || std::fabs(my - py) >= hh) continue;
            MOIndex = stage - 1;
            if (TakeLeftClick()) {
                if (IsLocked(stage)) {
                    if (GameScreen) GameScreen->PlaySound(Invalid);
                } else {
                    LevelSelected(stage);
                }
            }
            // The first marker under the pointer wins; later ones are not tested.
            break;
        }
        // Zoom->Active is tested again because a click above may have just started the zoom out
        // this tick.
        if (!Zoom->Active && (KeyHit(kKeySpace) || KeyHit(kKeyEnter) || Menu->Clicked("play")))
            LevelSelected(CurrentStage());
    }
    // Once a stage is chosen the map only zooms in on it.
    if (ClickedIndex < 0) {
        // The buttons work only before a stage is chosen.
        if (Menu->Clicked("menu")) {
            Game->DestinationTScreen = TitleDestination();
            Game->GameFade->Init(kFadeMs, 1, Game->MusicChannel, 0, 0);
        } else if (StoreScreen && Menu->Clicked("store")) {
            Game->DestinationTScreen = StoreScreen;
            // The store comes back to this screen when it closes.
            StoreScreen->Destination = shared_from_this();
            Game->GameFade->Init(kFadeMs, 1, Game->MusicChannel, 0, 0);
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------------
// One frame

void TLevelSelectScreen::Draw() {
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Solid);
    // During a zoom the scroll follows the zoom alone, overriding Logic and ScrollToMarker.
    if (Zoom && Zoom->Active) CalcScrollCoords();
    float z = MapScale();
    for (auto* tile : {part1.get(), part2.get(), part3.get(), part4.get()}) {
        if (!tile || !tile->image || !tile->image->image) continue;
        d.SetScale(z, z);
        tile->image->image->Draw(d, ScrollX + tile->x * z, ScrollY + tile->y * z, 0);
    }
    d.SetScale(1, 1);
    d.SetBlend(platform::Blend::Alpha);
    if (!Zoom || !Zoom->Active) {
        DrawMarkers();
    } else if (ZoomIn == 0 && ClickedIndex >= 0) {
        float px = 0, py = 0;
        MarkerScreenPosition(ClickedIndex + 1, px, py);
        d.SetScale(z, z);
        DrawImage(Cursor, px, py);
        DrawImage(Unlocked, px, py);
        d.SetScale(1, 1);
    }
    d.SetColor(255, 255, 255);
    if (BitmapFontNashville) BitmapFontNashville->DrawAlignedWithShadow("Select Stage", 400, 10, 1, 0, 0);
    if (Menu) Menu->Draw(0, 0);
}

void TLevelSelectScreen::DrawMarkers() {
    // The text shadow and font are changed for the labels and restored afterwards.
    float shadowX = TextShadowX, shadowY = TextShadowY, shadowAlpha = TextShadowAlpha;
    SetTextShadow(1, 1, 0.6f);
    auto font = platform::ImageFont::Current();
    platform::ImageFont::SetCurrent(FontOldTown19);
    for (int stage = 1; stage <= static_cast<int>(Coords.size()); stage++) {
        float px = 0, py = 0;
        MarkerScreenPosition(stage, px, py);
        DrawMarker(stage, px, py);
    }
    platform::ImageFont::SetCurrent(font);
    SetTextShadow(shadowX, shadowY, shadowAlpha);
}

void TLevelSelectScreen::DrawMarker(int stage, float px, float py) {
    auto& d = Gfx();
    bool current = stage == CurrentStage();
    // The hover image when the keyboard or the pointer lights the marker.
    auto marker = MarkerLit(stage) ? CursorMO : Cursor;
    auto badge = [&] {
        if (!current) return;
        d.SetRotation(Angle);
        d.SetScale(kBadgeScale, kBadgeScale);
        DrawImage(CurrentLevel, px, py);
        d.SetRotation(0);
        d.SetScale(1, 1);
    };
    d.SetColor(255, 255, 255);
    DrawImage(marker, px, py);
    badge();
    // The pulse: the marker and the badge again, added at half the glow.
    d.SetBlend(platform::Blend::Light);
    d.SetAlpha(Glow.ratio / 2);
    DrawImage(marker, px, py);
    badge();
    d.SetBlend(platform::Blend::Alpha);
    d.SetAlpha(1);
    // Stages passed get the unlocked sign; the current stage and the newest open one get none.
    if (IsLocked(stage))
        DrawImage(Locked, px, py);
    else if (stage < NewestStage())
        DrawImage(Unlocked, px, py);
    const std::string label = "Stage " + std::to_string(stage);
    const Rect place = LabelScreenRect(stage);
    const float cx = place.x + place.w / 2, top = place.y;
    // A white copy half a pixel up and left, then the black label over it.
    DrawTextAligned(label, cx - 0.5f, top - 0.5f, 0, 1, 0);
    d.SetColor(0, 0, 0);
    DrawTextAligned(label, cx, top, 1, 1, 0);
    d.SetColor(255, 255, 255);
}
