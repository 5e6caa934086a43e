// The Kelvin functions again at a higher working precision, where the
// kernel's own error estimate says that the seven digits of its first try
// are in doubt (next to a zero, and ber and bei of a non-integer order next
// to x = 10, where the trapezoid rule's end-point error reaches them).
#pragma once

// Adds term, the k-th term of a series in i q, to re + i im: i^k turns it
// to +re, +im, -re, -im in turn. For the 80-bit sums and the precise ones.
template <class T>
void do_add_turned(int k, const T &term, T &re, T &im)
{
    switch (k % 4) {
    case 0: re += term; break;
    case 1: im += term; break;
    case 2: re -= term; break;
    default: im -= term; break;
    }
}

// ber_v(x) and bei_v(x) by the ascending series at the precision its
// largest term asks for, v and x the decimals they stand for; need_ber and
// need_bei name the values whose relative error the precision is raised
// for. False (ber and bei untouched) where 2048 bits do not suffice.
bool do_kelvin_ber_bei_precise(double v, double x, bool need_ber, bool need_bei, double &ber, double &bei);

// ker_v(x) and kei_v(x) from the ascending series of K_v at the precision
// the cancellation asks for (for an integer order, the series with
// logarithmic terms), v and x the decimals they stand for; need_ker and
// need_kei as above. False (ker and kei untouched) where 2048 bits do not
// suffice.
bool do_kelvin_ker_kei_precise(double v, double x, bool need_ker, bool need_kei, double &ker, double &kei);
