// RAFTOMIN's window on the headless backend: the frame of its description,
// edit b and the labels across the modes, the list refill, the exact run's
// progress bar and Esc line.
#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "shell_state.h"
#include "window.h"
#include "window_fixture.h"

extern const calculator_desc desc_RAFTOMIN;

namespace {

constexpr int ID_N = 101, ID_A = 102, ID_B = 103, ID_CALC = 107, ID_BOX = 108, ID_TAB = 112;
// "Approximate calculation" in the headless 12/700 font: 23 characters of 6
// pixels; the label column ends at 27 + 138, the bar starts 30 further.
constexpr int kColumn = 27 + 23 * 6;
constexpr int kX0 = kColumn + 30;

class RaftominWindow : public HeadlessWindowTest {
protected:
    RaftominWindow() : HeadlessWindowTest(desc_RAFTOMIN) {}
};

TEST_F(RaftominWindow, FrameOfTheDescription)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(hp->title(), "Bernoulli's Number");
    EXPECT_EQ(hp->win_cx(), 456);
    EXPECT_EQ(hp->win_cy(), hp->caption_height() + 214);
    EXPECT_EQ(hp->focus(), 0);
    EXPECT_EQ(hp->control(ID_N)->items.size(), 101u);
    EXPECT_EQ(hp->control(ID_N)->sel, 0);
    EXPECT_FALSE(hp->control(ID_TAB)->enabled);
    EXPECT_TRUE(hp->control(ID_B)->shown);
    for (const char *part : {"\"B\" Helv 20/700", "\"r\" Helv 14/700",
                             "\"(n) = a / b    [ n = 0, 1, 2, ... ]\" Helv 14/700", "\"a:\"", "\"b:\""})
        EXPECT_TRUE(painted(part)) << part;
}

TEST_F(RaftominWindow, ApproximateModeHidesBAndRelabels)
{
    ASSERT_TRUE(open());
    hp->paint_log.clear();
    hp->click(ID_BOX);
    EXPECT_FALSE(hp->control(ID_B)->shown);
    EXPECT_TRUE(hp->control(ID_TAB)->enabled);
    EXPECT_EQ(hp->control(ID_N)->items.size(), 201u);
    EXPECT_GE(paint_line("fill (8,91,48,107)"), 0);
    EXPECT_GE(paint_line("fill (8,136,48,152)"), 0);
    EXPECT_GE(paint_line("\"a/b:\""), 0);
    EXPECT_EQ(paint_line("\"b:\""), -1);
    // A hidden b takes no click; shown again, it takes no focus.
    platform().main_controls().set_focus(ID_N);
    hp->click(ID_BOX);
    EXPECT_TRUE(hp->control(ID_B)->shown);
    EXPECT_EQ(hp->focus(), ID_BOX);
    EXPECT_EQ(hp->control(ID_N)->items.size(), 101u);
}

TEST_F(RaftominWindow, ExactRunBarEndsAtTheStepsDone)
{
    ASSERT_TRUE(open());
    hp->select(ID_N, 100);
    hp->queue_message_answer(MB_ANSWER_NO);
    hp->paint_log.clear();
    hp->click(ID_CALC);
    const int frame = paint_line("line (442,183)-(" + std::to_string(kX0) + ",183) 1px #000000");
    ASSERT_GE(frame, 0);
    // 9,950 of the 10,450 steps planned are done.
    const int w = (406 - kColumn) * 9950 / 10450;
    const std::string last = "rectangle (" + std::to_string(kX0 + 3) + ",186," + std::to_string(kX0 + 3 + w) + ",194)";
    const int bar = paint_line(last, frame);
    ASSERT_GT(bar, frame);
    EXPECT_EQ(paint_line("rectangle (" + std::to_string(kX0 + 3) + ",186," + std::to_string(kX0 + 3 + w + 1), frame), -1);
    EXPECT_GT(paint_line("fill (" + std::to_string(kX0 - 1) + ",182,443,198) #c0c0c0", bar), bar);
    // The Esc line during the run only.
    EXPECT_GE(paint_line("\"Press Esc key to STOP.\""), 0);
    EXPECT_EQ(hp->text_of(ID_A), std::string(43, ' ') + "See a file after saving.");
    EXPECT_EQ(hp->text_of(ID_B), "");
}

TEST_F(RaftominWindow, NoEscLineInTheApproximateMode)
{
    ASSERT_TRUE(open());
    hp->click(ID_BOX);
    hp->select(ID_N, 100);
    hp->paint_log.clear();
    hp->click(ID_CALC);
    EXPECT_GE(paint_line("\"In Process\""), 0);
    EXPECT_EQ(paint_line("\"Press Esc key to STOP.\""), -1);
    EXPECT_EQ(hp->text_of(ID_A), "-2.838225E+78");
}

}  // namespace
