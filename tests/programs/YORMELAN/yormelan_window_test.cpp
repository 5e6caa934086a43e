// YORMELAN's window on the headless backend: the frame of its description,
// the list refill, the exact run's progress bar and Esc line.
#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "shell_state.h"
#include "window.h"
#include "window_fixture.h"

extern const calculator_desc desc_YORMELAN;

namespace {

// The ids of the n list, the result field, Calculation, the approximate-mode check box and
// Tabulation.
constexpr int ID_N = 101, ID_RESULT = 102, ID_CALC = 106, ID_BOX = 107, ID_TAB = 109;
// "Approximate calculation" in the headless 12/700 font: 23 characters of 6
// pixels; the label column ends at 27 + 138, the bar starts 30 further.
constexpr int kColumn = 27 + 23 * 6;
// With kColumn = 165, the progress bar's frame starts at x = 195.
constexpr int kX0 = kColumn + 30;

class YormelanWindow : public HeadlessWindowTest {
protected:
    YormelanWindow() : HeadlessWindowTest(desc_YORMELAN) {}
};

TEST_F(YormelanWindow, FrameOfTheDescription)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(hp->title(), "Euler's Number");
    EXPECT_EQ(hp->win_cx(), 456);
    // The window is the caption plus 169 pixels high.
    EXPECT_EQ(hp->win_cy(), hp->caption_height() + 169);
    EXPECT_EQ(hp->focus(), 0);
    // The exact mode lists n = 0 .. 100, and the approximate mode lists 0 .. 200.
    EXPECT_EQ(hp->control(ID_N)->items.size(), 101u);
    EXPECT_FALSE(hp->control(ID_TAB)->enabled);
    for (const char *part : {"\"E\" Helv 20/700", "\"r\" Helv 14/700",
                             "\"(n)      [ n = 0, 1, 2, ... ]\" Helv 14/700", "\"Er(n):\"",
                             "\"Approximate calculation\" Helv 12/700"})
        EXPECT_TRUE(painted(part)) << part;
}

TEST_F(YormelanWindow, ToggleRefillsTheListAndEnablesTabulation)
{
    ASSERT_TRUE(open());
    hp->click(ID_BOX);
    EXPECT_TRUE(hp->control(ID_TAB)->enabled);
    EXPECT_EQ(hp->control(ID_N)->items.size(), 201u);
    hp->click(ID_BOX);
    EXPECT_FALSE(hp->control(ID_TAB)->enabled);
    EXPECT_EQ(hp->control(ID_N)->items.size(), 101u);
}

TEST_F(YormelanWindow, ExactRunFillsTheBarThenErasesIt)
{
    ASSERT_TRUE(open());
    hp->select(ID_N, 100);
    // The exact run of n = 100 ends with a message box, and the queued No answers it.
    hp->queue_message_answer(MB_ANSWER_NO);
    hp->paint_log.clear();
    hp->click(ID_CALC);
    // paint_line gives the first matching entry of paint_log at or after its second argument, or
    // -1 if there is none. Here that entry is the frame line from 442 to kX0 at y = 138.
    const int frame = paint_line("line (442,138)-(" + std::to_string(kX0) + ",138) 1px #000000");
    ASSERT_GE(frame, 0);
    // When every term is reported, the bar fills from kX0 + 3 = 198 to 198 + 406 - 165 = 439.
    const std::string full = "rectangle (" + std::to_string(kX0 + 3) + ",141," +
                             std::to_string(kX0 + 3 + 406 - kColumn) + ",149)";
    const int bar = paint_line(full, frame);
    ASSERT_GT(bar, frame);
    // After the full bar, the strip from one pixel left of the frame to 443 is filled grey, which
    // erases it.
    EXPECT_GT(paint_line("fill (" + std::to_string(kX0 - 1) + ",137,443,153) #c0c0c0", bar), bar);
    EXPECT_GE(paint_line("\"Press Esc key to STOP.\""), 0);
    // The result field shows 43 spaces and then the note, not the digits.
    EXPECT_EQ(hp->text_of(ID_RESULT), std::string(43, ' ') + "See a file after saving.");
}

TEST_F(YormelanWindow, NoEscLineInTheApproximateMode)
{
    ASSERT_TRUE(open());
    hp->click(ID_BOX);
    hp->select(ID_N, 200);
    hp->paint_log.clear();
    hp->click(ID_CALC);
    EXPECT_GE(paint_line("\"In Process\""), 0);
    // -1 means the Esc line is never painted in this mode.
    EXPECT_EQ(paint_line("\"Press Esc key to STOP.\""), -1);
    // This is E(200) in E-notation, as the approximate kernel writes it.
    EXPECT_EQ(hp->text_of(ID_RESULT), "5.995472E+335");
}

}  // namespace
