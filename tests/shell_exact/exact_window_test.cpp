// The exact Calculation on the headless backend, through the exact test
// program (exact_calc.h): the progress bar as painted, the window state
// around the run, the Esc stop, the long-result question, the measured
// caption, Tabulation per mode, list refills and hidden controls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exact.h"
#include "exact_calc.h"
#include "shell_state.h"
#include "window.h"
#include "window_fixture.h"

namespace {

// Control identifiers of the exact test program's window as these tests drive it: ID_X takes the
// pasted input, ID_N is the list whose item n - 1 is selected, ID_BOX switches the approximate
// mode and ID_TAB is the Tabulation button that mode enables.
constexpr int ID_X = 101, ID_N = 112, ID_RESULT = 103, ID_SAVE = 105, ID_CALC = 107, ID_BOX = 108,
              ID_TAB = 110;
// "Approximate calculation" in the headless 12/700 font: 23 characters of 6
// pixels each.
constexpr int kCaptionWidth = 23 * 6;
// The label column starts where the caption ends: its left edge 27 plus 138 pixels gives 165,
// which the caption test compares with cxLabelColumn.
constexpr int kColumn = kCaptionWidth + 27;  // cxLabelColumn
// Left edge of the progress frame, 30 pixels past the label column: 195; the red bar starts 3
// pixels inside it, at 198.
constexpr int kX0 = kColumn + 30;
// Top of the progress frame, the same row as the caption, which spans 145 to 159.
constexpr int kTop = 145;

// Opens the exact test program's window on the headless backend for each test; the helpers build
// the exact paint-log and event texts the assertions search for.
class ExactWindow : public HeadlessWindowTest {
protected:
    ExactWindow() : HeadlessWindowTest(desc_EXACTCALC) {}
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        // These counters are globals of the exact program and keep their values from one test to
        // the next, so each test zeroes them to count only its own run.
        nExactSteps = 0;
        bExactSawBusy = 0;
    }
    // Pastes x, selects n and clicks Calculation with the paint log and the
    // events cleared first.
    void calculate(int n, const char *x = "2")
    {
        hp->paste(ID_X, x);
        // The list is zero-based, so calculate(1) selects item 0.
        hp->select(ID_N, n - 1);
        // Clearing both logs before the click makes the indices that paint_line and event_at
        // return refer to this run alone.
        hp->paint_log.clear();
        hp->events.clear();
        hp->click(ID_CALC);
    }
    // Index of the first event equal to e, or -1; the ordering checks compare these indices, so a
    // missing event shows up as a failed comparison.
    int event_at(const std::string &e) const
    {
        for (int i = 0; i < static_cast<int>(hp->events.size()); ++i)
            if (hp->events[i] == e)
                return i;
        return -1;
    }
    static std::string bar(int w)
    {
        // Paint-log text of the red bar of width w, 3 pixels inside the frame on each side: w = 48
        // gives "rectangle (198,148,246,156)".
        return "rectangle (" + std::to_string(kX0 + 3) + "," + std::to_string(kTop + 3) + "," +
               std::to_string(kX0 + 3 + w) + "," + std::to_string(kTop + 11) + ") pen 1px #ff0000 brush #ff0000";
    }
    static std::string edge(int x0, int y0, int x1, int y1, const char *colour)
    {
        char buf[96];
        // The widest text these tests build stays well within 96 bytes; snprintf would cut a
        // longer one short rather than overrun buf.
        std::snprintf(buf, sizeof buf, "line (%d,%d)-(%d,%d) 1px %s", x0, y0, x1, y1, colour);
        return buf;
    }
};

// The caption must sit at (27,145)-(165,159) in both locales, so the Japanese caption gets the
// width of the English text and the label column is the same in both.
TEST_F(ExactWindow, CaptionIsFourteenHighAndAsWideAsTheEnglishText)
{
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        ASSERT_TRUE(open(locale));
        const char *text = bJpn ? "\"おおよその計算\"" : "\"Approximate calculation\"";
        const std::string place = "(27,145," + std::to_string(27 + kCaptionWidth) + ",159) left/vcenter";
        int i = paint_line(text);
        ASSERT_GE(i, 0) << locale;
        EXPECT_NE(hp->paint_log[i].find(place), std::string::npos) << hp->paint_log[i];
        EXPECT_EQ(cxLabelColumn, kColumn) << locale;
    }
}

TEST_F(ExactWindow, FrameBarsAfterEveryStepAndEraser)
{
    ASSERT_TRUE(open());
    calculate(1);  // 5 steps
    // The frame's black top edge is drawn first; the other three edges and all bars must appear at
    // or after it in the paint log.
    const int frame = paint_line(edge(442, kTop, kX0, kTop, "#000000"));
    ASSERT_GE(frame, 0);
    EXPECT_GE(paint_line(edge(kX0, kTop, kX0, kTop + 14, "#000000")), frame);
    EXPECT_GE(paint_line(edge(441, kTop + 1, kX0 + 1, kTop + 1, "#808080")), frame);
    EXPECT_GE(paint_line(edge(kX0, kTop + 14, 442, kTop + 14, "#ffffff")), frame);
    EXPECT_GE(paint_line(edge(kX0 + 1, kTop + 13, 441, kTop + 13, "#ffffff")), frame);
    // Width (406 - cxLabelColumn) k / 5 in whole pixels after step k: 241 k / 5.
    int at = frame;
    // 241 k / 5 truncated: 48.2, 96.4, 144.6 and 192.8 become 48, 96, 144 and 192, and step 5
    // gives the full 241.
    for (int w : {48, 96, 144, 192, 241}) {
        // Each search starts at the previous match, so the bars must be painted in growing order.
        int i = paint_line(bar(w), at);
        EXPECT_GT(i, at) << w;
        at = i;
    }
    // The eraser fills one pixel beyond the frame on every side, from (194,144) to (443,160), with
    // the window grey.
    const std::string eraser = "fill (" + std::to_string(kX0 - 1) + ",144,443,160) #c0c0c0";
    EXPECT_GT(paint_line(eraser, at), at);
    EXPECT_EQ(nExactSteps, 5);
    // The program saw bBusy set while it stepped.
    EXPECT_EQ(bExactSawBusy, 1);
}

TEST_F(ExactWindow, JapaneseBarStartsWhereTheEnglishCaptionPutsIt)
{
    ASSERT_TRUE(open("ja_JP.UTF-8"));
    calculate(1);
    // A full-width bar at x = 198 shows the Japanese window uses the English label column.
    EXPECT_GE(paint_line(bar(241)), 0);
}

TEST_F(ExactWindow, RepaintDuringTheRunShowsTheBarAtItsFraction)
{
    ASSERT_TRUE(open());
    dProgress = 0.5;
    bBusy = 1;
    bExactRunning = 1;
    repaint();
    EXPECT_TRUE(painted(bar(120)));  // 241 / 2
    EXPECT_TRUE(painted(edge(442, kTop, kX0, kTop, "#000000")));
    // With bExactRunning cleared the repaint leaves out the bar although bBusy and dProgress are
    // still set, so the running flag alone decides whether the bar is drawn.
    bExactRunning = 0;
    repaint();
    EXPECT_FALSE(painted(bar(120)));
    // The globals set by hand are put back so that no later paint sees a run in progress.
    bBusy = 0;
    dProgress = 0;
}

TEST_F(ExactWindow, WindowStateAroundTheRun)
{
    ASSERT_TRUE(open());
    calculate(2);
    // The run must produce these events in this order: wait cursor, saver off, topmost on, topmost
    // off, arrow cursor, the posted user message, saver on.
    const int wait = event_at("cursor wait"), saver_off = event_at("saver off"), on = event_at("topmost on"),
              off = event_at("topmost off"), arrow = event_at("cursor arrow"), post = event_at("post user 0"),
              saver_on = event_at("saver on");
    ASSERT_GE(wait, 0);
    EXPECT_GT(saver_off, wait);
    EXPECT_GT(on, saver_off);
    EXPECT_GT(off, on);
    EXPECT_GT(arrow, off);
    EXPECT_GT(post, arrow);
    EXPECT_GT(saver_on, post);
    EXPECT_FALSE(hp->topmost());
    EXPECT_TRUE(hp->saver_active());
    EXPECT_EQ(hp->cursor(), CURSOR_ARROW);
    // The posted user message is handled only when the queue is pumped; handling it brings the
    // window to the front.
    hp->pump();
    EXPECT_GE(event_at("front"), 0);
    EXPECT_EQ(bBusy, 0);
    EXPECT_EQ(dProgress, 0);
}

TEST_F(ExactWindow, ApproximateModeHasNoneOfIt)
{
    ASSERT_TRUE(open());
    // The first click on the box switches to the approximate mode.
    hp->click(ID_BOX);
    calculate(3, "-2.5");
    EXPECT_EQ(hp->text_of(ID_RESULT), "-7.5E+00");
    EXPECT_EQ(event_at("topmost on"), -1);
    EXPECT_EQ(event_at("saver off"), -1);
    EXPECT_EQ(event_at("post user 0"), -1);
    // Searching with only the bar's leading text matches a bar of any width.
    EXPECT_EQ(paint_line("rectangle (" + std::to_string(kX0 + 3)), -1);
    EXPECT_EQ(nExactSteps, 0);
}

TEST_F(ExactWindow, EscStopsAfterTheStepOfThePoll)
{
    ASSERT_TRUE(open());
    hp->set_esc_after(3);  // the fourth poll, at the start of step 4
    calculate(2);
    // The step in which Esc was polled still finishes, so four steps are counted, and the stopped
    // run leaves no result and no message box.
    EXPECT_EQ(nExactSteps, 4);
    EXPECT_EQ(hp->text_of(ID_RESULT), "");
    EXPECT_TRUE(hp->boxes.empty());
    // Because the stopped run left no result, Save reports that there is none.
    hp->click(ID_SAVE);
    ASSERT_EQ(hp->boxes.size(), 1u);
    EXPECT_EQ(hp->boxes[0].text, "No calculation result.");
}

TEST_F(ExactWindow, PressBeforeTheRunIsForgotten)
{
    ASSERT_TRUE(open());
    hp->press_esc_before();
    calculate(2);
    EXPECT_EQ(nExactSteps, 10);
    // An Esc pressed before the click does not stop the run: all ten steps run, and the result is
    // right-aligned in 67 columns, 59 spaces before its 8 digits.
    EXPECT_EQ(hp->text_of(ID_RESULT), std::string(59, ' ') + "12345678");
}

TEST_F(ExactWindow, LongResultNoticeAndQuestion)
{
    ASSERT_TRUE(open());
    hp->queue_message_answer(MB_ANSWER_NO);
    calculate(17);
    // n = 17 gives a result too long for the field, so the field shows the 24-character notice
    // right-aligned in 67 columns behind 43 spaces.
    EXPECT_EQ(hp->text_of(ID_RESULT), std::string(67 - 24, ' ') + "See a file after saving.");
    ASSERT_EQ(hp->boxes.size(), 1u);
    EXPECT_EQ(hp->boxes[0].caption, "Question");
    EXPECT_EQ(hp->boxes[0].flags, MB_ICON_QUESTION | MB_BUTTONS_YESNO);
    // The question comes after the window was restored.
    EXPECT_FALSE(hp->topmost());
    EXPECT_EQ(hp->pending_save_paths(), 0u);
}

TEST_F(ExactWindow, TabulationFollowsTheApproximateBox)
{
    ASSERT_TRUE(open());
    // Tabulation is enabled only while the approximate box is set, and each click on the box
    // toggles it.
    EXPECT_FALSE(hp->control(ID_TAB)->enabled);
    hp->click(ID_BOX);
    EXPECT_TRUE(hp->control(ID_TAB)->enabled);
    hp->click(ID_BOX);
    EXPECT_FALSE(hp->control(ID_TAB)->enabled);
}

TEST_F(ExactWindow, ListRefillKeepsOrResetsTheSelection)
{
    ASSERT_TRUE(open());
    // The exact mode offers the values 1 to 20.
    EXPECT_EQ(hp->control(ID_N)->items.size(), 20u);
    hp->click(ID_BOX);  // approximate: 1 ... 40
    calculate(30);
    hp->click(ID_BOX);  // exact: 1 ... 20, n = 30 out of it: item 0
    EXPECT_EQ(hp->control(ID_N)->items.size(), 20u);
    EXPECT_EQ(hp->control(ID_N)->sel, 0);
    hp->click(ID_BOX);
    calculate(7);
    hp->click(ID_BOX);  // n = 7 kept
    EXPECT_EQ(hp->control(ID_N)->sel, 6);
    EXPECT_EQ(hp->control(ID_N)->items.back(), "20");
}

// While hidden, the box ignores a click, so neither the mode nor the Tabulation button changes;
// showing it again leaves the focus on the input.
TEST_F(ExactWindow, HiddenControlIgnoresAClickAndShowsWithoutFocus)
{
    ASSERT_TRUE(open());
    platform().main_controls().set_focus(ID_X);
    platform().show_control(ID_BOX, false);
    EXPECT_FALSE(platform().control_shown(ID_BOX));
    hp->click(ID_BOX);
    EXPECT_EQ(bExactApprox, 0);
    EXPECT_FALSE(hp->control(ID_TAB)->enabled);
    platform().show_control(ID_BOX, true);
    EXPECT_TRUE(platform().control_shown(ID_BOX));
    EXPECT_EQ(hp->focus(), ID_X);
    hp->click(ID_BOX);
    EXPECT_EQ(bExactApprox, 1);
}

}  // namespace

namespace {

TEST_F(ExactWindow, SaveLeavesTheCursorAsItIs)
{
    ASSERT_TRUE(open());
    calculate(1);
    // Only the events of the Save itself are kept, so no cursor change at all must appear.
    hp->events.clear();
    // mkdtemp replaces the trailing Xs to make a fresh directory; the file and directory are
    // removed at the end.
    char dir[] = "/tmp/exact_save_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/r.txt";
    hp->queue_save_path(path);
    hp->click(ID_SAVE);
    ASSERT_EQ(hp->boxes.size(), 1u);
    EXPECT_EQ(hp->boxes[0].caption, "Information");
    EXPECT_EQ(event_at("cursor wait"), -1);
    EXPECT_EQ(event_at("cursor arrow"), -1);
    std::remove(path.c_str());
    rmdir(dir);
}

}  // namespace
