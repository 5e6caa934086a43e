// FENWORIC's window on the headless backend: the focus in the x edit, the
// edits' limits and the list of n, what its painters draw in each mode (the
// formula with its range line ending where the formula ends, the labels,
// the small summation sign only in the tail mode, the caption), and the
// texts of its dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "shell_state.h"
#include "window_fixture.h"

extern const calculator_desc desc_FENWORIC;

namespace {

class FenworicWindow : public HeadlessWindowTest {
protected:
    FenworicWindow() : HeadlessWindowTest(desc_FENWORIC) {}
};

TEST_F(FenworicWindow, FocusInXEightCharactersAndTheList)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(hp->focus(), 102);
    EXPECT_EQ(hp->control(102)->limit, 8);
    EXPECT_EQ(hp->control(103)->limit, 8);
    const headless_control *n = hp->control(101);
    ASSERT_TRUE(n);
    ASSERT_EQ(n->items.size(), 1001u);
    EXPECT_EQ(n->items.front(), "0");
    EXPECT_EQ(n->items.back(), "1000");
}

const std::string kLang = "Helv 12/400/0 #000000 on #c0c0c0 opaque ";
const std::string kSignTopBar = "line (12,114)-(22,114) 1px";

TEST_F(FenworicWindow, FormulaLabelsAndCaption)
{
    ASSERT_TRUE(open("C"));
    repaint();
    // On the headless canvas a character is half its font's height wide:
    // "N(x,n,p) = " 99, "{ x(x+1)" 72, "...." 28, "(x+n-1) / n! }" 126; the
    // spacer 7, "p" 9 and "x" 7, "(1 - p)" 63 and "n" 7, with 3 before
    // each: the formula ends at 15 + 99 + 72 + 28 + 126 + 3 + 7 + 3 + 16 + 3
    // + 7 + 3 + 70 = 452, where the range line (31 characters of 7) ends.
    expect_painted(*hp,
                   {"text \"N(x,n,p) = \" Helv 18/700/0 #000000 on #c0c0c0 opaque (15,12,114,30)",
                    "text \"....\" Helv 14/700/0 #000000 on #c0c0c0 opaque (186,11,214,25)",
                    "text \"[ 0 < x <= 1000  ;  0 < p < 1 ]\" Helv 14/700/0 #000000 on #c0c0c0 opaque "
                    "(235,37,452,51)",
                    "\"x:\" " + kLang + "(11,55,26,75) left/vcenter",
                    "\"N(x,n,p):\" " + kLang + "(11,109,",
                    "\"N(x,i,p)\" Helv 16/700/0 #000000 on #c0c0c0 opaque (53,161,"},
                   "mode 0");
    EXPECT_FALSE(painted(kSignTopBar));
    hp->type(102, "2.5");
    hp->type(103, "0.4");
    hp->paint_log.clear();
    hp->click(109);
    EXPECT_TRUE(painted("fill (10,106,75,129) #c0c0c0"));
    EXPECT_TRUE(painted("\"N(x,n,p):\" " + kLang + "(26,109,"));
    EXPECT_TRUE(painted(kSignTopBar));
    EXPECT_EQ(hp->text_of(102), "2.5");
    EXPECT_EQ(hp->text_of(103), "0.4");
}

const std::vector<template_statics> kDialogTexts = {
    {"ABOUT_DLG", {"Negative Binomial Distribution (V 1.01)"}},
    {"ABOUT_DLG_J", {"負の二項分布 (V 1.01)"}},
    {"SPECIALSET_DLG0",
     {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG1",
     {"Minimum value of variable n:", "Number of items on a list (N):", "Note: The increment of n is 1.",
      "[ n(max) <= min(n+N-1, 1000) ]"}},
    {"SPECIALSET_DLG_J0", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
    {"SPECIALSET_DLG_J1",
     {"変数 n の最小値:", "表の項目数 (N):", "注：n の増加量は 1.", "[ n(max) <= min(n+N-1, 1000) ]"}},
};

TEST_F(FenworicWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_templates(kDialogTexts));
    EXPECT_EQ(do_find_template("SPECIALSET_DLG0")->cy, 110);
    EXPECT_EQ(do_find_template("SPECIALSET_DLG1")->cy, 107);
    EXPECT_EQ(do_find_template("SPECIALSET_DLG_J1")->cy, 110);
}

}  // namespace
