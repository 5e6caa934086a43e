/*
 * Writes a tail-sum list's closing note to an .xls file, and one labelled tail-sum line to a .txt
 * file.
 */
#include "sum_note.h"

#include "files.h"
#include "format.h"
#include "shell_state.h"

void do_write_xls_sum_note(std::FILE *file, const char *note)
{
    if (nRowCount == 0)
        do_write_xls_heading(file);
    do_write_eol(file);
    do_write_line(file, note);
}

void do_write_txt_sum_line(std::FILE *file, double lower, const lang_text &after)
{
    char index[NUM_TEXT_SIZE];
    do_format_number(index, sizeof index, lower, NUM_INTEGER, nullptr);
    do_write_text(file, do_lang("   Summation [i=", "   総和 [i="));
    do_write_text(file, index);
    do_write_text(file, do_lang(after));
    // szResult must already hold the sum's formatted value.
    do_write_line(file, szResult);
}
