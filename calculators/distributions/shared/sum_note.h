// The note under a tail-sum list of the discrete programs, which explains
// the list's column ("Note: Sum B(n,i,p) = Summation [i=k to n] B(n,i,p)").
#pragma once

#include <cstdio>

#include "calculator_desc.h"

// An empty line and the note, each ended by CR LF. A list that ended
// before its first row (a kernel status at the first value) gets the .xls
// heading block first, so the file still names its inputs and columns.
void do_write_xls_sum_note(std::FILE *file, const char *note);

// The .txt line of a tail sum: "   Summation [i=" (Japanese "   総和 [i="),
// the lower index as an integer, the rest of the label (after: " to n]
// B(n,i,p) = " / " ～ n] B(n,i,p) = ") and szResult, ended by CR LF.
void do_write_txt_sum_line(std::FILE *file, double lower, const lang_text &after);
