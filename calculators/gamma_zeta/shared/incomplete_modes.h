// What the calculators of a complete function and its two incomplete parts
// (the gamma and the beta calculator) share: the two check-box toggles that
// switch between the complete function, the upper part and the lower part,
// and the step that writes a value with its ratio to the complete function.
#pragma once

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

// The unit and zero texts: "1E+00" and "0E+00", with six decimals while a
// tabulation runs.
void do_write_unit_text(char *buffer);
void do_write_zero_text(char *buffer);

// The value V (a decimal logarithm) and its ratio to the complete function,
// whose natural logarithm is dLnComplete: R = V - log10(e) dLnComplete.
// R >= 1e-10: V and "ERROR" as the ratio (the part exceeds the whole);
// 0 <= R < 1e-10: V and the unit text; R < 0: V and R.
void do_write_value_and_ratio(char *szValue, char *szRatio, double V, double dLnComplete);
