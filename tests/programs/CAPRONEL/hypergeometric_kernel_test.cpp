// The hypergeometric kernels: the texts the program promises, the cases its
// window cannot reach, and a sweep of both modes against mpmath
// (reference/hypergeometric.txt).
#include "hypergeometric_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "discrete_reference.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using HypergeometricKernel = KernelTextTest;

struct TextCase {
    int tail;
    int M, N, s, n;
    int tabulating;
    const char *text;
    int status;
};

const TextCase kTexts[] = {
    // The window's start: M = N = s = n = 1.
    {0, 1, 1, 1, 1, 0, "5E-01", 0},
    {1, 1, 1, 1, 1, 0, "5E-01", 0},
    {0, 5, 5, 5, 5, 0, "3.968254E-03", 0},
    {1, 5, 5, 5, 5, 0, "3.968254E-03", 0},
    {1, 5, 5, 5, 5, 1, "3.968254E-03", 0},
    {1, 5, 5, 5, 1, 0, "9.960317E-01", 0},
    // Every sample holds at least three marked items: the whole distribution.
    {1, 2, 10, 5, 3, 0, "1E+00", 0},
    {1, 2, 10, 5, 3, 1, "1.000000E+00", 0},
    {0, 100, 50, 60, 30, 0, "2.995339E-04", 0},
    {1, 100, 50, 60, 30, 0, "4.056825E-04", 0},
    {0, 10000, 10000, 10000, 5000, 0, "1.128337E-02", 0},
    {1, 10000, 10000, 10000, 5000, 0, "5.056417E-01", 0},
    {0, 10000, 10000, 10000, 5100, 0, "2.066897E-04", 0},
    {1, 10000, 10000, 10000, 5100, 0, "2.443676E-03", 0},
    {0, 10000, 10000, 20000, 10000, 0, "1E+00", 0},
    {1, 10000, 10000, 20000, 10000, 0, "1E+00", 0},
    {0, 10000, 1, 10000, 1, 0, "9.999E-01", 0},
    {1, 10000, 1, 10000, 1, 0, "9.999E-01", 0},
    {1, 10000, 1, 10000, 1, 1, "9.999000E-01", 0},
    // Beyond the window's conditions: s - n > M in a term; a tail with
    // s < n; a tail with n > N, where no term is valid.
    {0, 2, 10, 9, 3, 0, "ERROR", 1},
    {1, 5, 5, 3, 4, 0, "ERROR", 1},
    {1, 20, 3, 10, 5, 0, "ERROR", 1},
    // A tabulation's list past its end: s beyond M + N, n beyond N.
    {0, 1, 1, 3, 1, 1, "ERROR", 1},
    {1, 1, 1, 3, 1, 1, "ERROR", 1},
    {0, 5, 3, 4, 4, 1, "ERROR", 1},
    {1, 5, 3, 4, 4, 1, "ERROR", 1},
    // The single term of a tail with s = n beyond N.
    {1, 5, 3, 4, 4, 0, "ERROR", 1},
};

TEST_F(HypergeometricKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        std::memset(szResult, 0, sizeof szResult);
        const int status = c.tail ? do_calc_hypergeometric_tail(c.M, c.N, c.s, c.n)
                                  : do_calc_hypergeometric_term(c.M, c.N, c.s, c.n);
        EXPECT_STREQ(szResult, c.text) << (c.tail ? "tail " : "term ") << c.M << " " << c.N
                                       << " " << c.s << " " << c.n << " tab=" << c.tabulating;
        EXPECT_EQ(status, c.status) << c.text;
    }
}

// The three coefficients are sums of 2i, 2(s - i) and 2s library logarithms,
// each addition rounding by half an ulp of a partial sum below
// s log10(M + N).
long double term_tolerance(int M, int N, int s)
{
    return 1e-14L + 4.0L * s * (s * std::log10((double)(M + N)) + 1) * 1.2e-16L;
}

struct Args {
    int M, N, s, n;
};

Args args_of(const discrete_row &r)
{
    return {std::atoi(r.args[0].c_str()), std::atoi(r.args[1].c_str()),
            std::atoi(r.args[2].c_str()), std::atoi(r.args[3].c_str())};
}

TEST_F(HypergeometricKernel, TermAgreesWithMpmath)
{
    for (const auto &r : read_discrete_rows(REFERENCE_DIR "/hypergeometric.txt", "term", 4)) {
        const Args a = args_of(r);
        expect_discrete_reference(do_hypergeometric_term(a.M, a.N, a.s, a.n), r.where,
                                  r.log10_value, r.text, term_tolerance(a.M, a.N, a.s));
    }
}

TEST_F(HypergeometricKernel, TailAgreesWithMpmath)
{
    for (const auto &r : read_discrete_rows(REFERENCE_DIR "/hypergeometric.txt", "tail", 4)) {
        const Args a = args_of(r);
        // Each pass leaves out less than 1e-12 of the sum.
        expect_discrete_reference(do_hypergeometric_tail(a.M, a.N, a.s, a.n), r.where,
                                  r.log10_value, r.text, 1e-12L + term_tolerance(a.M, a.N, a.s));
    }
}

// The term's logarithm as its checks and three sums give it, for each index
// of a tail, against the hand-made sum in the stated order.
TEST(HypergeometricTermLog, ChecksInOrderAndThreeSums)
{
    double L = 99;
    EXPECT_FALSE(do_log10_hypergeometric_term(10, 5, 8, 6, &L));   // i > N
    EXPECT_FALSE(do_log10_hypergeometric_term(10, 5, 8, -1, &L));  // i < 0
    EXPECT_FALSE(do_log10_hypergeometric_term(2, 5, 8, 4, &L));    // s - i > M
    EXPECT_FALSE(do_log10_hypergeometric_term(10, 5, 3, 4, &L));   // s - i < 0
    EXPECT_FALSE(do_log10_hypergeometric_term(1, 5, 7, 5, &L));    // s > M + N
    EXPECT_EQ(L, 99);
    ASSERT_TRUE(do_log10_hypergeometric_term(3000, 2000, 2500, 1100, &L));
    double want = do_log10_binomial(2000, 1100);
    want += do_log10_binomial(3000, 1400);
    want -= do_log10_binomial(5000, 2500);
    EXPECT_EQ(L, want);
}

}  // namespace

namespace {

// The tail's coefficients come from caches; the sum of the terms with the
// plain sums gives the same double.
struct Plain {
    int M, N, s;
};

double plain_term_log(int i, const void *context)
{
    const auto *h = static_cast<const Plain *>(context);
    double L = 0;
    do_log10_hypergeometric_term(h->M, h->N, h->s, i, &L);
    return L;
}

bool plain_valid(int i, const void *context)
{
    const auto *h = static_cast<const Plain *>(context);
    double L;
    return do_log10_hypergeometric_term(h->M, h->N, h->s, i, &L);
}

term_ratio plain_ratio(int j, int step, const void *context)
{
    const auto *h = static_cast<const Plain *>(context);
    return do_hypergeometric_ratio(h->M, h->N, h->s, j, step);
}

TEST(HypergeometricTail, SameSumAsThePlainCoefficients)
{
    const struct {
        Plain h;
        int n;
    } cases[] = {{{10000, 10000, 10000}, 1}, {{10000, 10000, 10000}, 5100}, {{100, 50, 60}, 30},
                 {{4000, 200, 2100}, 3},     {{7, 6000, 3000}, 2995},         {{2, 10, 5}, 3}};
    for (const auto &c : cases) {
        const Plain &h = c.h;
        const int n = c.n;
        const decade_sum_terms terms{plain_term_log, plain_valid, plain_ratio, &h};
        const int mode = (int)std::floor((double)((long double)(h.s * h.N) / (h.M + h.N)));
        const discrete_outcome plain =
            do_decade_aligned_sum(terms, n > mode ? n : mode, h.s, mode - 1, n);
        const discrete_outcome got = do_hypergeometric_tail(h.M, h.N, h.s, n);
        EXPECT_EQ(got.kind, plain.kind) << h.M << " " << h.N << " " << h.s << " " << n;
        EXPECT_EQ(got.L, plain.L) << h.M << " " << h.N << " " << h.s << " " << n;
    }
}

}  // namespace
