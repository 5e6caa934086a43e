// NUVELTRA's window on the headless backend: controls and their places, the
// formula, the result label of each mode and language, and the one
// tabulation dialog of both modes. Text extents are the headless canvas's
// (an ASCII character half the font height wide, any other character the
// full height).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "window_fixture.h"

extern const calculator_desc desc_NUVELTRA;

namespace {

class NuveltraWindow : public HeadlessWindowTest {
protected:
    NuveltraWindow() : HeadlessWindowTest(desc_NUVELTRA) {}
    void TearDown() override
    {
        HeadlessWindowTest::TearDown();
        *desc_NUVELTRA.aMode[0].pbFlag = 0;
    }
    bool open(const char *locale = "C")
    {
        *desc_NUVELTRA.aMode[0].pbFlag = 0;
        return HeadlessWindowTest::open(locale);
    }
};

TEST_F(NuveltraWindow, ControlsInTheirPlaces)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    EXPECT_EQ(hp.title(), "Hurwitz Zeta Function");
    EXPECT_EQ(hp.win_cx(), 349);
    EXPECT_EQ(hp.win_cy(), 19 + 221);
    ASSERT_NO_FATAL_FAILURE(expect_controls(hp, {
        {101, {30, 85, 90, 20}, "", 9},
        {102, {150, 85, 90, 20}, "", 9},
        {103, {15, 137, 105, 20}, "", 0},
        {104, {258, 85, 70, 20}, "About", 0},
        {105, {258, 111, 70, 20}, "Save", 0},
        {106, {258, 137, 70, 20}, "Exit", 0},
        {107, {228, 163, 100, 20}, "Calculation", 0},
        {108, {15, 165, 16, 16}, "", 0},
        {110, {228, 189, 100, 20}, "Tabulation", 0},
    }));
    EXPECT_EQ(hp.control(109), nullptr);
    EXPECT_EQ(hp.focus(), 101);
}

// "Z(x,a) =       " in "Helv" 18/700 is 135 x 18: L = 150, c = 9, and
// "  (n + a)x  " puts R at 258.
TEST_F(NuveltraWindow, Formula)
{
    ASSERT_TRUE(open());
    const std::string helv18 = " Helv 18/700/0 #000000 on #c0c0c0 opaque ";
    const std::string helv14 = " Helv 14/700/0 #000000 on #c0c0c0 opaque ";
    expect_painted(*hp, {
        "text \"Z(x,a) =       \"" + helv18 + "(15,20,150,38) left/vcenter",
        // the numerator centred over the span, its bottom at c + 18
        "text \"1\"" + helv18 + "(199,9,208,27) left/bottom",
        "text \"[ Z(x,1) = Z(x) ]\"" + helv14 + "(209,21,328,35)",
        // 217 pixels centred in 30 ... 235
        "text \"[ 0 <= x <= 100 ; 0 < a <= 10 ]\"" + helv14 + "(24,58,241,72)",
        // the denominator at (L + (R - L - W("(n + a)x")) / 2, c + 23)
        "text \"(n + a)\"" + helv18 + "(168,32,231,50)",
        "text \"x\"" + helv14 + "(231,28,238,42)",
        "line (150,29)-(256,29) 2px #000000",
        "text \"n = 0\" Helv 10/400/0 #000000 on #c0c0c0 opaque (103,37,128,47)",
    }, "formula");
}

struct label_case {
    const char *locale;
    int mode;
    std::vector<std::string> lines;
};

// The result label's place is filled before its text; the check box caption
// in the language font 12/700 from (35, 163).
TEST_F(NuveltraWindow, LabelsByModeAndLanguage)
{
    const std::string en = "Helv 12/400/0 #000000 on #c0c0c0 opaque ";
    const std::string ja = "ＭＳ Ｐゴシック 12/400/128 #000000 on #c0c0c0 opaque ";
    const label_case cases[] = {
        {"C", 0,
         {"fill (15,113,71,135) #c0c0c0", "text \"x:\" " + en + "(10,85,25,105) right/vcenter",
          "text \"a:\" " + en + "(130,85,145,105) right/vcenter",
          "text \"Z(x,a):\" " + en + "(16,114,70,134) left/bottom",
          "text \"dZ(x,a)/dx function\" Helv 12/700/0 #000000 on #c0c0c0 opaque (35,163,149,183)"}},
        // "dZ(x,a)/dx:" is 66 wide: its place grows to 16 + 66.
        {"C", 1,
         {"fill (15,113,71,135) #c0c0c0", "text \"dZ(x,a)/dx:\" " + en + "(16,114,82,134) left/bottom"}},
        {"ja_JP.UTF-8", 0,
         {"text \"Z(x,a):\" " + ja + "(16,114,70,134) left/bottom",
          "text \"dZ(x,a)/dx 関数\" ＭＳ Ｐゴシック 12/700/128 #000000 on #c0c0c0 opaque (35,163,"}},
        {"ja_JP.UTF-8", 1, {"text \"dZ(x,a)/dx:\" " + ja + "(16,114,82,134) left/bottom"}},
    };
    for (const label_case &c : cases) {
        ASSERT_TRUE(open(c.locale));
        if (c.mode) {
            hp->paint_log.clear();
            ASSERT_TRUE(hp->click(108));
            EXPECT_EQ(*desc_NUVELTRA.aMode[0].pbFlag, 1);
        }
        expect_painted(*hp, c.lines, std::string(c.locale) + " mode " + std::to_string(c.mode));
    }
}

// Both modes open the dialog of mode 0.
TEST_F(NuveltraWindow, OneTabulationDialogForBothModes)
{
    for (int mode : {0, 1}) {
        ASSERT_TRUE(open());
        if (mode) {
            ASSERT_TRUE(hp->click(108));
        }
        hp->paste(102, "1");
        hp->queue_dialog({{}, false});
        ASSERT_TRUE(hp->click(110));
        EXPECT_EQ(hp->dialogs, std::vector<std::string>{"SPECIALSET_DLG0"}) << mode;
    }
}

}  // namespace
