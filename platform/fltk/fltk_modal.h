// The modal windows of the backend: message boxes, template dialogs and the
// save dialog.
#pragma once

#include <FL/Fl_Window.H>

#include <cstddef>
#include <functional>

#include "platform.h"

namespace fltk_backend {

// Places w where template tpl says (null, or a template without a
// position: centred over owner, or on the screen without one), on the
// screen, and runs it modally until it is hidden.
void run_modal(Fl_Window *w, Fl_Window *owner, const dialog_template *tpl = nullptr);

// A message box; returns MB_ANSWER_*.
int show_message_box(const char *text, const char *caption, unsigned flags, bool jpn, Fl_Window *owner);

// The program's icon, drawn into a 32 x 32 square at (x, y).
void draw_program_icon(int x, int y);

// A dialog from a template. post posts a user message to the main window;
// on_open tells which controls commands go to while it runs (null after).
int run_template_dialog(const dialog_template &tpl, dlg_proc_fn proc, Fl_Window *owner,
                        const std::function<void(int)> &post, const std::function<void(Controls *)> &on_open);

// The save dialog; SAVE_*.
int run_save_dialog(const save_dialog_spec &req, char *path, std::size_t size, bool jpn, Fl_Window *owner);

}  // namespace fltk_backend
