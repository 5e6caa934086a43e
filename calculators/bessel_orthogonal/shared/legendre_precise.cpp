// Ferrers' associated Legendre functions at a higher working precision
//
// The 80-bit kernels sum their Gauss hypergeometric series in 64 bits and
// take the gamma ratios from the log-gamma polynomial (some 1e-7 to 1e-6
// off); where the halves or terms they add cancel (next to a zero, the
// order next to the degree near x = 0, high degrees near x = 1/2, Q below
// 0), that error is magnified past the seventh digit. Here the same
// expansions run at P bits (MPFR through Boost.Multiprecision), every
// gamma factor by MPFR's gamma function at P bits, pi as MPFR's:
//
// The inputs are the decimals u, v and x stand for (units of 1e-12), so
// s = u + v, the parameters of the series, 1 - x and 1 + x are exact before
// one rounding to P bits, and sin(pi a), cos(pi a) of a parameter a = N/D
// are reduced by integers to (-1)^m sin(pi f), f = N/D - m in [-1/2, 1/2],
// before the one rounding of f (exactly 0 at an integer).
//
//   |x| <= 1/2, the series in x^2 (E and O as in the 80-bit kernel):
//     P = 2^u w^(u/2)/sqrt(pi) [cos(s pi/2) G((s+1)/2)/G((v-u+2)/2) E
//         + 2 x sin(s pi/2) G((s+2)/2)/G((v-u+1)/2) O],
//     Q = sqrt(pi) 2^u w^(u/2) [-sin(s pi/2)/2 G((s+1)/2)/G((v-u+2)/2) E
//         + x cos(s pi/2) G((s+2)/2)/G((v-u+1)/2) O], w = (1 - x)(1 + x);
//     a half whose sine or cosine is exactly 0 is left out.
//   x > 1/2, the series in z = (1 - x)/2, r = (1 + x)/(1 - x):
//     P = r^(u/2) F(-v, v+1; 1-u; z) / G(1-u) for a non-integer u,
//     P = (-1)^u w^(u/2) G(v+u+1)/(G(v-u+1) 2^u u!) F(u-v, u+v+1; u+1; z)
//         for an integer u,
//     Q = cos(u pi) G(u)/2 r^(u/2) F(-v, v+1; 1-u; z)
//         - pi/(2 sin(u pi)) G(v+u+1)/(G(v-u+1) G(u+1)) r^(-u/2) F(-v, v+1; 1+u; z);
//     for an integer u the two terms of Q are singular; they are taken at
//     u + e, e = 2^-(P/2), where each is about 1/e and the value is off by
//     about e^2 times their size (counted with a margin of 2^16 in the
//     estimate below).
//   x < -1/2, the reflection to t = -x, s = u + v:
//     P(x) = cos(s pi) P(t) - 2/pi sin(s pi) Q(t),
//     Q(x) = -cos(s pi) Q(t) - pi/2 sin(s pi) P(t).
//
// Each series F = sum t_k runs until past four times its largest parameter
// (where the ratio of its terms is below about 1/2 for z <= 1/4) and a term
// below 2^-(P+8) of the sum. The estimated error, in units of 2^-P: for a
// series sum_k |t_k| (5k + 7), term k being k products off; for each
// product of a series and its factors, the factors times the series' error
// plus 4096 times the product (the roundings of the factors, and the
// gamma function's and powers' sensitivity to the one rounding of their
// arguments); sums of parts add their errors. P starts at 128 and is raised
// (do_at_rising_precision) until the estimate is within 2^-67 of the value.
#include "legendre_precise.h"

#include <mpfr.h>

#include <cmath>

#include "input.h"
#include "rising_precision.h"

namespace {

using real = precise_real;

const long long unit = 1000000000000LL;  // do_decimal12_of_double's 1e-12

// A value with its estimated error, in units of 2^-P.
struct val {
    real v;
    real e;
};

// An input as its number of units of 1e-12: exact where it is a decimal.
struct input_units {
    bool exact;
    long long n;  // the units, when exact
    double d;
};

input_units units_of(double d)
{
    input_units i{false, 0, d};
    long long n;
    if (do_decimal12_of_double(d, &n)) {
        i.exact = true;
        i.n = n;
    }
    return i;
}

// A rational N/D of units, N exact as an integer (a decimal) or, with no
// decimal, the real numerator.
struct ratio {
    bool exact;
    long long n;
    real num;
    long long den;
};

// a * U + b * V + c * unit over den, U and V the units of u and v.
ratio combine(long long a, const input_units &u, long long b, const input_units &v, long long c, long long den)
{
    ratio r;
    r.den = den;
    r.exact = u.exact && v.exact;
    if (r.exact) {
        r.n = a * u.n + b * v.n + c * unit;
        r.num = real(r.n);
    } else {
        r.n = 0;
        r.num = real(a) * real(u.d) * real(unit) + real(b) * real(v.d) * real(unit) + real(c) * real(unit);
    }
    return r;
}

real value_of(const ratio &r) { return r.num / real(r.den); }

real sinpi(const real &a)
{
    real r;
    mpfr_sinpi(r.backend().data(), a.backend().data(), MPFR_RNDN);
    return r;
}

real cospi(const real &a)
{
    real r;
    mpfr_cospi(r.backend().data(), a.backend().data(), MPFR_RNDN);
    return r;
}

real gamma_of(const real &a)
{
    real r;
    mpfr_gamma(r.backend().data(), a.backend().data(), MPFR_RNDN);
    return r;
}

// sin(pi N/D) with N reduced to the nearest multiple m D first: (-1)^m
// sin(pi f), f = (N - m D)/D, exact 0 where D divides N.
real sin_pi_ratio(const ratio &r)
{
    if (!r.exact)
        return sinpi(value_of(r));
    long long m = r.n / r.den;
    long long f = r.n - m * r.den;
    if (2 * f > r.den) {
        m++;
        f -= r.den;
    } else if (2 * f < -r.den) {
        m--;
        f += r.den;
    }
    if (f == 0)
        return real(0);
    const real s = sinpi(real(f) / real(r.den));
    return m % 2 ? real(-s) : s;
}

// cos(pi N/D) = sin(pi (2N + D)/(2D)).
real cos_pi_ratio(const ratio &r)
{
    if (!r.exact)
        return cospi(value_of(r));
    ratio h = r;
    h.n = 2 * r.n + r.den;
    h.den = 2 * r.den;
    h.num = real(h.n);
    return sin_pi_ratio(h);
}

// 2F1(a, b; c; z), 0 <= z <= 1/4, by its power series.
bool hyp_series(const real &a, const real &b, const real &c, const real &z, val *out)
{
    const double largest =
        std::max({std::fabs(a.convert_to<double>()), std::fabs(b.convert_to<double>()), std::fabs(c.convert_to<double>())});
    const long kmin = (long)(4 * largest) + 4;
    const real eps = ldexp(real(1), -(int)real::default_precision() * 10 / 3 - 8);
    real sum = 1, t = 1, e = 2;
    for (long k = 0;; k++) {
        t = t * (a + k) * (b + k) / ((c + k) * (k + 1)) * z;
        if (t == 0)
            break;
        sum += t;
        e += abs(t) * (5 * (k + 1) + 7);
        if (k > kmin && abs(t) < eps * abs(sum))
            break;
        if (k > 1000000)
            return false;
    }
    out->v = sum;
    out->e = e + 2 * abs(sum);
    return true;
}

// The product of a series and its factors.
val times(const val &f, const real &factor)
{
    val p;
    p.v = f.v * factor;
    p.e = f.e * abs(factor) + 4096 * abs(p.v);
    return p;
}

val plus(const val &a, const val &b)
{
    return val{a.v + b.v, a.e + b.e};
}

// x, 1 - x and 1 + x.
struct argument {
    real x, one_minus, one_plus;
};

struct legendre_inputs {
    input_units u, v;
    bool u_integer;
};

// The series in x^2, |x| <= 1/2.
bool series_x2(const legendre_inputs &in, const argument &arg, int q, val *out)
{
    const input_units &u = in.u, &v = in.v;
    const real uu = value_of(combine(1, u, 0, v, 0, unit));
    const ratio half_s = combine(1, u, 1, v, 0, 2 * unit);
    const real sn = sin_pi_ratio(half_s), cs = cos_pi_ratio(half_s);
    const real z = arg.x * arg.x;
    const real w = arg.one_minus * arg.one_plus;
    const real pi = do_precise_pi();
    const real common = pow(w, uu / 2) * pow(real(2), uu);
    out->v = 0;
    out->e = 0;
    // The even half: E times cos (P) or -sin/2 (Q).
    const real even_trig = q ? real(-sn / 2) : cs;
    if (even_trig != 0) {
        val E;
        if (!hyp_series(value_of(combine(1, u, 1, v, 1, 2 * unit)), value_of(combine(1, u, -1, v, 0, 2 * unit)),
                        real(0.5), z, &E))
            return false;
        const real G = gamma_of(value_of(combine(1, u, 1, v, 1, 2 * unit))) /
                       gamma_of(value_of(combine(-1, u, 1, v, 2, 2 * unit)));
        const real f = common * (q ? sqrt(pi) : real(1 / sqrt(pi))) * even_trig * G;
        *out = plus(*out, times(E, f));
    }
    // The odd half: x O times 2 sin (P) or cos (Q).
    const real odd_trig = q ? cs : real(2 * sn);
    if (odd_trig != 0 && arg.x != 0) {
        val O;
        if (!hyp_series(value_of(combine(1, u, 1, v, 2, 2 * unit)), value_of(combine(1, u, -1, v, 1, 2 * unit)),
                        real(1.5), z, &O))
            return false;
        const real G = gamma_of(value_of(combine(1, u, 1, v, 2, 2 * unit))) /
                       gamma_of(value_of(combine(-1, u, 1, v, 1, 2 * unit)));
        const real f = arg.x * common * (q ? sqrt(pi) : real(1 / sqrt(pi))) * odd_trig * G;
        *out = plus(*out, times(O, f));
    }
    return true;
}

// The series in (1 - x)/2, x >= 1/2.
bool series_near1(const legendre_inputs &in, const argument &arg, int q, val *out)
{
    const input_units &u = in.u, &v = in.v;
    const real z = arg.one_minus / 2;
    const real r = arg.one_plus / arg.one_minus;
    const real vv = value_of(combine(0, u, 1, v, 0, unit));
    const real uu = value_of(combine(1, u, 0, v, 0, unit));
    if (!q && in.u_integer) {
        val A;
        if (!hyp_series(uu - vv, uu + vv + 1, uu + 1, z, &A))
            return false;
        const long m = (long)std::llround(u.d);
        const real f = pow(arg.one_minus * arg.one_plus, uu / 2) * (m % 2 ? -1 : 1) * gamma_of(uu + vv + 1) /
                       (gamma_of(vv - uu + 1) * pow(real(2), uu) * gamma_of(uu + 1));
        *out = times(A, f);
        return true;
    }
    if (!q) {
        val A;
        if (!hyp_series(-vv, vv + 1, 1 - uu, z, &A))
            return false;
        *out = times(A, pow(r, uu / 2) / gamma_of(1 - uu));
        return true;
    }
    // Q: for an integer order the order moved by e = 2^-(P/2).
    real ue = uu;
    real c, sn;
    const bool moved = in.u_integer;
    if (moved) {
        ue = uu + ldexp(real(1), -(int)(real::default_precision() * 10 / 3 / 2));
        c = cospi(ue);
        sn = sinpi(ue);
    } else {
        const ratio ur = combine(1, u, 0, v, 0, unit);
        c = cos_pi_ratio(ur);
        sn = sin_pi_ratio(ur);
    }
    const real pi = do_precise_pi();
    val A, B;
    if (!hyp_series(-vv, vv + 1, 1 - ue, z, &A) || !hyp_series(-vv, vv + 1, 1 + ue, z, &B))
        return false;
    val T1 = c != 0 ? times(A, pow(r, ue / 2) / 2 * c * gamma_of(ue)) : val{real(0), real(0)};
    val T2 = times(B, -pi / (2 * sn) * gamma_of(vv + ue + 1) / (gamma_of(vv - ue + 1) * gamma_of(ue + 1)) *
                          pow(r, -ue / 2));
    *out = plus(T1, T2);
    if (moved)
        out->e += 65536 * (abs(T1.v) + abs(T2.v));
    return true;
}

bool legendre_at(const legendre_inputs &in, const argument &arg, int q, val *out)
{
    if (abs(arg.x) <= real(0.5))
        return series_x2(in, arg, q, out);
    if (arg.x > 0)
        return series_near1(in, arg, q, out);
    // The reflection to t = -x.
    const argument t{-arg.x, arg.one_plus, arg.one_minus};
    const ratio s = combine(1, in.u, 1, in.v, 0, unit);
    const real sn = sin_pi_ratio(s), cs = cos_pi_ratio(s);
    const real pi = do_precise_pi();
    // P(x) = cs P(t) - 2/pi sn Q(t); Q(x) = -cs Q(t) - pi/2 sn P(t).
    const real same = q ? real(-cs) : cs;
    const real other = q ? real(-pi / 2 * sn) : real(-2 / pi * sn);
    *out = val{real(0), real(0)};
    if (same != 0) {
        val a;
        if (!series_near1(in, t, q, &a))
            return false;
        *out = plus(*out, times(a, same));
    }
    if (other != 0) {
        val b;
        if (!series_near1(in, t, 1 - q, &b))
            return false;
        *out = plus(*out, times(b, other));
    }
    return true;
}

}  // namespace

bool do_assoc_legendre_precise(double u, double v, double x, int q, long double *value)
{
    legendre_inputs in;
    in.u = units_of(u);
    in.v = units_of(v);
    in.u_integer = in.u.exact ? in.u.n % unit == 0 : std::floor(u) == u;
    long double result = 0;
    const bool ok = do_at_rising_precision(legendre_precise_max_bits, [&](int) -> double {
        argument arg;
        do_precise_decimal(arg.x.backend().data(), x, 0);
        do_precise_decimal(arg.one_minus.backend().data(), x, 1);
        arg.one_minus = -arg.one_minus;
        do_precise_decimal(arg.one_plus.backend().data(), x, -1);
        val out;
        if (!legendre_at(in, arg, q, &out))
            return -1;
        if (!isfinite(out.v) || !isfinite(out.e))
            return -1;
        result = out.v.convert_to<long double>();
        if (out.v == 0)
            return out.e == 0 ? 0.0 : 1e9;
        return (double)boost::multiprecision::log2(out.e / abs(out.v));
    });
    if (ok)
        *value = result;
    return ok;
}
