// Owen's T function and the 80-bit arctangent it uses.
#pragma once

// arctan x in (-pi/2, pi/2) for any x.
long double do_atan_ext(long double x);

// T(h, a) = (1/(2 pi)) integral from 0 to a of
//           exp(-h^2 (1 + x^2) / 2) / (1 + x^2) dx,  h != 0, a >= 0.
// -1 when the series needs more than 1000 terms or a normal tail fails.
long double do_owen_t(long double h, long double a);

// Whether do_owen_t (h, a) would return its failure mark, without the normal
// tails of its reflection where they cannot fail (|argument| <= 3, where
// only the continued fraction at 3 enters).
bool do_owen_t_fails(long double h, long double a);
