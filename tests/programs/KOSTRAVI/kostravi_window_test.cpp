// KOSTRAVI's window on the headless backend: the frame of its description,
// the exact run's progress bar and plain "In Process" box, the formula
// pieces and the measured caption.
#include <gtest/gtest.h>

#include <string>

#include "exact.h"
#include "headless.h"
#include "shell_state.h"
#include "window.h"
#include "window_fixture.h"

extern const calculator_desc desc_KOSTRAVI;

namespace {

constexpr int ID_N = 101, ID_M = 102, ID_RESULT = 103, ID_CALC = 107, ID_BOX = 108, ID_TAB = 110;
// "Approximate calculation" in the headless 12/700 font: 23 characters of 6
// pixels; the label column ends at 27 + 138 and the bar starts 30 further.
constexpr int kColumn = 27 + 23 * 6;
constexpr int kX0 = kColumn + 30;

class KostraviWindow : public HeadlessWindowTest {
protected:
    KostraviWindow() : HeadlessWindowTest(desc_KOSTRAVI) {}
};

TEST_F(KostraviWindow, FrameOfTheDescription)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(hp->title(), "Binomial Coefficient");
    EXPECT_EQ(hp->win_cx(), 456);
    EXPECT_EQ(hp->win_cy(), hp->caption_height() + 176);
    EXPECT_EQ(hp->focus(), ID_M);
    EXPECT_EQ(hp->control(ID_M)->limit, 9);
    EXPECT_EQ(hp->control(ID_N)->items.size(), 200u);
    EXPECT_EQ(hp->control(ID_N)->sel, 0);
    EXPECT_FALSE(hp->control(ID_RESULT)->enabled);
    EXPECT_FALSE(hp->control(ID_TAB)->enabled);
    EXPECT_EQ(cxLabelColumn, kColumn);
}

TEST_F(KostraviWindow, JapaneseTitle)
{
    ASSERT_TRUE(open("ja_JP.UTF-8"));
    EXPECT_EQ(hp->title(), "二項係数");
    EXPECT_TRUE(painted("\"おおよその計算\""));
}

TEST_F(KostraviWindow, FormulaPieces)
{
    ASSERT_TRUE(open());
    for (const char *part : {"\"m\" Helv 16/700", "\"C\" Helv 20/700", "\"n\" Helv 16/700",
                             "\"m(m-1)(m-2)\" Helv 16/700", "\"...\" Helv 16/700", "\"(m-n+1)\" Helv 16/700",
                             "\"n!\" Helv 16/700", "\"[ -200 <= m <= 400 ]\" Helv 14/700",
                             "\"Approximate calculation\" Helv 12/700"})
        EXPECT_TRUE(painted(part)) << part;
    EXPECT_TRUE(painted("2px"));  // the equals sign and the fraction bar
}

TEST_F(KostraviWindow, ExactRunUnderTheProgressBar)
{
    ASSERT_TRUE(open());
    hp->type(ID_M, "400");
    hp->select(ID_N, 199);
    hp->queue_message_answer(MB_ANSWER_NO);
    hp->paint_log.clear();
    hp->click(ID_CALC);
    const int frame = paint_line("line (442,145)-(" + std::to_string(kX0) + ",145) 1px #000000");
    ASSERT_GE(frame, 0);
    // The full width 406 - cxLabelColumn after the last factor, then erased.
    const std::string full = "rectangle (" + std::to_string(kX0 + 3) + ",148," +
                             std::to_string(kX0 + 3 + 406 - kColumn) + ",156)";
    const int bar = paint_line(full, frame);
    ASSERT_GT(bar, frame);
    EXPECT_GT(paint_line("fill (" + std::to_string(kX0 - 1) + ",144,443,160) #c0c0c0", bar), bar);
    // The plain box, never an Esc line.
    EXPECT_GE(paint_line("\"In Process\""), 0);
    EXPECT_EQ(paint_line("Press Esc key to STOP."), -1);
    EXPECT_EQ(hp->text_of(ID_RESULT), std::string(43, ' ') + "See a file after saving.");
    EXPECT_FALSE(hp->topmost());
}

TEST_F(KostraviWindow, ApproximateModeEnablesTabulation)
{
    ASSERT_TRUE(open());
    hp->click(ID_BOX);
    EXPECT_TRUE(hp->control(ID_TAB)->enabled);
    hp->type(ID_M, "100");
    hp->select(ID_N, 49);
    hp->paint_log.clear();
    hp->click(ID_CALC);
    EXPECT_EQ(hp->text_of(ID_RESULT), "1.008913E+29");
    EXPECT_EQ(paint_line("line (442,145)"), -1);  // no progress bar
}

}  // namespace
