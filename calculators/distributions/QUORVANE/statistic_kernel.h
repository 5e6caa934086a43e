// The two entry points of QUORVANE: the upper-tail probability of the
// noncentral t, chi-square or F distribution at a value, and the value at
// which that tail equals a given probability. Both write szResult.
#pragma once

enum statistic_distribution {
    DIST_T = 0,     // noncentral t (N)
    DIST_CHI2 = 1,  // noncentral chi-square (N)
    DIST_F = 2,     // noncentral F (N1 = N, N2)
};

// The upper tail at x of the distribution (N, N2, lambda); N2 is read only
// for F. The tail in E-notation, "0E+00" for 0, "ERROR" when a tail fails
// and "NOT CONVERGED" when a mixture does.
long double do_statistic_upper_tail(int distribution, int N, int N2, double x, double lambda);
void do_calc_statistic(int distribution, int N, int N2, double x, double lambda);

// The x whose upper tail is P (0 < P < 0.5 for t, 0 < P < 1 otherwise):
// E-notation, "ERROR" when the search stops at its first trial (near the
// ends: when the point is not above 1e-10), "NOT CONVERGED" after 40001
// trials. For the noncentral t the search's point is carried on to the
// root of the tail.
void do_calc_statistic_percentage_point(int distribution, int N, int N2, double P, double lambda);

// Whether P lies near an end, where the point is solved on the part of the
// distribution that fixes it (chi-square and F: P > 0.98; t: P > 0.49).
bool do_percentage_point_near_end(int distribution, double P);
// That point: false where it is not above 1e-10 (the part at 1e-10 reaches
// its target already).
bool do_solve_percentage_point_near_end(int distribution, int N, int N2, double P, double lambda, long double *px);

// The same search on another evaluation of the tail (benchmarks and tests
// run it on reference routines).
using statistic_tail_fn = long double (*)(int distribution, int N, int N2, double x, double lambda);
void do_calc_percentage_point_of(statistic_tail_fn tail, int distribution, int N, int N2, double P, double lambda);
