// The negative binomial kernels: the texts the program promises, the
// coefficient's sums, and a sweep of both modes against mpmath
// (reference/negative_binomial.txt).
#include "negative_binomial_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "discrete_reference.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using NegativeBinomialKernel = KernelTextTest;

struct TextCase {
    int tail;
    double x;
    int n;
    double p;
    int tabulating;
    const char *text;
};

const TextCase kTexts[] = {
    {0, 2.5, 3, 0.4, 0, "1.434409E-01"},
    {0, 2, 0, 0.5, 0, "2.5E-01"},
    {0, 2, 0, 0.5, 1, "2.500000E-01"},
    {0, 1, 1000, 0.001, 0, "3.676954E-04"},
    {0, 1000, 1000, 0.5, 0, "8.919506E-03"},
    {0, 1000, 1, 0.999999, 0, "9.990005E-04"},
    {0, 0.000001, 1, 0.5, 0, "4.999997E-07"},
    {0, 1000, 0, 0.000001, 0, "1E-6000"},
    {0, 1000, 1000, 0.999999, 0, "1.023052E-5400"},
    // n = 0: the whole distribution, without computing.
    {1, 2, 0, 0.5, 0, "1E+00"},
    {1, 1000, 0, 0.000001, 1, "1.000000E+00"},
    {1, 1, 1, 0.5, 0, "5E-01"},
    {1, 1, 1, 0.5, 1, "5.000000E-01"},
    // The lower pass: one minus the sum of i = 4 .. 0.
    {1, 10, 5, 0.5, 0, "9.102173E-01"},
    // The upper pass from the split point itself.
    {1, 2.5, 3, 0.4, 0, "5.87639E-01"},
    // A lower sum far below 1E-10.
    {1, 1000, 1000, 0.001, 0, "1E+00"},
    {1, 1000, 1000, 0.001, 1, "1.000000E+00"},
    // Terms falling like 1/i: 20001 of them leave the last above 1e-8 of
    // the first (the true tail is 6.312849E-03).
    {1, 0.001, 1000, 0.000001, 0, "NOT CONVERGED"},
    {1, 0.001, 1000, 0.000001, 1, "NOT CONVERGED"},
    {1, 1, 1000, 0.001, 0, "3.676954E-01"},
    {1, 1000, 1000, 0.5, 0, "5E-01"},
    {1, 1000, 1, 0.999999, 0, "9.995007E-04"},
    {1, 0.000001, 1, 0.5, 0, "6.931469E-07"},
    {1, 1000, 1000, 0.999999, 0, "1.023054E-5400"},
};

TEST_F(NegativeBinomialKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        std::memset(szResult, 0, sizeof szResult);
        const int status = c.tail ? do_calc_nb_tail(c.x, c.n, c.p) : do_calc_nb_term(c.x, c.n, c.p);
        EXPECT_STREQ(szResult, c.text) << (c.tail ? "tail " : "term ") << c.x << " " << c.n << " "
                                       << c.p << " tab=" << c.tabulating;
        // A status word is the row's answer, never the end of a list.
        EXPECT_EQ(status, 0) << c.text;
    }
}

TEST(NegativeBinomialCoefficient, TwoSumsOnDoubleCounters)
{
    EXPECT_EQ(do_log10_nb_coefficient(2.5, 0), 0.0);
    EXPECT_EQ(do_log10_nb_coefficient(2.5, 0.5), 0.0);
    EXPECT_NEAR(do_log10_nb_coefficient(2.5, 3), std::log10(6.5625), 1e-15);
    // 1400 roundings of partial sums below 1700.
    EXPECT_NEAR(do_log10_nb_coefficient(1, 700), 0.0, 2e-10);
    double sum = 0;
    for (int d = 0; d < 900; d++)
        sum += std::log10(0.37 + d);
    for (int e = 1; e <= 900; e++)
        sum -= std::log10((double)e);
    EXPECT_EQ(do_log10_nb_coefficient(0.37, 900), sum);
}

// The term's logarithm: 2n + 2 double additions of partial sums below
// n log10(x + n) + x |log10 p| + n |log10(1 - p)|; 1 - p rounded to a
// double moves each of the n logarithms of it by 2.4e-17 at most; the
// double p is off by up to 1.1e-16 of the decimal typed (the reference's),
// which x log10 p carries as x 4.8e-17.
long double term_tolerance(double x, int n, double p)
{
    const long double size = n * std::log10(x + n + 1) + x * std::fabs(std::log10(p)) +
                             n * std::fabs(std::log10(1 - p)) + 1;
    return 1e-14L + (2.0L * n + 2) * size * 1.2e-16L + n * 2.5e-17L + x * 4.8e-17L;
}

// A tail adds up to 20001 terms whose logarithms carry the rounding of their
// own long sums, which averages out in the sum, and its passes leave out
// less than 1e-12 of it: the readme's 1e-9 relative (4.4e-10 in log10) for
// both, whatever a pass ending at its first small term would leave out (the
// fixture's trunc).
const long double kTailRounding = 4.4e-10L;

TEST_F(NegativeBinomialKernel, TermAgreesWithMpmath)
{
    for (const auto &r : read_discrete_rows(REFERENCE_DIR "/negative_binomial.txt", "term", 3)) {
        const double x = std::atof(r.args[0].c_str()), p = std::atof(r.args[2].c_str());
        const int n = std::atoi(r.args[1].c_str());
        expect_discrete_reference(do_nb_term(x, n, p), r.where, r.log10_value, r.text,
                                  term_tolerance(x, n, p));
    }
}

TEST_F(NegativeBinomialKernel, TailAgreesWithMpmath)
{
    for (const auto &r : read_discrete_rows(REFERENCE_DIR "/negative_binomial.txt", "tail", 3)) {
        const double x = std::atof(r.args[0].c_str()), p = std::atof(r.args[2].c_str());
        const int n = std::atoi(r.args[1].c_str());
        const discrete_outcome got = do_nb_tail(x, n, p);
        if (r.text == "NOT_CONVERGED") {
            EXPECT_EQ(got.kind, DISCRETE_NOT_CONVERGED) << r.where;
            continue;
        }
        expect_discrete_reference(got, r.where, r.log10_value, r.text,
                                  kTailRounding + term_tolerance(x, n, p));
    }
}

}  // namespace

namespace {

// A tail's coefficients come from positive sums carried from term to term
// and subtractions of neighbouring terms side by side: the doubles of the
// plain two sums, to the bit.
TEST(NegativeBinomialCoefficient, CarriedAndSideBySideGiveTheSameDoubles)
{
    for (double x : {0.0000000001, 0.37, 1.0, 17.3, 1000.0}) {
        std::vector<double> positive{0.0};
        for (int d = 0; d < 1100; d++)
            positive.push_back(positive.back() + std::log10(x + (double)d));
        for (int k0 : {0, 1, 5, 333, 1000 - 15}) {
            double block[LOG10_LANES];
            for (int j = 0; j < LOG10_LANES; j++)
                block[j] = positive[k0 + j];
            do_subtract_log10_factorials(block, k0, LOG10_LANES);
            for (int j = 0; j < LOG10_LANES; j++)
                ASSERT_EQ(block[j], do_log10_nb_coefficient(x, k0 + j)) << x << " " << k0 + j;
        }
    }
}

}  // namespace

namespace {

struct CapCase {
    double x;
    int n;
    double p;
    bool bound_holds;  // log10(n / (n + 20000)) + 20000 log10(1 - p) > -7
};

// The early "NOT CONVERGED": where the bound holds, the full upper pass
// (20001 terms) indeed ends at its cap, also right at the bound's edge
// (log10 B = -6.91 for n = 1, p = 0.0003; -6.88 for n = 1000,
// p = 0.00064) and for x as large as the split allows; where it does not
// hold the tail sums as before, and such passes stop (x = 1, n = 1000,
// p = 0.001 after 18 413 terms) or not. Run once against the summed tail at
// 1000 random points (p from 1e-7 to 1e-2, x from 1e-10 to 1000, n 0 ...
// 1000; 448 of them answered by the bound): the same texts everywhere.
const CapCase kCapCases[] = {
    {0.000001, 1, 0.00001, true},
    {0.000001, 999, 0.00001, true},
    {0.000001, 1, 0.0003, true},
    {0.0006, 1, 0.0003, true},
    {0.6, 1000, 0.00064, true},
    {0.001, 1000, 0.000001, true},
    {0.000001, 1, 0.00033, false},
    {1, 1000, 0.001, false},
    {0.5, 20, 0.1, false},
};

TEST(NegativeBinomialTail, CapReachedWithoutSumming)
{
    for (const CapCase &c : kCapCases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.n << " " << c.p);
        EXPECT_EQ(do_nb_upper_pass_cannot_stop(c.n, c.p), c.bound_holds);
        const discrete_outcome full = do_nb_upper_pass(c.x, c.n, c.p);
        const discrete_outcome tail = do_nb_tail(c.x, c.n, c.p);
        if (c.bound_holds) {
            EXPECT_EQ(full.kind, DISCRETE_NOT_CONVERGED);
        }
        EXPECT_EQ(tail.kind, full.kind);
        EXPECT_EQ(tail.L, full.L);
    }
    EXPECT_FALSE(do_nb_upper_pass_cannot_stop(0, 0.00001));  // n = 0: exactly 1 elsewhere
}

}  // namespace
