/*
 * Computes tabulation points. do_tab_point adds j steps to the minimum in long double and clamps
 * the result to the range. do_tab_point_decimal replaces that value with the exact decimal point
 * when both limits are decimals of at most twelve places and their spread divides evenly. The snap
 * helpers move a point that is almost 0, or almost an integer, to that exact value.
 */
#include "tab_points.h"

#include <cmath>
#include <cstdio>

#include "input.h"

double do_tab_step(double dMin, double dMax, int nDiv) { return (dMax - dMin) / nDiv; }

double do_tab_point(int j, int nDiv, double dMin, double dMax, double step)
{
    // The last row returns dMax itself, so a rounded step cannot move it.
    if (j >= nDiv)
        return dMax;
    double point = (double)((long double)j * (long double)step + (long double)dMin);
    // Clamping keeps each point inside [dMin, dMax] even when the step was rounded up.
    if (point > dMax)
        point = dMax;
    if (point < dMin)
        point = dMin;
    return point;
}

double do_tab_snap_zero(double point, double step)
{
    const long double tenth = 0.1 * (long double)step;
    // With a step of 0.1 the bound is 0.01, so a point such as 1e-17 becomes exactly 0.0.
    return -tenth <= point && point <= tenth ? 0.0 : point;
}

double do_tab_snap_integer(double point, double lo, double hi)
{
    // For example, 2.999999999999 lies 1e-12 from 3, so it becomes 3 when 3 is within [lo, hi].
    const double n = std::round(point);
    // Exact: point and n lie within a factor of two of each other.
    return lo <= n && n <= hi && std::fabs(point - n) <= 5e-12 ? n : point;
}

double do_tab_point_snap_zero(int j, int nDiv, double dMin, double dMax)
{
    const double step = do_tab_step(dMin, dMax, nDiv);
    return do_tab_snap_zero(do_tab_point_decimal(j, nDiv, dMin, dMax), step);
}

double do_tab_point_decimal(int j, int nDiv, double dMin, double dMax)
{
    long long lo, hi;
    const double point = do_tab_point(j, nDiv, dMin, dMax, do_tab_step(dMin, dMax, nDiv));
    // do_tab_point's value is kept when nDiv <= 0, when a limit is not a twelve-place decimal,
    // when the spread is not a multiple of nDiv, or when j is outside 0..nDiv.
    if (nDiv <= 0 || !do_decimal12_of_double(dMin, &lo) || !do_decimal12_of_double(dMax, &hi) ||
        (hi - lo) % nDiv != 0 || j < 0 || j > nDiv)
        return point;
    // Units of 1e-12, below 4e18: the point is exact, and the text of its
    // decimal reads as the nearest double.
    const long long v = lo + j * ((hi - lo) / nDiv);
    const long long unit = 1000000000000LL;
    // For example, -1 to 1 in 4 divisions gives v = -5e11 at j = 1, so whole is 0 and frac is
    // 500000000000, which prints as "-0.500000000000".
    const long long whole = (v < 0 ? -v : v) / unit, frac = (v < 0 ? -v : v) % unit;
    char text[48];
    std::snprintf(text, sizeof text, "%s%lld.%012lld", v < 0 ? "-" : "", whole, frac);
    // Parsing the text gives the double nearest the exact decimal.
    return do_atof_c(text);
}
