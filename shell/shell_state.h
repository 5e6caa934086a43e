// Program-wide state of the shell. It lives as long as the window does.
#pragma once

#include <cstdint>

#include "calculator_desc.h"
#include "format.h"

extern int bJpn;     // 1: Japanese interface
extern int iOsCode;  // version code of the system (0 on Linux: nothing recognised)
extern int bBusy;    // 1 while a kernel runs: paint repaints the "In Process" box
// bTabulating (format.h): 1 while a tabulation writes rows

extern char szInput[100];  // the typed text of a valid input

// Colours of every formula, label and glyph (0x00BBGGRR).
extern std::uint32_t crText, crBack;

// Tabulation.
extern int nDivisions;
extern double dTabMin, dTabMax;
extern char szTabMin[16], szTabMax[16];
extern char szTabMinDefault[8], szTabMaxDefault[8];
extern int bTabCancelled, bTabInputMissing;
extern int nRowCount;
extern std::int16_t sEscState;
extern int bSaverSwitchedOff;
extern int nTabPqChoice;  // pq dialog: 0 p, 1 q (the input after the mode's own)
// The index, from 0, of the last row the running tabulation can have (a list
// cut at its bound counts only the rows it keeps).
extern int nLastRow;
// Zeroed before each tabulation row; a kernel entry that sets it non-zero
// ends the run without that row, as a success.
extern int nTabStatus;

// The current mode as an index of the per-mode fields: do_current_mode, a
// number outside them counting as mode 0.
int do_mode_index();
// The index of the tabulated input in the current mode.
int do_tab_input();
// The tabulation dialog of a mode: its own entry of aModeDialog, else the
// single fields.
tab_dialog_desc do_tab_dialog_of(int mode);

// The screen saver off while a Calculation or Tabulation runs, and on again
// afterwards when it was this program that switched it off.
void do_screen_saver_off();
void do_screen_saver_on();

// The measured width of the label column (0 when the program measures
// none), and the places written from it resolved (LABEL_COLUMN + n: w + n).
extern int cxLabelColumn;
int do_place_x(int x);
area_rect do_place(const area_rect &rc);
ctl_rect do_place(const ctl_rect &rc);

// Path of the readme beside the program.
extern char szReadme[258];
