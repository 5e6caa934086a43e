// ZIMBRALO's window on the headless backend: its controls, the formula's
// letter and the result label following the Q check box, and the caption
// in pieces.
#include <gtest/gtest.h>

#include "headless.h"
#include "window_fixture.h"

// Each test's window is built from this descriptor, handed to the base fixture.
extern const calculator_desc desc_ZIMBRALO;

namespace {

class ZimbraloWindow : public HeadlessWindowTest {
protected:
    ZimbraloWindow() : HeadlessWindowTest(desc_ZIMBRALO) {}
};

TEST_F(ZimbraloWindow, Controls)
{
    ASSERT_TRUE(open("C"));
    // Each entry gives an id, a rectangle as x, y, width and height, a caption and a last number,
    // which is 9 only for the two boxes 101 and 102. Id 109 is not in the list, and 108 is the 16
    // by 16 box that the mode test clicks.
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {30, 43, 90, 20}, "", 9},
                                                  {102, {150, 43, 90, 20}, "", 9},
                                                  {103, {15, 95, 105, 20}, "", 0},
                                                  {104, {258, 43, 70, 20}, "About", 0},
                                                  {105, {258, 69, 70, 20}, "Save", 0},
                                                  {106, {258, 95, 70, 20}, "Exit", 0},
                                                  {107, {228, 121, 100, 20}, "Calculation", 0},
                                                  {108, {15, 125, 16, 16}, "", 0},
                                                  {110, {228, 147, 100, 20}, "Tabulation", 0}}));
    // Right after opening, focus is on the first box, 101.
    EXPECT_EQ(hp->focus(), 101);
}

TEST_F(ZimbraloWindow, FormulaAndLabelsFollowTheMode)
{
    ASSERT_TRUE(open("C"));
    repaint();
    // Before any click the window paints the P form. The letter is 20 high and the subscript v and
    // the range are 14, all bold. The result label reads "Pv(x):".
    expect_painted(*hp,
                   {"\"P\" Helv 20/700/0", "\"v\" Helv 14/700/0",
                    "\"(x)   [ 0 <= v <= 100 ; |x| <= 1 ]\" Helv 14/700/0", "\"Pv(x):\"", "\"v:\"", "\"x:\"",
                    "\"Q\" Helv 12/700/0", "\"(x) function\" Helv 12/700/0"},
                   "P");
    // Clicking 108, the Q check box, switches the mode. The window must be repainted before its
    // texts are checked again.
    hp->click(108);
    repaint();
    // Only the texts that change are checked: the large letter and the result label now read Q.
    expect_painted(*hp, {"\"Q\" Helv 20/700/0", "\"Qv(x):\""}, "Q");
}

}  // namespace
