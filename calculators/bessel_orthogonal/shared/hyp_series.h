// The summation loop of the family's hypergeometric routines: one power
// series sum_m T_m with T_0 = 1 and the term ratio
//
//   T_m / T_(m-1) = ((p_0 + m - 1) w) (p_1 + m - 1) ... / ((q + m - 1) m),
//
// one to three upper parameters p_i and one lower q; and the limit of such
// series with a further upper parameter g, w = w0 / g, as g doubles. 2F1 is
// the series with two upper parameters, 1F1 with one; the limit passes
// 2F1(A, B, g; C; w0/g) -> 2F1(A, B; C; w0) and 2F1(A, g; C; w0/g) ->
// 1F1(A; C; w0).
#pragma once

// How a series decides that it has converged. Each keeps the test on two
// successive terms, |T - T'| <= 1e-10, and adds what stops a sum whose
// ratio is 1 and whose terms are not small from ending as if converged.
enum hyp_stop_rule {
    // A power series: also the new term is exactly 0 or at most
    // (1 - 1e-6) times the previous one in magnitude, and at most 1e-10 of
    // |S| (a small sum keeps its digits).
    HYP_STOP_SERIES,
    // A pass of a limit: also the new term itself is at most 1e-10.
    HYP_STOP_PASS,
    // A series that must be right relative to its sum: the two tests of
    // HYP_STOP_SERIES, with |T - T'| and the new term each within 1e-10 of |S|.
    HYP_STOP_RELATIVE,
    // A series summed to the working precision: the new term is exactly 0,
    // or it shrinks and lies within 1e-21 of |S| (no 1e-10 test).
    HYP_STOP_FULL,
};

enum hyp_status {
    HYP_CONVERGED,  // also a term below 10^-4500 ending the sum
    HYP_OVERFLOW,   // the next term would exceed 10^4500
    HYP_CAPPED,     // 2000 terms or passes, whatever the last test said
};

struct hyp_sum {
    hyp_status status;
    // The sum; on overflow the sum before the term that overflowed, after
    // 2000 terms or passes 0.
    long double sum;
    // The largest term magnitude (T_0 = 1 included) over |sum|: +infinity for
    // a sum of exactly 0.
    long double spread;
};

// At most 2000 terms; converging exactly at the 2000th counts as capped.
hyp_sum do_hyp_series(const long double *upper, int n_upper, long double lower, long double w,
                      hyp_stop_rule rule);

// The limit over passes k = 1, 2, ...: g = 2^k g0, each pass the series with
// the upper parameters upper[0 .. n_upper-1] and g (last), the lower one,
// w = w0 / g, ended by HYP_STOP_PASS. Reached at the second consecutive
// pass whose sum lies within 1e-10 of the one before (the first pass is
// compared with 0). An overflow in a pass ends the limit with that pass's
// partial sum; a capped pass or 2000 passes end it capped. The spread is
// that of the last pass.
hyp_sum do_hyp_limit(const long double *upper, int n_upper, long double lower, long double w0,
                     long double g0);
