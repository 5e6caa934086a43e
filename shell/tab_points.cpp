#include "tab_points.h"

#include <cmath>

double do_tab_step(double dMin, double dMax, int nDiv) { return (dMax - dMin) / nDiv; }

double do_tab_point(int j, int nDiv, double dMin, double dMax, double step)
{
    if (j >= nDiv)
        return dMax;
    double point = (double)((long double)j * (long double)step + (long double)dMin);
    if (point > dMax)
        point = dMax;
    if (point < dMin)
        point = dMin;
    return point;
}

double do_tab_snap_zero(double point, double step)
{
    const long double tenth = 0.1 * (long double)step;
    return -tenth <= point && point <= tenth ? 0.0 : point;
}

double do_tab_snap_integer(double point, double lo, double hi)
{
    const double n = std::round(point);
    // Exact: point and n lie within a factor of two of each other.
    return lo <= n && n <= hi && std::fabs(point - n) <= 5e-12 ? n : point;
}

double do_tab_point_snap_zero(int j, int nDiv, double dMin, double dMax)
{
    const double step = do_tab_step(dMin, dMax, nDiv);
    return do_tab_snap_zero(do_tab_point(j, nDiv, dMin, dMax, step), step);
}
