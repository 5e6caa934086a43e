// The binomial kernels: the texts the program promises, and a sweep of both
// modes against mpmath (reference/binomial.txt).
#include "binomial_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "discrete_reference.h"
#include "format.h"
#include "input.h"
#include "kernel_fixture.h"

namespace {

using BinomialKernel = KernelTextTest;

struct TextCase {
    int tail;
    int n, k;
    double p;
    int tabulating;
    const char *text;
    int status;
};

const TextCase kTexts[] = {
    {0, 10, 3, 0.5, 0, "1.171875E-01", 0},
    {0, 10, 3, 0.5, 1, "1.171875E-01", 0},
    {0, 1, 1, 0.3, 0, "3E-01", 0},
    {0, 1, 0, 0.3, 0, "7E-01", 0},
    {0, 1, 0, 0.3, 1, "7.000000E-01", 0},
    {0, 10000, 10000, 0.0000001, 0, "1E-70000", 0},
    {0, 10000, 5000, 0.5, 0, "7.978646E-03", 0},
    // (1E-7)^10000 exactly: 1 - p from the decimal typed.
    {0, 10000, 0, 0.9999999, 0, "1E-70000", 0},
    {0, 10000, 10000, 0.9999999, 0, "9.990005E-01", 0},
    // An index outside 0 .. n.
    {0, 5, 6, 0.5, 0, "ERROR", 1},
    {0, 5, -1, 0.5, 1, "ERROR", 1},
    // A tabulation's n = 0 row: the empty product.
    {0, 0, 0, 0.3, 1, "1.000000E+00", 0},
    // The whole distribution, without a sum.
    {1, 1, 0, 0.3, 0, "1E+00", 0},
    {1, 10000, 0, 0.5, 1, "1.000000E+00", 0},
    {1, 10, 5, 0.5, 0, "6.230469E-01", 0},
    {1, 10, 8, 0.5, 0, "5.46875E-02", 0},
    {1, 10, 8, 0.5, 1, "5.468750E-02", 0},
    {1, 10000, 1, 0.5, 0, "1E+00", 0},
    {1, 10000, 1, 0.5, 1, "1.000000E+00", 0},
    {1, 10000, 5001, 0.5, 0, "4.960107E-01", 0},
    {1, 5000, 100, 0.01, 0, "2.484831E-10", 0},
    {1, 10000, 10000, 0.5, 0, "5.012373E-3011", 0},
    {1, 10000, 10000, 0.0000001, 0, "1E-70000", 0},
    // k above n leaves no term to sum.
    {1, 5, 6, 0.5, 0, "ERROR", 1},
};

TEST_F(BinomialKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        std::memset(szResult, 0, sizeof szResult);
        const int status = c.tail ? do_calc_binomial_tail(c.n, c.k, c.p)
                                  : do_calc_binomial_term(c.n, c.k, c.p);
        EXPECT_STREQ(szResult, c.text) << (c.tail ? "tail " : "term ") << c.n << " " << c.k
                                       << " " << c.p << " tab=" << c.tabulating;
        EXPECT_EQ(status, c.status) << c.text;
    }
}

// A term's logarithm is a sum of 2k + 2 doubles, each addition rounding by
// half an ulp of a partial sum no larger than size; 1 - p is rounded to a
// double (2^-54 at most), which moves each of the n - k logarithms of it by
// 2.4e-17.
long double term_tolerance(int n, int k, double p)
{
    const long double size = std::log10((double)n + 1) * k + k * std::fabs(std::log10(p)) +
                             (n - k) * std::fabs(std::log10(1 - p)) + 1;
    return 1e-14L + (2.0L * k + 2) * size * 1.2e-16L + (n - k) * 2.5e-17L;
}

TEST_F(BinomialKernel, TermAgreesWithMpmath)
{
    for (const auto &r : read_discrete_rows(REFERENCE_DIR "/binomial.txt", "term", 3)) {
        const int n = std::atoi(r.args[0].c_str()), k = std::atoi(r.args[1].c_str());
        const double p = std::atof(r.args[2].c_str());
        expect_discrete_reference(do_binomial_term(n, k, p), r.where, r.log10_value, r.text,
                                  term_tolerance(n, k, p));
    }
}

TEST_F(BinomialKernel, TailAgreesWithMpmath)
{
    for (const auto &r : read_discrete_rows(REFERENCE_DIR "/binomial.txt", "tail", 3)) {
        const int n = std::atoi(r.args[0].c_str()), k = std::atoi(r.args[1].c_str());
        const double p = std::atof(r.args[2].c_str());
        // Each pass leaves out less than 1e-12 of the sum.
        expect_discrete_reference(do_binomial_tail(n, k, p), r.where, r.log10_value, r.text,
                                  1e-12L + term_tolerance(n, n, p) + term_tolerance(n, 0, p));
    }
}

}  // namespace

namespace {

// The tail's coefficients come from a cache; the sum of the terms with the
// plain two sums gives the same double.
struct Plain {
    int n;
    double p;
};

double plain_term_log(int i, const void *context)
{
    const auto *np = static_cast<const Plain *>(context);
    return do_log10_binomial_term(np->n, i, np->p);
}

term_ratio plain_ratio(int j, int step, const void *context)
{
    const auto *np = static_cast<const Plain *>(context);
    return do_binomial_ratio(np->n, np->p, (double)do_decimal_difference(1, np->p), j, step);
}

TEST(BinomialTail, SameSumAsThePlainCoefficients)
{
    const struct {
        int n, k;
        double p;
    } cases[] = {{10000, 1, 0.5}, {10000, 5001, 0.5}, {5000, 100, 0.01}, {10999, 3, 0.77},
                 {40, 39, 0.25}, {10, 5, 0.5}};
    for (const auto &c : cases) {
        const Plain np{c.n, c.p};
        const decade_sum_terms terms{plain_term_log, nullptr, plain_ratio, &np};
        const int mode = (int)std::floor(c.n * c.p);
        const discrete_outcome plain =
            do_decade_aligned_sum(terms, c.k > mode ? c.k : mode, c.n, mode - 1, c.k);
        const discrete_outcome got = do_binomial_tail(c.n, c.k, c.p);
        EXPECT_EQ(got.kind, plain.kind) << c.n << " " << c.k;
        EXPECT_EQ(got.L, plain.L) << c.n << " " << c.k;
    }
}

}  // namespace
