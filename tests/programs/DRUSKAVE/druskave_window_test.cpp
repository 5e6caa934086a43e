// DRUSKAVE's window on the headless backend: its controls, the formula with
// its glyphs, the joint clearing of the three results, and the texts of
// its dialogs (the tabulation dialog with its note on the time).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "window_fixture.h"

// The descriptor every test in this file opens its window from.
extern const calculator_desc desc_DRUSKAVE;

namespace {

// Binds the headless window fixture to DRUSKAVE's descriptor, so each open() call shows this
// program's window.
class DruskaveWindow : public HeadlessWindowTest {
protected:
    DruskaveWindow() : HeadlessWindowTest(desc_DRUSKAVE) {}
};

TEST_F(DruskaveWindow, ControlsAndFocus)
{
    ASSERT_TRUE(open("C"));
    // Each entry is a control id, its rectangle as four numbers, its text and one more figure;
    // ASSERT_NO_FATAL_FAILURE stops the test here, so the focus checks never run on a window whose
    // controls are wrong.
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {30, 90, 100, 20}, "", 9},
                                                  {102, {170, 90, 100, 20}, "", 9},
                                                  {103, {30, 120, 100, 20}, "", 0},
                                                  {104, {170, 120, 100, 20}, "", 0},
                                                  {105, {30, 150, 100, 20}, "", 0},
                                                  {106, {302, 60, 70, 20}, "About", 0},
                                                  {107, {302, 90, 70, 20}, "Save", 0},
                                                  {108, {302, 120, 70, 20}, "Exit", 0},
                                                  {109, {272, 150, 100, 20}, "Calculation", 0},
                                                  {111, {272, 180, 100, 20}, "Tabulation", 0}}));
    // The focus starts in the first edit, 101.
    EXPECT_EQ(hp->focus(), 101);
    // The ids jump from 109 to 111: no control 110 exists.
    EXPECT_EQ(hp->control(110), nullptr);
}

TEST_F(DruskaveWindow, FormulaAndLabels)
{
    // The same formula and labels are expected in both locales; the Japanese locale changes none
    // of these painted texts.
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        ASSERT_TRUE(open(locale));
        repaint();
        // The formula is painted in pieces in bold Helv 16 and the range line in Helv 14; the
        // labels are listed by their text alone, with no font.
        expect_painted(*hp,
                       {"\"u =    \" Helv 16/700/0", "\"[ 1 /    (1 - t\" Helv 16/700/0",
                        "\")(1 - k\" Helv 16/700/0", "\")   ] dt\" Helv 16/700/0", "\"x = sn(u,k)\" Helv 16/700/0",
                        "\"[ 0 <= u <= 100 ;  0 <= k <= 1 ]\" Helv 14/700/0", "\"u:\"", "\"k:\"", "\"sn:\"",
                        "\"cn:\"", "\"dn:\""},
                       locale);
    }
}

// Dialog templates by name, each with the static texts it must hold; the _J names carry the
// Japanese texts.
const struct {
    const char *name;
    std::vector<std::string> statics;
} kDialogTexts[] = {
    {"ABOUT_DLG", {"Jacobi Elliptic Functions (V 1.01)"}},
    {"ABOUT_DLG_J", {"ヤコビの楕円関数 (V 1.01)"}},
    {"SPECIALSET_DLG0",
     {"Minimum value of variable u:", "Maximum value of variable u:", "Number of equal spaced division (N):",
      "If setting 100<=N, it takes time."}},
    {"SPECIALSET_DLG_J0", {"変数 u の最小値:", "変数 u の最大値:", "等分割数 (N):", "100<=N とすると、時間がかかります."}},
};

TEST_F(DruskaveWindow, DialogTexts)
{
    // The window is opened once, in the C locale, and the Japanese templates are checked from it
    // as well.
    ASSERT_TRUE(open("C"));
    for (const auto &c : kDialogTexts)
        expect_template(c.name, nullptr, c.statics);
}

}  // namespace
