// The Save, Tabulation and About commands of the test description, driven
// on the headless backend as a person would: typed inputs, button clicks,
// answers to the save dialog, the tabulation dialog and the message boxes.
// Each case lists the message boxes shown ("[caption] text", $PATH for the
// chosen file) and the bytes of the file afterwards.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "about.h"
#include "dialogs.h"
#include "format.h"
#include "input.h"
#include "commands_fixture.h"
#include "shell_state.h"
#include "tabulation.h"
#include "file_calc.h"
#include "test_util.h"
#include "window.h"

namespace {

// ---------------------------------------------------------------------------
// Save

struct save_case {
    const char *name;
    // Nonzero opens the window in the Japanese locale.
    int jpn;
    // 1 clicks the mode button before the inputs are typed.
    int mode;
    const char *x, *k;     // null x: no calculation
    const char *file;      // the name typed in the save dialog; null: Cancel
    const char *old;       // contents of an existing file of that name, or null
    int overwrite;         // answer to the overwrite question: 1 Yes, 0 No
    // The drive kind reported for the target when Save is clicked.
    drive_kind drive;
    // The free space reported for that drive at the same moment.
    std::uint64_t free_bytes;
    const char *saved_as;  // the file the checks look at
    // The message boxes expected in order, $PATH replaced by the full path of saved_as.
    std::initializer_list<const char *> boxes;
    const char *result;    // fixture of the file afterwards; "old": the old file; null: no file
};

// 2^30 bytes, far more than any saved file needs.
constexpr std::uint64_t GB = 1ull << 30;

// Each row runs from a fresh window in an emptied directory, so rows are independent of their
// order.
const save_case save_cases[] = {
    {"before any calculation", 0, 0, nullptr, nullptr, "result.txt", nullptr, 0, DRIVE_KIND_FIXED, GB, "result.txt",
     {"[Error] No calculation result."}, nullptr},
    {"before any calculation, Japanese", 1, 0, nullptr, nullptr, "result.txt", nullptr, 0, DRIVE_KIND_FIXED, GB,
     "result.txt", {"[エラー] 計算結果がありません."}, nullptr},
    {"cancel", 0, 0, "2.5", "7", nullptr, nullptr, 0, DRIVE_KIND_FIXED, GB, "result.txt", {}, nullptr},
    {"English", 0, 0, "2.5", "7", "result.txt", nullptr, 0, DRIVE_KIND_FIXED, GB, "result.txt",
     {"[Information] The result has been saved in the file\n  $PATH."}, "txt_mode0_en.bin"},
    {"Japanese", 1, 0, "2.5", "7", "result.txt", nullptr, 0, DRIVE_KIND_FIXED, GB, "result.txt",
     {"[お知らせ] 結果は下記のファイルに保存されました;\n  $PATH."}, "txt_mode0_ja.bin"},
    {"second mode, value as typed", 0, 1, "1e-5", "100", "result.txt", nullptr, 0, DRIVE_KIND_FIXED, GB,
     "result.txt", {"[Information] The result has been saved in the file\n  $PATH."}, "txt_mode1_en.bin"},
    {"second mode, Japanese", 1, 1, "1e-5", "100", "result.txt", nullptr, 0, DRIVE_KIND_FIXED, GB, "result.txt",
     {"[お知らせ] 結果は下記のファイルに保存されました;\n  $PATH."}, "txt_mode1_ja.bin"},
    {"no extension typed", 0, 0, "2.5", "7", "result", nullptr, 0, DRIVE_KIND_FIXED, GB, "result.txt",
     {"[Information] The result has been saved in the file\n  $PATH."}, "txt_mode0_en.bin"},
    {"upper-case extension", 0, 0, "2.5", "7", "RESULT.TXT", nullptr, 0, DRIVE_KIND_FIXED, GB, "RESULT.TXT",
     {"[Information] The result has been saved in the file\n  $PATH."}, "txt_mode0_en.bin"},
    {"wrong extension", 0, 0, "2.5", "7", "result.dat", nullptr, 0, DRIVE_KIND_FIXED, GB, "result.dat",
     {"[Error] Assign a file with TXT extension."}, nullptr},
    {"wrong extension, Japanese", 1, 0, "2.5", "7", "result.dat", nullptr, 0, DRIVE_KIND_FIXED, GB, "result.dat",
     {"[エラー] ファイルは拡張子 TXT を持つ必要があります."}, nullptr},
    {"overwrite Yes", 0, 0, "2.5", "7", "result.txt", "old contents", 1, DRIVE_KIND_FIXED, GB, "result.txt",
     {"[Warning] File already exists.  Do you overwrite it ?",
      "[Information] The result has been saved in the file\n  $PATH."},
     "txt_mode0_en.bin"},
    {"overwrite No", 0, 0, "2.5", "7", "result.txt", "old contents", 0, DRIVE_KIND_FIXED, GB, "result.txt",
     {"[Warning] File already exists.  Do you overwrite it ?"}, "old"},
    {"overwrite No, Japanese", 1, 0, "2.5", "7", "result.txt", "old contents", 0, DRIVE_KIND_FIXED, GB,
     "result.txt", {"[警告] ファイルは既に存在します.  上書きしますか?"}, "old"},
    {"remote disk", 0, 0, "2.5", "7", "result.txt", nullptr, 0, DRIVE_KIND_REMOTE, GB, "result.txt",
     {"[Warning] Unable to save the result to the remote disk."}, nullptr},
    {"CD-ROM", 0, 0, "2.5", "7", "result.txt", nullptr, 0, DRIVE_KIND_CDROM, GB, "result.txt",
     {"[Warning] Unable to save the result to the remote disk."}, nullptr},
    {"no such directory", 0, 0, "2.5", "7", "result.txt", nullptr, 0, DRIVE_KIND_NO_ROOT, GB, "result.txt",
     {"[Warning] Unable to save the result to the remote disk."}, nullptr},
    {"remote disk, Japanese", 1, 0, "2.5", "7", "result.txt", nullptr, 0, DRIVE_KIND_REMOTE, GB, "result.txt",
     {"[警告] リモート・ディスクへは結果をセーブできません."}, nullptr},
    // "3.162278E+17" is 12 bytes: 12 + 100 + 1000 are needed.
    {"one byte too little", 0, 0, "2.5", "7", "result.txt", nullptr, 0, DRIVE_KIND_FIXED, 1111, "result.txt",
     {"[Warning] Not enough free diskspace."}, nullptr},
    {"just enough", 0, 0, "2.5", "7", "result.txt", nullptr, 0, DRIVE_KIND_FIXED, 1112, "result.txt",
     {"[Information] The result has been saved in the file\n  $PATH."}, "txt_mode0_en.bin"},
    {"too little, Japanese", 1, 0, "2.5", "7", "result.txt", nullptr, 0, DRIVE_KIND_FIXED, 0, "result.txt",
     {"[警告] ディスクの空容量が不足です."}, nullptr},
    {"directory gone", 0, 0, "2.5", "7", "gone/result.txt", nullptr, 0, DRIVE_KIND_FIXED, GB, "gone/result.txt",
     {"[Error] Unable to create a file to save the result."}, nullptr},
    {"directory gone, Japanese", 1, 0, "2.5", "7", "gone/result.txt", nullptr, 0, DRIVE_KIND_FIXED, GB,
     "gone/result.txt", {"[エラー] 結果を保存するためのファイルを作成できません."}, nullptr},
    // 4 GiB + 1000 free: 32-bit arithmetic would see 1000 bytes.
    {"beyond 32 bits", 0, 0, "2.5", "7", "result.txt", nullptr, 0, DRIVE_KIND_FIXED, (1ull << 32) + 1000,
     "result.txt", {"[Information] The result has been saved in the file\n  $PATH."}, "txt_mode0_en.bin"},
};

TEST_F(Commands, SaveTable)
{
    for (const save_case &c : save_cases) {
        SCOPED_TRACE(c.name);
        // Emptying the directory keeps a file of an earlier row from raising the overwrite
        // question or counting in entries().
        tmp_.empty();
        // start makes a new platform, so the message boxes of the earlier row are gone.
        start(c.jpn);
        if (c.x)
            calculate(c.mode, c.x, c.k);
        std::string target = path(c.saved_as);
        // The existing file is written after the calculation and before Save, as a user would find
        // it.
        if (c.old)
            write_file(target, c.old);
        // Drive kind and free space are set after start, which resets them to a fixed drive with 1
        // GiB free.
        hp_->set_drive(c.drive);
        hp_->set_free_space(c.free_bytes);
        // An answer is queued in every row; only rows with an existing file ask the question that
        // takes it.
        hp_->queue_message_answer(c.overwrite ? MB_ANSWER_YES : MB_ANSWER_NO);
        // A null name queues no path, which the save dialog treats as Cancel.
        if (c.file)
            hp_->queue_save_path(path(c.file));
        else
            hp_->queue_save_path(std::nullopt);
        click(ID_SAVE);

        EXPECT_EQ(messages(), expected(c.boxes, target));
        // With no file expected, read_file must give its "<no file>" text for the missing target.
        if (!c.result)
            EXPECT_EQ(read_file(target), "<no file>");
        else if (std::string(c.result) == "old")
            EXPECT_EQ(read_file(target), c.old);
        else
            EXPECT_EQ(read_file(target), fixture(c.result));
        // Nothing but the file itself is left in the directory.
        EXPECT_EQ(entries(), c.result || c.old ? 1 : 0);
    }
}

// The text of each input as the Calculation last read it: the decimals as
// typed (not the double's digits). An input refused by its limits keeps the
// text read; the reading stops at an empty input, whose text is "", and an
// input not read since keeps its earlier text.
TEST_F(Commands, InputTextIsTheTextAsTyped)
{
    struct text_case {
        const char *name, *x, *k;
        const char *text_x, *text_k;
    };
    // The rows share the input state and run in order: in the last row x is empty, the reading
    // stops before k, and k keeps the "150" typed in the row before.
    static const text_case cases[] = {
        {"decimals", "2.770", "7", "2.770", "7"},
        {"leading point", ".1000001", "3.", ".1000001", "3."},
        {"k beyond its limit", "0.5", "150", "0.5", "150"},
        {"x empty, k not read", "", "1", "", "150"},
    };
    for (const text_case &c : cases) {
        SCOPED_TRACE(c.name);
        start(0);
        calculate(0, c.x, c.k);
        EXPECT_STREQ(do_input_text(0), c.text_x);
        EXPECT_STREQ(do_input_text(1), c.text_k);
    }
    // An index outside 0 to MAX_INPUTS - 1 gives the empty text.
    EXPECT_STREQ(do_input_text(-1), "");
    EXPECT_STREQ(do_input_text(MAX_INPUTS), "");
}

TEST_F(Commands, SaveDialogFailureShowsItsCode)
{
    start(0);
    calculate(0, "2.5", "7");
    // A path of more than 5000 characters makes the headless save dialog fail, and the window
    // shows the error code it returned.
    hp_->queue_save_path(dir_ + "/" + std::string(5000, 'a') + ".txt");
    click(ID_SAVE);
    EXPECT_EQ(messages(), std::vector<std::string>{"[Error] GetSaveFileName error 0x3003"});
}

TEST_F(Commands, SaveMessagesAreOwnedByTheWindow)
{
    start(0);
    calculate(0, "2.5", "7");
    hp_->queue_save_path(path("result.txt"));
    click(ID_SAVE);
    ASSERT_EQ(hp_->boxes.size(), 1u);
    // Only the information icon is set, with no no-owner or system-modal flag, so the box belongs
    // to the main window.
    EXPECT_EQ(hp_->boxes[0].flags, (unsigned)MB_ICON_INFORMATION);
}

// Runs fn with writes limited to a few bytes, so that writing a file fails.
void with_small_file_limit(const std::function<void()> &fn)
{
    struct rlimit saved;
    // The limit in force is kept so it can be put back after fn.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Without this, a write past the limit would raise SIGXFSZ and end the test process; ignored,
    // the write fails with an error the program must handle.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, to 20 bytes, which a saved result file exceeds.
    small.rlim_cur = 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    fn();
    // The saved limit and the old handler are put back after fn returns.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
}

TEST_F(Commands, FailedSaveKeepsTheOldFile)
{
    start(0);
    calculate(0, "2.5", "7");
    std::string target = path("result.txt");
    write_file(target, "old contents");
    hp_->queue_message_answer(MB_ANSWER_YES);
    hp_->queue_save_path(target);
    // The user answers Yes, the write fails at the limit, and the old file must stay unchanged
    // with no other file left beside it.
    with_small_file_limit([&] { click(ID_SAVE); });
    EXPECT_EQ(messages(), expected({"[Warning] File already exists.  Do you overwrite it ?",
                                    "[Error] Unable to create a file to save the result."},
                                   target));
    EXPECT_EQ(read_file(target), "old contents");
    EXPECT_EQ(entries(), 1);
}

// ---------------------------------------------------------------------------
// Tabulation

struct tab_case {
    const char *name;
    int jpn;
    int mode;
    const char *x, *k;  // inputs before the run
    // Texts typed into the minimum and maximum edits of the range dialog.
    const char *tmin, *tmax;
    int div_index;      // item of the divisions list (0: 10, 3: 100)
    // 1 presses OK, 0 presses Cancel.
    int dialog_ok;
    const char *file;   // name in the save dialog; null: Cancel
    int esc_after;      // -1: Esc never pressed
    std::initializer_list<const char *> boxes;
    const char *result;  // fixture of the file; null: no file
};

// A row with a null result expects no file, except the stop at the fifth poll, whose partial file
// EscEndsTheRunAfterTheRowInHand checks.
const tab_case tab_cases[] = {
    {"whole run", 0, 0, "0.5", "0", "0", "1", 0, 1, "table.xls", -1,
     {"[Success] The result has been saved in the file\n  $PATH.\nDouble click the file, then you can read the result."},
     "xls_run_en.bin"},
    {"whole run, Japanese", 1, 0, "0.5", "0", "0", "1", 0, 1, "table.xls", -1,
     {"[成功] 結果は下記のファイルに保存されました;\n  $PATH\nファイルをダブルクリックすると結果を読めます."},
     "xls_run_ja.bin"},
    {"no extension typed", 0, 0, "0.5", "0", "0", "1", 0, 1, "table", -1,
     {"[Success] The result has been saved in the file\n  $PATH.\nDouble click the file, then you can read the result."},
     "xls_run_en.bin"},
    {"Esc from the start", 0, 0, "0.5", "0", "0", "1", 0, 1, "table.xls", 0,
     {"[Interruption] The calculation has been interrupted."}, "xls_esc_en.bin"},
    {"Esc from the start, Japanese", 1, 0, "0.5", "0", "0", "1", 0, 1, "table.xls", 0,
     {"[計算中断] 計算は中断されました."}, "xls_esc_ja.bin"},
    {"Esc at the fifth poll", 0, 0, "0.5", "0", "0", "1", 0, 1, "table.xls", 4,
     {"[Interruption] The calculation has been interrupted."}, nullptr},
    {"minimum above maximum", 0, 0, "0.5", "0", "5", "1", 0, 1, "table.xls", -1,
     {"[Error] Improper value(s) inputted to edit-box(es) of dialog-box."}, nullptr},
    {"minimum above maximum, Japanese", 1, 0, "0.5", "0", "5", "1", 0, 1, "table.xls", -1,
     {"[エラー] ダイヤログボックスの入力数値が適切な値ではありません."}, nullptr},
    {"empty minimum", 0, 0, "0.5", "0", "", "1", 0, 1, "table.xls", -1,
     {"[Error] Improper value(s) inputted to edit-box(es) of dialog-box."}, nullptr},
    {"maximum above the limit", 0, 0, "0.5", "0", "0", "10.5", 0, 1, "table.xls", -1,
     {"[Error] Improper value(s) inputted to edit-box(es) of dialog-box."}, nullptr},
    // q > 0: the open lower limit is never evaluated.
    {"excluded end point", 0, 1, "0.5", "0", "0", "1", 0, 1, "table.xls", -1,
     {"[Error] Improper value(s) inputted to edit-box(es) of dialog-box."}, nullptr},
    {"Cancel in the dialog", 0, 0, "0.5", "0", "0", "1", 0, 0, "table.xls", -1, {}, nullptr},
    {"Cancel in the save dialog", 0, 0, "0.5", "0", "0", "1", 0, 1, nullptr, -1, {}, nullptr},
    {"wrong extension", 0, 0, "0.5", "0", "0", "1", 0, 1, "table.txt", -1,
     {"[Error] Assign a file with XLS extension."}, nullptr},
    {"wrong extension, Japanese", 1, 0, "0.5", "0", "0", "1", 0, 1, "table.txt", -1,
     {"[エラー] ファイルは拡張子 XLS を持つ必要があります."}, nullptr},
};

TEST_F(Commands, TabulationTable)
{
    for (const tab_case &c : tab_cases) {
        SCOPED_TRACE(c.name);
        // Emptying the directory keeps an earlier row's table from raising the overwrite question.
        tmp_.empty();
        start(c.jpn);
        calculate(c.mode, c.x, c.k);
        headless_dialog_answer a;
        // The divisions list is set by item index, written "#n".
        a.sets = {{ID_TAB_MIN, c.tmin}, {ID_TAB_MAX, c.tmax}, {ID_TAB_DIV, "#" + std::to_string(c.div_index)}};
        a.ok = c.dialog_ok;
        hp_->queue_dialog(a);
        if (c.file)
            hp_->queue_save_path(path(c.file));
        else
            hp_->queue_save_path(std::nullopt);
        // -1 means Esc is never pressed; n means Esc is down at the poll after n polls.
        hp_->set_esc_after(c.esc_after);
        click(ID_TAB);

        // Cancel rows look at table.xls; a name without a dot gets ".xls" added, as the program
        // does, so "table" yields the same fixture.
        std::string target = c.file ? path(c.file) : path("table.xls");
        if (c.file && std::strchr(c.file, '.') == nullptr)
            target += ".xls";
        EXPECT_EQ(messages(), expected(c.boxes, target));
        if (c.result) {
            EXPECT_EQ(read_file(target), fixture(c.result));
        } else if (c.esc_after <= 0) {
            EXPECT_EQ(entries(), 0);
        }
    }
}

// Esc down at the fifth poll: five rows, the row in hand included.
TEST_F(Commands, EscEndsTheRunAfterTheRowInHand)
{
    start(0);
    calculate(0, "0.5", "0");
    hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
    hp_->queue_save_path(path("table.xls"));
    hp_->set_esc_after(4);
    click(ID_TAB);
    std::string run = fixture("xls_run_en.bin");
    std::string head_and_five;
    int lines = 0;
    // The stopped file must equal the first 11 lines of the whole run: the 6 header lines of the
    // first mode and the 5 rows finished before Esc ended the run.
    for (std::size_t i = 0; i < run.size() && lines < 6 + 5; i++) {
        head_and_five += run[i];
        if (run[i] == '\n')
            lines++;
    }
    EXPECT_EQ(read_file(path("table.xls")), head_and_five);
}

TEST_F(Commands, MinimumEqualToMaximumGivesIdenticalRows)
{
    start(0);
    calculate(0, "0.5", "2");
    hp_->queue_dialog({{{ID_TAB_MIN, "0.5"}, {ID_TAB_MAX, "0.5"}, {ID_TAB_DIV, "#0"}}, true});
    hp_->queue_save_path(path("table.xls"));
    click(ID_TAB);
    std::vector<std::string> lines = file_lines(read_file(path("table.xls")));
    // 10 divisions give 11 rows after the 6 header lines; with minimum equal to maximum every row
    // has the same x and value.
    ASSERT_EQ(lines.size(), 6u + 11u);
    for (std::size_t i = 6; i < lines.size(); i++)
        EXPECT_EQ(lines[i], "0.5\t1.000000E+01");
}

// 0.1 to 1.0 in 100 divisions of the second mode: 101 rows, the last point
// exactly 1.0, none above it.
TEST_F(Commands, LastPointIsExactlyTheMaximum)
{
    start(0);
    calculate(1, "0.5", "3");
    hp_->queue_dialog({{{ID_TAB_MIN, "0.1"}, {ID_TAB_MAX, "1.0"}, {ID_TAB_DIV, "#3"}}, true});
    hp_->queue_save_path(path("table.xls"));
    click(ID_TAB);
    std::vector<std::string> lines = file_lines(read_file(path("table.xls")));
    // Division item 3 is 100 divisions, so 101 rows follow the 5 header lines of the second mode:
    // 106 lines.
    ASSERT_EQ(lines.size(), 5u + 101u);
    EXPECT_EQ(lines[5], "  1.000000E-01\t2.511886E-01");
    EXPECT_EQ(lines.back(), "  1.000000E+00\t1.000000E+00");
    for (std::size_t i = 5; i < lines.size(); i++)
        EXPECT_LE(std::atof(lines[i].c_str()), 1.0) << lines[i];
}

TEST_F(Commands, RunLeavesNoResultAndARestoredWindow)
{
    start(0);
    calculate(0, "0.5", "0");
    // The calculation's result before the run, which the run must clear.
    ASSERT_EQ(hp_->text_of(ID_RESULT), "1E+00");
    hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
    hp_->queue_save_path(path("table.xls"));
    click(ID_TAB);
    EXPECT_EQ(hp_->text_of(ID_RESULT), "");
    EXPECT_EQ(szResult[0], '\0');
    EXPECT_FALSE(hp_->topmost());
    EXPECT_TRUE(hp_->close_item_enabled());
    EXPECT_EQ(hp_->cursor(), CURSOR_ARROW);
    EXPECT_EQ(bTabulating, 0);
    EXPECT_EQ(nRowCount, 0);
    EXPECT_EQ(bBusy, 0);
    // Every command control, including 106, is enabled again after the run.
    for (int id : {ID_ABOUT, ID_SAVE, 106, ID_CALC, ID_MODE, ID_TAB})
        EXPECT_TRUE(hp_->control(id)->enabled) << id;
    // The window was locked during the run and brought to the front after.
    for (const char *e : {"close item grey", "topmost on", "topmost off", "close item on", "post user 0", "sleep 100"})
        EXPECT_TRUE(has_event(e)) << e;

    // Clearing the boxes leaves the Save's box as the only one, which shows that the run left no
    // result to save.
    hp_->boxes.clear();
    hp_->queue_save_path(path("result.txt"));
    click(ID_SAVE);
    EXPECT_EQ(messages(), std::vector<std::string>{"[Error] No calculation result."});
}

TEST_F(Commands, ScreenSaverComesBackOnlyWhenTheRunSwitchedItOff)
{
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        start(0);
        calculate(0, "0.5", "0");
        // The saver state is set after the calculation and the events cleared, so only the run's
        // own saver events are counted.
        hp_->set_screen_saver(active);
        hp_->events.clear();
        hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
        // start does not empty the directory here, so each pass saves under its own name to avoid
        // the overwrite question.
        hp_->queue_save_path(path(active ? "active.xls" : "inactive.xls"));
        click(ID_TAB);
        ASSERT_EQ(hp_->boxes.size(), 1u);
        EXPECT_EQ(hp_->boxes[0].caption, "Success");
        EXPECT_EQ(has_event("saver off"), active);
        EXPECT_EQ(has_event("saver on"), active);
        EXPECT_EQ(hp_->saver_active(), active);
        // bSaverSwitchedOff records whether the run turned the saver off, and only then does the
        // run turn it back on.
        EXPECT_EQ(bSaverSwitchedOff, active ? 1 : 0);
    }
}

TEST_F(Commands, TabulationFileChecks)
{
    // 10 divisions: 11 x 50 + 100 bytes, and the 1000 the check adds.
    struct {
        drive_kind drive;
        // Free space reported for the target's drive; 11 × 50 + 100 + 1000 = 1650 bytes is the
        // least accepted, so 1649 is one byte short.
        std::uint64_t free_bytes;
        const char *box;
    } cases[] = {
        {DRIVE_KIND_REMOTE, GB, "[Warning] Unable to save the result to the remote disk."},
        {DRIVE_KIND_CDROM, GB, "[Warning] Unable to save the result to the remote disk."},
        {DRIVE_KIND_FIXED, 1649, "[Warning] Not enough free diskspace."},
        {DRIVE_KIND_FIXED, 1650,
         "[Success] The result has been saved in the file\n  $PATH.\nDouble click the file, then you can read the result."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        // Removing the previous pass's table.xls keeps the overwrite question out of the expected
        // boxes.
        tmp_.empty();
        start(0);
        calculate(0, "0.5", "0");
        hp_->set_drive(c.drive);
        hp_->set_free_space(c.free_bytes);
        hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
        hp_->queue_save_path(path("table.xls"));
        click(ID_TAB);
        EXPECT_EQ(messages(), expected({c.box}, path("table.xls")));
    }
}

TEST_F(Commands, TabulationOverwriteNoKeepsTheOldFile)
{
    start(0);
    calculate(0, "0.5", "0");
    write_file(path("table.xls"), "old table");
    hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
    hp_->queue_save_path(path("table.xls"));
    // No keeps the old table, and the only box shown is the question.
    hp_->queue_message_answer(MB_ANSWER_NO);
    click(ID_TAB);
    EXPECT_EQ(messages(), std::vector<std::string>{"[Warning] File already exists.  Do you overwrite it ?"});
    EXPECT_EQ(read_file(path("table.xls")), "old table");
}

TEST_F(Commands, FailedTabulationWriteKeepsTheOldFile)
{
    start(0);
    calculate(0, "0.5", "0");
    write_file(path("table.xls"), "old table");
    hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
    hp_->queue_save_path(path("table.xls"));
    hp_->queue_message_answer(MB_ANSWER_YES);
    // Yes is given but the write fails at 20 bytes; the old table must survive with no extra file
    // left.
    with_small_file_limit([&] { click(ID_TAB); });
    EXPECT_EQ(messages(), std::vector<std::string>({"[Warning] File already exists.  Do you overwrite it ?",
                                                    "[Error] Unable to create a file to save the result."}));
    EXPECT_EQ(read_file(path("table.xls")), "old table");
    EXPECT_EQ(entries(), 1);
}

// ---------------------------------------------------------------------------
// A file rewritten in place (its directory is not writable)

// The message boxes shown, each ended by a zero byte, and back.
std::string joined(const std::vector<std::string> &boxes)
{
    // Each box is followed by a zero byte, so all of them travel as one string out of
    // as_saving_user and split restores them exactly.
    std::string out;
    for (const std::string &b : boxes)
        out += b + '\0';
    return out;
}

std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> boxes;
    // Text after the last zero byte is dropped; joined always ends every box with one, and an
    // empty list round-trips as the empty string.
    for (std::size_t at = 0, end; (end = text.find('\0', at)) != std::string::npos; at = end + 1)
        boxes.push_back(text.substr(at, end - at));
    return boxes;
}

struct in_place_case {
    const char *name;
    int jpn;
    // Selects which command the row clicks, and with it the inputs, the file name and whether a
    // range dialog is queued.
    int command;        // ID_SAVE or ID_TAB
    int esc_after;      // -1: Esc never pressed
    bool reserve_fails; // the disk is full when the new bytes are to be copied
    // Byte count of the existing file, filled with 'o' after a leading 'O'.
    std::size_t old_size;
    std::initializer_list<const char *> boxes;
    const char *result;  // fixture of the file afterwards; null: the old file
};

// The expected texts shared by the in-place rows and the missing-folder test.
const char *const OVERWRITE = "[Warning] File already exists.  Do you overwrite it ?";
const char *const OVERWRITE_JA = "[警告] ファイルは既に存在します.  上書きしますか?";
const char *const NOT_CREATED = "[Error] Unable to create a file to save the result.";
const char *const NOT_CREATED_JA = "[エラー] 結果を保存するためのファイルを作成できません.";
const char *const SAVED_TAB =
    "[Success] The result has been saved in the file\n  $PATH.\nDouble click the file, then you can read the result.";

const in_place_case in_place_cases[] = {
    {"Save", 0, ID_SAVE, -1, false, 12, {OVERWRITE, "[Information] The result has been saved in the file\n  $PATH."},
     "txt_mode0_en.bin"},
    {"Save over a longer file", 0, ID_SAVE, -1, false, 5000,
     {OVERWRITE, "[Information] The result has been saved in the file\n  $PATH."}, "txt_mode0_en.bin"},
    {"Save, disk full", 0, ID_SAVE, -1, true, 12, {OVERWRITE, NOT_CREATED}, nullptr},
    {"Save, disk full, Japanese", 1, ID_SAVE, -1, true, 12, {OVERWRITE_JA, NOT_CREATED_JA}, nullptr},
    {"Tabulation", 0, ID_TAB, -1, false, 12, {OVERWRITE, SAVED_TAB}, "xls_run_en.bin"},
    {"Tabulation over a longer file", 0, ID_TAB, -1, false, 5000, {OVERWRITE, SAVED_TAB}, "xls_run_en.bin"},
    // a stopped run keeps its finished rows
    {"Tabulation stopped by Esc", 0, ID_TAB, 0, false, 5000,
     {OVERWRITE, "[Interruption] The calculation has been interrupted."}, "xls_esc_en.bin"},
    {"Tabulation, disk full", 0, ID_TAB, -1, true, 12, {OVERWRITE, NOT_CREATED}, nullptr},
    {"Tabulation, disk full, Japanese", 1, ID_TAB, -1, true, 5000, {OVERWRITE_JA, NOT_CREATED_JA}, nullptr},
};

TEST_F(Commands, InPlaceKeepsTheOldFileUntilTheNewOneHasRoom)
{
    for (const in_place_case &c : in_place_cases) {
        SCOPED_TRACE(c.name);
        tmp_.empty();
        start(c.jpn);
        const bool tab = c.command == ID_TAB;
        if (tab) {
            calculate(0, "0.5", "0");
            hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
            hp_->set_esc_after(c.esc_after);
        } else {
            calculate(0, "2.5", "7");
        }
        const std::string target = path(tab ? "table.xls" : "result.txt");
        // The leading 'O' makes the old bytes distinguishable from a file merely padded with 'o'.
        std::string old(c.old_size, 'o');
        old[0] = 'O';
        write_file(target, old);
        // The inode before the save, compared afterwards to show the same file was rewritten, not
        // replaced.
        struct stat before {};
        ASSERT_EQ(stat(target.c_str(), &before), 0);
        // The file stays writable by the saving user but its directory becomes read and execute
        // only, so no new file can be made beside it and the program must rewrite the existing one
        // in place.
        ASSERT_TRUE(give_to_saving_user(target, 0644));
        ASSERT_TRUE(give_to_saving_user(dir_, 0555));
        // Set for the disk-full rows: reserving room for the new bytes then fails with ENOSPC.
        hp_->reserve_fails = c.reserve_fails;
        hp_->queue_save_path(target);
        hp_->queue_message_answer(MB_ANSWER_YES);

        // The click runs as the saving user; its boxes are read inside the call and returned as
        // one joined string.
        std::optional<std::string> boxes = as_saving_user([&] {
            click(c.command);
            return joined(messages());
        });
        // The directory is made writable again so the next row and the fixture can remove its
        // files.
        chmod(dir_.c_str(), 0755);

        ASSERT_TRUE(boxes.has_value());
        EXPECT_EQ(split(*boxes), expected(c.boxes, target));
        if (c.result)
            EXPECT_EQ(read_file(target), fixture(c.result));
        else
            EXPECT_TRUE(read_file(target) == old);
        struct stat after {};
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, rewritten
        // Only the target remains; no scratch file is left in the directory.
        EXPECT_EQ(entries(), 1);
    }
}

// A path whose folder does not exist lies on the disk of the nearest folder
// that does: no remote-disk refusal, but the general save failure, and
// nothing made.
TEST_F(Commands, MissingFolderIsTheGeneralSaveFailure)
{
    for (int command : {ID_SAVE, ID_TAB})
        for (int jpn : {0, 1}) {
            SCOPED_TRACE(std::to_string(command) + (jpn ? " Japanese" : ""));
            tmp_.empty();
            start(jpn);
            // Drive kind and free space now come from the real file system, which the program
            // queries for the nearest existing folder.
            hp_->real_disk = true;
            if (command == ID_TAB) {
                calculate(0, "0.5", "0");
                hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
            } else {
                calculate(0, "2.5", "7");
            }
            hp_->queue_save_path(path(command == ID_TAB ? "no-such-folder/table.xls" : "no-such-folder/x.txt"));
            click(command);
            EXPECT_EQ(messages(), std::vector<std::string>{jpn ? NOT_CREATED_JA : NOT_CREATED});
            // Nothing is created, not even the missing folder.
            EXPECT_EQ(entries(), 0);
        }
}

TEST_F(Commands, TabulationDialogThatCannotBeShown)
{
    for (int jpn : {0, 1}) {
        start(jpn);
        calculate(0, "0.5", "0");
        // run_dialog now returns -1 without showing anything.
        hp_->dialogs_fail = true;
        click(ID_TAB);
        // The Tabulation command has its own wording for this failure, differing from About's.
        EXPECT_EQ(messages(), std::vector<std::string>{jpn ? "[システム・エラー] ダイアログを表示できません"
                                                           : "[System Error] Unable to display dialog"});
        // With no dialog to own it, the box is system modal and has no owner.
        EXPECT_EQ(hp_->boxes[0].flags, (unsigned)(MB_ICON_ERROR | MB_SYSTEM_MODAL | MB_NO_OWNER));
    }
}

// The dialog of the mode and language, with the presets of the mode.
TEST_F(Commands, TabulationDialogOfTheModeAndItsPresets)
{
    struct {
        int jpn, mode;
        const char *name, *tmin, *tmax;
    } cases[] = {
        {0, 0, "SPECIALSET_DLG0", "0", "10"},
        {0, 1, "SPECIALSET_DLG1", "0.1", "1.0"},
        {1, 0, "SPECIALSET_DLG_J0", "0", "10"},
        {1, 1, "SPECIALSET_DLG_J1", "0.1", "1.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        start(c.jpn);
        calculate(c.mode, "0.5", "0");
        // No edits are set and Cancel is pressed, so the run is abandoned after the presets are
        // recorded.
        hp_->queue_dialog({{}, false});
        click(ID_TAB);
        ASSERT_EQ(hp_->dialogs.size(), 1u);
        // The dialog chosen depends on both the language and the mode.
        EXPECT_EQ(hp_->dialogs[0], c.name);
        EXPECT_STREQ(szTabMinDefault, c.tmin);
        EXPECT_STREQ(szTabMaxDefault, c.tmax);
        EXPECT_EQ(bTabCancelled, 1);
    }
}

// What the range dialog shows at its start.
TEST_F(Commands, RangeDialogPresets)
{
    for (int mode : {0, 1}) {
        start(0);
        calculate(mode, "0.5", "0");
        hp_->queue_dialog({{}, false});
        click(ID_TAB);
        // dialog_texts holds what each control showed right after the dialog's start, taken by the
        // recording procedure.
        EXPECT_EQ(hp_->dialog_texts[ID_TAB_MIN], mode ? "0.1" : "0");
        EXPECT_EQ(hp_->dialog_texts[ID_TAB_MAX], mode ? "1.0" : "10");
        // The seven counts are offered in order and 100, item 3, is preselected.
        EXPECT_EQ(hp_->dialog_texts[ID_TAB_DIV], "10|20|50|[100]|200|500|1000");
        EXPECT_EQ(hp_->dialog_texts[DLG_ID_CANCEL], "Cancel");
    }
}

// The range edits run the tabulated input's filter and are read up to 15
// characters; the divisions list offers the seven counts, 100 first.
TEST_F(Commands, RangeDialogFiltersAndDivisions)
{
    struct {
        const char *typed;
        int div_index;
        double dMin;
        int divisions;
    } cases[] = {
        {"1.5", 0, 1.5, 10},
        {"1.5.", 1, 1.5, 20},
        {"1e", 2, 1, 50},
        {".", 3, 0, 100},
        {"1.2345678901234567", 4, 1.2345678901234, 200},
        {"2", 5, 2, 500},
        {"2", 6, 2, 1000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        start(0);
        calculate(0, "0.5", "0");
        hp_->queue_dialog({{{ID_TAB_MIN, c.typed}, {ID_TAB_MAX, "3"}, {ID_TAB_DIV, "#" + std::to_string(c.div_index)}},
                           true});
        // Cancel in the save dialog after OK: the range values have already been read and stored.
        hp_->queue_save_path(std::nullopt);
        click(ID_TAB);
        // The filter keeps a valid number: "1.5." reads as 1.5, "1e" as 1, "." as 0, and the
        // 18-character text is read to its first 15 characters, 1.2345678901234.
        EXPECT_DOUBLE_EQ(dTabMin, c.dMin);
        EXPECT_EQ(nDivisions, c.divisions);
    }
    // Nothing chosen: the preselected 100.
    start(0);
    calculate(0, "0.5", "0");
    // OK without editing anything: the presets 0 and 10 and the preselected 100 divisions are
    // taken.
    hp_->queue_dialog({{}, true});
    hp_->queue_save_path(std::nullopt);
    click(ID_TAB);
    EXPECT_EQ(nDivisions, 100);
    EXPECT_EQ(dTabMin, 0);
    EXPECT_EQ(dTabMax, 10);
}

// ---------------------------------------------------------------------------
// About and the readme

struct about_case {
    const char *name;
    int jpn;
    int press_readme;   // the dialog's Cancel identifier 2: "ReadMe", or Esc
    // Nonzero writes TESTCALC.TXT into the program directory before the window opens.
    int readme_exists;
    // Nonzero makes starting the text viewer fail.
    int viewer_fails;
    const char *dialog;
    std::initializer_list<const char *> boxes;
    // Nonzero expects exactly one viewer start, on the readme's path.
    int viewer_started;
};

const about_case about_cases[] = {
    {"Close", 0, 0, 1, 0, "ABOUT_DLG", {}, 0},
    {"Close, Japanese", 1, 0, 1, 0, "ABOUT_DLG_J", {}, 0},
    {"ReadMe", 0, 1, 1, 0, "ABOUT_DLG", {}, 1},
    {"ReadMe, Japanese", 1, 1, 1, 0, "ABOUT_DLG_J", {}, 1},
    {"ReadMe without the readme", 0, 1, 0, 0, "ABOUT_DLG",
     {"[Error] Install the readme file (TESTCALC.TXT)\nin the same directory."}, 0},
    {"ReadMe without the readme, Japanese", 1, 1, 0, 0, "ABOUT_DLG_J",
     {"[エラー] 説明ファイル(TESTCALC.TXT)を、本フォルダに\nインストールしてください."}, 0},
    {"viewer fails", 0, 1, 1, 1, "ABOUT_DLG", {"[Error] Unable to open the readme file (TESTCALC.TXT) in a text viewer."},
     0},
    {"viewer fails, Japanese", 1, 1, 1, 1, "ABOUT_DLG_J", {"[エラー] 説明ファイル(TESTCALC.TXT)をテキストビューアで開けません."},
     0},
};

TEST_F(Commands, AboutTable)
{
    for (const about_case &c : about_cases) {
        SCOPED_TRACE(c.name);
        tmp_.empty();
        // The readme must be in the directory that start sets as the program directory.
        if (c.readme_exists)
            write_file(path("TESTCALC.TXT"), "readme");
        start(c.jpn);
        hp_->viewer_fails = c.viewer_fails;
        // OK is the Close button; Cancel is identifier 2, the ReadMe button.
        hp_->queue_dialog({{}, !c.press_readme});
        click(ID_ABOUT);
        ASSERT_EQ(hp_->dialogs.size(), 1u);
        EXPECT_EQ(hp_->dialogs[0], c.dialog);
        // The About texts hold no $PATH, so the empty replacement leaves them unchanged.
        EXPECT_EQ(messages(), expected(c.boxes, ""));
        for (const auto &b : hp_->boxes)
            EXPECT_EQ(b.flags, (unsigned)(MB_ICON_ERROR | MB_NO_OWNER));
        EXPECT_EQ(hp_->viewer_starts, c.viewer_started ? std::vector<std::string>{path("TESTCALC.TXT")}
                                                        : std::vector<std::string>{});
    }
}

// The readme opens only after the dialog has closed: the dialog posts it.
TEST_F(Commands, ReadMeOpensAfterTheDialog)
{
    write_file(path("TESTCALC.TXT"), "readme");
    start(0);
    hp_->queue_dialog({{}, false});
    // hp_->click does not pump, so the viewer cannot have started yet; it starts only when the
    // message the dialog posted is pumped.
    hp_->click(ID_ABOUT);
    EXPECT_TRUE(hp_->viewer_starts.empty());
    hp_->pump();
    EXPECT_EQ(hp_->viewer_starts.size(), 1u);
}

TEST_F(Commands, AboutDialogThatCannotBeShown)
{
    for (int jpn : {0, 1}) {
        start(jpn);
        hp_->dialogs_fail = true;
        click(ID_ABOUT);
        // About has its own wording for this failure, differing from Tabulation's.
        EXPECT_EQ(messages(), std::vector<std::string>{jpn ? "[システム・エラー] ダイヤログを表示できません."
                                                           : "[System Error] Unable to open a dialog box."});
        EXPECT_EQ(hp_->boxes[0].flags, (unsigned)(MB_ICON_ERROR | MB_SYSTEM_MODAL | MB_NO_OWNER));
    }
}

// A program's own About template: its further statics get the texts of
// about.aStatic in the user's language.
TEST_F(Commands, AboutFurtherTexts)
{
    // Both templates share these controls; the static with id 120 is empty in the template and
    // must get its text from the description.
    static const dialog_control controls[] = {
        {DCTL_BUTTON, 1, "Close", 105, 100, 50, 15, DSTYLE_DEFAULT},
        {DCTL_BUTTON, 2, "ReadMe", 35, 100, 50, 15, 0},
        {DCTL_STATIC, -1, "Test Calculator (V 1.00)", 10, 7, 170, 13, DSTYLE_CENTER},
        {DCTL_STATIC, 120, "", 10, 30, 170, 30, 0},
    };
    static const dialog_template about[] = {
        {"ABOUT_DLG", "About", "Helv", 8, CHARSET_DEFAULT, 190, 122, controls, 4},
        {"ABOUT_DLG_J", "御案内", "ＭＳ Ｐゴシック", 9, CHARSET_SHIFTJIS, 190, 122, controls, 4},
    };
    // Only the full templates are set; the rest of the table stays empty.
    static const template_table table = {.aFull = about};
    // Built once: a copy of the test description with its own templates and a first further static
    // for id 120 in both languages.
    static calculator_desc desc = [] {
        calculator_desc d = desc_FILECALC;
        d.pTemplates = &table;
        d.about.aStatic[0] = {120, "[ 0 <= x <= 10 ]", "[ 0 <= x <= 10 ] の範囲"};
        return d;
    }();
    for (int jpn : {0, 1}) {
        start(jpn, desc);
        hp_->queue_dialog({{}, true});
        click(ID_ABOUT);
        EXPECT_EQ(hp_->dialogs, std::vector<std::string>{jpn ? "ABOUT_DLG_J" : "ABOUT_DLG"});
        EXPECT_EQ(hp_->dialog_texts[120], jpn ? "[ 0 <= x <= 10 ] の範囲" : "[ 0 <= x <= 10 ]");
        // Buttons keep their template texts; only the further static is filled in.
        EXPECT_EQ(hp_->dialog_texts[1], "Close");
    }
}

// ---------------------------------------------------------------------------
// Templates

struct template_control_case {
    const char *name;
    const char *caption, *face;
    int height, cx, cy;
    int id;  // a control of the template (-1: the title static)
    dlg_ctl_kind kind;
    const char *text;
    int x, y, w, h;
    unsigned style;
};

const template_control_case template_cases[] = {
    {"ABOUT_DLG", "About", "Helv", 8, 190, 97, 1, DCTL_BUTTON, "Close", 105, 75, 50, 15, DSTYLE_DEFAULT},
    {"ABOUT_DLG", "About", "Helv", 8, 190, 97, 2, DCTL_BUTTON, "ReadMe", 35, 75, 50, 15, 0},
    {"ABOUT_DLG", "About", "Helv", 8, 190, 97, -1, DCTL_STATIC, "Test Calculator (V 1.00)", 10, 7, 170, 13,
     DSTYLE_CENTER},
    {"ABOUT_DLG", "About", "Helv", 8, 190, 97, 108, DCTL_ICON, "", 162, 72, 20, 20, 0},
    {"ABOUT_DLG_J", "御案内", "ＭＳ Ｐゴシック", 9, 154, 97, 1, DCTL_BUTTON, "閉じる", 72, 75, 50, 15, DSTYLE_DEFAULT},
    {"ABOUT_DLG_J", "御案内", "ＭＳ Ｐゴシック", 9, 154, 97, 2, DCTL_BUTTON, "使い方", 10, 75, 50, 15, 0},
    {"ABOUT_DLG_J", "御案内", "ＭＳ Ｐゴシック", 9, 154, 97, -1, DCTL_STATIC, "テスト計算機 (V 1.00)", 10, 7, 134, 13,
     DSTYLE_CENTER},
    {"ABOUT_DLG_J", "御案内", "ＭＳ Ｐゴシック", 9, 154, 97, 108, DCTL_ICON, "", 129, 70, 20, 20, 0},
    {"SPECIALSET_DLG0", "Tabulation", "Helv", 8, 140, 110, DLG_ID_OK, DCTL_BUTTON, "OK", 10, 90, 50, 15, 0},
    {"SPECIALSET_DLG0", "Tabulation", "Helv", 8, 140, 110, DLG_ID_CANCEL, DCTL_BUTTON, "Cancel", 80, 90, 50, 15,
     DSTYLE_DEFAULT},
    {"SPECIALSET_DLG0", "Tabulation", "Helv", 8, 140, 110, 110, DCTL_EDIT, "", 10, 16, 70, 12, DSTYLE_BORDER},
    {"SPECIALSET_DLG0", "Tabulation", "Helv", 8, 140, 110, 111, DCTL_EDIT, "", 10, 43, 70, 12, DSTYLE_BORDER},
    {"SPECIALSET_DLG0", "Tabulation", "Helv", 8, 140, 110, 112, DCTL_COMBO, "", 10, 70, 50, 100, 0},
    {"SPECIALSET_DLG_J1", "表作成", "ＭＳ Ｐゴシック", 9, 140, 110, DLG_ID_CANCEL, DCTL_BUTTON, "ｷｬﾝｾﾙ", 80, 90, 50, 15,
     DSTYLE_DEFAULT},
};

TEST(Templates, ControlsTable)
{
    // do_find_template reads its templates through g_desc, so the description is set without
    // opening a window.
    g_desc = &desc_FILECALC;
    for (const template_control_case &c : template_cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.id) + " " + c.text);
        const dialog_template *tpl = do_find_template(c.name);
        ASSERT_NE(tpl, nullptr);
        EXPECT_STREQ(tpl->caption, c.caption);
        EXPECT_STREQ(tpl->font_face, c.face);
        EXPECT_EQ(tpl->font_height, c.height);
        EXPECT_EQ(tpl->cx, c.cx);
        EXPECT_EQ(tpl->cy, c.cy);
        const dialog_control *found = nullptr;
        // Both id and kind must match; if several controls match, the last one is checked.
        for (int i = 0; i < tpl->nControls; i++)
            if (tpl->controls[i].id == c.id && tpl->controls[i].kind == c.kind)
                found = &tpl->controls[i];
        ASSERT_NE(found, nullptr);
        EXPECT_STREQ(found->text, c.text);
        EXPECT_EQ(found->x, c.x);
        EXPECT_EQ(found->y, c.y);
        EXPECT_EQ(found->cx, c.w);
        EXPECT_EQ(found->cy, c.h);
        EXPECT_EQ(found->style, c.style);
    }
}

// The labels of the range dialogs name the tabulated variable.
TEST(Templates, RangeLabels)
{
    g_desc = &desc_FILECALC;
    struct {
        const char *name;
        const char *labels[3];
        int width;
    } cases[] = {
        {"SPECIALSET_DLG0",
         {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"},
         120},
        {"SPECIALSET_DLG1",
         {"Minimum value of variable q:", "Maximum value of variable q:", "Number of equal spaced division:"},
         120},
        {"SPECIALSET_DLG_J0", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}, 90},
    };
    for (const auto &c : cases) {
        const dialog_template *tpl = do_find_template(c.name);
        ASSERT_NE(tpl, nullptr);
        std::vector<const dialog_control *> statics;
        for (int i = 0; i < tpl->nControls; i++)
            if (tpl->controls[i].kind == DCTL_STATIC)
                statics.push_back(&tpl->controls[i]);
        ASSERT_EQ(statics.size(), 3u) << c.name;
        // The three labels lie in template order at these heights; English labels are 120 wide,
        // Japanese ones 90.
        const int ys[] = {5, 32, 59};
        for (int i = 0; i < 3; i++) {
            EXPECT_STREQ(statics[i]->text, c.labels[i]);
            EXPECT_EQ(statics[i]->y, ys[i]);
            EXPECT_EQ(statics[i]->cx, c.width);
        }
    }
    // A name with no template gives null.
    EXPECT_EQ(do_find_template("SPECIALSET_DLG9"), nullptr);
}

// A description may name the dialog's variable itself, where the .xls
// column alone is too short ("p (deg)" beside the column " p").
TEST(Templates, RangeLabelsOfTheDescriptionsVariable)
{
    tab_desc tab = *desc_FILECALC.tabInfo;
    tab.szDlgVariable = "x (deg)";
    calculator_desc desc = desc_FILECALC;
    desc.tabInfo = &tab;
    // With no templates of its own, the description's standard templates are built from it,
    // including the new variable name.
    desc.pTemplates = nullptr;  // the standard templates, built from the description
    g_desc = &desc;
    for (const auto &[name, label] : {std::pair{"SPECIALSET_DLG0", "Minimum value of variable x (deg):"},
                                      std::pair{"SPECIALSET_DLG_J0", "変数 x (deg) の最小値:"}}) {
        const dialog_template *tpl = do_find_template(name);
        ASSERT_NE(tpl, nullptr);
        const dialog_control *first = nullptr;
        // The loop ends at the first static, the minimum's label.
        for (int i = 0; i < tpl->nControls && !first; i++)
            if (tpl->controls[i].kind == DCTL_STATIC)
                first = &tpl->controls[i];
        ASSERT_NE(first, nullptr);
        EXPECT_STREQ(first->text, label);
    }
    // desc is local to this test, so g_desc is set back before it goes out of scope.
    g_desc = &desc_FILECALC;
}

}  // namespace
