// The points of a tabulation over a range.
#pragma once

// The step between two points: (max - min) / divisions, in double.
double do_tab_step(double dMin, double dMax, int nDiv);

// Point j of nDiv divisions: j x step + min, computed in extended precision
// and stored as a double. The last point (j = nDiv) is exactly the maximum,
// and no point leaves [min, max] whatever the rounding of the step.
double do_tab_point(int j, int nDiv, double dMin, double dMax, double step);

// The point moved to exactly 0 where -step/10 <= point <= step/10 (0.1 the
// double, the bound in 80 bits), else the point itself.
double do_tab_snap_zero(double point, double step);

// The point moved to the integer n next to it where |point - n| <= 5e-12 and
// lo <= n <= hi, else the point itself. A point j x step + min that is an
// integer but for the rounding of the step lies within a few units of 2^-52
// of it (2e-14 at 100), while the points of limits of nine characters in at
// most 1000 divisions that are not integers lie at least 1e-10 away from one:
// a function evaluated at the exact integer (a pole, an exact zero) then
// reads it there, and the row's label loses its trailing point.
double do_tab_snap_integer(double point, double lo, double hi);

// A program's point rule (tab_desc::pfnTabPoint): point j as
// do_tab_point_decimal, moved to exactly 0 within a tenth of the step
// (do_tab_snap_zero), so that the row of the middle of a symmetric range
// reads "0" where the limits are no decimals of at most twelve places too.
double do_tab_point_snap_zero(int j, int nDiv, double dMin, double dMax);

// Point j as do_tab_point, but where both limits stand for decimals (typed)
// and the step is a whole number of units of 1e-12 (limits of at most nine
// places in a number of divisions that divides 1000, as the dialogs offer):
// the double nearest the exact decimal
// min + j (max - min) / nDiv, which has at most three places more than the
// limits, so that the decimal the point stands for (do_decimal12_of_double)
// is the row's own rather than the rounding of the step's sum; elsewhere
// do_tab_point's value. The shell's rule for every row of a range (a
// program without a rule of its own), so that a row's value is the
// function at the decimal the row shows.
double do_tab_point_decimal(int j, int nDiv, double dMin, double dMax);
