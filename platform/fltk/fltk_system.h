// Services of the X server and the operating system that the window
// backend needs beyond FLTK.
#pragma once

#include <X11/Xlib.h>

#include "platform.h"

namespace fltk_backend {

// The Esc key: held down now, or pressed (in this program's windows) since
// the last time a press was reported. The server is asked at most every
// few milliseconds; calls in between answer from the last reading, so a
// kernel may poll in its innermost loop.
bool poll_esc_key();
// Esc presses queued before this call no longer count.
void forget_esc_presses();

// The X server's screen saver (its timeout): whether it is enabled, and
// switching it off (keeping the timeout) and on again.
bool x_screen_saver_active();
bool x_set_screen_saver(bool on);

// Whether a top-level window titled exactly title exists on the display.
bool x_find_window(const char *title);

// The title of a shown top-level window as window managers that read only
// WM_NAME and WM_ICON_NAME find it: Latin-1 text as STRING, other text
// (Japanese) as COMPOUND_TEXT, where FLTK marks the UTF-8 bytes as Latin-1.
// Called again after each change of the window's label.
void x_set_legacy_names(Window w, const char *title);

// Window-manager requests for a top-level window (EWMH); harmless without a
// window manager.
void x_set_above(Window w, bool on);
void x_activate(Window w);
// The window manager's Close function offered or withdrawn (Motif hints,
// which most window managers honour by greying or hiding Close).
void x_offer_close(Window w, bool on);
// Removes the close requests for w that wait in the queue; true when there
// was one.
bool x_drop_close_requests(Window w);

}  // namespace fltk_backend
