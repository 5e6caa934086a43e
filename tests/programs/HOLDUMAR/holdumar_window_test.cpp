// HOLDUMAR's window on the headless backend: controls and their start
// state, the check boxes, the formula and the labels with their gamma glyphs
// in each mode and language, and the dialog templates. Text extents are the
// headless canvas's (an ASCII character half the font height wide, any
// other character the full height).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "window.h"
#include "window_fixture.h"

extern const calculator_desc desc_HOLDUMAR;

namespace {

class HoldumarWindow : public HeadlessWindowTest {
protected:
    HoldumarWindow() : HeadlessWindowTest(desc_HOLDUMAR) {}
    // The window in the given mode: box 108 for modes 1 and 2, box 109 for
    // mode 2; the paint log of a whole repaint.
    bool open_mode(const char *locale, int mode) { return open_incomplete_mode(locale, mode, 108, 109); }
};

TEST_F(HoldumarWindow, ControlsAndStartState)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    EXPECT_EQ(hp.title(), "Gamma Function");
    EXPECT_EQ(hp.win_cx(), 349);
    EXPECT_EQ(hp.win_cy(), 19 + 246);
    ASSERT_NO_FATAL_FAILURE(expect_controls(hp, {
        {101, {30, 85, 85, 20}, "0", 9},
        {102, {150, 85, 85, 20}, "", 9},
        {103, {15, 137, 100, 20}, "", 0},
        {115, {135, 137, 100, 20}, "", 0},
        {104, {258, 85, 70, 20}, "About", 0},
        {105, {258, 111, 70, 20}, "Save", 0},
        {106, {258, 137, 70, 20}, "Exit", 0},
        {107, {228, 163, 100, 20}, "Calculation", 0},
        {111, {228, 189, 100, 20}, "Tabulation", 0},
        {108, {15, 167, 14, 14}, "", 0},
        {109, {15, 187, 14, 14}, "", 0},
    }));
    EXPECT_FALSE(hp.control(101)->enabled);
    EXPECT_TRUE(hp.control(102)->enabled);
    EXPECT_FALSE(hp.control(103)->enabled);
    EXPECT_FALSE(hp.control(115)->enabled);
    EXPECT_EQ(hp.control(108)->check, 0);
    EXPECT_EQ(hp.control(109)->check, 0);
    EXPECT_FALSE(hp.control(109)->enabled);
    EXPECT_EQ(hp.focus(), 102);
}

// The two boxes: 109 follows 108 and keeps its state while 108 is off; x
// shows "0" and is disabled while 108 is off.
TEST_F(HoldumarWindow, CheckBoxes)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    ASSERT_TRUE(hp.click(108));
    EXPECT_EQ(hp.control(108)->check, 1);
    EXPECT_TRUE(hp.control(109)->enabled);
    EXPECT_TRUE(hp.control(101)->enabled);
    EXPECT_EQ(hp.text_of(101), "");
    EXPECT_EQ(do_current_mode(), 1);
    ASSERT_TRUE(hp.click(109));
    EXPECT_EQ(hp.control(109)->check, 1);
    EXPECT_EQ(do_current_mode(), 2);
    hp.paste(101, "12");
    ASSERT_TRUE(hp.click(108));
    EXPECT_EQ(hp.control(109)->check, 0);
    EXPECT_FALSE(hp.control(109)->enabled);
    EXPECT_FALSE(hp.control(101)->enabled);
    EXPECT_EQ(hp.text_of(101), "0");
    EXPECT_EQ(do_current_mode(), 0);
    ASSERT_TRUE(hp.click(108));
    EXPECT_EQ(hp.control(109)->check, 1);
    EXPECT_EQ(hp.text_of(101), "12");
    EXPECT_EQ(do_current_mode(), 2);
}

// The formula: "(x,z) =    " in Helv 16/700 is 88 x 16 (w1 = 88, h = 16),
// then "exp( - t )", " " and "t     dt"; the limits placed from w1 and h.
TEST_F(HoldumarWindow, FormulaOfEachMode)
{
    const std::string f16 = " Helv 16/700/0 #000000 on #c0c0c0 opaque ";
    const std::string f10 = " Helv 10/400/0 #000000 on #c0c0c0 opaque ";
    const std::vector<std::string> common = {
        "fill (12,17,33,38) #c0c0c0", "fill (87,5,101,15) #c0c0c0", "fill (84,39,92,52) #c0c0c0",
        "text \"(x,z) =    \"" + f16 + "(33,20,121,36) left/vcenter",
        "text \"exp( - t )\"" + f16 + "(121,20,201,36) left/vcenter",
        "text \"t     dt\"" + f16 + "(209,20,273,36) left/vcenter",
        // the exponent a pixel past the 8 pixels of "t", its top at
        // 20 + h/2 - 12
        "text \"z-1\" Helv 12/400/0 #000000 on #c0c0c0 opaque (218,16,236,28)",
        "text \"[ 0 <= x <= 10000 ; 0 < z <= 2000 ]\" Helv 14/700/0 #000000 on #c0c0c0 opaque (15,58,260,72)",
        // right-aligned to 328 in pieces 14, 42 and 49 wide with 15 pixels
        // for each gamma, placed 4 into its room
        "text \"[ \" Helv 14/700/0 #000000 on #c0c0c0 opaque (193,58,207,72)",
        "line (211,60)-(221,60) 1px",
        "text \"(z) = \" Helv 14/700/0 #000000 on #c0c0c0 opaque (222,58,264,72)",
        "line (268,60)-(278,60) 1px",
        "text \"(0,z) ]\" Helv 14/700/0 #000000 on #c0c0c0 opaque (279,58,328,72)",
    };
    // The capital gamma: its doubled top bar; the small one: its first stroke.
    const std::string cap = "line (19,21)-(32,21) 1px #000000";
    const std::string lower = "line (19,25)-(19,22) 2px #000000";
    // Infinity above at (33 + w1 - 1, h/2 + 3); "x" above at (33 + w1 - 2,
    // h/2 - 5); below at (33 + w1 - 5, h/2 + 31).
    const std::string infinity = "arc (120,8,126,13)";
    const std::string x_above = "text \"x\"" + f10 + "(119,3,124,13)";
    const std::string zero_below = "text \"0\"" + f10 + "(116,39,121,49)";
    const std::string x_below = "text \"x\"" + f10 + "(116,39,121,49)";
    const struct {
        int mode;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {cap, infinity, zero_below}},
        {1, {cap, infinity, x_below}},
        {2, {lower, x_above, zero_below}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(open_mode("C", c.mode));
        expect_painted(*hp, common, "mode " + std::to_string(c.mode));
        expect_painted(*hp, c.lines, "mode " + std::to_string(c.mode));
        EXPECT_EQ(painted(cap), c.mode != 2);
        EXPECT_EQ(painted(lower), c.mode == 2);
    }
}

// The result labels after their gamma glyphs, the captions bottom-aligned at
// 181 and 202, the small gamma before the second caption.
TEST_F(HoldumarWindow, LabelsOfEachModeAndLanguage)
{
    const std::string en = " Helv 12/400/0 #000000 on #c0c0c0 opaque ";
    const std::string ja = " ＭＳ Ｐゴシック 12/400/128 #000000 on #c0c0c0 opaque ";
    const std::string small_cap = "line (19,122)-(28,122) 1px #000000";
    const std::string small_lower = "line (19,127)-(19,125) 1px #000000";
    const std::vector<std::string> common = {
        "fill (15,114,115,136) #c0c0c0", "fill (135,114,235,136) #c0c0c0",
        // the capital gamma of "(z):" after "(x,z) / " (48 wide)
        "line (199,122)-(208,122) 1px #000000",
        // the caption gamma, 2-pixel pen
        "line (36,192)-(37,189) 2px #000000",
    };
    const struct {
        const char *locale;
        int mode;
        std::vector<std::string> lines;
    } cases[] = {
        {"C", 0,
         {"text \"x:\"" + en + "(10,85,25,105) right/vcenter", "text \"z:\"" + en + "(130,85,145,105) right/vcenter",
          "text \"(x,z):\"" + en + "(27,123,63,135) left/bottom",
          "text \"(x,z) / \"" + en + "(147,123,195,135) left/bottom",
          "text \"(z):\"" + en + "(207,123,231,135) left/bottom",
          "text \"Incomplete gamma function\" Helv 12/700/0 #000000 on #c0c0c0 opaque (35,169,185,181) left/bottom",
          "text \"(x,z) calculation\" Helv 12/700/0 #000000 on #c0c0c0 opaque (47,190,149,202) left/bottom",
          small_cap}},
        {"C", 2, {"text \"(x,z):\"" + en + "(27,123,63,135) left/bottom", small_lower}},
        {"ja_JP.UTF-8", 0,
         {"text \"(x,z):\"" + ja + "(27,123,63,135) left/bottom",
          "text \"不完全ガンマ関数\" ＭＳ Ｐゴシック 12/700/128 #000000 on #c0c0c0 opaque (35,169,131,181) left/bottom",
          "text \"(x,z) の計算\" ＭＳ Ｐゴシック 12/700/128 #000000 on #c0c0c0 opaque (47,190,119,202) left/bottom",
          small_cap}},
        {"ja_JP.UTF-8", 2, {small_lower}},
    };
    for (const auto &c : cases) {
        const std::string context = std::string(c.locale) + " mode " + std::to_string(c.mode);
        ASSERT_TRUE(open_mode(c.locale, c.mode));
        expect_painted(*hp, common, context);
        expect_painted(*hp, c.lines, context);
        EXPECT_EQ(painted(small_cap), c.mode != 2) << context;
    }
}

// A toggle repaints the formula's three places, and the result labels when
// the lower function's state changes with it.
TEST_F(HoldumarWindow, ToggleRepaints)
{
    ASSERT_TRUE(open());
    hp->paint_log.clear();
    ASSERT_TRUE(hp->click(108));
    EXPECT_TRUE(painted("fill (12,17,33,38) #c0c0c0"));
    EXPECT_FALSE(painted("line (19,127)-(19,125) 1px"));
    hp->paint_log.clear();
    ASSERT_TRUE(hp->click(109));
    EXPECT_TRUE(painted("line (19,25)-(19,22) 2px"));
    EXPECT_TRUE(painted("line (19,127)-(19,125) 1px"));
    hp->paint_log.clear();
    // Off with the lower state 1: the labels go back to the capital gamma.
    ASSERT_TRUE(hp->click(108));
    EXPECT_TRUE(painted("line (19,122)-(28,122) 1px"));
    EXPECT_TRUE(painted("line (19,21)-(32,21) 1px"));
}

struct template_case {
    const char *name;
    const char *caption;
    std::vector<std::string> statics;
};

TEST_F(HoldumarWindow, DialogTemplates)
{
    const template_case cases[] = {
        {"ABOUT_DLG", "About", {"Gamma Function (V 1.05)"}},
        {"ABOUT_DLG_J", "御案内", {"ガンマ関数 (V 1.05)"}},
        {"SPECIALSET_DLG0", "Tabulation",
         {"Minimum value of variable z:", "Maximum value of variable z:", "Number of equal spaced division:"}},
        {"SPECIALSET_DLG1", "Tabulation",
         {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
        {"SPECIALSET_DLG_J0", "表作成", {"変数 z の最小値:", "変数 z の最大値:", "等分割数:"}},
        {"SPECIALSET_DLG_J1", "表作成", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
    };
    ASSERT_TRUE(open());
    for (const template_case &c : cases)
        EXPECT_NE(expect_template(c.name, c.caption, c.statics), nullptr) << c.name;
    // The lower mode uses the incomplete mode's template.
    EXPECT_STREQ(do_tab_template_name(2, 0), "SPECIALSET_DLG1");
    EXPECT_STREQ(do_tab_template_name(2, 1), "SPECIALSET_DLG_J1");
}

}  // namespace
