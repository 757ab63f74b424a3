/*
 * Feeds window messages straight to the dialog's DialogProc and checks three results: the lists it
 * fills in a fake view, the settings file on disk and the quit message in the queue. WM_INITDIALOG
 * reads the file and selects an entry in each list; OnSelectionChanged and the defaults button
 * change only what is held in memory; OK or Enter writes the file and quits, while Cancel or Esc
 * quits without writing. The last part checks the dialog's layout table without a dialog.
 */
#include "keytool/Bindwell.h"
#include "keytool/CKeyConfigDialog.h"
#include "keytool/DialogLayout.h"
#include "tests/keytool/SettingsText.h"
#include "tests/support/Headless.h"

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

using namespace keytool;
using kztest::GameDefaultKeys;
using kztest::KeyLines;
using kztest::SettingsText;

namespace {

// The lists as a user would see them.
struct FakeView : IKeyConfigView {
    // The value -2 marks a list that was never filled. Shown gives an empty text for a negative
    // entry, so such a list fails a comparison with a key name.
    std::vector<int> shown = std::vector<int>(kKeyListCount, -2);
    // at() throws on a list number outside the range, so a wrong index fails the test instead of
    // writing past the vector.
    void SelectEntry(int list, int entry) override { shown.at(static_cast<std::size_t>(list)) = entry; }
    std::string Shown(int list) const {
        const int e = shown.at(static_cast<std::size_t>(list));
        return e >= 0 ? KeyNameTable[e] : "";
    }
};

// Differs from the defaults on four lines, so a dialog that showed the defaults instead of the
// file would be noticed.
KeyLines PlayerKeys() {
    KeyLines k = GameDefaultKeys();
    k[7] = "NUM_8";
    k[11] = "J";
    k[14] = "HOME";
    k[20] = "F5";
    return k;
}

class KeyConfigDialog : public kztest::Headless {
protected:
    // The file must exist before WM_INITDIALOG, because the dialog reads it then and ends the
    // process with code 1 when there is none.
    void Start(const std::string& settings) {
        WriteFile("Data/init.dat", settings);
        dialog.DialogProc(WM_INITDIALOG, 0, 0);
    }
    // Removes messages up to and including the first WM_QUIT and drops the others, so a later call
    // does not see the same quit again.
    bool QuitPosted() {
        MSG m{};
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
            if (m.message == WM_QUIT) return true;
        return false;
    }
    std::string File() { return ReadFile("Data/init.dat"); }

    // The dialog is built with a reference to this view, so the view is declared first and is
    // destroyed last.
    FakeView view;
    CKeyConfigDialog dialog{view};
};

TEST_F(KeyConfigDialog, ShowsTheGamesKeysAndWritesThemBackOnOk) {
    Start(SettingsText(PlayerKeys(), "83", "33", "44"));
    for (int i = 0; i < kKeyListCount; ++i) EXPECT_EQ(view.Shown(i), PlayerKeys()[i]) << i;
    EXPECT_TRUE(platform::test::MessageBoxes().empty());

    EXPECT_EQ(dialog.DialogProc(WM_COMMAND, IDOK, 0), 1);
    // The last argument selects the line names that the tool writes; the keys and values are those
    // that were read.
    EXPECT_EQ(File(), SettingsText(PlayerKeys(), "83", "33", "44", false));
    EXPECT_TRUE(QuitPosted());
}

TEST_F(KeyConfigDialog, AChangedListIsWrittenOnEnterAndOnlyOnce) {
    Start(SettingsText(GameDefaultKeys(), "50", "40", "40"));
    dialog.OnSelectionChanged(7, FindKeyName("F1"));
    dialog.DialogProc(WM_KEYDOWN, VK_RETURN, 0);
    KeyLines want = GameDefaultKeys();
    want[7] = "F1";
    EXPECT_EQ(File(), SettingsText(want, "50", "40", "40", false));
    EXPECT_TRUE(dialog.IsClosing());

    // A second Enter before the program has left changes nothing.
    dialog.OnSelectionChanged(7, FindKeyName("F2"));
    dialog.DialogProc(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(File(), SettingsText(want, "50", "40", "40", false));
}

struct CloseCase {
    const char* name;
    UINT message;
    WPARAM wParam;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class KeyConfigDialogClose : public KeyConfigDialog, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(KeyConfigDialogClose, WritesNothingAndQuits) {
    // Gamma 250 and volume 99 are out of range and would be written back as 50 and 54, so a write
    // of any kind would change the file.
    const std::string before = SettingsText(GameDefaultKeys(), "250", "99", "40");
    Start(before);
    dialog.OnSelectionChanged(0, FindKeyName("Q"));
    dialog.DialogProc(WM_COMMAND, IDC_DEFAULTKEYS, 0);
    dialog.DialogProc(GetParam().message, GetParam().wParam, 0);
    EXPECT_EQ(File(), before);
    EXPECT_TRUE(QuitPosted());
}

INSTANTIATE_TEST_SUITE_P(Table, KeyConfigDialogClose,
                         ::testing::Values(CloseCase{"Cancel", WM_COMMAND, IDCANCEL},
                                           CloseCase{"Escape", WM_KEYDOWN, VK_ESCAPE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyConfigDialog, OtherKeysDoNothing) {
    Start(SettingsText(GameDefaultKeys(), "50", "40", "40"));
    EXPECT_EQ(dialog.DialogProc(WM_KEYDOWN, VK_SPACE, 0), 0);
    EXPECT_EQ(dialog.DialogProc(WM_COMMAND, 1234, 0), 0);
    EXPECT_FALSE(dialog.IsClosing());
    EXPECT_FALSE(QuitPosted());
}

TEST_F(KeyConfigDialog, AnUnknownNameGivesTheNoticeAndAllDefaults) {
    KeyLines keys = PlayerKeys();
    // One unknown name is enough to reset all lists, as well as gamma and both volumes: 83, 33 and
    // 44 become 0, 54 and 54 in the file.
    keys[9] = "MOUSE_LEFT";
    Start(SettingsText(keys, "83", "33", "44"));
    ASSERT_EQ(platform::test::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::test::MessageBoxes()[0].caption, "[알림]");
    EXPECT_EQ(platform::test::MessageBoxes()[0].text, "키보드 설정 파일을 기본값으로 셋팅합니다");
    for (int i = 0; i < kKeyListCount; ++i) EXPECT_EQ(view.Shown(i), DefaultKeyTable[i]) << i;

    dialog.DialogProc(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(File(), SettingsText(GameDefaultKeys(), "0", "54", "54", false));
}

TEST_F(KeyConfigDialog, EnterOrEscOnTheNoticeOnlyDismissesIt) {
    for (WPARAM key : {WPARAM{VK_RETURN}, WPARAM{VK_ESCAPE}}) {
        // Each key gets its own view and dialog, since a dialog that has closed stays closed.
        FakeView v;
        CKeyConfigDialog d(v);
        // With a display the box is shown by the toolkit, while the keyboard hook still runs.
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        // The presenter runs while WM_INITDIALOG is still being handled, so the key arrives in a
        // nested DialogProc call. It must neither write the file nor close the dialog.
        platform::SetMessageBoxPresenter([&d, key](HWND, const char*, const char*, UINT) {
            d.DialogProc(WM_KEYDOWN, key, 0);
            return IDOK;
        });
        KeyLines keys = PlayerKeys();
        keys[15] = "MOUSE_LEFT";
        const std::string before = SettingsText(keys, "83", "33", "44");
        WriteFile("Data/init.dat", before);
        d.DialogProc(WM_INITDIALOG, 0, 0);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The presenter refers to d, which dies at the end of this pass, so it is removed here.
        platform::SetMessageBoxPresenter(nullptr);
        EXPECT_EQ(File(), before);
        EXPECT_FALSE(d.IsClosing());
        EXPECT_FALSE(QuitPosted());
        for (int i = 0; i < kKeyListCount; ++i) EXPECT_EQ(v.Shown(i), DefaultKeyTable[i]) << i;
        // Once the box is gone the keys reach the dialog again.
        d.DialogProc(WM_KEYDOWN, key, 0);
        EXPECT_TRUE(d.IsClosing());
        EXPECT_TRUE(QuitPosted());
    }
}

TEST_F(KeyConfigDialog, AFileThatEndsEarlyIsTreatedLikeAnUnknownName) {
    const std::string full = SettingsText(PlayerKeys(), "83", "33", "44");
    // The cut keeps every key line and the gamma, yet the missing volumes alone bring the notice
    // and the defaults.
    Start(full.substr(0, full.find("[SOUND]")));
    ASSERT_EQ(platform::test::MessageBoxes().size(), 1u);
    for (int i = 0; i < kKeyListCount; ++i) EXPECT_EQ(view.Shown(i), DefaultKeyTable[i]) << i;
}

TEST_F(KeyConfigDialog, TheDefaultsButtonChangesTheListsAndValuesButWritesNothing) {
    const std::string before = SettingsText(PlayerKeys(), "83", "33", "44");
    Start(before);
    dialog.DialogProc(WM_COMMAND, IDC_DEFAULTKEYS, 0);
    for (int i = 0; i < kKeyListCount; ++i) EXPECT_EQ(view.Shown(i), DefaultKeyTable[i]) << i;
    EXPECT_EQ(File(), before);
    EXPECT_FALSE(QuitPosted());
    dialog.DialogProc(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(File(), SettingsText(GameDefaultKeys(), "0", "54", "54", false));
}

TEST_F(KeyConfigDialog, OutOfRangeValuesAreWrittenBackReplaced) {
    // Each value is replaced on its own: gamma 101 becomes 50, volumes 65 and -3 become 54, and
    // the player's keys stay.
    Start(SettingsText(PlayerKeys(), "101", "65", "-3"));
    dialog.DialogProc(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(File(), SettingsText(PlayerKeys(), "50", "54", "54", false));
}

TEST_F(KeyConfigDialog, TheFileNameIsFoundWithoutRegardToCase) {
    // Both the folder and the file name differ in case from Data/init.dat, and the write must go
    // to this same file.
    WriteFile("data/INIT.DAT", SettingsText(PlayerKeys(), "10", "20", "30"));
    dialog.DialogProc(WM_INITDIALOG, 0, 0);
    EXPECT_EQ(view.Shown(7), "NUM_8");
    dialog.DialogProc(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(ReadFile("data/INIT.DAT"), SettingsText(PlayerKeys(), "10", "20", "30", false));
}

using KeyConfigDialogDeathTest = KeyConfigDialog;

// Lowers the hard limit too, which an ordinary process cannot raise again, so call this only in
// the child process of a death test.
void LimitFileSize(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of ending the process
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(KeyConfigDialogDeathTest, NoSettingsFileEndsTheProgramWithOneAndNoMessage) {
    // The pattern is matched against the child's error output; "^$" demands that it is empty.
    EXPECT_EXIT(dialog.DialogProc(WM_INITDIALOG, 0, 0), ::testing::ExitedWithCode(1), "^$");
}

TEST_F(KeyConfigDialogDeathTest, AFailedWriteShowsTheErrorEndsWithOneAndKeepsTheOldFile) {
    const std::string before = SettingsText(PlayerKeys(), "83", "33", "44");
    Start(before);
    dialog.OnSelectionChanged(7, FindKeyName("F1"));
    EXPECT_EXIT(
        {
            // A file size limit smaller than the settings makes the write fail part-way.
            LimitFileSize(64);
            dialog.DialogProc(WM_COMMAND, IDOK, 0);
        },
        ::testing::ExitedWithCode(1), "\\[오류\\] \\[오류\\] 셋팅을 적용하지 못하였습니다\\.");
    // The child shares the disk but not the memory of the test, so its effect on the file can be
    // checked here after it has ended.
    EXPECT_EQ(File(), before);
    // Only init.dat may remain, so the count must be 1; a leftover temporary file would make it 2.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(Folder() + "/Data")) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "a temporary file was left behind";
}

TEST(DialogLayout, HoldsEveryListOnceAndConvertsUnitsWithTheSystemFont) {
    int lists[kKeyListCount] = {};
    int visibleLists = 0;
    for (const DialogControl& c : DialogControls()) {
        if (c.kind != ControlKind::DropDownList) continue;
        ASSERT_GE(c.id, IDC_FIRSTKEYLIST);
        ASSERT_LT(c.id, IDC_FIRSTKEYLIST + kKeyListCount);
        // Counts how often each list occurs: a missing list leaves 0 and a repeated one gives 2,
        // and both fail the check for 1 below.
        ++lists[c.id - IDC_FIRSTKEYLIST];
        // The first 7 lists are hidden, which leaves 14 of the 21 visible. The lowest visible list
        // is therefore number 7, the one that the tests above change.
        EXPECT_EQ(c.visible, c.id >= IDC_FIRSTKEYLIST + 7) << c.id;
        visibleLists += c.visible;
        EXPECT_LE(c.x + c.cx, kDialogWidth);
    }
    for (int n : lists) EXPECT_EQ(n, 1);
    EXPECT_EQ(visibleLists, 14);
    EXPECT_EQ(DialogControls()[0].kind, ControlKind::DefaultButton);
    EXPECT_EQ(DialogControls()[0].id, IDOK);
    EXPECT_EQ(DialogUnitsToPixelsX(kDialogWidth), 608);
    EXPECT_EQ(DialogUnitsToPixelsY(kDialogHeight), 308);
}

}  // namespace
