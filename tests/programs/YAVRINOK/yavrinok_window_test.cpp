// YAVRINOK's window on the headless backend: its controls, the formula with
// the exponent s (s^-1 in the 1/s mode) and the range line of each mode,
// no topmost window during a Calculation, and the texts of its dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "window_fixture.h"

extern const calculator_desc desc_YAVRINOK;

namespace {

class YavrinokWindow : public HeadlessWindowTest {
protected:
    YavrinokWindow() : HeadlessWindowTest(desc_YAVRINOK) {}
};

TEST_F(YavrinokWindow, ControlsAndFocus)
{
    ASSERT_TRUE(open("C"));
    // Each entry gives a control's id, its rectangle as {x, y, width, height}, its text and a last
    // number, which is 9 only for 101 and 102, the fields that take x and s.
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {25, 98, 85, 20}, "", 9},
                                                  {102, {145, 98, 85, 20}, "", 9},
                                                  {103, {10, 152, 105, 20}, "", 0},
                                                  {104, {130, 152, 105, 20}, "", 0},
                                                  {105, {320, 68, 70, 20}, "About", 0},
                                                  {106, {320, 95, 70, 20}, "Save", 0},
                                                  {107, {320, 122, 70, 20}, "Exit", 0},
                                                  {108, {290, 149, 100, 20}, "Calculation", 0},
                                                  {109, {250, 99, 18, 18}, "", 0},
                                                  {111, {290, 176, 100, 20}, "Tabulation", 0}}));
    EXPECT_EQ(hp->focus(), 101);
    // Id 110 is skipped in the list above, and the window has no control with it.
    EXPECT_EQ(hp->control(110), nullptr);
    // The 1/s check box 109 starts unchecked, so the window opens in the ordinary mode.
    EXPECT_EQ(hp->control(109)->check, 0);
}

TEST_F(YavrinokWindow, NotTopmost)
{
    ASSERT_TRUE(open("C"));
    hp->type(101, "1");
    hp->type(102, "2");
    // The events of opening and typing are dropped, so the loop below sees only those of the
    // Calculation.
    hp->events.clear();
    hp->click(108);
    // x = 1 and s = 2 give As of the Fresnel integral, the kernel test's 4.382591E-01, printed
    // without the leading space a tabulation adds.
    EXPECT_EQ(hp->text_of(103), "4.382591E-01");
    for (const std::string &e : hp->events)
        EXPECT_NE(e, "topmost on");
}

TEST_F(YavrinokWindow, FormulaOfEachMode)
{
    // The formula and the range line of the ordinary mode must be painted the same in the C and
    // the Japanese locale.
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        ASSERT_TRUE(open(locale));
        repaint();
        expect_painted(*hp,
                       {"\"As(x) =    sin(\" Helv 16/700/0", "\"Ac(x) =    cos(\" Helv 16/700/0",
                        "\"  / 2 ) dt\" Helv 16/700/0", "\"s\" Helv 12/700/0",
                        "\"[ 0 <= x <= 1000 ; 1 <= s <= 5 ]\" Helv 16/700/0", "\"As(x):\"", "\"Ac(x):\"",
                        "\"x:\"", "\"s:\"", "\"1/s\""},
                       locale);
    }
    ASSERT_TRUE(open("C"));
    // Checking 1/s changes the range line, which is then painted in three pieces around "...".
    hp->click(109);
    repaint();
    expect_painted(*hp,
                   {"\"[ 0 <= x <= 1000 ; s = 1, 1.5, 2, \" Helv 16/700/0", "\"...\" Helv 16/700/0",
                    "\", 4.5, 5 ]\" Helv 16/700/0"},
                   "1/s");
}

// Each dialog template's name, with the static texts it must hold, in English and Japanese.
const struct {
    const char *name;
    std::vector<std::string> statics;
} kDialogTexts[] = {
    {"ABOUT_DLG", {"Generalized Fresnel Integrals (V 1.00)"}},
    {"ABOUT_DLG_J", {"一般化フレネル積分 (V 1.00)"}},
    {"SPECIALSET_DLG1",
     {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG_J1", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
};

TEST_F(YavrinokWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    for (const auto &c : kDialogTexts)
        expect_template(c.name, nullptr, c.statics);
}

}  // namespace

namespace {

// Both modes open the one dialog "SPECIALSET_DLG1" (its Japanese twin in
// Japanese): scripts address it by that name.
TEST_F(YavrinokWindow, OneTabulationDialogForBothModes)
{
    for (const char *locale : {"C", "ja_JP.UTF-8"})
        for (int mode : {0, 1}) {
            ASSERT_TRUE(open(locale));
            if (mode) {
                // The click must land, or the second pass would test the ordinary mode twice.
                ASSERT_TRUE(hp->click(109));
            }
            // s = 2 is a valid input in both modes, since it is among the 1/s mode's half-integral
            // values.
            hp->paste(102, "2");
            // One queued answer, with no values and false, is given to the dialog that Tabulation
            // opens.
            hp->queue_dialog({{}, false});
            ASSERT_TRUE(hp->click(111));
            const std::string want = std::string(locale) == "C" ? "SPECIALSET_DLG1" : "SPECIALSET_DLG_J1";
            // Exactly one dialog opens per click, and it is recorded by its template name.
            EXPECT_EQ(hp->dialogs, std::vector<std::string>{want}) << locale << " mode " << mode;
        }
}

}  // namespace
