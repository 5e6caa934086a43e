// ZAVROLIN's window on the headless backend: its controls, the check box
// that enables Tabulation, the formula, and the Calculation of x = 1, which
// repaints and shows -infinity without the hourglass or the "In Process" box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "format.h"
#include "headless.h"
#include "window_fixture.h"

extern const calculator_desc desc_ZAVROLIN;

namespace {

class ZavrolinWindow : public HeadlessWindowTest {
protected:
    ZavrolinWindow() : HeadlessWindowTest(desc_ZAVROLIN) {}
};

TEST_F(ZavrolinWindow, ControlsAndFocus)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {27, 68, 88, 20}, "", 9},
                                                  {102, {15, 122, 105, 20}, "", 0},
                                                  {103, {283, 68, 70, 20}, "About", 0},
                                                  {104, {283, 95, 70, 20}, "Save", 0},
                                                  {105, {283, 122, 70, 20}, "Exit", 0},
                                                  {106, {253, 149, 100, 20}, "Calculation", 0},
                                                  {107, {10, 154, 16, 16}, "", 0},
                                                  {109, {253, 176, 100, 20}, "Tabulation", 0}}));
    EXPECT_EQ(hp->focus(), 101);
    // The series check box 107 starts checked, and Tabulation is enabled only while it is.
    EXPECT_EQ(hp->control(107)->check, 1);
    EXPECT_TRUE(hp->control(109)->enabled);
    hp->click(107);
    EXPECT_FALSE(hp->control(109)->enabled);
}

TEST_F(ZavrolinWindow, Formula)
{
    ASSERT_TRUE(open("C"));
    repaint();
    expect_painted(*hp,
                   {"\"li(x) =     \" Helv 18/700/0", "\" ln(t)  \" Helv 18/700/0", "\"dt\" Helv 18/700/0",
                    "\"[ 0 < x <= 10000 ]\" Helv 14/700/0", "\"x\" Helv 10/400/0", "\"0\" Helv 10/400/0",
                    "\"li(x):\"", "\"Calculation by series expansion\" Helv 12/700/0", " 2px #000000"},
                   "formula");
}

TEST_F(ZavrolinWindow, OneIsMinusInfinityAtOnce)
{
    // The first pass uses the series mode, with 107 checked. The second pass uses the integration
    // mode, with 107 unchecked.
    for (int series : {1, 0}) {
        ASSERT_TRUE(open("C"));
        if (!series)
            hp->click(107);
        hp->type(101, "1");
        // Both logs are cleared after typing, so the checks below see only what the Calculation
        // does.
        hp->paint_log.clear();
        hp->events.clear();
        hp->click(106);
        EXPECT_EQ(hp->text_of(102), "-infinity") << series;
        // Even the immediate -infinity repaints the window.
        EXPECT_TRUE(painted("paint (")) << "the window is repainted";
        EXPECT_FALSE(painted("\"In Process\"")) << series;
        // x = 1 gets its text without the wait cursor or the "In Process" box of a full run.
        EXPECT_FALSE(happened("cursor wait")) << series;
    }
    // Any other x runs the whole Calculation.
    hp->paint_log.clear();
    hp->events.clear();
    // The field still holds "1" from the last pass, so typing "0" makes it "10".
    hp->type(101, "0");  // "10"
    hp->click(106);
    // The full run paints the "In Process" box, white on red, at that rectangle.
    EXPECT_TRUE(painted("text \"In Process\" Helv 12/400/0 #ffffff on #ff0000 opaque (159,67,261,89)"));
    EXPECT_TRUE(happened("cursor wait"));
    // The field shows the same text the kernel left in szResult.
    EXPECT_EQ(hp->text_of(102), szResult);
    EXPECT_NE(hp->text_of(102), "-infinity");
}

}  // namespace
