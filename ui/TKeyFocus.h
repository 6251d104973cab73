#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TButton;
class TDialog;
class TMenu;

// The keyboard's way through the controls of a screen or a dialog: one control holds the focus; Tab and
// the arrow keys move it in reading order (top to bottom, left to right, wrapping round), Shift+Tab, Left
// and Up backwards; Enter or Space press it. A focused button is drawn with its own mouse-over look.
// Other controls (a slider, a store tile, a map marker) join through functions of their own.
//
// Moving the mouse (or pressing one of its buttons) hides the highlight everywhere; the next key shows it
// again where it was and does nothing else, except that Enter and Space then keep the meaning they have
// without a focus (they click the menu's OK button).
//
// A focus belongs to a menu, which runs it at the end of its Manage, so that a pressed button reports
// its click in the same tick as a mouse click would. A focus of a dialog takes keys whenever its menu is
// managed (the dialog holds the screen); a screen's takes keys only while no dialog is open.
class TKeyFocus {
public:
    // Key codes the focus reads.
    static constexpr int kTab = 9, kEnter = 13, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40,
                         kLShift = 160, kRShift = 161;

    struct Entry {
        std::string name;
        // A button of the menu: usable while active and taking input, pressed with a simulated click.
        std::shared_ptr<TButton> button;
        // Any other control: whether it takes the focus now (empty: always), what Enter and Space do,
        // what Left (-1) and Right (+1) do to it (empty: they move the focus; returns false to let them
        // move it), its focused look on or off, and what happens when a key brings the focus to it.
        std::function<bool()> usable;
        std::function<void()> press;
        std::function<bool(int)> adjust;
        std::function<void(bool)> look;
        std::function<void()> gained;
        // 0: Space is left to the control (a text field, where it is typed); only Enter presses it.
        int spacePresses = 1;
        // Where it stands (buttons: read from the button), for the reading order; a lower group comes
        // first whatever the positions.
        float x = 0, y = 0, w = 0, h = 0;
        int group = 0;
    };

    // The menu whose ClickedName a pressed button sets.
    TMenu* Menu = nullptr;
    // The dialog the focus belongs to (nullptr for a screen's).
    TDialog* Owner = nullptr;
    // 0: Up and Down are left to another control (a list box's own selection).
    int UpDownMove = 1;
    // 1: takes keys whatever dialogs are open (an overlay drawn over them, the in-game menu).
    int AboveDialogs = 0;

    TKeyFocus();
    ~TKeyFocus();
    TKeyFocus(const TKeyFocus&) = delete;
    TKeyFocus& operator=(const TKeyFocus&) = delete;

    // Adds the button (in the focus's reading order, not in the order of adding).
    void AddButton(const std::shared_ptr<TButton>& button);
    void Add(Entry entry);
    // The focus goes to the first usable entry in reading order.
    void Reset();
    // The focus goes to the named entry (case-insensitive); false when there is none.
    bool SetFocus(const std::string& name);

    // One tick: the keys (when this focus may take them) and the focused look. Returns 1 when a key was
    // used.
    int Manage();
    // Clears the focused look of every entry (the focus stays where it is).
    void ClearLook();

    // The focused entry's name, lower-case; empty when none is focused.
    std::string FocusedName() const;
    // The entries' indices in reading order (usable or not).
    std::vector<int> Order() const;
    const std::vector<Entry>& Entries() const { return entries_; }
    // The focused entry's index in Entries(), -1 when none.
    int FocusIndex() const { return index_; }

    // Whether the keyboard highlight shows (no use of the mouse since the last key that showed it).
    static bool Shown();
    // Shows it again (a key was pressed for it).
    static void Show();
    // The name of the entry focused by the focus that took keys in this logic tick or the last one, while
    // the highlight shows; empty otherwise.
    static std::string CurrentName();
    // Whether the keyboard's highlight is lit on some control now. While it is, the pointer's hover look
    // gives way (a control under the resting pointer is drawn as any other) until the mouse is used: only
    // one control looks chosen, the one Enter presses.
    static bool Lit();

private:
    bool Usable(const Entry& e) const;
    void Where(const Entry& e, float& x, float& y, float& w, float& h) const;
    // Moves the focus by step (+1 or -1) in reading order to the next usable entry, wrapping round.
    void Move(int step);
    void Press(Entry& e);
    // Whether this focus may take keys now (the newest open dialog's, or a screen's with none open).
    bool MayTakeKeys() const;
    void SetLook(bool on);

    std::vector<Entry> entries_;
    int index_ = -1;
    bool lookOn_ = false;
};
