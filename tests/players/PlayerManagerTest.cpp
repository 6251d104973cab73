/*
 * Drives TPlayerManager, the dialog that lists saved profiles and lets the player choose, create
 * or delete one, inside a headless UiWorld. ManagerWorld saves the profiles, makes the first
 * current, and replaces the manager's dialog and creation hooks with ones that record what they
 * were asked. Each test then presses buttons or list lines, runs one Manage tick per input, and
 * checks the returned code, the files and the game's current profile. Manage returns 1 when a
 * profile is chosen or created, -1 on cancel, and 0 while the dialog carries on.
 */
#include "UiFixture.h"

#include "app/Keys.h"
#include "app/ReportError.h"
#include "gfx/TBox.h"
#include "gfx/TColor.h"
#include "players/ProfileName.h"
#include "players/TPlayerManager.h"
#include "players/TProfile.h"
#include "ui/TButton.h"
#include "ui/TDialogOK.h"
#include "ui/TDialogTextInput.h"
#include "ui/TDialogYesNo.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TMenu.h"
#include "ui/TTextInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A world with the manager's buttons and sounds, profiles with the given names (each with its index as
// score) and the first of them current.
class ManagerWorld {
public:
    // Profile i is saved with score 100 + i, so a loaded profile's score tells which file it came
    // from.
    explicit ManagerWorld(const std::vector<std::string>& names, int limit = 5) {
        w.MakeMenuSounds();
        // Click finds buttons by these names; each is 60 by 30.
        for (const char* n : {"OK", "Create", "Delete", "Cancel", "Yes", "No"})
            w.MakeButton(n, 60, 30);
        font = w.LoadBitmapFont();
        for (size_t i = 0; i < names.size(); i++) {
            TProfile p;
            p.Init(names[i]);
            p.Score = static_cast<int>(i) + 100;
            p.Save();
        }
        if (!names.empty()) {
            w.game->CurrentProfile = TProfile::Create(names[0]);
            w.game->CurrentProfile->Load();
            w.game->ProfileName = names[0];
        }
        manager = TPlayerManager::Create("Choose", nullptr, 400, 0, 0, limit);
        manager->SetupCaption(nullptr, TColor::Create(255, 255, 255), nullptr, font);
        manager->ListBox->SetupFont(nullptr, TColor::Create(255, 255, 255), nullptr, font, nullptr);
        // Each hook records the message it was given and returns an already started dialog for the
        // manager to show and close.
        manager->ErrorDialogFunc = [this](const std::string& message) {
            messages.push_back(message);
            auto d = TDialogOK::Create(message, nullptr, 0, 0, 0);
            d->Start();
            return d;
        };
        manager->DialogYesNoFunc = [this](const std::string& message) {
            confirmations.push_back(message);
            auto d = TDialogYesNo::Create(message, nullptr, 0, 0, 0, 1);
            d->Start();
            return d;
        };
        // Counts prompts, so a test can tell whether Create got past the limit check.
        manager->EnterNamePromptFunc = [this](int withCancel) {
            prompts++;
            auto d = TDialogTextInput::Create("Name?", "", 10, nullptr, 400, 0, 0, 0);
            d->MenuCreate(withCancel, 20);
            d->SetupCaption(nullptr, TColor::Create(255, 255, 255), nullptr, font);
            d->SetupText(nullptr, TColor::Create(255, 255, 255), nullptr, 0, font);
            return d;
        };
        // Takes the place of the game's creation step: the new name becomes current and its
        // profile is loaded, which writes its file when none exists.
        manager->CreateProfileFunc = [this](const std::string& name) {
            created.push_back(name);
            w.game->ProfileName = name;
            w.game->CurrentProfile = TProfile::Create(name);
            w.game->CurrentProfile->Load();
        };
        manager->Start();
    }

    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        // Names come in list box order, which the tests sort or search rather than assume.
        for (int i = 0; i < manager->ListBox->Count(); i++)
            names.push_back(*manager->ListBox->Strings->ValueAtIndex(static_cast<size_t>(i)));
        return names;
    }
    int IndexOf(const std::string& name) const {
        auto names = Listed();
        for (size_t i = 0; i < names.size(); i++)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    }
    // Clicks a button of a dialog's menu and manages the manager for that tick.
    int Click(TDialog& d, const std::string& button) {
        auto b = d.Menu->FindButton(button);
        // A missing button fails the test and returns 0 without running a tick.
        EXPECT_TRUE(b) << button;
        if (!b) return 0;
        // Presses five pixels in from the button's top-left corner.
        w.Pointer(static_cast<int>(b->x) + 5, static_cast<int>(b->y) + 5, true);
        return manager->Manage();
    }
    int ClickLine(int i) {
        const auto& box = *manager->ListBox->Box;
        int lineY =
            static_cast<int>(box.Y) + (i - manager->ListBox->TopIndex) * manager->ListBox->LineHeight + 2;
        w.Pointer(static_cast<int>(box.X) + 5, lineY, true);
        return manager->Manage();
    }
    int Idle() {
        // Moves the pointer to the corner without a press and runs one tick. Tests run it before
        // the first click and between the two presses of a double click.
        w.Pointer(0, 0);
        return manager->Manage();
    }
    std::string ProfileFile(const std::string& name) const { return w.game->ProfilePath + name + ".dat"; }

    UiWorld w;
    std::shared_ptr<TBitmapFont> font;
    std::shared_ptr<TPlayerManager> manager;
    std::vector<std::string> messages, confirmations, created;
    int prompts = 0;
};

} // namespace

TEST(PlayerManager, ListsTheUsableProfileFilesAndSelectsTheCurrentOne) {
    ManagerWorld m({"Ann", "Bo", "Cy"});
    const std::string folder = m.w.game->ProfilePath;
    // Each junk entry breaks one rule: a wrong or upper-case extension, a leading dot, an
    // eleven-character stem, no extension at all, or a folder named like a profile. None of them
    // is listed.
    for (const char* junk : {"notes.txt", "Upper.DAT", ".hidden.dat", "Elevenchars.dat", "noext"})
        std::ofstream(folder + junk) << "x";
    fs::create_directories(folder + "Folder.dat");
    m.manager->FillList();
    m.manager->HighlightCurrentPlayer();
    auto listed = m.Listed();
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    EXPECT_EQ(m.manager->ListBox->Value, "Ann");
    EXPECT_EQ(m.manager->ListBox->Limit, 5);
}

TEST(PlayerManager, TheLimitStopsCreation) {
    struct Row {
        int profiles, limit;
        bool prompt;
    };
    // Four profiles under a limit of five still get a prompt, five or six do not, and a limit of 0
    // lets five through.
    for (Row r : {Row{5, 5, false}, Row{6, 5, false}, Row{4, 5, true}, Row{5, 0, true}}) {
        SCOPED_TRACE(std::to_string(r.profiles) + " profiles, limit " + std::to_string(r.limit));
        std::vector<std::string> names;
        for (int i = 0; i < r.profiles; i++)
            names.push_back("P" + std::to_string(i));
        ManagerWorld m(names, r.limit);
        m.Idle();
        EXPECT_EQ(m.Click(*m.manager, "Create"), 0);
        EXPECT_EQ(m.prompts, r.prompt ? 1 : 0);
        // EnterName is set only when the name prompt was shown.
        ASSERT_EQ(static_cast<bool>(m.manager->EnterName), r.prompt);
        if (r.prompt) {
            EXPECT_TRUE(m.messages.empty());
            EXPECT_EQ(m.manager->EnterName->Active, 1);
        } else {
            ASSERT_EQ(m.messages, std::vector<std::string>{"You cannot create any more players!"});
            ASSERT_TRUE(m.manager->DialogOK);
            EXPECT_EQ(m.manager->DialogOK->ReenableEscapeKey, 0);
            // The message is closed with its OK; the manager carries on.
            EXPECT_EQ(m.Click(*m.manager->DialogOK, "OK"), 0);
            EXPECT_FALSE(m.manager->DialogOK);
            EXPECT_EQ(m.manager->Active, 1);
        }
    }
}

TEST(PlayerManager, DeletingTheSelectedLastEntrySelectsTheNewLastEntry) {
    ManagerWorld m({"Ann", "Bo", "Cy"});
    // The list order is the manager's own, so the victim is whichever name sits last.
    const int last = m.manager->ListBox->Count() - 1;
    const std::string victim = m.Listed()[static_cast<size_t>(last)];
    m.manager->ListBox->SetIndex(last);
    m.Idle();
    EXPECT_EQ(m.Click(*m.manager, "Delete"), 0);
    ASSERT_EQ(m.confirmations, std::vector<std::string>{"Are you sure you want to delete this player"});
    ASSERT_TRUE(m.manager->DialogYesNo);
    // The confirmation, like the error dialog, has ReenableEscapeKey 0.
    EXPECT_EQ(m.manager->DialogYesNo->ReenableEscapeKey, 0);

    EXPECT_EQ(m.Click(*m.manager->DialogYesNo, "Yes"), 0);
    EXPECT_FALSE(m.manager->DialogYesNo);
    EXPECT_FALSE(fs::exists(m.ProfileFile(victim)));
    ASSERT_EQ(m.manager->ListBox->Count(), 2);
    // The removed entry was at index 2, so the selection moves to the new last line, index 1.
    EXPECT_EQ(m.manager->ListBox->Index, 1);
    EXPECT_EQ(m.manager->ListBox->Value, m.Listed()[1]);
}

TEST(PlayerManager, NoKeepsTheProfileAndTheOnlyProfileCannotBeDeleted) {
    ManagerWorld m({"Ann", "Bo"});
    m.manager->ListBox->SetIndex(0);
    const std::string first = m.manager->ListBox->Value;
    m.Idle();
    m.Click(*m.manager, "Delete");
    ASSERT_TRUE(m.manager->DialogYesNo);
    m.Click(*m.manager->DialogYesNo, "No");
    // Choosing No keeps the file and both lines.
    EXPECT_TRUE(fs::exists(m.ProfileFile(first)));
    EXPECT_EQ(m.manager->ListBox->Count(), 2);

    ManagerWorld one({"Solo"});
    one.Idle();
    one.Click(*one.manager, "Delete");
    // With one profile left, Delete shows an error instead of asking for confirmation.
    EXPECT_FALSE(one.manager->DialogYesNo);
    EXPECT_EQ(one.messages, std::vector<std::string>{"The list must contain at least one player!"});
    EXPECT_TRUE(fs::exists(one.ProfileFile("Solo")));
    // Without a selection nothing happens at all.
    ASSERT_TRUE(one.manager->DialogOK);
    one.Click(*one.manager->DialogOK, "OK");
    one.manager->ListBox->ClearIndex();
    one.Click(*one.manager, "Delete");
    // Only the one earlier message is there.
    EXPECT_EQ(one.messages.size(), 1u);
}

TEST(PlayerManager, CancellingAfterDeletingTheCurrentProfileMakesTheFirstListedCurrent) {
    ManagerWorld m({"Ann", "Bo", "Cy"});
    ASSERT_EQ(m.manager->ListBox->Value, "Ann");
    m.Idle();
    m.Click(*m.manager, "Delete");
    ASSERT_TRUE(m.manager->DialogYesNo);
    m.Click(*m.manager->DialogYesNo, "Yes");
    ASSERT_FALSE(fs::exists(m.ProfileFile("Ann")));
    const std::string first = m.Listed().front();
    // Cancel after the current profile's file was deleted returns -1 and closes the manager.
    EXPECT_EQ(m.Click(*m.manager, "Cancel"), -1);
    EXPECT_EQ(m.manager->Active, 0);
    ASSERT_TRUE(m.w.game->CurrentProfile);
    // Bo was saved with score 101 and Cy with 102.
    EXPECT_EQ(m.w.game->CurrentProfile->Name, first);
    EXPECT_EQ(m.w.game->ProfileName, first);
    // It was loaded from its file (the score tells the profiles apart), and the deleted one not recreated.
    EXPECT_EQ(m.w.game->CurrentProfile->Score, first == "Bo" ? 101 : 102);
    EXPECT_FALSE(fs::exists(m.ProfileFile("Ann")));
}

TEST(PlayerManager, CancellingKeepsAListedCurrentProfile) {
    ManagerWorld m({"Ann", "Bo"});
    m.manager->ListBox->SetIndex(m.IndexOf("Bo"));
    m.Idle();
    // Escape (27) cancels like the Cancel button, and the selected line does not become current.
    KeyPressed(27);
    EXPECT_EQ(m.manager->Manage(), -1);
    // Clears the pressed key so later ticks do not see it.
    FlushKeys();
    EXPECT_EQ(m.w.game->CurrentProfile->Name, "Ann");
    EXPECT_EQ(m.w.game->ProfileName, "Ann");
}

TEST(PlayerManager, OKAndDoubleClickChooseTheSelectedProfile) {
    {
        ManagerWorld m({"Ann", "Bo"});
        m.manager->ListBox->ClearIndex();
        m.Idle();
        EXPECT_EQ(m.Click(*m.manager, "OK"), 0); // nothing selected
        EXPECT_EQ(m.manager->Active, 1);
        m.manager->ListBox->SetIndex(m.IndexOf("Bo"));
        EXPECT_EQ(m.Click(*m.manager, "OK"), 1);
        EXPECT_EQ(m.manager->Active, 0);
        EXPECT_EQ(m.w.game->CurrentProfile->Name, "Bo");
        // Score 101 shows that Bo's profile was loaded from its file.
        EXPECT_EQ(m.w.game->CurrentProfile->Score, 101);
        EXPECT_EQ(m.w.game->ProfileName, "Bo");
    }
    {
        ManagerWorld m({"Ann", "Bo"});
        const int bo = m.IndexOf("Bo");
        m.Idle();
        // The first press only selects the line. The second press, after Idle, chooses it.
        EXPECT_EQ(m.ClickLine(bo), 0);
        EXPECT_EQ(m.manager->ListBox->Value, "Bo");
        m.Idle();
        EXPECT_EQ(m.ClickLine(bo), 1);
        EXPECT_EQ(m.w.game->CurrentProfile->Name, "Bo");
    }
}

// A listed profile whose file cannot be read (a named pipe here: the tests run as root, whom no file mode
// stops) is not chosen: the manager stays open, the profile that was current stays so under its own name,
// and the file is left as it is.
TEST(PlayerManager, AProfileThatCannotBeReadIsNotChosenAndLeftAsItIs) {
    ManagerWorld m({"Ann", "Bo"});
    ErrorLogPath = m.w.game->ProfilePath; // the error log, which names the file, goes with the profiles
    const std::string pipe = m.ProfileFile("Cy");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // FillList lists Cy.dat even though it is a pipe, so the failure happens only when the profile
    // is chosen and read.
    m.manager->FillList();
    ASSERT_GE(m.IndexOf("Cy"), 0);
    m.manager->ListBox->SetIndex(m.IndexOf("Cy"));
    m.Idle();
    EXPECT_EQ(m.Click(*m.manager, "OK"), 0);
    EXPECT_EQ(m.manager->Active, 1);
    EXPECT_EQ(m.w.game->CurrentProfile->Name, "Ann");
    EXPECT_EQ(m.w.game->CurrentProfile->Score, 100);
    EXPECT_EQ(m.w.game->ProfileName, "Ann");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(m.w.game->CurrentProfile->Save(), 1) << "Ann's own file is written as before";
    EXPECT_TRUE(fs::is_fifo(pipe));
    // Another choice still works.
    m.manager->ListBox->SetIndex(m.IndexOf("Bo"));
    EXPECT_EQ(m.Click(*m.manager, "OK"), 1);
    EXPECT_EQ(m.w.game->CurrentProfile->Name, "Bo");
    EXPECT_EQ(m.w.game->CurrentProfile->Score, 101);
    // Clears the log folder so later tests do not write their log beside these profiles.
    ErrorLogPath.clear();
}

TEST(PlayerManager, ANewNameIsCheckedCreatedAndChosen) {
    ManagerWorld m({"Ann"});
    m.Idle();
    m.Click(*m.manager, "Create");
    ASSERT_TRUE(m.manager->EnterName);
    // A name that cannot be a file stem is refused; nothing is created.
    m.manager->EnterName->TextInput->Text = "../evil";
    // The refused name returns 0 and shows ProfileNameMessage through ErrorDialogFunc.
    EXPECT_EQ(m.Click(*m.manager->EnterName, "OK"), 0);
    EXPECT_TRUE(m.created.empty());
    EXPECT_EQ(m.messages, std::vector<std::string>{ProfileNameMessage});
    // ProfilePath ends with a separator, so two parent_path calls give the folder above it, which
    // is where "../evil" would have led.
    EXPECT_FALSE(fs::exists(fs::path(m.w.game->ProfilePath).parent_path().parent_path() / "evil.dat"));
    ASSERT_TRUE(m.manager->DialogOK);
    m.Click(*m.manager->DialogOK, "OK");

    m.Click(*m.manager, "Create");
    ASSERT_TRUE(m.manager->EnterName);
    m.manager->EnterName->TextInput->Text = "dusty";
    // The typed name is tidied to "Dusty", checked, passed to CreateProfileFunc and selected, and
    // Manage returns 1 as it does for a choice.
    EXPECT_EQ(m.Click(*m.manager->EnterName, "OK"), 1);
    EXPECT_EQ(m.created, std::vector<std::string>{"Dusty"});
    EXPECT_TRUE(fs::exists(m.ProfileFile("Dusty")));
    EXPECT_EQ(m.w.game->CurrentProfile->Name, "Dusty");
    EXPECT_EQ(m.manager->ListBox->Value, "Dusty");
    EXPECT_EQ(m.manager->Active, 0);
}

TEST(PlayerManager, TheListSitsBetweenCaptionAndMenuAndTheVeilsAreDrawn) {
    ManagerWorld m({"Ann", "Bo"});
    const auto& box = *m.manager->ListBox->Box;
    auto& caption = *m.manager->Caption;
    // The list box spans the width between the side borders, sits below the caption and above the
    // menu, and is a whole number of lines high.
    EXPECT_EQ(box.X, m.manager->x + m.manager->BoxBorderH);
    EXPECT_EQ(box.W, m.manager->w - 2 * m.manager->BoxBorderH);
    EXPECT_GE(box.Y, caption.Y + caption.CalcHeight());
    EXPECT_LE(box.Y + box.H, m.manager->Menu->y);
    ASSERT_GT(m.manager->ListBox->LineHeight, 0);
    EXPECT_EQ(static_cast<int>(box.H) % m.manager->ListBox->LineHeight, 0);

    m.manager->DimWhenActive = 1;
    m.manager->DimWhenShowingDialogs = 1;
    m.manager->ListBox->SetIndex(0);
    m.Idle();
    m.Click(*m.manager, "Delete");
    ASSERT_TRUE(m.manager->DialogYesNo);
    auto& rec = m.w.Record();
    // Draw returns 1 while the manager is active.
    EXPECT_EQ(m.manager->Draw(), 1);
    int veils = 0;
    // The veils are full 800 by 600 rectangles drawn at half alpha.
    for (const auto& r : rec.Of("rect"))
        if (r.w == 800 && r.h == 600 && r.alpha == 0.5f) veils++;
    EXPECT_EQ(veils, 2); // behind the manager and over it, under the confirmation

    ASSERT_TRUE(m.manager->DialogYesNo);
    m.Click(*m.manager->DialogYesNo, "No");
    m.Click(*m.manager, "Cancel");
    // After Cancel nothing is drawn and Draw returns 0.
    EXPECT_EQ(m.manager->Draw(), 0);
}
