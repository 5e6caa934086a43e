// UVARNELL's window on the headless backend: controls and their places, the
// formula, the labels in both languages, the topmost calculation, and the
// dialog templates. Text extents are the headless canvas's (an ASCII
// character half the font height wide, any other character the full
// height), so in "Helv" 16/700 a character is 8 pixels wide and 16 high.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "window.h"
#include "window_fixture.h"

extern const calculator_desc desc_UVARNELL;

namespace {

class UvarnellWindow : public HeadlessWindowTest {
protected:
    UvarnellWindow() : HeadlessWindowTest(desc_UVARNELL) {}
};

TEST_F(UvarnellWindow, ControlsInTheirPlaces)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    EXPECT_EQ(hp.title(), "Bivariate Normal Distribution Integral");
    EXPECT_EQ(hp.win_cx(), 448);
    EXPECT_EQ(hp.win_cy(), hp.caption_height() + 198);
    ASSERT_NO_FATAL_FAILURE(expect_controls(hp, {
        {101, {27, 85, 85, 20}, "", 9},
        {102, {137, 85, 85, 20}, "", 9},
        {103, {247, 85, 85, 20}, "", 7},
        {104, {15, 137, 105, 20}, "", 0},
        {105, {357, 85, 70, 20}, "About", 0},
        {106, {357, 111, 70, 20}, "Save", 0},
        {107, {357, 137, 70, 20}, "Exit", 0},
        {108, {327, 163, 100, 20}, "Calculation", 0},
        {110, {213, 163, 100, 20}, "Tabulation", 0},
    }));
    EXPECT_EQ(hp.control(109), nullptr);
    EXPECT_FALSE(hp.control(104)->enabled);
    EXPECT_EQ(hp.focus(), 101);
}

TEST_F(UvarnellWindow, JapaneseTitleAndButtons)
{
    ASSERT_TRUE(open("ja_JP.UTF-8"));
    HeadlessPlatform &hp = *this->hp;
    EXPECT_EQ(hp.title(), "二次元正規分布積分");
    EXPECT_EQ(hp.text_of(105), "御案内");
    EXPECT_EQ(hp.text_of(106), "保存");
    EXPECT_EQ(hp.text_of(107), "終了");
    EXPECT_EQ(hp.text_of(108), "計算実行");
    EXPECT_EQ(hp.text_of(110), "表作成");
}

// W("Nq(h,k;r) =         ") = 160 and H = 16: c = 28, x1 = 184. The
// numerator pieces are 64, 112, 128 and 32 wide, each after a superscript
// 6 after the piece before: it ends at 538. W("2 pi   1 - r r ") = 120:
// x2 = 184 + (354 - 120) / 2 = 301; x3 = 351.
// W("Nq(h,k;r) = ") = 96: the integral signs at 111 and 132.
TEST_F(UvarnellWindow, Formula)
{
    ASSERT_TRUE(open());
    const std::string helv = " Helv 16/700/0 #000000 on #c0c0c0 opaque ";
    const std::string lines[] = {
        "text \"Nq(h,k;r) =         \"" + helv + "(15,20,175,36) left/vcenter",
        "text \"exp[( -x\"" + helv + "(184,9,248,25) left/vcenter",
        "text \" + 2 r x y - y\"" + helv + "(254,9,366,25) left/vcenter",
        "text \" ) / ( 2 ( 1 - r\"" + helv + "(372,9,500,25) left/vcenter",
        "text \" ))]\"" + helv + "(506,9,538,25) left/vcenter",
        // the superscripts 2: strokes from one pixel after each piece
        "pixel (249,10)", "pixel (367,10)", "pixel (501,10)",
        "line (184,28)-(538,28) 2px",
        "text \"2     \"" + helv + "(301,34,349,50) left/vcenter",
        // pi at (x2 + W("2 ") - 2, 40)
        "line (315,40)-(325,40) 1px",
        "text \" 1 - r\"" + helv + "(351,34,399,50) left/vcenter",
        "pixel (402,35)",
        // the radical over " 1 - r" at y c + 14, 16 deep: its bar a pixel
        // above the superscript's top
        "line (407,31)-(351,31) 2px",
        "text \"dx dy\"" + helv + "(546,20,586,36) left/vcenter",
        // the integral signs, their upper limits 7 right at c - 17, and the
        // lower limits h and k
        "line (111,10)-(111,47) 1px", "line (132,10)-(132,47) 1px",
        "arc (118,8,124,13)", "arc (139,8,145,13)",
        "text \"h\" Helv 10/400/0 #000000 on #c0c0c0 opaque (114,38,119,48) left/vcenter",
        "text \"k\" Helv 10/400/0 #000000 on #c0c0c0 opaque (135,38,140,48) left/vcenter",
        "text \"[ 0 <= h, k <= 100  :  -1 <= r <= 1]\"" + helv + "(132,57,420,73) left/vcenter",
    };
    for (const std::string &l : lines)
        EXPECT_TRUE(painted(l)) << l;
}

TEST_F(UvarnellWindow, LabelsInBothLanguages)
{
    const char *const fonts[][2] = {{"C", "Helv 12/400/0"},
                                    {"ja_JP.UTF-8", "ＭＳ Ｐゴシック 12/400/128"}};
    for (const auto &f : fonts) {
        ASSERT_TRUE(open(f[0]));
        const std::string font = std::string(" ") + f[1] + " #000000 on #c0c0c0 opaque ";
        const std::string lines[] = {
            "text \"h:\"" + font + "(7,85,22,105) right/vcenter",
            "text \"k:\"" + font + "(117,85,132,105) right/vcenter",
            "text \"r:\"" + font + "(227,85,242,105) right/vcenter",
            "text \"Nq(h,k;r):\"" + font + "(15,115,100,135) left/vcenter",
        };
        expect_painted(*hp, {std::begin(lines), std::end(lines)}, f[0]);
        // The labels never change: their rectangles are not filled first.
        EXPECT_FALSE(painted("fill (7,85,22,105)")) << f[0];
        EXPECT_FALSE(painted("fill (15,115,100,135)")) << f[0];
    }
}

TEST_F(UvarnellWindow, CalculationRunsTopmostAndComesToTheFront)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    ASSERT_TRUE(hp.type(101, "1"));
    ASSERT_TRUE(hp.type(102, "1"));
    ASSERT_TRUE(hp.type(103, "0"));
    hp.events.clear();
    ASSERT_TRUE(hp.click(108));
    EXPECT_EQ(hp.text_of(104), "2.517149E-02");
    EXPECT_TRUE(happened("topmost on"));
    EXPECT_TRUE(happened("topmost off"));
    EXPECT_TRUE(happened("post user 0"));
}

struct template_case {
    const char *name;
    const char *caption;
    int cx, cy;
    std::vector<std::string> statics;  // texts of the statics, in order
    int note_y;                        // the note's place (0: none)
};

TEST_F(UvarnellWindow, DialogTemplates)
{
    const template_case cases[] = {
        {"ABOUT_DLG", "About", 190, 97, {"Bivariate Normal Distribution Integral (V 1.04)"}, 0},
        {"ABOUT_DLG_J", "御案内", 154, 97, {"二次元正規分布積分 (V 1.04)"}, 0},
        {"SPECIALSET_DLG0", "Tabulation", 140, 124,
         {"Minimum value of variable h:", "Maximum value of variable h:",
          "Number of equal spaced division (D):", "If D is large, it takes time."},
         89},
        {"SPECIALSET_DLG_J0", "表作成", 140, 125,
         {"変数 h の最小値:", "変数 h の最大値:", "等分割数 (D):", "D が大きいと、時間がかかります."}, 90},
    };
    ASSERT_TRUE(open());
    for (const template_case &c : cases) {
        const dialog_template *t = expect_template(c.name, c.caption, c.statics);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->cx, c.cx) << c.name;
        EXPECT_EQ(t->cy, c.cy) << c.name;
        int statics = 0, edits = 0, lists = 0;
        for (int i = 0; i < t->nControls; i++) {
            const dialog_control &ctl = t->controls[i];
            // The note: the fourth static.
            if (ctl.kind == DCTL_STATIC && ++statics == 4 && c.note_y) {
                EXPECT_EQ(ctl.x, 10) << c.name;
                EXPECT_EQ(ctl.y, c.note_y) << c.name;
                EXPECT_EQ(ctl.cx, 120) << c.name;
                EXPECT_EQ(ctl.cy, 10) << c.name;
            }
            edits += ctl.kind == DCTL_EDIT && (ctl.id == 111 || ctl.id == 112);
            lists += ctl.kind == DCTL_COMBO && ctl.id == 113;
            // OK and Cancel at y 104 (Japanese 105)
            if (c.note_y && ctl.kind == DCTL_BUTTON) {
                EXPECT_EQ(ctl.y, c.cy - 20) << c.name << ": " << ctl.text;
            }
        }
        if (c.note_y) {
            EXPECT_EQ(edits, 2) << c.name;
            EXPECT_EQ(lists, 1) << c.name;
        }
    }
}

}  // namespace
