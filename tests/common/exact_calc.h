// A small exact-number program made for the tests of the exact Calculation:
//
//   101  x, signed filter, -10 <= x <= 10 (the approximate kernel's factor)
//   112  n, integer list 1 ... 20 (exact) or 1 ... 40 (approximate)
//   103  the result, 302 bytes
//   108  the "Approximate calculation" check box (measured caption at y 145)
//   104-107, 110 the buttons
//
// Exact mode (default): a fake kernel of 5 n steps that polls Esc at the
// start of each step and reports k / (5 n) after step k; its result is the
// first 4 n digits of "1234567890" repeated, so n = 16 shows 64 digits and
// n = 17 (68 digits) asks to save. Approximate mode: x n in E-notation, and
// a Tabulation without a dialog over n = 1 ... 5.
#pragma once

#include "calculator_desc.h"

extern const calculator_desc desc_EXACTCALC;
extern double dExactX, dExactN;
extern int bExactApprox;
extern char szExactResult[302];
// What the fake kernel did in its last run: the steps it completed, and the
// busy state, the cursor-independent flags it saw.
extern int nExactSteps, bExactSawBusy;
// The step time of the fake kernel in milliseconds (0: none), for the
// real-window test.
extern int nExactStepMs;
