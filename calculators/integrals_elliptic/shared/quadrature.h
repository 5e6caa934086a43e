// The trapezoid rule as the integral programs take it.
#pragma once

// h/2 times the sum of f(0) .. f(n), the two ends once and every interior
// point twice; f(i) is the integrand at the i-th point. The 80-bit sum.
template <class F>
long double do_trapezoid(int n, long double h, F f)
{
    long double sum = f(0) + f(n);
    for (int i = 1; i < n; i++)
        sum = sum + 2 * f(i);
    return sum * h / 2;
}
