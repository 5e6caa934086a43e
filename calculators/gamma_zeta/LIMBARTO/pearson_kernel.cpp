// Pearson function
//
// Formula:
//   F(a, x) = exp(-pi a / 2) integral_0^pi exp(a t) sin^x t dt
//           = pi Gamma(x + 1) / (2^x |Gamma(1 + x/2 + i a/2)|^2),
//   F(a, 0) = exp(-pi a / 2) (exp(pi a) - 1) / a,   F(0, 0) = pi.
//
// Method: the closed form in logarithms,
// ln F = ln pi - x ln 2 + Re ln Gamma(x + 1) - 2 Re ln Gamma(1 + x/2 + i a/2).
// ln Gamma(z) of a complex z = x + iy (x > 0): z shifted to X = x + n >= 10000
// (n the smallest such integer), there Stirling's series
// (z - 1/2) ln z - z + ln(2 pi)/2 + sum_j B_2j / (2j (2j - 1) z^(2j-1)),
// with the modulus of the B_2 term as the reference: each term is added, and
// the series stops once both its parts are within 1e-10 of the reference
// (in practice at j = 3); no stop by j = 99 is a failure. Then
// sum_{k<n} ln(z + k) is subtracted: ln|x + k + iy| and the principal
// argument atan2(y, x + k) term by term (about 10^4 logarithms per call).
// Logarithms, exponentials and square roots are do_log_ext, do_exp_ext and
// do_sqrt_ext in 80 bits; pi and ln 2 are double constants.
//
// Domain: 0 <= a <= 100, 0 <= x <= 100 (real parts of the log-gamma
// arguments at least 1).
//
// Accuracy against mpmath: ln Gamma within 1e-11 absolute (the back-shift's
// rounding over 10^4 terms); F within 5e-13 relative.
#include "pearson_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "numeric.h"

double do_arg_complex(double y, double x)
{
    const double h = std::acos(-1.0) * 0.5;
    if (x != 0)
        return std::atan2(y, x);
    if (y > 0)
        return h;
    if (y < 0)
        return -h;
    return 0;
}

complex_log_gamma do_complex_log_gamma(double x, double y)
{
    int n = 0;
    long double X = x;
    while (X < 10000) {
        n = n + 1;
        X = (long double)x + n;
    }
    const long double Y = y;

    // Stirling's series: P + iQ runs through the odd powers z^(2j-1).
    long double P = X, Q = Y;
    long double M = P * P + Q * Q;
    long double B = do_bernoulli_number(2);
    long double re = B * P / (2 * M);
    long double im = -B * Q / (2 * M);
    const long double T = do_sqrt_ext(re * re + im * im);
    const long double eps = 1e-10;
    const long double sqRe = X * X - Y * Y, sqIm = 2 * X * Y;
    bool bStopped = false;
    for (int j = 2; j <= 99; j++) {
        const long double p = P * sqRe - Q * sqIm;
        Q = P * sqIm + Q * sqRe;
        P = p;
        M = P * P + Q * Q;
        B = do_bernoulli_number(2 * j);
        const long double c = 2 * j * (2 * j - 1);
        const long double tr = B * P / (c * M);
        const long double ti = -B * Q / (c * M);
        re = re + tr;
        im = im + ti;
        if (-eps <= tr / T && tr / T <= eps && -eps <= ti / T && ti / T <= eps) {
            bStopped = true;
            break;
        }
    }
    if (!bStopped)
        return {0, 0, 0};

    // (z - 1/2) ln z - z + ln(2 pi)/2 with ln z = ln M / 2 + i theta.
    M = X * X + Y * Y;
    const long double lnM = do_log_ext(M);
    const long double theta = do_arg_complex((double)Y, (double)X);
    const long double h = do_log_ext(6.283185307179586) / 2;
    re = re + lnM * (X - 0.5) * 0.5 + h - Y * theta - X;
    im = im + (X - 0.5) * theta + lnM * Y * 0.5 - Y;

    // ln Gamma(z) = ln Gamma(z + n) - sum_{k<n} ln(z + k).
    long double sr = 0, si = 0;
    for (int k = 0; k < n; k++) {
        const long double xk = (long double)x + k;
        sr = sr + do_log_ext(xk * xk + Y * Y) * 0.5;
        si = si + do_arg_complex(y, (double)xk);
    }
    return {re - sr, im - si, 1};
}

pearson_log do_pearson_log(double a, double x)
{
    const long double pi = 3.141592653589793;
    const long double ln2 = 0.6931471805599453;
    const long double lnPi = do_log_ext(pi);
    if (x == 0) {
        if (a == 0)
            return {lnPi, 1};
        return {do_log_ext((do_exp_ext(pi * a) - 1) / a) - pi * a * 0.5, 1};
    }
    const complex_log_gamma g = do_complex_log_gamma(x + 1, 0);
    if (!g.bConverged)
        return {0, 0};
    const complex_log_gamma h = do_complex_log_gamma((double)(1 + x * 0.5), (double)(a * 0.5));
    if (!h.bConverged)
        return {0, 0};
    return {lnPi - ln2 * x + g.re - 2 * h.re, 1};
}

void do_calc_pearson(double a, double x)
{
    const pearson_log p = do_pearson_log(a, x);
    if (!p.bConverged)
        do_copy_exact_text(SZ_NOT_CONVERGED, SZ_NOT_CONVERGED);
    else if (p.L == 0)
        do_make_szResult_string_mant_exp_signed(1, 0, 0);
    else
        do_make_szResult_string_signed((double)(p.L * std::log10(std::exp(1.0))), 0);
}
