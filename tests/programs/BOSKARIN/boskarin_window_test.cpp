// BOSKARIN's window on the headless backend: its controls, the formula, and
// the texts of its dialogs (the range dialog under the name of mode 1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "window_fixture.h"

// The window description these tests open, defined in another translation unit.
extern const calculator_desc desc_BOSKARIN;

namespace {

// Fixture for BOSKARIN's window, which each test opens with a locale before using `hp`.
class BoskarinWindow : public HeadlessWindowTest {
protected:
    BoskarinWindow() : HeadlessWindowTest(desc_BOSKARIN) {}
};

// One edit (101) and one result field (102) precede the buttons. The ids skip 107, and the test
// checks that it is absent.
TEST_F(BoskarinWindow, ControlsAndFocus)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {27, 68, 93, 20}, "", 9},
                                                  {102, {15, 122, 105, 20}, "", 0},
                                                  {103, {283, 41, 70, 20}, "About", 0},
                                                  {104, {283, 68, 70, 20}, "Save", 0},
                                                  {105, {283, 95, 70, 20}, "Exit", 0},
                                                  {106, {253, 122, 100, 20}, "Calculation", 0},
                                                  {108, {253, 149, 100, 20}, "Tabulation", 0}}));
    EXPECT_EQ(hp->focus(), 101);
    EXPECT_EQ(hp->control(107), nullptr);
}

// The fraction is expected as separate texts ("t - 1", "ln(t)", "dt") in the 18-point bold font,
// and the range line in 14 point. Both locales must paint them unchanged.
TEST_F(BoskarinWindow, FormulaAndLabels)
{
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        ASSERT_TRUE(open(locale));
        repaint();
        expect_painted(*hp,
                       {"\"f(x) = -     \" Helv 18/700/0", "\" t - 1 \" Helv 18/700/0", "\"ln(t)\" Helv 18/700/0",
                        "\"dt\" Helv 18/700/0", "\"[ 0 <= x <= 10000 ]\" Helv 14/700/0", "\"x:\"", "\"f(x):\""},
                       locale);
    }
}

// The range dialog is expected under the suffix 1 even though this window has no mode switch. Its
// English and Japanese templates both list the same three fields.
const struct {
    const char *name;
    std::vector<std::string> statics;
} kDialogTexts[] = {
    {"ABOUT_DLG", {"Spence Integral (V 1.00)"}},
    {"ABOUT_DLG_J", {"スペンス積分 (V 1.00)"}},
    {"SPECIALSET_DLG1",
     {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG_J1", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
};

// Only the C locale is opened, since the templates are looked up by name.
TEST_F(BoskarinWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    for (const auto &c : kDialogTexts)
        expect_template(c.name, nullptr, c.statics);
}

}  // namespace
