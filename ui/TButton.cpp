/*
 * Runs an image button on top of the sprite base. Load and LoadImages build its images from the
 * game's image or menu folder and its sounds from the sound folder. Each tick, Manage reads the
 * pointer, the keyboard focus and the OK keys, and from them sets MouseOver, Clicked, the glow and
 * the hover scale; Draw then picks the image to show from that state. Click is the one place a
 * press is accepted, so mouse presses, SimulateClick and the OK keys share its sound and
 * pressed-image timing. Manage reads Game->Mouse, so a usable button needs a game in place.
 */
#include "ui/TButton.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "gfx/TGameImage.h"
#include "platform/AudioChannel.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "ui/TKeyFocus.h"
#include "ui/TMousePointer.h"

#include <algorithm>

namespace {
platform::Display& Gfx() {
    return platform::Services().display();
}

// Sounds go to the game's shared channel pool when there is one. Only without it does the button
// play on its own channel, which Kill later stops.
void Play(const std::shared_ptr<TGameSound>& sound, TButton::Channel& own) {
    if (!sound) return;
    if (Game && Game->Channels)
        Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
    else
        sound->PlayInChannel(own, 0.0f);
}
} // namespace

void TButton::Init() {
    // GetSize runs first so that w and h follow the image just loaded; the pointer and click state
    // then start cleared.
    GetSize();
    MouseOver = 0;
    Clicked = 0;
}

void TButton::CentreX(float py) {
    x = static_cast<float>((ScreenWidth - w) / 2);
    y = py;
}

std::shared_ptr<TGameImage> TButton::LoadImage(const std::string& file, int cellWidth, int cellHeight,
                                               int frames) {
    auto img = std::make_shared<TGameImage>();
    // A frame count below 2 loads a single image; otherwise the file is cut into frames of
    // cellWidth by cellHeight.
    if (frames < 2)
        img->Load(GetPath() + file + Ext, -1, 0);
    else
        img->LoadAnim(GetPath() + file + Ext, cellWidth, cellHeight, 0, frames, -1, 0);
    return img;
}

void TButton::Load(const std::string& buttonName, const std::string& mouseOverImage,
                   const std::string& mouseOverSound, const std::string& clickSound, int cellWidth,
                   int cellHeight, int frames) {
    SetName(buttonName);
    LoadImages(buttonName, mouseOverImage, cellWidth, cellHeight, frames);
    // Without a game, sound names are used as given. An empty name leaves that sound unset, and
    // Play then skips it.
    std::string folder = Game ? Game->SoundPath : std::string();
    if (!mouseOverSound.empty()) SoundMouseOver = TGameSound::Create(folder + mouseOverSound + ".wav", 0);
    if (!clickSound.empty()) SoundClick = TGameSound::Create(folder + clickSound + ".wav", 0);
    Init();
}

void TButton::LoadImages(const std::string& buttonName, const std::string& mouseOverImage, int cellWidth,
                         int cellHeight, int frames) {
    image = LoadImage(buttonName, cellWidth, cellHeight, frames);
    // Only an animated load sets FramesTotal, and FramesTotal is what makes Manage step the
    // animation.
    if (frames >= 2) FramesTotal = frames;
    if (!mouseOverImage.empty()) ImageMouseOver = LoadImage(mouseOverImage, cellWidth, cellHeight, frames);
}

std::string TButton::GetPath() {
    if (!Game) return "";
    return UseMenuPath ? Game->MenuPath : Game->ImagePath;
}

void TButton::LoadDisabled(const std::string& file) {
    ImageDisabled = LoadImage(file, 0, 0, 1);
}

void TButton::LoadMouseClick(const std::string& file, int ms) {
    ImageMouseClick = LoadImage(file, 0, 0, 1);
    // The converted length is counted down by LogicDelta in Manage. Without a game it is 0, so the
    // pressed image never shows.
    MouseClickDuration = Game ? Game->CalcAnimLength(ms) : 0;
}

void TButton::Precache() {
    for (auto* img : {&image, &ImageMouseOver, &ImageDisabled, &ImageMouseClick})
        if (*img) (*img)->Precache();
}

void TButton::Kill() {
    // Only the button's own channels are stopped; sounds played through the game's pool are left
    // alone.
    for (auto* c : {&ChannelMouseOver, &ChannelClick}) {
        if (*c) (*c)->Stop();
        c->reset();
    }
}

void TButton::FixedGlowOnMOActivate() {
    // The glow is not set while the pressed image is still counting down.
    if (FixedGlowOnMO == 1 && MouseClickCounter <= 0) SetGlow(2, GlowMax, GlowSpeed, 0, GlowMax);
}

void TButton::SetFixedGlowOnMO(float level, float glowSpeed, int useMouseOverImage) {
    FixedGlowOnMO = 1;
    FixedGlowOnMOUseMO = useMouseOverImage;
    GlowMax = level;
    GlowSpeed = glowSpeed;
}

void TButton::SetAutoGlow(float min, float max, float glowSpeed, int onMouseOver) {
    SetGlow(3, max, glowSpeed, min, max);
    AutoGlowOnMO = onMouseOver;
}

void TButton::ManageNoSound() {
    // The old value is put back rather than cleared, so a button that was already silent stays
    // silent.
    int old = NoSound;
    NoSound = 1;
    Manage();
    NoSound = old;
}

void TButton::Manage() {
    // A disabled button takes input only when Disabled is exactly 1 and ClickDisabled is 1; any
    // other Disabled value shuts it out.
    bool usable = Active && (!Disabled || (Disabled == 1 && ClickDisabled == 1));
    bool handledOver = false;
    if (usable) {
        if (FramesTotal > 0) ManageAnim();
        if (GlowMode > 0) ManageGlow();
        auto& m = *Game->Mouse;
        // The bounds are half-open: with x 100 and w 50, the pointer counts as over for x from 100
        // up to but not including 150.
        bool over = x <= m.x && m.x < x + w && y <= m.y && m.y < y + h;
        // A nonzero answer from MouseOverUserFunction vetoes the hover and takes the not-over
        // path, which clears MouseOver and Clicked.
        if (over && (!MouseOverUserFunction || MouseOverUserFunction() == 0)) {
            // While the keyboard's highlight is lit the pointer only rests here: no sound, glow or growth
            // (a click still counts, and any use of the mouse puts the highlight out).
            const bool hover = Focused || !TKeyFocus::Lit();
            handledOver = hover;
            if (MouseClickCounter <= 0) {
                // The mouse-over sound plays only on the tick MouseOver goes from 0 to 1, and not
                // while the pressed image is counting down.
                if (MouseOver == 0 && !NoSound && hover) PlayMouseOver();
                MouseOver = 1;
            }
            if (hover) FixedGlowOnMOActivate();
            // Clicked stays 1 while the button is held, so Click plays its sound once per press;
            // releasing clears it.
            if (m.GetMh(1))
                Click();
            else
                Clicked = 0;
            if (hover && ScaleOnMOMax > 1) {
                // Growth per tick is the speed times LogicDelta, capped at the maximum. With speed
                // 0.03, LogicDelta 1 and a maximum of 1.1, the scale goes 1.03, 1.06, 1.09, then
                // 1.1.
                ScaleOnMO += ScaleOnMOUpSpeed * LogicDelta;
                if (ScaleOnMO > ScaleOnMOMax) ScaleOnMO = ScaleOnMOMax;
            }
        } else {
            MouseOver = 0;
            Clicked = 0;
        }
        // Setting handledOver also stops ManageScaleOnMO below from shrinking the scale on a tick
        // that grew it.
        if (Focused && !handledOver) {
            // The keyboard's focus lights the button as the pointer would.
            handledOver = true;
            FixedGlowOnMOActivate();
            if (ScaleOnMOMax > 1)
                ScaleOnMO = std::min(ScaleOnMO + ScaleOnMOUpSpeed * LogicDelta, ScaleOnMOMax);
        }
        // Enter, and Space when OKButtonUseSpace is set, click an OK button unless a keyboard
        // focus has taken those keys.
        if (OKButton && !KeysTakenByFocus) {
            if (KeyHit(13))
                SimulateClick();
            else if (OKButtonUseSpace && KeyHit(32))
                SimulateClick();
        }
    } else {
        MouseOver = 0;
        Clicked = 0;
        // An unusable button with a fixed glow still has its glow managed each tick.
        if (FixedGlowOnMO == 1) ManageGlow();
    }
    if (!handledOver) ManageScaleOnMO();
    // The pressed-image countdown runs whether or not the button is usable, and stops at 0.
    if (MouseClickCounter > 0) {
        MouseClickCounter -= LogicDelta;
        if (MouseClickCounter < 0) MouseClickCounter = 0;
    }
}

void TButton::ManageScaleOnMO() {
    if (ScaleOnMO > 1) {
        ScaleOnMO -= ScaleOnMODownSpeed * LogicDelta;
        if (ScaleOnMO < 1) ScaleOnMO = 1;
    }
}

int TButton::Click() {
    // While the pressed image is showing, a new press is refused unless ClickWhenDown is set, and
    // the caller sees 0.
    if (MouseClickCounter > 0 && !ClickWhenDown) return 0;
    if (!Clicked && !NoSound) PlayClick();
    Clicked = 1;
    // The pressed-image countdown restarts only when a pressed image is loaded.
    if (ImageMouseClick) MouseClickCounter = MouseClickDuration;
    return 1;
}

void TButton::SimulateClick() {
    FixedGlowOnMOActivate();
    // Only an accepted click sets MouseOver, which gives the mouse-over look and keeps a following
    // hover silent.
    if (Click()) MouseOver = 1;
}

void TButton::ClearClick() {
    Clicked = 0;
    MouseClickCounter = 0;
    // Clearing also drops the glow level.
    Glow = 0;
    MouseOver = 0;
}

void TButton::PlayClick() {
    Play(SoundClick, ChannelClick);
}

void TButton::PlayMouseOver() {
    Play(SoundMouseOver, ChannelMouseOver);
}

bool TButton::ShowsMouseOver() const {
    return Focused || (MouseOver && !TKeyFocus::Lit());
}

void TButton::DrawGlow(const std::shared_ptr<TGameImage>& img) {
    DrawLight(Glow, 1.0f, 1.0f, 1.0f, img);
    if (UseAlpha) Gfx().SetAlpha(Alpha);
}

void TButton::Draw() {
    if (!Active && !AlwaysDraw) return;
    auto& d = Gfx();
    d.SetBlend(platform::Blend::Alpha);
    const float oldX = x, oldY = y, oldScaleX = ScaleX, oldScaleY = ScaleY;
    float px = x + offx, py = y + offy;
    if (UseAlpha) d.SetAlpha(Alpha);
    bool scaled = ScaleOnMO > 1;
    // Hover growth is about the image centre. With a 100-pixel-wide image and ScaleOnMO 1.1, the
    // drawing position moves 5 pixels left. ScaleX and ScaleY take the same scale for the sprite's
    // own passes.
    if (scaled) {
        d.SetScale(ScaleOnMO, ScaleOnMO);
        float iw = image ? static_cast<float>(image->w) : 0, ih = image ? static_cast<float>(image->h) : 0;
        px += iw * (1 - ScaleOnMO) / 2;
        py += ih * (1 - ScaleOnMO) / 2;
        ScaleX = ScaleY = ScaleOnMO;
    } else {
        d.SetScale(ScaleX, ScaleY);
    }
    // The drop shadow and the picture, both at the drawing position.
    x = px;
    y = py;
    // The offset is already added into x and y, so UseOffset is cleared for the drawing and
    // restored afterwards.
    const int savedUseOffset = UseOffset;
    UseOffset = 0;
    auto drawWithShadow = [&](const std::shared_ptr<TGameImage>& img, int f) {
        DrawShadow(img, 0, 0);
        if (UseAlpha) d.SetAlpha(Alpha);
        if (img && img->image) img->image->Draw(d, px, py, f);
    };
    const bool glowing = GlowMode > 0 && Glow > 0;
    // Images are chosen in this order: the pressed image while its countdown runs; then the
    // mouse-over image, which is also forced while a glow runs with FixedGlowOnMOUseMO; then the
    // disabled image; then the plain image.
    if (MouseClickCounter > 0 && ImageMouseClick) {
        drawWithShadow(ImageMouseClick, 0);
        if (glowing) DrawGlow(ImageMouseClick);
    } else if ((ShowsMouseOver() && ImageMouseOver) || (FixedGlowOnMOUseMO && glowing)) {
        drawWithShadow(ImageMouseOver, CurrentFrame());
        if (glowing && (FixedGlowOnMO || AutoGlowOnMO)) DrawGlow(ImageMouseOver);
    } else if (Disabled) {
        drawWithShadow(ImageDisabled, 0);
    } else {
        drawWithShadow(image, CurrentFrame());
        if (glowing) DrawGlow(image);
    }
    UseOffset = savedUseOffset;
    x = oldX;
    y = oldY;
    if (UseAlpha) d.SetAlpha(1.0f);
    // ScaleX and ScaleY changed only when scaled, so only then are they restored; the display
    // scale returns to 1 either way.
    if (scaled) {
        ScaleX = oldScaleX;
        ScaleY = oldScaleY;
    }
    d.SetScale(1, 1);
}
