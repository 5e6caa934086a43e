// LUMBRISK's window on the headless backend: its controls, the formula
// letter and result label of each function, the pieces of the captions, and
// the Calculation that goes topmost without the bring-to-front message.
#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "shell_state.h"
#include "window_fixture.h"

extern const calculator_desc desc_LUMBRISK;

namespace {

class LumbriskWindow : public HeadlessWindowTest {
protected:
    LumbriskWindow() : HeadlessWindowTest(desc_LUMBRISK) {}
};

TEST_F(LumbriskWindow, Controls)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(hp->focus(), 101);
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {
        {101, {30, 43, 90, 20}, "", 9},
        {102, {150, 43, 90, 20}, "", 9},
        {103, {15, 95, 105, 20}, "", 0},
        {104, {258, 69, 70, 20}, "About", 0},
        {105, {258, 95, 70, 20}, "Save", 0},
        {106, {258, 121, 70, 20}, "Exit", 0},
        {107, {228, 147, 100, 20}, "Calculation", 0},
        {111, {228, 173, 100, 20}, "Tabulation", 0},
    }));
}

// Box 108 turns the letter J into N and the result label with it; the rest
// of the formula and the captions stay.
TEST_F(LumbriskWindow, FunctionLetterAndResultLabel)
{
    ASSERT_TRUE(open("C"));
    repaint();
    expect_painted(*hp, {"\"J\" Helv 20/700", "\"v\" Helv 14/700",
                         "\"(x)    [ 0 <= |v| <= 100 ;  0 <= x <= 1000 ]\" Helv 14/700",
                         "\"Jv(x):\" Helv 12/400/0", "(16,74,", "\"N\" Helv 12/700",
                         "\"(x) function\" Helv 12/700", "\"Calculation by recursion\" Helv 12/700",
                         "\"v:\"", "(10,43,25,63) right/vcenter", "\"x:\"", "(130,43,145,63) right/vcenter"},
                   "J");
    EXPECT_FALSE(painted("\"N\" Helv 20/700"));
    hp->paint_log.clear();
    hp->click(108);
    EXPECT_TRUE(painted("\"N\" Helv 20/700"));
    EXPECT_TRUE(painted("\"Nv(x):\" Helv 12/400/0"));
    EXPECT_TRUE(painted("(15,74,"));
}

TEST_F(LumbriskWindow, JapaneseCaptions)
{
    ASSERT_TRUE(open("ja_JP.UTF-8"));
    repaint();
    expect_painted(*hp, {"\"(x) 関数\"", "\"漸化式による計算\"", "\"J\" Helv 20/700"}, "ja");
}

TEST_F(LumbriskWindow, TopmostCalculationWithoutTheFrontMessage)
{
    ASSERT_TRUE(open("C"));
    hp->type(101, "0");
    hp->type(102, "1");
    hp->events.clear();
    hp->click(107);
    EXPECT_EQ(hp->text_of(103), "7.651977E-01");
    EXPECT_TRUE(happened("topmost on"));
    EXPECT_FALSE(happened("post user 0"));
}

}  // namespace
