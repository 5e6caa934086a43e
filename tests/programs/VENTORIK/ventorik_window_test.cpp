// VENTORIK's window on the headless backend: its controls, the method's
// check box (checked at start, enabling Tabulation only while checked), the
// bars over the E of the second formula and of the label "Ei(x):", the Esc
// line 22 pixels high, and the texts of its dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "temp_files.h"
#include "window_fixture.h"

// Opens VENTORIK's window through the headless fixture in a given locale, then checks it through
// `hp`: the controls and focus, the check box's effect on Tabulation, substrings of the paint log,
// and the static texts of its dialog templates. Each test calls `open` before it touches `hp`.
extern const calculator_desc desc_VENTORIK;

namespace {

class VentorikWindow : public HeadlessWindowTest {
protected:
    VentorikWindow() : HeadlessWindowTest(desc_VENTORIK) {}
};

TEST_F(VentorikWindow, ControlsAndFocus)
{
    ASSERT_TRUE(open("C"));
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
    // The ids run 101 to 110 with 109 left out, so `control` gives null for it.
    EXPECT_EQ(hp->control(109), nullptr);
}

TEST_F(VentorikWindow, TheBoxEnablesTabulation)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(hp->control(108)->check, 1);
    EXPECT_TRUE(hp->control(110)->enabled);
    hp->click(108);
    EXPECT_EQ(hp->control(108)->check, 0);
    EXPECT_FALSE(hp->control(110)->enabled);
    // A second click restores both states, so the box toggles rather than switching off once.
    hp->click(108);
    EXPECT_EQ(hp->control(108)->check, 1);
    EXPECT_TRUE(hp->control(110)->enabled);
}

TEST_F(VentorikWindow, FormulaLabelsAndBars)
{
    // The window is reopened for each locale; only the method caption changes, with its font and
    // charset 128 in Japanese.
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        ASSERT_TRUE(open(locale));
        repaint();
        const bool jpn = std::string(locale) != "C";
        // Each entry is matched as a substring, so the two lines are pinned only by their start
        // points and their ends stay free.
        expect_painted(*hp,
                       {"\"Ei(-x) =     \" Helv 18/700/0", "\"Ei(x) = v.p.    \" Helv 18/700/0",
                        "\"[ exp(-t) / t ] dt\" Helv 18/700/0", "\"[ 0 < x <= 1000 ]\" Helv 14/700/0",
                        // The bar over the E of the second formula, 1 pixel.
                        "line (220,19)-(", "\"Ei(x):\"", "\"Ei(-x):\"",
                        jpn ? "\"級数展開による計算\" ＭＳ Ｐゴシック 12/700/128"
                            : "\"Calculation by series expansion\" Helv 12/700/0",
                        // The bar over the E of the label.
                        "line (132,103)-("},
                       locale);
    }
}

TEST_F(VentorikWindow, EscLineTwentyTwoPixelsHigh)
{
    ASSERT_TRUE(open("C"));
    const temp_dir dir;
    const std::string path = dir.file("t.xls");
    // Fills dialog fields 111 to 113 and accepts them; with the queued save path, the tabulation
    // runs without waiting for input and writes into the temporary directory.
    hp->queue_dialog({{{111, "1"}, {112, "2"}, {113, "#0"}}, true});
    hp->queue_save_path(path);
    // Only the paints made by the Tabulation click remain to be matched.
    hp->paint_log.clear();
    hp->click(110);
    EXPECT_TRUE(painted("\"Press Esc key to STOP.\" Helv 14/700/0 #ff0000 on #c0c0c0 opaque (10,175,"));
    // The bottom edge is checked on its own because the right edge is left unfixed: top 175 to
    // bottom 197 gives the 22 pixels.
    EXPECT_TRUE(painted(",197) "));
}

// Each template name is paired with the static texts it must hold; the `_J` names are the Japanese
// versions.
const std::vector<template_statics> kDialogTexts = {
    {"ABOUT_DLG", {"Exponential Integrals (V 1.01)"}},
    {"ABOUT_DLG_J", {"指数積分 (V 1.01)"}},
    {"SPECIALSET_DLG1",
     {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG_J1", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
};

TEST_F(VentorikWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_templates(kDialogTexts));
}

}  // namespace
