// Chi-square, noncentral chi-square and noncentral F upper tails
//
//   Q_chi2(x | n)         = Gamma(n/2, x/2) / Gamma(n/2),
//   P(X > x; n, lambda)   = sum_j w_j Q_chi2(x | n + 2j),
//   P(X > F; N1, N2, lambda) = sum_j w_j I_y(N2/2, N1/2 + j),
//                           y = N2 / (N1 F + N2),
//   w_j = e^(-lambda/2) (lambda/2)^j / j!.
//
// Method: the central chi-square tail is the finite sum
//   even n: e^(-x/2) sum_{j < n/2} (x/2)^j / j!,
//   odd n:  2 Q(sqrt x) + sqrt(2/pi) e^(-x/2) sum_{k = 1, 3, .., n-2}
//           x^(k/2) / (1 3 ... k),
// each term by its natural logarithm l. The mixture's terms follow from each
// other by one more term of that sum, Q(x | n + 2) = Q(x | n) + the term of
// k = n, so the sum runs on from term to term instead of from the start
// (the same operations in the same order: the same numbers). A term is added only while its l
// exceeds the largest l added so far minus 50 (for odd n the k = 1 term is
// always added), so far tails keep their digits. The mixtures add w_j h_j
// from j = 0 until a term is below 1e-15 of the first (after at least
// j = 1), and multiply by e^(-lambda/2) at the end; a term whose degrees of
// freedom would pass 40000 ends the sum with -2. The F terms evaluate the
// incomplete beta ratio at the fixed y with the second parameter raised by
// one per term, which is the F tail at F N1 / (N1 + 2j).
//
// Domain: 1 <= n, N1, N2 (the calculator: up to 1000), 0 <= x, F (up to
// 1000), 0 <= lambda <= 100; e^(-x/2) and the weights stay in the 80-bit
// range there.
//
// Accuracy against mpmath gammainc and betainc mixtures (tests): chi-square
// for even n measured within 1.8e-14 relative, values from 1e-207 up; for
// odd n 8.4e-8, the error of Q at sqrt x <= 3. F within 1e-12 relative,
// 2e-10 for odd N1 with odd N2 (the beta ratio's 1/pi literal), at any
// size: far tails come from the beta ratio's series (F = 1000, N1 = N2 =
// 1000, lambda = 100: 3.525462E-1182).
#include "chi2_mixture_kernel.h"

#include "beta_ratio_kernel.h"
#include "normal_tail_kernel.h"
#include "numeric.h"

namespace {

const long double ln_half_pi = 0.4515827052894549;
const long double term_cutoff = 50;
const long double mixture_tolerance = 1e-15;
const int max_degrees = 40000;

// Sums w_j h_j from j = 0 (h_0 = first), w_j = (lambda/2)/j w_{j-1}, until
// a term is below 1e-15 of the first; the term j has dof0 + 2j degrees of
// freedom.
template <class TermFn>
long double poisson_mixture(long double first, int dof0, double lambda, TermFn h)
{
    const long double half_lambda = (long double)lambda * 0.5;
    const long double E = do_exp_ext_guard4500(-half_lambda);
    long double S = first, w = 1;
    for (int j = 1; dof0 + 2 * j <= max_degrees; j++) {
        w = half_lambda / j * w;
        const long double term = h(j) * w;
        S = S + term;
        const long double ratio = term / first;
        if (ratio > -mixture_tolerance && ratio < mixture_tolerance)
            return E * S;
    }
    return -2;
}

}  // namespace

namespace {

// The running sum of Q_chi2(x | n): the sum S, the logarithm l of the last
// term, the largest l added, the next k and whether the next term is added
// whatever its size. One more step gives Q_chi2(x | n + 2), the same number
// a sum from the start would give.
struct chi2_sum {
    long double x, S, l, l_max;
    int k;
    bool keep_next;

    // The sum up to degrees of freedom n; -1 in S when the normal tail fails.
    void start(int n, long double xx)
    {
        x = xx;
        keep_next = false;  // the odd sum's first term is always added
        if (n % 2 == 0) {
            l = -x * 0.5;
            S = do_exp_ext_guard4500(l);
            k = 2;
        } else {
            const long double q = do_normal_upper_tail(do_sqrt_ext(x));
            if (q < 0) {
                S = -1;
                return;
            }
            S = 2 * q;
            l = -(do_log_ext(x) + x + ln_half_pi) * 0.5;
            k = 1;
            keep_next = true;
        }
        l_max = l;
        while (k <= n - 2)
            step();
    }
    // Adds the term of k and moves to k + 2 (the degrees of freedom grow by 2).
    void step()
    {
        l = l + do_log_ext(x / k);
        if (keep_next || l > l_max - term_cutoff) {
            S = S + do_exp_ext_guard4500(l);
            if (keep_next || l > l_max)
                l_max = l;
            keep_next = false;
        }
        k += 2;
    }
};

}  // namespace

long double do_chi2_tail(int n, long double x)
{
    if (x == 0)
        return 1;
    chi2_sum sum;
    sum.start(n, x);
    return sum.S;
}

long double do_noncentral_chi2_tail(int n, double x, double lambda)
{
    if (x == 0)
        return poisson_mixture(1, n, lambda, [](int) { return 1.0L; });
    // A central tail fails only where the normal tail does (odd n), which no
    // x up to far beyond 1000 reaches; its mark is passed on.
    chi2_sum sum;
    sum.start(n, x);
    if (sum.S < 0)
        return -1;
    // Term j is Q_chi2(x | n + 2j): one step of the running sum from the
    // term before (the mixture asks for j = 1, 2, ... in turn).
    return poisson_mixture(sum.S, n, lambda, [&](int) {
        sum.step();
        return sum.S;
    });
}

long double do_noncentral_f_tail(int N1, int N2, double F, double lambda)
{
    if (F == 0)
        return poisson_mixture(1, N1, lambda, [](int) { return 1.0L; });
    // As the central F tail forms it.
    const long double y = N2 / (N1 * (long double)F + N2);
    return poisson_mixture(do_beta_ratio_int(N2, N1, y), N1, lambda,
                           [&](int j) { return do_beta_ratio_int(N2, N1 + 2 * j, y); });
}

// ------------------------------------------------------------ lower tails
//
// The percentage point near P<upper> = 1 is fixed by the lower tail 1 - P,
// which 1 minus the upper tail would give only to the upper tail's absolute
// error (about 1e-7 for odd n). So the lower tails are summed on their own:
//
//   P(X <= x; n, lambda) = sum_j w_j P(n/2 + j, x/2),
//   P(a, y) = e^(-y) y^a / Gamma(a + 1) sum_{k >= 0} y^k / ((a+1)...(a+k)),
//
// the lower incomplete gamma ratio by its power series (positive terms);
// the factor e^(-lambda/2 - y) y^a / Gamma(a + 1) of j = 0 is formed by its
// logarithm, ln Gamma(a + 1) as a sum of logarithms (for odd n from
// Gamma(3/2) = sqrt(pi)/2 through ln(pi/2) = 0.4515827052894549), and the
// factor of j + 1 is that of j times (lambda/2)/(j + 1) y/(a + j + 1). Each
// series stops at a term below 1e-21 of its sum; the mixture after the
// weights' peak (j > lambda/2), where its terms fall, at a term below 1e-21
// of the sum. x f(x) = sum_j w_j e^(-y) y^(a+j) / Gamma(a + j), the same
// factors times a + j.
//
// For F, P(X <= F; N1, N2, lambda) = sum_j w_j I_z(N1/2 + j, N2/2) with
// z = N1 F / (N1 F + N2): each ratio from the beta ratio routine at
// (N1 + 2j, N2), which raises p by its series of positive terms wherever
// the subtractions would lose the value, and q by additions; the routine's
// step factor c = z^p (1 - z)^q / B(p, q) is F dI/dF, so x f(x) is the sum
// of w_j c_j. The mixture stops as the chi-square one.
//
// Accuracy: within 1e-16 relative of the exact sums for chi-square (about
// 2e-14 at n = 1000 from the sum of logarithms and the exponential's ln 2
// constant); F as the beta ratio, 1e-14, and for odd N1 with odd N2 the
// 1/pi literal's 1.3e-10.

namespace {

const long double lower_tolerance = 1e-21;

// ln Gamma(n/2 + 1) for n >= 1, odd n up to the constant ln(sqrt(pi)/2):
// odd n leaves that constant to the caller, which joins it with ln(pi/2).
long double log_gamma_half_plus_one(int n)
{
    long double s = 0;
    if (n % 2 == 0) {
        for (int k = 2; k <= n / 2; k++)
            s = s + do_log_ext(k);
    } else {
        for (int k = 1; k <= n / 2; k++)
            s = s + do_log_ext(k + 0.5L);
    }
    return s;
}

}  // namespace

long double do_noncentral_chi2_lower_tail(int n, long double x, double lambda, long double *elasticity)
{
    *elasticity = 0;
    if (x <= 0)
        return 0;
    const long double y = x * 0.5;
    const long double a = n * 0.5L;
    const long double half_lambda = (long double)lambda * 0.5;
    const long double ln_x = do_log_ext(x);
    // ln of e^(-lambda/2) e^(-y) y^a / Gamma(a + 1).
    long double ln_base;
    if (n % 2 == 0) {
        ln_base = -half_lambda - y + a * (ln_x - do_log_ext(2)) - log_gamma_half_plus_one(n);
    } else {
        // e^(-y) y^(1/2) / Gamma(3/2) = sqrt(2x/pi) e^(-x/2), then the
        // factors y/(k + 1/2), k = 1 ... (n - 1)/2.
        const int m = n / 2;
        ln_base = -half_lambda + (ln_x - ln_half_pi - x) * 0.5 + m * (ln_x - do_log_ext(2)) -
                  log_gamma_half_plus_one(n);
    }
    // sum over j of B_j S_j and of B_j (a + j), B_j relative to B_0.
    long double sum = 0, density_sum = 0, B = 1;
    for (int j = 0;; j++) {
        const long double aj = a + j;
        long double S = 1, term = 1;
        for (int k = 1;; k++) {
            term = term * y / (aj + k);
            S = S + term;
            if (term < lower_tolerance * S && aj + k > y)
                break;
        }
        const long double t = B * S;
        sum = sum + t;
        density_sum = density_sum + B * aj;
        const long double ratio = half_lambda / (j + 1) * y / (aj + 1);
        if (j > half_lambda && ratio < 1 && (t < lower_tolerance * sum || t == 0))
            break;
        if (half_lambda == 0)
            break;
        B = B * ratio;
    }
    *elasticity = density_sum / sum;
    return do_exp_ext_guard11000(ln_base + do_log_ext(sum));
}

long double do_noncentral_f_lower_tail(int N1, int N2, long double F, double lambda, long double *elasticity)
{
    *elasticity = 0;
    if (F <= 0)
        return 0;
    const long double z = N1 * F / (N1 * F + N2);
    const long double half_lambda = (long double)lambda * 0.5;
    long double sum = 0, density_sum = 0, w = 1;
    for (int j = 0;; j++) {
        long double c;
        const long double I = do_beta_ratio_int_with_c(N1 + 2 * j, N2, z, &c);
        const long double t = w * I;
        sum = sum + t;
        density_sum = density_sum + w * c;
        if (half_lambda == 0 || (j > half_lambda && (t < lower_tolerance * sum || t == 0)))
            break;
        w = w * half_lambda / (j + 1);
    }
    const long double E = do_exp_ext_guard4500(-half_lambda);
    if (sum > 0)
        *elasticity = density_sum / sum;
    return E * sum;
}
