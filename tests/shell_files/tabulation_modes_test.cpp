// Tabulations that differ by mode and lists a program bounds or a kernel
// ends, on the test description with such a tabulation in place of its own.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "commands_fixture.h"
#include "format.h"
#include "input.h"
#include "shell_state.h"
#include "tabulation.h"

namespace {

// The message of a saved tabulation; $PATH is replaced by the file's path through replace_all
// before comparing.
const std::string kSuccess =
    "[Success] The result has been saved in the file\n  $PATH.\nDouble click the file, then you can read the result.";
const std::string kInterrupted = "[Interruption] The calculation has been interrupted.";

// "k<TAB>1.000000E+<k>" CR LF for k = first ... last: F(1,k) = 10^k.
std::string power_rows(int first, int last)
{
    // Example: power_rows(2, 3) gives "2\t1.000000E+02\r\n3\t1.000000E+03\r\n"; %02d keeps a
    // one-digit exponent two digits wide, as E+05.
    std::string rows;
    for (int k = first; k <= last; k++) {
        char line[40];
        std::snprintf(line, sizeof line, "%d\t1.000000E+%02d\r\n", k, k);
        rows += line;
    }
    return rows;
}

// Passes k times x to do_make_szResult_string, which fills szResult; the expected rows read 10^(k
// x), so k = 3, x = 1 gives 1.000000E+03.
void calc_power_of_ten() { do_make_szResult_string(dFileK * dFileX); }

// Mode 0: the test description's range over x (110, 111, 112); mode 1: a
// list over k (114, 115) with x fixed, F = 10^(k x) in both.
tab_desc two_dialogs()
{
    // A copy, so the test description's own tabulation stays as it is for other tests.
    tab_desc t = *desc_FILECALC.tabInfo;
    // With this prepare the list dialog's first combo (114) offers choices that start 0, 1, 2 with
    // 0 selected, as DialogOfEachMode checks.
    t.pfnTabPrepare = offer_0_to_20;
    // Mode 1 gets a list dialog: its first value from combo 114 and its division count from combo
    // 115.
    t.aModeDialog[1] = {.nDlgKind = DLG_LIST, .idTabMin = 114, .idTabDivisions = 115};
    // In mode 1 the tabulated input is input 1, k, while x stays as typed.
    t.aiTabInput[1] = 1;
    // Integer points, so the k column reads "2" rather than a formatted real.
    t.anXlsPointFormat[1] = NUM_INTEGER;
    t.aszXlsColumns[1][0] = " k";
    t.aszXlsColumns[1][1] = " F(q,k)";
    t.abTabClamp[1] = 0;
    t.altXlsMethod[0] = {};
    return t;
}

// Built once; the templates and the mode-1 kernel are set again on every call, so each test gets
// them even if an earlier one changed the variant.
variant &two_dialogs_variant()
{
    static variant v(two_dialogs(), nullptr, 0);
    v.desc.pTemplates = nullptr;
    v.desc.calc.apfnKernel[1] = calc_power_of_ten;
    return v;
}

// Five lines, title, blank, the k line, blank and column heads, which the 5 header lines of the
// range file count.
const std::string kHeadX = "TEST FUNCTION F(x,k)\r\n\r\n k = 3\r\n\r\n x\t F(x,k)\r\n";
// Three lines, with no k line since k is itself the tabulated input.
const std::string kHeadK = "TEST FUNCTION F(q,k)\r\n\r\n k\t F(q,k)\r\n";

TEST_F(Commands, DialogOfEachMode)
{
    start(0, two_dialogs_variant().desc);
    hp_->paste(ID_X, "1");
    hp_->paste(ID_K, "3");
    // Range 0 to 1 with the first division choice, 10 divisions: 11 rows at x = 0, 0.1, ..., 1.
    hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
    hp_->queue_save_path(path("range.xls"));
    click(ID_TAB);
    EXPECT_EQ(messages(), std::vector<std::string>{replace_all(kSuccess, "$PATH", path("range.xls"))});
    std::vector<std::string> lines = file_lines(read_file(path("range.xls")));
    ASSERT_EQ(lines.size(), 5u + 11u);
    // The last row, x = 1 with k = 3, is 10^3.
    EXPECT_EQ(lines[15], "1\t1.000000E+03");

    // Clears the first run's message boxes, so messages() shows only the second run's.
    hp_->boxes.clear();
    click(ID_MODE);
    hp_->paste(ID_X, "1");
    // Choice #2 of 114 makes the first k 2, and choice #0 of 115 picks 10 rows, so k runs 2 to 11,
    // as power_rows(2, 11) expects.
    hp_->queue_dialog({{{114, "#2"}, {115, "#0"}}, true});
    hp_->queue_save_path(path("list.xls"));
    click(ID_TAB);
    // Each mode's dialog is shown by its own name, one per run.
    EXPECT_EQ(hp_->dialogs, (std::vector<std::string>{"SPECIALSET_DLG0", "SPECIALSET_DLG1"}));
    EXPECT_EQ(hp_->dialog_texts[114].substr(0, 8), "[0]|1|2|");
    // The division combo lists its choices with the default, 100, in brackets.
    EXPECT_EQ(hp_->dialog_texts[115], "10|20|50|[100]|200|500|1000");
    EXPECT_EQ(messages(), std::vector<std::string>{replace_all(kSuccess, "$PATH", path("list.xls"))});
    EXPECT_EQ(read_file(path("list.xls")), kHeadK + power_rows(2, 11));
}

// ---------------------------------------------------------------------------
// Lists: a bound from the program, the end note, a kernel status

int last_5() { return 5; }
void write_end_note(std::FILE *file) { std::fputs("\r\n note\r\n", file); }
// 10^k, with a status from k = 7 on.
void calc_power_until_7()
{
    // From k = 7 on the kernel sets a status: in the cases below the rows stop after k = 6 while
    // nLastRow stays at the list's planned last row.
    calc_power_of_ten();
    if (dFileK >= 7)
        nTabStatus = 1;
}

// The mode-1 list of two_dialogs with a bound, an end note and a kernel.
const calculator_desc &list_with(value_fn last, file_fn note, kernel_fn kernel)
{
    // A deque keeps references to its earlier elements valid as new ones are added, so each case's
    // description below stays usable while later cases are built.
    static std::deque<variant> made;
    variant &v = made.emplace_back(two_dialogs(), nullptr, 0);
    v.tab.apfnListLast[1] = last;
    v.tab.apfnWriteEndNote[1] = note;
    v.desc.pTemplates = nullptr;
    v.desc.calc.apfnKernel[1] = kernel;
    return v.desc;
}

struct list_case {
    const char *name;
    const calculator_desc *desc;
    // A row index: Esc comes after that row, which is still written.
    int esc_after;  // -1: no Esc
    std::string file;
    // The expected nLastRow, a row index from 0: k = 2 to 11 gives 9, and the bound 5 gives rows k
    // = 2 to 5, so 3.
    int last_row;
    bool interrupted;
};

TEST_F(Commands, ListBoundsNotesAndStatuses)
{
    const std::string note = "\r\n note\r\n";
    // Esc after row 3, the bound's last row, still leaves every row and the note; Esc after row 2
    // leaves rows k = 2 to 4 and no note.
    const list_case cases[] = {
        {"no bound", &list_with(nullptr, nullptr, calc_power_of_ten), -1, kHeadK + power_rows(2, 11), 9, false},
        {"cut at its bound", &list_with(last_5, nullptr, calc_power_of_ten), -1, kHeadK + power_rows(2, 5), 3, false},
        {"note after the last row", &list_with(last_5, write_end_note, calc_power_of_ten), -1,
         kHeadK + power_rows(2, 5) + note, 3, false},
        {"Esc during the last row", &list_with(last_5, write_end_note, calc_power_of_ten), 3,
         kHeadK + power_rows(2, 5) + note, 3, true},
        {"Esc before the last row", &list_with(last_5, write_end_note, calc_power_of_ten), 2,
         kHeadK + power_rows(2, 4), 3, true},
        {"status without a note", &list_with(nullptr, nullptr, calc_power_until_7), -1, kHeadK + power_rows(2, 6), 9,
         false},
        {"status with its note", &list_with(nullptr, write_end_note, calc_power_until_7), -1,
         kHeadK + power_rows(2, 6) + note, 9, false},
    };
    for (const list_case &c : cases) {
        SCOPED_TRACE(c.name);
        tmp_.empty();
        start(0, *c.desc);
        // Switches to mode 1, the list over k, before each run.
        click(ID_MODE);
        hp_->paste(ID_X, "1");
        hp_->queue_dialog({{{114, "#2"}, {115, "#0"}}, true});
        hp_->queue_save_path(path("list.xls"));
        hp_->set_esc_after(c.esc_after);
        click(ID_TAB);
        EXPECT_EQ(read_file(path("list.xls")), c.file);
        EXPECT_EQ(nLastRow, c.last_row);
        EXPECT_EQ(messages(), std::vector<std::string>{c.interrupted ? kInterrupted
                                                                     : replace_all(kSuccess, "$PATH", path("list.xls"))});
    }
}

// ---------------------------------------------------------------------------
// A prepare that refuses: its message, no dialog, no file

int refuse_combos()
{
    // Shows an information box in the current language and returns CHECK_FAIL, which stops the
    // tabulation before any dialog or file.
    do_message_info("Improper value(s) in combo-box(es).", "コンボボックスの値が不適切です.");
    return CHECK_FAIL;
}

TEST_F(Commands, RefusingPrepare)
{
    static variant v = [] {
        tab_desc t = *desc_FILECALC.tabInfo;
        t.pfnTabPrepare = refuse_combos;
        return variant(t, nullptr, 0);
    }();
    // Repointed on each use, so the description reads this variant's own tabulation and the test
    // description's dialog templates.
    v.desc.tabInfo = &v.tab;
    v.desc.pTemplates = desc_FILECALC.pTemplates;
    for (int jpn : {0, 1}) {
        SCOPED_TRACE(jpn);
        start(jpn, v.desc);
        // A calculation first, so the run starts from a computed result in mode 0.
        calculate(0, "1", "3");
        hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
        hp_->queue_save_path(path("refused.xls"));
        click(ID_TAB);
        EXPECT_TRUE(hp_->dialogs.empty());
        EXPECT_EQ(messages(), std::vector<std::string>{jpn ? "[お知らせ] コンボボックスの値が不適切です."
                                                           : "[Information] Improper value(s) in combo-box(es)."});
        // The refused run creates no file in the test directory.
        EXPECT_EQ(tmp_.entries(), 0);
    }
}

// ---------------------------------------------------------------------------
// Mode controls after a run: as they were before it

bool mode_enabled_in_run;
void calc_recording_mode_box()
{
    // Records whether the mode control is enabled while a row is computed.
    mode_enabled_in_run = platform().main_controls().is_enabled(ID_MODE);
    calc_power_of_ten();
}

TEST_F(Commands, ModeControlsGetBackTheirState)
{
    static variant v = [] {
        variant w(*desc_FILECALC.tabInfo, nullptr, 0);
        w.desc.calc.apfnKernel[0] = calc_recording_mode_box;
        return w;
    }();
    v.desc.tabInfo = &v.tab;
    v.desc.pTemplates = desc_FILECALC.pTemplates;
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        tmp_.empty();
        start(0, v.desc);
        calculate(0, "1", "3");
        hp_->main_controls().enable(ID_MODE, enabled);
        // Preset to true, so only the kernel's recording can make it false.
        mode_enabled_in_run = true;
        hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
        hp_->queue_save_path(path("modes.xls"));
        click(ID_TAB);
        // During the run the mode control is disabled; afterwards it is back to the state set
        // before the run, not simply enabled.
        EXPECT_FALSE(mode_enabled_in_run);
        EXPECT_EQ(hp_->main_controls().is_enabled(ID_MODE), enabled);
        EXPECT_TRUE(hp_->main_controls().is_enabled(ID_CALC));
    }
}

// ---------------------------------------------------------------------------
// A hidden result: written on the first row, kept to the end for the note,
// counted by Save

char szHidden[RESULT_SIZE];

void calc_with_hidden()
{
    calc_power_of_ten();
    // Only the first row, row count 0, writes the hidden result, so szHidden keeps that row's
    // value through the later rows for the end note.
    if (nRowCount == 0)
        do_make_result_string(szHidden, dFileK * dFileX);
}

void write_hidden_note(std::FILE *file)
{
    // The note line reads " Note: H =" followed by the hidden result, with CR LF.
    std::fputs("\r\n Note: H =", file);
    std::fputs(szHidden, file);
    std::fputs("\r\n", file);
}

variant &hidden_variant()
{
    // The test description's own result and a hidden one with no control (idCtl 0) kept in
    // szHidden under its text label.
    static const result_desc results[] = {
        desc_FILECALC.aResult[0],
        {.idCtl = 0, .pszResult = szHidden, .nResultSize = RESULT_SIZE, .aszTxtLabel = {"   Note: H = "}},
    };
    static variant v = [] {
        variant w(*desc_FILECALC.tabInfo, nullptr, 0);
        w.tab.apfnWriteEndNote[0] = write_hidden_note;
        w.desc.aResult = results;
        w.desc.calc.apfnKernel[0] = calc_with_hidden;
        return w;
    }();
    v.desc.tabInfo = &v.tab;
    v.desc.pTemplates = desc_FILECALC.pTemplates;
    return v;
}

TEST_F(Commands, HiddenResultSurvivesTheRows)
{
    start(0, hidden_variant().desc);
    hp_->paste(ID_X, "1");
    hp_->paste(ID_K, "2");
    // x from 1 to 2 in 10 divisions with k = 2: 11 rows from 10^2 to 10^4, after 6 header lines
    // and before a blank line and the note.
    hp_->queue_dialog({{{ID_TAB_MIN, "1"}, {ID_TAB_MAX, "2"}, {ID_TAB_DIV, "#0"}}, true});
    hp_->queue_save_path(path("hidden.xls"));
    click(ID_TAB);
    std::vector<std::string> lines = file_lines(read_file(path("hidden.xls")));
    ASSERT_EQ(lines.size(), 6u + 11u + 2u);
    EXPECT_EQ(lines[6], "1\t1.000000E+02");
    EXPECT_EQ(lines[16], "2\t1.000000E+04");
    EXPECT_EQ(lines[18], " Note: H =1.000000E+02");
    EXPECT_STREQ(szHidden, "1.000000E+02");
    // After the run the shown result is empty while the hidden one keeps the first row's value.
    EXPECT_STREQ(szResult, "");
}

TEST_F(Commands, SaveCountsTheHiddenResult)
{
    // "1E+02" twice and the 100 fixed bytes, and the 1000 the check adds.
    const struct {
        const char *name;
        std::uint64_t free_bytes;
        bool hidden_empty;
        const char *box;
    } cases[] = {
        {"one byte short", 1109, false, "[Warning] Not enough free diskspace."},
        {"just enough", 1110, false, "[Information] The result has been saved in the file\n  $PATH."},
        {"hidden empty: not tested", 1105, true, "[Information] The result has been saved in the file\n  $PATH."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        tmp_.empty();
        start(0, hidden_variant().desc);
        calculate(0, "1", "2");
        // A calculation formats the hidden result short, "1E+02", unlike the tabulation's long
        // form.
        ASSERT_STREQ(szHidden, "1E+02");
        if (c.hidden_empty)
            szHidden[0] = '\0';
        hp_->set_free_space(c.free_bytes);
        hp_->queue_save_path(path("hidden.txt"));
        click(ID_SAVE);
        EXPECT_EQ(messages(), std::vector<std::string>{replace_all(c.box, "$PATH", path("hidden.txt"))});
    }
}

// ---------------------------------------------------------------------------
// Empty edits first: every edit tested for emptiness before any range check

TEST_F(Commands, EmptyEditsFirst)
{
    static calculator_desc empty_first = [] {
        calculator_desc d = desc_FILECALC;
        // With bEmptyFirst every edit is tested for emptiness before any range check runs.
        d.calc.bEmptyFirst = 1;
        return d;
    }();
    const struct {
        const calculator_desc *desc;
        const char *x, *k;
        const char *box;  // "": none, the result shown
        const char *x_after;
    } cases[] = {
        {&empty_first, "50", "", "[Error] No numerical value in the Editbox (k)!", "50"},
        {&desc_FILECALC, "50", "", "[Information] The numerical value of x : 0 <= x <= 10", ""},
        {&empty_first, "", "3", "[Error] No numerical value in the Editbox (x)!", ""},
        {&empty_first, "50", "3", "[Information] The numerical value of x : 0 <= x <= 10", ""},
        {&empty_first, "1", "3", "", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.x) + " " + c.k + (c.desc == &empty_first ? " empty first" : ""));
        start(0, *c.desc);
        calculate(0, c.x, c.k);
        EXPECT_EQ(messages(), *c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        EXPECT_EQ(hp_->text_of(ID_X), c.x_after);
        // A result appears only when no box was shown.
        EXPECT_EQ(hp_->text_of(ID_RESULT), *c.box ? "" : "1E+03");
    }
}

// ---------------------------------------------------------------------------
// The message of a dialog that cannot be shown: the description's, or the
// shell's own

TEST_F(Commands, DialogFailureMessage)
{
    static variant own = [] {
        variant w(*desc_FILECALC.tabInfo, nullptr, 0);
        // The description's own message for a dialog that cannot be shown, in both languages,
        // ending with a period.
        w.tab.ltDlgFailMsg = {"Unable to display dialog.", "ダイアログを表示できません."};
        return w;
    }();
    own.desc.tabInfo = &own.tab;
    own.desc.pTemplates = desc_FILECALC.pTemplates;
    const struct {
        const calculator_desc *desc;
        int jpn;
        const char *box;
    } cases[] = {
        {&own.desc, 0, "[System Error] Unable to display dialog."},
        {&own.desc, 1, "[システム・エラー] ダイアログを表示できません."},
        {&desc_FILECALC, 0, "[System Error] Unable to display dialog"},
        {&desc_FILECALC, 1, "[システム・エラー] ダイアログを表示できません"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        start(c.jpn, *c.desc);
        // Makes every dialog fail, so clicking the tabulation button shows only the failure
        // message.
        hp_->dialogs_fail = true;
        click(ID_TAB);
        EXPECT_EQ(messages(), std::vector<std::string>{c.box});
    }
}

// A range run's last row is its division count.
TEST_F(Commands, RangeLastRow)
{
    start(0, two_dialogs_variant().desc);
    hp_->paste(ID_X, "1");
    hp_->paste(ID_K, "3");
    // Choice #1 is the second division count, 20: rows 0 to 20, so the last row is 20.
    hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#1"}}, true});
    hp_->queue_save_path(path("range.xls"));
    click(ID_TAB);
    EXPECT_EQ(nLastRow, 20);
}

// The pq dialog's choice moves the tabulated input only in the mode whose
// dialog it is.
TEST(TabulationModes, PqChoiceOnlyInThePqMode)
{
    tab_desc t = *desc_FILECALC.tabInfo;
    // Mode 0 gets a pq dialog on controls 113 to 115, while mode 1 keeps the default range dialog
    // and tabulates input 0.
    t.aModeDialog[0] = {.nDlgKind = DLG_PQ, .idTabMin = 113, .idTabMax = 114, .idTabDivisions = 115};
    t.aiTabInput[1] = 0;
    calculator_desc d = desc_FILECALC;
    d.tabInfo = &t;
    g_desc = &d;
    nTabPqChoice = 1;
    bFileAltMode = 0;
    // In mode 0 the pq choice, 1, names the tabulated input; in mode 1 the mode's own input, 0, is
    // used whatever the choice.
    EXPECT_EQ(do_tab_input(), 1);
    EXPECT_EQ(do_tab_dialog_of(0).idTabDivisions, 115);
    bFileAltMode = 1;
    EXPECT_EQ(do_tab_input(), 0);
    EXPECT_EQ(do_tab_dialog_of(1).nDlgKind, DLG_RANGE);
    EXPECT_EQ(do_tab_dialog_of(1).idTabMin, 110);
    // Restores the globals the test changed, so later tests see the test description in mode 0.
    bFileAltMode = 0;
    nTabPqChoice = 0;
    g_desc = &desc_FILECALC;
}

// A mode's own row size where the modes differ; the single one elsewhere.
TEST(TabulationModes, BytesPerRowOfTheMode)
{
    tab_desc t = *desc_FILECALC.tabInfo;
    t.nBytesPerRow = 50;
    t.nBytesFixed = 100;
    t.anBytesPerRow[1] = 75;
    calculator_desc d = desc_FILECALC;
    d.tabInfo = &t;
    g_desc = &d;
    // Saved and restored, since nDivisions is shared with the other tests.
    const int divisions = nDivisions;
    nDivisions = 10;
    bFileAltMode = 0;
    // 10 divisions give 11 rows: mode 0 uses the single row size, 11 * 50 + 100 = 650; mode 1 its
    // own, 11 * 75 + 100 = 925.
    EXPECT_EQ(do_tab_bytes_needed(), 11u * 50u + 100u);
    bFileAltMode = 1;
    EXPECT_EQ(do_tab_bytes_needed(), 11u * 75u + 100u);
    bFileAltMode = 0;
    nDivisions = divisions;
    g_desc = &desc_FILECALC;
}

}  // namespace

// ---------------------------------------------------------------------------
// A program's own point rule, and the empty message of the re-reading after
// the dialog where the input words it differently

// Points min + (max - min) (j / n)^2.
double squared_point(int j, int n, double lo, double hi) { return lo + (hi - lo) * j * j / ((double)n * n); }

// Copies of the test description's two inputs; k's copy gets its own message for an empty edit
// re-read after the dialog.
input_desc kOwnInputs[2];

const calculator_desc &own_rule_and_message()
{
    static variant v = [] {
        variant w(*desc_FILECALC.tabInfo, nullptr, 0);
        w.tab.pfnTabPoint = squared_point;
        return w;
    }();
    v.desc.tabInfo = &v.tab;
    v.desc.pTemplates = desc_FILECALC.pTemplates;
    // Refilled on each call, so a test that changed the copies gets them back.
    kOwnInputs[0] = desc_FILECALC.aInput[0];
    kOwnInputs[1] = desc_FILECALC.aInput[1];
    kOwnInputs[1].ltTabEmptyMsg = {"k is missing after the dialog!", "ダイアログの後 k がありません!"};
    v.desc.aInput = kOwnInputs;
    return v.desc;
}

TEST_F(Commands, OwnPointRule)
{
    start(0, own_rule_and_message());
    hp_->paste(ID_X, "1");
    hp_->paste(ID_K, "1");
    hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
    hp_->queue_save_path(path("squared.xls"));
    click(ID_TAB);
    EXPECT_EQ(messages(), std::vector<std::string>{replace_all(kSuccess, "$PATH", path("squared.xls"))});
    std::vector<std::string> lines = file_lines(read_file(path("squared.xls")));
    ASSERT_GE(lines.size(), 11u);
    // The last 11 lines are the rows; the text before each tab is its point.
    const std::vector<std::string> points(lines.end() - 11, lines.end());
    // Points 0 + (1 - 0) (j / 10)^2: j = 3 gives 9 / 100 = 0.09, j = 10 gives 1.
    const char *expected[] = {"0", "0.01", "0.04", "0.09", "0.16", "0.25", "0.36", "0.49", "0.64", "0.81", "1"};
    for (int j = 0; j <= 10; j++)
        EXPECT_EQ(points[j].substr(0, points[j].find('\t')), expected[j]) << j;
}

TEST_F(Commands, EmptyMessageOfTheRereadAfterTheDialog)
{
    for (int jpn : {0, 1}) {
        SCOPED_TRACE(jpn);
        start(jpn, own_rule_and_message());
        hp_->paste(ID_X, "1");
        // k is left empty and no save path is queued: the re-reading after the accepted dialog
        // fails with k's own message.
        hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
        click(ID_TAB);
        // The Calculation keeps the input's own message.
        click(ID_CALC);
        // The tabulation shows the input's own message; the Calculation that follows shows the
        // shell's standard one.
        EXPECT_EQ(messages(), (std::vector<std::string>{
                                  jpn ? "[エラー] ダイアログの後 k がありません!" : "[Error] k is missing after the dialog!",
                                  jpn ? "[エラー] エディットボックス (k) に数値がありません!"
                                      : "[Error] No numerical value in the Editbox (k)!"}));
        // Neither run leaves a file in the test directory.
        EXPECT_EQ(tmp_.entries(), 0);
    }
}
