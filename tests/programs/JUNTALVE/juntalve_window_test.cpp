// JUNTALVE's window on the headless backend: the focus and edit limits of
// its description, what its painters draw in each mode and language (labels
// right-aligned and centred vertically, the range line of the mode with its
// exponent -100 only in the percentage-point mode), the place of the Esc
// line, and the texts of its dialogs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "shell_state.h"
#include "temp_files.h"
#include "window.h"
#include "window_fixture.h"

extern const calculator_desc desc_JUNTALVE;

namespace {

class JuntalveWindow : public HeadlessWindowTest {
protected:
    JuntalveWindow() : HeadlessWindowTest(desc_JUNTALVE) {}
    // Anything drawn in the text colour within r.
    bool ink(const area_rect &r) const
    {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (hp->pixel(x, y) == crText)
                    return true;
        return false;
    }
};

TEST_F(JuntalveWindow, FocusInThePEditAndEightCharacters)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(hp->focus(), 102);
    for (int id : {101, 102, 103})
        EXPECT_EQ(hp->control(id)->limit, 8) << id;
}

struct label_case {
    const char *locale;
    int mode;
    std::vector<std::string> lines;  // parts of text lines of the paint log
};

const std::string kLang = "Helv 12/400/0";
const std::string kLangJ = "ＭＳ Ｐゴシック 12/400/128";

// "W(p,q;x):" is 54 pixels wide in the headless font: its right-aligned
// 45-pixel rectangle grows to the left.
const label_case kLabels[] = {
    {"C", 0,
     {"\"p:\" " + kLang, "(10,79,25,99) right/vcenter", "\"q:\" " + kLang,
      "(150,79,165,99) right/vcenter", "\"x:\" " + kLang + " #000000 on #c0c0c0 opaque (10,109,55,129) right/vcenter",
      "\"W(p,q;x):\" " + kLang + " #000000 on #c0c0c0 opaque (1,139,55,159) right/vcenter",
      "\"Percentage point calculation\" Helv 12/700/0",
      "\"[ 0 < p,q <= 100  ;  0 <= x <= 10000 ]\" Helv 16/700/0"}},
    {"C", 1,
     {"\"W(p,q;x):\" " + kLang + " #000000 on #c0c0c0 opaque (1,109,55,129) right/vcenter",
      "\"x:\" " + kLang + " #000000 on #c0c0c0 opaque (10,139,55,159) right/vcenter",
      "\"[ 0 < p,q <= 100  ;  10    < W(p,q;x) <= 1 ]\" Helv 16/700/0"}},
    {"ja_JP.UTF-8", 0,
     {"\"x:\" " + kLangJ, "\"W(p,q;x):\" " + kLangJ, "\"パーセント点の計算\" ＭＳ Ｐゴシック 12/700/128",
      // The formula keeps "Helv".
      "\"W(p,q;x) =    (q/p)\" Helv 16/700/0"}},
};

TEST_F(JuntalveWindow, LabelsAndRangeLineOfEachMode)
{
    for (const label_case &c : kLabels) {
        ASSERT_TRUE(open(c.locale));
        if (c.mode)
            hp->click(109);
        repaint();
        expect_painted(*hp, c.lines, std::string(c.locale) + " mode " + std::to_string(c.mode));
    }
}

TEST_F(JuntalveWindow, ExponentOfTheLowerLimitOnlyInThePercentageMode)
{
    ASSERT_TRUE(open("C"));
    // Right of "[ 0 < p,q <= 100  ;  10" in the range line, above its middle.
    const area_rect exponent = {170, 52, 260, 60};
    EXPECT_FALSE(ink(exponent));
    EXPECT_FALSE(painted("\"[ 0 < p,q <= 100  ;  10    < W(p,q;x) <= 1 ]\""));
    hp->click(109);
    EXPECT_TRUE(painted("\"[ 0 < p,q <= 100  ;  10    < W(p,q;x) <= 1 ]\""));
    EXPECT_TRUE(ink(exponent));
    hp->paint_log.clear();
    hp->click(109);
    // Back in mode 0 the range line is filled over before the other is drawn.
    EXPECT_TRUE(painted("fill (29,51,300,75)"));
    EXPECT_TRUE(painted("\"[ 0 < p,q <= 100  ;  0 <= x <= 10000 ]\""));
}

// The Esc line lies within the client area, under the check box's caption
// and left of the Tabulation button; the window's controls do not move for
// it.
TEST_F(JuntalveWindow, EscLineWithinTheClientArea)
{
    ASSERT_TRUE(open("C"));
    const temp_dir dir;
    const std::string path = dir.file("t.xls");
    hp->type(102, "1");
    hp->type(103, "2");
    hp->queue_dialog({{{112, "0"}, {113, "3"}, {114, "#0"}}, true});
    hp->queue_save_path(path);
    hp->paint_log.clear();
    hp->click(111);
    EXPECT_TRUE(painted("\"Press Esc key to STOP.\" Helv 14/700/0 #ff0000 on #c0c0c0 opaque (15,192,"));
    EXPECT_LE(192 + 24, hp->client_cy());
}

// The texts of the dialogs: the About title line with the version, and the
// tabulation dialogs naming the variable of each mode.
const std::vector<template_statics> kDialogTexts = {
    {"ABOUT_DLG", {"Weibull Distribution Integral (V 1.03)"}},
    {"ABOUT_DLG_J", {"ワイブル分布積分 (V 1.03)"}},
    {"SPECIALSET_DLG0",
     {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG1",
     {"Minimum value of variable W(p,q;x):", "Maximum value of variable W(p,q;x):",
      "Number of equal spaced division:"}},
    {"SPECIALSET_DLG_J0", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
    {"SPECIALSET_DLG_J1", {"変数 W(p,q;x) の最小値:", "変数 W(p,q;x) の最大値:", "等分割数:"}},
};

TEST_F(JuntalveWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_templates(kDialogTexts));
}

}  // namespace
