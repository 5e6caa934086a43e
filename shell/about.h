// The About dialog's procedure (do_about and do_open_readme: commands.h).
#pragma once

#include "platform.h"

// At the start it writes the program's further About texts (about.aStatic)
// into the statics of those identifiers. Close (1) ends the dialog with 1; ReadMe (2, also Esc) posts the readme
// message to the main window and ends it with 2; the Close box ends it with 0.
int about_dlg_proc(Dialog &dlg, int msg, int id);
