// Bernoulli numbers at a higher working precision, for the sums that the
// gamma-zeta programs compute again with MPFR (through Boost.Multiprecision)
// where 80 bits cannot keep their digits.
//
// B_n comes from the same tangent-number triangle as do_bernoulli_number,
// B_n = (-1)^(n/2 - 1) n T_(n-1) / (2^n (2^n - 1)), but in exact integers:
// the fraction is exact, and its numerator, its denominator and their
// quotient are each rounded once to the current precision of precise_real
// (within two units of its last place). Header only, like rising_precision.h: a program
// that uses it links MPFR itself.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <vector>

#include "rising_precision.h"

// B_n as an exact fraction: B_n = num / den.
struct bernoulli_fraction {
    boost::multiprecision::cpp_int num;
    boost::multiprecision::cpp_int den;
};

// B_0 ... B_200 (B_1 = +1/2), built once by the tangent-number triangle.
inline const std::vector<bernoulli_fraction> &do_bernoulli_fractions()
{
    using boost::multiprecision::cpp_int;
    static std::vector<bernoulli_fraction> table;
    if (!table.empty())
        return table;
    const int nMax = 200;
    table.resize(nMax + 1, {0, 1});
    table[0] = {1, 1};
    table[1] = {1, 2};
    std::vector<cpp_int> T(nMax + 1, 0);
    T[1] = 1;
    cpp_int P = 1;
    for (int i = 2; i <= nMax; i++) {
        for (int j = 1; j <= i - 1; j++)
            T[j - 1] = j * T[j];
        T[i - 1] = 0;
        for (int m = i; m >= 2; m--)
            T[m] = T[m - 2] + T[m];
        if (i % 2 == 0) {
            P = 4 * P;
            table[i].num = T[0];
            table[i].num *= (i % 4 == 0) ? -i : i;
            table[i].den = (P - 1) * P;
        }
    }
    return table;
}

// B_n (0 <= n <= 200) rounded once to the current precision of precise_real.
inline precise_real do_bernoulli_precise(int n)
{
    const bernoulli_fraction &b = do_bernoulli_fractions()[n];
    precise_real num, den;
    mpfr_set_str(num.backend().data(), b.num.str().c_str(), 10, MPFR_RNDN);
    mpfr_set_str(den.backend().data(), b.den.str().c_str(), 10, MPFR_RNDN);
    return num / den;
}
