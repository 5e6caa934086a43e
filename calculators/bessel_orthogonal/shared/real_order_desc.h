// The description of the calculators of a function of real order on the
// half line, x in [0, 100] beside a fixed order (Hermite H(v;x), Laguerre
// L(a,v;x)): one window of x and its fixed inputs, one result, no mode, a
// range tabulation over x, and the differences as a small record. Each
// program keeps the storage the description points into.
#pragma once

#include "calculator_desc.h"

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

