// The description of the Bessel-family calculators of a function pair and
// its order and argument (J and N, I and K): one window, one set of
// controls, messages, files and tabulation, and the differences as a small
// record. Each program keeps the storage the description points into.
#pragma once

#include "calculator_desc.h"

struct bessel_program_record {
    const char *szProgram;
    lang_text ltTitle;
    const char *szClassName, *szWindowName;
    lang_text ltAboutLine;
    // Per function (0 the first, 1 the second): the files' heading, the .txt
    // label of the result and its .xls column.
    lang_text altHeading[2];
    const char *aszTxtResult[2];
    const char *aszXlsResult[2];
    // The argument's upper limit and its range message.
    double dMaxX;
    lang_text ltRangeX;
    // What box 108 repaints first: the result label's place.
    area_rect rcResultLabel;
    int *pbSecond, *pbRecursion;
    double *pdV, *pdX;
    kernel_fn pfnKernel;
    paint_fn pfnPaintFormula, pfnPaintLabels;
};

// The storage of one program's description.
struct bessel_program_storage {
    input_desc aInput[2];
    mode_desc aMode[2];
    result_desc aResult[1];
    tab_desc tab;
};

// The four modes: the second function's flag plus twice the recursion's.
int do_bessel_mode_number(const bessel_program_record &r);

// Fills storage and returns the description pointing into it. modeNumber
// is the program's mode function (it calls do_bessel_mode_number).
calculator_desc do_make_bessel_desc(const bessel_program_record &r, bessel_program_storage &storage,
                                    int (*modeNumber)());
