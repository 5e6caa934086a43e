// headless-calc: runs one program on the headless backend from a script.
//
//   headless-calc PROGRAM < script
//
// One command a line (control identifiers are the program's own):
//   lang en | lang ja            the language at start (before any other command)
//   type ID TEXT                 types TEXT one character at a time
//   paste ID TEXT                replaces the edit's text at once
//   click ID                     clicks a button or check box
//   select ID INDEX              selects item INDEX (from 0) of a drop-down list
//   answer yes | no | ok         the button pressed on the next message box
//   save-path PATH | cancel      the answer of the next save dialog
//   dialog ID=TEXT ID=#INDEX ... ok | cancel
//                                the next modal dialog: edits set, list items
//                                selected, check boxes and radio buttons
//                                clicked (ID=#1), then OK or Cancel pressed
//   esc-after N                  the Esc key is down from the Nth poll on
//   free-space BYTES             what the disk queries report from now on
//   drive remote | fixed | cdrom
//   print ID                     prints the control's text on a line
// Every message box is printed as it is shown: "[CAPTION] TEXT", each line
// break of TEXT written as "\n". Exit status 0 after the script; 2 on a
// malformed command, an unknown program or a command on a control the
// program does not have (nothing is run then, or nothing more).
#pragma once

#include <iosfwd>

#include "program_table.h"

int headless_calc_run(const program_entry *programs, const char *program, std::istream &script,
                      std::ostream &out, std::ostream &err);
