// The standard normal quantile by a rational approximation.
#pragma once

// z with Phi(z) = p for 0 < p < 1 (negative for p < 0.5, exactly 0 at 0.5).
long double do_normal_quantile(long double p);
