// A small calculator made for the tests of the shell and of headless-calc:
// the normal distribution calculator's layout with a trivial kernel, plus
// inputs of every filter kind and an integer list.
//
//   101  x, percentage filter; mode 0: 0 <= x <= 100, mode 1: 1.0E-100 <= x <= 1
//   110  y, signed filter, open limits -1 < y < 1
//   111  z, four-decimal filter, closed limits -1 <= z <= 1
//   112  n, integer list 1 ... 5, item 2 (n = 3) selected at start
//   102  the result: x * n in E-notation (mode 0), x itself (mode 1)
//   107  the mode check box; 103-106, 109 the buttons
#pragma once

#include "calculator_desc.h"

extern const calculator_desc desc_TESTCALC;
// The same program with a topmost calculation that switches the screen
// saver off, and without Tabulation.
extern const calculator_desc desc_TESTTOP;

extern double dTestX, dTestY, dTestZ, dTestN;
extern int bTestPct;
extern char szTestTyped[100];  // the text of x as typed on a valid calculation
// What the kernel saw when it ran: bBusy, and whether the "In Process" text
// had been painted by then.
extern int nKernelRuns, bKernelSawBusy;
