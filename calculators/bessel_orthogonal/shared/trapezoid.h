// The trapezoid sum of the Bessel-family integrals: the points 0 ... panels
// of g summed in 80 bits, the end points once and the inner ones twice
// (h / 2 times it is the trapezoid value).
#pragma once

template <class F>
long double do_trapezoid_sum(int panels, const F &g)
{
    long double sum = 0;
    for (int i = 0; i <= panels; i++) {
        const long double gi = g(i);
        sum = sum + ((i == 0 || i == panels) ? gi : 2 * gi);
    }
    return sum;
}
