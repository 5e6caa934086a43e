// VORSAMIK's window on the headless backend: the focus and the p edit's
// limit, the two lists' items, what its painters draw in each mode (the
// formula's pieces, the labels, the small summation sign before the result
// label only in the tail mode, the check box's caption), what the toggle
// repaints, and the texts of its dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "shell_state.h"
#include "window_fixture.h"

extern const calculator_desc desc_VORSAMIK;

namespace {

class VorsamikWindow : public HeadlessWindowTest {
protected:
    VorsamikWindow() : HeadlessWindowTest(desc_VORSAMIK) {}
};

TEST_F(VorsamikWindow, FocusInThePEditAndTheLists)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(hp->focus(), 103);
    EXPECT_EQ(hp->control(103)->limit, 9);
    const headless_control *n = hp->control(101), *k = hp->control(102);
    ASSERT_TRUE(n && k);
    ASSERT_EQ(n->items.size(), 10000u);
    ASSERT_EQ(k->items.size(), 10001u);
    EXPECT_EQ(n->items.front(), "1");
    EXPECT_EQ(n->items.back(), "10000");
    EXPECT_EQ(k->items.front(), "0");
    EXPECT_EQ(k->items.back(), "10000");
    EXPECT_EQ(n->sel, 0);
    EXPECT_EQ(k->sel, 0);
}

const std::string kLang = "Helv 12/400/0 #000000 on #c0c0c0 opaque ";
// The top bar of the small summation sign, (12, 99) to (21, 99).
const std::string kSignTopBar = "line (12,99)-(22,99) 1px";

TEST_F(VorsamikWindow, FormulaLabelsAndCaption)
{
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        ASSERT_TRUE(open(locale));
        repaint();
        const std::string lang = std::string(locale) == "C" ? kLang
                                                            : "ＭＳ Ｐゴシック 12/400/128 #000000 on #c0c0c0 opaque ";
        expect_painted(*hp,
                       {"text \"B(n,k,p) = \" Helv 18/700/0 #000000 on #c0c0c0 opaque (10,12,",
                        "\"[k <= n ;  0 < p <1]\" Helv 14/700/0",
                        "\"n:\" " + lang + "(11,42,26,62) left/vcenter",
                        "\"k:\" " + lang + "(86,42,101,62) left/vcenter",
                        "\"p:\" " + lang + "(161,42,176,62) left/vcenter",
                        "\"B(n,k,p):\" " + lang + "(11,94,75,114) left/vcenter",
                        "\"B(n,i,p)\" Helv 16/700/0 #000000 on #c0c0c0 opaque (53,148,117,168)"},
                       locale);
        // No summation sign before the result label in the term mode.
        EXPECT_FALSE(painted(kSignTopBar)) << locale;
    }
}

TEST_F(VorsamikWindow, ToggleRepaintsTheResultLabelWithItsSign)
{
    ASSERT_TRUE(open("C"));
    hp->type(103, "0.3");
    hp->click(108);
    hp->paint_log.clear();
    hp->click(109);
    EXPECT_TRUE(painted("fill (10,91,75,114) #c0c0c0"));
    EXPECT_TRUE(painted("\"B(n,k,p):\" " + kLang + "(26,94,80,114) left/vcenter"));
    EXPECT_TRUE(painted(kSignTopBar));
    EXPECT_EQ(hp->text_of(103), "0.3");
    EXPECT_EQ(hp->text_of(104), "");
    hp->paint_log.clear();
    hp->click(109);
    EXPECT_TRUE(painted("\"B(n,k,p):\" " + kLang + "(11,94,75,114) left/vcenter"));
    EXPECT_FALSE(painted(kSignTopBar));
}

const std::vector<template_statics> kDialogTexts = {
    {"ABOUT_DLG", {"Binomial Distribution (V 1.02)"}},
    {"ABOUT_DLG_J", {"二項分布 (V 1.02)"}},
    {"SPECIALSET_DLG0",
     {"Minimum value of variable n:", "Number of items on a list:", "Note: The increment of n is 1."}},
    {"SPECIALSET_DLG1",
     {"Minimum value of variable k:", "Number of items on a list (L):",
      "Note: The increment of k is 1.", "[ k(max) <= min(k+L-1,n) ]"}},
    {"SPECIALSET_DLG_J0", {"変数 n の最小値:", "表の項目数:", "注：n の増加量は 1."}},
    {"SPECIALSET_DLG_J1",
     {"変数 k の最小値:", "表の項目数 (L):", "注：k の増加量は 1.", "[ k(max) <= min(k+L-1,n) ]"}},
};

TEST_F(VorsamikWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_templates(kDialogTexts));
    const dialog_template *one = do_find_template("SPECIALSET_DLG1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->cy, 107);
    const dialog_template *j1 = do_find_template("SPECIALSET_DLG_J1");
    ASSERT_NE(j1, nullptr);
    EXPECT_EQ(j1->cy, 110);
}

}  // namespace
