// The tabulation dialogs other than the range dialog (span, list, fixed,
// pq) and the tabulation without a dialog, each on the test description
// with that tabulation in place of its own.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands_fixture.h"
#include "dialogs.h"
#include "format.h"
#include "about.h"
#include "shell_state.h"
#include "tabulation.h"
#include "tab_points.h"

namespace {

// The description's lines before the rows when no input stays fixed.
const std::string kHeadK = "TEST FUNCTION F(x,k)\r\n\r\n k\t F(x,k)\r\n";
const std::string kSuccess =
    "[Success] The result has been saved in the file\n  $PATH.\nDouble click the file, then you can read the result.";

// ---------------------------------------------------------------------------
// Span: k over every integer from the first to the last chosen

int offer_0_to_100()
{
    nTabOfferFirst = 0;
    nTabOfferLast = 100;
    nTabOfferSelMin = 0;
    nTabOfferSelMax = 10;
    return CHECK_PASS;
}

const tab_template_texts span_templates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_SPAN, .jpn = 0, .szVar = "k", .idMin = 116, .idMax = 117},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_SPAN, .jpn = 1, .szVar = "k", .idMin = 116, .idMax = 117},
};

variant &span_variant()
{
    static variant v(
        tab_desc{
            .nDlgKind = DLG_SPAN,
            .pfnTabPrepare = offer_0_to_100,
            .altDlgTemplate = {{"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"}},
            .aiTabInput = {1},
            .idTabMin = 116,
            .idTabMax = 117,
            .anXlsPointFormat = {NUM_INTEGER},
            .aszXlsColumns = {{" k", " F(x,k)"}},
            .nBytesPerRow = 50,
            .nBytesFixed = 100,
        },
        span_templates, 2);
    return v;
}

struct span_case {
    const char *name;
    std::vector<std::pair<int, std::string>> answer;
    std::uint64_t free_bytes;
    std::vector<std::string> boxes;
    std::string file;  // "": no file
};

const span_case span_cases[] = {
    {"2 to 4", {{116, "#2"}, {117, "#4"}}, 1ull << 30, {kSuccess},
     kHeadK + "2\t1.000000E+02\r\n3\t1.000000E+03\r\n4\t1.000000E+04\r\n"},
    {"one value", {{116, "#7"}, {117, "#7"}}, 1ull << 30, {kSuccess}, kHeadK + "7\t1.000000E+07\r\n"},
    {"first above last", {{116, "#5"}, {117, "#2"}}, 1ull << 30,
     {"[Error] Improper value(s) inputted to edit-box(es) of dialog-box."}, ""},
    // 3 rows: 3 x 50 + 100 bytes, and the 1000 the check adds.
    {"one byte too little", {{116, "#2"}, {117, "#4"}}, 1249, {"[Warning] Not enough free diskspace."}, ""},
    {"just enough", {{116, "#2"}, {117, "#4"}}, 1250, {kSuccess},
     kHeadK + "2\t1.000000E+02\r\n3\t1.000000E+03\r\n4\t1.000000E+04\r\n"},
};

TEST_F(Commands, SpanDialog)
{
    for (const span_case &c : span_cases) {
        SCOPED_TRACE(c.name);
        tmp_.empty();
        start(0, span_variant().desc);
        calculate(0, "1", "0");
        hp_->set_free_space(c.free_bytes);
        hp_->queue_dialog({c.answer, true});
        hp_->queue_save_path(path("span.xls"));
        click(ID_TAB);
        std::vector<std::string> want;
        for (const std::string &b : c.boxes)
            want.push_back(replace_all(b, "$PATH", path("span.xls")));
        EXPECT_EQ(messages(), want);
        EXPECT_EQ(read_file(path("span.xls")), c.file.empty() ? "<no file>" : c.file);
    }
}

// A span is checked before the fixed inputs are read again; a range after.
TEST_F(Commands, SpanCheckedBeforeTheFixedInputs)
{
    static variant span_checked = [] {
        variant w = span_variant();
        w.tab.pfnCheckFixedInputs = do_tab_check_fixed_inputs;
        return w;
    }();
    span_checked.desc.tabInfo = &span_checked.tab;
    span_checked.desc.pTemplates = &span_checked.templates;
    struct {
        const char *first, *last;
        const char *box;
    } cases[] = {
        {"#5", "#2", "[Error] Improper value(s) inputted to edit-box(es) of dialog-box."},
        {"#2", "#5", "[Error] No numerical value in the Editbox (x)!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        start(0, span_checked.desc);
        hp_->paste(ID_X, "");
        hp_->queue_dialog({{{116, c.first}, {117, c.last}}, true});
        hp_->queue_save_path(path("span.xls"));
        click(ID_TAB);
        EXPECT_EQ(messages(), std::vector<std::string>{c.box});
    }
}

TEST_F(Commands, SpanDialogShowsItsOffer)
{
    start(0, span_variant().desc);
    calculate(0, "1", "0");
    hp_->queue_dialog({{}, false});
    click(ID_TAB);
    std::string items;
    for (int k = 0; k <= 100; k++)
        items += (k ? "|" : "") + std::string(k == 0 ? "[0]" : std::to_string(k));
    EXPECT_EQ(hp_->dialog_texts[116], items);
    EXPECT_NE(hp_->dialog_texts[117].find("|[10]|"), std::string::npos);
}

TEST_F(Commands, SpanDialogPreselectsItsItems)
{
    start(1, span_variant().desc);
    calculate(0, "1", "0");
    hp_->queue_dialog({{}, true});
    hp_->queue_save_path(path("span.xls"));
    click(ID_TAB);
    EXPECT_EQ(hp_->dialogs, std::vector<std::string>{"SPECIALSET_DLG_J0"});
    EXPECT_EQ(nTabFirst, 0);
    EXPECT_EQ(nTabLast, 10);
    EXPECT_EQ(file_lines(read_file(path("span.xls"))).size(), 3u + 11u);
}

TEST_F(Commands, SpanDialogCancelAndClose)
{
    start(0, span_variant().desc);
    calculate(0, "1", "0");
    hp_->queue_dialog({{}, false});
    hp_->queue_save_path(path("span.xls"));
    click(ID_TAB);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(bTabCancelled, 1);
    EXPECT_EQ(tmp_.entries(), 0);
}

// ---------------------------------------------------------------------------
// List: k from the first value chosen, as many values as the list length

const tab_template_texts list_templates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_LIST, .jpn = 0, .szVar = "k", .idMin = 116, .idDiv = 117},
};

variant &list_variant()
{
    static variant v(
        tab_desc{
            .nDlgKind = DLG_LIST,
            .pfnTabPrepare = offer_0_to_20,
            .altDlgTemplate = {{"SPECIALSET_DLG0", nullptr}},
            .aiTabInput = {1},
            .idTabMin = 116,
            .idTabDivisions = 117,
            .anXlsPointFormat = {NUM_INTEGER},
            .aszXlsColumns = {{" k", " F(x,k)"}},
            .nBytesPerRow = 50,
            .nBytesFixed = 100,
        },
        list_templates, 1);
    return v;
}

TEST_F(Commands, ListDialog)
{
    start(0, list_variant().desc);
    calculate(0, "1", "0");
    hp_->queue_dialog({{{116, "#3"}, {117, "#0"}}, true});
    hp_->queue_save_path(path("list.xls"));
    click(ID_TAB);
    EXPECT_EQ(messages(), std::vector<std::string>{replace_all(kSuccess, "$PATH", path("list.xls"))});
    std::string want = kHeadK;
    for (int k = 3; k <= 12; k++)
        want += std::to_string(k) + "\t1.000000E+" + (k < 10 ? "0" : "") + std::to_string(k) + "\r\n";
    EXPECT_EQ(read_file(path("list.xls")), want);
    EXPECT_EQ(dTabMin, 3);
    EXPECT_EQ(nDivisions, 10);
}

// ---------------------------------------------------------------------------
// Fixed: x over the fixed range 0 to 1, divisions from the program's list

int fixed_min_enabled = -1, fixed_max_enabled = -1;
std::string fixed_min_text;

int recording_fixed_proc(Dialog &dlg, int msg, int id)
{
    int r = tabulation_fixed_dlg_proc(dlg, msg, id);
    if (msg == DLG_MSG_INIT) {
        fixed_min_enabled = dlg.is_enabled(110);
        fixed_max_enabled = dlg.is_enabled(111);
        char text[16] = {};
        dlg.get_text(110, text, 15);
        fixed_min_text = text;
    }
    return r;
}

const tab_template_texts fixed_templates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_FIXED, .jpn = 0, .szVar = "x", .idMin = 110, .idMax = 111, .idDiv = 112},
};

variant &fixed_variant()
{
    static variant v(
        tab_desc{
            .nDlgKind = DLG_FIXED,
            .altDlgTemplate = {{"SPECIALSET_DLG0", nullptr}},
            .pfnDlgProc = recording_fixed_proc,
            .aiTabInput = {0},
            .idTabMin = 110,
            .idTabMax = 111,
            .idTabDivisions = 112,
            .aszTabMinDefault = {"0"},
            .aszTabMaxDefault = {"1"},
            .anDivisions = {9, 18, 45, 90, 180, 450, 900},
            .nDefaultDivision = 3,
            .dFixedMin = 0,
            .dFixedMax = 1,
            .anXlsPointFormat = {NUM_TRIMMED},
            .aszXlsColumns = {{" x", " F(x,k)"}},
            .nBytesPerRow = 50,
            .nBytesFixed = 100,
        },
        fixed_templates, 1);
    return v;
}

struct fixed_case {
    const char *division;  // selection in the divisions list; "": none made
    int divisions;
    const char *second_point;
};

const fixed_case fixed_cases[] = {
    {"", 90, "0.01111111111"},
    {"#0", 9, "0.11111111111"},
    {"#6", 900, "0.00111111111"},
};

TEST_F(Commands, FixedDialog)
{
    for (const fixed_case &c : fixed_cases) {
        SCOPED_TRACE(c.divisions);
        tmp_.empty();
        start(0, fixed_variant().desc);
        calculate(0, "0.5", "0");
        std::vector<std::pair<int, std::string>> sets;
        if (*c.division)
            sets.push_back({112, c.division});
        hp_->queue_dialog({sets, true});
        hp_->queue_save_path(path("fixed.xls"));
        click(ID_TAB);
        EXPECT_EQ(fixed_min_enabled, 0);
        EXPECT_EQ(fixed_max_enabled, 0);
        EXPECT_EQ(fixed_min_text, "0");
        EXPECT_EQ(dTabMin, 0);
        EXPECT_EQ(dTabMax, 1);
        EXPECT_EQ(nDivisions, c.divisions);
        std::vector<std::string> lines = file_lines(read_file(path("fixed.xls")));
        ASSERT_EQ(lines.size(), 5u + c.divisions + 1);
        EXPECT_EQ(lines[5], "0\t1.000000E+00");
        EXPECT_EQ(lines[6], std::string(c.second_point) + "\t1.000000E+00");
        EXPECT_EQ(lines.back(), "1\t1.000000E+00");
    }
}

// The range edits of the fixed dialog are disabled: an answer that types
// into them cannot be given, and the dialog is cancelled.
TEST_F(Commands, FixedDialogRangeTakesNoAnswer)
{
    start(0, fixed_variant().desc);
    calculate(0, "0.5", "0");
    hp_->queue_dialog({{{110, "5"}}, true});
    click(ID_TAB);
    EXPECT_NE(hp_->answer_error().find("control 110"), std::string::npos) << hp_->answer_error();
    EXPECT_NE(hp_->answer_error().find("is disabled"), std::string::npos) << hp_->answer_error();
    EXPECT_EQ(read_file(path("fixed.xls")), "<no file>");
}

// ---------------------------------------------------------------------------
// pq: the radio buttons choose the tabulated input (p: x, q: k)

std::vector<std::string> pq_labels;
std::vector<int> pq_checks;

int recording_pq_proc(Dialog &dlg, int msg, int id)
{
    auto record = [&] {
        char text[80] = {};
        dlg.get_text(119, text, 79);
        pq_labels.push_back(text);
        dlg.get_text(120, text, 79);
        pq_labels.push_back(text);
        pq_checks.push_back(dlg.get_check(117));
        pq_checks.push_back(dlg.get_check(118));
    };
    int r = tabulation_pq_dlg_proc(dlg, msg, id);
    if (msg == DLG_MSG_INIT) {
        record();
        // The person clicks "q".
        tabulation_pq_dlg_proc(dlg, DLG_MSG_COMMAND, 118);
        record();
    }
    return r;
}

const tab_template_texts pq_templates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_PQ, .jpn = 0, .szVar = "p", .idMin = 113, .idMax = 114, .idDiv = 115},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_PQ, .jpn = 1, .szVar = "p", .idMin = 113, .idMax = 114, .idDiv = 115},
};

variant &pq_variant()
{
    static variant v(
        tab_desc{
            .nDlgKind = DLG_PQ,
            .altDlgTemplate = {{"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"}},
            .pfnDlgProc = recording_pq_proc,
            .aiTabInput = {0},
            .idTabMin = 113,
            .idTabMax = 114,
            .idTabDivisions = 115,
            .aszTabMinDefault = {"0"},
            .aszTabMaxDefault = {"10"},
            .anXlsPointFormat = {NUM_TRIMMED},
            .aszXlsColumns = {{" k", " F(x,k)"}},
            .nBytesPerRow = 50,
            .nBytesFixed = 100,
        },
        pq_templates, 2);
    return v;
}

TEST_F(Commands, PqDialog)
{
    struct {
        int jpn;
        std::vector<std::string> labels;
    } cases[] = {
        {0,
         {"Minimum value of variable p:", "Maximum value of variable p:", "Minimum value of variable q:",
          "Maximum value of variable q:"}},
        {1, {"変数 p の最小値:", "変数 p の最大値:", "変数 q の最小値:", "変数 q の最大値:"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.jpn);
        tmp_.empty();
        pq_labels.clear();
        pq_checks.clear();
        start(c.jpn, pq_variant().desc);
        calculate(0, "1", "0");
        hp_->queue_dialog({{{113, "1"}, {114, "3"}, {115, "#0"}}, true});
        hp_->queue_save_path(path("pq.xls"));
        click(ID_TAB);
        EXPECT_EQ(pq_labels, c.labels);
        EXPECT_EQ(pq_checks, (std::vector<int>{1, 0, 0, 1}));
        EXPECT_EQ(nTabPqChoice, 1);
        // q (k) from 1 to 3 with x = 1 fixed: 10^1 ... 10^3.
        std::vector<std::string> lines = file_lines(read_file(path("pq.xls")));
        ASSERT_EQ(lines.size(), 3u + 11u);
        EXPECT_EQ(lines[3], "1\t1.000000E+01");
        EXPECT_EQ(lines[13], "3\t1.000000E+03");
    }
}

// k (q) is checked against its own limits, 0 to 100.
TEST_F(Commands, PqDialogChecksTheChosenInput)
{
    start(0, pq_variant().desc);
    calculate(0, "1", "0");
    hp_->queue_dialog({{{113, "20"}, {114, "30"}, {115, "#0"}}, true});
    hp_->queue_save_path(path("pq.xls"));
    click(ID_TAB);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(hp_->boxes[0].caption, "Success");
}

// ---------------------------------------------------------------------------
// No dialog: a span fixed by the program, no Esc poll, always success

int span_0_to_3()
{
    nTabFirst = 0;
    nTabLast = 3;
    return CHECK_PASS;
}

variant &none_variant()
{
    static variant v(
        tab_desc{
            .nDlgKind = DLG_NONE,
            .pfnTabPrepare = span_0_to_3,
            .aiTabInput = {1},
            .anXlsPointFormat = {NUM_INTEGER},
            .aszXlsColumns = {{" k", " F(x,k)"}},
            .nBytesPerRow = 50,
            .nBytesFixed = 100,
        },
        nullptr, 0);
    return v;
}

TEST_F(Commands, NoDialog)
{
    start(0, none_variant().desc);
    calculate(0, "1", "0");
    hp_->set_esc_after(0);
    hp_->queue_save_path(path("none.xls"));
    click(ID_TAB);
    EXPECT_TRUE(hp_->dialogs.empty());
    EXPECT_EQ(messages(), std::vector<std::string>{replace_all(kSuccess, "$PATH", path("none.xls"))});
    EXPECT_EQ(read_file(path("none.xls")),
              kHeadK + "0\t1.000000E+00\r\n1\t1.000000E+01\r\n2\t1.000000E+02\r\n3\t1.000000E+03\r\n");
}

// ---------------------------------------------------------------------------
// The fixed inputs read again and checked after the dialog

// The test description's own range tabulation with its templates; the
// variant's tab_desc pointed at again on each call (the variant was copied).
variant &range_variant(variant &v)
{
    v.desc.pTemplates = desc_FILECALC.pTemplates;
    v.desc.tabInfo = &v.tab;
    return v;
}

// The test description's tabulation changed by adjust.
variant adjusted_range(void (*adjust)(tab_desc &))
{
    variant v(*desc_FILECALC.tabInfo, nullptr, 0);
    adjust(v.tab);
    return v;
}

variant &fixed_inputs_variant()
{
    static variant v = adjusted_range([](tab_desc &t) { t.pfnCheckFixedInputs = do_tab_check_fixed_inputs; });
    return range_variant(v);
}

struct fixed_input_case {
    const char *k;  // the k edit when Tabulation is clicked
    const char *tmax;  // the maximum of the range dialog
    std::vector<std::string> boxes;
    const char *k_after;  // the k edit afterwards
    const char *k_line;   // the fixed line of the file; null: no file
};

const fixed_input_case fixed_input_cases[] = {
    {"", "1", {"[Error] No numerical value in the Editbox (k)!"}, "", nullptr},
    {"150", "1", {"[Information] The numerical value of k : 0 <= k <= 100"}, "", nullptr},
    {"3", "1", {kSuccess}, "3", " k = 3"},
    // The fixed inputs come before the range check.
    {"", "11", {"[Error] No numerical value in the Editbox (k)!"}, "", nullptr},
    {"3", "11", {"[Error] Improper value(s) inputted to edit-box(es) of dialog-box."}, "3", nullptr},
};

TEST_F(Commands, FixedInputsReadAgain)
{
    for (const fixed_input_case &c : fixed_input_cases) {
        SCOPED_TRACE(std::string(c.k) + " " + c.tmax);
        tmp_.empty();
        start(0, fixed_inputs_variant().desc);
        calculate(0, "0.5", "0");
        hp_->paste(ID_K, c.k);
        hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, c.tmax}, {ID_TAB_DIV, "#0"}}, true});
        hp_->queue_save_path(path("fixed.xls"));
        click(ID_TAB);
        std::vector<std::string> want;
        for (const std::string &b : c.boxes)
            want.push_back(replace_all(b, "$PATH", path("fixed.xls")));
        EXPECT_EQ(messages(), want);
        EXPECT_EQ(hp_->text_of(ID_K), c.k_after);
        if (c.k_line) {
            std::vector<std::string> lines = file_lines(read_file(path("fixed.xls")));
            ASSERT_GT(lines.size(), 3u);
            EXPECT_EQ(lines[3], c.k_line);
        } else {
            EXPECT_EQ(tmp_.entries(), 0);
        }
    }
}

// ---------------------------------------------------------------------------
// Cancel and the Close box of every tabulation dialog

// A dialog that only records how it ended.
class ended_dialog : public Dialog {
public:
    int code = -100;
    void end(int c) override { code = c; }
    void post_user_message(int) override {}
    int get_text(int, char *buf, int) override { return buf[0] = '\0', 0; }
    void set_text(int, const char *) override {}
    void set_limit_text(int, int) override {}
    int get_caret(int) override { return 0; }
    void set_caret(int, int) override {}
    void set_focus(int) override {}
    void enable(int, bool) override {}
    bool is_enabled(int) override { return true; }
    int get_check(int) override { return 0; }
    void set_check(int, int) override {}
    void combo_reset(int) override {}
    void combo_add(int, const char *) override {}
    void combo_select(int, int) override {}
    int combo_selection(int) override { return -1; }
    int combo_count(int) override { return 0; }
    int combo_item_text(int, int, char *, int) override { return -1; }
};

TEST(DialogProcedures, CancelAndCloseBox)
{
    g_desc = &desc_FILECALC;
    const dlg_proc_fn procs[] = {tabulation_dlg_proc, tabulation_list_dlg_proc, tabulation_fixed_dlg_proc,
                                 tabulation_pq_dlg_proc, tabulation_span_dlg_proc};
    for (dlg_proc_fn proc : procs) {
        ended_dialog cancel, close;
        bTabCancelled = 0;
        EXPECT_EQ(proc(cancel, DLG_MSG_COMMAND, DLG_ID_CANCEL), 1);
        EXPECT_EQ(cancel.code, 2);
        EXPECT_EQ(bTabCancelled, 1);
        bTabCancelled = 0;
        EXPECT_EQ(proc(close, DLG_MSG_CLOSE, 0), 1);
        EXPECT_EQ(close.code, 0);
        EXPECT_EQ(bTabCancelled, 1);
        // Other messages are not theirs.
        EXPECT_EQ(proc(close, 99, 0), 0);
    }
    ended_dialog about_close, about_readme, about_other;
    EXPECT_EQ(about_dlg_proc(about_close, DLG_MSG_CLOSE, 0), 1);
    EXPECT_EQ(about_close.code, 0);
    EXPECT_EQ(about_dlg_proc(about_readme, DLG_MSG_COMMAND, 2), 1);
    EXPECT_EQ(about_readme.code, 2);
    EXPECT_EQ(about_dlg_proc(about_other, DLG_MSG_COMMAND, 7), 1);
    EXPECT_EQ(about_other.code, -100);
    EXPECT_EQ(about_dlg_proc(about_other, 99, 0), 0);
}

// ---------------------------------------------------------------------------
// A tabulation with limits of its own, and note lines after the rows

variant &own_limits_variant()
{
    static variant v = adjusted_range([](tab_desc &t) {
        t.bTabLimits = 1;
        t.adTabMin[0] = 1;
        t.adTabMax[0] = 5;
    });
    return range_variant(v);
}

// The range is checked against the tabulation's limits [1, 5], not the
// Calculation's [0, 10].
TEST_F(Commands, TabulationLimitsOfItsOwn)
{
    const struct {
        const char *tmin, *tmax;
        bool accepted;
    } cases[] = {{"1", "5", true}, {"0", "5", false}, {"1", "6", false}, {"2", "3", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tmin) + " " + c.tmax);
        tmp_.empty();
        start(0, own_limits_variant().desc);
        calculate(0, "0.5", "0");
        hp_->queue_dialog({{{ID_TAB_MIN, c.tmin}, {ID_TAB_MAX, c.tmax}, {ID_TAB_DIV, "#0"}}, true});
        hp_->queue_save_path(path("limits.xls"));
        click(ID_TAB);
        EXPECT_EQ(messages(), std::vector<std::string>{
                                  c.accepted ? replace_all(kSuccess, "$PATH", path("limits.xls"))
                                             : "[Error] Improper value(s) inputted to edit-box(es) of dialog-box."});
    }
}

void write_test_notes(std::FILE *file) { std::fputs(" note\r\n", file); }

variant &notes_variant()
{
    static variant v = adjusted_range([](tab_desc &t) { t.pfnWriteXlsNotes = write_test_notes; });
    return range_variant(v);
}

// The notes follow the last row of a whole tabulation; an interrupted one
// ends with its last row.
TEST_F(Commands, NoteLinesAfterTheRows)
{
    for (int interrupted : {0, 1}) {
        SCOPED_TRACE(interrupted);
        tmp_.empty();
        start(0, notes_variant().desc);
        calculate(0, "0.5", "0");
        if (interrupted)
            hp_->set_esc_after(0);
        hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
        hp_->queue_save_path(path("notes.xls"));
        click(ID_TAB);
        const std::vector<std::string> lines = file_lines(read_file(path("notes.xls")));
        ASSERT_FALSE(lines.empty());
        if (interrupted)
            EXPECT_EQ(lines.back(), "0\t1.000000E+00");
        else
            EXPECT_EQ(lines.back(), " note");
    }
}

// ---------------------------------------------------------------------------
// A program's rule for the points of a range

// The shell's points, but one nearer 0 than half a step becomes 0.25 (a rule
// the rows show).
double first_point_moved(int j, int nDiv, double dMin, double dMax)
{
    const double step = do_tab_step(dMin, dMax, nDiv);
    const double point = do_tab_point(j, nDiv, dMin, dMax, step);
    return point < step / 2 ? 0.25 : point;
}

variant &point_rule_variant()
{
    static variant v = adjusted_range([](tab_desc &t) { t.pfnTabPoint = first_point_moved; });
    return range_variant(v);
}

// The rule gets every point with the step and the kernel the point it
// returns: x = 0.25 in place of 0, the others as they were.
TEST_F(Commands, PointRuleOfTheProgram)
{
    start(0, point_rule_variant().desc);
    calculate(0, "0.5", "1");
    hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
    hp_->queue_save_path(path("rule.xls"));
    click(ID_TAB);
    const std::vector<std::string> lines = file_lines(read_file(path("rule.xls")));
    ASSERT_GE(lines.size(), 11u);
    const std::vector<std::string> rows(lines.end() - 11, lines.end());
    EXPECT_EQ(rows[0], "0.25\t1.778279E+00");
    EXPECT_EQ(rows[1], "0.1\t1.258925E+00");
    EXPECT_EQ(rows[10], "1\t1.000000E+01");
}

// ---------------------------------------------------------------------------
// Points a program skips

// 0 and 1 (the ends of the dialog's range below) are not rows.
int range_end(double x) { return x == 0 || x == 1; }

variant &skip_variant()
{
    static variant v = adjusted_range([](tab_desc &t) { t.pfnTabSkip = range_end; });
    return range_variant(v);
}

// Ten divisions of [0, 1] without their ends: nine rows, the heading block
// before the first written one.
TEST_F(Commands, SkippedPointsAreNotRows)
{
    start(0, skip_variant().desc);
    calculate(0, "0.5", "1");
    hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
    hp_->queue_save_path(path("skip.xls"));
    click(ID_TAB);
    const std::vector<std::string> lines = file_lines(read_file(path("skip.xls")));
    ASSERT_GE(lines.size(), 9u);
    const std::vector<std::string> rows(lines.end() - 9, lines.end());
    EXPECT_EQ(rows[0], "0.1\t1.258925E+00");
    EXPECT_EQ(rows[8], "0.9\t7.943282E+00");
    // Rows begin with the point; the column headings with a blank.
    auto row = [](const std::string &l) { return l.find('\t') != std::string::npos && l[0] != ' '; };
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), row), 9);
}

// An Esc down at a skipped first point ends the run before any row.
TEST_F(Commands, EscAtASkippedPointInterrupts)
{
    start(0, skip_variant().desc);
    calculate(0, "0.5", "1");
    hp_->set_esc_after(0);
    hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
    hp_->queue_save_path(path("skip_esc.xls"));
    click(ID_TAB);
    EXPECT_EQ(read_file(path("skip_esc.xls")), "");
}

// ---------------------------------------------------------------------------
// A test of an input beyond its limits

// k is accepted only above x, the input read before it.
int k_above_x(double k) { return k > *desc_FILECALC.aInput[0].pdValue; }

variant &accept_variant()
{
    static input_desc inputs[2] = {desc_FILECALC.aInput[0], desc_FILECALC.aInput[1]};
    static variant v = [] {
        inputs[1].pfnAccept = k_above_x;
        variant w = adjusted_range([](tab_desc &) {});
        w.desc.aInput = inputs;
        return w;
    }();
    return range_variant(v);
}

// Failing the test is a refusal with the range message: the edit emptied,
// nothing computed; after the tabulation dialog too, k read again.
TEST_F(Commands, AcceptTestRefusesLikeTheLimits)
{
    start(0, accept_variant().desc);
    calculate(0, "5", "3");
    EXPECT_EQ(messages(), std::vector<std::string>{"[Information] The numerical value of k : 0 <= k <= 100"});
    EXPECT_EQ(hp_->text_of(ID_K), "");
    EXPECT_EQ(hp_->text_of(ID_RESULT), "");
    calculate(0, "2", "3");
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_NE(hp_->text_of(ID_RESULT), "");
    // The tabulated x is not read again: k is tested against the x = 2 read last.
    hp_->paste(ID_K, "1");
    hp_->queue_dialog({{{ID_TAB_MIN, "0"}, {ID_TAB_MAX, "1"}, {ID_TAB_DIV, "#0"}}, true});
    click(ID_TAB);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1], "[Information] The numerical value of k : 0 <= k <= 100");
}

}  // namespace
