// QUORVANE's window on the headless backend: the state at start, the places
// measured from the label column, the N2 list and labels following the
// radio buttons, the labels the check box swaps, the bring-to-front message
// after a Calculation in each mode, the radio buttons enabled during a
// tabulation, and the texts of the About and tabulation dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "painters.h"
#include "shell_state.h"
#include "tabulation.h"
#include "window_fixture.h"

extern const calculator_desc desc_QUORVANE;

namespace {

class QuorvaneWindow : public HeadlessWindowTest {
protected:
    QuorvaneWindow() : HeadlessWindowTest(desc_QUORVANE) {}
};

TEST_F(QuorvaneWindow, StateAtStart)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(hp->control(101)->check, 1);
    EXPECT_EQ(hp->control(102)->check, 0);
    EXPECT_EQ(hp->control(103)->check, 0);
    EXPECT_EQ(hp->control(113)->check, 0);
    EXPECT_EQ(do_current_mode(), 0);
    for (int id : {105, 106}) {
        EXPECT_EQ(hp->control(id)->items.size(), 1000u) << id;
        EXPECT_EQ(hp->control(id)->items.front(), "1") << id;
        EXPECT_EQ(hp->control(id)->items.back(), "1000") << id;
        EXPECT_EQ(hp->control(id)->sel, 0) << id;
    }
    EXPECT_TRUE(hp->control(105)->enabled);
    EXPECT_FALSE(hp->control(106)->enabled);
    EXPECT_EQ(hp->focus(), 104);
    for (int id : {104, 107})
        EXPECT_EQ(hp->control(id)->limit, 8) << id;
    EXPECT_FALSE(hp->control(108)->enabled);
}

// w is the width of "Upper probability (P<upper>)" in the language font
// 14/700 on the backend; the window is w + 256 wide, centred again, and every
// control right of the labels lies at w plus its offset.
TEST_F(QuorvaneWindow, PlacesFromTheMeasuredLabelColumn)
{
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(locale);
        ASSERT_TRUE(open(locale));
        const int w = expect_label_column_window(*hp, "Upper probability (P<upper>)", "上側確率 (P<upper>)", 273);
        ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {
            {101, {15, 10, 20, 20}, "", 0},
            {102, {15, 35, 20, 20}, "", 0},
            {103, {15, 60, 20, 20}, "", 0},
            {104, {w + 25, 90, 100, 20}, "", 8},
            {105, {w + 25, 115, 100, 200}, "", 0},
            {106, {w + 25, 140, 100, 200}, "", 0},
            {107, {w + 25, 165, 100, 20}, "", 8},
            {108, {w + 25, 190, 100, 20}, "", 0},
            {109, {w + 165, 90, 70, 20}, do_lang("About", "御案内"), 0},
            {110, {w + 165, 115, 70, 20}, do_lang("Save", "保存"), 0},
            {111, {w + 165, 140, 70, 20}, do_lang("Exit", "終了"), 0},
            {112, {w + 135, 190, 100, 20}, do_lang("Calculation", "計算実行"), 0},
            {113, {15, 220, 16, 16}, "", 0},
            {115, {w + 135, 218, 100, 20}, do_lang("Tabulation", "表作成"), 0},
        }));
    }
}

// The labels' band right edges at w + 20, in the language font 14/700.
TEST_F(QuorvaneWindow, LabelsOfEachDistributionAndMode)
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
                   {"\"Value of variable (t)\" " + font, band(90, 110), "\"Degree of freedom (N)\" " + font,
                    "\"Non-centrality (lambda)\" " + font, "\"Upper probability (P<upper>)\" " + font,
                    band(190, 210), "\"Noncentral t-distribution\" Helv 12/700/0",
                    "\"Noncentral Chi-square-distribution\" Helv 12/700/0",
                    "\"Percentage point calculation\" Helv 12/700/0",
                    // The three label bands are filled first; the lambda band is not.
                    "fill (15,90," + std::to_string(w + 20) + ",110)",
                    "fill (15,115," + std::to_string(w + 20) + ",160)",
                    "fill (15,190," + std::to_string(w + 20) + ",210)"},
                   "t, value mode");
    EXPECT_FALSE(painted("Degree of freedom (N2)"));

    // F: N2 enabled, N1 and N2 labels.
    hp->paint_log.clear();
    hp->click(103);
    EXPECT_TRUE(hp->control(106)->enabled);
    EXPECT_EQ(hp->control(103)->check, 1);
    EXPECT_EQ(hp->control(101)->check, 0);
    expect_painted(*hp, {"\"Value of variable (F)\"", "\"Degree of freedom (N1)\"", "\"Degree of freedom (N2)\"",
                         "paint (15,90," + std::to_string(w + 20) + ",210)"},
                   "F");
    // Back to t: N2 disabled, its band filled over and no N2 label.
    hp->paint_log.clear();
    hp->click(101);
    EXPECT_FALSE(hp->control(106)->enabled);
    EXPECT_TRUE(painted("fill (15,115," + std::to_string(w + 20) + ",160)"));
    EXPECT_FALSE(painted("Degree of freedom (N2)"));

    // The check box swaps the variable and result labels.
    hp->paint_log.clear();
    hp->click(113);
    EXPECT_EQ(do_current_mode(), 3);
    expect_painted(*hp, {"\"Upper probability (P<upper>)\" " + font + " #000000 on #c0c0c0 opaque " + band(90, 110),
                         "\"Value of variable (t)\" " + font + " #000000 on #c0c0c0 opaque " + band(190, 210)},
                   "t, percentage-point mode");
    hp->click(102);
    EXPECT_EQ(do_current_mode(), 4);
    repaint();
    EXPECT_TRUE(painted("\"Value of variable (Xsq)\" " + font + " #000000 on #c0c0c0 opaque " + band(190, 210)));
}

TEST_F(QuorvaneWindow, JapaneseLabels)
{
    ASSERT_TRUE(open("ja_JP.UTF-8"));
    hp->click(103);
    repaint();
    const std::string font = "ＭＳ Ｐゴシック 14/700/128";
    expect_painted(*hp,
                   {"\"変数の値 (F)\" " + font, "\"自由度 (N1)\" " + font, "\"自由度 (N2)\" " + font,
                    "\"非心度 (lambda)\" " + font, "\"上側確率 (P<upper>)\" " + font,
                    "\"非心Ｆ分布\" ＭＳ Ｐゴシック 12/700/128", "\"パーセント点の計算\""},
                   "Japanese F");
}

// Value mode: no topmost window, no screen saver switch, but the message
// that brings the window to the front; the percentage-point mode: all three.
TEST_F(QuorvaneWindow, BringToFrontAfterEachCalculation)
{
    ASSERT_TRUE(open("C"));
    hp->type(104, "1");
    hp->type(107, "0");
    hp->events.clear();
    hp->click(112);
    EXPECT_EQ(hp->text_of(108), "2.5E-01");
    EXPECT_FALSE(happened("topmost on"));
    EXPECT_FALSE(happened("saver off"));
    EXPECT_TRUE(happened("post user 0"));
    hp->click(113);
    hp->type(104, "0.05");
    hp->events.clear();
    hp->click(112);
    EXPECT_TRUE(happened("topmost on"));
    EXPECT_TRUE(happened("post user 0"));
}

// A refused or missing input puts the caret back at the start of its edit.
TEST_F(QuorvaneWindow, CaretBackInTheEditOfAMessage)
{
    const struct {
        const char *variable, *lambda;
        int edit;
    } cases[] = {
        {"1000.5", "1", 104},  // refused t
        {"", "1", 104},        // empty t
        {"1", "100.5", 107},   // refused lambda
        {"1", "", 107},        // empty lambda
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(open("C"));
        hp->type(104, c.variable);
        hp->type(107, c.lambda);
        hp->main_controls().set_focus(112);
        hp->click(112);
        EXPECT_EQ(hp->focus(), c.edit) << c.variable << " " << c.lambda;
        EXPECT_EQ(hp->control(c.edit)->caret, 0) << c.variable << " " << c.lambda;
        EXPECT_EQ(hp->boxes.size(), 1u) << c.variable << " " << c.lambda;
    }
}

// The radio buttons stay enabled while a tabulation runs; the check box and
// the buttons do not. The "In Process" box lies right of the label column,
// with the Esc line at (15, 241), 22 high, below it.
TEST_F(QuorvaneWindow, RadioButtonsEnabledDuringATabulation)
{
    ASSERT_TRUE(open("C"));
    const int w = cxLabelColumn;
    hp->paint_log.clear();
    do_tab_begin();
    EXPECT_TRUE(painted("rectangle (" + std::to_string(w + 134) + ",59," + std::to_string(w + 236) + ",81)"));
    EXPECT_TRUE(painted("\"Press Esc key to STOP.\" Helv 14/700/0 #ff0000 on #c0c0c0 opaque (15,241,"));
    EXPECT_TRUE(painted(",263) left/vcenter"));
    for (int id : {101, 102, 103})
        EXPECT_TRUE(hp->control(id)->enabled) << id;
    for (int id : {109, 110, 111, 112, 113, 115})
        EXPECT_FALSE(hp->control(id)->enabled) << id;
    EXPECT_TRUE(hp->control(104)->enabled);
    EXPECT_TRUE(hp->control(105)->enabled);
    bTabulating = 0;
    bBusy = 0;
}

// The About dialogs: the title line with two blanks before the version and
// the four range lines in a group box; the tabulation dialogs name t, Xsq,
// F or P<upper>.
const std::vector<template_statics> kDialogTexts = {
    {"ABOUT_DLG",
     {"Calculation of Statistic [II]  (V 1.02)", "0 <= t, Xsq, F <= 1000", "0 <= lambda <= 100",
      "0 < P<upper> < 0.5 [t-distribution]", "0 < P<upper> < 1.0 [Xsq or F distribution]"}},
    {"ABOUT_DLG_J",
     {"統計量の計算 [II]  (V 1.02)", "0 <= t, Xsq, F <= 1000", "0 <= lambda <= 100", "0 < P<upper> < 0.5 [t-分布]",
      "0 < P<upper> < 1.0 [Xsq分布, F分布]"}},
    {"SPECIALSET_DLG0",
     {"Minimum value of variable t:", "Maximum value of variable t:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG1",
     {"Minimum value of variable Xsq:", "Maximum value of variable Xsq:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG2",
     {"Minimum value of variable F:", "Maximum value of variable F:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG10",
     {"Minimum value of variable P<upper>:", "Maximum value of variable P<upper>:",
      "Number of equal spaced division:"}},
    {"SPECIALSET_DLG_J0", {"変数 t の最小値:", "変数 t の最大値:", "等分割数:"}},
    {"SPECIALSET_DLG_J1", {"変数 Xsq の最小値:", "変数 Xsq の最大値:", "等分割数:"}},
    {"SPECIALSET_DLG_J2", {"変数 F の最小値:", "変数 F の最大値:", "等分割数:"}},
    {"SPECIALSET_DLG_J10", {"変数 P<upper> の最小値:", "変数 P<upper> の最大値:", "等分割数:"}},
};

TEST_F(QuorvaneWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_templates(kDialogTexts));
    const dialog_template *about = do_find_template("ABOUT_DLG");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->cx, 190);
    EXPECT_EQ(about->cy, 147);
    const dialog_template *about_j = do_find_template("ABOUT_DLG_J");
    ASSERT_NE(about_j, nullptr);
    EXPECT_EQ(about_j->cx, 154);
    EXPECT_EQ(about_j->cy, 147);
    // The percentage-point modes share one template.
    for (int mode = 3; mode <= 5; mode++) {
        EXPECT_STREQ(do_tab_template_name(mode, 0), "SPECIALSET_DLG10");
        EXPECT_STREQ(do_tab_template_name(mode, 1), "SPECIALSET_DLG_J10");
    }
}

}  // namespace
