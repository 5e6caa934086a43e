// The references of reference_tails.h: the mixture is the program's
// Poisson sum (weights, stop rule and cap of 40000 degrees of freedom), each
// term by do_chi2_tail from the start.
#include "reference_tails.h"

#include "chi2_mixture_kernel.h"
#include "numeric.h"
#include "statistic_kernel.h"

long double reference_noncentral_chi2_tail(int n, double x, double lambda)
{
    const long double first = x == 0 ? 1 : do_chi2_tail(n, x);
    if (first < 0)
        return -1;
    const long double half_lambda = (long double)lambda * 0.5;
    const long double E = do_exp_ext_guard4500(-half_lambda);
    long double S = first, w = 1;
    for (int j = 1; n + 2 * j <= 40000; j++) {
        w = half_lambda / j * w;
        const long double h = x == 0 ? 1 : do_chi2_tail(n + 2 * j, x);
        const long double term = h * w;
        S = S + term;
        const long double ratio = term / first;
        if (ratio > -1e-15L && ratio < 1e-15L)
            return E * S;
    }
    return -2;
}

long double reference_statistic_upper_tail(int distribution, int N, int N2, double x, double lambda)
{
    if (distribution == DIST_CHI2)
        return reference_noncentral_chi2_tail(N, x, lambda);
    return do_statistic_upper_tail(distribution, N, N2, x, lambda);
}
