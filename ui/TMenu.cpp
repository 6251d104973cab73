/*
 * Lays out, moves, scales and runs a menu's buttons as a group, walking them with ForEach. Init
 * sets the layout cursor, and AddNew, AddQuick and AddPair load buttons at NextY and then advance
 * NextY and h, so buttons stack downward in the order added. Each tick Manage runs every button
 * and records the last hovered and last clicked button's names, which Clicked and MouseOver
 * compare case-insensitively. An optional TKeyFocus from EnableKeyFocus runs after the buttons, so
 * a key press lands in ClickedName in the same tick.
 */
#include "ui/TMenu.h"

#include "app/Globals.h"
#include "app/IniHelpers.h"
#include "app/LoadHelpers.h"
#include "app/TGame.h"
#include "audio/TGameSound.h"
#include "gfx/TGameFade.h"
#include "ui/TKeyFocus.h"

#include <algorithm>

std::shared_ptr<TMenu> TMenu::Create(const std::string& mouseOverSound, const std::string& clickSound,
                                     float px, float py, int gap) {
    auto m = std::make_shared<TMenu>();
    m->Init(mouseOverSound, clickSound, px, py, gap);
    return m;
}

void TMenu::Init(const std::string& mouseOverSound, const std::string& clickSound, float px, float py,
                 int gap) {
    Clear();
    x = px;
    y = py;
    Gap = gap;
    NextY = static_cast<int>(py);
    h = 0;
    AddGap = 0;
    MouseOverName.clear();
    ClickedName.clear();
    // Sounds load from the game's sound folder with .wav appended, and an empty name leaves that
    // sound unset. Every button added later shares these sound objects.
    std::string folder = Game ? Game->SoundPath : std::string();
    SoundMouseOver =
        mouseOverSound.empty() ? nullptr : TGameSound::Create(folder + mouseOverSound + ".wav", 0);
    SoundClick = clickSound.empty() ? nullptr : TGameSound::Create(folder + clickSound + ".wav", 0);
}

std::shared_ptr<TButton> TMenu::AddNew(const std::string& name, const std::string& mouseOverImage,
                                       const std::string& label, int cellWidth, int cellHeight, int frames) {
    auto b = DoAddNew(name, mouseOverImage, label, cellWidth, cellHeight, frames);
    IncreaseHeight(*b);
    return b;
}

std::shared_ptr<TButton> TMenu::DoAddNew(const std::string& name, const std::string& mouseOverImage,
                                         const std::string& label, int cellWidth, int cellHeight,
                                         int frames) {
    auto b = std::make_shared<TButton>();
    b->UseMenuPath = 1;
    b->Load(name, mouseOverImage, "", "", cellWidth, cellHeight, frames);
    b->CentreX(static_cast<float>(NextY));
    b->SoundMouseOver = SoundMouseOver;
    b->SoundClick = SoundClick;
    b->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
    // With a label, the button's name becomes the label in upper case, which is what FindButton,
    // Clicked and MouseOver compare against.
    if (!label.empty()) b->name = UpperCase(label);
    AddLast(b);
    return b;
}

void TMenu::IncreaseHeight(const TButton& button) {
    // h counts gaps only between buttons. For example, three 40-pixel buttons with Gap 10 give h
    // 140, while NextY moves by 150.
    NextY += button.h + Gap;
    h += button.h;
    if (AddGap) h += Gap;
    AddGap = 1;
}

std::shared_ptr<TButton> TMenu::AddQuick(const std::string& name, const std::string& label) {
    return AddNew(name, name + "MO", label, 0, 0, 1);
}

std::shared_ptr<TButton> TMenu::AddQuickAuto(const std::string& name, const std::string& label) {
    auto b = AddQuick(name, label);
    std::string base = b->GetPath() + name;
    // Disabled and pressed images are loaded only when files with those suffixes exist beside the
    // button's image.
    if (FileExists(base + "_disabled" + b->Ext)) b->LoadDisabled(name + "_disabled");
    if (FileExists(base + "_down" + b->Ext)) b->LoadMouseClick(name + "_down", 200);
    return b;
}

void TMenu::AddPair(const std::string& name1, const std::string& name2, int gap, const std::string& label) {
    // With a label, each button's name is the label followed by its own name, so label "opt" and
    // name "a" give "OPTA".
    auto b1 = DoAddNew(name1, name1 + "MO", label.empty() ? "" : label + name1, 0, 0, 1);
    auto b2 = DoAddNew(name2, name2 + "MO", label.empty() ? "" : label + name2, 0, 0, 1);
    // The second button sits gap pixels right of the first, and only the taller button's height
    // advances NextY.
    b2->x = b1->x + b1->w + gap;
    IncreaseHeight(b1->h > b2->h ? *b1 : *b2);
}

std::shared_ptr<TButton> TMenu::FindButton(const std::string& name) {
    std::string key = UpperCase(name);
    std::shared_ptr<TButton> found;
    ForEach([&](const Ref& b) {
        // When two buttons share a name, the first one in the list is returned.
        if (!found && b->name == key) found = b;
    });
    return found;
}

int TMenu::Clicked(const std::string& name) {
    if (ClickedName.empty() || UpperCase(name) != ClickedName) return 0;
    // With ClearClickedName set, a click is reported once, and a second Clicked call in the same
    // tick returns 0.
    if (ClearClickedName) ClickedName.clear();
    return 1;
}

int TMenu::MouseOver(const std::string& name) {
    if (MouseOverName.empty() || UpperCase(name) != MouseOverName) return 0;
    if (ClearMouseOverName) MouseOverName.clear();
    return 1;
}

void TMenu::CalcLeft() {
    // An empty menu leaves x at 10000.
    float left = 10000;
    ForEach([&](const Ref& b) { left = std::min(left, b->x); });
    x = left;
}

void TMenu::CalcTop() {
    float top = 10000;
    ForEach([&](const Ref& b) { top = std::min(top, b->y); });
    y = top;
}

void TMenu::CalcCoords() {
    CalcLeft();
    CalcTop();
}

void TMenu::CalcWidth() {
    float right = -10000, left = 10000;
    ForEach([&](const Ref& b) {
        right = std::max(right, b->x + b->w);
        left = std::min(left, b->x);
    });
    // Both edges are truncated to integers before subtracting, and an empty menu gives -20000.
    w = static_cast<int>(right) - static_cast<int>(left);
}

void TMenu::CalcHeight() {
    float bottom = -10000, top = 10000;
    ForEach([&](const Ref& b) {
        bottom = std::max(bottom, b->y + b->h);
        top = std::min(top, b->y);
    });
    h = static_cast<int>(bottom) - static_cast<int>(top);
}

void TMenu::SetX(float newX) {
    // CalcLeft runs first so the offset is measured from the buttons' actual left edge. Every
    // button moves by the same amount, so the layout is kept.
    CalcLeft();
    float d = newX - x;
    ForEach([&](const Ref& b) { b->x += d; });
    x = newX;
}

void TMenu::SetY(float newY) {
    CalcTop();
    float d = newY - y;
    ForEach([&](const Ref& b) { b->y += d; });
    y = newY;
}

void TMenu::CentreHoriz() {
    CalcWidth();
    // CalcWidth runs first so w reflects the current positions.
    SetX(static_cast<float>((ScreenWidth - w) / 2));
}

void TMenu::CentreVert() {
    CalcHeight();
    SetY(static_cast<float>((ScreenHeight - h) / 2));
}

void TMenu::Centre() {
    CentreHoriz();
    CentreVert();
}

void TMenu::MakeRow(int gap) {
    // Places the buttons left to right in list order at y 0, gap apart, then centres the row on
    // screen.
    float nx = 0;
    ForEach([&](const Ref& b) {
        b->x = nx;
        b->y = 0;
        nx += b->w + gap;
    });
    Centre();
}

void TMenu::SetPairX(const std::string& name1, const std::string& name2, float newX) {
    auto b1 = FindButton(name1), b2 = FindButton(name2);
    if (!b1) return;
    float d = newX - b1->x;
    b1->x = newX;
    // The second button moves by the same offset, truncated to a whole pixel.
    if (b2) b2->x = static_cast<float>(static_cast<int>(b2->x + d));
}

void TMenu::StoreOriginalCoords() {
    ForEach([](const Ref& b) { b->StoreOriginalCoords(); });
    OX = x;
    OY = y;
}

void TMenu::ScaleMenu(float sx, float sy) {
    ForEach([&](const Ref& b) {
        b->ScaleX = sx;
        b->ScaleY = sy;
        // Scales about the menu's current x and y from the coordinates saved by
        // StoreOriginalCoords, which must run first. For example, sx 2, x 100 and ox 150 put the
        // button at 200.
        b->x = sx * (b->ox - x) + x;
        b->y = sy * (b->oy - y) + y;
    });
}

void TMenu::SetShadow(int on, float sx, float sy, float alpha) {
    Shadow = on;
    ShadowX = sx;
    ShadowY = sy;
    ShadowAlpha = alpha;
}

void TMenu::ResetShadow() {
    ForEach([&](const Ref& b) { b->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha); });
}

void TMenu::ChangeShadow(int on, float sx, float sy, float alpha) {
    SetShadow(on, sx, sy, alpha);
    // SetShadow alone affects only buttons added later, and ResetShadow applies it to the existing
    // ones.
    ResetShadow();
}

void TMenu::SetAlpha(float alpha) {
    ForEach([&](const Ref& b) { b->Alpha = alpha; });
}

void TMenu::ClearGlow() {
    ForEach([](const Ref& b) { b->Glow = 0; });
}

void TMenu::ClearMouseClick() {
    ForEach([](const Ref& b) {
        b->Clicked = 0;
        b->MouseClickCounter = 0;
    });
}

void TMenu::ClearMouseOver() {
    ForEach([](const Ref& b) { b->MouseOver = 0; });
}

void TMenu::Precache() {
    ForEach([](const Ref& b) { b->Precache(); });
}

void TMenu::Kill() {
    // The focus is dropped first because it was built from these buttons.
    KeyFocus.reset();
    ForEach([](const Ref& b) { b->Kill(); });
    Clear();
}

TKeyFocus& TMenu::EnableKeyFocus(TDialog* owner) {
    // Replaces any earlier focus. Buttons added after this call are not in it, so the menu should
    // be complete first.
    KeyFocus = std::make_shared<TKeyFocus>();
    KeyFocus->Menu = this;
    KeyFocus->Owner = owner;
    ForEach([&](const Ref& b) { KeyFocus->AddButton(b); });
    KeyFocus->Reset();
    return *KeyFocus;
}

void TMenu::ManageFixedGlowOnly() {
    ForEach([](const Ref& b) {
        if (b->FixedGlowOnMO == 1) b->ManageGlow();
    });
}

int TMenu::Manage() {
    // During a fade or with AcceptInput 0, only buttons with FixedGlowOnMO 1 are updated, and the
    // names keep their values from the last managed tick.
    bool fading = Game && Game->GameFade && Game->GameFade->Active;
    if (fading || AcceptInput == 0) {
        ManageFixedGlowOnly();
        return 0;
    }
    // Names are cleared each tick, so a click is seen only in its own tick. When two buttons
    // report at once, the later one in the list wins.
    MouseOverName.clear();
    ClickedName.clear();
    ForEach([&](const Ref& b) {
        if (NoSound)
            b->ManageNoSound();
        else
            b->Manage();
        if (b->MouseOver) MouseOverName = b->name;
        if (b->Clicked) ClickedName = b->name;
    });
    // Runs after the button pass, so a key press sets ClickedName without being cleared by that
    // pass. It is skipped during ManageNoSound.
    if (KeyFocus && !settling_) KeyFocus->Manage();
    return 1;
}

int TMenu::ManageNoSound() {
    int old = NoSound;
    NoSound = 1;
    // settling_ keeps the key focus out of this silent pass, and the previous NoSound value is
    // restored afterwards.
    settling_ = true;
    int r = Manage();
    settling_ = false;
    NoSound = old;
    return r;
}

void TMenu::ManageScaleOnMO() {
    ForEach([](const Ref& b) { b->ManageScaleOnMO(); });
}

void TMenu::Draw(float offsetX, float offsetY) {
    ForEach([&](const Ref& b) {
        // The offset is set on each button before drawing and stays set afterwards.
        b->offx = offsetX;
        b->offy = offsetY;
        b->Draw();
    });
}
