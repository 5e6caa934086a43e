// XANTHEVO's window on the headless backend: controls and their places, the
// formula with its lower limit, the range line and the labels of each mode
// and language. Text extents are the headless canvas's (an ASCII character
// half the font height wide, any other character the full height).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs.h"
#include "format.h"
#include "headless.h"
#include "shell_state.h"
#include "window.h"
#include "window_fixture.h"

extern const calculator_desc desc_XANTHEVO;

namespace {

// Keeps the mode flag, a global reached through desc_XANTHEVO.aMode[0].pbFlag, at 0 at the start
// and end of each test, since clicking 108 sets it to 1.
class XanthevoWindow : public HeadlessWindowTest {
protected:
    XanthevoWindow() : HeadlessWindowTest(desc_XANTHEVO) {}
    // The flag is cleared after the base tear-down, so a test that ended in mode 1 leaves no mode
    // behind for the next test.
    void TearDown() override
    {
        HeadlessWindowTest::TearDown();
        *desc_XANTHEVO.aMode[0].pbFlag = 0;
    }
    // A new program in the given language.
    bool open(const char *locale = "C")
    {
        *desc_XANTHEVO.aMode[0].pbFlag = 0;
        return HeadlessWindowTest::open(locale);
    }
};

TEST_F(XanthevoWindow, ControlsInTheirPlaces)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    EXPECT_EQ(hp.title(), "Logistic Distribution Integral");
    EXPECT_EQ(hp.win_cx(), 365);
    EXPECT_EQ(hp.win_cy(), 19 + 211);
    // Edit boxes 101 and 102 sit at y = 79, with the disabled box 103 below them. The buttons
    // stack at x = 274 in 27-pixel steps (69, 96, 123, 150, 177), and 108 is the 16 x 16 check box
    // at (15, 152).
    ASSERT_NO_FATAL_FAILURE(expect_controls(hp, {
        {101, {30, 79, 85, 20}, "", 0},
        {102, {166, 79, 85, 20}, "", 0},
        {103, {18, 123, 105, 20}, "", 0},
        {104, {274, 69, 70, 20}, "About", 0},
        {105, {274, 96, 70, 20}, "Save", 0},
        {106, {274, 123, 70, 20}, "Exit", 0},
        {107, {244, 150, 100, 20}, "Calculation", 0},
        {110, {244, 177, 100, 20}, "Tabulation", 0},
        {108, {15, 152, 16, 16}, "", 0},
    }));
    // No control takes id 109. The list's last field is 0 in every entry, and the edit limits of 9
    // are checked separately below.
    EXPECT_EQ(hp.control(109), nullptr);
    EXPECT_FALSE(hp.control(103)->enabled);
    EXPECT_EQ(hp.control(101)->limit, 9);
    EXPECT_EQ(hp.control(102)->limit, 9);
    // The check box starts cleared, matching the flag that open() set to 0.
    EXPECT_EQ(hp.control(108)->check, 0);
    EXPECT_EQ(hp.focus(), 101);
}

TEST_F(XanthevoWindow, JapaneseTitleAndButtons)
{
    ASSERT_TRUE(open("ja_JP.UTF-8"));
    HeadlessPlatform &hp = *this->hp;
    EXPECT_EQ(hp.title(), "ロジスティック分布積分");
    EXPECT_EQ(hp.text_of(104), "御案内");
    EXPECT_EQ(hp.text_of(107), "計算実行");
    EXPECT_EQ(hp.text_of(110), "表作成");
}

// "L(b;x) =  " in "Helv" 18/700 is 90 x 18: W = 90, c = 9.
TEST_F(XanthevoWindow, FormulaOfModeZero)
{
    ASSERT_TRUE(open());
    // At 7 pixels a character for the 14-point font, the 34-character range line is 238 wide, so
    // it ends at 30 + 238 = 268.
    const char *lines[] = {
        "fill (29,53,240,70) #c0c0c0",
        "text \"L(b;x) =  \" Helv 18/700/0 #000000 on #c0c0c0 opaque (15,20,105,38) left/vcenter",
        "text \"  sech(u/(2b)) sech(u/(2b)) / (4b) du\" Helv 18/700/0 #000000 on #c0c0c0 opaque "
        "(105,20,438,38) left/vcenter",
        "text \"[ 0.1 <= b <= 10  ;  |x| <= 1000 ]\" Helv 14/700/0 #000000 on #c0c0c0 opaque "
        "(30,54,268,68) left/vcenter",
        // the integral sign at (W + 15, c + 20)
        "(105,11)-",
        // the lower limit at (W + 18, c + 39): a minus sign, then the infinity
        "line (108,47)-(111,47) 1px #000000",
        "arc (113,45,119,50)",
        "arc (118,45,124,50)",
        // the upper limit at (W + 21, c - 5)
        "text \"x\" Helv 12/400/0 #000000 on #c0c0c0 opaque (111,4,117,16) left/vcenter",
    };
    for (const char *l : lines)
        EXPECT_TRUE(painted(l)) << l;
}

struct label_case {
    const char *locale;
    int mode;
    std::vector<std::string> lines;
};

TEST_F(XanthevoWindow, LabelsByModeAndLanguage)
{
    const std::string en = "Helv 12/400/0 #000000 on #c0c0c0 opaque ";
    const std::string ja = "ＭＳ Ｐゴシック 12/400/128 #000000 on #c0c0c0 opaque ";
    // Widths follow the headless font at 12 points: 6 pixels for an ASCII character and 12 for any
    // other. "Percentage point calculation", 28 characters, ends at 35 + 168 = 203, and the nine
    // Japanese characters end at 35 + 108 = 143.
    const label_case cases[] = {
        {"C", 0,
         {"fill (17,100,56,122) #c0c0c0", "fill (117,78,162,100) #c0c0c0",
          "text \"b:\" " + en + "(10,79,25,99) right/vcenter",
          "text \"x:\" " + en + "(118,79,161,99) right/vcenter",
          // "L(b;x):" is 42 pixels wide in the headless font: its 37-pixel
          // rectangle grows to the right
          "text \"L(b;x):\" " + en + "(18,100,60,120) left/bottom",
          "text \"Percentage point calculation\" Helv 12/700/0 #000000 on #c0c0c0 opaque "
          "(35,150,203,170) left/vcenter"}},
        {"C", 1,
         {"text \"L(b;x):\" " + en + "(118,79,161,99) right/vcenter",
          "text \"x:\" " + en + "(18,100,55,120) left/bottom",
          "text \"[ 0.1 <= b <= 10  ;  0 < L(b;x) < 1 ]\" Helv 14/700/0 #000000 on #c0c0c0 "
          "opaque (30,54,289,68) left/vcenter"}},
        {"ja_JP.UTF-8", 0,
         {"text \"b:\" " + ja + "(10,79,25,99) right/vcenter",
          "text \"x:\" " + ja + "(118,79,161,99) right/vcenter",
          "text \"L(b;x):\" " + ja + "(18,100,60,120) left/bottom",
          "text \"パーセント点の計算\" ＭＳ Ｐゴシック 12/700/128 #000000 on #c0c0c0 opaque "
          "(35,150,143,170) left/vcenter"}},
        {"ja_JP.UTF-8", 1,
         {"text \"L(b;x):\" " + ja + "(118,79,161,99) right/vcenter",
          "text \"x:\" " + ja + "(18,100,55,120) left/bottom"}},
    };
    for (const label_case &c : cases) {
        // Each case opens a new window, so a mode 1 case starts from mode 0 and reaches mode 1
        // only through the click.
        ASSERT_TRUE(open(c.locale));
        if (c.mode) {
            // The log is emptied first, so the expected lines must come from the redraw after the
            // click. In that redraw L(b;x): and x: swap places, and the 37-character range line
            // ends at 30 + 259 = 289.
            hp->paint_log.clear();
            ASSERT_TRUE(hp->click(108));
            EXPECT_EQ(*desc_XANTHEVO.aMode[0].pbFlag, 1);
        }
        expect_painted(*hp, c.lines, std::string(c.locale) + " mode " + std::to_string(c.mode));
    }
}

struct template_case {
    const char *name;
    const char *caption;
    int cx, cy;
    std::vector<std::string> statics;  // texts of the statics, in order
    // This is 0 for the About boxes, so their static widths and control counts go unchecked.
    int label_width;                   // width of the tabulation labels (0: none)
};

TEST_F(XanthevoWindow, DialogTemplates)
{
    const template_case cases[] = {
        {"ABOUT_DLG", "About", 190, 97, {"Logistic Distribution Integral (V 1.00)"}, 0},
        {"ABOUT_DLG_J", "御案内", 154, 97, {"ロジスティック分布積分 (V 1.00)"}, 0},
        {"SPECIALSET_DLG0", "Tabulation", 140, 110,
         {"Minimum value of variable x:", "Maximum value of variable x:",
          "Number of equal spaced division:"},
         120},
        {"SPECIALSET_DLG1", "Tabulation", 140, 110,
         {"Minimum value of variable L(b;x):", "Maximum value of variable L(b;x):",
          "Number of equal spaced division:"},
         120},
        {"SPECIALSET_DLG_J0", "表作成", 140, 110, {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"},
         90},
        {"SPECIALSET_DLG_J1", "表作成", 140, 110,
         {"変数 L(b;x) の最小値:", "変数 L(b;x) の最大値:", "等分割数:"}, 90},
    };
    ASSERT_TRUE(open());
    for (const template_case &c : cases) {
        // The pointer is checked before its sizes are read, and ASSERT_NE ends the test at the
        // first template that is not found.
        const dialog_template *t = expect_template(c.name, c.caption, c.statics);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->cx, c.cx) << c.name;
        EXPECT_EQ(t->cy, c.cy) << c.name;
        for (int i = 0; i < t->nControls; i++) {
            const dialog_control &ctl = t->controls[i];
            // In a tabulation template every static, each of the three labels, must be 120 wide in
            // English and 90 in Japanese.
            if (ctl.kind == DCTL_STATIC && c.label_width) {
                EXPECT_EQ(ctl.cx, c.label_width) << c.name << ": " << ctl.text;
            }
        }
        if (c.label_width) {
            int edits = 0, lists = 0;
            for (int i = 0; i < t->nControls; i++) {
                // Each comparison adds as 0 or 1, counting the edit boxes with ids 111 and 112 and
                // the combo box 113. Controls with other ids are not counted.
                edits += t->controls[i].kind == DCTL_EDIT &&
                         (t->controls[i].id == 111 || t->controls[i].id == 112);
                lists += t->controls[i].kind == DCTL_COMBO && t->controls[i].id == 113;
            }
            EXPECT_EQ(edits, 2) << c.name;
            EXPECT_EQ(lists, 1) << c.name;
        }
    }
}

}  // namespace
