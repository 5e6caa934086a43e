// MERLUVIX's window on the headless backend: the focus in the x edit and
// the list of n, the italic p of the formula, the result label and the
// caption with the spacing of each system version, the small summation sign
// only in the tail mode, the first values the tail's list dialog offers,
// and the texts of its dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "shell_state.h"
#include "tabulation.h"
#include "temp_files.h"
#include "window_fixture.h"

extern const calculator_desc desc_MERLUVIX;

namespace {

class MerluvixWindow : public HeadlessWindowTest {
protected:
    MerluvixWindow() : HeadlessWindowTest(desc_MERLUVIX) {}
    void TearDown() override
    {
        iOsCode = 0;
        HeadlessWindowTest::TearDown();
    }
};

TEST_F(MerluvixWindow, FocusInXAndTheList)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(hp->focus(), 102);
    EXPECT_EQ(hp->control(102)->limit, 9);
    const headless_control *n = hp->control(101);
    ASSERT_TRUE(n);
    ASSERT_EQ(n->items.size(), 10001u);
    EXPECT_EQ(n->items.back(), "10000");
}

// On the headless canvas a character is half its font's height wide: the
// italic p is 10 pixels in "Helv" 20/700 and 8 in 16/400 and 16/700.
struct spacing_case {
    int os;
    std::vector<std::string> parts;
};

const spacing_case kSpacing[] = {
    // Not recognised (as on Linux): the letter's own width, the text right
    // after it (not over the right of its bowl).
    {0,
     {"text \"p\" Helv 20/700/0 italic #000000 on #c0c0c0 opaque (15,8,25,28) left/vcenter",
      "text \"(n,x) = exp( -x )\" Helv 16/700/0 #000000 on #c0c0c0 opaque (25,12,",
      "text \"p\" Helv 16/400/0 italic #000000 on #c0c0c0 opaque (10,71,18,91) left/vcenter",
      "text \"(n,x):\" Helv 12/400/0 #000000 on #c0c0c0 opaque (18,74,",
      "text \"p\" Helv 16/700/0 italic #000000 on #c0c0c0 opaque (53,125,61,145) left/vcenter",
      "text \"(i,x)\" Helv 12/700/0 #000000 on #c0c0c0 opaque (61,128,"}},
    // NT 4.0 and later: 7 pixels wider, the text at its end.
    {3,
     {"text \"p\" Helv 20/700/0 italic #000000 on #c0c0c0 opaque (15,8,32,28) left/vcenter",
      "text \"(n,x) = exp( -x )\" Helv 16/700/0 #000000 on #c0c0c0 opaque (32,12,",
      "text \"p\" Helv 16/400/0 italic #000000 on #c0c0c0 opaque (10,71,25,91) left/vcenter",
      "text \"(n,x):\" Helv 12/400/0 #000000 on #c0c0c0 opaque (25,74,",
      "text \"p\" Helv 16/700/0 italic #000000 on #c0c0c0 opaque (53,125,68,145) left/vcenter",
      "text \"(i,x)\" Helv 12/700/0 #000000 on #c0c0c0 opaque (68,128,"}},
};

TEST_F(MerluvixWindow, ItalicPSpacedByTheSystemVersion)
{
    for (const spacing_case &c : kSpacing) {
        iOsCode = c.os;
        ASSERT_TRUE(open("C"));
        repaint();
        expect_painted(*hp, c.parts, "iOsCode " + std::to_string(c.os));
    }
}

TEST_F(MerluvixWindow, TailModeSignAndLabelPlace)
{
    ASSERT_TRUE(open("C"));
    EXPECT_FALSE(painted("line (12,79)-(22,79) 1px"));
    hp->type(102, "1");
    hp->paint_log.clear();
    hp->click(108);
    EXPECT_TRUE(painted("fill (9,71,65,94) #c0c0c0"));
    EXPECT_TRUE(painted("line (12,79)-(22,79) 1px"));
    EXPECT_TRUE(painted("text \"p\" Helv 16/400/0 italic #000000 on #c0c0c0 opaque (25,71,33,91)"));
    EXPECT_EQ(hp->text_of(102), "1");
}

TEST_F(MerluvixWindow, TailListOffersZeroToNineThousand)
{
    ASSERT_TRUE(open("C"));
    hp->click(108);
    ASSERT_EQ(desc_MERLUVIX.tabInfo->pfnTabPrepare(), CHECK_PASS);
    EXPECT_EQ(nTabOfferFirst, 0);
    EXPECT_EQ(nTabOfferLast, 9000);
    EXPECT_EQ(nTabOfferSelMin, 0);
}

// The tail's list of the last first value and 1000 items: rows 9000 ...
// 9999 (the list is not cut), then the note.
TEST_F(MerluvixWindow, TailListFromNineThousandOfAThousandRows)
{
    ASSERT_TRUE(open("C"));
    const temp_dir dir;
    const std::string path = dir.file("t.xls");
    hp->click(108);
    hp->type(102, "2");
    hp->queue_dialog({{{114, "#9000"}, {115, "#6"}}, true});
    hp->queue_save_path(path);
    hp->click(110);
    const std::vector<std::string> lines = file_lines(read_file(path));
    ASSERT_EQ(lines.size(), 5u + 1000u + 2u);
    EXPECT_EQ(lines[5].rfind("9000\t", 0), 0u) << lines[5];
    EXPECT_EQ(lines[1004].rfind("9999\t", 0), 0u) << lines[1004];
    EXPECT_EQ(lines[1005], "");
    EXPECT_EQ(lines[1006], "Note: Sum p(i,x) = Summation [i=n to infinity] p(i,x)");
}

const std::vector<template_statics> kDialogTexts = {
    {"ABOUT_DLG", {"Poisson Distribution (V 1.05)"}},
    {"ABOUT_DLG_J", {"ポアソン分布 (V 1.05)"}},
    {"SPECIALSET_DLG0",
     {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG1", {"Minimum value of variable n:", "Number of items on a list:", "Note: The increment of n is 1."}},
    {"SPECIALSET_DLG_J0", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
    {"SPECIALSET_DLG_J1", {"変数 n の最小値:", "表の項目数:", "注：n の増加量は 1."}},
};

TEST_F(MerluvixWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_templates(kDialogTexts));
}

}  // namespace
