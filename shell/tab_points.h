// The points of a tabulation over a range.
#pragma once

// The step between two points: (max - min) / divisions, in double.
double do_tab_step(double dMin, double dMax, int nDiv);

// Point j of nDiv divisions: j x step + min, computed in extended precision
// and stored as a double. The last point (j = nDiv) is exactly the maximum,
// and no point leaves [min, max] whatever the rounding of the step.
double do_tab_point(int j, int nDiv, double dMin, double dMax, double step);
