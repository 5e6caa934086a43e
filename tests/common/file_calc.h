// A small program made for the tests of the shell's file and dialog commands:
// two edits (x and k), one check box switching to a second mode (q), one
// result, a range tabulation over the first input with k as a fixed input.
//   mode 0: F(x,k) = 10^(k x),  0 <= x <= 10, x written as a trimmed real;
//   mode 1: F(q,k) = q^0.6,     0 <  q <= 1,  q written as typed.
#pragma once

#include "calculator_desc.h"

extern const calculator_desc desc_FILECALC;
extern double dFileX, dFileK;
extern char szFileTyped[100];
extern int bFileAltMode;
