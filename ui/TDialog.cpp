/*
 * Runs modal dialogs through their start, ticks, drawing and closing, and keeps a list of the open
 * ones. Start lays out the box, takes over the Escape key and registers it. Each tick, ManageCore
 * advances the in and out transitions and passes input to the menu only once the box is fully in.
 * Close starts the out transition. Finalise runs when that transition ends, or at once without
 * one; it deactivates and unregisters the dialog and publishes CloseResult. Draw applies the slide
 * offset from CalcOffset and the transition alpha to every part of the box.
 */
#include "ui/TDialog.h"

#include "app/DrawHelpers.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "audio/TChannelArray.h"
#include "audio/TGameChannel.h"
#include "audio/TGameSound.h"
#include "gfx/TAnimation.h"
#include "gfx/TColor.h"
#include "gfx/TGameImage.h"
#include "gfx/TShadow.h"
#include "gfx/TSprite.h"
#include "platform/AudioChannel.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "ui/TLabel.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <algorithm>

namespace {
platform::Display& Gfx() {
    return platform::Services().display();
}

// Open dialogs register here so that the state dump can list them.
std::vector<TDialog*>& OpenList() {
    // This function-local static is built on first use and shared by every dialog.
    static std::vector<TDialog*> open;
    return open;
}
} // namespace

TDialog::~TDialog() {
    Unregister(this);
}

std::vector<TDialog*> TDialog::OpenDialogs() {
    // Returns a copy, so a caller may walk it while dialogs close and unregister.
    return OpenList();
}

void TDialog::Register(TDialog* d) {
    auto& open = OpenList();
    // Registering twice leaves one entry, so Start may run again on an open dialog.
    if (std::find(open.begin(), open.end(), d) == open.end()) open.push_back(d);
}

void TDialog::Unregister(TDialog* d) {
    auto& open = OpenList();
    // Removes every entry for the dialog and does nothing if it is absent, so the destructor, Kill
    // and Finalise may each call it.
    open.erase(std::remove(open.begin(), open.end(), d), open.end());
}

void TDialog::PlayOnPool(const std::shared_ptr<TGameSound>& sound) {
    // Plays only through the game's shared channel pool; without one the sound is skipped.
    if (sound && Game && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}

void TDialog::Init(const std::string& caption, const std::shared_ptr<TGameImage>& background, int width,
                   int height, int px, int py) {
    Caption = TLabel::CreateSpecial(caption, 0, 0, 1, 0);
    Background = background;
    DialogColor = TColor::Create(150, 150, 150, 1.0f);
    w = width;
    // A width of 0 lets CalcSize size the box to the caption; a nonzero width is kept and the
    // caption wraps to fit it.
    FixedWidth = width != 0 ? 1 : 0;
    h = height;
    x = px;
    y = py;
}

void TDialog::SetupCaption(const std::shared_ptr<platform::ImageFont>& imageFont,
                           const std::shared_ptr<TColor>& colour, const std::shared_ptr<TShadow>& shadow,
                           const std::shared_ptr<TBitmapFont>& bitmapFont) {
    Caption->ImageFont = imageFont;
    Caption->Color = colour;
    Caption->Shadow = shadow;
    Caption->BitmapFont = bitmapFont;
    // Size and menu position are recomputed because the new fonts change the caption's
    // measurements.
    CalcAll();
    MenuPosition();
}

void TDialog::SetTransitions(int inMs, int outMs, float dim, int fade) {
    // The in transition starts here rather than in Start, so Transitioning is 1 and the slide-in
    // sound plays from this call. The out transition is only created here; Close starts it.
    if (inMs > 0) {
        TransitionIn = TAnimation::Create(inMs, 0, 0, 0);
        TransitionIn->Start();
        Transitioning = 1;
        PlayOnPool(SlideInSound);
    }
    if (outMs > 0) TransitionOut = TAnimation::Create(outMs, 0, 0, 0);
    DimBackground = dim;
    FadeDialog = fade;
}

void TDialog::Start() {
    CalcAll();
    MenuPosition();
    // Escape is ignored while the dialog is open. Finalise puts the old setting back when
    // ReenableEscapeKey is set.
    OldIgnoreEscapeKey = Game->IgnoreEscapeKey;
    Game->IgnoreEscapeKey = 1;
    Active = 1;
    Register(this);
    if (Menu && UseKeyFocus) Menu->EnableKeyFocus(this);
    // Slide 5 is replaced by a random side once, so the same side is used coming in and going out.
    if (Slide == 5) Slide = platform::Rng().Int(1, 4);
    // Computing the offset now puts the first drawn frame already at its slide position.
    CalcOffset();
}

void TDialog::CalcAll() {
    CalcSize();
    SetLabelsXY();
}

void TDialog::CalcSize() {
    Caption->CalcSize();
    if (Background) {
        // The handle goes to the top-left so the background drawn at x, y covers the box, whose
        // size it then sets.
        if (Background->image) Background->image->SetHandle(0, 0);
        w = Background->w;
        h = Background->h;
    } else if (!FixedWidth) {
        w = static_cast<int>(Caption->W + 2 * Border);
    } else if (Caption->W + 2 * Border > w) {
        Caption->WordWrap = w - 2 * Border;
        Caption->PreCalcWordWrap();
    }
    // Centring comes after sizing so that it uses the new w and h.
    CalcXY();
}

void TDialog::CalcXY() {
    if (Centre) {
        x = (ScreenWidth - w) / 2;
        y = (ScreenHeight - h) / 2;
    }
}

void TDialog::CalcOffset() {
    OffsetX = OffsetY = 0;
    // r is the in transition's ratio coming in and 1 minus the out ratio going out, and the offset
    // is r times the distance to the chosen edge. For Slide 1 with y 100, h 200 and SlideExtra 10,
    // r of 1 gives OffsetY -310. That puts the box's top at -210 and its bottom 10 pixels above
    // the screen.
    if (!Transitioning || Slide <= 0) return;
    float r = 0;
    if (Transitioning == 1 && TransitionIn)
        r = TransitionIn->GetRatio();
    else if (Transitioning == 2 && TransitionOut)
        r = 1 - TransitionOut->GetRatio();
    switch (Slide) {
    case 1:
        OffsetY = r * (-y - h - SlideExtra);
        break;
    case 2:
        OffsetX = r * (ScreenWidth + SlideExtra - x);
        break;
    case 3:
        OffsetY = r * (ScreenHeight + SlideExtra - y);
        break;
    case 4:
        OffsetX = r * (-x - w - SlideExtra);
        break;
    default:
        break;
    }
}

float TDialog::CaptionGetCentredX() {
    return x + w / 2.0f;
}

void TDialog::HeaderLoad(const std::string& name, float px, float py) {
    Header = TSprite::Create(TGameImage::Create(Game->ImagePath + name + Ext, -1, 1), px, py);
}

void TDialog::SetLabelsXY() {
    if (CaptionOX == 0 && CaptionOY == 0) {
        Caption->X = CaptionGetCentredX();
        bool wraps = Caption->WordWrap > 0;
        // A wrapped or vertically centred caption sits at the box's middle; otherwise its top is
        // Border below the box's top.
        Caption->Y = (wraps || CaptionCentreVert) ? y + h / 2.0f - Caption->CalcHeight() / 2.0f
                                                  : static_cast<float>(y + Border);
    } else {
        // CaptionOX and CaptionOY are screen positions, not offsets from the box.
        Caption->X = static_cast<float>(CaptionOX);
        Caption->Y = static_cast<float>(CaptionOY);
    }
    Caption->X += CaptionOffsetX;
    Caption->Y += CaptionOffsetY;
}

void TDialog::MenuPosition() {
    if (Menu) Menu->ManageNoSound();
}

void TDialog::CalcSizeForCaptionAndMenu(int gap) {
    // TDialog::CalcSize is called directly, so an override in a derived kind does not run here.
    TDialog::CalcSize();
    if (!Background) {
        // For example, a menu 60 high, a caption 30 high, a gap of 10 and Border 20 give a box 140
        // high.
        h = static_cast<int>((Menu ? Menu->h : 0) + Caption->CalcHeight() + gap + 2 * Border);
        CalcXY();
    }
}

void TDialog::PlaceMenuAtBottom() {
    CalcAll();
    if (!Menu) return;
    Menu->CalcWidth();
    Menu->CalcHeight();
    if (MenuOX == 0 && MenuOY == 0) {
        Menu->SetX(MenuGetCentredX());
        // The menu's bottom sits Border above the box's bottom: with y 200, h 140, menu height 60
        // and Border 20, the menu's top is at 260.
        Menu->SetY(static_cast<float>(y + h - Menu->h - Border));
    } else {
        Menu->SetX(static_cast<float>(MenuOX));
        Menu->SetY(static_cast<float>(MenuOY));
    }
    TDialog::MenuPosition();
}

float TDialog::MenuGetCentredX() {
    // For example, x 100, w 300 and a menu 200 wide give 150.
    return x + (w - (Menu ? Menu->w : 0)) / 2.0f;
}

int TDialog::Manage() {
    return ManageCore();
}

int TDialog::ManageCore() {
    if (!Active) return 0;
    // When the in transition's Manage returns true, the dialog counts as fully in. Alphas go to 1,
    // and the activate sound starts on FadeChannel so the out transition can fade it. Input is
    // flushed so nothing pressed during the slide reaches the menu.
    if (TransitionIn && TransitionIn->Manage()) {
        Transitioning = 0;
        if (FadeDialog) SetAlphas(1);
        if (ActivateSound && Game->Channels)
            FadeChannel = Game->Channels->PlayGameSound(ActivateSound, nullptr, 1.0f, 0.0f);
        FlushKeysAndMouse();
    }
    if (TransitionOut) {
        if (TransitionOut->Manage()) {
            if (FadeDialog) SetAlphas(0);
            Transitioning = 0;
            FlushKeysAndMouse();
            // The caller sees 1 on this closing tick and 0 afterwards, since Finalise has cleared
            // Active.
            Finalise();
            if (FadeChannel && FadeChannel->Channel) FadeChannel->Channel->SetVolume(0);
            return 1;
        }
        // While going out, the activate sound's volume follows the out ratio: SoundVolume 80 at
        // ratio 0.5 gives 0.4.
        if (Transitioning == 2 && FadeChannel && FadeChannel->Channel)
            FadeChannel->Channel->SetVolume(Game->SoundVolume / 100.0f * TransitionOut->GetRatio());
    }
    CalcOffset();
    // While disabled or going out, the menu only keeps its fixed glow; while coming in, it is not
    // managed at all.
    if (Disabled || Transitioning == 2) {
        if (Menu) Menu->ManageFixedGlowOnly();
    } else if (!Transitioning && Menu) {
        Menu->Manage();
    }
    return 1;
}

int TDialog::Draw() {
    if (!Active) return 0;
    auto& d = Gfx();
    Alpha = 1;
    // The veil and, with FadeDialog, the dialog's alpha follow the transition ratio: 1 minus the
    // ratio coming in, the ratio itself going out.
    float veil = DimBackground;
    if (Transitioning == 1 && TransitionIn) {
        float r = TransitionIn->GetRatio();
        if (FadeDialog) Alpha = 1 - r;
        if (DimBackground != 0) veil = (1 - r) * DimBackground;
    } else if (Transitioning == 2 && TransitionOut) {
        float r = TransitionOut->GetRatio();
        if (FadeDialog) Alpha = r;
        if (DimBackground != 0) veil = r * DimBackground;
    }
    if (veil > 0) {
        d.SetBlend(platform::Blend::Alpha);
        d.SetColor(0, 0, 0);
        d.SetAlpha(veil);
        // The veil is a black rectangle over the whole screen at that alpha.
        d.DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
        TColor::Restore();
    }
    d.SetAlpha(Alpha);
    // Header, menu and caption get the alpha only while it differs from 1; ManageCore sets them
    // back to 1 when a faded transition ends.
    if (Alpha != 1) SetAlphas(Alpha);
    float px = x + OffsetX, py = y + OffsetY;
    if (!Background) {
        if (Shadow) {
            d.SetColor(0, 0, 0);
            d.SetAlpha(Shadow->Alpha);
            d.DrawRect(px + Shadow->X, py + Shadow->Y, static_cast<float>(w), static_cast<float>(h));
        }
        DialogColor->Apply();
        d.DrawRect(px, py, static_cast<float>(w), static_cast<float>(h));
        TColor::Restore();
        d.SetAlpha(Alpha);
    } else if (Background->image) {
        if (Shadow) {
            Shadow->Apply();
            Background->image->Draw(d, px + Shadow->X, py + Shadow->Y, 0);
            TColor::Restore();
            d.SetAlpha(Alpha);
        }
        Background->image->Draw(d, px, py, 0);
    }
    DoDrawHighlight(Alpha);
    if (Header) {
        // The header moves with the slide through its own offset only when the dialog slides.
        if (Slide) {
            Header->UseOffset = 1;
            Header->offx = OffsetX;
            Header->offy = OffsetY;
        } else {
            Header->UseOffset = 0;
        }
        Header->Draw();
    }
    Caption->Draw(OffsetX, OffsetY);
    TextAlpha = 1;
    if (Menu && MenuShow) Menu->Draw(OffsetX, OffsetY);
    auto drawPicture = [&](const std::shared_ptr<TGameImage>& pic, int picX, int picY, float scale,
                           float angle, const std::shared_ptr<TShadow>& shadow) {
        if (!pic || !pic->image) return;
        d.SetScale(scale, scale);
        d.SetRotation(angle);
        if (shadow) {
            d.SetColor(0, 0, 0);
            // The picture's shadow uses the shadow's alpha times the dialog's, and scale and
            // rotation are reset after each picture.
            d.SetAlpha(shadow->Alpha * Alpha);
            pic->image->Draw(d, picX + shadow->X + OffsetX, picY + shadow->Y + OffsetY, 0);
            d.SetColor(255, 255, 255);
        }
        d.SetAlpha(Alpha);
        pic->image->Draw(d, picX + OffsetX, picY + OffsetY, 0);
        d.SetScale(1, 1);
        d.SetRotation(0);
    };
    drawPicture(Picture, PictureX, PictureY, PictureScale, PictureAngle, PictureShadow);
    drawPicture(Picture2, Picture2X, Picture2Y, Picture2Scale, Picture2Angle, Picture2Shadow);
    d.SetAlpha(1);
    return 1;
}

void TDialog::SetAlphas(float alpha) {
    if (Header) Header->Alpha = alpha;
    if (Menu) Menu->SetAlpha(alpha);
    if (Caption && Caption->Color) Caption->Color->Alpha = alpha;
}

void TDialog::DoDrawHighlight(float alpha) {
    if (!DrawHighlight) return;
    auto& d = Gfx();
    d.SetColor(255, 255, 255);
    d.SetAlpha(0.5f * alpha);
    d.DrawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w - 1),
               static_cast<float>(y));
    d.DrawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x),
               static_cast<float>(y + h - 1));
    d.SetAlpha(alpha);
}

int TDialog::Close(int result) {
    CloseResultTemp = result;
    // Without an out transition, the dialog closes at once and the result is returned now.
    // Otherwise 0 is returned, and the result reaches CloseResult when the transition ends.
    if (!TransitionOut) {
        Finalise();
        return result;
    }
    TransitionOut->Start();
    Transitioning = 2;
    PlayOnPool(SlideOutSound);
    return 0;
}

void TDialog::Finalise() {
    Active = 0;
    Unregister(this);
    if (ReenableEscapeKey) Game->IgnoreEscapeKey = OldIgnoreEscapeKey;
    // CloseResult is written only here, so it holds the result of the last close.
    CloseResult = CloseResultTemp;
}

bool TDialog::ManageKindStart(int& result) {
    result = 0;
    if (!Active) return true;
    // This is captured before ManageCore because ManageCore resets Transitioning to 0 on the tick
    // the out transition ends.
    bool goingOut = Transitioning == 2;
    ManageCore();
    if (goingOut && !Active) {
        result = CloseResult;
        return true;
    }
    // True while inactive (result 0), on the closing tick (result CloseResult) or during either
    // transition (result 0).
    return Transitioning != 0;
}

void TDialog::Kill() {
    // Kill unregisters the dialog, kills caption and menu, and releases the dialog's references to
    // its images, colours and sounds.
    Unregister(this);
    if (Caption) Caption->Kill();
    if (Menu) Menu->Kill();
    Menu.reset();
    Background.reset();
    Header.reset();
    Picture.reset();
    Picture2.reset();
    DialogColor.reset();
    Shadow.reset();
    ActivateSound.reset();
    SlideInSound.reset();
    SlideOutSound.reset();
}
