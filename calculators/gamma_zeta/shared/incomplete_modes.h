// What the calculators of a complete function and its two incomplete parts
// (the gamma and the beta calculator) share: the two check-box toggles that
// switch between the complete function, the upper part and the lower part,
// and the step that writes a value with its ratio to the complete function.
#pragma once

#include <cstdio>

#include "calculator_desc.h"

// The controls and places of one program's toggles.
struct incomplete_toggle_desc {
    int idLowerBox;            // the second check box (lower part)
    int *pbIncomplete;         // flag of the first check box
    int *pbLower;              // flag of the second check box
    int *pbLowerRemembered;    // the second box's state kept while it is disabled
    const char *szPlaceholder;  // what the disabled first edit shows
    int idIncompleteBox;       // the first check box
    area_rect arcFormula[3];   // the formula's places that change with the mode
    area_rect arcLabels[2];    // the result labels that change with the lower part
};

// The first check box: on, the first edit gets back its text and the second
// box its remembered state; off, the edit shows the placeholder and is
// disabled, the second box's state is remembered and the box unchecked and
// disabled. Then the formula's places are repainted, and the result labels
// too when the remembered state is 1.
void do_toggle_incomplete(const incomplete_toggle_desc &t);
// The second check box: flips it; all five places repainted.
void do_toggle_lower(const incomplete_toggle_desc &t);

// text in font with its bottom at bottom, from x; returns its width. The
// labels and check-box captions of these calculators sit on a baseline.
int do_draw_text_bottom(Canvas &dc, int x, int bottom, const char *text, const font_desc &font);

// The unit and zero texts: "1E+00" and "0E+00", with six decimals while a
// tabulation runs.
void do_write_unit_text(char *buffer);
void do_write_zero_text(char *buffer);

// The value V (a decimal logarithm) and its ratio to the complete function,
// whose natural logarithm is dLnComplete: R = V - log10(e) dLnComplete.
// R >= 1e-10: V and "ERROR" as the ratio (the part exceeds the whole);
// 0 <= R < 1e-10: V and the unit text; R < 0: V and R.
void do_write_value_and_ratio(char *szValue, char *szRatio, double V, double dLnComplete);

// The files of these calculators read the description's three results: the
// value, its ratio (shown from mode 1 on) and the complete function (not
// shown, printed as a note in the incomplete modes).
//
// .txt: the value and the ratio with their labels of the mode, then in the
// incomplete modes an empty line and the note (ltNote and the complete
// function).
void do_write_txt_results(std::FILE *file, const lang_text &ltNote);
// .xls: one row, the point and the value, and the ratio in the incomplete
// modes.
void do_write_xls_value_row(std::FILE *file, double point);
// .xls, after the last row: an empty line and the note (ltNote directly
// followed by the complete function).
void do_write_xls_note(std::FILE *file, const lang_text &ltNote);
