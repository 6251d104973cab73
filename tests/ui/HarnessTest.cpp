/*
 * Tests the harness's view of the UI: the entries AddUiState writes for open dialogs and for the
 * current screen's menu, and ScriptRunner running scripts against a screen. HarnessFolder builds a
 * temporary folder of button images and sounds and runs each script on a fresh YesNoScreen. During
 * the run a state provider adds the screen's Result to the dump as test.result. The end-to-end
 * test reads the Yes button's place from one run's dump file and clicks its centre in a second
 * run, so the dumped coordinates are checked against real input.
 */
#include "UiFixture.h"

#include "app/Globals.h"
#include "app/TScreen.h"
#include "gfx/TColor.h"
#include "harness/ScriptRunner.h"
#include "harness/StateDump.h"
#include "harness/UiProbe.h"
#include "platform/Platform.h"
#include "ui/TDialogOK.h"
#include "ui/TDialogTextInput.h"
#include "ui/TDialogYesNo.h"
#include "ui/TMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Writes name.png and nameMO.png at the same size, the second in other colours.
void MakeButtonFiles(const fs::path& menus, const std::string& name, int w, int h) {
    UiWorld::WritePng((menus / (name + ".png")).string(), w, h);
    UiWorld::WritePng((menus / (name + "MO.png")).string(), w, h, 250, 250, 100);
}

StateDump::Entries UiEntries() {
    StateDump::Entries e;
    AddUiState(e);
    return e;
}

// Fails the test, naming the key, when the key is absent; the returned value is still what Lookup
// gave.
std::string Get(const StateDump::Entries& e, const std::string& key) {
    bool found = false;
    std::string v = StateDump::Lookup(e, key, &found);
    EXPECT_TRUE(found) << key;
    return v;
}

// A screen whose menu has a "Back" button near the bottom and which opens a yes/no dialog as it starts;
// the dialog's result is kept in Result.
class YesNoScreen : public TScreen {
public:
    std::shared_ptr<TDialogYesNo> Dialog;
    // Stays 0 until the dialog's Manage returns non-zero, then keeps that answer.
    int Result = 0;

    void Load() override { name = "yesno"; }
    void Start() override {
        // The menu is set before the base Start runs; the dialog is created after it.
        Menu = TMenu::Create("buttonMO", "buttonclick", 0, 520, 0);
        Menu->AddQuick("Back", "");
        TScreen::Start();
        Dialog = TDialogYesNo::Create("Leave town?", nullptr, 0, 0, 0, 1);
        Dialog->SetupCaption(nullptr, TColor::Create(255, 255, 255), nullptr, nullptr);
        Dialog->Start();
    }
    int Logic() override {
        TScreen::Logic();
        if (Dialog)
            if (int r = Dialog->Manage()) Result = r;
        return 0;
    }
    void Draw() override {
        auto& d = platform::Services().display();
        d.SetClsColor(40, 30, 20);
        d.Cls();
        TScreen::Draw();
        // The dialog is drawn after the screen, so it appears on top of the menu.
        if (Dialog) Dialog->Draw();
    }
    void Kill() override {
        if (Dialog) Dialog->Kill();
        // Dropping the screen's reference also removes a dialog from the UI listing, as UiState
        // tests show for destroyed dialogs.
        Dialog.reset();
        TScreen::Kill();
    }
};

// A temporary folder with the menu images and sounds the dialog and the screen need.
class HarnessFolder {
public:
    HarnessFolder() {
        // Seeded once, the generator gives each folder a different name.
        static std::mt19937 names(std::random_device{}());
        dir = fs::temp_directory_path() / ("dr-harness-" + std::to_string(names()));
        fs::create_directories(dir / "menus");
        fs::create_directories(dir / "sound");
        for (const char* n : {"Yes", "No", "Back"})
            MakeButtonFiles(dir / "menus", n, 90, 36);
        UiWorld::WriteWav((dir / "sound" / "buttonMO.wav").string());
        UiWorld::WriteWav((dir / "sound" / "buttonclick.wav").string());
    }
    ~HarnessFolder() {
        std::error_code ec;
        // The error_code form reports a failed removal in ec instead of throwing from the
        // destructor.
        fs::remove_all(dir, ec);
    }

    // Runs the script on a fresh YesNoScreen; returns the runner's result and keeps the screen.
    int Run(const std::string& script, std::string* message) {
        screen = std::make_shared<YesNoScreen>();
        // The provider reads the screen through this, so it is removed as soon as the run ends.
        int stateId = StateDump::AddProvider(
            [this](StateDump::Entries& e) { e.emplace_back("test.result", DumpValue(screen->Result)); });
        std::vector<std::string> lines;
        std::istringstream in(script);
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        ScriptRunner runner(lines, dir.string());
        HarnessOptions o;
        o.home = (dir / "home").string();
        o.frameworkOnly = true;
        o.firstScreen = [this] { return std::static_pointer_cast<TScreen>(screen); };
        // Points the game's menu and sound paths at this folder, each ending in a slash.
        o.beforeDisplay = [this] {
            Game->SetMenuPath((dir / "menus").string() + "/");
            Game->SetSoundPath((dir / "sound").string() + "/");
        };
        int code = runner.Run(o);
        // Removing the provider before returning keeps later dumps from reaching this folder's
        // screen.
        StateDump::RemoveProvider(stateId);
        if (message) *message = runner.Message();
        return code;
    }

    fs::path dir;
    std::shared_ptr<YesNoScreen> screen;
};

// The "key": "value" pairs of a dump file (one pair a line; the harness writes no escapes in these).
std::map<std::string, std::string> ReadDump(const fs::path& file) {
    std::map<std::string, std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // For a line like "screen": "yesno", k0 is 0, k1 is 7 and v1 is 16. The value runs from 11
        // for 16 - 7 - 4 = 5 characters. A line whose last quote opens its value has no closing
        // quote and is skipped.
        auto k0 = line.find('"');
        auto k1 = line.find("\": \"", k0 + 1);
        auto v1 = line.rfind('"');
        if (k0 == std::string::npos || k1 == std::string::npos || v1 <= k1 + 3) continue;
        out[line.substr(k0 + 1, k1 - k0 - 1)] = line.substr(k1 + 4, v1 - k1 - 4);
    }
    return out;
}
} // namespace

TEST(UiState, ListsOpenDialogsWithTheirButtonsWhileTheyAreOpen) {
    UiWorld w;
    w.MakeMenuSounds();
    for (const char* n : {"OK", "Yes", "No", "Cancel"})
        w.MakeButton(n, 80, 30);
    EXPECT_EQ(Get(UiEntries(), "dialogs.count"), "0");
    auto ok = TDialogOK::Create("Howdy", nullptr, 300, 0, 0);
    ok->Start();
    auto yesNo = TDialogYesNo::Create("Leave town?", nullptr, 0, 0, 0, 1);
    // With this transition set, Close leaves yesNo listed while it goes out.
    yesNo->SetTransitions(0, 500, 0, 0);
    yesNo->Start();
    auto e = UiEntries();
    EXPECT_EQ(Get(e, "dialogs.count"), "2");
    EXPECT_EQ(Get(e, "dialog.0.kind"), "ok");
    EXPECT_EQ(Get(e, "dialog.0.caption"), "Howdy");
    EXPECT_EQ(Get(e, "dialog.1.kind"), "yesno");
    EXPECT_EQ(Get(e, "dialog.1.caption"), "Leave town?");
    EXPECT_EQ(Get(e, "dialog.1.active"), "1");
    EXPECT_EQ(Get(e, "dialog.1.transitioning"), "0");
    EXPECT_EQ(Get(e, "dialog.1.button.count"), "2");
    auto yes = yesNo->Menu->FindButton("Yes");
    EXPECT_EQ(Get(e, "dialog.1.button.0.name"), "YES");
    // Button coordinates are reported rounded up to whole numbers.
    EXPECT_EQ(Get(e, "dialog.1.button.0.x"), std::to_string(static_cast<int>(std::ceil(yes->x))));
    EXPECT_EQ(Get(e, "dialog.1.button.0.y"), std::to_string(static_cast<int>(std::ceil(yes->y))));
    EXPECT_EQ(Get(e, "dialog.1.button.0.w"), "80");
    EXPECT_EQ(Get(e, "dialog.1.button.0.h"), "30");
    // Going out it is still open and says so.
    yesNo->Close(1);
    e = UiEntries();
    EXPECT_EQ(Get(e, "dialog.1.transitioning"), "2");
    // Closed and killed dialogs leave the list; so do destroyed ones.
    ok->Close(1);
    e = UiEntries();
    EXPECT_EQ(Get(e, "dialogs.count"), "1");
    EXPECT_EQ(Get(e, "dialog.0.kind"), "yesno");
    yesNo.reset();
    EXPECT_EQ(Get(UiEntries(), "dialogs.count"), "0");
    // A text-input dialog is listed as "textinput", and Kill takes it off the list.
    auto input = TDialogTextInput::Create("Your name?", "", 10, nullptr, 300, 0, 0, 0);
    input->Start();
    EXPECT_EQ(Get(UiEntries(), "dialog.0.kind"), "textinput");
    input->Kill();
    EXPECT_EQ(Get(UiEntries(), "dialogs.count"), "0");
}

TEST(UiState, ListsTheCurrentScreensMenuButtons) {
    UiWorld w;
    w.MakeButton("play", 100, 40, false, true);
    w.MakeButton("quit", 60, 30);
    EXPECT_EQ(Get(UiEntries(), "menu.count"), "0");
    auto screen = std::make_shared<TScreen>();
    // The stacked buttons start at y 100 with 10 between them. play, 100 wide, sits at x 350 and
    // quit, 60 wide, at 370, so both are centred on 400. quit's y is 100 + 40 + 10 = 150.
    screen->Menu = TMenu::Create("", "", 0, 100, 10);
    screen->Menu->AddQuickAuto("play", "");
    screen->Menu->AddQuick("quit", "");
    screen->Menu->FindButton("play")->Disabled = 1;
    w.game->CurrentTScreen = screen;
    w.Pointer(400, 165); // over "quit" (350..410, 150..180)
    // Manage is what sets the mouse-over state the dump reports.
    screen->Menu->Manage();
    auto e = UiEntries();
    EXPECT_EQ(Get(e, "menu.count"), "2");
    struct Row {
        std::string key, value;
    };
    for (const Row& r : {Row{"menu.0.name", "PLAY"}, Row{"menu.0.x", "350"}, Row{"menu.0.y", "100"},
                         Row{"menu.0.w", "100"}, Row{"menu.0.h", "40"}, Row{"menu.0.disabled", "1"},
                         Row{"menu.0.mouseOver", "0"}, Row{"menu.1.name", "QUIT"}, Row{"menu.1.x", "370"},
                         Row{"menu.1.y", "150"}, Row{"menu.1.disabled", "0"}, Row{"menu.1.mouseOver", "1"}})
        EXPECT_EQ(Get(e, r.key), r.value) << r.key;
    // Resetting the current screen stops the game from holding it after the test.
    w.game->CurrentTScreen.reset();
}

TEST(Harness, AScriptClicksYesWhereTheDumpSaysItIs) {
    HarnessFolder f;
    std::string message;
    // First run: wait for the screen to settle, then dump.
    ASSERT_EQ(f.Run("wait 300\ndump state.json\n", &message), 0) << message;
    auto dump = ReadDump(f.dir / "state.json");
    EXPECT_EQ(dump["screen"], "yesno");
    EXPECT_EQ(dump["menu.count"], "1");
    EXPECT_EQ(dump["menu.0.name"], "BACK");
    ASSERT_EQ(dump["dialogs.count"], "1");
    EXPECT_EQ(dump["dialog.0.kind"], "yesno");
    EXPECT_EQ(dump["dialog.0.caption"], "Leave town?");
    EXPECT_EQ(dump["dialog.0.active"], "1");
    EXPECT_EQ(dump["dialog.0.transitioning"], "0");
    int x = -1, y = -1;
    for (int i = 0; i < std::stoi(dump["dialog.0.button.count"]); i++) {
        std::string p = "dialog.0.button." + std::to_string(i) + ".";
        if (dump[p + "name"] != "YES") continue;
        // The click goes to the middle of the Yes button: its x plus half its width, and its y
        // plus half its height.
        x = std::stoi(dump[p + "x"]) + std::stoi(dump[p + "w"]) / 2;
        y = std::stoi(dump[p + "y"]) + std::stoi(dump[p + "h"]) / 2;
    }
    // Stops the test before a second run could click at -1, -1.
    ASSERT_GE(x, 0) << "no Yes button in the dump";

    // Second run: the same screen, clicked at the dumped place.
    std::ostringstream script;
    // The result is checked before and after the click. The two frames let the click be handled,
    // after which Yes gives Result 1 and the dialog leaves the list.
    script << "wait 300\n"
           << "expect dialogs.count 1\n"
           << "expect test.result 0\n"
           << "click " << x << " " << y << "\n"
           << "frames 2\n"
           << "expect test.result 1\n"
           << "expect dialogs.count 0\n";
    // Run returns 0 only when every expect in the script holds; otherwise message gives the
    // reason.
    ASSERT_EQ(f.Run(script.str(), &message), 0) << message;
    EXPECT_EQ(f.screen->Result, 1);
}

TEST(Harness, AClickBesideTheButtonsLeavesTheDialogOpen) {
    HarnessFolder f;
    std::string message;
    // A click at 5, 5 is on no button, so Result stays 0 and the dialog stays active.
    ASSERT_EQ(
        f.Run("wait 300\nclick 5 5\nframes 2\nexpect test.result 0\nexpect dialog.0.active 1\n", &message), 0)
        << message;
}
