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
