// Bessel function values of the zero search by integrals
//
// Formula:
//   J_v(x) = (1/pi) int_0^pi cos(x sin th - v th) dth
//            - (sin v pi / pi) int_0^inf exp(-x sinh t - v t) dt,
//   N_v(x) = (1/pi) int_0^pi sin(x sin th - v th) dth
//            - (cos v pi / pi) int_0^inf exp(-x sinh t - v t) dt
//            - (1/pi) int_0^inf exp(v t - x sinh t) dt.
//
// Method: the trapezoid rule in doubles with the library's functions and
// pi = acos(-1): 2000 m panels, m = min(max(trunc(|v| + 1), trunc(x / pi)),
// 200) over [0, pi], the argument reduced by fmod(., 2 pi); the infinite
// integrals cut at the 0.001-grid limit where |x sinh t -+ v t| reaches 700
// (the stepping search, 200 passes, no failure level) and summed over
// 2000 min(max(trunc(|v| + 1), trunc(x + 1)), 200) panels. An exponent of
// magnitude 703 or more, or a running sum outside (1e-308, 1e308), is an
// error. Each inner point is added twice. Every loop reads the Esc poll at
// the start of a pass and, when it answered yes, stops at its end.
//
// Domain: |v| <= 100, 0 < x (the zeros searched lie below 400).
//
// Accuracy: as the integral method of J and N: about 1e-15 of the
// integrals' size for the theta integral, about 1e-7 relative for the
// tails; a zero found from them lies within 1e-6 relative of the true one.
#include "zero_values.h"

#include <algorithm>
#include <cmath>

#include "limit_search.h"

namespace {

const double pi = std::acos(-1.0);

bool esc_read(esc_poll *poll) { return poll && poll->read(); }

double esc_stop(esc_poll *poll)
{
    poll->stopped = true;
    return 0;
}

int panel_factor(double v, double other)
{
    return std::min(std::max((int)std::trunc(std::fabs(v) + 1), (int)std::trunc(other)), 200);
}

// h S / (2 pi) of the trapezoid of exp(-e), e = x sinh t + c t, up to the
// limit; 0 with *status set, or after Esc.
double tail(double v, double c, double x, int *status, esc_poll *poll)
{
    double t = do_zero_t_limit(c, x, poll);
    if (poll && poll->stopped)
        return 0;
    t = do_t_limit_cut(t);
    const int panels = 2000 * panel_factor(v, x + 1);
    const double h = t / panels;
    double sum = 0;
    for (int i = 0; i <= panels; i++) {
        const bool esc = esc_read(poll);
        const double e = x * std::sinh(i * h) + c * h * i;
        if (std::fabs(e) >= 703) {
            *status = ZERO_ERROR;
            return 0;
        }
        const double term = std::exp(-e);
        sum = sum + term;
        if (i > 0 && i < panels)
            sum = sum + term;
        if (std::fabs(sum) <= 1e-308 || std::fabs(sum) >= 1e308) {
            *status = ZERO_ERROR;
            return 0;
        }
        if (esc)
            return esc_stop(poll);
    }
    return h * sum / (2 * pi);
}

}  // namespace

double do_zero_theta_integral(double v, double x, int f, esc_poll *poll)
{
    const int panels = 2000 * panel_factor(v, std::fabs(x) / pi);
    const double h = pi / panels;
    double sum = 0;
    for (int i = 0; i <= panels; i++) {
        const bool esc = esc_read(poll);
        const double a = std::fmod(x * std::sin(i * h) - v * h * i, 2 * pi);
        const double term = f == 0 ? std::cos(a) : std::sin(a);
        sum = sum + term;
        if (i > 0 && i < panels)
            sum = sum + term;
        if (esc)
            return esc_stop(poll);
    }
    return h * sum / (2 * pi);
}

double do_zero_t_limit(double a, double b, esc_poll *poll)
{
    auto exponent = [a, b](double t) -> long double {
        return std::fabs(b * (std::exp(t) - std::exp(-t)) * 0.5 + a * t);
    };
    t_limit_search search = make_t_limit_search(exponent, 200);
    search.poll = poll;
    return do_t_limit_search(search);
}

double do_zero_tail_minus(double v, double x, int f, int *status, esc_poll *poll)
{
    const double s = tail(v, v, x, status, poll);
    const double factor = f == 0 ? std::sin(v * pi) : std::cos(v * pi);
    return -factor * s;
}

double do_zero_tail_plus(double v, double x, int *status, esc_poll *poll) { return -tail(v, -v, x, status, poll); }
