// ARDMOVEX's window on the headless backend: its controls, the formula with
// the degree signs of its range line, and the texts of its dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "window_fixture.h"

// The window description these tests open; `extern` because it is defined in another translation
// unit.
extern const calculator_desc desc_ARDMOVEX;

namespace {

// Binds the headless fixture to ARDMOVEX's description, and each test calls `open` with a locale
// before reading `hp`.
class ArdmovexWindow : public HeadlessWindowTest {
protected:
    ArdmovexWindow() : HeadlessWindowTest(desc_ARDMOVEX) {}
};

// Focus must start on edit 101. The ids skip 108, and the test checks that 108 stays absent.
TEST_F(ArdmovexWindow, ControlsAndFocus)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {30, 85, 90, 20}, "", 9},
                                                  {102, {150, 85, 90, 20}, "", 9},
                                                  {103, {15, 137, 105, 20}, "", 0},
                                                  {104, {275, 59, 70, 20}, "About", 0},
                                                  {105, {275, 85, 70, 20}, "Save", 0},
                                                  {106, {275, 111, 70, 20}, "Exit", 0},
                                                  {107, {245, 137, 100, 20}, "Calculation", 0},
                                                  {109, {245, 163, 100, 20}, "Tabulation", 0}}));
    EXPECT_EQ(hp->focus(), 101);
    EXPECT_EQ(hp->control(108), nullptr);
}

TEST_F(ArdmovexWindow, FormulaAndLabels)
{
    // Both locales must paint the same formula texts in the same fonts and weights, and the locale
    // also labels any failure. The range line is expected as two texts split after the first "0".
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        ASSERT_TRUE(open(locale));
        // Repainting after `open` fills the paint log that `expect_painted` checks.
        repaint();
        expect_painted(*hp,
                       {"\"Is(u;x) =     \" Helv 18/700/0", "\"exp( -x / cos(t) )  dt\" Helv 18/700/0",
                        "\"[ 0 <= x <= 100  ;  0\" Helv 14/700/0",
                        "\" <= u <= 90  ]\" Helv 14/700/0", "\"x:\"", "\"u:\"",
                        "\"Is(u;x)\""},
                       locale);
    }
}

// The static texts each dialog template must hold. Each English template has a _J partner with the
// Japanese texts, and the range dialog carries the suffix 0.
const struct {
    const char *name;
    std::vector<std::string> statics;
} kDialogTexts[] = {
    {"ABOUT_DLG", {"Sievert Integral (V 1.00)"}},
    {"ABOUT_DLG_J", {"シーベルト積分 (V 1.00)"}},
    {"SPECIALSET_DLG0",
     {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG_J0", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
};

TEST_F(ArdmovexWindow, DialogTexts)
{
    // Templates are found by name, so one window opened in C checks the Japanese templates as
    // well.
    ASSERT_TRUE(open("C"));
    for (const auto &c : kDialogTexts)
        expect_template(c.name, nullptr, c.statics);
}

}  // namespace
