// The input of the number-sequence programs (Bernoulli and Euler numbers):
// n chosen from an owner-drawn list.
#pragma once

#include "calculator_desc.h"

// The n list, identifier id at (30, 60), 70 wide with a 200-pixel drop-down,
// items 0 ... last, 0 selected at start; the label "n:" right-aligned in
// (7, 60, 22, 80); value into *pdValue.
input_desc do_sequence_n_input(int id, int last, double *pdValue);
