// The Kelvin functions ber, bei, ker and kei of order 0 <= v <= 10 and
// argument 0 <= x <= 100.
#pragma once

// The four values or statuses into the four 100-byte result strings.
void do_calc_kelvin(double v, double x, char *szBer, char *szBei, char *szKer, char *szKei);

// The four values; a status per ker and kei.
enum kelvin_status {
    KELVIN_NUMBER = 0,
    KELVIN_PLUS_INF = 1,
    KELVIN_MINUS_INF = 2,
    KELVIN_ERROR = 3,
};
struct kelvin_values {
    double ber, bei, ker, kei;
    kelvin_status ker_status, kei_status;
};
// The values the texts are written from: the first tries, and where the
// seven digits of one are not sure, its pair again at a higher precision.
kelvin_values do_kelvin_values(double v, double x);

// The first tries alone, with the estimated bounds of their errors (one for
// ber and bei, one for ker and kei; -1 where there is none: x = 0, and ker
// and kei by the logarithmic series) and the part of each that is what the
// integrals' double sums lost to their roundings (0 for a series): bounded,
// or measured where measured is true.
struct kelvin_first_tries {
    kelvin_values values;
    long double err_ber_bei, err_ker_kei;
    long double lost_ber_bei, lost_ker_kei;
};
kelvin_first_tries do_kelvin_first_tries(double v, double x, bool measured);

// The theta integrals of ber and bei as they stand, before the rotation:
// the real and imaginary parts of J_v(x e^(-pi i / 4)).
void do_kelvin_theta(double v, double x, double &b, double &i);
// The upper limits of the infinite integrals: where x cosh t / sqrt 2 - v t
// (-1 when it falls below -708 first) or x sinh t / sqrt 2 + v t reaches 700.
double do_kelvin_t_limit_cosh(double v, double x);
double do_kelvin_t_limit_sinh(double v, double x);
