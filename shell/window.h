// The program frame: the main window built from the description, its
// message dispatch, the start-up judgements and the release at the end.
#pragma once

#include "calculator_desc.h"
#include "platform.h"

// Place and size of the main window.
extern int xWin, yWin, cxWin, cyWin;
// The fonts of the edits ("Helv" 12/400) and buttons (the language font
// 12/400), held from do_create to do_close.
extern font_desc hFontEdit, hFontButton;

// Creates the main window of desc on the installed backend (the window
// runs WMSG_CREATE before this returns) and shows it. false: no window, as
// when another instance runs.
bool do_open_main_window(const calculator_desc &desc);

int main_window_proc(const window_message &m);
// Japanese exactly when the message locale names the Japanese language.
void do_eng_jpn_judge();
// The system version code from the registry (0: not recognised).
void do_95_98_NT_new_judge();
void do_create();
// Empties the owner-drawn integer list id, adds first ... last and selects
// item sel (do_create fills the lists so; a program refills them when its
// mode changes their span).
void do_fill_int_list(int id, int first, int last, int sel);
void do_paint(Canvas &dc);
void do_close();
void do_set_button_fonts();
void do_set_edit_fonts();
