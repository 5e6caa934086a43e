// The negative binomial distribution
//
//     N(x,n,p) = { x(x+1)...(x+n-1) / n! } p^x (1 - p)^n
//
// for a real x > 0, an integer n >= 0 and 0 < p < 1, and its upper tail
// S(x,n,p), the sum of N(x,i,p) for i = n .. infinity.
//
// Formula: a term by its decimal logarithm, the coefficient's two sums
// (+ log10(x + d), d < i; - log10(e), e <= i) plus x log10 p plus
// i log10(1 - p), each partial result stored as a double; 1 - p is formed
// exactly from the decimal p stands for (the typed text) and rounded once.
//
// Method: the tail splits at m = floor((1 - p) x / p), the quotient formed in
// 80 bits and stored as a double. From n >= m it sums upward from n ("NOT
// CONVERGED" when none of its first 20001 terms is below 1e-8 of the first);
// below m it sums n - 1 down to 0 and answers one minus that lower sum
// (exactly 1 when the lower sum is below 1E-10). A pass's first term is
// brought within [-1000, 1000] by a decade counter; every term is split and
// aligned to the first term's decade by the shared helper (exp guarded at
// 4500), and a pass ends at the first term below 1e-8 of the first term, once
// what the later terms can add, at most the term times r / (1 - r) with r a
// bound of their ratios, is below 1e-12 of the sum; where the terms fall
// slowly (small x and p) the pass goes on past that term, each further term
// the one before times its ratio, until it is. Within one call x is fixed, so
// the positive sums are carried from term to term (the same additions in the
// same order) while each term redoes its own i subtractions, those of
// neighbouring terms side by side.
//
// Domain: 0 < x <= 1000 (a tabulation 1E-10 <= x <= 1000), 0 <= n <= 1000,
// 0 < p < 1.
//
// Accuracy measured against mpmath at the decimals typed (tests/programs/
// FENWORIC, with p within 1e-5 of 1 and n up to 1000): a term's logarithm
// within 5e-12 of the true one, no error beyond the rounding of the seventh
// digit. A tail within 1e-9 relative beyond the rounding of the seventh
// digit: measured at 56,000 points (16,000 random over the whole range,
// 16,000 with n = 1 or 2, x up to 0.001, p from 0.00031 to 0.0012, where
// the terms fall slowly, 16,000 around them, 4,000 with p within 1e-4 of 1,
// 4,000 long upward passes), worst 3.1e-11 before rounding (x = 0.006615,
// n = 1000, p = 0.000844), the rounding of the terms' logarithms; in the
// slow band 4.3e-12. The accuracy tables hold every printed text to these
// bounds.
#include "negative_binomial_kernel.h"

#include <cmath>
#include <vector>

#include "numeric.h"
#include "input.h"

double do_log10_nb_coefficient(double x, double n)
{
    if (n < 1)
        return 0;
    double sum = 0;
    for (double d = 0; d < n; d += 1)
        sum += std::log10(x + d);
    for (double e = 1; e <= n; e += 1)
        sum -= do_log10_integer((int)e);
    return sum;
}

namespace {

// 1 - p from the decimal p stands for, as a double: the double's own
// rounding, up to 5e-10 of 1 - p at p = 0.999999, would be raised to the
// power i.
double one_minus(double p) { return (double)do_decimal_difference(1, p); }

// The term's logarithm from its coefficient, q = 1 - p.
double term_log(double coefficient, double x, double i, double p, double q)
{
    double L = (double)(coefficient + (long double)x * std::log10(p));
    L = (double)(L + (long double)i * std::log10(q));
    return L;
}

// The positive sums of one call, sum of log10(x + d) for d < i, kept as
// they are carried from term to term.
struct positive_sums {
    double x;
    std::vector<double> value{0.0};

    double operator[](int i)
    {
        while ((int)value.size() <= i)
            value.push_back(value.back() + std::log10(x + (double)(value.size() - 1)));
        return value[i];
    }
};

// The coefficients of terms k0 .. k0 + count - 1 (count <= LOG10_LANES):
// each its positive sum less log10(1) .. log10(k), the subtractions of the
// neighbouring terms side by side.
void coefficient_block(positive_sums &positive, int k0, int count, double *out)
{
    for (int j = 0; j < count; j++)
        out[j] = positive[k0 + j];
    do_subtract_log10_factorials(out, k0, count);
}

// One pass of the tail: the decade counter of its first term, the split and
// alignment, the sum and the stop test.
struct nb_pass {
    long double sum = 0, first_mantissa = 0, last = 0;
    double dec = 0;
    int first = 1, K = 0;

    // Adds the term whose logarithm is L; true when the pass ends with it.
    bool add(double L)
    {
        if (first) {
            dec = 0;
            if (L > 1000) {
                do {
                    L = L - 1;
                    dec = dec + 1;
                } while (L > 1000);
            } else if (L < -1000) {
                do {
                    L = L + 1;
                    dec = dec - 1;
                } while (L < -1000);
            }
        } else {
            L = L - dec;
        }
        const int was_first = first;
        const long double t = do_split_align(L, do_exp_ext_guard4500, &first, &K);
        if (was_first)
            first_mantissa = t;
        last = t;
        sum += t;
        const long double eps = 1e-8;
        const long double ratio = t / first_mantissa;
        return -eps < ratio && ratio < eps;
    }

    double log10_sum() const
    {
        const long double ln10 = std::log(10.0);
        return (double)(do_log_ext(sum) / ln10 + K + dec);
    }
};

// The term cap of an upper pass: one of the terms n ... n + 20000 meets the
// stop test, or the pass ends in "NOT CONVERGED".
const double kUpperTerms = 20000.0;

// The ratios of a pass's terms past its first small one. Where the terms
// fall slowly, those after it still add many times the term itself (up to a
// relative 2.7e-6 of the tail at x = 0.000001, n = 1, p = 0.00043), so the
// pass goes on by do_finish_pass, each further term the one before times its
// ratio, until what still follows is below REST_TOLERANCE of the sum. These
// terms lie below 1e-8 of the first, so the 80-bit products' rounding is
// lost in the sum, and each costs a few multiplications where its own
// coefficient would cost i subtractions.
struct nb_ratios {
    double x, q;
};

// Upward, N(x,j+1,p) = N(x,j,p) (1 - p) (x + j) / (j + 1). For x >= 1 the
// factor (x + j) / (j + 1) falls towards 1 as j grows, so the ratio at j
// bounds all later ones; for x < 1 it rises towards 1, and 1 - p bounds
// them all.
term_ratio upward_ratio(int i, int, const void *context)
{
    const auto *c = static_cast<const nb_ratios *>(context);
    const long double one_minus_p = c->q;
    const long double j = i;
    const long double r = one_minus_p * (c->x + j) / (j + 1);
    return {r, c->x >= 1 ? r : one_minus_p};
}

// Downward, N(x,j-1,p) = N(x,j,p) j / ((x + j - 1)(1 - p)), down to j = 0.
// For x >= 1 the factor j / (x + j - 1) falls as j does, so the ratio at j
// bounds all later ones. For x < 1 it exceeds 1: the terms rise towards
// j = 0, the stop test is never met and nothing is left out.
term_ratio downward_ratio(int j, int, const void *context)
{
    const auto *c = static_cast<const nb_ratios *>(context);
    const long double r = j / ((c->x + j - 1) * (long double)c->q);
    return {r, r};
}

// The upward pass has no last index: its rest bound ends it.
const int kNoEnd = -1;

void finish_upward(nb_pass &pass, double x, double i, double q)
{
    const nb_ratios c{x, q};
    do_finish_pass(pass.last, (int)i, 1, kNoEnd, upward_ratio, &c, REST_TOLERANCE, &pass.sum);
}

void finish_downward(nb_pass &pass, double x, int i, double q)
{
    const nb_ratios c{x, q};
    do_finish_pass(pass.last, i, -1, 0, downward_ratio, &c, REST_TOLERANCE, &pass.sum);
}

}  // namespace

bool do_nb_upper_pass_cannot_stop(int n, double p)
{
    // Term i of the pass over its first, i > n >= 1, is
    //     N(x,i,p) / N(x,n,p) = prod_{d=n}^{i-1} (x + d)/(d + 1) * (1 - p)^(i-n),
    // and every factor (x + d)/(d + 1) exceeds d/(d + 1) for x > 0, whose
    // product telescopes to n/i: the ratio exceeds (n/i) (1 - p)^(i-n),
    // which falls with i, so that over i <= n + 20000 it is at least
    //     B = (n / (n + 20000)) (1 - p)^20000.
    // The pass compares 10^(L_i - L_n) (the aligned mantissas) with 1e-8,
    // each L a sum of at most 42000 double logarithms below 10^5 (rounding
    // under 1e-6 in all) plus products rounded to doubles: the computed ratio
    // lies within a factor 1.00001 of the true one. Where log10 B > -7 no
    // term reaches the stop test (a full decade of room), and the pass ends
    // at its cap with "NOT CONVERGED" whatever its sum: that answer is given
    // without the 20001 terms.
    if (n < 1)
        return false;
    const double bound = std::log10(n / (n + kUpperTerms)) + kUpperTerms * std::log10(1 - p);
    return bound > -7;
}

discrete_outcome do_nb_upper_pass(double x, int n, double p)
{
    const double q = one_minus(p);
    positive_sums positive{x};
    nb_pass pass;
    const double last = n + kUpperTerms;
    double coefficient[LOG10_LANES];
    for (double i0 = n; i0 <= last; i0 += LOG10_LANES) {
        const int count = (int)(last - i0 + 1 < LOG10_LANES ? last - i0 + 1 : LOG10_LANES);
        coefficient_block(positive, (int)i0, count, coefficient);
        for (int j = 0; j < count; j++) {
            const double i = i0 + j;
            if (pass.add(term_log(coefficient[j], x, i, p, q))) {
                finish_upward(pass, x, i, q);
                const double lg = pass.log10_sum();
                if (lg > 0)
                    return {DISCRETE_ERROR, lg};
                if (lg <= -100000)
                    return {DISCRETE_TINY, lg};
                return {DISCRETE_LOG, lg};
            }
        }
    }
    return {DISCRETE_NOT_CONVERGED, 0};
}

namespace {

discrete_outcome lower_tail(double x, int n, double p)
{
    const double q = one_minus(p);
    positive_sums positive{x};
    nb_pass pass;
    double coefficient[LOG10_LANES];
    bool ended = false;
    for (int top = n - 1; top >= 0 && !ended; top -= LOG10_LANES) {
        const int k0 = top - (LOG10_LANES - 1) > 0 ? top - (LOG10_LANES - 1) : 0;
        coefficient_block(positive, k0, top - k0 + 1, coefficient);
        for (int i = top; i >= k0 && !ended; i--) {
            ended = pass.add(term_log(coefficient[i - k0], x, i, p, q));
            if (ended)
                finish_downward(pass, x, i, q);
        }
    }
    const double lg = pass.log10_sum();
    if (lg > 0)
        return {DISCRETE_ERROR, lg};
    if (lg < -10)
        return {DISCRETE_ONE, 0};
    const long double ln10 = std::log(10.0);
    const double v = std::exp((double)(ln10 * lg));
    return {DISCRETE_LOG, std::log10((double)(1.0L - v))};
}

}  // namespace

discrete_outcome do_nb_term(double x, int n, double p)
{
    return {DISCRETE_LOG, term_log(do_log10_nb_coefficient(x, n), x, n, p, one_minus(p))};
}

discrete_outcome do_nb_tail(double x, int n, double p)
{
    if (n == 0)
        return {DISCRETE_ONE, 0};
    const double m = std::floor((double)((1.0L - p) * x / p));
    if ((double)n >= m)
        return do_nb_upper_pass_cannot_stop(n, p) ? discrete_outcome{DISCRETE_NOT_CONVERGED, 0}
                                                  : do_nb_upper_pass(x, n, p);
    return lower_tail(x, n, p);
}

// A status word is this program's answer for the row, not the end of a list.
int do_calc_nb_term(double x, int n, double p)
{
    do_write_discrete_outcome(do_nb_term(x, n, p));
    return 0;
}

int do_calc_nb_tail(double x, int n, double p)
{
    do_write_discrete_outcome(do_nb_tail(x, n, p));
    return 0;
}
