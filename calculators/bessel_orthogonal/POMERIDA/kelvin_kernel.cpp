// Kelvin functions ber, bei, ker and kei
//
// Formula: ber_v(x) + i bei_v(x) = J_v(x e^(3 pi i / 4))
//            = (x/2)^v e^(3 v pi i / 4) sum_k (i x^2/4)^k / (k! Gamma(v + k + 1)),
//          ker_v(x) + i kei_v(x) = e^(-v pi i / 2) K_v(x e^(pi i / 4)); with
//          y = x / sqrt 2,
//   B + i I = (1/pi) int_0^pi exp(i (y sin th - v th)) cosh-or-sinh(y sin th) dth
//             - (sin v pi / pi) int_0^inf exp(-y sinh t - v t) e^(i y sinh t) dt
//           = J_v(x e^(-pi i / 4)), and ber + i bei = e^(i v pi) (B + i I);
//   ker = int_0^inf exp(-y cosh t) cosh(v t) cos(y cosh t + v pi/2) dt,
//   kei = -int_0^inf exp(-y cosh t) cosh(v t) sin(y cosh t + v pi/2) dt;
//   at an integer order n, with h = x/2, q = h^2, phi_k = 3 n pi/4 + k pi/2,
//   psi(m + 1) = -gamma + 1 + 1/2 + ... + 1/m,
//   ker_n = h^-n/2 sum_(k<n) (n-k-1)!/k! cos(phi_k) q^k - ln(h) ber_n
//           + (pi/4) bei_n + h^n/2 sum_k (psi(k+1) + psi(n+k+1))/(k! (n+k)!) cos(phi_k) q^k,
//   kei_n = -h^-n/2 sum_(k<n) (n-k-1)!/k! sin(phi_k) q^k - ln(h) bei_n
//           - (pi/4) ber_n + h^n/2 sum_k (psi(k+1) + psi(n+k+1))/(k! (n+k)!) sin(phi_k) q^k.
//
// Method:
// - ber and bei, 0 < x < 10: the ascending series in 80 bits, 1/Gamma(v+1)
//   from the library's tgammal and each term from the one before; the
//   rotation e^(3 v pi i / 4) exact (0, +-1, +-sqrt(1/2)) for an integer v,
//   else the 80-bit cos and sin of 3 v pi / 4 with pi the double
//   3.141592653589793. Below x = 10 the terms reach at most about 700
//   (x^2/4 < 25), so the sums keep about 1e-16 of the larger of the value
//   and that size.
// - ber and bei, x >= 10: trapezoid integrals of 10000 panels in double
//   precision, every expression evaluated in 80 bits and stored to a double,
//   the inner points of each sum added twice; the rotation e^(i v pi) is
//   (-1)^v for an integer v, else the library's cos and sin of the double
//   v x 3.141592653589793.
// - ker and kei at an integer order below x = 0.01: the logarithmic series
//   above in 80 bits (the integral there forms the leading power of the even
//   orders as a small difference and is wrong by a factor below x = 1e-6,
//   not within 1e-7 up to x = 0.002 at v = 10).
// - ker and kei elsewhere: the trapezoid integral as above, cut at the
//   0.001-grid limit where the exponent reaches 700 (the stepping search,
//   1000 passes; below -708 the cosh search gives "ERROR" for ker and kei).
// - x = 0: ber and bei exactly (1 for v = 0, else 0); ker and kei infinite
//   with the signs of cos(3 v pi / 4) and -sin(3 v pi / 4) (80-bit tests
//   against multiples of 1/3 for a non-integer v, the true limits for an
//   integer one: ker_2(0) = 1/2), and kei_0(0) = -pi/4.
// - Every first try above but the logarithmic series estimates its own
//   error from what it summed: the rounding of each term (2^-64 of the
//   series' terms weighted by their index; 2^-53 of each trapezoid point
//   times its phase), what the 20000 roundings of each double sum lost
//   (bounded: twice sqrt(20000) units of 2^-53 of the points' sizes), the
//   inputs' rounding to doubles (x d/dx and v d/dv of the pair), and for
//   ber and bei of a non-integer order from x = 10 the trapezoid rule's
//   end-point error (Euler-Maclaurin: (|sin v pi| / pi) (h^2 + h2^2) / 12
//   (y + v), about 1e-8 of the modulus at x = 10; the theta integrand is
//   periodic only for an integer order). A text is sure where the value
//   less and plus twice its estimate gives the same text. Where only the
//   bound of the sums' roundings leaves one in doubt, the integrals run
//   again with those roundings measured (what each store to a double
//   rounds off, exact), the same values with a closer estimate. Where a
//   text is still in doubt (next to a zero, where the pair's modulus is far
//   above the value; ber and bei of a non-integer order next to x = 10 at
//   the higher orders, where the end-point error reaches the seventh
//   digit), kelvin_precise.cpp computes the pair again at a higher working
//   precision with v and x the decimals typed: ber and bei by the ascending
//   series, ker and kei by the ascending series of K_v.
// - Output: L = log(|y|) x log10(exp(1.0)).
//
// Domain: 0 <= v <= 10, 0 <= x <= 100.
//
// Accuracy, measured against an independent reference over the whole input
// ranges (mpmath at 50 digits, tests/programs/POMERIDA/reference/
// sweep_kelvin.py: random points, dense ones at x = 10 and x = 0.01, the
// decimals nearest to zeros of each function, the ends of the ranges): the
// seven digits are right to within 1e-10 relative beyond the rounding of
// the seventh digit. Measured: no error beyond the rounding of the seventh
// digit, no printed digit wrong in 36000 values at 9000 points
// (5000 of them at the decimals nearest to a zero of one of the functions,
// and two units of the last place on either side). The first tries were
// off by at most 0.77 of their estimates for the series (the inputs'
// rounding leads there), 0.36 for the integrals with the sums' roundings
// bounded and 0.87 with them measured (mostly those roundings); the
// higher-precision values are within 2.5e-16 relative, the double's
// rounding. The first tries alone
// were off by up to 3.3e-8 of the modulus for ber and bei of a non-integer
// order at x = 10, and next to zeros by that much, or 1e-16 of the
// modulus, relative to a far smaller value. Held by
// tests/programs/POMERIDA/scripts/accuracy.table and accuracy_zeros.table,
// and the kernel test (the texts, the first tries within their estimates,
// the higher-precision routes alone).
#include "kelvin_kernel.h"

#include <cmath>

#include "format.h"
#include "kelvin_precise.h"
#include "limit_search.h"
#include "result_output.h"

namespace {

const double pi = 3.141592653589793;
const int panels = 10000;

using ld = long double;

bool is_integer(double v) { return std::floor(v) == v; }

// 2^-53, the relative rounding of a double.
const ld double_unit = 1.0L / 9007199254740992.0L;
// 2^-64, that of the 80-bit format.
const ld ext_unit = double_unit / 2048;

// A trapezoid sum as the integrals write it: each point added to a running
// double sum, once for an end point and twice for an inner one, each
// addition evaluated in 80 bits and stored. What the 20000 roundings of
// the sum lose is first bounded: twice sqrt(20000) units of 2^-53 of the
// points' sizes. Where that leaves a text in doubt the sum runs again
// measuring them (Measure): what each store rounds off, the 80-bit sum
// less the double (exact in a double: at most eleven bits). The 80-bit
// additions themselves round only where a point has bits below 2^-64 of
// the sum, within 2^-64 of the points' sizes in all, below their own
// errors (2^-53 of their sizes at least).
template <bool Measure>
struct point_sum {
    double sum = 0, lost = 0;

    double step(double t)
    {
        const ld exact = (ld)sum + t;
        sum = (double)exact;
        return Measure ? (double)(exact - (ld)sum) : 0;
    }
    void add(double t, int i)
    {
        double r = step(t);
        if (i > 0 && i < panels)
            r += step(t);
        if (Measure)
            lost += r;
    }
    // What the sum lost, in units of the sum's scale: measured, or bounded
    // from the size of its points.
    ld rounding(ld size) const
    {
        return Measure ? std::fabs((ld)lost) : 2 * std::sqrt(2.0L * panels) * double_unit * size;
    }
};

// x sinh t / sqrt 2 (minus 0) or x cosh t / sqrt 2 (plus 1), as the
// integrals write it.
double half_x_exp(double t, double x, double s, int plus)
{
    const double e = plus ? (double)((ld)std::exp(t) + std::exp(-t)) : (double)((ld)std::exp(t) - std::exp(-t));
    return (double)((ld)e * (double)((ld)x * 0.5) / s);
}

double t_limit(double v, double x, int cosh_form)
{
    const double s = std::sqrt(2.0);
    auto exponent = [=](double t) -> ld {
        const double a = half_x_exp(t, x, s, cosh_form);
        return cosh_form ? (double)((ld)a - (ld)v * t) : (double)((ld)a + (ld)v * t);
    };
    t_limit_search search = make_t_limit_search(exponent, 1000);
    if (cosh_form) {
        search.has_failure_level = true;
        search.failure_level = -708;
    }
    return do_t_limit_search(search);
}

// The true limits of ker and kei at x = 0 for the integer orders 1 to 10
// (v = 0 is written apart): the signs of cos(3 v pi / 4) and
// -sin(3 v pi / 4), and ker_2(0) = 1/2 where the leading power vanishes.
struct zero_limits {
    kelvin_status ker, kei;
    double ker_value;
};
const zero_limits kIntegerLimits[11] = {
    {KELVIN_PLUS_INF, KELVIN_NUMBER, 0},
    {KELVIN_MINUS_INF, KELVIN_MINUS_INF, 0},
    {KELVIN_NUMBER, KELVIN_PLUS_INF, 0.5},
    {KELVIN_PLUS_INF, KELVIN_MINUS_INF, 0},
    {KELVIN_MINUS_INF, KELVIN_PLUS_INF, 0},
    {KELVIN_PLUS_INF, KELVIN_PLUS_INF, 0},
    {KELVIN_MINUS_INF, KELVIN_MINUS_INF, 0},
    {KELVIN_MINUS_INF, KELVIN_PLUS_INF, 0},
    {KELVIN_PLUS_INF, KELVIN_MINUS_INF, 0},
    {KELVIN_MINUS_INF, KELVIN_MINUS_INF, 0},
    {KELVIN_PLUS_INF, KELVIN_PLUS_INF, 0},
};

void ker_kei_at_zero(double v, kelvin_values &r)
{
    if (v == 0) {
        r.ker_status = KELVIN_PLUS_INF;
        r.kei = (double)(-(ld)pi * 0.25);
        return;
    }
    if (is_integer(v) && v <= 10) {
        const zero_limits &z = kIntegerLimits[(int)v];
        r.ker_status = z.ker;
        r.ker = z.ker_value;
        r.kei_status = z.kei;
        return;
    }
    const ld third = 1.0L / 3;
    int j = 0;
    while ((4 * j - 2) * third < v)
        j++;
    int k = 0;
    while (4 * k * third < v)
        k++;
    r.ker_status = j % 2 ? KELVIN_PLUS_INF : KELVIN_MINUS_INF;
    r.kei_status = k % 2 ? KELVIN_MINUS_INF : KELVIN_PLUS_INF;
}

// What the double inputs (each within 2^-53 of the decimal typed) and the
// double pi of the angles can move a Kelvin function by, in units of 2^-53
// of the modulus of its pair: x d/dx moves it by up to about (x + v) times
// the modulus, and v d/dv by v (|ln x| + ln(v + x^2/4 + 2)).
ld input_units(double v, double x)
{
    const ld lx = std::fabs(std::log((ld)x));
    return (ld)x + (ld)v * (lx + std::log((ld)v + (ld)x * x / 4 + 2) + 2) + 8;
}

// ker and kei by the trapezoid integral in double precision, with their
// estimated error: each point within (|a| + v t + 4) units of 2^-53 of its
// size (a and v t are rounded to doubles before the cosine and sine), what
// the 20000 roundings of the two sums lost (bounded, or measured; also
// given apart in lost), and the inputs'.
template <bool Measure>
void ker_kei(double v, double x, kelvin_values &r, ld &err, ld &lost)
{
    double t = do_kelvin_t_limit_cosh(v, x);
    if (t == -1) {
        r.ker_status = r.kei_status = KELVIN_ERROR;
        return;
    }
    const double s = std::sqrt(2.0);
    t = do_t_limit_cut(t);
    const double h = (double)((ld)t / panels);
    point_sum<Measure> sc, ss;
    ld size = 0, weighted = 0;
    for (int j = 0; j <= panels; j++) {
        const double tj = (double)((ld)j * h);
        const double a = half_x_exp(tj, x, s, 1);
        const double p = (double)((ld)a - (ld)v * tj);
        const double q = (double)((ld)v * tj + a);
        const double w = q < 700 ? (double)(((ld)std::exp(-p) + std::exp(-q)) * 0.5)
                                 : (double)((ld)std::exp(-p) * 0.5);
        sc.add((double)((ld)std::cos(a) * w), j);
        ss.add((double)((ld)std::sin(a) * w), j);
        const int weight = (j == 0 || j == panels) ? 1 : 2;
        size += weight * (ld)w;
        weighted += weight * (ld)w * (a + (ld)v * tj + 4);
    }
    const double c = std::cos((double)((ld)v * 0.5 * pi));
    const double d = std::sin((double)((ld)v * 0.5 * pi));
    r.ker = (double)(((ld)c * sc.sum - (ld)d * ss.sum) * h * 0.5);
    r.kei = (double)((-(ld)c * ss.sum - (ld)d * sc.sum) * h * 0.5);
    const ld modulus = std::hypot((ld)r.ker, (ld)r.kei);
    lost = (sc.rounding(size) + ss.rounding(size)) * h * 0.5;
    err = lost + double_unit * (weighted * h * 0.5 + modulus * input_units(v, x));
}

// ber and bei from the integrals B and I: e^(i v pi) (B + i I).
void rotate(double v, double b, double i, kelvin_values &r)
{
    if (is_integer(v)) {
        const double sign = std::fmod(v, 2.0) == 1 ? -1 : 1;
        r.ber = sign * b;
        r.bei = sign * i;
        return;
    }
    const double c = std::cos(v * pi), s = std::sin(v * pi);
    r.ber = (double)((ld)c * b - (ld)s * i);
    r.bei = (double)((ld)s * b + (ld)c * i);
}

// Below this x, ber and bei come from the ascending series; below
// kLogSeriesLimit, ker and kei of an integer order from the logarithmic one.
const double kSeriesLimit = 10;
const double kLogSeriesLimit = 0.01;

// cos and sin of m pi / 4, exactly where they are 0 or +-1.
void eighth_turn(int m, ld &c, ld &s)
{
    static const ld root_half = std::sqrt(0.5L);
    static const ld cosines[8] = {1, root_half, 0, -root_half, -1, -root_half, 0, root_half};
    m = ((m % 8) + 8) % 8;
    c = cosines[m];
    s = cosines[(m + 6) % 8];
}

// sum_k (i q)^k / (k! Gamma(v + k + 1)), q = x^2/4, as re + i im.
void ascending_sum(ld v, ld q, ld &re, ld &im, ld &weighted)
{
    ld term = 1 / std::tgamma(v + 1);
    re = im = weighted = 0;
    for (int k = 0; term != 0; k++) {
        do_add_turned(k, term, re, im);
        // Each term within (3k + 2) units of 2^-64 of itself.
        weighted += term * (3 * k + 2);
        // Past the largest term (k > q) the rest is below 1e-22 of the sum.
        if (k > q && term < 1e-22L * (std::fabs(re) + std::fabs(im)))
            break;
        term = term * q / ((k + 1) * (v + k + 1));
    }
}

// ber_v(x) + i bei_v(x) by the ascending series, x > 0, in 80 bits, and
// (where err is given) their estimated error: the terms' rounding (2^-64
// of the sum of the terms' sizes, weighted), a few units of 2^-64 of the
// modulus from the rotation, the power and 1/Gamma, and the inputs'.
void ber_bei_series(double v, double x, ld &ber, ld &bei, ld *err = nullptr)
{
    const ld h = (ld)x / 2;
    ld re, im, weighted;
    ascending_sum(v, h * h, re, im, weighted);
    ld c, s;
    if (is_integer(v)) {
        eighth_turn(3 * (int)v, c, s);
    } else {
        const ld angle = 3 * (ld)v * pi / 4;
        c = std::cos(angle);
        s = std::sin(angle);
    }
    const ld scale = std::pow(h, (ld)v);
    ber = scale * (c * re - s * im);
    bei = scale * (s * re + c * im);
    if (err) {
        const ld modulus = scale * std::hypot(re, im);
        *err = scale * weighted * ext_unit + modulus * (16 * ext_unit + double_unit * input_units(v, x));
    }
}

// ker_n(x) and kei_n(x) by the logarithmic series, integer n, x > 0.
void ker_kei_series(int n, double x, kelvin_values &r)
{
    const ld euler_gamma = 0.5772156649015329;
    const ld h = (ld)x / 2, q = h * h;
    ld ber, bei;
    ber_bei_series(n, x, ber, bei);

    // The finite sum of negative powers: (n-k-1)!/k! q^k, k < n.
    ld fr = 0, fi = 0;
    ld coef = n > 0 ? std::tgamma((ld)n) : 0;  // (n-1)!/0!
    for (int k = 0; k < n; k++) {
        ld c, s;
        eighth_turn(3 * n + 2 * k, c, s);
        fr += coef * c;
        fi += coef * s;
        if (k + 1 < n)
            coef = coef * q / ((k + 1) * (ld)(n - k - 1));
    }

    // The sum of psi terms: (psi(k+1) + psi(n+k+1)) q^k / (k! (n+k)!).
    ld psi_k = -euler_gamma, psi_nk = -euler_gamma;
    for (int m = 1; m <= n; m++)
        psi_nk += (ld)1 / m;
    ld term = 1 / std::tgamma((ld)n + 1);  // q^0 / (0! n!)
    ld sr = 0, si = 0;
    for (int k = 0; term != 0; k++) {
        ld c, s;
        eighth_turn(3 * n + 2 * k, c, s);
        const ld t = (psi_k + psi_nk) * term;
        sr += t * c;
        si += t * s;
        if (std::fabs(t) < 1e-22L * (std::fabs(sr) + std::fabs(si)))
            break;
        term = term * q / ((k + 1) * (ld)(n + k + 1));
        psi_k += (ld)1 / (k + 1);
        psi_nk += (ld)1 / (n + k + 1);
    }

    const ld lower = n > 0 ? std::pow(h, (ld)-n) / 2 : 0;
    const ld upper = std::pow(h, (ld)n) / 2;
    const ld l = std::log(h), quarter_pi = (ld)pi / 4;
    r.ker = (double)(lower * fr - l * ber + quarter_pi * bei + upper * sr);
    r.kei = (double)(-lower * fi - l * bei - quarter_pi * ber + upper * si);
}

void write(char *buffer, kelvin_status status, double y)
{
    static const char *const words[] = {nullptr, "+infinity", "-infinity", SZ_ERROR};
    do_write_result(buffer, words[status], y, LOG10_LIB_TIMES_LOG10E);
}

}  // namespace

double do_kelvin_t_limit_cosh(double v, double x) { return t_limit(v, x, 1); }
double do_kelvin_t_limit_sinh(double v, double x) { return t_limit(v, x, 0); }

namespace {

// The theta integrals (and the correction of a non-integer order) with
// their estimated error: each point within (|a| + v th + 4) units of 2^-53
// of its size, what the roundings of the sums lost (bounded, or measured;
// also given apart in lost), and, for a non-integer order, the trapezoid
// rule's end-point error. The theta integrand is smooth and periodic only for an integer
// order; otherwise the rule is off by about h^2/12 times the jump of the
// derivative between the ends, and so is that of the correction integral
// at t = 0: by the Euler-Maclaurin formula both together are
// (|sin v pi| / pi) (h^2 + h2^2) / 12 times (y + v) for B and y for I
// (y = x / sqrt 2), about 1e-8 of the modulus at x = 10 and the highest
// orders; twice that is taken.
template <bool Measure>
void theta_integrals(double v, double x, double &b, double &i, ld *err, ld *lost)
{
    const double s = std::sqrt(2.0);
    const double h = (double)((ld)pi / panels);
    point_sum<Measure> sb, si;
    ld size = 0, weighted = 0;
    for (int k = 0; k <= panels; k++) {
        const double th = (double)((ld)k * h);
        const double a = (double)((ld)std::sin(th) * x / s);
        const double r = (double)((ld)a - (ld)v * th);
        const double tb = (double)(((ld)std::exp(a) + std::exp(-a)) * (double)((ld)std::cos(r) * 0.5));
        const double ti = (double)(((ld)std::exp(a) - std::exp(-a)) * (double)((ld)std::sin(r) * 0.5));
        sb.add(tb, k);
        si.add(ti, k);
        const int weight = (k == 0 || k == panels) ? 1 : 2;
        const ld point = std::fabs((ld)tb) + std::fabs((ld)ti);
        size += weight * point;
        weighted += weight * point * (a + (ld)v * th + 4);
    }
    // The points' errors in units of 2^-53, and what the sums lost.
    ld point_err = weighted * h / (2 * (ld)pi);
    ld sum_loss = (sb.rounding(size) + si.rounding(size)) * h / (2 * (ld)pi);
    b = (double)((ld)sb.sum * h / (2 * (ld)pi));
    i = (double)((ld)si.sum * h / (2 * (ld)pi));
    if (is_integer(v)) {
        if (err) {
            *err = sum_loss + double_unit * (point_err + std::hypot((ld)b, (ld)i) * input_units(v, x));
            *lost = sum_loss;
        }
        return;
    }

    // The correction of a non-integer order.
    double t = do_t_limit_cut(do_kelvin_t_limit_sinh(v, x));
    const double h2 = (double)((ld)t / panels);
    point_sum<Measure> sc, ss;
    ld csize = 0, cweighted = 0;
    for (int j = 0; j <= panels; j++) {
        const double tj = (double)((ld)j * h2);
        const double bj = half_x_exp(tj, x, s, 0);
        const double e = std::exp((double)(-((ld)v * tj + bj)));
        sc.add((double)((ld)std::cos(bj) * e), j);
        ss.add((double)((ld)std::sin(bj) * e), j);
        const int weight = (j == 0 || j == panels) ? 1 : 2;
        csize += weight * (ld)e;
        cweighted += weight * (ld)e * (bj + (ld)v * tj + 4);
    }
    const double factor = (double)(-(ld)std::sin((double)((ld)v * pi)) * h2 / (2 * (ld)pi));
    b = (double)((ld)b + (ld)sc.sum * factor);
    i = (double)((ld)i + (ld)ss.sum * factor);
    if (err) {
        point_err += cweighted * std::fabs((ld)factor);
        sum_loss += (sc.rounding(csize) + ss.rounding(csize)) * std::fabs((ld)factor);
        const ld y = (ld)x / std::sqrt(2.0L);
        const ld end_point = 2 * std::fabs(std::sin((ld)v * pi)) / pi * ((ld)h * h + (ld)h2 * h2) / 12 * (y + v);
        *err = sum_loss + double_unit * (point_err + std::hypot((ld)b, (ld)i) * input_units(v, x)) + end_point;
        *lost = sum_loss;
    }
}

}  // namespace

void do_kelvin_theta(double v, double x, double &b, double &i) { theta_integrals<false>(v, x, b, i, nullptr, nullptr); }

namespace {

template <bool Measure>
kelvin_first_tries first_tries(double v, double x)
{
    kelvin_first_tries f = {{0, 0, 0, 0, KELVIN_NUMBER, KELVIN_NUMBER}, -1, -1, 0, 0};
    kelvin_values &r = f.values;
    if (x == 0) {
        // ber_0(0) = 1; every other ber and bei vanishes at 0.
        r.ber = v == 0 ? 1 : 0;
        ker_kei_at_zero(v, r);
        return f;
    }
    if (x < kSeriesLimit) {
        ld ber, bei;
        ber_bei_series(v, x, ber, bei, &f.err_ber_bei);
        r.ber = (double)ber;
        r.bei = (double)bei;
    } else {
        double b, i;
        theta_integrals<Measure>(v, x, b, i, &f.err_ber_bei, &f.lost_ber_bei);
        rotate(v, b, i, r);
        // The rotation by e^(i v pi) with the double pi: within v units
        // of 2^-53 of the modulus more.
        f.err_ber_bei += double_unit * (ld)v * std::hypot((ld)r.ber, (ld)r.bei);
    }
    if (is_integer(v) && x < kLogSeriesLimit)
        ker_kei_series((int)v, x, r);
    else
        ker_kei<Measure>(v, x, r, f.err_ker_kei, f.lost_ker_kei);
    return f;
}

void write_number(char *buffer, double y) { write(buffer, KELVIN_NUMBER, y); }

// Whether the seven digits of y are sure: y - 2 err and y + 2 err give the
// text of y (twice the estimate, a margin for its bounded parts).
bool is_sure(double y, ld err) { return do_text_is_sure(write_number, y, 2 * err); }

// Whether a, b of a pair with the estimate err (of which lost is what its
// sums' roundings lost) need more: the texts in doubt (short_a, short_b),
// and whether measuring the roundings could still make them sure.
struct pair_doubt {
    bool short_a, short_b, worth_measuring;
};
pair_doubt doubt(double a, double b, ld err, ld lost)
{
    pair_doubt d = {!is_sure(a, err), !is_sure(b, err), false};
    if ((d.short_a || d.short_b) && lost > 0)
        d.worth_measuring = (!d.short_a || is_sure(a, err - lost)) && (!d.short_b || is_sure(b, err - lost));
    return d;
}

}  // namespace

kelvin_first_tries do_kelvin_first_tries(double v, double x, bool measured)
{
    return measured ? first_tries<true>(v, x) : first_tries<false>(v, x);
}

kelvin_values do_kelvin_values(double v, double x)
{
    kelvin_first_tries f = first_tries<false>(v, x);
    if (x == 0)
        return f.values;
    const bool ker_kei_number = f.values.ker_status == KELVIN_NUMBER && f.err_ker_kei >= 0;
    pair_doubt bb = doubt(f.values.ber, f.values.bei, f.err_ber_bei, f.lost_ber_bei);
    pair_doubt kk = {false, false, false};
    if (ker_kei_number)
        kk = doubt(f.values.ker, f.values.kei, f.err_ker_kei, f.lost_ker_kei);
    // Where only the bound of the sums' roundings leaves a text in doubt,
    // the first tries again with those roundings measured: the same values,
    // a closer estimate.
    if (bb.worth_measuring || kk.worth_measuring) {
        f = first_tries<true>(v, x);
        bb = doubt(f.values.ber, f.values.bei, f.err_ber_bei, 0);
        if (ker_kei_number)
            kk = doubt(f.values.ker, f.values.kei, f.err_ker_kei, 0);
    }
    kelvin_values r = f.values;
    // Where a text is still in doubt, the pair again at a higher precision:
    // ber and bei by the ascending series, ker and kei by that of K_v.
    if (bb.short_a || bb.short_b)
        do_kelvin_ber_bei_precise(v, x, bb.short_a, bb.short_b, r.ber, r.bei);
    if (kk.short_a || kk.short_b)
        do_kelvin_ker_kei_precise(v, x, kk.short_a, kk.short_b, r.ker, r.kei);
    return r;
}

void do_calc_kelvin(double v, double x, char *szBer, char *szBei, char *szKer, char *szKei)
{
    const kelvin_values r = do_kelvin_values(v, x);
    write(szBer, KELVIN_NUMBER, r.ber);
    write(szBei, KELVIN_NUMBER, r.bei);
    write(szKer, r.ker_status, r.ker);
    write(szKei, r.kei_status, r.kei);
}
