// RUSKOVAN's window on the headless backend: its controls, the caret left
// in the first empty edit of x, v and a, and the result label with the
// raised parameter and the lowered degree.
#include <gtest/gtest.h>

#include "headless.h"
#include "window_fixture.h"

// Checks RUSKOVAN's window on the headless backend through a fixture built from its descriptor.
// Each test opens the window in the "C" locale, then checks the controls' ids, rectangles, texts
// and styles, where the caret lands after a Calculation, and the painted labels.
extern const calculator_desc desc_RUSKOVAN;

namespace {

class RuskovanWindow : public HeadlessWindowTest {
protected:
    RuskovanWindow() : HeadlessWindowTest(desc_RUSKOVAN) {}
};

TEST_F(RuskovanWindow, Controls)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {30, 85, 90, 20}, "", 9},
                                                  {102, {150, 85, 90, 20}, "", 9},
                                                  {103, {150, 111, 90, 20}, "", 9},
                                                  {104, {15, 137, 105, 20}, "", 0},
                                                  {105, {325, 59, 70, 20}, "About", 0},
                                                  {106, {325, 85, 70, 20}, "Save", 0},
                                                  {107, {325, 111, 70, 20}, "Exit", 0},
                                                  {108, {295, 137, 100, 20}, "Calculation", 0},
                                                  {110, {295, 163, 100, 20}, "Tabulation", 0}}));
    // The caret starts in the x edit.
    EXPECT_EQ(hp->focus(), 101);
}

TEST_F(RuskovanWindow, CaretInTheEmptyEdit)
{
    ASSERT_TRUE(open("C"));
    hp->type(101, "1");
    hp->type(102, "2");
    hp->click(108);
    // With x and v typed and a still empty, the Calculation leaves the caret in the a edit, 103.
    EXPECT_EQ(hp->focus(), 103);
    hp->type(103, "1");
    // 500 lies above x's range of 0 to 100, so the Calculation empties edit 101 and puts the caret
    // back there.
    hp->type(101, "500");
    hp->click(108);
    EXPECT_EQ(hp->focus(), 101);
    EXPECT_EQ(hp->text_of(101), "");
}

TEST_F(RuskovanWindow, Labels)
{
    ASSERT_TRUE(open("C"));
    // Paints the window again so the labels are drawn before they are checked.
    repaint();
    expect_painted(*hp,
                   {"\"x:\"", "\"v:\"", "\"a:\"", "\"L\" ", "\"a\" ", "\"(x):\"",
                    "\"[ 0 <= x <= 100  ;  0 <= v <= 20  ;  0 <= a <= 20 ]\" Helv 14/700/0"},
                   "labels");
}

}  // namespace
