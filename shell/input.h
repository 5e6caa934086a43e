// Input edits: the filters that keep them clean while the user types, the
// limit checks and the "Calculation" command, the routines that clear edits
// and result strings, and the mode toggles.
#pragma once

#include "calculator_desc.h"

// ---------------------------------------------------------------------------
// The text rules, pure functions of a text or a number

enum filter_kind {
    FILTER_PLAIN = 0,    // decimal numbers without exponent; no lone minus sign
    FILTER_PCT,          // as FILTER_PLAIN; the exponent allowed in the percentage-point mode
    FILTER_SIGNED,       // as FILTER_PLAIN with a leading minus sign
    FILTER_SIGNED_4DEC,  // as FILTER_SIGNED, at most four decimals after a one-character integer part
};

enum filter_verdict {
    FILTER_KEEP = 0,    // the text stands
    FILTER_ZERO_POINT,  // "." becomes "0.", "-." becomes "-0."
    FILTER_CUT,         // the text loses its last character
};

// The characters of an edit a filter reads.
constexpr int FILTER_READ_CHARS = 17;
// The characters of an edit the calculation command reads.
constexpr int CALC_READ_CHARS = 13;

// 1 when t is one complete decimal number: an optional sign, digits with
// at most one point (at least one digit), and, when exponent_ok, an
// exponent letter followed by an optionally signed integer. Nothing else:
// no blanks, no "inf", "nan" or hexadecimal forms.
int do_is_decimal_number(const char *t, int exponent_ok);

// 1 when t is a complete number without exponent followed by the exponent
// letter and at most its sign ("1e", "1e-", "2.5E+"): the beginning of a
// number with an exponent, as it stands while the exponent is typed.
int do_is_exponent_beginning(const char *t);

// 1 when t, read from input in's edit, is a complete number as far as its
// filter can tell: an edit filtered by do_edit_filter_pct may hold the
// beginning of an exponent, which is not one; other filters keep only
// complete numbers.
int do_is_typed_number_complete(const input_desc &in, const char *t);

// The verdict of a filter on text t. exponent_ok: the exponent letter is
// accepted (FILTER_PCT in the percentage-point mode), and so is the
// beginning of an exponent, so that one can be typed key by key.
filter_verdict do_filter_verdict(filter_kind kind, const char *t, int exponent_ok);

// 1 when v lies within [min, max], a bound excluded when it is open. NaN
// lies within no limits.
int do_value_in_limits(double v, double min, double max, int bMinOpen, int bMaxOpen);

// 1 when t holds at least one digit. A text without one ("-", "+", ".")
// counts as an empty input: the conversion would read it as 0.
int do_has_digit(const char *t);

// The value of a decimal text read with the "C" locale's point, whatever the
// user's locale ("" and texts that are no number give 0, as atof does).
double do_atof_c(const char *t);

// A decimal text without exponent (an optional sign, digits, at most one
// point, at most nine places) as an integer in units of 1e-9, so that sums
// and differences of typed decimals are exact; false for anything else.
bool do_parse_decimal(const char *text, long long *scaled);
// The double d as the shortest decimal with at most nine places that reads
// as d (the decimal a typed text of at most nine characters stands for), in
// units of 1e-9; false when there is none.
bool do_decimal_of_double(double d, long long *scaled);
// The decimal with at most twelve places that d stands for (the shortest
// that reads as d), in units of 1e-12: a typed value, or a tabulation point
// of typed limits (do_tab_point_decimal), which may have three places more
// than they; false when there is none or |d| >= 4e6.
bool do_decimal12_of_double(double d, long long *scaled);
// a - b where each double stands for a decimal of at most nine places (a
// typed value, a tabulation point that is the double of its decimal, a
// constant such as 1 or 0.5; else of at most twelve, as a tabulation point
// may): the difference of those decimals, exact but for one rounding to 80
// bits, so that 1 - x next to x = 1 keeps every digit of what was typed.
// Where either stands for no such decimal (a computed value) the
// difference of the doubles themselves, in 80 bits.
long double do_decimal_difference(double a, double b);

// ---------------------------------------------------------------------------
// The filters of the input edits (filter_fn): run on every command of edit id

void do_edit_filter(int idEdit);
void do_edit_filter_pct(int idEdit);
void do_edit_filter_signed(int idEdit);
void do_edit_filter_signed_4dec(int idEdit);
// The filter of one kind on edit id of the active window or dialog.
void do_run_filter(int idEdit, filter_kind kind, int exponent_ok);

// do_edit_filter_pct accepts the exponent while the flag of the first mode
// control (the percentage-point check box, bPercentMode) is 1.

// ---------------------------------------------------------------------------
// Edits and result strings

// Gives the edit the focus with the caret at the start of its text.
void do_edit_caret_home(int idEdit);
// Empties the edit.
void do_clear_edit(int idEdit);
// Empties the result edit(s) that hold text and zeroes the result string(s).
void do_clear_result();
// Zeroes the result string(s).
void do_clear_szResult();
// Shows "See a file after saving." right-aligned in 67 characters in the
// first result edit.
void do_show_see_file_notice();
// Parks an edit: keeps its text (at most 17 characters), shows the
// placeholder (null: empty) and disables it; do_enable_edit enables it and
// puts the kept text back. One edit is parked at a time.
void do_disable_edit(int idEdit, const char *szPlaceholder);
void do_enable_edit(int idEdit);
// The same for the first input edit.
void do_disable_x_edit(const char *szPlaceholder);
void do_enable_x_edit();

// ---------------------------------------------------------------------------
// Commands

// The "Calculation" command: do_calculation_read, then, when every input
// passed, do_calculation_run.
void do_calculation();
// The reading half: the pre-check, every input read and checked
// (do_read_input), the check across inputs, the typed texts kept. CHECK_PASS
// or CHECK_FAIL (its message shown).
int do_calculation_read();
// The running half: repaint, hourglass, the "In Process" box and the busy
// state, the topmost window and the screen saver where the mode asks for
// them, the kernel of the mode, the result edits, and all of it undone. A
// program's own Calculation reads its inputs, may take a shortcut, and
// otherwise runs this unchanged.
void do_calculation_run();
// Reads input i of the description as the calculation command does: an
// edit's text (at most 13 characters) converted into its value global and
// checked against the limits of the current mode, with the empty and range
// messages; a list's value is nFirst + its selection. CHECK_PASS or
// CHECK_FAIL.
int do_read_input(int i);
// The text of input i as its last reading found it (do_read_input, the
// Calculation's or a tabulation's reading): what the user typed, at most 13
// characters ("" before any reading, for a list the value of its
// selection). A kernel whose result depends on the decimals as typed reads
// them here.
const char *do_input_text(int i);
// Tests the edits of the inputs named (indices into the description's
// inputs, in that order) for an empty text, before any is converted: the
// first empty one shows its message and gets the caret. CHECK_PASS or
// CHECK_FAIL.
int do_check_inputs_not_empty(const int *aiInput, int n);
// Reads input i again after a tabulation dialog: as do_read_input, with the
// input's tabulation messages where it has them (altTabRangeMsg,
// ltTabEmptyMsg).
int do_reread_input(int i);
// Toggles of the mode control whose command runs (iModeCommand).
void do_toggle_mode();
void do_toggle_mode_norepaint();
void do_toggle_mode_tab_enable();
// Each input the description disables in some mode enabled or disabled as
// the current mode has it (input_desc::abDisabledMode); a control already so
// is left alone. Runs at
// start and whenever a mode control flips.
void do_enable_mode_inputs();
// Index in aMode of the mode control whose command runs now.
extern int iModeCommand;

// Message boxes of the commands: the text pair by bJpn, the caption pair.
// Owned by the main window.
void do_message_error(const char *eng, const char *jpn);
void do_message_info(const char *eng, const char *jpn);
