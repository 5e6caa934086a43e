// The tail as it was evaluated before the work was shared between terms and
// trials, kept as a reference for the tests and benchmarks: the noncentral
// chi-square mixture with every term's chi-square sum started afresh.
#pragma once

// P(X > x), X noncentral chi-square (n, lambda): each term Q_chi2(x | n + 2j)
// by its own sum from the start.
long double reference_noncentral_chi2_tail(int n, double x, double lambda);

// do_statistic_upper_tail with the reference above in place of the
// program's chi-square tail.
long double reference_statistic_upper_tail(int distribution, int N, int N2, double x, double lambda);
