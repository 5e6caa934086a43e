// The note under a tail-sum list of the discrete programs, which explains
// the list's column ("Note: Sum B(n,i,p) = Summation [i=k to n] B(n,i,p)").
#pragma once

#include <cstdio>

// An empty line and the note, each ended by CR LF. A list that ended
// before its first row (a kernel status at the first value) gets the .xls
// heading block first, so the file still names its inputs and columns.
void do_write_xls_sum_note(std::FILE *file, const char *note);
