// BELMIRAK's window on the headless backend: its controls, the topmost
// window during a Calculation in both modes, the range line that follows
// the check box, the Esc line 22 pixels high, and the texts of its dialogs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "headless.h"
#include "temp_files.h"
#include "window_fixture.h"

extern const calculator_desc desc_BELMIRAK;

namespace {

class BelmirakWindow : public HeadlessWindowTest {
protected:
    BelmirakWindow() : HeadlessWindowTest(desc_BELMIRAK) {}
    // The position of an event in the log, -1 when it is not there.
    int event_at(const std::string &e) const
    {
        for (int i = 0; i < static_cast<int>(hp->events.size()); ++i)
            if (hp->events[i] == e)
                return i;
        return -1;
    }
};

TEST_F(BelmirakWindow, ControlsAndFocus)
{
    ASSERT_TRUE(open("C"));
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {25, 68, 85, 20}, "", 9},
                                                  {102, {10, 122, 105, 20}, "", 0},
                                                  {103, {130, 122, 105, 20}, "", 0},
                                                  {104, {320, 68, 70, 20}, "About", 0},
                                                  {105, {320, 95, 70, 20}, "Save", 0},
                                                  {106, {320, 122, 70, 20}, "Exit", 0},
                                                  {107, {290, 149, 100, 20}, "Calculation", 0},
                                                  {108, {10, 154, 16, 16}, "", 0},
                                                  {110, {290, 176, 100, 20}, "Tabulation", 0}}));
    EXPECT_EQ(hp->focus(), 101);
    EXPECT_EQ(hp->control(109), nullptr);
    EXPECT_EQ(hp->control(108)->check, 1);
    EXPECT_TRUE(hp->control(110)->enabled);
}

// The window is topmost while either kernel runs, and not after it; nothing
// brings it to the front afterwards (a user who switched away keeps the
// focus where it went).
TEST_F(BelmirakWindow, TopmostDuringTheCalculation)
{
    for (int series : {1, 0}) {
        ASSERT_TRUE(open("C"));
        if (!series)
            hp->click(108);
        hp->type(101, "1");
        hp->events.clear();
        hp->click(107);
        const int on = event_at("topmost on"), off = event_at("topmost off");
        EXPECT_GE(on, 0) << series;
        EXPECT_GT(off, on) << series;
        EXPECT_EQ(event_at("post user 0"), -1) << series;
        hp->pump();
        EXPECT_EQ(event_at("front"), -1) << series;
        EXPECT_EQ(hp->text_of(102), "4.382591E-01") << series;
    }
}

TEST_F(BelmirakWindow, FormulaAndRangeLine)
{
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        ASSERT_TRUE(open(locale));
        repaint();
        const bool jpn = std::string(locale) != "C";
        expect_painted(*hp,
                       {"\"As(x) =    sin(\" Helv 16/700/0", "\"Ac(x) =    cos(\" Helv 16/700/0",
                        "\" / 2 ) dt\" Helv 16/700/0", "\"[ 0 <= x <= 1000 ]\" Helv 16/700/0", "\"As(x):\"",
                        "\"Ac(x):\"",
                        jpn ? "\"級数展開による計算\" ＭＳ Ｐゴシック 12/700/128"
                            : "\"Calculation by series expansion\" Helv 12/700/0"},
                       locale);
    }
    ASSERT_TRUE(open("C"));
    hp->click(108);
    repaint();
    expect_painted(*hp, {"\"[ 0 <= x <= 200 ]\" Helv 16/700/0"}, "integration");
}

TEST_F(BelmirakWindow, EscLineTwentyTwoPixelsHigh)
{
    ASSERT_TRUE(open("C"));
    const temp_dir dir;
    const std::string path = dir.file("t.xls");
    hp->queue_dialog({{{111, "1"}, {112, "2"}, {113, "#0"}}, true});
    hp->queue_save_path(path);
    hp->paint_log.clear();
    hp->click(110);
    EXPECT_TRUE(painted("\"Press Esc key to STOP.\" Helv 14/700/0 #ff0000 on #c0c0c0 opaque (10,175,"));
    EXPECT_TRUE(painted(",197) "));
}

const struct {
    const char *name;
    std::vector<std::string> statics;
} kDialogTexts[] = {
    {"ABOUT_DLG", {"Fresnel Integrals (V 1.11)"}},
    {"ABOUT_DLG_J", {"フレネル積分 (V 1.11)"}},
    {"SPECIALSET_DLG1",
     {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG_J1", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
};

TEST_F(BelmirakWindow, DialogTexts)
{
    ASSERT_TRUE(open("C"));
    for (const auto &c : kDialogTexts)
        expect_template(c.name, nullptr, c.statics);
}

}  // namespace
