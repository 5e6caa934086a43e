// TANQUILO's window on the headless backend: its controls, the formula with
// its note and range line, and the texts of its dialogs: the tabulation
// dialog's note line in both languages and the About title line with the
// program's icon 108.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "window_fixture.h"

extern const calculator_desc desc_TANQUILO;

namespace {

// Fixture that builds the headless window from TANQUILO's descriptor; each test opens it and reads
// it through hp.
class TanquiloWindow : public HeadlessWindowTest {
protected:
    TanquiloWindow() : HeadlessWindowTest(desc_TANQUILO) {}
};

TEST_F(TanquiloWindow, ControlsAndFocus)
{
    ASSERT_TRUE(open("C"));
    // Each entry gives a control's id, its rectangle, its text and a last number, which is 9 for
    // the edit fields 101 and 102 and 0 for every other control.
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {51, 85, 105, 20}, "", 9},
                                                  {102, {207, 85, 105, 20}, "", 9},
                                                  {103, {51, 112, 105, 20}, "", 0},
                                                  {104, {332, 58, 70, 20}, "About", 0},
                                                  {105, {332, 85, 70, 20}, "Save", 0},
                                                  {106, {332, 112, 70, 20}, "Exit", 0},
                                                  {107, {302, 139, 100, 20}, "Calculation", 0},
                                                  {109, {195, 139, 100, 20}, "Tabulation", 0}}));
    // Focus starts in the first edit field.
    EXPECT_EQ(hp->focus(), 101);
    // The id 108 names no control, so the lookup returns null for it.
    EXPECT_EQ(hp->control(108), nullptr);
}

TEST_F(TanquiloWindow, FormulaAndLabels)
{
    ASSERT_TRUE(open("C"));
    // The window is painted first so that expect_painted finds the formula's texts among the
    // painted lines.
    repaint();
    // The formula's pieces carry a font part after the quoted text, while the plain labels are
    // matched by their text alone.
    expect_painted(*hp,
                   {"\"E(s,x) =     \" Helv 18/700/0", "\"[ exp( - x t ) / \" Helv 18/700/0",
                    "\" ] dt\" Helv 18/700/0", "\"t\" Helv 18/700/0", "\"s\" Helv 14/700/0",
                    "\"[ E(1,x) = - Ei(-x) ]\" Helv 14/700/0",
                    "\"[ 0 <= x <= 1000  ;  -10 <= s <= 10 ]\" Helv 14/700/0", "\"1\" Helv 10/400/0",
                    "\"x:\"", "\"s:\"", "\"E(s,x):\""},
                   "formula");
}

// Static texts expected in each dialog template, keyed by template name: the English and Japanese
// About boxes and tabulation dialogs.
const std::vector<template_statics> kDialogTexts = {
    {"ABOUT_DLG", {"Generalized Exponential Integral (V 1.01)"}},
    {"ABOUT_DLG_J", {"一般化指数積分 (V 1.01)"}},
    {"SPECIALSET_DLG0",
     {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:",
      "If s is not an integer, it takes time."}},
    {"SPECIALSET_DLG_J0", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:", "s が 整数 でない時、時間がかかります."}},
};

TEST_F(TanquiloWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_templates(kDialogTexts));
    const dialog_template *tab = do_find_template("SPECIALSET_DLG0");
    ASSERT_NE(tab, nullptr);
    // Besides its texts, the English tabulation template must be 125 units high.
    EXPECT_EQ(tab->cy, 125);
}

}  // namespace
