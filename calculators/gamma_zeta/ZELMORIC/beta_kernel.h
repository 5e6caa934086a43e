// The beta function B(p,q) and the incomplete beta function B(x,p,q) =
// integral from 0 to x of t^(p-1) (1-t)^(q-1) dt, carried as logarithms so
// that values far below the double range print. b(x,p,q) = B(p,q) -
// B(x,p,q) is B(1-x,q,p): the caller swaps the arguments.
#pragma once

// The continued fraction's value as its natural logarithm ln |F|, with the
// two ways it can fail.
struct beta_cf {
    double lnF;
    int bCfError;        // no convergence in 10000 steps, a zero denominator, or F not finite
    int bCfNonPositive;  // F <= 0 (lnF = ln |F|, or -10000 for F = 0)
    int nSteps;
};

// ln |F| of F = 1/(1 + d(0)/(1 + e(1)/(1 + d(1)/(1 + ...)))), so that
// B(x,p,q) = x^p (1-x)^q F / p, for 0 < x < 1, 0 < p, q <= 500. Pure.
beta_cf do_beta_cf(double x, double p, double q);

// The logarithm of a fraction value F: scaled by 0.1 or 10 into
// [1e-300, 1e300] before the double logarithm, the powers of 10 added
// back. F <= 0 sets bCfNonPositive (F = 0 gives -10000); an F that is
// infinite or not a number sets bCfError.
beta_cf do_log_of_fraction(long double F);

// How the incomplete beta function came out.
enum beta_part_kind {
    BETA_PART_LOG = 0,    // V holds its decimal logarithm
    BETA_PART_ZERO,       // exactly 0 (x = 0)
    BETA_PART_COMPLETE,   // x = 1: B(p,q) itself (V = log10 e times the kept ln B)
    BETA_PART_ERROR,      // the fraction failed, or the mirrored part was e^10000 or more
    BETA_PART_NONPOSITIVE,  // the fraction's value was not positive
};

struct beta_part {
    beta_part_kind kind;
    double V;
    int bDirect;  // 1: the fraction of (x, p, q); 0: B(p,q) minus the mirrored one
    // ln of the B(p,q) the ratio divides by: the run's dLnBetaPQ, but
    // beside a complement taken at a higher working precision the B(p,q) of
    // that precision, whose ratio then keeps the value's accuracy.
    double dLnWhole;
};

// B(x,p,q) for 0 <= x <= 1 and 0 < p, q <= 500, with xc = 1 - x as the
// caller formed it exactly from the decimal typed (next to x = 1 the power
// (1 - x)^q raises the 5e-10 of a binary 1 - 0.9999999 to the q-th), and
// dLnBetaPQ the ln B(p,q) the run keeps (the value at x = 1). Pure.
beta_part do_beta_incomplete_log10(double x, double xc, double p, double q, double dLnBetaPQ);

// The kernel entry: B(p,q) (bIncomplete 0) or B(x,p,q) (bIncomplete 1,
// xc = 1 - x exact) into szValue, its ratio to B(p,q) into szRatio. In the incomplete mode
// on the first row (bFirstRow 1: a Calculation or a tabulation's first row)
// it computes ln B(p,q) into dLnBetaPQ and writes B(p,q) into szBetaPQ;
// later rows keep both. In the complete mode szRatio is written on the
// first row only. Buffers of 100 bytes.
void do_calc_beta(double x, double xc, double p, double q, int bIncomplete, int bFirstRow, double &dLnBetaPQ,
                  char *szValue, char *szRatio, char *szBetaPQ);
