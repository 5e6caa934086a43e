// E-notation texts of the series kernels: see series_texts.h.
#include "series_texts.h"

#include <cmath>
#include <cstring>

#include "calculator_desc.h"
#include "files.h"
#include "format.h"
#include "numeric.h"

void do_copy_fixed_text(char *result, const char *text, const char *text_tabulating)
{
    // Only bTabulating equal to 1 selects the tabulation text.
    std::strcpy(result, bTabulating == 1 ? text_tabulating : text);
}

void do_make_ext_value_string(char *result, long double v)
{
    // Zero has no logarithm, so fixed text is copied instead.
    if (v == 0) {
        do_copy_fixed_text(result, "0E+00", " 0.000000E+00");
        return;
    }
    // Multiplying by log10(e) turns do_log_ext's natural logarithm into a decimal one: v = -1000
    // gives L about 3 and the negative flag 1.
    const double log10_e = std::log10(std::exp(1.0));
    double L = (double)(do_log_ext(v > 0 ? v : -v) * log10_e);
    do_make_result_string_signed(result, L, v < 0 ? 1 : 0);
}

void do_write_approx_note(std::FILE *file)
{
    do_write_line(file, do_lang("   Note: Approximate calculation.", "   注：おおよその計算."));
}
