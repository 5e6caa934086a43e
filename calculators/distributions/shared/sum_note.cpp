#include "sum_note.h"

#include "files.h"
#include "shell_state.h"

void do_write_xls_sum_note(std::FILE *file, const char *note)
{
    if (nRowCount == 0)
        do_write_xls_heading(file);
    do_write_eol(file);
    do_write_line(file, note);
}
