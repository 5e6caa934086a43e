// Bessel functions of the first and second kind by recurrences
//
//   J_v(x), 0 <= v <= 100, and J_-v(x) for non-integer v; N_n(x) for
//   integer n, |n| <= 100; 0 < x <= 1000.
//
// Method: Miller's backward recurrence F(k-1) = 2 (k + mu)/x F(k) - F(k+1)
// over the orders mu + k, mu = frac v, from N = ceil(x) + 100 (made even)
// down to 0, seeded with F(N+1) = 0, F(N) = 1e-10; the wanted order v is
// captured on the way (N >= 102 > v, so it always is). Integer orders are
// normalised by J_0 + 2 (J_2 + J_4 + ...) = 1, other orders by
// sum_k (mu + 2k) Gamma(mu + k)/k! J_(mu+2k)(x) = (x/2)^mu with the gamma
// ratios from do_log_gamma (terms below e^-700 dropped, the scaling by
// (x/2)^mu guarded at +-700). J_-v comes from J_w and J_(w+1), w = 1 - frac v,
// by floor(v) + 1 steps of the recurrence upwards in |order|; w is the
// distance of the typed decimal v to the next integer, so that next to an
// integer, where J_-v ~ -sin(v pi) N_v is as small as that distance, the
// value is the one at the decimal and not at its double. N_n takes J_0,
// J_1 and the Neumann series sum (-1)^(k-1) J_2k / k and
// sum (-1)^(j-1) (2j+1) J_(2j+1) / (j(j+1)) from one Miller run, forms N_0
// and N_1 and recurs upwards N_(i+1) = 2 i N_i / x - N_(i-1).
//
// do_bessel_j_integer_run keeps every order of one integer-order Miller run,
// started at max(ceil(x), top) + 100 + ceil(10 x^(1/3)), made even: past the
// turning point J_m(x) falls off over a width of about x^(1/3) orders only,
// so at x = 1000 a start of x + 100 still leaves 7e-15 relative in J_0,
// while the extra 10 x^(1/3) brings every order to about 1e-18; the values are scaled down by 1e-1000 whenever one
// passes 1e1000 (tiny x, high orders), so the run stays inside the 80-bit
// range for every x > 0 the programs pass.
//
// Each routine polls Esc, when given a poll, once per recurrence pass; the
// short closing loop of do_bessel_j_negative does not.
//
// Accuracy against mpmath besselj and bessely (tests/shared/bessel_orthogonal):
// over the orders 0 ... +-100 and x from 1e-10 to 1000, non-integer orders
// within 1.3e-13 relative (worst J_1e-7(1000) and J_+-45.7 at x >= 300, from
// the logarithms summed inside do_log_gamma), integer orders within 1.5e-14
// (J_100(1), whose order lies only two below the start) and within 7e-15
// elsewhere; near a zero of the function within 1e-14 of the local
// amplitude sqrt(J^2 + N^2).
//
// Cost (measured): an integer order 1.5 us at x = 10, 15 us at x = 1000; a
// non-integer order needs the normalisation weights Gamma(k + mu)/k!, two
// do_log_gamma calls per even order, each summing up to about 550
// logarithms: 0.26 ms at x = 10 and 27 ms at x = 1000 the first time. The
// weights of the last eight mu are kept (per thread), and with them a
// non-integer order costs about as much as an integer one.
#include "bessel_recurrence.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gamma_routines.h"
#include "input.h"
#include "numeric.h"

namespace {

const long double seed = 1e-10;
const long double window = 10000 * seed;  // capture of the wanted order
const long double euler_gamma = 0.5772156649015329;
const long double two_over_pi = 0.6366197723675814;

// The start order of every backward recurrence: ceil(x) + 100, made even.
int miller_start(double x)
{
    int n = (int)std::ceil(x) + 100;
    return n % 2 ? n + 1 : n;
}

// The normalisation weights of a fractional part mu: Gamma(k + mu)/k! for
// k = 1 ... as far as asked, each exp(do_log_gamma(k + mu) -
// do_log_gamma(k + 1)) and 0 where that log lies below -700 (the term is
// dropped), and Gamma(mu). They depend on mu alone, while each costs about k
// logarithms, so they are kept: a tabulation over x or a zero search calls
// the recurrence again and again with the same few mu (J_v, and J_w and
// J_(w+1) of the reflection formulas). Every entry is computed by the same
// expression whenever it is first needed, so a kept weight is the very
// value a fresh computation gives.
struct normalisation_weights {
    long double mu = -1;
    long double gamma_mu = 0;
    std::vector<long double> ratio;  // ratio[k]; ratio[0] unused
};

// The last few mu, each thread its own (no state is shared between
// threads), replaced in turn.
const int kept_mus = 8;
thread_local normalisation_weights kept[kept_mus];
thread_local int next_kept = 0;
thread_local bool keep_weights = true;

void forget_weights()
{
    for (auto &entry : kept)
        entry = normalisation_weights();
    next_kept = 0;
}

const normalisation_weights *weights_for(long double mu, int k_max)
{
    if (!keep_weights)
        forget_weights();
    normalisation_weights *w = nullptr;
    for (auto &entry : kept)
        if (entry.mu == mu)
            w = &entry;
    if (!w) {
        w = &kept[next_kept];
        next_kept = (next_kept + 1) % kept_mus;
        w->mu = mu;
        w->gamma_mu = do_exp_ext(do_log_gamma((double)mu));
        w->ratio.assign(1, 0);
    }
    for (int k = (int)w->ratio.size(); k <= k_max; k++) {
        const long double l = do_log_gamma((double)(k + mu)) - do_log_gamma(k + 1);
        w->ratio.push_back(l >= -700 ? do_exp_ext(l) : 0);
    }
    return w;
}

// The Esc rule: read at the start of a pass, the answer tested at its end.
bool esc_read(esc_poll *poll) { return poll && poll->read(); }

long double esc_stop(esc_poll *poll)
{
    poll->stopped = true;
    return 0;
}

}  // namespace

namespace {

// J_order(x) by Miller's run, and into *next (when given) J_(order+1)(x)
// from the same run: the two start values of the recurrence to a negative
// order, whose fractional part must be the same exact mu in both.
long double j_miller(long double order, long double x, esc_poll *poll, long double *next)
{
    const long double mu = order - std::floor(order);
    const bool integer_order = mu == 0;
    const int start = miller_start((double)x);

    const normalisation_weights *weights = integer_order ? nullptr : weights_for(mu, start / 2);
    long double above = 0, f = seed;  // F(n+1), F(n)
    long double sum = 0, captured = 0, captured_next = 0;
    for (int n = start; n > 0; n -= 2) {
        bool esc = esc_read(poll);
        if (integer_order) {
            sum = sum + 2 * f;
        } else {
            int k = n / 2;
            if (weights->ratio[k] != 0)
                sum = sum + weights->ratio[k] * (2 * k + mu) * f;
        }
        long double below = 2 * (n + mu) * f / x - above;  // F(n-1)
        if (std::fabs((n - 1) + mu - order) <= window)
            captured = below;
        if (std::fabs((n - 2) + mu - order) <= window)
            captured_next = below;
        long double below2 = 2 * (n - 1 + mu) * below / x - f;  // F(n-2)
        if (std::fabs((n - 2) + mu - order) <= window)
            captured = below2;
        if (std::fabs((n - 3) + mu - order) <= window)
            captured_next = below2;
        above = below;
        f = below2;
        if (esc)
            return esc_stop(poll);
    }
    if (integer_order) {
        if (next)
            *next = captured_next / (sum + f);
        return captured / (sum + f);
    }

    sum = sum + mu * weights->gamma_mu * f;
    long double j = captured / sum, j_next = captured_next / sum;
    long double e = mu * do_log_ext(2 / (long double)x);
    if (e > 700) {
        j = 0;
        j_next = 0;
    } else if (e > -700 && e < 700) {
        j = j / do_exp_ext(e);
        j_next = j_next / do_exp_ext(e);
    }
    if (next)
        *next = j_next;
    return j;
}

}  // namespace

long double do_bessel_j_miller(double v, double x, esc_poll *poll)
{
    return do_bessel_j_miller_ext(v, x, poll);
}

long double do_bessel_j_miller_ext(double v, long double x, esc_poll *poll)
{
    return j_miller(std::fabs(do_typed_order(v)), x, poll, nullptr);
}

void do_bessel_recurrence_keep_weights(bool keep)
{
    keep_weights = keep;
    forget_weights();
}

void do_order_fraction(double a, long double *frac, long double *complement)
{
    const long long unit = 1000000000;  // do_decimal_of_double's units of 1e-9
    long long scaled;
    if (do_decimal_of_double(a, &scaled) && scaled % unit != 0) {
        const long long r = scaled % unit;
        *frac = (long double)r / unit;
        *complement = (long double)(unit - r) / unit;
        return;
    }
    *frac = a - std::floor(a);
    *complement = 1 - *frac;
}

long double do_bessel_recurrence_error(double x)
{
    const long double k = (long double)x / 2 + 10;
    return k * std::log(k) * 0x1p-53L;
}

long double do_typed_order(double v) { return do_decimal_difference(v, 0); }

void do_sin_cos_pi_typed(double v, double *s, double *c)
{
    const double pi_double = 3.141592653589793;
    const double a = std::fabs(v);
    long double frac, complement;
    do_order_fraction(a, &frac, &complement);
    const bool up = frac > 0.5L;
    const double m = up ? std::floor(a) + 1 : std::floor(a);
    const double d = (up ? -(double)complement : (double)frac) * pi_double;
    const double sign = std::fmod(m, 2.0) == 1 ? -1 : 1;
    *s = sign * std::sin(d) * (v < 0 ? -1 : 1);
    *c = sign * std::cos(d);
}

long double do_bessel_j_negative(double v, double x, esc_poll *poll)
{
    return do_bessel_j_negative_ext(v, x, poll);
}

long double do_bessel_j_negative_ext(double v, long double x, esc_poll *poll)
{
    const double a = std::fabs(v);
    long double frac, wl;
    do_order_fraction(a, &frac, &wl);
    long double q;
    long double p = j_miller(wl, x, poll, &q);
    if (poll && poll->stopped)
        return 0;
    const int steps = (int)std::floor(a);
    for (int i = 0; i <= steps; i++) {
        long double r = 2 * (wl - i) / x * p - q;
        q = p;
        p = r;
    }
    return p;
}

long double do_bessel_n_integer(double n, double x, esc_poll *poll)
{
    return do_bessel_n_integer_ext(n, x, poll);
}

long double do_bessel_n_integer_ext(double n, long double x, esc_poll *poll)
{
    const int start = miller_start((double)x);
    long double above = 0, f = seed;  // F(m+1), F(m)
    long double sum = 0, t = 0, u = 0;
    for (int m = start; m > 0; m -= 2) {
        bool esc = esc_read(poll);
        sum = sum + f;
        t = f / (m / 2) - t;
        long double below = 2 * m * f / x - above;  // F(m-1)
        if (m - 1 > 2) {
            int j = (m - 1) / 2;
            u = (m - 1) * below / (j * (j + 1)) - u;
        }
        long double below2 = 2 * (m - 1) * below / x - f;  // F(m-2)
        above = below;
        f = below2;
        if (esc)
            return esc_stop(poll);
    }
    sum = 2 * sum + f;
    const long double j0 = f / sum, j1 = above / sum;
    t = t / sum;
    u = u / sum;

    const long double l = do_log_ext(x / 2);
    const long double n0 = two_over_pi * ((l + euler_gamma) * j0 + 2 * t);
    const int order = (int)std::fabs(n);
    if (order == 0)
        return n0;
    long double prev = n0;
    long double cur = two_over_pi * ((l + euler_gamma - 1) * j1 + u - j0 / x);
    for (int i = 1; i < order; i++) {
        bool esc = esc_read(poll);
        long double next = 2 * i * cur / x - prev;
        prev = cur;
        cur = next;
        if (esc)
            return esc_stop(poll);
    }
    return cur;
}

void do_bessel_j_integer_run(long double x, int top, long double *out)
{
    const long double big = 1e1000L, rescale = 1e-1000L;
    const double xd = (double)x;
    int start = std::max((int)std::ceil(xd), top) + 100 + (int)std::ceil(10 * std::cbrt(xd));
    if (start % 2)
        start++;
    std::vector<long double> f(start + 2);
    f[start + 1] = 0;
    f[start] = seed;
    for (int m = start; m > 0; m--) {
        f[m - 1] = 2 * m * f[m] / x - f[m + 1];
        if (std::fabs(f[m - 1]) > big)
            for (int i = m - 1; i <= start; i++)
                f[i] *= rescale;
    }
    long double sum = 0;
    for (int m = start; m >= 2; m -= 2)
        sum += 2 * f[m];
    sum += f[0];
    for (int m = 0; m <= top; m++)
        out[m] = f[m] / sum;
}
