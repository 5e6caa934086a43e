// WUNDRAFE's window on the headless backend: its controls, and the formula
// and labels with the order raised over the lowered degree, following the
// Q check box.
#include <gtest/gtest.h>

#include "headless.h"
#include "window_fixture.h"

extern const calculator_desc desc_WUNDRAFE;

namespace {

class WundrafeWindow : public HeadlessWindowTest {
protected:
    WundrafeWindow() : HeadlessWindowTest(desc_WUNDRAFE) {}
};

TEST_F(WundrafeWindow, Controls)
{
    ASSERT_TRUE(open("C"));
    // The three edit boxes 101 to 103 carry 9. Box 104 is wider and sits at x = 15, and 109 is the
    // 16 x 16 check box at (15, 151) that the next test clicks. No id 110 is listed: Tabulation is
    // 111.
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {30, 43, 90, 20}, "", 9},
                                                  {102, {150, 43, 90, 20}, "", 9},
                                                  {103, {30, 69, 90, 20}, "", 9},
                                                  {104, {15, 121, 105, 20}, "", 0},
                                                  {105, {258, 69, 70, 20}, "About", 0},
                                                  {106, {258, 95, 70, 20}, "Save", 0},
                                                  {107, {258, 121, 70, 20}, "Exit", 0},
                                                  {108, {228, 147, 100, 20}, "Calculation", 0},
                                                  {109, {15, 151, 16, 16}, "", 0},
                                                  {111, {228, 173, 100, 20}, "Tabulation", 0}}));
    EXPECT_EQ(hp->focus(), 101);
}

TEST_F(WundrafeWindow, FormulaAndLabelsFollowTheMode)
{
    ASSERT_TRUE(open("C"));
    repaint();
    // Before the click the large letter is P at Helv 20/700/0. Q appears only at 12 points, as
    // part of the check box's label "Q (x) function".
    expect_painted(*hp,
                   {"\"P\" Helv 20/700/0", "\"u\" Helv 14/700/0", "\"v\" Helv 14/700/0",
                    "\"(x)     [ 0 <= u, v <= 50  ;  u < v + 1  ;  |x| < 1 ]\" Helv 14/700/0", "\"u:\"",
                    "\"x:\"", "\"(x):\"", "\"Q\" Helv 12/700/0", "\"(x) function\" Helv 12/700/0"},
                   "P");
    // Clicking 109 switches to Q, and after the repaint the large letter is drawn as Q in the same
    // 20-point font. The other lines are not checked again.
    hp->click(109);
    repaint();
    expect_painted(*hp, {"\"Q\" Helv 20/700/0"}, "Q");
}

}  // namespace
