// The formula line of the Fresnel integral programs:
// "As(x) = integral from 0 to x of sin( pi t^e / 2 ) dt" (and its Ac twin)
// with its limits, integral sign and pi, the exponent left to the program.
#pragma once

#include "painters.h"

// Where a program draws the exponent of t: the right end of "t", the
// heights of the first text and of the tail.
struct fresnel_line_anchors {
    int xt, h, h2;
};

// The line from x0 at y 20 in Helv 16/700: lead ("As(x) =    sin(") with
// the integral from 0 to x in the gap w = width of szW ("As(x) =  "), four
// blanks holding pi, "t", one blank for the exponent, then tail
// (" / 2 ) dt").
fresnel_line_anchors do_paint_fresnel_line(Canvas &dc, int x0, const char *lead, const char *szW,
                                           const char *tail);
