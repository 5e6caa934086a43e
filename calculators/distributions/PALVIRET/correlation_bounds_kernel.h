// The two bounds of a correlation confidence interval as result texts.
#pragma once

constexpr int BOUND_SIZE = 100;

enum { LOWER_BOUND = 0, UPPER_BOUND = 1 };

// The two result strings and the marks of a search that used all its trials.
// The program owns one; the interval kernels write into it.
struct correlation_bounds {
    char szLowerBound[BOUND_SIZE];
    char szUpperBound[BOUND_SIZE];
    int bLowerNotConverged;
    int bUpperNotConverged;
};

// The mark of bound `which`.
int &do_bound_mark(correlation_bounds &bounds, int which);

// Bound `which` (LOWER_BOUND or UPPER_BOUND) from a signed mantissa m
// (1 <= |m| < 10, or 0) and a decimal exponent e, with four decimals; "* "
// in front when that bound's mark is set.
void do_make_bound_string_4dec(correlation_bounds &bounds, double m, int e, int which);

// v as a mantissa and a decimal exponent the way every bound is scaled:
// 0 < |v| < 1 is multiplied by 10 in 80 bits until |v| >= 1, e counting the
// multiplications down; any other v is its own mantissa with e = 0.
void do_scale_bound(long double v, double *m, int *e);

// Scaling and formatting together: the value v into bound `which`.
void do_write_bound(correlation_bounds &bounds, long double v, int which);

// A status word ("ERROR", "NOT CONVERGED") into bound `which`.
void do_write_bound_text(correlation_bounds &bounds, const char *text, int which);
