// POMERIDA's window on the headless backend: its controls, the labels, the
// formula's pieces and glyphs, and a Calculation that neither goes topmost
// nor posts the bring-to-front message.
#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "window_fixture.h"

extern const calculator_desc desc_POMERIDA;

namespace {

class PomeridaWindow : public HeadlessWindowTest {
protected:
    PomeridaWindow() : HeadlessWindowTest(desc_POMERIDA) {}
};

TEST_F(PomeridaWindow, ControlsAndLabels)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(hp->focus(), 101);
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {
        {101, {40, 90, 100, 20}, "", 9},
        {102, {180, 90, 100, 20}, "", 9},
        {103, {40, 120, 100, 20}, "", 0},
        {104, {180, 120, 100, 20}, "", 0},
        {105, {40, 150, 100, 20}, "", 0},
        {106, {180, 150, 100, 20}, "", 0},
        {107, {312, 90, 70, 20}, "About", 0},
        {108, {312, 120, 70, 20}, "Save", 0},
        {109, {312, 150, 70, 20}, "Exit", 0},
        {110, {282, 180, 100, 20}, "Calculation", 0},
        {112, {282, 210, 100, 20}, "Tabulation", 0},
    }));
    repaint();
    // Labels right-aligned at the rectangles' right edges (a label wider
    // than its rectangle grows to the left).
    expect_painted(*hp, {"\"ber:\" Helv 12/400/0", ",120,34,140) right/vcenter",
                         "\"kei:\" Helv 12/400/0", ",150,174,170) right/vcenter",
                         "\"ber(v,x) + i\" Helv 16/700/0 #000000 on #c0c0c0 opaque (15,12,",
                         "\"ker(v,x) + i\" Helv 16/700/0 #000000 on #c0c0c0 opaque (15,34,",
                         "\"kei(v,x) = exp( -0.5\"", "\"   i   )\"",
                         "\"[ 0 <= v <= 10 ; 0 <= x <= 100 ; i =    -1  ]\" Helv 14/700"},
                   "formula and labels");
}

TEST_F(PomeridaWindow, CalculationFillsFourEditsWithoutTopmost)
{
    ASSERT_TRUE(open("C"));
    hp->type(101, "0");
    hp->type(102, "1");
    hp->events.clear();
    hp->click(110);
    EXPECT_EQ(hp->text_of(103), "9.843818E-01");
    EXPECT_EQ(hp->text_of(104), "2.49566E-01");
    EXPECT_EQ(hp->text_of(105), "2.867062E-01");
    EXPECT_EQ(hp->text_of(106), "-4.949946E-01");
    EXPECT_FALSE(happened("topmost on"));
    EXPECT_FALSE(happened("post user 0"));
}

}  // namespace
