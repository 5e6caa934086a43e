// The logarithmic integral li(x) = Ei(ln x) for 0 < x <= 10000.
#pragma once

// li(x) with its failure flag (the series routines ran out).
struct logint_value {
    long double v;
    int bErrorLi;
};

// li(x) for x != 1 by the series mode (bSeriesMode 1) or by integration (0).
logint_value do_logint_value(double x, int bSeriesMode);

// c = ln x. From 1/2 to 2, where li depends sharply on c next to its pole
// at x = 1 and next to its zero at 1.4513692, the 80-bit log1p of x - 1,
// with x - 1 taken from the decimal the user typed (exact); elsewhere the
// library's double log.
long double do_logint_c(double x);

// Kernel entry of both modes: li(x) into szResult, "-infinity" for x = 1,
// "ERROR" when a series ran out.
void do_calc_logint(double x, int bSeriesMode);

// Ei(c) by the asymptotic sum (c <= -13) and by the power series (|c| < 13);
// the flag set on failure.
long double do_logint_asymptotic(long double c, int *bErrorLi);
long double do_logint_series(long double c, int *bErrorLi);
// Ei(c) = gamma + ln|c| + the integral of (e^t - 1) / t over [0, c].
long double do_logint_ein_integral(long double c);
// Ei(c) = -(the integral of e^-u / u over [|c|, 300]), for c < 0.
long double do_logint_e1_integral(long double c);
