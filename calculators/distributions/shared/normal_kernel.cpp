// Normal distribution integral
//
// Formula: Nq(x) = 2 (1/sqrt(2 pi)) integral from x to infinity of exp(-t^2/2) dt
//                = erfc(x / sqrt 2),
// and its percentage point, the x with Nq(x) = p.
//
// Method: above x = 3 the continued fraction of the tail factor
// f = (sqrt(pi)/2) exp(z^2) erfc(z), z = x/sqrt 2, alone; from x up to 3 the
// trapezoid rule with 2000 panels per unit (at least 100) plus the tail
// beyond 3 from the continued fraction at 3. Everything runs on ln Nq in the
// 80-bit format, so values far below the double range (Nq(100) ~ 2.7E-2174)
// come out right. The percentage point is the decimal search of
// percentage_search.cpp on log10 Nq; its trials below 3 first ask a quick
// estimate of the same trapezoid (exp(-t^2/2) carried from point to point by
// products) with a bound on its distance, and compute the trapezoid point by
// point only where the bound leaves the verdict open. Above p = 0.9 the
// search would leave few digits of the small x, so the point is solved on
// 1 - p = erf(x/sqrt 2) by the error function's power series and Newton
// steps instead.
//
// Domain: 0 <= x <= 100; 1e-100 <= p <= 1.
//
// Accuracy, measured against mpmath erfc(x/sqrt 2) and its inverse at random
// points and dense ones at each switch (tests/programs/QUEVARLO): Nq within
// 1.1e-7 relative below 3 (the trapezoid overestimates; worst 1.03e-7 near
// x = 2.44, 5e-10 near 0), within 5e-10 from 3 (the continued fraction
// stops at an absolute change of 1e-10; worst 1.6e-10). The percentage
// point within 1e-7 up to p = 0.9 (worst 8e-8; the search's relative 1e-8
// on Nq would leave only six digits of the smaller x above 0.9), within
// 1e-12 above 0.9 (worst 1.1e-15).
//
// The constants 1/sqrt 2, sqrt 2, pi and the tolerances are double values
// widened to 80 bits, so the digits match only with these same doubles.
#include "normal_kernel.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "format.h"
#include "input.h"
#include "numeric.h"
#include "percentage_search.h"

namespace {

const long double inv_sqrt2 = 0.7071067811865475;
const long double sqrt2 = 1.4142135623730951;
const long double pi = 3.141592653589793;
const long double cf_tolerance = 1e-10;
const long double tenth = 0.1;

// ln 2 and ln pi, computed once.
const long double ln2 = do_log_ext(2.0);
const long double ln_pi = do_log_ext(pi);

// The trapezoid covers [x, 3]; beyond 3 the continued fraction takes over.
const double split_point = 3.0;

// The trapezoid's panels on [x, 3]: 2000 per unit, never fewer than 100.
struct panels {
    int n;
    long double h;
};
panels trapezoid_panels(long double x)
{
    const long double width = split_point - x;
    int n = (int)(width * 2000);
    if (n < 100)
        n = 100;
    return {n, width / n};
}

// ln Nq from the integral of exp(-t^2/2) over [x, 3]: the integral beyond 3,
// sqrt 2 f(3) exp(-4.5), added (the same for every x, computed once).
bool ln_nq_from_integral(long double integral, long double *ln_value)
{
    static const long double f3 = do_nq_tail_cf(split_point);
    if (f3 == 0)
        return false;
    static const long double tail = sqrt2 * f3 / do_exp_ext(4.5);
    *ln_value = do_log_ext(integral + tail) + (ln2 - ln_pi) / 2;
    return true;
}

// The same trapezoid for 0 < x < 3 with exp(-t^2/2) carried from point to
// point by products: exp(-(t + h)^2/2) = exp(-t^2/2) a with
// a = exp(-t h - h^2/2), and a is multiplied by exp(-h^2) from one point to
// the next. Two products a point instead of an exp and a division; each
// product's rounding adds to those before it, so point i is off by about
// i^2 units of the last place at most. *rel_bound: how far, relatively, the
// integral can lie from the one ln_nq computes (its own exps and sum are
// within 1e-15).
long double trapezoid_by_products(double x, long double *rel_bound)
{
    const panels pn = trapezoid_panels(x);
    const long double h = pn.h;
    long double g = 1 / do_exp_ext((long double)x * x * 0.5);
    long double a = 1 / do_exp_ext(x * h + h * h * 0.5);
    const long double b = 1 / do_exp_ext(h * h);
    long double sum = 0;
    for (int i = 0; i <= pn.n; i++) {
        sum += (i == 0 || i == pn.n) ? g : 2 * g;
        g *= a;
        a *= b;
    }
    const long double unit = 0x1p-64L;  // the 80-bit unit roundoff
    *rel_bound = 4.0L * pn.n * pn.n * unit + 1e-14L;
    return h * sum * 0.5;
}

// The values of log10 Nq computed last, by x. A percentage-point search
// tries x = 0, 10, 1, 2, 1.1, ... and the searches of neighbouring rows of a
// tabulation share their first trials, so a third of the trials of a
// tabulation repeat one before.
class nq_memo {
public:
    bool find(double x, double *L) const
    {
        const entry &e = slots_[slot(x)];
        if (!e.used || std::memcmp(&e.x, &x, sizeof x) != 0)
            return false;
        *L = e.L;
        return true;
    }
    void keep(double x, double L) { slots_[slot(x)] = {x, L, true}; }
    void clear() { *this = nq_memo(); }

private:
    struct entry {
        double x, L;
        bool used;
    };
    static constexpr int BITS = 12;
    static std::size_t slot(double x)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        return (std::size_t)((bits * 0x9E3779B97F4A7C15ull) >> (64 - BITS));
    }
    entry slots_[1 << BITS] = {};
};
nq_memo memo;

// The search's view of Nq: no parameters besides x.
double log10_nq_tail(double x, const void *) { return do_log10_nq(x); }
double log10_nq_tail_estimate(double x, const void *, double *bound) { return do_log10_nq_estimate(x, bound); }

}  // namespace

long double do_nq_tail_cf(double x) { return do_nq_tail_cf_ext(x); }

long double do_nq_tail_cf_ext(long double x)
{
    const long double z = x * inv_sqrt2;
    // 1/(2z + 1/(z + 2/(2z + 3/(z + ...)))): a1 = 1, an = n - 1, bn = 2z
    // for odd n and z for even n. Forward recurrences normalised by Qn after
    // each step, so Pn is the n-th convergent.
    long double p_prev = 1, p = 0;  // P(-1), P(0)
    long double q_prev = 0, q = 1;  // Q(-1), Q(0)
    long double f_prev = 0;
    for (int n = 1; n <= 9999; n++) {
        long double a = n == 1 ? 1 : n - 1;
        long double b = n % 2 == 1 ? 2 * z : z;
        long double p_next = b * p + a * p_prev;
        long double q_next = b * q + a * q_prev;
        if (q_next == 0)
            return 0;
        p_prev = p / q_next;
        q_prev = q / q_next;
        p = p_next / q_next;
        q = 1;
        // Step 9999 is never accepted: the fraction counts as not converged.
        if (n == 9999)
            return 0;
        if (std::fabs(p - f_prev) <= cf_tolerance)
            return p;
        f_prev = p;
    }
    return 0;
}

bool do_ln_nq_ext(long double x, long double *ln_value)
{
    if (x > split_point) {
        long double f = do_nq_tail_cf_ext(x);
        if (f == 0)
            return false;
        // Keeps f inside the range ln can take; f stays far from these
        // bounds for every argument the programs pass, so c stays 0.
        int c = 0;
        if (f > 1e300) {
            while (f > 1e300) {
                f = f * tenth;
                c++;
            }
        } else {
            while (f < 1e-300) {
                f = f * 10;
                c--;
            }
        }
        long double xx = x * x;
        *ln_value = (ln2 - ln_pi / 2 - xx / 2) + do_log_ext(f) + c * do_log_ext(10);
        return true;
    }
    long double integral = 0;
    if (x < split_point) {
        const panels pn = trapezoid_panels(x);
        long double sum = 0;
        for (int i = 0; i <= pn.n; i++) {
            long double t = x + i * pn.h;
            long double g = 1 / do_exp_ext(t * t * 0.5);
            sum += (i == 0 || i == pn.n) ? g : 2 * g;
        }
        integral = pn.h * sum * 0.5;
    }
    return ln_nq_from_integral(integral, ln_value);
}

void do_forget_nq_values() { memo.clear(); }

double do_log10_nq_estimate(double x, double *bound)
{
    double L;
    if (x == 0 || !(x < split_point) || memo.find(x, &L)) {
        *bound = 0;
        return do_log10_nq(x);
    }
    long double rel, ln_value;
    long double integral = trapezoid_by_products(x, &rel);
    if (!ln_nq_from_integral(integral, &ln_value)) {
        *bound = -1;
        return 0;
    }
    const double log10_e = std::log10(std::exp(1.0));
    L = (double)(ln_value * log10_e);
    // A relative difference rel of the integral moves ln Nq by rel at most
    // (the tail beyond 3 is the same), log10 Nq by 0.4343 rel; then both
    // values are rounded to doubles.
    *bound = (double)(0.5L * rel) + 0x1p-50 * (1 + std::fabs(L));
    return L;
}

double do_log10_nq(double x)
{
    if (x == 0)
        return 0.0;
    double L;
    if (memo.find(x, &L))
        return L;
    long double ln_value;
    if (!do_ln_nq_ext(x, &ln_value)) {
        L = NQ_FAILURE_MARK;
    } else {
        const double log10_e = std::log10(std::exp(1.0));
        L = (double)(ln_value * log10_e);
    }
    memo.keep(x, L);
    return L;
}

void do_calc_nq(double x)
{
    if (x == 0) {
        do_make_szResult_string_mant_exp(1, 0);
        return;
    }
    double L = do_log10_nq(x);
    if (L == NQ_FAILURE_MARK) {
        std::snprintf(szResult, RESULT_SIZE, "%s", SZ_ERROR);
        return;
    }
    do_make_szResult_string(L);
}

// The x with Nq(x) = p for 0.9 < p < 1, where x < 0.126: 1 - Nq(x) =
// erf(x/sqrt 2) = c = 1 - p, taken from the decimal p stands for (typed, or
// a table row's), since the double's own rounding, up to 5.5e-17, is 5e-10
// of c at p = 0.9999999. The power series
// sqrt(2/pi) sum (-1)^n x^(2n+1) / (2^n n! (2n+1)) does not cancel at such
// x (each term is below x^2/2 < 0.008 of the one before); Newton steps from
// x = c sqrt(pi/2), with the derivative sqrt(2/pi) exp(-x^2/2), until the
// step is below 1e-12 of x.
long double do_nq_point_near_one(double p)
{
    const long double sqrt_2_over_pi = 0.7978845608028654;
    const long double c = do_decimal_difference(1, p);
    long double x = c / sqrt_2_over_pi;
    for (int k = 0; k < 50; k++) {
        const long double xx = x * x;
        long double term = x, sum = x;
        for (int n = 1; n < 40; n++) {
            term *= -xx * (2 * n - 1) / (2 * n * (long double)(2 * n + 1));
            sum += term;
            if (std::fabs(term) <= 1e-22L * sum)
                break;
        }
        const long double erf_value = sqrt_2_over_pi * sum;
        const long double slope = sqrt_2_over_pi / do_exp_ext(xx * 0.5);
        const long double dx = (erf_value - c) / slope;
        x -= dx;
        if (std::fabs(dx) <= 1e-12L * x)
            break;
    }
    return x;
}

void do_calc_nq_percentage_point(double p)
{
    if (p == 1) {
        do_make_szResult_string_mant_exp(0, 0);
        return;
    }
    // Near 1 the search's relative 1e-8 on Nq leaves few digits of the
    // small x: solve on 1 - p instead.
    if (p > 0.9) {
        do_make_szResult_string((double)std::log10(do_nq_point_near_one(p)));
        return;
    }
    double x;
    search_status status = do_percentage_point_search(log10_nq_tail, nullptr, p, &x, log10_nq_tail_estimate);
    if (status != SEARCH_CONVERGED) {
        do_copy_search_status(status);
        return;
    }
    do_make_szResult_string(std::log10(x));
}
