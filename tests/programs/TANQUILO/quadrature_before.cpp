/*
 * Computes E(s,x) with the trapezoid rule over u from 0 to U. The range is split at m and l into
 * three pieces of 200000, 100000 and 100000 panels. Each point's integrand, exp(s·log(x/(x+u)) −
 * u), is taken on its own, and the sum is scaled by exp(−(log x + x)).
 */
#include "quadrature_before.h"

#include <cmath>

#include "gexpint_kernel.h"
#include "numeric.h"
#include "quadrature.h"

long double do_gexpint_quadrature_before(double s, double x)
{
    const double U = do_gexpint_cutoff(s, x, 28);
    // x·(100^(1/s) − 1) is the u at which ((x+u)/x)^s reaches 100, so m ends the finest piece
    // where the power factor has fallen a hundredfold, or at U/100 if that comes sooner.
    const double m = std::fmin(0.01 * U, x * (std::pow(100.0, 1 / s) - 1));
    const double l = std::fmin(0.1 * U, x * (std::pow(100000.0, 1 / s) - 1));
    const long double X = x;
    auto part = [&](double start, double end, int n) {
        const long double h = ((long double)end - start) / n;
        return do_trapezoid(n, h, [&](int i) {
            const long double u = start + i * h;
            return do_exp_ext(s * do_log_ext(X / (X + u)) - u);
        });
    };
    const long double I = part(0, m, 200000) + part(m, l, 100000) + part(l, U, 100000);
    return I * do_exp_ext(-(do_log_ext(X) + X));
}
