// Computing a value again at a higher working precision: MPFR numbers
// through Boost.Multiprecision, the precision raised until what the
// computation loses to cancellation leaves the value enough bits. Header
// only: a program that uses it links MPFR itself.
#pragma once

#include <mpfr.h>

#include <boost/multiprecision/mpfr.hpp>
#include <cmath>
#include <deque>

#include "input.h"

// An MPFR number of the current default precision, without expression
// templates.
using precise_real =
    boost::multiprecision::number<boost::multiprecision::mpfr_float_backend<0>, boost::multiprecision::et_off>;

// The first working precision, in bits.
constexpr int precise_start_bits = 128;
// The bits a value must keep beyond those its computation loses: 2^-67 is
// about 7e-21, below a unit of the last place of the 80-bit format.
constexpr int precise_kept_bits = 67;

// Runs step(bits) with precise_real's default precision set to bits (as
// decimal digits, rounded up, plus two), from start_bits on (a caller that
// can estimate the loss beforehand starts at what it asks for). step
// computes its value, keeps it where the caller can take it, and returns
// the bits that value lost, or a negative number where it failed. A loss
// that leaves precise_kept_bits ends the run with true; a larger one runs
// step again at the loss plus precise_kept_bits plus 13 bits, until that
// would pass max_bits (false). A failure gives false. The default precision
// is restored either way.
template <class Step>
bool do_at_rising_precision(int max_bits, Step step, int start_bits = precise_start_bits)
{
    const unsigned saved = precise_real::default_precision();
    int bits = start_bits;
    bool ok = false;
    for (;;) {
        precise_real::default_precision((unsigned)std::ceil(bits * 0.30103) + 2);
        const double loss = step(bits);
        if (!(loss >= 0))
            break;
        if (loss + precise_kept_bits <= bits) {
            ok = true;
            break;
        }
        bits = (int)std::ceil(loss) + precise_kept_bits + 13;
        if (bits > max_bits)
            break;
    }
    precise_real::default_precision(saved);
    return ok;
}

// x - offset, x taken as the decimal of at most twelve places it stands for
// (a typed value or a tabulation row's, do_decimal12_of_double), rounded
// once to u's precision; else the double x less offset, rounded. True for
// the decimal.
inline bool do_precise_decimal(mpfr_ptr u, double x, long offset)
{
    long long units;
    if (!do_decimal12_of_double(x, &units)) {
        mpfr_set_d(u, x, MPFR_RNDN);
        mpfr_sub_si(u, u, offset, MPFR_RNDN);
        return false;
    }
    // Units of 1e-12 (below 4e18), exact, then one division at u's precision.
    mpfr_set_si(u, (long)(units - offset * 1000000000000LL), MPFR_RNDN);
    mpfr_div_ui(u, u, 1000000000000UL, MPFR_RNDN);
    return true;
}

// An MPFR number of a given precision that clears itself, for code that
// calls MPFR directly.
struct mpfr_value {
    mpfr_t v;
    explicit mpfr_value(mpfr_prec_t bits) { mpfr_init2(v, bits); }
    ~mpfr_value() { mpfr_clear(v); }
    mpfr_value(const mpfr_value &) = delete;
    mpfr_value &operator=(const mpfr_value &) = delete;
};

// n MPFR numbers of one precision, cleared with the array.
class mpfr_values {
  public:
    mpfr_values(size_t n, mpfr_prec_t bits)
    {
        for (size_t i = 0; i < n; i++)
            v_.emplace_back(bits);
    }
    mpfr_ptr operator[](size_t i) { return v_[i].v; }

  private:
    std::deque<mpfr_value> v_;
};

// do_precise_decimal as a precise_real of the current default precision.
inline precise_real do_precise_decimal_value(double x, long offset = 0)
{
    precise_real r;
    do_precise_decimal(r.backend().data(), x, offset);
    return r;
}

// pi at the current default precision, MPFR's own.
inline precise_real do_precise_pi()
{
    precise_real pi;
    mpfr_const_pi(pi.backend().data(), MPFR_RNDN);
    return pi;
}
