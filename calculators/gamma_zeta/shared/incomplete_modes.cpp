// The toggles and the ratio step of the calculators of an incomplete
// function (incomplete_modes.h).
#include "incomplete_modes.h"

#include <cmath>
#include <cstdio>

#include "files.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "platform.h"

namespace {

// Erases and repaints the formula's places, and the result labels when
// bLabels is 1.
void repaint(const incomplete_toggle_desc &t, int bLabels)
{
    Platform &p = platform();
    for (const area_rect &rc : t.arcFormula) {
        // Each place is invalidated with erasing and painted at once, before the next one is
        // invalidated.
        p.invalidate(&rc, true);
        p.update_window();
    }
    if (!bLabels)
        return;
    for (const area_rect &rc : t.arcLabels) {
        p.invalidate(&rc, true);
        p.update_window();
    }
}

}  // namespace

// Turning the mode on enables the x edit and the lower box and gives back the saved lower state;
// turning it off saves that state, clears and disables the box and shows the placeholder in the x
// edit.
void do_toggle_incomplete(const incomplete_toggle_desc &t)
{
    Controls &c = platform().main_controls();
    if (!*t.pbIncomplete) {
        c.set_check(t.idIncompleteBox, 1);
        *t.pbIncomplete = 1;
        do_enable_x_edit();
        c.enable(t.idLowerBox, true);
        c.set_check(t.idLowerBox, *t.pbLowerRemembered);
        *t.pbLower = *t.pbLowerRemembered;
    } else {
        c.set_check(t.idIncompleteBox, 0);
        *t.pbIncomplete = 0;
        // The lower state is saved before it is cleared, so that turning the mode on again
        // restores it.
        do_disable_x_edit(t.szPlaceholder);
        *t.pbLowerRemembered = *t.pbLower;
        *t.pbLower = 0;
        c.set_check(t.idLowerBox, 0);
        c.enable(t.idLowerBox, false);
    }
    // After either branch the saved flag holds the lower state in force, or just left, so the
    // labels are repainted only when the lower mode is or was on.
    repaint(t, *t.pbLowerRemembered);
}

void do_toggle_lower(const incomplete_toggle_desc &t)
{
    Controls &c = platform().main_controls();
    *t.pbLower = *t.pbLower ? 0 : 1;
    c.set_check(t.idLowerBox, *t.pbLower);
    // The box is enabled only in the incomplete mode, where the first edit
    // is too; should it not be, the edit gets its text back.
    if (!c.is_enabled(g_desc->aInput[0].idCtl))
        do_enable_x_edit();
    // The labels are always repainted here, as the flip changes them.
    repaint(t, 1);
}

// The text is measured in the given font, the old font restored, and then drawn from bottom less
// its height, so it ends at bottom; the width is returned.
int do_draw_text_bottom(Canvas &dc, int x, int bottom, const char *text, const font_desc &font)
{
    const font_desc old = dc.set_font(font);
    const text_size ext = dc.text_extent(text);
    dc.set_font(old);
    do_draw_text_font(dc, x, bottom - ext.cy, text, font, TEXT_BOTTOM);
    return ext.cx;
}

void do_write_unit_text(char *buffer) { do_make_result_string_mant_exp(buffer, 1, 0, 6, 0, 0, 0); }

void do_write_zero_text(char *buffer) { do_make_result_string_mant_exp(buffer, 0, 0, 6, 0, 0, 0); }

void do_write_value_and_ratio(char *szValue, char *szRatio, double V, double dLnComplete)
{
    const double M = std::log10(std::exp(1.0));
    // The natural logarithm is turned decimal: V = 2 with dLnComplete = ln 1000 gives R = 2 - 3 =
    // -1.
    const double R = V - M * dLnComplete;
    do_make_result_string(szValue, V);
    // R from 1e-10 up prints the error text, R from 0 to 1e-10 prints as one.
    if (R >= 1e-10)
        std::snprintf(szRatio, RESULT_SIZE, "%s", SZ_ERROR);
    else if (R >= 0)
        do_write_unit_text(szRatio);
    else
        do_make_result_string(szRatio, R);
}

void do_write_txt_results(std::FILE *file, const lang_text &ltNote)
{
    // Each of the first two results is written only if it has a label in this mode; mode 0 adds
    // nothing more.
    const int mode = do_current_mode();
    for (int r = 0; r < 2; r++)
        if (const char *label = g_desc->aResult[r].aszTxtLabel[mode]) {
            do_write_text(file, label);
            do_write_line(file, g_desc->aResult[r].pszResult);
        }
    if (mode == 0)
        return;
    do_write_eol(file);
    do_write_text(file, do_lang(ltNote));
    do_write_line(file, g_desc->aResult[2].pszResult);
}

void do_write_xls_value_row(std::FILE *file, double point)
{
    char text[NUM_TEXT_SIZE];
    do_format_number(text, sizeof text, point, NUM_TRIMMED, nullptr);
    do_write_text(file, text);
    do_write_tab(file);
    do_write_text(file, g_desc->aResult[0].pszResult);
    // The second column is written only outside mode 0.
    if (do_current_mode() != 0) {
        do_write_tab(file);
        do_write_text(file, g_desc->aResult[1].pszResult);
    }
    do_write_eol(file);
}

void do_write_xls_note(std::FILE *file, const lang_text &ltNote)
{
    do_write_eol(file);
    do_write_text(file, do_lang(ltNote));
    do_write_line(file, g_desc->aResult[2].pszResult);
}
