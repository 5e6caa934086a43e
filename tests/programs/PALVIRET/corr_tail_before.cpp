#include "corr_tail_before.h"

#include "numeric.h"

long double do_corr_tail_exact_before(int N, long double rho, long double x, int upper, esc_poll *poll)
{
    if (rho == 0)
        return do_corr_tail_exact(N, rho, x, upper, poll);  // one integral: unchanged
    const long double kPi = 3.141592653589793;
    auto log_gamma_of_halves = [](int m) {
        return m % 2 == 0 ? do_log_gamma_int(m / 2) : do_log_gamma_half(m * 0.5L);
    };
    const long double l1 = log_gamma_of_halves(N - 1);
    const long double l2 = log_gamma_of_halves(N - 2);
    const long double half_ln_pi = do_log_ext(kPi) / 2;
    const long double C =
        do_exp_ext_guard4500((N - 1) * 0.5L * do_log_ext(1 - rho * rho) - half_ln_pi - l1 - l2);
    const long double b = do_log_ext(do_fabs_ext(2 * rho));
    const long double tolerance = 0.1 * 1e-5;
    long double S = 0, T0 = 0, powers = 0;
    for (int i = 0; i < 2000; i++) {
        const long double u = do_quad_cos_sin_power(N, i, x, upper, poll);
        if (poll && poll->stopped)
            return 0;
        if (i > 0)
            powers += b - do_log_ext(i);
        const long double lambda = 2 * log_gamma_of_halves(i + N - 1) + powers;
        long double T = 0;
        if (u > 0)
            T = do_exp_ext_guard4500(lambda + do_log_ext(u));
        else if (u < 0)
            T = -do_exp_ext_guard4500(lambda + do_log_ext(-u));
        if (rho < 0 && i % 2 == 1)
            T = -T;
        const long double S_before = S;
        S += T;
        if (i == 0)
            T0 = T;
        if ((T0 != 0 && do_fabs_ext(T / T0) < tolerance) || do_fabs_ext(S_before - S) < tolerance)
            return C * S;
    }
    return CORR_TAIL_NOT_CONVERGED;
}
