// PALVIRET's window on the headless backend: the state at start, the
// Tabulation following N, the places measured from the label column, the
// label the check box swaps, the Esc line of exact runs only, the speed
// probe and its question (the clock's step set per case), and the texts of
// the About and question dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_over.h"
#include "dialogs.h"
#include "headless.h"
#include "painters.h"
#include "shell_state.h"
#include "window_fixture.h"

extern const calculator_desc desc_PALVIRET;

namespace {

constexpr int ID_N = 101, ID_C = 102, ID_CORR = 103, ID_UPPER = 104, ID_LOWER = 105;
constexpr int ID_CALC = 109, ID_MODE = 110, ID_TAB = 113;

// The headless backend with two ways a person or the system ends a dialog
// that its answers cannot give: the Close box, and no dialog at all.
class ClosingPlatform : public HeadlessPlatform {
public:
    enum { ANSWER, CLOSE_BOX, CANNOT_SHOW } next = ANSWER;
    int run_dialog(const dialog_template &tpl, dlg_proc_fn proc) override
    {
        if (next == ANSWER)
            return HeadlessPlatform::run_dialog(tpl, proc);
        dialogs.push_back(tpl.name);
        if (next == CANNOT_SHOW)
            return -1;
        // The dialog's controls, then its Close box.
        struct closed_dialog : ControlsOver<Dialog, HeadlessControlSet> {
            HeadlessControlSet controls;
            int code = -2;
            closed_dialog() : ControlsOver(controls) {}
            void end(int c) override { code = c; }
            void post_user_message(int) override {}
        } dlg;
        for (int i = 0; i < tpl.nControls; i++)
            if (tpl.controls[i].id != -1)
                dlg.controls.ctls[tpl.controls[i].id] = headless_control{};
        proc(dlg, DLG_MSG_INIT, 0);
        proc(dlg, DLG_MSG_CLOSE, 0);
        return dlg.code;
    }
};

class PalviretWindow : public HeadlessWindowTest {
protected:
    PalviretWindow() : HeadlessWindowTest(desc_PALVIRET) {}
    void SetUp() override
    {
        hp = std::make_unique<ClosingPlatform>();
        set_platform(hp.get());
    }
    ClosingPlatform &closing() { return static_cast<ClosingPlatform &>(*hp); }
    // N = 10, c = 95, rho = 0.5: an exact run.
    void exact_inputs()
    {
        hp->select(ID_N, 7);
        hp->type(ID_C, "95");
        hp->type(ID_CORR, "0.5");
    }
    int questions() const
    {
        int n = 0;
        for (const std::string &d : hp->dialogs)
            if (d.rfind("QUESTION_DLG", 0) == 0)
                n++;
        return n;
    }
    void expect_bounds(const char *upper, const char *lower, const std::string &context)
    {
        EXPECT_EQ(hp->text_of(ID_UPPER), upper) << context;
        EXPECT_EQ(hp->text_of(ID_LOWER), lower) << context;
    }
};

TEST_F(PalviretWindow, StateAtStartAndTabulationFollowingN)
{
    ASSERT_TRUE(open("C"));
    const headless_control *list = hp->control(ID_N);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items.size(), 1998u);
    EXPECT_EQ(list->items.front(), "3");
    EXPECT_EQ(list->items.back(), "2000");
    EXPECT_EQ(list->sel, 23);
    EXPECT_EQ(list->items[23], "26");
    EXPECT_TRUE(hp->control(ID_TAB)->enabled);
    EXPECT_EQ(hp->focus(), ID_C);
    EXPECT_EQ(hp->control(ID_C)->limit, 5);
    EXPECT_EQ(hp->control(ID_CORR)->limit, 7);
    EXPECT_FALSE(hp->control(ID_UPPER)->enabled);
    EXPECT_FALSE(hp->control(ID_LOWER)->enabled);
    EXPECT_EQ(hp->control(ID_MODE)->check, 0);

    hp->select(ID_N, 22);  // N = 25
    EXPECT_FALSE(hp->control(ID_TAB)->enabled);
    hp->dialogs.clear();
    hp->click(ID_TAB);  // a disabled button does nothing
    EXPECT_TRUE(hp->dialogs.empty());
    hp->select(ID_N, 23);  // N = 26
    EXPECT_TRUE(hp->control(ID_TAB)->enabled);
    hp->select(ID_N, 0);
    EXPECT_FALSE(hp->control(ID_TAB)->enabled);
    hp->select(ID_N, 1997);
    EXPECT_TRUE(hp->control(ID_TAB)->enabled);
}

// w is the width of "Upper value of confidence interval" in the language
// font 14/700; the window is w + 256 wide and (caption + 187) high, and every
// control right of the labels lies at w plus its offset.
TEST_F(PalviretWindow, PlacesFromTheMeasuredLabelColumn)
{
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(locale);
        ASSERT_TRUE(open(locale));
        const int w = expect_label_column_window(*hp, "Upper value of confidence interval", "信頼区間上限値", 187);
        ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {
            {ID_N, {w + 25, 10, 100, 200}, "", 0},
            {ID_C, {w + 25, 35, 100, 20}, "", 5},
            {ID_CORR, {w + 25, 60, 100, 20}, "", 7},
            {ID_UPPER, {w + 25, 85, 100, 20}, "", 0},
            {ID_LOWER, {w + 25, 110, 100, 20}, "", 0},
            {106, {w + 165, 35, 70, 20}, do_lang("About", "御案内"), 0},
            {107, {w + 165, 60, 70, 20}, do_lang("Save", "保存"), 0},
            {108, {w + 165, 85, 70, 20}, do_lang("Exit", "終了"), 0},
            {ID_CALC, {w + 135, 110, 100, 20}, do_lang("Calculation", "計算実行"), 0},
            {ID_MODE, {15, 137, 16, 16}, "", 0},
            {ID_TAB, {w + 135, 135, 100, 20}, do_lang("Tabulation", "表作成"), 0},
        }));
    }
}

// Labels left-aligned and centred vertically in 14/700, only the
// correlation's band filled first; the check box swaps rho and r there.
TEST_F(PalviretWindow, LabelsAndTheModeLabel)
{
    ASSERT_TRUE(open("C"));
    const int w = cxLabelColumn;
    const std::string font = "Helv 14/700/0";
    auto band = [&](int top, int bottom) {
        return "(15," + std::to_string(top) + "," + std::to_string(w + 20) + "," + std::to_string(bottom) +
               ") left/vcenter";
    };
    repaint();
    expect_painted(*hp,
                   {"\"Sample size (N)\" " + font, band(10, 30), "\"Confidence [%] (c)\" " + font, band(35, 55),
                    "\"Correlation coefficient (rho)\" " + font, band(60, 80),
                    "\"Upper value of confidence interval\" " + font, band(85, 105),
                    "\"Lower value of confidence interval\" " + font, band(110, 130),
                    "\"Get rho values.\" Helv 12/700/0", "fill (15,60," + std::to_string(w + 20) + ",80)"},
                   "rho mode");
    EXPECT_FALSE(painted("fill (15,10," + std::to_string(w + 20) + ",30)"));
    hp->type(ID_CORR, "0.5");
    hp->paint_log.clear();
    hp->click(ID_MODE);
    EXPECT_EQ(hp->control(ID_MODE)->check, 1);
    EXPECT_EQ(do_current_mode(), 1);
    expect_painted(*hp, {"\"Correlation coefficient (r)\" " + font, "paint (15,60," + std::to_string(w + 20) + ",80)"},
                   "r mode");
    EXPECT_EQ(hp->text_of(ID_CORR), "0.5");

    ASSERT_TRUE(open("ja_JP.UTF-8"));
    hp->click(ID_MODE);
    repaint();
    const std::string jfont = "ＭＳ Ｐゴシック 14/700/128";
    expect_painted(*hp,
                   {"\"標本数 (N)\" " + jfont, "\"信頼度[%] (c)\" " + jfont, "\"相関係数 (r)\" " + jfont,
                    "\"信頼区間上限値\" " + jfont, "\"信頼区間下限値\" " + jfont,
                    "\"rho の値を求める\" ＭＳ Ｐゴシック 12/700/128"},
                   "Japanese r mode");
}

// The z transformation: the box without the Esc line, no topmost window and
// no bring-to-front message. The exact method: the Esc line at (15, 156), 22
// high, the window topmost, the screen saver off, then the message.
TEST_F(PalviretWindow, EscLineOnExactRunsOnly)
{
    ASSERT_TRUE(open("C"));
    const int w = cxLabelColumn;
    hp->type(ID_C, "95");
    hp->type(ID_CORR, "0.5");
    hp->paint_log.clear();
    hp->events.clear();
    hp->click(ID_CALC);
    expect_bounds("7.4782E-01", "1.495E-01", "z transformation");
    EXPECT_TRUE(painted("rectangle (" + std::to_string(w + 134) + ",9," + std::to_string(w + 236) + ",31)"));
    EXPECT_FALSE(painted("Press Esc key to STOP."));
    EXPECT_FALSE(happened("topmost on"));
    EXPECT_FALSE(happened("saver off"));
    EXPECT_FALSE(happened("post user 0"));
    EXPECT_TRUE(happened("cursor wait"));

    hp->select(ID_N, 7);
    hp->paint_log.clear();
    hp->events.clear();
    hp->click(ID_CALC);
    expect_bounds("8.6726E-01", "-1.5565E-01", "exact");
    EXPECT_TRUE(painted("\"Press Esc key to STOP.\" Helv 14/700/0 #ff0000 on #c0c0c0 opaque (15,156,"));
    EXPECT_TRUE(painted(",178) left/vcenter"));
    EXPECT_TRUE(happened("topmost on"));
    EXPECT_TRUE(happened("topmost off"));
    EXPECT_TRUE(happened("saver off"));
    EXPECT_TRUE(happened("post user 0"));
}

TEST_F(PalviretWindow, SlowProbeAsksAndNoOrTheDefaultRunsNothing)
{
    ASSERT_TRUE(open("C"));
    hp->set_tick_step(30);
    exact_inputs();
    headless_dialog_answer no;
    no.ok = false;
    hp->queue_dialog(no);
    hp->events.clear();
    hp->click(ID_CALC);
    EXPECT_EQ(hp->dialogs.back(), "QUESTION_DLG");
    expect_bounds("", "", "No");
    EXPECT_FALSE(happened("topmost on"));
    EXPECT_FALSE(happened("cursor wait"));
    // Unanswered: the default button is No.
    hp->click(ID_CALC);
    EXPECT_EQ(questions(), 2);
    expect_bounds("", "", "default");
    // Yes runs the exact method; the question comes again next time.
    headless_dialog_answer yes;
    yes.ok = true;
    hp->queue_dialog(yes);
    hp->click(ID_CALC);
    expect_bounds("8.6726E-01", "-1.5565E-01", "Yes");
    // No after a shown result: the window keeps no bounds that Save would
    // refuse as missing.
    hp->click(ID_CALC);
    EXPECT_EQ(questions(), 4);
    expect_bounds("", "", "No after Yes");
}

// The Close box cancels as No does; a question that cannot be shown lets
// the calculation go on after the system's message.
TEST_F(PalviretWindow, CloseBoxCancelsAndNoDialogGoesOn)
{
    ASSERT_TRUE(open("C"));
    hp->set_tick_step(30);
    exact_inputs();
    closing().next = ClosingPlatform::CLOSE_BOX;
    hp->events.clear();
    hp->click(ID_CALC);
    EXPECT_EQ(questions(), 1);
    expect_bounds("", "", "Close box");
    EXPECT_FALSE(happened("topmost on"));

    closing().next = ClosingPlatform::CANNOT_SHOW;
    hp->click(ID_CALC);
    EXPECT_EQ(questions(), 2);
    ASSERT_EQ(hp->boxes.size(), 1u);
    EXPECT_EQ(hp->boxes[0].caption, "System Error");
    EXPECT_EQ(hp->boxes[0].text, "Unable to open a dialog box.");
    EXPECT_EQ(hp->boxes[0].flags, (unsigned)(MB_ICON_ERROR | MB_SYSTEM_MODAL | MB_NO_OWNER));
    expect_bounds("8.6726E-01", "-1.5565E-01", "no dialog");
}

TEST_F(PalviretWindow, TickedCheckBoxStopsProbeAndQuestion)
{
    ASSERT_TRUE(open("C"));
    hp->set_tick_step(30);
    exact_inputs();
    headless_dialog_answer tick_yes;
    tick_yes.sets = {{112, "x"}};
    tick_yes.ok = true;
    hp->queue_dialog(tick_yes);
    hp->click(ID_CALC);
    EXPECT_EQ(hp->answer_error(), "");
    expect_bounds("8.6726E-01", "-1.5565E-01", "ticked, Yes");
    hp->click(ID_CALC);
    EXPECT_EQ(questions(), 1);
    expect_bounds("8.6726E-01", "-1.5565E-01", "no more questions");
}

// 16 ... 25 ms: no question, but the probe runs again the next time; at 15 ms
// or less the machine is fast and never probed again.
TEST_F(PalviretWindow, ProbeThresholds)
{
    ASSERT_TRUE(open("C"));
    exact_inputs();
    hp->set_tick_step(20);
    hp->click(ID_CALC);
    EXPECT_EQ(questions(), 0);
    expect_bounds("8.6726E-01", "-1.5565E-01", "20 ms");
    hp->set_tick_step(30);
    hp->click(ID_CALC);  // unanswered: No
    EXPECT_EQ(questions(), 1);

    ASSERT_TRUE(open("C"));
    exact_inputs();
    hp->set_tick_step(15);
    hp->click(ID_CALC);
    EXPECT_EQ(questions(), 0);
    hp->set_tick_step(30);
    hp->click(ID_CALC);
    EXPECT_EQ(questions(), 0);
    expect_bounds("8.6726E-01", "-1.5565E-01", "never asked again");

    ASSERT_TRUE(open("C"));
    exact_inputs();
    hp->set_tick_step(26);
    hp->click(ID_CALC);
    EXPECT_EQ(questions(), 1);
}

TEST_F(PalviretWindow, JapaneseQuestion)
{
    ASSERT_TRUE(open("ja_JP.UTF-8"));
    hp->set_tick_step(30);
    exact_inputs();
    hp->click(ID_CALC);
    EXPECT_EQ(hp->dialogs.back(), "QUESTION_DLG_J");
    expect_bounds("", "", "Japanese No");
}

const struct {
    const char *name, *caption;
    std::vector<std::string> statics;
} kDialogTexts[] = {
    {"ABOUT_DLG", "About",
     {"Confidence Interval of Correlation Coefficient", "(V 1.05)", "80 <= c < 100", "-1 < r, rho < 1"}},
    {"ABOUT_DLG_J", "御案内", {"相関係数の信頼区間", "(V 1.05)", "80 <= c < 100", "-1 < r, rho < 1"}},
    {"QUESTION_DLG", "Question",
     {"It will take time to execute the calculation\nbecause of the present processing speed being slow.\n"
      "Do you continue?"}},
    {"QUESTION_DLG_J", "質問", {"現在の処理速度が遅いので、計算に時間がかかります.\n続けますか？"}},
    {"SPECIALSET_DLG0", nullptr,
     {"Minimum value of variable rho:", "Maximum value of variable rho:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG1", nullptr,
     {"Minimum value of variable r:", "Maximum value of variable r:", "Number of equal spaced division:"}},
};

TEST_F(PalviretWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    for (const auto &d : kDialogTexts)
        expect_template(d.name, d.caption, d.statics);
    const dialog_template *about = do_find_template("ABOUT_DLG");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->cx, 190);
    EXPECT_EQ(about->cy, 135);
    const dialog_template *question = do_find_template("QUESTION_DLG_J");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->cx, 132);
    EXPECT_EQ(question->cy, 90);
    // No is the default button; the check box is the program's.
    bool no_default = false, check_box = false;
    for (int i = 0; i < question->nControls; i++) {
        const dialog_control &c = question->controls[i];
        no_default |= c.id == 2 && (c.style & DSTYLE_DEFAULT);
        check_box |= c.id == 112 && c.kind == DCTL_CHECKBOX;
    }
    EXPECT_TRUE(no_default);
    EXPECT_TRUE(check_box);
}

// The dialog's range is fixed: both edits disabled with -1.0 and 1.0.
TEST_F(PalviretWindow, FixedRangeInTheTabulationDialog)
{
    ASSERT_TRUE(open("C"));
    hp->type(ID_C, "95");
    headless_dialog_answer wrong;
    wrong.sets = {{114, "0"}};
    wrong.ok = true;
    hp->queue_dialog(wrong);
    hp->click(ID_TAB);
    EXPECT_EQ(hp->answer_error(), "control 114 of dialog SPECIALSET_DLG0 is disabled");
}

}  // namespace
