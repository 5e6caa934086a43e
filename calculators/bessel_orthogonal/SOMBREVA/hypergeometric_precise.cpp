// Hypergeometric values beyond 80 bits
//
// Terminating sums: the parameters and x are decimals, so every term of
//   sum_m (p)_m (q)_m / ((c)_m m!) w^m,   p = -n,
// is a fraction; the sum is kept as an exact rational (GMP) and rounded
// once. 1F1 with a = -n is that sum at x; with c - a = -n it is e^x times
// the sum 1F1(c - a; c; -x) (Kummer's transformation). 2F1 with a or b = -n
// is the sum at x for every x; with c - a or c - b = -n Euler's
// transformation (1 - x)^(c-a-b) 2F1(c - a, c - b; c; x) gives a power
// times the sum, real for x < 1 and, where c - a - b is an integer (then
// exact as well), for x > 1. e^x and a power with a non-integer exponent
// are taken at 256 bits (MPFR) before the one rounding.
//
// Other sums: the same series and transformations as the 80-bit routines,
// at a working precision of P bits (MPFR through Boost.Multiprecision),
// the typed decimals divided by 10^9 at that precision. A power series
// stops once its term, times 1/(1 - |ratio|) for the tail, is within 1e-24
// of its sum (and no factor of its ratio is still negative). Its rounding
// is estimated as (terms + 4) ulps of its largest term; the transformation
// to 1 - x adds its two terms' sizes over their sum and, for the rounding
// of the parameters, 1/|c - a - b - m| (m the nearest integer); where
// c - a - b is the integer m, its limiting form with logarithms (after
// Euler's transformation when m < 0) counts its largest terms. P starts
// at 128 and is raised to the bits lost plus 80 until that estimate is
// within 2^-67 (about 7e-21) of the value; beyond precise_max_bits, or
// where a sum does not settle in 60,000 terms, there is no value.
#include "hypergeometric_precise.h"

#include <gmpxx.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>

#include "rising_precision.h"

namespace {

const long long scale = 1000000000;

bool is_integer(long long v) { return v % scale == 0; }
bool non_positive_integer(long long v) { return v <= 0 && is_integer(v); }

// --- Exact terminating sums -------------------------------------------------

mpq_class fraction(long long v)
{
    mpq_class q(mpz_class((long)v), mpz_class((long)scale));
    q.canonicalize();
    return q;
}

// sum_m (p)_m (q)_m / ((c)_m m!) w^m for p = -n (q absent for one upper
// parameter): every term to the one that p's factor makes 0.
mpq_class exact_polynomial(long long p, const long long *q, long long c, const mpq_class &w)
{
    const mpq_class fp = fraction(p), fc = fraction(c);
    const mpq_class fq = q ? fraction(*q) : mpq_class(0);
    mpq_class sum = 1, term = 1;
    for (long m = 1; m <= -p / scale + 1; m++) {
        term *= (fp + (m - 1)) * w;
        if (q)
            term *= fq + (m - 1);
        term /= (fc + (m - 1)) * m;
        if (term == 0)
            break;
        sum += term;
    }
    return sum;
}

const mpfr_prec_t rounding_bits = 256;

void set_decimal(mpfr_t r, long long v)
{
    mpfr_set_si(r, (long)v, MPFR_RNDN);
    mpfr_div_si(r, r, (long)scale, MPFR_RNDN);
}

}  // namespace

bool do_hyp_terminating_exact(const hyp_decimals &d, int gauss, long double *value)
{
    const mpq_class x = fraction(d.x);
    mpfr_value r(rounding_bits), f(rounding_bits);
    if (!gauss) {
        if (non_positive_integer(d.a)) {
            mpq_class sum = exact_polynomial(d.a, nullptr, d.c, x);
            *value = mpfr_get_ld((mpfr_set_q(r.v, sum.get_mpq_t(), MPFR_RNDN), r.v), MPFR_RNDN);
            return true;
        }
        if (!non_positive_integer(d.c - d.a))
            return false;
        mpq_class sum = exact_polynomial(d.c - d.a, nullptr, d.c, -x);
        mpfr_set_q(r.v, sum.get_mpq_t(), MPFR_RNDN);
        set_decimal(f.v, d.x);
        mpfr_exp(f.v, f.v, MPFR_RNDN);
        mpfr_mul(r.v, r.v, f.v, MPFR_RNDN);
        *value = mpfr_get_ld(r.v, MPFR_RNDN);
        return true;
    }
    if (non_positive_integer(d.a) || non_positive_integer(d.b)) {
        const bool by_a = non_positive_integer(d.a) && (!non_positive_integer(d.b) || d.a >= d.b);
        mpq_class sum = by_a ? exact_polynomial(d.a, &d.b, d.c, x) : exact_polynomial(d.b, &d.a, d.c, x);
        mpfr_set_q(r.v, sum.get_mpq_t(), MPFR_RNDN);
        *value = mpfr_get_ld(r.v, MPFR_RNDN);
        return true;
    }
    const long long ca = d.c - d.a, cb = d.c - d.b, s = d.c - d.a - d.b;
    if (!(non_positive_integer(ca) || non_positive_integer(cb)) || d.x == scale)
        return false;
    if (d.x > scale && !is_integer(s))
        return false;
    const bool by_ca = non_positive_integer(ca) && (!non_positive_integer(cb) || ca >= cb);
    mpq_class sum = by_ca ? exact_polynomial(ca, &cb, d.c, x) : exact_polynomial(cb, &ca, d.c, x);
    if (is_integer(s)) {
        // (1 - x)^s exactly.
        const mpq_class y = 1 - x;
        mpq_class power = 1;
        for (long k = 0; k < std::labs((long)(s / scale)); k++)
            power *= y;
        sum = s < 0 ? mpq_class(sum / power) : mpq_class(sum * power);
        mpfr_set_q(r.v, sum.get_mpq_t(), MPFR_RNDN);
        *value = mpfr_get_ld(r.v, MPFR_RNDN);
        return true;
    }
    mpfr_set_q(r.v, sum.get_mpq_t(), MPFR_RNDN);
    set_decimal(f.v, scale - d.x);
    mpfr_value e(rounding_bits);
    set_decimal(e.v, s);
    mpfr_pow(f.v, f.v, e.v, MPFR_RNDN);
    mpfr_mul(r.v, r.v, f.v, MPFR_RNDN);
    *value = mpfr_get_ld(r.v, MPFR_RNDN);
    return true;
}

namespace {

// --- Higher working precision -----------------------------------------------

using real = precise_real;

const int term_cap = 60000;

real decimal(long long v) { return real(v) / real(scale); }

real gamma_of(const real &x)
{
    real r;
    mpfr_gamma(r.backend().data(), x.backend().data(), MPFR_RNDN);
    return r;
}

// A series with its size: largest term over the sum, times its terms.
struct precise_sum {
    bool ok;
    real sum;
    double loss;  // log2 of (terms + 4) * largest term / |sum|
};

double log2_of(const real &v) { return (double)boost::multiprecision::log2(v); }

// sum_m (p_0)_m ... / ((q)_m m!) w^m with one or two upper parameters; pl,
// ql: the parameters as long doubles, for the index past the last negative
// factor.
precise_sum series(const real *p, int n, const real &q, const real &w, const long double *pl, long double ql)
{
    long double most = ql;
    for (int i = 0; i < n; i++)
        if (!(pl[i] <= 0 && std::floor(pl[i]) == pl[i]))
            most = std::min(most, pl[i]);
    const int m_free = most < 0 ? (int)std::ceil(-most) + 2 : 0;
    const real eps("1e-24");
    real s = 1, t = 1, largest = 1;
    for (int m = 1; m <= term_cap; m++) {
        real r = (p[0] + (m - 1)) * w;
        if (n > 1)
            r *= p[1] + (m - 1);
        r /= (q + (m - 1)) * m;
        t *= r;
        s += t;
        const real size = abs(t);
        if (size > largest)
            largest = size;
        const real ratio = abs(r);
        if (t == 0 || (m >= m_free && ratio < 1 && size <= eps * abs(s) * (1 - ratio))) {
            if (s == 0)
                return {false, s, 0};
            return {true, s, std::log2(m + 4.0) + log2_of(largest / abs(s))};
        }
    }
    return {false, s, 0};
}

struct precise_value {
    bool ok;
    real value;
    double loss;
};

precise_value confluent(const hyp_decimals &d)
{
    const real p[1] = {decimal(d.a)};
    const long double pl[1] = {(long double)d.a / scale};
    precise_sum s = series(p, 1, decimal(d.c), decimal(d.x), pl, (long double)d.c / scale);
    return {s.ok, s.sum, s.loss};
}

precise_value gauss_series(long long u0, long long u1, long long lower, const real &w, const real &prefactor)
{
    const real p[2] = {decimal(u0), decimal(u1)};
    const long double pl[2] = {(long double)u0 / scale, (long double)u1 / scale};
    precise_sum s = series(p, 2, decimal(lower), w, pl, (long double)lower / scale);
    return {s.ok, prefactor * s.sum, s.loss};
}

// DLMF 15.8.4, s = c - a - b not an integer, y = 1 - x:
//   G(c) G(s) / (G(c-a) G(c-b)) F(a, b; 1 - s; y)
//   + y^s G(c) G(-s) / (G(a) G(b)) F(c-a, c-b; 1 + s; y);
// a, b, c - a, c - b are not 0 or negative integers here (those sums end).
precise_value linear_transformation(const hyp_decimals &d)
{
    const long long s = d.c - d.a - d.b;
    const real a = decimal(d.a), b = decimal(d.b), c = decimal(d.c), ca = decimal(d.c - d.a),
               cb = decimal(d.c - d.b), rs = decimal(s), y = decimal(scale - d.x);
    const real gc = gamma_of(c);
    const real p1[2] = {a, b}, p2[2] = {ca, cb};
    const long double l1[2] = {(long double)d.a / scale, (long double)d.b / scale};
    const long double l2[2] = {(long double)(d.c - d.a) / scale, (long double)(d.c - d.b) / scale};
    precise_sum f1 = series(p1, 2, 1 - rs, y, l1, 1 - (long double)s / scale);
    precise_sum f2 = series(p2, 2, 1 + rs, y, l2, 1 + (long double)s / scale);
    if (!f1.ok || !f2.ok)
        return {false, 0, 0};
    const real t1 = gc * gamma_of(rs) / (gamma_of(ca) * gamma_of(cb)) * f1.sum;
    const real t2 = pow(y, rs) * gc * gamma_of(-rs) / (gamma_of(a) * gamma_of(b)) * f2.sum;
    const real sum = t1 + t2;
    if (sum == 0)
        return {false, 0, 0};
    // Each term's rounding (its series' loss, a few ulps for the gamma
    // values and the power) over the sum; the parameters' rounding moves
    // each term by about 1/|s - m| of it.
    const real e1 = abs(t1) * (pow(real(2), f1.loss) + 16), e2 = abs(t2) * (pow(real(2), f2.loss) + 16);
    const long long gap = std::llabs(s - (s >= 0 ? (s + scale / 2) / scale : (s - scale / 2) / scale) * scale);
    const double loss = log2_of((e1 + e2) / abs(sum)) + std::log2(1 + (double)scale / (double)std::max(gap, 1LL));
    return {true, sum, loss};
}

real digamma_of(const real &x)
{
    real r;
    mpfr_digamma(r.backend().data(), x.backend().data(), MPFR_RNDN);
    return r;
}

// 1/Gamma of a decimal, exactly 0 at the poles.
real rgamma_of(long long v) { return non_positive_integer(v) ? real(0) : 1 / gamma_of(decimal(v)); }

// DLMF 15.8.10, c = a + b + m with an integer m >= 0, y = 1 - x:
//   G(m) G(c) / (G(a+m) G(b+m)) sum_(k<m) (a)_k (b)_k / (k! (1-m)_k) y^k
//   - (-y)^m G(c) / (G(a) G(b)) sum_k (a+m)_k (b+m)_k / (k! (k+m)!) y^k
//     [ln y - psi(k+1) - psi(k+m+1) + psi(a+k+m) + psi(b+k+m)];
// a and b are not 0 or negative integers here (those sums end).
precise_value limiting_form(long long sa, long long sb, long long sc, const real &y)
{
    const long long m = (sc - sa - sb) / scale;
    const real a = decimal(sa), b = decimal(sb), gc = gamma_of(decimal(sc));
    real finite = 0, finite_largest = 0;
    if (m > 0) {
        real term = 1;
        for (long long k = 0; k < m; k++) {
            finite += term;
            finite_largest = std::max(finite_largest, real(abs(term)));
            term = term * (a + k) * (b + k) / ((k + 1) * (real(1 - m) + k)) * y;
        }
        const real f = gamma_of(real(m)) * gc * rgamma_of(sa + m * scale) * rgamma_of(sb + m * scale);
        finite *= f;
        finite_largest *= abs(f);
    }
    const real am = a + m, bm = b + m, ln_y = log(y);
    const long double most = std::min((long double)sa / scale + m, (long double)sb / scale + m);
    const int k_free = most < 0 ? (int)std::ceil(-most) + 2 : 0;
    real psi_k1 = digamma_of(real(1)), psi_km1 = digamma_of(real(m + 1));
    real psi_a = am == 0 || (am < 0 && floor(am) == am) ? real(0) : digamma_of(am);
    real psi_b = bm == 0 || (bm < 0 && floor(bm) == bm) ? real(0) : digamma_of(bm);
    real coef = 1;
    for (long long k = 1; k <= m; k++)
        coef /= k;
    const real eps("1e-24");
    real sum = 0, largest = 0;
    int k = 0;
    for (;; k++) {
        const real term = coef * (ln_y - psi_k1 - psi_km1 + psi_a + psi_b);
        sum += term;
        largest = std::max(largest, real(abs(term)));
        if (k >= k_free && k > 0 && (coef == 0 || abs(term) <= eps * abs(sum)))
            break;
        if (k == term_cap)
            return {false, 0, 0};
        coef = coef * (am + k) * (bm + k) / ((k + 1) * real(k + m + 1)) * y;
        psi_k1 += real(1) / (k + 1);
        psi_km1 += real(1) / (k + m + 1);
        psi_a += 1 / (am + k);
        psi_b += 1 / (bm + k);
    }
    const real f = -pow(-y, real(m)) * gc * rgamma_of(sa) * rgamma_of(sb);
    sum *= f;
    largest *= abs(f);
    const real value = finite + sum;
    if (value == 0)
        return {false, 0, 0};
    const double loss =
        log2_of(((finite_largest * (2 * m + 16) + largest * (k + 16)) / abs(value)));
    return {true, value, loss};
}

// 2F1 at 0.9 <= x < 1 where c - a - b = m is an integer: 15.8.10, after
// Euler's transformation (1 - x)^m 2F1(c - a, c - b; c; x) when m < 0.
precise_value integer_difference(const hyp_decimals &d)
{
    const real y = decimal(scale - d.x);
    const long long s = d.c - d.a - d.b;
    if (s >= 0)
        return limiting_form(d.a, d.b, d.c, y);
    precise_value v = limiting_form(d.c - d.a, d.c - d.b, d.c, y);
    v.value *= pow(y, decimal(s));
    return v;
}

precise_value gauss(const hyp_decimals &d)
{
    if (d.x < 0) {
        // Pfaff's transformation: w = x/(x - 1) lies in (0, 1), its terms
        // fall as m^(a-b-1) w^m for the first form, m^(b-a-1) for the second.
        const real x = decimal(d.x), w = x / (x - 1), one_minus = 1 - x;
        if (d.a <= d.b)
            return gauss_series(d.a, d.c - d.b, d.c, w, pow(one_minus, -decimal(d.a)));
        return gauss_series(d.c - d.a, d.b, d.c, w, pow(one_minus, -decimal(d.b)));
    }
    if (d.x < 9 * scale / 10)
        return gauss_series(d.a, d.b, d.c, decimal(d.x), real(1));
    if (is_integer(d.c - d.a - d.b))
        return integer_difference(d);
    return linear_transformation(d);
}

}  // namespace

bool do_hyp_precise(const hyp_decimals &d, int gauss_type, long double *value)
{
    if (gauss_type && d.x >= scale)
        return false;
    long double sum = 0;
    const bool ok = do_at_rising_precision(precise_max_bits, [&](int) {
        const precise_value v = gauss_type ? gauss(d) : confluent(d);
        if (!v.ok || v.value == 0)
            return -1.0;
        sum = v.value.convert_to<long double>();
        return v.loss;
    });
    if (ok)
        *value = sum;
    return ok;
}
