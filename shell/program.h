// The program entry: builds the main window from a description and runs it.
#pragma once

#include "calculator_desc.h"

// Runs the program on the installed platform backend; returns the quit code
// (0 when the window could not be made).
int run_program(const calculator_desc &desc);
