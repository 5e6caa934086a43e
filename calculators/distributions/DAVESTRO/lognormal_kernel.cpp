// Lognormal distribution integral
//
// Formula: Lq(s;x) = integral from x to infinity of exp(-[ln t]^2 / (2 s^2)) / (t s sqrt(2 pi)) dt
//                  = Nq(g) / 2 for x > 1,  1 - Nq(g) / 2 for x < 1,  g = |ln x| / s,
// and its percentage point: the x with Lq(s;x) = q.
//
// Method: log10 Nq(g) from the shared normal kernel (trapezoid up to 3,
// continued fraction beyond), turned into log10 Lq in double precision. The
// percentage point is the shared decimal search on the tail below 1/2 (q, or
// 1 - q above 1/2, whose point is the reciprocal, as Lq(s;1/x) = 1 - Lq(s;x)).
//
// Domain: 0.1 <= s <= 1, 0 <= x <= 1000; 1e-10 <= q <= 1.
//
// Accuracy: against mpmath erfc(ln(x)/(s sqrt 2))/2 and its inverse at
// random points and dense ones at each switch (tests/programs/DAVESTRO):
// Lq within 1.1e-7 relative for x > 1 with g below 3 (the trapezoid's error,
// worst 1.03e-7 near g = 2.44), 5e-10 for g from 3 (worst 1.6e-10), 1e-8
// for x < 1 (worst 5.8e-9: there Lq = 1 - Nq(g)/2 dilutes Nq's error); the
// percentage point within 5e-8 relative (worst 3.8e-8; the search stops at a
// relative 1e-8 of q, and the trapezoid's error is divided by the slope of
// ln Lq).
#include "lognormal_kernel.h"

#include <cmath>
#include <cstdio>

#include "format.h"
#include "normal_kernel.h"
#include "percentage_search.h"

namespace {

// The search's view of Lq: the shape s comes through the context.
double log10_lq_tail(double x, const void *ctx) { return do_log10_lq(*(const double *)ctx, x); }

// Its quick estimate: above 1, the normal integral's estimate at the same g
// less log10 2 (one more rounding); elsewhere the value itself.
double log10_lq_tail_estimate(double x, const void *ctx, double *bound)
{
    const double s = *(const double *)ctx;
    if (!(x > 1)) {
        *bound = 0;
        return do_log10_lq(s, x);
    }
    double g = std::fabs(std::log(x)) / s;
    double L = do_log10_nq_estimate(g, bound);
    if (*bound < 0 || L == NQ_FAILURE_MARK) {
        *bound = -1;
        return 0;
    }
    L -= std::log10(2.0);
    *bound += 0x1p-50 * (1 + std::fabs(L));
    return L;
}

}  // namespace

double do_log10_lq(double s, double x)
{
    if (x == 0)
        return 0.0;
    if (x == 1)
        return std::log10(0.5);
    double g = std::fabs(std::log(x)) / s;
    double L = do_log10_nq(g);
    if (L == NQ_FAILURE_MARK)
        return LQ_FAILURE_MARK;
    if (x > 1)
        return L - std::log10(2.0);
    return std::log10(1 - std::pow(10.0, L) * 0.5);
}

void do_calc_lq(double s, double x)
{
    if (x == 0) {
        do_make_szResult_string_mant_exp(1, 0);
        return;
    }
    if (x == 1) {
        do_make_szResult_string_mant_exp(5, -1);
        return;
    }
    double L = do_log10_lq(s, x);
    if (L == LQ_FAILURE_MARK) {
        std::snprintf(szResult, RESULT_SIZE, "%s", SZ_ERROR);
        return;
    }
    do_make_szResult_string(L);
}

void do_calc_lq_percentage_point(double s, double q)
{
    if (q == 1) {
        do_make_szResult_string_mant_exp(0, 0);
        return;
    }
    if (q == 0.5) {
        do_make_szResult_string_mant_exp(1, 0);
        return;
    }
    // The point sought for the tail p lies above 1 in both cases.
    double p = q < 0.5 ? q : 1 - q;
    double x;
    search_status status = do_percentage_point_search(log10_lq_tail, &s, p, &x, log10_lq_tail_estimate);
    if (status != SEARCH_CONVERGED) {
        do_copy_search_status(status);
        return;
    }
    do_make_szResult_string(q < 0.5 ? std::log10(x) : -std::log10(x));
}
