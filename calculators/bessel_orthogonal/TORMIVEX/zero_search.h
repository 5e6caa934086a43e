// The n-th positive zero of J_v(x) or N_v(x), -100 <= v <= 100,
// n = 1 ... 100.
#pragma once

#include "esc_poll.h"

// Kernel statuses (the program's iCalcError).
enum zero_status {
    ZERO_OK = 0,
    ZERO_FAILED = 1,         // "ERROR": an integral's guard
    ZERO_NOT_CONVERGED = 2,  // "NOT CONVERGED"
};

// How the function values are computed and watched.
struct zero_method {
    int neumann;    // 0: J, 1: N
    int recursion;  // 1: recurrences, 0: integrals
    int max_evaluations;  // 2000 in the program
    esc_poll *poll;       // nullptr: no Esc
};

// The zero into szResult; after an Esc stop (poll->stopped) szResult is not
// touched. *status as the search left it.
void do_calc_bessel_zero(double v, int n, const zero_method &m, int *status);

// The zero as a double (0 after an Esc stop).
double do_find_zero(double v, int n, const zero_method &m, int *status);
double do_search_zero(double v, int n, const zero_method &m, int *status);
double do_search_zero_negative(double w, int n, const zero_method &m, int *status);

// Start values: McMahon's expansion, or the linear fits of the first zero of
// N of a small order and of J_-w for 0.5 <= w < 1.
double do_zero_start(double v, int n, int f);
double do_zero_start_negative(double w, int k, int f);
double do_mcmahon_zero(double v, int s, int f);
double do_mcmahon_zero_negative(double w, int k, int f);
// The index of the zero of the order -w (w not an integer) the start rule
// aims at: n + floor(w) for J; for N one more when frac(w) >= 1/2.
int do_zero_index_negative(double w, int n, int f);
