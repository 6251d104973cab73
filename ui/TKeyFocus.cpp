#include "ui/TKeyFocus.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/TGame.h"
#include "ui/TButton.h"
#include "ui/TDialog.h"
#include "ui/TMenu.h"
#include "ui/TMousePointer.h"

#include <algorithm>
#include <cctype>

namespace {
// The highlight shows until the mouse is used; the pointer's count of uses when it was last shown.
bool shown = true;
int seenUses = 0;

// Every focus that exists, and the one that took keys most recently.
std::vector<TKeyFocus*>& Live() {
    static std::vector<TKeyFocus*> live;
    return live;
}
TKeyFocus* current = nullptr;
// The logic tick in which that focus last took keys.
long currentTick = -1;

long Tick() {
    return Game ? Game->TicksRun : 0;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

int PointerUses() {
    return Game && Game->Mouse ? Game->Mouse->Uses : 0;
}
} // namespace

TKeyFocus::TKeyFocus() {
    Live().push_back(this);
}

TKeyFocus::~TKeyFocus() {
    for (auto& e : entries_)
        if (e.button) {
            e.button->KeysTakenByFocus = 0;
            e.button->Focused = 0;
        }
    std::erase(Live(), this);
    if (current == this) current = nullptr;
}

bool TKeyFocus::Shown() {
    const int uses = PointerUses();
    if (uses != seenUses) {
        seenUses = uses;
        shown = false;
    }
    return shown;
}

void TKeyFocus::Show() {
    seenUses = PointerUses();
    shown = true;
}

std::string TKeyFocus::CurrentName() {
    // A focus not run in this tick or the last one (a closed overlay's) holds nothing.
    if (!current || !Shown() || Tick() - currentTick > 1) return "";
    return current->FocusedName();
}

bool TKeyFocus::Lit() {
    return !CurrentName().empty();
}

void TKeyFocus::AddButton(const std::shared_ptr<TButton>& button) {
    if (!button) return;
    Entry e;
    e.name = button->name;
    e.button = button;
    button->KeysTakenByFocus = 1;
    entries_.push_back(std::move(e));
    if (index_ < 0) Reset();
}

void TKeyFocus::Add(Entry entry) {
    entries_.push_back(std::move(entry));
    if (index_ < 0) Reset();
}

bool TKeyFocus::Usable(const Entry& e) const {
    if (e.button) {
        const auto& b = *e.button;
        return b.Active && (!b.Disabled || b.ClickDisabled == 1);
    }
    return !e.usable || e.usable();
}

void TKeyFocus::Where(const Entry& e, float& x, float& y, float& w, float& h) const {
    if (e.button) {
        x = e.button->x;
        y = e.button->y;
        w = static_cast<float>(e.button->w);
        h = static_cast<float>(e.button->h);
        return;
    }
    x = e.x;
    y = e.y;
    w = e.w;
    h = e.h;
}

std::vector<int> TKeyFocus::Order() const {
    struct Place {
        int index, group;
        float x, cy, h;
    };
    std::vector<Place> places;
    for (int i = 0; i < static_cast<int>(entries_.size()); i++) {
        float x = 0, y = 0, w = 0, h = 0;
        Where(entries_[i], x, y, w, h);
        places.push_back({i, entries_[i].group, x, y + h / 2, h});
    }
    // Top to bottom by the centres; entries whose centres lie within half the lower one's height of the
    // row's first share its row and go left to right.
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.cy < b.cy;
    });
    std::vector<int> order;
    size_t row = 0;
    while (row < places.size()) {
        size_t end = row + 1;
        while (end < places.size() && places[end].group == places[row].group &&
               places[end].cy - places[row].cy < std::min(places[row].h, places[end].h) / 2)
            end++;
        std::stable_sort(places.begin() + static_cast<long>(row), places.begin() + static_cast<long>(end),
                         [](const Place& a, const Place& b) { return a.x < b.x; });
        for (size_t k = row; k < end; k++)
            order.push_back(places[k].index);
        row = end;
    }
    return order;
}

void TKeyFocus::Reset() {
    index_ = -1;
    for (int i : Order())
        if (Usable(entries_[i])) {
            index_ = i;
            return;
        }
}

bool TKeyFocus::SetFocus(const std::string& name) {
    const std::string key = Lower(name);
    for (int i = 0; i < static_cast<int>(entries_.size()); i++)
        if (Lower(entries_[i].name) == key) {
            index_ = i;
            return true;
        }
    return false;
}

void TKeyFocus::Move(int step) {
    const auto order = Order();
    const int n = static_cast<int>(order.size());
    if (n == 0) return;
    int at = static_cast<int>(std::find(order.begin(), order.end(), index_) - order.begin());
    if (at >= n) at = step > 0 ? n - 1 : 0;
    for (int k = 1; k <= n; k++) {
        const int i = order[static_cast<size_t>(((at + step * k) % n + n) % n)];
        if (!Usable(entries_[i])) continue;
        index_ = i;
        return;
    }
}

void TKeyFocus::Press(Entry& e) {
    if (e.button) {
        e.button->SimulateClick();
        if (e.button->Clicked && Menu) Menu->ClickedName = e.button->name;
        return;
    }
    if (e.press) e.press();
}

bool TKeyFocus::MayTakeKeys() const {
    // A dialog's menu is managed only while the dialog holds the screen (of dialogs opened together, the
    // one shown on top is managed first).
    if (AboveDialogs || Owner) return true;
    return TDialog::OpenDialogs().empty();
}

void TKeyFocus::SetLook(bool on) {
    lookOn_ = on;
    for (int i = 0; i < static_cast<int>(entries_.size()); i++) {
        auto& e = entries_[i];
        const bool focused = on && i == index_;
        if (e.button) e.button->Focused = focused ? 1 : 0;
        if (e.look) e.look(focused);
    }
}

void TKeyFocus::ClearLook() {
    SetLook(false);
}

std::string TKeyFocus::FocusedName() const {
    if (index_ < 0 || index_ >= static_cast<int>(entries_.size())) return "";
    return Lower(entries_[index_].name);
}

int TKeyFocus::Manage() {
    if (entries_.empty()) return 0;
    if (index_ < 0 || !Usable(entries_[index_])) Move(1);
    if (index_ >= 0 && !Usable(entries_[index_])) index_ = -1;
    if (!MayTakeKeys()) {
        if (lookOn_) SetLook(false);
        return 0;
    }
    current = this;
    currentTick = Tick();
    // The others lose their look: only one highlight shows.
    for (auto* other : Live())
        if (other != this && other->lookOn_) other->SetLook(false);

    const bool shift = KeyDown(kLShift) || KeyDown(kRShift);
    int step = 0;
    bool used = false;
    Entry* focused = index_ >= 0 ? &entries_[index_] : nullptr;
    if (KeyHit(kTab)) step = shift ? -1 : 1;
    for (auto [key, dir] : {std::pair{kLeft, -1}, {kRight, 1}}) {
        if (!KeyHit(key)) continue;
        // A control that takes Left and Right (a slider) uses them while it shows.
        if (Shown() && focused && focused->adjust && focused->adjust(dir)) {
            used = true;
            continue;
        }
        step = dir;
    }
    if (UpDownMove) {
        if (KeyHit(kUp)) step = -1;
        if (KeyHit(kDown)) step = 1;
    }
    const bool enter = KeyHit(kEnter) != 0, space = KeyHit(kSpace) != 0;
    if (step != 0 || used) {
        // A hidden highlight only shows again where it was.
        if (Shown() && step != 0) {
            Move(step);
            if (index_ >= 0 && entries_[index_].gained) entries_[index_].gained();
        }
        Show();
        used = true;
    }
    if (enter || space) {
        if (Shown() && index_ >= 0) {
            if (enter || entries_[index_].spacePresses) Press(entries_[index_]);
        } else if (Menu) {
            // Hidden: the key keeps its meaning without a focus, the OK button's click.
            std::shared_ptr<TButton> ok;
            Menu->ForEach([&](const TMenu::Ref& b) {
                if (!ok && b->OKButton && (enter || b->OKButtonUseSpace) && b->Active &&
                    (!b->Disabled || b->ClickDisabled == 1))
                    ok = b;
            });
            if (ok) {
                ok->SimulateClick();
                if (ok->Clicked) Menu->ClickedName = ok->name;
            }
        }
        Show();
        used = true;
    }
    SetLook(Shown());
    return used ? 1 : 0;
}
