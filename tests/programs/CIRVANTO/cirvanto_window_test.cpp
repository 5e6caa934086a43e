// CIRVANTO's window on the headless backend: the formula letter and the
// three-piece result label of each function, and the box's caption.
#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "window_fixture.h"

extern const calculator_desc desc_CIRVANTO;

namespace {

// Binds the headless fixture to CIRVANTO's descriptor, so open() starts that program.
class CirvantoWindow : public HeadlessWindowTest {
protected:
    CirvantoWindow() : HeadlessWindowTest(desc_CIRVANTO) {}
};

TEST_F(CirvantoWindow, LetterAndResultLabelOfEachFunction)
{
    ASSERT_TRUE(open("C"));
    repaint();
    // Fragments stop partway through the rectangle, so only the coordinates they spell out are
    // checked.
    expect_painted(*hp, {"\"I\" Helv 20/700/0 #000000 on #c0c0c0 opaque (17,12,",
                         "\"(x)    [ 0 <= |v| <= 100 ;  0 <= x <= 100 ]\" Helv 14/700",
                         "\"I\" Helv 12/400/0 #000000 on #c0c0c0 opaque (17,74,",
                         "\"v\" Helv 12/400/0 #000000 on #c0c0c0 opaque (", ",74,", ",91) left/bottom",
                         "\"(x):\" Helv 12/400/0", "\"K\" Helv 12/700", "\"(x) function\" Helv 12/700"},
                   "I");
    // Cleared so the painted checks below see only what the switch to K repaints.
    hp->paint_log.clear();
    hp->type(101, "0");
    hp->type(102, "1");
    hp->click(107);
    // v = 0 and x = 1 give I_0(1), the kernel's published figure.
    EXPECT_EQ(hp->text_of(103), "1.266066E+00");
    // Switching to K clears the result and redraws each letter as K at its own offsets.
    hp->click(108);
    EXPECT_EQ(hp->text_of(103), "");
    EXPECT_TRUE(painted("\"K\" Helv 20/700/0 #000000 on #c0c0c0 opaque (12,12,"));
    EXPECT_TRUE(painted("\"K\" Helv 12/400/0 #000000 on #c0c0c0 opaque (15,74,"));
}

}  // namespace
