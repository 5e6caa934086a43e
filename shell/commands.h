// The shell commands of the Save, Tabulation and About buttons and the
// readme (their own source files); main_window_proc dispatches to them.
#pragma once

// "Save": writes the result file (.txt).
void do_save_txt();
// "Tabulation": the dialog, the loop and the tabulation file (.xls).
void do_tabulation();
// "About": the About dialog.
void do_about();
// Opens the readme in the text viewer (user message 1, posted by "ReadMe").
void do_open_readme();
