// The zero search and its function values: the zeros against mpmath
// (reference/zeros.txt, the zero the walk reaches), the start rules, the
// integral method, the guards and the Esc rule.
#include "zero_search.h"
#include "zero_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "bessel_recurrence.h"
#include "counting_poll.h"
#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"
#include "shown_text.h"

namespace {

using ZeroKernel = KernelTextTest;

zero_method method(int neumann, int recursion, esc_poll *poll = nullptr, int cap = 2000)
{
    return {neumann, recursion, cap, poll};
}

// By recursion every digit, against the zero the walk reaches.
TEST_F(ZeroKernel, RecursionAgainstMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/zeros.txt");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const int neumann = field(row, 0) == "N";
        const double v = to_double(field(row, 1));
        const int n = std::stoi(field(row, 2));
        std::memset(szResult, 0, sizeof szResult);
        int status = 0;
        do_calc_bessel_zero(v, n, method(neumann, 1), &status);
        EXPECT_STREQ(szResult, field(row, 3).c_str()) << field(row, 0) << " v=" << field(row, 1) << " n=" << n;
        EXPECT_EQ(status, 0);
    }
}

// By integrals: J of an integer order (no tail) gives the same texts; N and
// other orders lie within 1e-6 relative (the tails' error of about 1e-7
// moves the zero in its seventh digit).
TEST_F(ZeroKernel, Integrals)
{
    struct integral_case {
        int neumann;
        double v;
        int n;
        const char *text;  // from reference/zeros.txt
        int exact;
    };
    const integral_case cases[] = {
        {0, 0, 1, "2.404826E+00", 1},  {0, 1, 1, "3.831706E+00", 1},  {0, -3, 1, "6.380162E+00", 1},
        {1, 0, 1, "8.93577E-01", 0},   {1, 0.5, 1, "1.570796E+00", 0}, {0, 0.5, 1, "3.141593E+00", 0},
        {1, -0.3, 1, "4.237722E-01", 0}, {0, -0.5, 1, "1.570796E+00", 0}, {1, 2.5, 1, "3.959528E+00", 0},
    };
    for (const auto &c : cases) {
        std::memset(szResult, 0, sizeof szResult);
        int status = 0;
        do_calc_bessel_zero(c.v, c.n, method(c.neumann, 0), &status);
        EXPECT_EQ(status, 0);
        if (c.exact)
            EXPECT_STREQ(szResult, c.text) << c.v;
        else
            EXPECT_NEAR((double)shown_log10(szResult), (double)shown_log10(c.text), 1e-6 / std::log(10.0) + 3e-7)
                << (c.neumann ? "N v=" : "J v=") << c.v << " got " << szResult;
    }
}

// The start rules: McMahon's value, the fits, and the index of a negative
// order.
TEST(ZeroStart, Rules)
{
    // J_20, n = 1: the walk starts at about 25.69, above the first zero
    // (25.417).
    EXPECT_NEAR(do_zero_start(20, 1, 0) - 0.2, 25.69, 0.01);
    // J_-1/2: mu - 1 = 0, so the start is beta itself: pi/2, and pi for N
    // (whose index is 2).
    EXPECT_DOUBLE_EQ(do_mcmahon_zero_negative(0.5, 1, 0), std::acos(-1.0) / 2);
    EXPECT_NEAR(do_mcmahon_zero_negative(0.5, 2, 1), std::acos(-1.0), 1e-15);
    // The fits: N of a small order, J_-w of 0.5 <= w < 1.
    EXPECT_DOUBLE_EQ(do_zero_start(0.25, 1, 1), 1.348 * 0.25 + 0.9043);
    EXPECT_DOUBLE_EQ(do_zero_start_negative(0.95, 1, 0), -6.4783 * 0.95 + 6.4783);
    EXPECT_DOUBLE_EQ(do_zero_start_negative(0.45, 1, 0), do_mcmahon_zero_negative(0.45, 1, 0));
    // J_-0.99: the start lies below 0.2 + 1e-5, and the walk starts at 1e-5.
    EXPECT_LT(do_zero_start_negative(0.99, 1, 0), 0.2 + 1e-5);
    // The index: J n + floor(w); N one more when frac(w) >= 1/2.
    EXPECT_EQ(do_zero_index_negative(0.3, 1, 0), 1);
    EXPECT_EQ(do_zero_index_negative(0.3, 1, 1), 1);
    EXPECT_EQ(do_zero_index_negative(1.3, 2, 1), 3);
    EXPECT_EQ(do_zero_index_negative(0.5, 1, 1), 2);
    EXPECT_EQ(do_zero_index_negative(2.5, 3, 0), 5);
    EXPECT_EQ(do_zero_index_negative(2.5, 3, 1), 6);
}

// The first zero of J_-0.99 lies near 0.2, below the 0.2 that a walk in
// absolute steps would begin under its start: the walk in units of x finds
// it.
TEST_F(ZeroKernel, WalkBelowOne)
{
    int status = 0;
    const double z = do_find_zero(-0.99, 1, method(0, 1), &status);
    EXPECT_EQ(status, 0);
    EXPECT_GT(z, 1e-5);
    EXPECT_LT(std::fabs((double)do_bessel_j_negative(0.99, z)), 1e-8);
}

// The zeros n = 1 ... 100 of one order, as a tabulation lists them, rise
// strictly, and each lies where the function changes sign (the n-th zero,
// not a later one twice): orders whose lowest zeros McMahon's value
// overshoots, small negative orders with a zero below 1, and a zero below
// 1e-5.
TEST_F(ZeroKernel, ZerosOverNRise)
{
    const struct {
        int neumann;
        double v;
    } orders[] = {{0, 100}, {1, 100}, {0, 20}, {1, 30}, {0, -99.5}, {1, -99.5}, {0, -1.99}, {1, -1.49},
                  {1, -0.499999}, {0, -50.99999}, {1, -0.3}, {0, 0}};
    for (const auto &o : orders) {
        double last = 0;
        for (int n = 1; n <= 100; n++) {
            int status = 0;
            const double z = do_find_zero(o.v, n, method(o.neumann, 1), &status);
            ASSERT_EQ(status, 0);
            // Consecutive zeros lie at least about 2.4 apart above x = 1.
            EXPECT_GT(z, last + (last >= 1 ? 2.0 : 0.0)) << (o.neumann ? "N" : "J") << o.v << " n=" << n;
            last = z;
        }
    }
}

// "NOT CONVERGED" after the evaluation cap; "ERROR" from a guard of the
// exponential tails: forced with an order beyond the limits, whose exponent
// passes 703 within the last 0.001 of its limit, and met within them by a
// zero below about 1e-5 (N_-0.499999, 3.141515E-06), where the limit's 200
// steps end past the level; the search by integrals then shows the
// recursion's zero.
TEST_F(ZeroKernel, Statuses)
{
    int status = 0;
    do_calc_bessel_zero(0, 1, method(0, 1, nullptr, 5), &status);
    EXPECT_EQ(status, ZERO_NOT_CONVERGED);
    EXPECT_STREQ(szResult, "NOT CONVERGED");

    status = 0;
    EXPECT_EQ(do_zero_tail_plus(10000, 1, &status, nullptr), 0);
    EXPECT_EQ(status, ZERO_ERROR);
    status = 0;
    EXPECT_EQ(do_zero_tail_minus(-10000, 1, 0, &status, nullptr), 0);
    EXPECT_EQ(status, ZERO_ERROR);

    status = 0;
    EXPECT_EQ(do_zero_tail_minus(0.499999, 3.1415e-6, 0, &status, nullptr), 0);
    EXPECT_EQ(status, ZERO_ERROR);
    const struct {
        double v;
        const char *text;
    } tiny[] = {{-0.499999, "3.141515E-06"}, {-0.499998, "6.282891E-06"}};
    for (const auto &c : tiny) {
        for (int recursion : {0, 1}) {
            std::memset(szResult, 0, sizeof szResult);
            status = 0;
            do_calc_bessel_zero(c.v, 1, method(1, recursion), &status);
            EXPECT_EQ(status, ZERO_OK) << c.v << " recursion " << recursion;
            EXPECT_STREQ(szResult, c.text) << c.v << " recursion " << recursion;
        }
    }
}

// A half-odd order of N skips the cosine tail, whose factor would be the
// double cosine's residue, not 0.
TEST(ZeroValues, HalfOddOrderCosineTail)
{
    int status = 0;
    const double tail = do_zero_tail_minus(0.5, 2, 1, &status, nullptr);
    EXPECT_NE(tail, 0);
    EXPECT_LT(std::fabs(tail), 1e-15);
}

// Esc: a poll that answers at once stops each routine on its first pass.
TEST_F(ZeroKernel, EscAtOnce)
{
    int status = 0;
    {
        counting_poll poll(1);
        EXPECT_EQ(do_zero_theta_integral(1, 2, 0, &poll), 0);
        EXPECT_TRUE(poll.stopped);
        EXPECT_EQ(poll.reads, 1);
    }
    {
        counting_poll poll(1);
        EXPECT_EQ(do_zero_t_limit(1, 2, &poll), 0);
        EXPECT_TRUE(poll.stopped);
    }
    {
        counting_poll poll(1);
        EXPECT_EQ(do_zero_tail_minus(0.5, 2, 0, &status, &poll), 0);
        EXPECT_TRUE(poll.stopped);
        EXPECT_EQ(poll.reads, 1);
    }
    {
        counting_poll poll(1);
        EXPECT_EQ(do_bessel_j_miller(0.5, 2, &poll), 0);
        EXPECT_TRUE(poll.stopped);
    }
    // The entry leaves szResult untouched.
    std::strcpy(szResult, "earlier");
    counting_poll poll(1);
    do_calc_bessel_zero(2.5, 3, method(1, 0, &poll), &status);
    EXPECT_TRUE(poll.stopped);
    EXPECT_STREQ(szResult, "earlier");
}

// A poll that answers during a later evaluation stops the walk there, with
// nothing written; the closing loop of J_-w polls nothing.
TEST_F(ZeroKernel, EscLater)
{
    counting_poll count;
    int status = 0;
    do_find_zero(2.5, 1, method(0, 1, &count), &status);
    ASSERT_GT(count.reads, 100);
    std::strcpy(szResult, "earlier");
    counting_poll poll(count.reads / 2);
    do_calc_bessel_zero(2.5, 1, method(0, 1, &poll), &status);
    EXPECT_TRUE(poll.stopped);
    EXPECT_EQ(poll.reads, count.reads / 2);
    EXPECT_STREQ(szResult, "earlier");

    // N next to an integer order, every value of the walk at the higher
    // working precision (one read each): a stop halfway ends it there too.
    for (double v : {7.9999998, -74.99999}) {
        counting_poll all;
        const double z = do_find_zero(v, 20, method(1, 1, &all), &status);
        ASSERT_GT(all.reads, 10) << v;
        counting_poll half(all.reads / 2);
        EXPECT_EQ(do_find_zero(v, 20, method(1, 1, &half), &status), 0) << v;
        EXPECT_TRUE(half.stopped) << v;
        EXPECT_EQ(half.reads, all.reads / 2) << v;
        EXPECT_GT(z, 0) << v;
    }

    counting_poll miller, negative;
    do_bessel_j_miller(0.5, 3, &miller);
    do_bessel_j_negative(0.5, 3, &negative);
    // Both start values of the negative order come from one Miller run.
    EXPECT_EQ(negative.reads, miller.reads);
}

}  // namespace
