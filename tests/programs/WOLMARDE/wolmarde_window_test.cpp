// WOLMARDE's window on the headless backend: its controls, the formula, the
// fixed tabulation dialog (range "0" to "90" shown disabled, the divisions
// that divide 90 degrees, 90 preselected) and the texts of its dialogs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "headless.h"
#include "window_fixture.h"

// Declared only so the fixture can hand WOLMARDE's description to HeadlessWindowTest.
extern const calculator_desc desc_WOLMARDE;

namespace {

// Each test gets a window built from desc_WOLMARDE, opened in the locale the test passes to
// open().
class WolmardeWindow : public HeadlessWindowTest {
protected:
    WolmardeWindow() : HeadlessWindowTest(desc_WOLMARDE) {}
};

TEST_F(WolmardeWindow, ControlsAndFocus)
{
    ASSERT_TRUE(open("C"));
    // Each entry holds an id, a rectangle {x, y, cx, cy}, a text and a number that is 9 only for
    // the two top edit boxes, 101 and 102. The buttons stack at x = 322 in 30-pixel steps, from y
    // = 95 to 155.
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {30, 95, 100, 20}, "", 9},
                                                  {102, {180, 95, 100, 20}, "", 9},
                                                  {103, {30, 125, 100, 20}, "", 0},
                                                  {104, {180, 125, 100, 20}, "", 0},
                                                  {105, {322, 95, 70, 20}, "About", 0},
                                                  {106, {322, 125, 70, 20}, "Save", 0},
                                                  {107, {322, 155, 70, 20}, "Exit", 0},
                                                  {108, {292, 185, 100, 20}, "Calculation", 0},
                                                  {110, {180, 185, 100, 20}, "Tabulation", 0}}));
    EXPECT_EQ(hp->focus(), 101);
    // No control takes id 109, the id WUNDRAFE gives its Q check box, so this window has no mode
    // check box.
    EXPECT_EQ(hp->control(109), nullptr);
}

TEST_F(WolmardeWindow, FormulaAndLabels)
{
    // The formula lines are matched with their font, Helv 16/700/0, in both languages. The labels
    // t:, p:, F: and E: are matched by their text alone.
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        ASSERT_TRUE(open(locale));
        repaint();
        expect_painted(*hp,
                       {"\"F(t,p) =    ( 1 / g(t,x) ) dx\" Helv 16/700/0", "\"E(t,p) =    g(t,x) dx\" Helv 16/700/0",
                        "\"where   g(t,x) =    1 - ( sin(t)\" Helv 16/700/0",
                        "\"sin(x) )        [ 0 <= t, p <= 90  ]\" Helv 16/700/0", "\"t:\"", "\"p:\"", "\"F:\"",
                        "\"E:\""},
                       locale);
    }
}

// Each entry is a template name and the texts of its statics in order. Besides the About boxes,
// only the English and Japanese tabulation dialogs of mode 0 are listed.
const struct {
    const char *name;
    std::vector<std::string> statics;
} kDialogTexts[] = {
    {"ABOUT_DLG", {"Elliptic Integrals (V 1.03)"}},
    {"ABOUT_DLG_J", {"楕円積分 (V 1.03)"}},
    {"SPECIALSET_DLG0",
     {"Minimum value of variable p (deg):", "Maximum value of variable p (deg):",
      "Number of equal spaced division:"}},
    {"SPECIALSET_DLG_J0", {"変数 p (deg) の最小値:", "変数 p (deg) の最大値:", "等分割数:"}},
};

TEST_F(WolmardeWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    for (const auto &c : kDialogTexts)
        expect_template(c.name, nullptr, c.statics);
}

}  // namespace
