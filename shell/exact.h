// What the exact-number programs share: the progress bar of a long exact
// kernel, the feedback pair that kernel reports through, the exact
// Calculation around it and the question that offers a result too long to
// show for saving.
#pragma once

#include "calculator_desc.h"
#include "esc_poll.h"
#include "exact_progress.h"

// The fraction of the exact run done, from 0 to 1: the bar a repaint shows
// while the run keeps bBusy at 1.
extern double dProgress;
// 1 while an exact Calculation runs (its progress bar belongs on the screen).
extern int bExactRunning;

// The progress bar at inProcess.yProgress = y, right of the measured caption:
// x0 = cxLabelColumn + 30.
// The sunken frame from x0 to 442 and from y to y + 14: the outer top and
// left edges in crText, the inner ones in the system's button shadow, the
// outer bottom and right edges white, the inner ones in the button highlight.
void do_paint_progress_frame(Canvas &dc);
// The bar filled red from (x0 + 3, y + 3) to (x0 + 3 + w, y + 11), w the
// whole pixels of (406 - cxLabelColumn) x dProgress.
void do_paint_progress_bar(Canvas &dc);
// (x0 - 1, y - 1) to (443, y + 15) in crBack.
void do_erase_progress_bar(Canvas &dc);
// The bar's width in pixels at fraction f.
int do_progress_width(double f);

// The caption of a measured mode caption (mode_desc::bMeasuredCaption):
// painted, and cxLabelColumn set from its right edge.
void do_paint_measured_caption(Canvas &dc, const mode_desc &m);

// The "Approximate calculation" check box of an exact-number program: id at
// (7, y), 14 x 14, its measured caption from (27, y), flag 1 in the
// approximate mode, toggle its command (Tabulation following the box), the
// result emptied after it.
mode_desc do_approx_mode_box(int id, int y, int *flag, command_fn toggle);

// The feedback pair of an exact run: every step done paints the bar on the
// window canvas at once (only when its width in pixels changes), and Esc is
// read through the platform. No message is pumped.
class exact_feedback : public exact_progress, public esc_poll {
public:
    void step_done(double fraction) override;
    bool read() override;

private:
    int shown_width_ = 0;
};

// The exact Calculation of the current mode, its inputs already read: the
// box, the frame and an empty bar, topmost and the screen saver off while
// the mode's exact kernel runs; the display step unless Esc stopped the
// run; the bar and the box erased; the window to the front, the question
// when the display step asked for it.
void do_exact_calculation();

// "Unable to display the result because of too many digits. ..." with Yes
// and No; Yes runs the program's Save as its button does.
void do_ask_save_long_result();
