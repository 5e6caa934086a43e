// The points of a tabulation over a range.
#pragma once

// The step between two points: (max - min) / divisions, in double.
double do_tab_step(double dMin, double dMax, int nDiv);

// Point j of nDiv divisions: j x step + min, computed in extended precision
// and stored as a double. The last point (j = nDiv) is exactly the maximum,
// and no point leaves [min, max] whatever the rounding of the step.
double do_tab_point(int j, int nDiv, double dMin, double dMax, double step);

// A program's point rule (tab_desc::pfnTabPoint): point j as above, moved to
// exactly 0 where -step/10 <= point <= step/10 (0.1 the double, the bound in
// 80 bits), so that the row of the middle of a symmetric range reads "0".
double do_tab_point_snap_zero(int j, int nDiv, double dMin, double dMax);
