#include "tab_points.h"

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

double do_tab_point_snap_zero(int j, int nDiv, double dMin, double dMax)
{
    const double step = do_tab_step(dMin, dMax, nDiv);
    const double point = do_tab_point(j, nDiv, dMin, dMax, step);
    const long double tenth = 0.1 * (long double)step;
    return -tenth <= point && point <= tenth ? 0.0 : point;
}
