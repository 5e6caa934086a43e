// The result text of an 80-bit value, as the gamma-zeta kernels write it.
#pragma once

// v * e^lnScale into buffer (100 bytes): "0E+00" (" 0.000000E+00" while
// tabulating) when v is 0, else the shell's signed E-notation with the
// decimal logarithm (ln|v| + lnScale) log10(e) taken as a double. lnScale
// carries a factor too large for 80 bits in the logarithm.
void do_make_result_string_ext(char *buffer, long double v, long double lnScale = 0);
