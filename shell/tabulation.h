// "Tabulation": the dialogs that ask for the points, the command that runs
// the kernel over them and writes the .xls file, and its pieces for the
// programs whose own tabulation command differs from the shell's.
#pragma once

#include <cstdint>

#include "platform.h"
#include "save.h"

// The span of a span dialog (and of a program tabulating without a dialog):
// every integer from nTabFirst to nTabLast.
extern int nTabFirst, nTabLast;
// What the list and span dialogs offer, set by pfnTabPrepare: the integers
// nTabOfferFirst ... nTabOfferLast, with these items selected at first
// (list: the first value; span: the first and the last value).
extern int nTabOfferFirst, nTabOfferLast, nTabOfferSelMin, nTabOfferSelMax;
// The variable the pq dialog tabulates: 0 p, 1 q.

// The shell's dialog procedures, one per dialog kind.
int tabulation_dlg_proc(Dialog &dlg, int msg, int id);        // range
int tabulation_list_dlg_proc(Dialog &dlg, int msg, int id);   // first value and list length
int tabulation_fixed_dlg_proc(Dialog &dlg, int msg, int id);  // divisions only
int tabulation_pq_dlg_proc(Dialog &dlg, int msg, int id);     // range of p or q
int tabulation_span_dlg_proc(Dialog &dlg, int msg, int id);   // first and last integer

// The check of the fixed inputs after the dialog unless the description
// names its own: reads and checks every input but the tabulated one in
// control order (do_reread_input: the tabulation's range messages where
// the input has them), and keeps the typed texts; CHECK_FAIL at the first
// refused.
int do_tab_check_fixed_inputs();

// Pieces of the command, in the order it runs them.
// Presets and the dialog of the current mode; 1 when it ended with OK. A
// dialog that cannot be shown gives "Unable to display dialog" (or the
// description's ltDlgFailMsg).
int do_tab_dialog();
// The values of a range dialog against the tabulated input's limits (open
// or closed as the Calculation applies them) and minimum <= maximum; a span
// against first <= last. Shows "Improper value(s) ..." and returns 0.
int do_tab_check_values();
// The bytes the free-space check asks for.
std::uint64_t do_tab_bytes_needed();
// Locks the window and shows the "In Process" box: row count 0, the Close
// item greyed, buttons and mode controls disabled, screen saver off,
// hourglass, topmost.
void do_tab_begin();
// Reads the Esc key into sEscState; nonzero when it is down. Also the poll
// the kernels that watch Esc themselves are given.
int do_tab_esc_pressed();
// Point j of nDiv divisions of a range as the kernel gets it: the program's
// point rule (the shell's: the double nearest the decimal the row shows),
// then the mode's clamp.
double do_tab_range_point(int j, int nDiv, double dMin, double dMax);
// One row: the shown result strings zeroed (a hidden one keeps its text),
// nTabStatus zeroed, the kernel of the mode, then, unless the kernel set a
// status or the program's stop flag (calc.pbEscStopped), the row writer and
// the row counted. 0 when a status or a stop ended the run without the row.
int do_tab_row(std::FILE *file);
// Unlocks the window (also after an interruption), closes the file (it is
// renamed over the chosen name), empties the shown results and shows the closing
// message: interrupted, saved, or the file could not be written.
void do_tab_end(save_file &sf, const char *path, int interrupted);
