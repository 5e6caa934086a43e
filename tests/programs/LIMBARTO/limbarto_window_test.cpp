// LIMBARTO's window on the headless backend: controls and their places, the
// text pieces of the formula at the places measured from W1, W2 and W3, and
// the labels in both languages. Text extents are the headless canvas's (an
// ASCII character half the font height wide, any other character the full
// height).
#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "window_fixture.h"

extern const calculator_desc desc_LIMBARTO;

namespace {

class LimbartoWindow : public HeadlessWindowTest {
protected:
    LimbartoWindow() : HeadlessWindowTest(desc_LIMBARTO) {}
};

TEST_F(LimbartoWindow, ControlsInTheirPlaces)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    EXPECT_EQ(hp.title(), "Pearson Function");
    EXPECT_EQ(hp.win_cx(), 349);
    EXPECT_EQ(hp.win_cy(), 19 + 198);
    ASSERT_NO_FATAL_FAILURE(expect_controls(hp, {
        {101, {30, 85, 90, 20}, "", 9},
        {102, {150, 85, 90, 20}, "", 9},
        {103, {15, 137, 105, 20}, "", 0},
        {104, {258, 59, 70, 20}, "About", 0},
        {105, {258, 85, 70, 20}, "Save", 0},
        {106, {258, 111, 70, 20}, "Exit", 0},
        {107, {228, 137, 100, 20}, "Calculation", 0},
        {109, {228, 163, 100, 20}, "Tabulation", 0},
    }));
    EXPECT_EQ(hp.control(108), nullptr);
    EXPECT_EQ(hp.focus(), 101);
}

// In "Helv" 18/700 an ASCII character is 9 wide and 18 high: c = 9,
// W2 = 31 characters = 279, W3 = 46 characters = 414.
TEST_F(LimbartoWindow, FormulaTexts)
{
    ASSERT_TRUE(open());
    expect_painted(*hp, {
        "text \"F(a,x) = exp( -    a / 2 )     exp( a t )  sin  ( t )  dt\" Helv 18/700/0 #000000 on "
        "#c0c0c0 opaque (15,20,528,38) left/vcenter",
        "text \"[ 0 <= a <= 100  ;  0 <= x <= 100 ]\" Helv 14/700/0 #000000 on #c0c0c0 opaque (",
        // the lower limit at (W2 + 6, c + 31)
        "text \"0\" Helv 10/400/0 #000000 on #c0c0c0 opaque (285,40,290,50)",
        // the power of sin at (W3 + 15, c + 10), 4 above
        "text \"x\" Helv 14/700/0 #000000 on #c0c0c0 opaque (429,15,436,29) left/bottom",
    }, "formula");
}

TEST_F(LimbartoWindow, LabelsInBothLanguages)
{
    const struct {
        const char *locale;
        const char *font;
    } cases[] = {{"C", "Helv 12/400/0"}, {"ja_JP.UTF-8", "ＭＳ Ｐゴシック 12/400/128"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(open(c.locale));
        const std::string f = std::string(c.font) + " #000000 on #c0c0c0 opaque ";
        expect_painted(*hp, {
            "text \"a:\" " + f + "(10,85,25,105) right/vcenter",
            "text \"x:\" " + f + "(130,85,145,105) right/vcenter",
            "text \"F(a,x):\" " + f + "(16,114,70,134) left/bottom",
        }, c.locale);
        EXPECT_FALSE(painted("fill (16,114,70,134)"));
    }
}

}  // namespace
