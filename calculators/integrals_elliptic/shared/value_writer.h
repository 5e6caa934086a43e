// Writing a computed value into a result string, the output rule the
// integral and elliptic-function programs share.
#pragma once

// The decimal logarithm of a value v > 0, as a double, for the formatter.
using log10_fn = double (*)(long double v);

// ln v by the 80-bit do_log_ext, times log10 e, the product rounded to a double.
double do_log10_by_log_ext(long double v);
// ln v by the library's double log, times log10 e in double precision.
double do_log10_by_library_log(long double v);

enum value_sign {
    VALUE_UNSIGNED = 0,  // the program's results are never negative
    VALUE_SIGNED = 1,    // results carry a sign; while tabulating a blank before a non-negative one
};

// v into the 100-byte result string buffer:
//   v not a finite number: "ERROR";
//   v = 0: "0E+00", while tabulating "0.000000E+00" (" 0.000000E+00" when signed);
//   v > 0: the formatter with L = log10_of(v);
//   v < 0: the formatter with L = log10_of(-v) and the minus sign when signed,
//          "ERROR" when unsigned.
void do_write_value(char *buffer, long double v, log10_fn log10_of, value_sign sign);
