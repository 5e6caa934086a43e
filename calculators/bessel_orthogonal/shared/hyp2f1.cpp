// Gauss hypergeometric function
//
//   2F1(a, b; c; z) = sum_m (a)_m (b)_m / ((c)_m m!) z^m,  real a, b, c, z.
//
// Method, in this order:
// - a = c or b = c: the closed form (1 - z)^-b or (1 - z)^-a (library pow);
//   at z = 1 +infinity, 1 or 0 by the sign of the exponent.
// - 0.9 <= z <= 1 (DLMF 15.8): a terminating series (a or b a non-positive
//   integer, a = -n) as the power series in z or its re-expansion in y = 1 - z,
//     sum_j (-n)_j (b)_j (c - b)_(n-j) (-1)^j / (j! (c)_n) y^j
//   (from Chu-Vandermonde, exact at z = 1), whichever cancels less. Else,
//   where c - a or c - b is a non-positive integer, Euler's transformation
//   (1 - z)^(c-a-b) 2F1(c - a, c - b; c; z), a power times a polynomial
//   (exactly 0 at z = 1 when c - a - b > 0); at z = 1 Gauss's sum
//   G(c) G(c-a-b) / (G(c-a) G(c-b)) for c - a - b > 0 (divergent, a
//   failure, otherwise); for c - a - b = s not an integer the linear
//   transformation 15.8.4 to series in y; for s within 1e-9 of an integer
//   m its limiting form 15.8.10 at m (after Euler's transformation when
//   m < 0), whose bracket ln y - psi(k+1) - psi(k+m+1) + psi(a+k+m) +
//   psi(b+k+m) follows psi by its recurrence. Gamma is the library's tgammal
//   (80 bits), 1/Gamma exactly 0 at its poles; psi by reflection, recurrence
//   to 12 and eight Stirling terms. The series in y run to the working
//   precision (1e-21 of the sum). Where their estimated error passes 1e-12
//   (15.8.4's terms cancel by up to 1e11 next to z = 0.9 when c - a - b
//   lies within about 1e-7 of an integer) the power series in z is taken
//   instead when it settles with a smaller estimate.
// - A terminating series at any other z, and any series for |z| < 1: the
//   power series (hyp_series.cpp), stopping on a term within 1e-10 of the
//   sum and absolutely. For 0 < z < 0.9, where it does not settle within
//   2000 terms or its largest term exceeds 1e8 times its sum, the sums in
//   1 - z above are taken when their estimated error is smaller. A series
//   that overflows or does not converge in 2000 terms, or that cancels
//   (z < 0 and its largest term above 1e10 times its sum), goes on as below.
// - |z| >= 1 (z != 1) or a failed series: the limit g -> infinity of
//   2F1(A, B, g; C; w/g), g = 2 g0, 4 g0, ..., g0 = |z| (times 1.5 for a
//   non-positive integer z), with Pfaff's transformation
//   2F1(a, b; c; z) = (1 - z)^-a 2F1(a, c - b; c; z/(z - 1)) for z outside
//   (-1, 2]. Each pass sums a series with three upper parameters whose terms
//   grow factorially once past g, so for z <= -1 the limit mostly fails;
//   then Pfaff's transformation is summed as a power series instead,
//   converging for every z < 0 since z/(z - 1) lies in (0, 1):
//   (1 - z)^-a 2F1(a, c - b; c; w) when a <= b, else
//   (1 - z)^-b 2F1(c - a, b; c; w), to 1e-10 relative to its sum.
// - No real value exists above z = 1 for a non-terminating series, but the
//   limit there can still settle within its 1e-10 where a or b lies next to
//   a non-positive integer (every term past it scaled down by the distance
//   to it, the imaginary part too small for the passes to see) and return
//   the real part. A caller that must not show a value for a complex one
//   decides from the parameters as typed before it calls.
// - With the differences c - a, c - b, c - a - b given exactly (parameters
//   typed as decimals; do_hyp2f1_exact), an integer among them is used as
//   it is; where c - a or c - b is a non-positive integer every z < 1 is a
//   power times a polynomial (Euler's transformation from z = 0, Pfaff's
//   below); for z <= -1 a limit whose sum in g is small against its 1e-10,
//   or one that fails, gives way to the transformation to 1/z (DLMF 15.8.2,
//   b - a not an integer) or either of Pfaff's series. The sums in 1 - z
//   take 1 - z as typed (d.y), and the estimate (ldHyp2f1Spread) includes
//   what the 80-bit sums leave out there: the limit's 1e-10 over its sum in
//   g, the tail after the stop of Pfaff's series (1 - z times 1e-10), and in
//   15.8.4 the doubles a, b, c standing up to a unit of a double from the
//   decimals whose exact differences the terms use (each term moves by
//   about 1/|c - a - b - m| of itself per unit). The caller decides from
//   it whether to sum again at a higher precision. With the doubles'
//   differences (do_hyp2f1) none of this changes.
// ldHyp2f1Spread carries the estimated error of the value over 1e-19: the
// series' spread, or for the sums in 1 - z the rounding of each term (a few
// units of the library's gamma values) times its size over the value, plus
// the step to the integer m in 15.8.10.
//
// Domain: c not a non-positive integer within the series' reach. The
// library pow of a negative base with a non-integer exponent (closed forms
// for z > 1, the Pfaff prefactor for z > 2) gives a NaN, returned as it is.
//
// Accuracy against mpmath hyp2f1 (tests/shared/bessel_orthogonal, and
// sweeps of 3000 random points each, a, b, c in -20 ... 20, c - a - b an
// integer at a fifth of them, z dense towards 1): for 0 <= z <= 1 within
// 1.1e-9 relative, the series in z's 1e-10 stop next to z = 0.9 the worst,
// the sums in 1 - z mostly within 1e-15 (the fixture's grid with c - a - b
// next to an integer within 7e-11); for -1 < z < 0 within 7e-10; for
// -100 <= z <= -1 (|a|, |b|, |c| <= 10) within 4e-6 relative, where the
// limit or Pfaff's series settles. Cost: about 3 us at z = 0.998, at most
// about 0.2 ms (a failing pass and Pfaff's series at z = -100).
#include "hyp2f1.h"

#include <cmath>
#include <limits>

#include "hyp_series.h"

// One error code for every program that calls the routines: they are all
// linked into one test runner.
int iCalcError;

long double ldHyp2f1Spread;

namespace {

const long double inf = std::numeric_limits<long double>::infinity();
const long double max_spread = 1e10;
// A series in z (0 < z < 0.9) whose largest term passes its sum by this
// much is checked against the sums in 1 - z.
const long double cancelling_spread = 1e8;

bool non_positive_integer(double p) { return p <= 0 && std::floor(p) == p; }

// The value of a closed form (1 - z)^p, z = 1 included.
long double closed_form(double z, double p)
{
    if (z == 1)
        return p < 0 ? inf : p == 0 ? 1 : 0;
    return std::pow(1 - z, p);
}

// The limit as written, 0 with failed set where it fails.
long double limit_as_written(double z, double a, double b, double c, const hyp2f1_differences &d, bool &failed,
                             long double *inner = nullptr)
{
    long double g0 = std::fabs((long double)z);
    if (z <= 0 && std::floor(z) == z)
        g0 = g0 * 1.5;
    long double prefactor = 1, w0 = z;
    long double upper[2] = {a, b};
    if (z <= -1 || z > 2) {
        prefactor = std::pow(1 - z, -a);
        upper[1] = d.cb;
        w0 = (long double)z / ((long double)z - 1);
    }
    hyp_sum limit = do_hyp_limit(upper, 2, c, w0, g0);
    failed = limit.status != HYP_CONVERGED;
    ldHyp2f1Spread = failed ? inf : limit.spread;
    if (inner)
        *inner = limit.sum;
    return prefactor * limit.sum;
}


// --- Towards z = 1 ---------------------------------------------------------

// Relative rounding of one long double operation, and the share of a gamma
// value from the library (a few units of it).
const long double unit = 1.1e-19L;
const long double gamma_units = 8;

// Where the sums in 1 - z take over from the power series in z.
const double near_one = 0.9;
// |c - a - b - m| below this counts as the integer m: 15.8.4's two terms
// grow as 1/|c - a - b - m| and cancel; the limiting form at m is off by
// about that difference times the value's slope in c.
const long double integer_gap = 1e-9L;
// An estimate of the sums in 1 - z above which the power series in z is
// tried as well.
const long double near_one_doubt = 1e-12L;

bool non_positive_integer_ext(long double p) { return p <= 0 && std::floor(p) == p; }

// 1/Gamma(x), exactly 0 at the poles.
long double rgamma(long double x)
{
    if (non_positive_integer_ext(x))
        return 0;
    return 1 / std::tgamma(x);
}

// cot(pi x), reduced to |x| <= 1/2 first so that pi x keeps its digits next
// to an integer.
long double cot_pi(long double x)
{
    const long double pi = 3.141592653589793;
    long double r = x - std::nearbyint(x);
    return std::cos(pi * r) / std::sin(pi * r);
}

// psi(x), the digamma function, for x not a non-positive integer:
// reflection below 1/2, the recurrence up to 12, then the asymptotic series.
long double digamma(long double x)
{
    long double shift = 0;
    if (x < 0.5L) {
        const long double pi = 3.141592653589793;
        shift = -pi * cot_pi(x);
        x = 1 - x;
    }
    for (; x < 12; x += 1)
        shift -= 1 / x;
    const long double w = 1 / (x * x);
    // B_2k / (2k) for k = 1 .. 8.
    const long double b[] = {1.0L / 12, -1.0L / 120, 1.0L / 252, -1.0L / 240, 1.0L / 132,
                             -691.0L / 32760, 1.0L / 12, -3617.0L / 8160};
    long double tail = 0, p = w;
    for (long double bk : b) {
        tail += bk * p;
        p *= w;
    }
    return shift + std::log(x) - 0.5L / x - tail;
}

// A value with its estimated relative error.
struct estimated {
    long double value;
    long double error;
};

// The polynomial 2F1(-n, b; c; z) (a = -n) re-expanded in 1 - z:
//   sum_j (-n)_j (b)_j (c - b)_(n-j) (-1)^j / (j! (c)_n) (1 - z)^j,
// from 2F1(-m, B; C; 1) = (C - B)_m / (C)_m; exact at z = 1.
estimated polynomial_near_one(int n, long double b, long double c, long double cb, long double y)
{
    // (c - b)_(n-j) for j = n .. 0, built downwards; cb is c - b (an integer
    // there ends the sum exactly, as the function does).
    long double upper[2001];
    upper[n] = 1;
    for (int j = n - 1; j >= 0; j--)
        upper[j] = upper[j + 1] * (cb + (n - 1 - j));
    long double cn = 1;
    for (int k = 0; k < n; k++)
        cn *= c + k;
    long double coef = 1, sum = 0, largest = 0;
    for (int j = 0; j <= n; j++) {
        long double term = coef * upper[j];
        sum += term;
        largest = std::fmax(largest, std::fabs(term));
        coef = coef * (-n + j) * (b + j) * -y / (j + 1);
    }
    sum /= cn;
    largest /= std::fabs(cn);
    if (largest == 0)
        return {0, 0};
    return {sum, sum == 0 ? inf : (4 * n + 4) * unit * largest / std::fabs(sum)};
}

// The terminating series at z > 1/2: the power series in z or the
// re-expansion in 1 - z, whichever cancels less. cb is c - b (for the
// parameter that does not terminate, after the swap).
estimated polynomial(long double a, long double b, long double c, long double ca, long double cb, long double z)
{
    if (!non_positive_integer_ext(a)) {
        std::swap(a, b);
        std::swap(ca, cb);
    }
    const long double upper[2] = {a, b};
    hyp_sum direct = do_hyp_series(upper, 2, c, z, HYP_STOP_FULL);
    estimated in_z = {direct.sum, (-4 * a + 4) * unit * direct.spread};
    if (-a > 2000)
        return in_z;
    estimated in_y = polynomial_near_one((int)-a, b, c, cb, 1 - z);
    if (direct.status != HYP_CONVERGED || in_y.error < in_z.error)
        return in_y;
    return in_z;
}

// A series in y = 1 - z to the working precision, with its error.
estimated series_in_y(long double a, long double b, long double c, long double y, bool &failed)
{
    const long double upper[2] = {a, b};
    hyp_sum s = do_hyp_series(upper, 2, c, y, HYP_STOP_FULL);
    if (s.status != HYP_CONVERGED)
        failed = true;
    return {s.sum, 4 * unit * s.spread};
}

// DLMF 15.8.4, c - a - b = s not an integer:
//   2F1 = G(c) G(s) / (G(c-a) G(c-b)) F(a, b; 1 - s; y)
//       + y^s G(c) G(-s) / (G(a) G(b)) F(c-a, c-b; 1 + s; y),   y = 1 - z.
estimated linear_transformation(long double a, long double b, long double c, const hyp2f1_differences &d,
                                long double y, bool &failed)
{
    const long double s = d.cab;
    const long double gc = std::tgamma(c);
    long double t1 = 0, t2 = 0, e1 = 0, e2 = 0;
    long double r1 = rgamma(d.ca) * rgamma(d.cb);
    if (r1 != 0) {
        estimated f = series_in_y(a, b, 1 - s, y, failed);
        t1 = gc * std::tgamma(s) * r1 * f.value;
        e1 = std::fabs(t1) * (f.error + 4 * gamma_units * unit);
    }
    long double r2 = rgamma(a) * rgamma(b);
    if (r2 != 0) {
        estimated f = series_in_y(d.ca, d.cb, 1 + s, y, failed);
        t2 = std::pow(y, s) * gc * std::tgamma(-s) * r2 * f.value;
        e2 = std::fabs(t2) * (f.error + 4 * gamma_units * unit + std::fabs(s * std::log(y)) * unit);
    }
    long double sum = t1 + t2;
    if (d.exact && sum != 0) {
        // a, b and c are the doubles of decimals whose differences are
        // exact: the two terms then belong to parameters that differ by up
        // to a unit of a double (1.1e-16 of 10), and each moves by about
        // 1/|s - m| of itself per unit of its parameters.
        const long double gap = std::fabs(s - std::nearbyint(s));
        e1 += (std::fabs(t1) + std::fabs(t2)) * 1.1e-15L / gap;
    }
    return {sum, sum == 0 ? 0 : (e1 + e2) / std::fabs(sum) + 2 * unit};
}

// DLMF 15.8.10, c = a + b + m with an integer m >= 0 (a, b not
// non-positive integers), y = 1 - z > 0:
//   2F1 = G(m) G(c) / (G(a+m) G(b+m)) sum_(k<m) (a)_k (b)_k / (k! (1-m)_k) y^k
//       - (-y)^m G(c) / (G(a) G(b)) sum_k (a+m)_k (b+m)_k / (k! (k+m)!) y^k
//         [ln y - psi(k+1) - psi(k+m+1) + psi(a+k+m) + psi(b+k+m)].
estimated limiting_form(long double a, long double b, int m, long double y, bool &failed)
{
    const long double c = a + b + m;
    const long double gc = std::tgamma(c);
    long double finite = 0, finite_largest = 0;
    if (m > 0) {
        long double term = 1;
        for (int k = 0; k < m; k++) {
            finite += term;
            finite_largest = std::fmax(finite_largest, std::fabs(term));
            term = term * (a + k) * (b + k) / ((k + 1) * (1.0L - m + k)) * y;
        }
        long double f = std::tgamma((long double)m) * gc * rgamma(a + m) * rgamma(b + m);
        finite *= f;
        finite_largest *= std::fabs(f);
    }
    const long double ln_y = std::log(y);
    long double psi_k1 = digamma(1), psi_km1 = digamma(m + 1);
    long double psi_a = digamma(a + m), psi_b = digamma(b + m);
    long double coef = 1;
    for (int k = 1; k <= m; k++)
        coef /= k;
    long double sum = 0, largest = 0;
    int k = 0;
    for (;; k++) {
        long double term = coef * (ln_y - psi_k1 - psi_km1 + psi_a + psi_b);
        sum += term;
        largest = std::fmax(largest, std::fabs(term));
        if (k > 0 && (term == 0 || std::fabs(term) <= 1e-21L * std::fabs(sum)) && std::fabs(coef) < std::fabs(largest))
            break;
        if (k == 2000) {
            failed = true;
            break;
        }
        coef = coef * (a + m + k) * (b + m + k) / ((k + 1) * (long double)(k + m + 1)) * y;
        psi_k1 += 1.0L / (k + 1);
        psi_km1 += 1.0L / (k + m + 1);
        psi_a += 1 / (a + m + k);
        psi_b += 1 / (b + m + k);
    }
    long double f = -std::pow(-y, (long double)m) * gc * rgamma(a) * rgamma(b);
    sum *= f;
    largest *= std::fabs(f);
    long double value = finite + sum;
    long double error = (finite_largest * (2 * m + 4 * gamma_units) + largest * (8 + 4 * gamma_units)) * unit;
    return {value, value == 0 ? 0 : error / std::fabs(value) + 2 * unit};
}

// 2F1 for near_one <= z <= 1 without a closed form or a terminating series:
// Euler's transformation where c - a or c - b is a non-positive integer
// (a power of 1 - z times a polynomial), Gauss's sum at z = 1, else
// 15.8.4 or, where c - a - b is an integer, 15.8.10 (after Euler's
// transformation 2F1 = (1 - z)^(c-a-b) 2F1(c-a, c-b; c; z) when it is
// negative). failed where a sum does not settle or the value at 1 is
// infinite.
estimated near_one_value(long double a, long double b, long double c, const hyp2f1_differences &d, double z,
                         bool &failed)
{
    const long double y = d.y > 0 ? d.y : 1 - (long double)z;
    const long double s = d.cab;
    if (non_positive_integer_ext(d.ca) || non_positive_integer_ext(d.cb)) {
        if (z == 1) {
            if (s > 0)
                return {0, 0};
            if (s < 0) {
                failed = true;
                return {0, 0};
            }
        }
        // 2F1(c - a, c - b; c; z), whose own differences are a and b.
        const long double ea = d.exact ? (long double)a : c - d.ca, eb = d.exact ? (long double)b : c - d.cb;
        estimated p = polynomial(d.ca, d.cb, c, ea, eb, z);
        long double f = z == 1 ? 1 : std::pow(y, s);
        return {p.value * f, p.error + std::fabs(s * std::log(y)) * unit};
    }
    if (z == 1) {
        if (s <= 0) {
            failed = true;
            return {0, 0};
        }
        long double v = std::tgamma(c) * std::tgamma(s) * rgamma(d.ca) * rgamma(d.cb);
        return {v, 4 * gamma_units * unit};
    }
    const long double m = std::nearbyint(s);
    if (std::fabs(s - m) > integer_gap)
        return linear_transformation(a, b, c, d, y, failed);
    if (m >= 0) {
        estimated v = limiting_form(a, b, (int)m, y, failed);
        v.error += std::fabs(s - m) * (std::fabs(std::log(y)) + 10);
        return v;
    }
    estimated v = limiting_form(d.ca, d.cb, (int)-m, y, failed);
    v.value *= std::pow(y, s);
    v.error += std::fabs(s - m) * (std::fabs(std::log(y)) + 10) + std::fabs(s * std::log(y)) * unit;
    return v;
}

// Pfaff's transformation summed as a power series, for z < 0.
// other picks the form the rule a <= b does not.
bool pfaff_series(double z, double a, double b, double c, const hyp2f1_differences &d, bool other,
                  long double &value)
{
    long double w = (long double)z / ((long double)z - 1);
    long double upper[2];
    long double prefactor;
    if ((a <= b) != other) {
        prefactor = std::pow(1 - z, -a);
        upper[0] = a;
        upper[1] = d.cb;
    } else {
        prefactor = std::pow(1 - z, -b);
        upper[0] = d.ca;
        upper[1] = b;
    }
    hyp_sum series = do_hyp_series(upper, 2, c, w, HYP_STOP_RELATIVE);
    if (series.status != HYP_CONVERGED || series.spread > max_spread)
        return false;
    ldHyp2f1Spread = series.spread;
    // With exact differences the estimate includes the stop: a last term
    // within 1e-10 of the sum leaves a tail of about 1/(1 - w) = 1 - z times
    // that.
    if (d.exact)
        ldHyp2f1Spread = std::fmax(ldHyp2f1Spread, 1e-10L * (1 - (long double)z) / unit);
    value = prefactor * series.sum;
    return true;
}

// DLMF 15.8.2 for z < -1, b - a not an integer:
//   2F1 = G(c) G(b-a) / (G(b) G(c-a)) (-z)^-a F(a, a-c+1; a-b+1; 1/z)
//       + G(c) G(a-b) / (G(a) G(c-b)) (-z)^-b F(b, b-c+1; b-a+1; 1/z),
// each series summed to the working precision; false where one does not
// settle or the estimated error of the sum passes 1e-9.
bool inversion(double z, double a, double b, double c, const hyp2f1_differences &d, long double &value,
               long double *error = nullptr)
{
    const long double ba = d.ba;
    if (z >= -1 || std::floor(ba) == ba)
        return false;
    const long double u = 1 / (long double)z, ln_mz = std::log(-(long double)z);
    const long double gc = std::tgamma((long double)c);
    long double t[2] = {0, 0}, e[2] = {0, 0};
    for (int k = 0; k < 2; k++) {
        const long double p = k == 0 ? a : b, pc = k == 0 ? d.ca : d.cb, other = k == 0 ? b : a;
        const long double diff = k == 0 ? ba : -ba;  // other - p
        const long double r = rgamma(other) * rgamma(pc);
        if (r == 0)
            continue;
        const long double upper[2] = {p, 1 - pc};
        hyp_sum f = do_hyp_series(upper, 2, 1 - diff, u, HYP_STOP_FULL);
        if (f.status != HYP_CONVERGED)
            return false;
        t[k] = gc * std::tgamma(diff) * r * std::exp(-p * ln_mz) * f.sum;
        e[k] = std::fabs(t[k]) * (4 * unit * f.spread + 4 * gamma_units * unit + std::fabs(p * ln_mz) * unit);
    }
    value = t[0] + t[1];
    if (value == 0 || (e[0] + e[1]) / std::fabs(value) > 1e-9L)
        return false;
    ldHyp2f1Spread = (e[0] + e[1]) / std::fabs(value) / unit;
    if (error)
        *error = (e[0] + e[1]) / std::fabs(value);
    return true;
}

// Next to z = 0.9 with c - a - b close to an integer, 15.8.4's two terms
// cancel by up to 1e11 while the power series in z still settles: it
// replaces the sums in 1 - z when its estimate, the rounding of its largest
// term and its stop (a term within 1e-10 of the sum, the tail about
// 1/(1 - z) times that), is smaller.
void power_series_instead(double a, double b, double c, double z, bool &failed, estimated &v)
{
    const long double upper[2] = {a, b};
    hyp_sum series = do_hyp_series(upper, 2, c, z, HYP_STOP_SERIES);
    if (series.status != HYP_CONVERGED)
        return;
    const long double error = 4 * unit * series.spread + 1e-10L / (1 - (long double)z);
    if (failed || error < v.error) {
        failed = false;
        v = {series.sum, error};
    }
}

// The sums in 1 - z for 0 < z < 1; false where they fail.
bool sums_in_y(double a, double b, double c, const hyp2f1_differences &d, double z, bool terminating,
               estimated &value)
{
    if (terminating) {
        value = polynomial(a, b, c, d.ca, d.cb, z);
        return true;
    }
    bool failed = false;
    value = near_one_value(a, b, c, d, z, failed);
    return !failed;
}

// Where c - a or c - b is an exact non-positive integer -n (differences
// given exactly), for z < 1 outside the sums towards z = 1: a finite sum
// times a power. From 0 <= z: Euler's transformation
//   (1 - z)^(c-a-b) 2F1(c - a, c - b; c; z);
// for z < 0 Pfaff's, whose argument w = z/(z - 1) lies in (0, 1):
//   (1 - z)^-b 2F1(c - a, b; c; w)   or   (1 - z)^-a 2F1(a, c - b; c; w).
// The polynomial is summed in its argument or re-expanded about 1, whichever
// cancels less. false where neither difference is such an integer.
bool terminating_transformation(double z, double a, double b, double c, const hyp2f1_differences &d,
                                estimated &value)
{
    const bool by_ca = non_positive_integer_ext(d.ca), by_cb = non_positive_integer_ext(d.cb);
    if (!d.exact || !(by_ca || by_cb) || z >= 1)
        return false;
    if (z >= 0) {
        estimated p = polynomial(d.ca, d.cb, c, a, b, z);
        const long double y = 1 - (long double)z;
        value = {p.value * std::pow(y, d.cab), p.error + std::fabs(d.cab * std::log(y)) * unit};
        return true;
    }
    const long double w = (long double)z / ((long double)z - 1);
    const long double ln_1mz = std::log(1 - (long double)z);
    // The shorter polynomial when both end.
    const bool use_ca = by_ca && (!by_cb || d.ca >= d.cb);
    estimated p = use_ca ? polynomial(d.ca, b, c, a, d.cb, w) : polynomial(a, d.cb, c, d.ca, b, w);
    const long double power = use_ca ? -(long double)b : -(long double)a;
    value = {p.value * std::exp(power * ln_1mz), p.error + std::fabs(power * ln_1mz) * unit};
    return true;
}

}  // namespace

hyp2f1_differences do_hyp2f1_differences(double a, double b, double c)
{
    return {(long double)c - a, (long double)c - b, (long double)c - a - b, 0, (long double)b - a};
}

long double do_hyp2f1_limit(double z, double a, double b, double c)
{
    return do_hyp2f1_limit_exact(z, a, b, c, do_hyp2f1_differences(a, b, c));
}

long double do_hyp2f1_limit_exact(double z, double a, double b, double c, const hyp2f1_differences &d)
{
    bool failed;
    long double inner = 0;
    long double value = limit_as_written(z, a, b, c, d, failed, &inner);
    // The passes agree to 1e-10 absolute: where the sum in g is small (the
    // prefactor large), that is few digits. With exact differences such a
    // value is replaced by the transformation to 1/z or Pfaff's series when
    // their estimates are smaller.
    const long double doubt = 1e-10L / std::fabs(inner), limit_doubt = 1e-9L;
    if (!failed && d.exact && z < 0 && doubt > limit_doubt) {
        const long double spread = ldHyp2f1Spread;
        long double other, error;
        if (inversion(z, a, b, c, d, other, &error) && error < doubt)
            return other;
        for (int k = 0; k < 2; k++)
            if (pfaff_series(z, a, b, c, d, k == 1, other) && 1e-10L + 4 * unit * ldHyp2f1Spread < doubt)
                return other;
        ldHyp2f1Spread = spread;
    }
    if (!failed) {
        // With exact differences the estimate includes the passes' 1e-10
        // over the sum in g.
        if (d.exact)
            ldHyp2f1Spread = std::fmax(ldHyp2f1Spread, doubt / unit);
        return value;
    }
    long double pfaff;
    if (z < 0 && pfaff_series(z, a, b, c, d, false, pfaff))
        return pfaff;
    // With exact differences the other of Pfaff's two series is tried as well.
    if (z < 0 && d.exact && pfaff_series(z, a, b, c, d, true, pfaff))
        return pfaff;
    // And the transformation to 1/z.
    if (d.exact && inversion(z, a, b, c, d, pfaff))
        return pfaff;
    ldHyp2f1Spread = inf;
    iCalcError = 1;
    return value;
}

long double do_hyp2f1(double z, double a, double b, double c)
{
    return do_hyp2f1_exact(z, a, b, c, do_hyp2f1_differences(a, b, c));
}

long double do_hyp2f1_exact(double z, double a, double b, double c, const hyp2f1_differences &d)
{
    long double value;
    const bool terminating = non_positive_integer(a) || non_positive_integer(b);
    estimated by_transformation;
    if (a == c || b == c) {
        value = closed_form(z, a == c ? -b : -a);
        ldHyp2f1Spread = 1;
    } else if (!(z >= near_one && z <= 1) && terminating_transformation(z, a, b, c, d, by_transformation)) {
        value = by_transformation.value;
        ldHyp2f1Spread = by_transformation.error / unit;
    } else if (z >= near_one && z <= 1 && terminating) {
        estimated p = polynomial(a, b, c, d.ca, d.cb, z);
        value = p.value;
        ldHyp2f1Spread = p.error / unit;
    } else if (z >= near_one && z <= 1) {
        bool failed = false;
        estimated v = near_one_value(a, b, c, d, z, failed);
        if (z < 1 && (failed || v.error > near_one_doubt))
            power_series_instead(a, b, c, z, failed, v);
        if (failed) {
            iCalcError = 1;
            ldHyp2f1Spread = inf;
        } else {
            ldHyp2f1Spread = v.error / unit;
        }
        value = v.value;
    } else if ((z <= -1 || z >= 1) && !terminating) {
        value = do_hyp2f1_limit_exact(z, a, b, c, d);
    } else {
        const long double upper[2] = {a, b};
        hyp_sum series = do_hyp_series(upper, 2, c, z, HYP_STOP_SERIES);
        const bool converged = series.status == HYP_CONVERGED;
        estimated other;
        if (z > 0 && z < 1 && (!converged || series.spread > cancelling_spread) &&
            sums_in_y(a, b, c, d, z, terminating, other) && (!converged || other.error / unit < series.spread)) {
            // Where the series in z cancels or does not settle (large a + b -
            // c next to z = 0.9), the sums in 1 - z (for a polynomial its
            // re-expansion), when they do better.
            value = other.value;
            ldHyp2f1Spread = other.error / unit;
        } else if (converged && !(z < 0 && series.spread > max_spread)) {
            value = series.sum;
            ldHyp2f1Spread = series.spread;
        } else {
            value = do_hyp2f1_limit_exact(z, a, b, c, d);
        }
    }
    if (iCalcError == 1)
        value = inf;
    return value;
}
