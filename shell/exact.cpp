/*
 * Runs a mode's exact-calculation kernel while the main window shows an in-process screen and a
 * red progress bar. do_exact_calculation paints that screen, raises the busy flags and calls the
 * kernel with one exact_feedback object that acts as both its progress sink and its Esc poll.
 * Afterwards it erases the screen and, when the result is too long to show, offers to save it.
 * dProgress carries the fraction done to the painters. The bar's horizontal extent depends on
 * cxLabelColumn, which do_paint_measured_caption sets.
 */
#include "exact.h"

#include "commands.h"
#include "painters.h"
#include "save.h"
#include "shell_state.h"

// Fraction done, 0 to 1; reset to 0 both before and after a run.
double dProgress;
int bExactRunning;

namespace {

// Without a description the bar sits at the top of the client area.
int progress_top() { return g_desc ? g_desc->inProcess.yProgress : 0; }
int progress_x0() { return cxLabelColumn + 30; }

void line(Canvas &dc, color c, point a, point b, point e)
{
    dc.set_pen({1, c});
    dc.move_to(a.x, a.y);
    dc.line_to(b.x, b.y);
    dc.line_to(e.x, e.y);
}

}  // namespace

int do_progress_width(double f)
{
    // The bar spans 406 - cxLabelColumn pixels when full; with cxLabelColumn 206 and f 0.5 it is
    // 100 pixels. When full it ends at 439 for any column, inside the frame's inner edge at 441.
    return static_cast<int>((406 - cxLabelColumn) * f);
}

void do_paint_progress_frame(Canvas &dc)
{
    // The frame runs from x0 to 442 and 14 pixels down, with two dark edges top-left and two light
    // edges bottom-right for a sunken look.
    const int y = progress_top(), x0 = progress_x0();
    Platform &p = platform();
    pen_desc old = dc.set_pen({1, crText});
    line(dc, crText, {442, y}, {x0, y}, {x0, y + 14});
    line(dc, p.sys_color_shadow(), {441, y + 1}, {x0 + 1, y + 1}, {x0 + 1, y + 13});
    line(dc, rgb(255, 255, 255), {x0, y + 14}, {442, y + 14}, {442, y});
    line(dc, p.sys_color_highlight(), {x0 + 1, y + 13}, {441, y + 13}, {441, y + 1});
    dc.set_pen(old);
}

void do_paint_progress_bar(Canvas &dc)
{
    const int y = progress_top(), x0 = progress_x0();
    const int w = do_progress_width(dProgress);
    if (w <= 0)
        return;  // an empty bar: nothing red yet
    pen_desc old_pen = dc.set_pen({1, rgb(255, 0, 0)});
    brush_desc old_brush = dc.set_brush({1, rgb(255, 0, 0)});
    // The bar fills the frame's interior from y + 3 to y + 11 and grows rightward from x0 + 3.
    dc.rectangle({x0 + 3, y + 3, x0 + 3 + w, y + 11});
    dc.set_brush(old_brush);
    dc.set_pen(old_pen);
}

void do_erase_progress_bar(Canvas &dc)
{
    const int y = progress_top(), x0 = progress_x0();
    // Clears one pixel beyond the frame on every side, so the frame goes as well as the bar.
    dc.fill_rect({x0 - 1, y - 1, 443, y + 15}, crBack);
}

void do_paint_measured_caption(Canvas &dc, const mode_desc &m)
{
    font_desc old_font = dc.set_font(do_font_lang(12, 700));
    color old_text = dc.set_text_color(crText), old_back = dc.set_back_color(crBack);
    int old_mode = dc.set_back_mode(BK_OPAQUE);
    // The width is always measured on the English caption, even when the Japanese one is drawn.
    const int w = m.ltCaption.eng ? dc.text_extent(m.ltCaption.eng).cx : 0;
    if (const char *caption = do_lang(m.ltCaption))
        dc.draw_text(caption, {m.ptCaption.x, m.ptCaption.y, m.ptCaption.x + w, m.ptCaption.y + 14},
                     TEXT_SINGLELINE | TEXT_LEFT | TEXT_VCENTER);
    // The label column ends where the caption does; with ptCaption.x 27 and a width of 150 it
    // becomes 177.
    cxLabelColumn = w + m.ptCaption.x;
    dc.set_back_mode(old_mode);
    dc.set_back_color(old_back);
    dc.set_text_color(old_text);
    dc.set_font(old_font);
}

mode_desc do_approx_mode_box(int id, int y, int *flag, command_fn toggle)
{
    mode_desc m{};
    m.idCtl = id;
    m.nModeKind = MODE_CHECKBOX;
    m.rcCtl = {7, y, 14, 14};
    m.ltCaption = {"Approximate calculation", "おおよその計算"};
    m.ptCaption = {27, y};
    m.pbFlag = flag;
    m.pfnToggle = toggle;
    m.nClear = CLEAR_RESULT_ONLY;
    m.bMeasuredCaption = 1;
    m.bTabFollows = 1;
    return m;
}

void exact_feedback::step_done(double fraction)
{
    dProgress = fraction;
    // The same width in pixels paints the same screen.
    const int w = do_progress_width(fraction);
    if (w == shown_width_)
        return;
    shown_width_ = w;
    Platform &p = platform();
    Canvas &dc = p.window_canvas();
    do_paint_progress_bar(dc);
    p.release_window_canvas(dc);
}

bool exact_feedback::read()
{
    // Keeps the key state in sEscState as well, which do_exact_calculation clears before the run.
    sEscState = platform().esc_key_down() ? (std::int16_t)0x8000 : 0;
    return sEscState != 0;
}

void do_exact_calculation()
{
    const calculator_desc &d = *g_desc;
    const int mode = do_mode_index();
    Platform &p = platform();
    // Repainting the whole window first keeps the in-process screen from being drawn over stale
    // contents.
    p.invalidate(nullptr, true);
    p.update_window();

    dProgress = 0;
    p.set_cursor(CURSOR_WAIT);
    {
        Canvas &dc = p.window_canvas();
        (d.inProcess.pfnPaintInProcess ? d.inProcess.pfnPaintInProcess : do_paint_in_process)(dc);
        do_paint_progress_frame(dc);
        do_paint_progress_bar(dc);
        p.release_window_canvas(dc);
    }
    bBusy = 1;
    bExactRunning = 1;
    do_screen_saver_off();
    p.set_topmost(true);

    // Only a press made during the run stops it.
    sEscState = 0;
    p.forget_esc_presses();
    exact_feedback feedback;
    // The same object serves as the kernel's progress sink and its Esc poll.
    d.calc.apfnExactKernel[mode](feedback, feedback);
    p.set_topmost(false);

    int ask = 0;
    // A stopped run shows nothing; a nonzero answer from pfnShowExact asks to offer saving the
    // result.
    if (!feedback.stopped && d.calc.pfnShowExact)
        ask = d.calc.pfnShowExact();

    bBusy = 0;
    {
        Canvas &dc = p.window_canvas();
        do_erase_progress_bar(dc);
        (d.inProcess.pfnEraseInProcess ? d.inProcess.pfnEraseInProcess : do_erase_in_process)(dc);
        p.release_window_canvas(dc);
    }
    bExactRunning = 0;
    p.set_cursor(CURSOR_ARROW);

    p.post_user_message(0);
    do_screen_saver_on();
    // The question is asked only after the screen is restored and the busy flags are cleared.
    if (ask)
        do_ask_save_long_result();
    dProgress = 0;
}

void do_ask_save_long_result()
{
    int answer = do_message("Unable to display the result because of too many digits.\n"
                            "Do you save the result in order to see it?",
                            "桁数が多すぎて結果を表示できません.\n結果を見るためにファイルに保存しますか？",
                            "Question", "質問", MB_ICON_QUESTION | MB_BUTTONS_YESNO);
    if (answer != MB_ANSWER_YES)
        return;
    // The program's own save command, when it has one, replaces the shell's .txt save.
    if (g_desc->commands.pfnSave)
        g_desc->commands.pfnSave();
    else
        do_save_txt();
}
