// TRIVALDO's window on the headless backend: its controls, the check box
// that enables Tabulation, the formula with its limits, and the texts of its
// dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "window_fixture.h"

extern const calculator_desc desc_TRIVALDO;

namespace {

// Fixture that builds the headless window from TRIVALDO's descriptor; each test opens it and reads
// it through hp.
class TrivaldoWindow : public HeadlessWindowTest {
protected:
    TrivaldoWindow() : HeadlessWindowTest(desc_TRIVALDO) {}
};

TEST_F(TrivaldoWindow, ControlsAndTheBox)
{
    ASSERT_TRUE(open("C"));
    // Only the edit field 101 has 9 in the last field; 108 is the 16 by 16 check box below the
    // other controls.
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {27, 68, 88, 20}, "", 9},
                                                  {102, {15, 122, 105, 20}, "", 0},
                                                  {103, {132, 122, 105, 20}, "", 0},
                                                  {104, {345, 68, 70, 20}, "About", 0},
                                                  {105, {345, 95, 70, 20}, "Save", 0},
                                                  {106, {345, 122, 70, 20}, "Exit", 0},
                                                  {107, {315, 149, 100, 20}, "Calculation", 0},
                                                  {108, {10, 154, 16, 16}, "", 0},
                                                  {110, {315, 176, 100, 20}, "Tabulation", 0}}));
    EXPECT_EQ(hp->focus(), 101);
    // The check box starts checked, and while it is checked the Tabulation button 110 is enabled.
    EXPECT_EQ(hp->control(108)->check, 1);
    EXPECT_TRUE(hp->control(110)->enabled);
    // One click unchecks the box, which disables Tabulation.
    hp->click(108);
    EXPECT_FALSE(hp->control(110)->enabled);
}

TEST_F(TrivaldoWindow, FormulaAndLabels)
{
    // The window is reopened for each locale; of the checked texts, only the series-mode label
    // changes its text and font with the locale.
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        ASSERT_TRUE(open(locale));
        repaint();
        // Any locale other than "C" is treated as Japanese here.
        const bool jpn = std::string(locale) != "C";
        expect_painted(*hp,
                       {"\"Si(x) =    ( sin(t) / t ) dt\" Helv 16/700/0",
                        "\"Ci(x) =    ( cos(t) / t ) dt\" Helv 16/700/0",
                        "\"[ 0 < x <= 10000 ]\" Helv 16/700/0", "\"0\" Helv 10/400/0", "\"Si(x):\"", "\"Ci(x):\"",
                        jpn ? "\"級数展開による計算\" ＭＳ Ｐゴシック 12/700/128"
                            : "\"Calculation by series expansion\" Helv 12/700/0"},
                       locale);
    }
}

// These tabulation dialogs hold only the three field labels, with no note line after them.
const std::vector<template_statics> kDialogTexts = {
    {"ABOUT_DLG", {"Sine and Cosine Integrals (V 1.04)"}},
    {"ABOUT_DLG_J", {"正弦積分・余弦積分 (V 1.04)"}},
    {"SPECIALSET_DLG1",
     {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG_J1", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
};

TEST_F(TrivaldoWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    // Only the templates' texts are checked here; no template's size is.
    ASSERT_NO_FATAL_FAILURE(expect_templates(kDialogTexts));
}

}  // namespace
