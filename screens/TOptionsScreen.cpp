/*
 * Runs the options screen. Load builds a menu of toggles and button pairs, centres the labels and
 * controls as two columns, and adds two volume sliders and keyboard focus. Each tick, Logic reads
 * the menu's clicks and applies each change through Game at once. Draw paints the background,
 * header, menu, the label rows placed by RowCentreY, and the sliders. Volumes are applied with a
 * flag of 0 while sliders move and with 1 in Save, which "ok" and Escape both call.
 * shownFullScreen_ holds the mode the toggle shows, so Logic can follow a change made outside the
 * screen.
 */
#include "screens/TOptionsScreen.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "audio/TGameSound.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TGameFade.h"
#include "gfx/TGameImage.h"
#include "gfx/TSprite.h"
#include "platform/AudioChannel.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "screens/MenuHelpers.h"
#include "screens/TTitleScreen.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"
#include "ui/TKeyFocus.h"
#include "ui/TMenu.h"
#include "ui/TSlider.h"

#include <cmath>
#include <iterator>

std::shared_ptr<TOptionsScreen> OptionsScreen;

namespace {
constexpr int kFadeMs = 500;
constexpr float kHeaderDrop = 101;
constexpr float kMenuTop = 179;
constexpr int kPairGap = 5;
constexpr int kLabelGap = 108;
// Dead pixels at each end of a slider's bar: the knob's half width, so that it never leaves the bar.
constexpr int kSliderBorder = 10;
constexpr int kSliderBorderY = 5;
// Left and Right move a focused slider this far.
constexpr int kKeyStep = 5;
const char* const kWidestLabel = "Graphics Driver";

// The label rows, top to bottom; the first five sit beside the menu's rows, the last two beside the
// sliders.
const char* const kLabels[] = {"Full Screen", "Vertical Sync", "Graphics Driver", "Colour Depth",
                               "Show Hints",  "Sound Volume",  "Music Volume"};
// The button of each menu row (a pair by its first button).
const char* const kRowButtons[] = {"fullscreen", "vsync", "DirectX", "32", "show hints"};

// With no player the hints toggle starts at 0.
int ShowHints() {
    auto* p = ThePlayer();
    return p ? p->SaveData.showHints : 0;
}

// A null button is ignored, so a missing menu entry leaves nothing to set.
void SetDisabled(TButton* button, int disabled, int clickable) {
    if (!button) return;
    button->Disabled = disabled;
    button->ClickDisabled = clickable;
}
} // namespace

std::shared_ptr<TScreen> TOptionsScreen::ReturnScreen() const {
    // An empty Destination falls back to the title screen.
    if (Destination) return Destination;
    return TitleScreen;
}

std::shared_ptr<TButton> TOptionsScreen::LoadToggle(int value, const std::string& buttonName) {
    // The toggle's pictures are "on"/"onMO" or "off"/"offMO", the second for the mouse-over state.
    const std::string picture = value ? "on" : "off";
    return Menu->AddNew(picture, picture + "MO", buttonName, 0, 0, 1);
}

void TOptionsScreen::ReloadToggleButton(TButton& button, int value, const std::string& /*buttonName*/) {
    const std::string picture = value ? "on" : "off";
    button.LoadImages(picture, picture + "MO", 0, 0, 1);
}

void TOptionsScreen::Load() {
    name = "options";
    Image = TGameImage::Create(Game->ImagePath + "title1.jpg", -1, 1);
    // The header is centred, then dropped 101 pixels below its loaded place.
    HeaderLoad("options", ScreenWidth / 2.0f, 0);
    Header->SetShadow(1, 3, 3, 0.4f);
    Header->y += kHeaderDrop;
    LightAngle = -135;

    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    // Room for a three-digit value beside the controls plus 15 pixels; without the font it is 15.
    const int valueWidth = (FontOldTown31 ? FontOldTown31->Width("100") : 0) + 15;
    auto fullscreen = LoadToggle(Game->FullScreen, "fullscreen");
    LoadToggle(Game->VSync, "vsync");
    Menu->AddPair("DirectX", "OpenGL", kPairGap, "");
    Menu->AddPair("32", "16", kPairGap, "");
    LoadToggle(ShowHints(), "show hints");
    // The menu is centred vertically and then pinned at 179; Logic pins it there again each tick.
    Menu->CentreVert();
    Menu->SetY(kMenuTop);
    AddOkButton(*Menu);

    // Two columns, centred together: the labels, then 108 pixels on, the controls.
    const int labelWidth =
        BitmapFontNashville ? static_cast<int>(BitmapFontNashville->StringWidth(kWidestLabel)) : 0;
    // The full row is label, gap, two toggle widths and the value. At width 1024, labels 180,
    // toggle 60 and value 55, the row is 463 wide: TextLeft is 280 and controlsX_ 568.
    TextLeft = (ScreenWidth - (labelWidth + kLabelGap + 2 * fullscreen->w + valueWidth)) / 2;
    controlsX_ = TextLeft + labelWidth + kLabelGap;
    for (const char* toggle : {"fullscreen", "vsync", "show hints"})
        Menu->FindButton(toggle)->x = static_cast<float>(controlsX_);
    Menu->SetPairX("DirectX", "OpenGL", static_cast<float>(controlsX_));
    Menu->SetPairX("32", "16", static_cast<float>(controlsX_));

    // Each depth and driver button gets a "disabled" picture named after it, for the states set
    // just below.
    for (const char* button : {"DirectX", "OpenGL", "32", "16"})
        Menu->FindButton(button)->LoadDisabled(std::string(button) + "disabled");
    SetDriverButtons();
    SetBitButtons();
    // Remembers the mode the toggle now shows, for the comparison in Logic.
    shownFullScreen_ = Game->FullScreen;
    Game->FadeMusic = 0;

    auto slider = [&](const char* sliderName, int row, int value) {
        auto s = TSlider::CreateSpecial("slider_bar", "slider", static_cast<float>(controlsX_), 0,
                                        kSliderBorder, sliderName, kSliderBorderY);
        // The slider's bar is centred on its label row's centre.
        s->y = RowCentreY(row) - s->h / 2.0f;
        s->SetValue(value);
        // The knob stands centred across the bar.
        s->DotY = static_cast<int>(s->y) - ((s->DotImage ? s->DotImage->h : 0) - s->h) / 2;
        return s;
    };
    SoundSlider = slider("sound", 5, Game->SoundVolume);
    MusicSlider = slider("music", 6, Game->MusicVolume);
    AddKeyFocus();
    Image->Precache();
    Menu->Precache();
}

float TOptionsScreen::RowCentreY(int row) const {
    // Rows 0 to 4 take their centre from their own button.
    const int buttonRows = static_cast<int>(std::size(kRowButtons));
    auto first = Menu->FindButton(kRowButtons[0]);
    auto last = Menu->FindButton(kRowButtons[buttonRows - 1]);
    if (row < buttonRows) {
        auto b = Menu->FindButton(kRowButtons[row]);
        return b->y + b->h / 2.0f;
    }
    // Below the buttons the rows go on at the menu's pitch.
    const float pitch = (last->y - first->y) / static_cast<float>(buttonRows - 1);
    return last->y + last->h / 2.0f + pitch * static_cast<float>(row - buttonRows + 1);
}

void TOptionsScreen::AddKeyFocus() {
    auto& focus = Menu->EnableKeyFocus(nullptr);
    // The sliders stand in their rows between the buttons and "ok"; Left and Right move a focused one by 5.
    for (auto* s : {SoundSlider.get(), MusicSlider.get()}) {
        TKeyFocus::Entry e;
        e.name = s->name;
        e.x = s->x;
        e.y = s->y;
        e.w = static_cast<float>(s->w);
        e.h = static_cast<float>(s->h);
        // dir is the key's direction, so one press moves the value 5 either way and plays the
        // click through SliderMoved.
        e.adjust = [this, s](int dir) {
            s->SetValue(s->Value + dir * kKeyStep);
            SliderMoved(*s);
            return true;
        };
        e.look = [s](bool on) { s->Focused = on ? 1 : 0; };
        focus.Add(std::move(e));
    }
    // Reset runs after the two sliders are added, once every entry is present.
    focus.Reset();
}

void TOptionsScreen::SliderMoved(TSlider& slider) {
    if (&slider == MusicSlider.get()) {
        // The flag is 0 while the slider moves; Save passes 1 for the final value.
        Game->MusicSetVolume(slider.Value, 0);
    } else if (&slider == SoundSlider.get()) {
        Game->SoundSetVolume(slider.Value, 0);
        // The preview click only plays when the channel is idle, so a drag does not stack clicks.
        if (!ChannelClick || !ChannelClick->Playing()) ClickSound();
    }
}

void TOptionsScreen::Start() {
    TScreen::Start();
    // The screen fades in over 500 ms.
    Game->GameFade->Init(kFadeMs, 0, nullptr, 0, 0);
    Game->FixedRateLogic.Init();
}

void TOptionsScreen::Kill() {
    TScreen::Kill();
    SoundSlider.reset();
    MusicSlider.reset();
    if (ChannelClick) ChannelClick->Stop();
    ChannelClick.reset();
}

void TOptionsScreen::SetDriverButtons() {
    // This platform draws through OpenGL (or its software stand-in) whatever the setting says: "DirectX"
    // shows disabled and takes no clicks, as the depth buttons do in a window. The setting keeps its value.
    SetDisabled(Menu->FindButton("DirectX").get(), 1, 0);
    SetDisabled(Menu->FindButton("OpenGL").get(), 0, 1);
}

void TOptionsScreen::SetBitButtons() {
    for (int depth : {32, 16}) {
        auto* button = Menu->FindButton(std::to_string(depth)).get();
        if (Game->FullScreen != 1)
            SetDisabled(button, 1, 0);
        else
            SetDisabled(button, Game->bit == depth ? 0 : 1, 1);
    }
}

void TOptionsScreen::ClickSound() {
    auto ok = Menu ? Menu->FindButton("ok") : nullptr;
    if (ok && ok->SoundClick) Game->GameSoundPlay(ChannelClick, ok->SoundClick.get(), 0);
}

void TOptionsScreen::Save() {
    // The profile is written only when both a player and a current profile exist.
    if (auto* p = ThePlayer(); p && Game->CurrentProfile) p->WriteProfile(Game->CurrentProfile.get());
    if (SoundSlider) Game->SoundSetVolume(SoundSlider->Value, 1);
    if (MusicSlider) Game->MusicSetVolume(MusicSlider->Value, 1);
}

int TOptionsScreen::SetEscDestination() {
    Save();
    Game->DestinationTScreen = ReturnScreen();
    return 0;
}

int TOptionsScreen::SaveProfileOnExit() {
    auto back = ReturnScreen();
    // The check against this screen stops the call from coming back here.
    return back && back.get() != this ? back->SaveProfileOnExit() : 0;
}

void TOptionsScreen::ShowDisplayMode() {
    ReloadToggleButton(*Menu->FindButton("fullscreen"), Game->FullScreen, "fullscreen");
    // The depth buttons only work in full screen.
    SetBitButtons();
    shownFullScreen_ = Game->FullScreen;
}

int TOptionsScreen::Logic() {
    TScreen::Logic();
    Menu->SetY(kMenuTop);
    // LightSpeed starts at 0, so the angle stays at -135 unless it is set.
    LightAngle += LightSpeed * LogicDelta;
    // Alt+Enter switches the display without the screen's toggle: show the mode the display is in before
    // the menu is read.
    if (shownFullScreen_ != Game->FullScreen) ShowDisplayMode();

    for (int depth : {32, 16}) {
        if (!Menu->Clicked(std::to_string(depth))) continue;
        Game->SetColourDepth(depth);
        SetBitButtons();
    }
    if (Menu->Clicked("show hints")) {
        if (auto* p = ThePlayer()) {
            // The value 1 becomes 0 and any other value becomes 1.
            p->SaveData.showHints = p->SaveData.showHints == 1 ? 0 : 1;
            ReloadToggleButton(*Menu->FindButton("show hints"), p->SaveData.showHints, "show hints");
        }
    }
    if (Menu->Clicked("fullscreen")) {
        Game->ToggleFullScreen();
        ShowDisplayMode();
    }
    if (Menu->Clicked("vsync")) {
        Game->ToggleVSync();
        ReloadToggleButton(*Menu->FindButton("vsync"), Game->VSync, "vsync");
    }
    if (Menu->Clicked("OpenGL")) {
        Game->SetDriver(1);
        SetDriverButtons();
        FlushKeysAndMouse();
    }
    // "ok" sets the return screen, starts a 500 ms fade-out and saves at once.
    if (Menu->Clicked("ok")) {
        Game->DestinationTScreen = ReturnScreen();
        Game->GameFade->Init(kFadeMs, 1, nullptr, 0, 0);
        Save();
    }
    // Manage returns non-zero when the pointer moved the slider; the volume then follows.
    if (MusicSlider && MusicSlider->Manage()) SliderMoved(*MusicSlider);
    if (SoundSlider && SoundSlider->Manage()) SliderMoved(*SoundSlider);
    return 0;
}

void TOptionsScreen::Draw() {
    auto& d = platform::Services().display();
    d.SetRotation(0);
    if (Image && Image->image) {
        d.SetBlend(platform::Blend::Solid);
        Image->image->Draw(d, ScreenWidth / 2.0f, ScreenHeight / 2.0f, 0);
    }
    d.SetBlend(platform::Blend::Alpha);
    if (Header) Header->Draw();
    if (Menu) Menu->Draw(0, 0);
    if (BitmapFontNashville && Menu) {
        const float lineHeight = static_cast<float>(std::trunc(BitmapFontNashville->StringHeight("ABCXYZ")));
        for (int row = 0; row < static_cast<int>(std::size(kLabels)); row++) {
            // Each label's text box is centred on its row, dropped 2 pixels and floored to a whole
            // pixel.
            const float top = std::floor(RowCentreY(row) - lineHeight / 2 + 2);
            BitmapFontNashville->DrawAlignedWithShadow(kLabels[row], static_cast<float>(TextLeft), top, 0, 1,
                                                       1);
        }
    }
    if (SoundSlider) SoundSlider->Draw();
    if (MusicSlider) MusicSlider->Draw();
}
