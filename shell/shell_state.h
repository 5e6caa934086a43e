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

// Path of the readme beside the program.
extern char szReadme[258];
