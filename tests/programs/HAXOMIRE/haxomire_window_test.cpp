// HAXOMIRE's window on the headless backend: the controls at start, the
// formula and labels of each mode (the check box swaps the name, the limits
// and the result label, empties the result and keeps s and x), and the
// texts of the About and tabulation dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "painters.h"
#include "shell_state.h"
#include "window_fixture.h"

// The calculator's descriptor; the fixture builds every window in this file from it.
extern const calculator_desc desc_HAXOMIRE;

namespace {

// Binds the headless window fixture to HAXOMIRE, so that open() shows this calculator.
class HaxomireWindow : public HeadlessWindowTest {
protected:
    HaxomireWindow() : HeadlessWindowTest(desc_HAXOMIRE) {}
};

TEST_F(HaxomireWindow, ControlsAndFocus)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(hp->win_cx(), 371);
    EXPECT_EQ(hp->win_cy(), 19 + 211);
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {
        {101, {30, 79, 85, 20}, "", 9},
        {102, {170, 79, 85, 20}, "", 9},
        {103, {18, 123, 105, 20}, "", 0},
        {104, {278, 69, 70, 20}, "About", 0},
        {105, {278, 96, 70, 20}, "Save", 0},
        {106, {278, 123, 70, 20}, "Exit", 0},
        {107, {248, 150, 100, 20}, "Calculation", 0},
        {108, {15, 152, 16, 16}, "", 0},
        {110, {248, 177, 100, 20}, "Tabulation", 0},
    }));
    // The ids jump from 108 to 110, so no control 109 may exist.
    EXPECT_EQ(hp->control(109), nullptr);
    // The check box starts checked, so the window opens in Gerfc mode, as the painted formula
    // below confirms.
    EXPECT_EQ(hp->control(108)->check, 1);
    // The result box 103 only shows output and is never typed into.
    EXPECT_FALSE(hp->control(103)->enabled);
    EXPECT_EQ(hp->focus(), 101);
}

TEST_F(HaxomireWindow, FormulaAndLabelsOfEachMode)
{
    ASSERT_TRUE(open("C"));
    repaint();
    expect_painted(*hp,
                   {"\"Gerfc(s;x) = \" Helv 18/700/0 #000000 on #c0c0c0 opaque (15,20,", "\"      s\" Helv 18/700/0",
                    "\"    (1/s) \" Helv 18/700/0", "\"     exp( - t   ) dt\" Helv 18/700/0",
                    "\"s\" Helv 12/700/0", "\"x\" Helv 10/400/0",
                    "\"[ 0 <= x <= 100  ;  1 <= s <= 5 ]\" Helv 14/700/0", "fill (14,19,83,42)",
                    // the limits' places, as wide as the measured formula may put them
                    "fill (160,3,200,17)", "fill (160,39,200,52)", "fill (17,100,74,122)",
                    "\"Gerfc(s;x):\" Helv 12/400/0", "\"s:\" Helv 12/400/0", "\"x:\" Helv 12/400/0",
                    "\"Gerfc(s;x) function\" Helv 12/700/0"},
                   "Gerfc");
    EXPECT_FALSE(painted("\"0\" Helv 10/400/0"));

    hp->type(101, "2");
    hp->type(102, "3");
    // With s = 2 and x = 3 in Gerfc mode, the result shows the same text as the kernel test's row.
    hp->click(107);
    EXPECT_EQ(hp->text_of(103), "2.20905E-05");
    // Clearing the log keeps only what the mode switch paints for the checks that follow.
    hp->paint_log.clear();
    hp->click(108);
    EXPECT_EQ(hp->control(108)->check, 0);
    EXPECT_EQ(hp->text_of(103), "");
    EXPECT_EQ(hp->text_of(101), "2");
    EXPECT_EQ(hp->text_of(102), "3");
    expect_painted(*hp, {"\"Gerf(s;x) = \" Helv 18/700/0", "\"0\" Helv 10/400/0", "\"x\" Helv 10/400/0",
                         "\"Gerf(s;x):\" Helv 12/400/0"},
                   "Gerf");
    // After the switch, the old Gerfc name must not be painted again.
    EXPECT_FALSE(painted("\"Gerfc(s;x) = \""));

    ASSERT_TRUE(open("ja_JP.UTF-8"));
    repaint();
    EXPECT_TRUE(painted("\"Gerfc(s;x) 関数\" ＭＳ Ｐゴシック 12/700/128"));
    EXPECT_TRUE(painted("\"Gerfc(s;x):\" ＭＳ Ｐゴシック 12/400/128"));
}

// The Gerf name ends where the Gerfc name does.
TEST_F(HaxomireWindow, GerfNameRightAligned)
{
    ASSERT_TRUE(open("C"));
    Canvas &dc = hp->window_canvas();
    // Both names are measured in the same Helv 18/700 font the formula is painted in.
    const int W = do_text_width(dc, "Gerfc(s;x) = ", do_font_helv(18, 700));
    const int w = do_text_width(dc, "Gerf(s;x) = ", do_font_helv(18, 700));
    hp->release_window_canvas(dc);
    hp->click(108);
    repaint();
    // The Gerfc name starts at x = 15, so the Gerf name starts at 15 + W - w and ends at the same
    // place; for example, W = 120 and w = 110 put it at 25.
    EXPECT_TRUE(painted("\"Gerf(s;x) = \" Helv 18/700/0 #000000 on #c0c0c0 opaque (" + std::to_string(15 + W - w) +
                        ",20,"));
}

TEST_F(HaxomireWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    expect_template("SPECIALSET_DLG0", nullptr,
                    {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"});
    expect_template("SPECIALSET_DLG_J0", nullptr, {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"});
    const dialog_template *about = do_find_template("ABOUT_DLG");
    ASSERT_NE(about, nullptr);
    // Every static text of the About dialog is scanned, and the title with its version must be one
    // of them.
    bool title = false;
    for (const std::string &t : static_texts(*about))
        title |= t == "Generalized Error Function (V 1.00)";
    EXPECT_TRUE(title);
    const dialog_template *about_j = do_find_template("ABOUT_DLG_J");
    ASSERT_NE(about_j, nullptr);
    bool title_j = false;
    for (const std::string &t : static_texts(*about_j))
        title_j |= t == "一般化誤差関数 (V 1.00)";
    EXPECT_TRUE(title_j);
}

}  // namespace
