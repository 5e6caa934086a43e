// CAPRONEL's window on the headless backend: four lists and no focus, what
// its painters draw in each mode (the formula's pieces, the labels, the
// small summation sign only in the tail mode, the check box's caption),
// and the texts of its dialogs, whose first label names the bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "shell_state.h"
#include "window_fixture.h"

// The window description these tests open, defined in another translation unit.
extern const calculator_desc desc_CAPRONEL;

namespace {

class CapronelWindow : public HeadlessWindowTest {
protected:
    // Fixture for CAPRONEL's window; each test opens it before touching `hp`.
    CapronelWindow() : HeadlessWindowTest(desc_CAPRONEL) {}
};

// Unlike the other windows, no control takes the focus (`focus` is 0).
TEST_F(CapronelWindow, FourListsAndNoFocus)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(hp->focus(), 0);
    // Controls 101 to 104 are lists of the 10000 texts "1" to "10000", each with its first item
    // selected.
    for (int id : {101, 102, 103, 104}) {
        const headless_control *c = hp->control(id);
        ASSERT_TRUE(c) << id;
        ASSERT_EQ(c->items.size(), 10000u) << id;
        EXPECT_EQ(c->items.front(), "1");
        EXPECT_EQ(c->items.back(), "10000");
        EXPECT_EQ(c->sel, 0);
    }
}

// Font, colours and opaque mode shared by the plain labels; each expectation appends the label's
// rectangle.
const std::string kLang = "Helv 12/400/0 #000000 on #c0c0c0 opaque ";
// The top bar of the small summation sign, (12, 101) to (21, 101).
const std::string kSignTopBar = "line (12,101)-(22,101) 1px";

// Mode 0 is painted first and must not show the summation sign. Clicking 110 switches to the tail
// mode, which moves the H(M,N,s,n) label from x 11 to x 26 and draws the sign.
TEST_F(CapronelWindow, FormulaLabelsAndCaption)
{
    ASSERT_TRUE(open("C"));
    repaint();
    expect_painted(*hp,
                   {"text \"H(M,N,s,n) = \" Helv 18/700/0 #000000 on #c0c0c0 opaque (10,10,",
                    "text \"  /  \" Helv 18/700/0", "\"    [ s <= M + N ]\" Helv 14/700/0",
                    "\"[ n <= N ; n <= s ]\" Helv 14/700/0", "\"M:\" " + kLang + "(11,44,26,64) left/vcenter",
                    "\"n:\" " + kLang + "(233,44,248,64) left/vcenter",
                    "\"H(M,N,s,n):\" " + kLang + "(11,96,",
                    "\"H(M,N,s,i)\" Helv 16/700/0 #000000 on #c0c0c0 opaque (53,149,"},
                   "mode 0");
    EXPECT_FALSE(painted(kSignTopBar));
    // Clearing the log leaves only what the click painted for the checks below.
    hp->paint_log.clear();
    hp->click(110);
    // The old label area is filled with the background first, so no trace of the label at x 11 is
    // left.
    EXPECT_TRUE(painted("fill (10,93,85,116) #c0c0c0"));
    EXPECT_TRUE(painted("\"H(M,N,s,n):\" " + kLang + "(26,96,"));
    EXPECT_TRUE(painted(kSignTopBar));
}

// Both range dialogs are listed, DLG0 for s and DLG1 for n. Each ends with the bound its list may
// not pass, and its first label names the variable.
const std::vector<template_statics> kDialogTexts = {
    {"ABOUT_DLG", {"Hypergeometric Distribution (V 1.04)"}},
    {"ABOUT_DLG_J", {"超幾何分布 (V 1.04)"}},
    {"SPECIALSET_DLG0",
     {"Minimum value of variable s [s(min)]:", "Number of items on a list (L):",
      "Note: The increment of s is 1.", "[ s(max) <= min(s+L-1,M+N,M+n) ]"}},
    {"SPECIALSET_DLG1",
     {"Minimum value of variable n [n(min)]:", "Number of items on a list (L):",
      "Note: The increment of n is 1.", "[ n(max) <= min(n+L-1,s,N) ]"}},
    {"SPECIALSET_DLG_J0",
     {"変数 s の最小値 [s(min)]:", "表の項目数 (L):", "注：s の増加量は 1.", "[ s(max) <= min(s+L-1,M+N,M+n) ]"}},
    {"SPECIALSET_DLG_J1",
     {"変数 n の最小値 [n(min)]:", "表の項目数 (L):", "注：n の増加量は 1.", "[ n(max) <= min(n+L-1,s,N) ]"}},
};

TEST_F(CapronelWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_templates(kDialogTexts));
    // The English range templates are expected with a `cy` of 107 and the Japanese ones with 110.
    for (const char *name : {"SPECIALSET_DLG0", "SPECIALSET_DLG1"})
        EXPECT_EQ(do_find_template(name)->cy, 107) << name;
    for (const char *name : {"SPECIALSET_DLG_J0", "SPECIALSET_DLG_J1"})
        EXPECT_EQ(do_find_template(name)->cy, 110) << name;
}

}  // namespace
