// The description of the calculators of a function of real order on the
// half line, x in [0, 100] beside a fixed order (Hermite H(v;x), Laguerre
// L(a,v;x)): one window of x and its fixed inputs, one result, no mode, a
// range tabulation over x, and the differences as a small record. Each
// program keeps the storage the description points into.
#pragma once

#include "calculator_desc.h"
#include "platform.h"

constexpr int REAL_ORDER_MAX_INPUTS = 3;

// A fixed input beside x: its symbol, upper limit (the lower is 0), edit
// place (the label lies left of it) and texts.
struct real_order_input {
    const char *szSymbol;
    double *pdValue;
    double dMax;
    int yEdit;  // the edit at (150, yEdit), 90 x 20
    lang_text ltLabel, ltRangeMsg, ltEmptyMsg;
    const char *szTxtLabel;
    const char *szXlsLabel;  // the line of the shell's .xls heading block
};

// The order v of both programs: 0 <= v <= 20, its edit at (150, 85).
real_order_input do_real_order_v_input(double *pdV, const char *szXlsLabel);

struct real_order_record {
    const char *szProgram;
    lang_text ltTitle;
    const char *szClassName, *szWindowName;
    lang_text ltAboutLine, ltHeading;
    // x, then the fixed inputs in the order they are read; the edits 101,
    // 102, ... and then the result edit.
    double *pdX;
    real_order_input aFixed[REAL_ORDER_MAX_INPUTS - 1];
    int nFixed;
    const char *szXlsResult;  // the result's .xls column
    kernel_fn pfnKernel;
    paint_fn pfnPaintFormula, pfnPaintLabels;
    file_fn pfnWriteTxt;
    file_fn pfnWriteXlsRow;  // null: the shell's
};

struct real_order_storage {
    input_desc aInput[REAL_ORDER_MAX_INPUTS];
    result_desc aResult[1];
    tab_desc tab;
};

// Fills storage and returns the description pointing into it: the result
// edit and the buttons take the identifiers after the inputs' (About,
// Save, Exit, Calculation, then one skipped, Tabulation).
calculator_desc do_make_real_order_desc(const real_order_record &r, real_order_storage &storage);


// The label painter of these programs: the shell's labels of the inputs,
// then the result label in the language font 12/400 from x 16: the letter
// centred in y 114 to 134, a superscript (none when null) right after it
// ending at y 124, the subscript "v" at the same x with its top at y 122,
// and "(x):" 1 pixel after the "v".
void do_paint_real_order_labels(Canvas &dc, const char *letter, const char *sup);
