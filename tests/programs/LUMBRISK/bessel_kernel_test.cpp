// The J and N kernels: the limits at x = 0, the published figures of the
// integral method, its failure and search cap, and both methods against
// mpmath (reference/bessel.txt) within their accuracy.
#include "bessel_kernel.h"
#include "bessel_precise.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"
#include "bessel_recurrence.h"
#include "order_references.h"

namespace {

using BesselKernel = KernelTextTest;

struct TextCase {
    int neumann, recursion;
    double v, x;
    int tabulating;
    const char *text;
};

const TextCase kTexts[] = {
    // x = 0: the limits, the same in both methods.
    {0, 1, 0, 0, 0, "1E+00"},
    {0, 0, 0, 0, 0, "1E+00"},
    {0, 1, 0, 0, 1, " 1.000000E+00"},
    {0, 1, 2.5, 0, 0, "0E+00"},
    {0, 1, 2.5, 0, 1, " 0.000000E+00"},
    {0, 1, -3, 0, 0, "0E+00"},
    {0, 1, -0.5, 0, 0, "+infinity"},
    {0, 1, -1.5, 0, 0, "-infinity"},
    {0, 0, -2.5, 0, 0, "+infinity"},
    {1, 1, 0, 0, 0, "-infinity"},
    {1, 1, 2.5, 0, 0, "-infinity"},
    {1, 1, -0.5, 0, 0, "0E+00"},
    {1, 0, -1.5, 0, 1, " 0.000000E+00"},
    {1, 1, -1, 0, 0, "+infinity"},
    {1, 1, -2, 0, 0, "-infinity"},
    {1, 1, -0.3, 0, 0, "-infinity"},
    {1, 1, -0.7, 0, 0, "+infinity"},
    {1, 1, -1.3, 0, 0, "+infinity"},
    // The published figures of both methods.
    {0, 1, 0.5, 1, 0, "6.713967E-01"},
    {0, 0, 0.5, 1, 0, "6.713965E-01"},
    {1, 1, 1, 1, 0, "-7.812128E-01"},
    {1, 0, 1, 1, 0, "-7.812126E-01"},
    // The integral up to t = 24.871: the true value (the recursion's).
    {1, 0, 100, 0.0000001, 0, "-3.765766E+885"},
    {1, 1, 100, 0.0000001, 0, "-3.765766E+885"},
    {0, 0, -50.5, 0.0000001, 0, "6.876526E+431"},
    // A tabulation point: the smallest x, a term of exp(-v t) that grows
    // until t = 27.
    {0, 0, -0.5, 1e-10, 0, "7.978846E+04"},
    {1, 0, 0.5, 1e-10, 0, "-7.978846E+04"},
    {1, 0, 100, 1e-10, 0, "-3.765766E+1185"},
    // A half-integer order by reflection: cos v pi is 0, not the double
    // cosine's residue times the huge J_99.5.
    {1, 1, -99.5, 0.0000001, 0, "-3.784902E-884"},
    {1, 1, -0.5, 1e-10, 0, "7.978846E-06"},
    // Negative values while tabulating carry no blank.
    {1, 1, 1, 1, 1, "-7.812128E-01"},
};

TEST_F(BesselKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        std::memset(szResult, 0, sizeof szResult);
        int status = 0;
        do_calc_bessel(c.v, c.x, c.neumann, c.recursion, &status);
        EXPECT_STREQ(szResult, c.text) << (c.neumann ? "N_" : "J_") << c.v << "(" << c.x << ") "
                                       << (c.recursion ? "recursion" : "integrals");
    }
}

// The identities of the recursion: J_-n = (-1)^n J_n and N_-n = (-1)^n N_n
// exactly, as the value is only negated.
TEST(BesselRecursion, NegativeIntegerOrdersAreNegatedExactly)
{
    for (double x : {0.001, 1.0, 3.7, 55.5, 1000.0}) {
        EXPECT_EQ(do_bessel_by_recursion(-1, x, 0), -do_bessel_by_recursion(1, x, 0)) << x;
        EXPECT_EQ(do_bessel_by_recursion(-2, x, 0), do_bessel_by_recursion(2, x, 0)) << x;
        EXPECT_EQ(do_bessel_by_recursion(-3, x, 1), -do_bessel_by_recursion(3, x, 1)) << x;
        EXPECT_EQ(do_bessel_by_recursion(-100, x, 1), do_bessel_by_recursion(100, x, 1)) << x;
    }
}

// An integer order of J has no tail; a half-integer order of N no cosine
// tail.
TEST(BesselIntegrals, TailsSkipped)
{
    int status = 0;
    EXPECT_EQ(do_bessel_by_integrals(2, 3.7, 0, &status), do_bessel_theta_integral(2, 3.7, 0));
    const long double n = do_bessel_by_integrals(1.5, 3.7, 1, &status);
    EXPECT_EQ(n, do_bessel_theta_integral(1.5, 3.7, 1) + do_bessel_tail_plus(1.5, 3.7, &status));
    EXPECT_EQ(status, 0);
}

// The upper limit: the last 0.01-grid point below 700 plus 0.001; at tiny x
// the exp(v t) term of N_100 needs more than 200 passes.
TEST(BesselIntegrals, UpperLimit)
{
    // 0.0000001 sinh t - 100 t reaches 700 at t = 24.8712...
    EXPECT_NEAR(do_bessel_t_limit(-100, 0.0000001), 24.871, 1e-9);
    // With the old cap of 200 passes the search stopped at t = 20.
    EXPECT_NEAR(do_bessel_t_limit(-100, 0.0000001, 200), 20.0, 1e-9);
    // 100 t + 0.0000001 sinh t reaches 700 near t = 7.
    EXPECT_NEAR(do_bessel_t_limit(100, 0.0000001), 6.991, 1e-9);
    // x sinh t alone: sinh t = 700 at t = 7.2442...
    EXPECT_NEAR(do_bessel_t_limit(0, 1), 7.241, 1e-9);
}

// The only failure: an exponent below -4000, out of reach within the
// limits; forced with an order far beyond them.
TEST_F(BesselKernel, ErrorWhenTheExponentFallsBelowTheFloor)
{
    EXPECT_EQ(do_bessel_t_limit(-50000, 1), -1);
    int status = 0;
    EXPECT_EQ(do_bessel_tail_minus(-50000.5, 1, 0, &status), 0);
    EXPECT_EQ(status, BESSEL_ERROR);
    status = 0;
    do_calc_bessel(-50000.5, 1, 0, 0, &status);
    EXPECT_STREQ(szResult, "ERROR");
    // N: the exp(v t) tail is not evaluated after a failure.
    status = 0;
    do_calc_bessel(-50000.3, 1, 1, 0, &status);
    EXPECT_STREQ(szResult, "ERROR");
}

std::vector<order_reference> references() { return read_order_references(REFERENCE_DIR "/bessel.txt", "N"); }

// The local amplitude sqrt(J^2 + N^2) of the fixture's pair at (v, x).
long double amplitude(const std::vector<order_reference> &refs, double v, double x)
{
    long double sum = 0;
    for (const auto &r : refs)
        if (r.v == v && r.x == x)
            sum = sum + r.value * r.value;
    return std::sqrt(sum);
}

// The recursion: a relative 1e-12, and near a zero of the function 2e-13 of
// the local amplitude sqrt(J^2 + N^2), the accuracy of the
// Miller runs at non-integer orders (N next to an integer order as well:
// where the reflection formula would lose more, its higher precision).
TEST(BesselRecursion, AgainstMpmath)
{
    const auto refs = references();
    ASSERT_FALSE(refs.empty());
    for (const auto &r : refs) {
        const long double got = do_bessel_by_recursion(r.v, r.x, r.second_kind);
        const long double tol = 1e-12L * std::fabs(r.value) + 2e-13L * amplitude(refs, r.v, r.x);
        EXPECT_LE(std::fabs(got - r.value), tol)
            << (r.second_kind ? "N_" : "J_") << r.v << "(" << r.x << ") got " << (double)got << " want "
            << (double)r.value;
    }
}

// The integrals: every value within 1e-5 relative (where the integrals
// cancel the recursion gives it), an integer order of J also within 1e-13
// absolute (no tail). x up to 100 keeps the test short.
TEST(BesselIntegrals, AgainstMpmath)
{
    int checked = 0;
    for (const auto &r : references()) {
        if (r.x > 100)
            continue;
        const bool exact = !r.second_kind && integer(r.v);
        int status = 0;
        const long double got = do_bessel_by_integrals(r.v, r.x, r.second_kind, &status);
        EXPECT_EQ(status, 0);
        long double tol = 1e-5L * std::fabs(r.value);
        if (exact)
            tol = std::min(tol, 1e-13L);
        EXPECT_LE(std::fabs(got - r.value), tol)
            << (r.second_kind ? "N_" : "J_") << r.v << "(" << r.x << ") got " << (double)got << " want "
            << (double)r.value;
        checked++;
    }
    EXPECT_GT(checked, 50);
}

// The grids of reference/cancellation.txt (mpmath): N by recursion within
// 1e-4 of an integer order ("near") and just beyond it ("beside"), and
// values by integrals whose integrals cancel ("cancel"), each shows
// mpmath's text.
TEST_F(BesselKernel, CancellationGridsShowMpmathsText)
{
    int seen = 0;
    for (const auto &row : read_fixture_rows(REFERENCE_DIR "/cancellation.txt")) {
        const std::string &tag = field(row, 0);
        int neumann = 1, recursion = 1;
        std::size_t at = 1;
        if (tag == "cancel") {
            neumann = field(row, 1) == "N";
            recursion = 0;
            at = 2;
        } else if (tag != "near" && tag != "beside") {
            continue;
        }
        const double v = to_double(field(row, at)), x = to_double(field(row, at + 1));
        const std::string got = shown(0, [&] {
            int status = 0;
            do_calc_bessel(v, x, neumann, recursion, &status);
        });
        EXPECT_EQ(got, field(row, at + 2)) << tag << " " << (neumann ? "N_" : "J_") << v << "(" << x << ")";
        seen++;
    }
    EXPECT_GT(seen, 0);
}

// Where the integrals' size S stays below 8 |value| ("keep" rows) the
// integrals' own value is kept: the sum of the pieces, within 1e-5
// relative of mpmath.
TEST(BesselIntegrals, KeptBelowTheCancellationRatio)
{
    int seen = 0;
    for (const auto &row : read_fixture_rows(REFERENCE_DIR "/cancellation.txt", "keep")) {
        const int neumann = field(row, 1) == "N";
        const double v = to_double(field(row, 2)), x = to_double(field(row, 3));
        const long double want = to_ext(field(row, 4));
        int status = 0;
        const long double got = do_bessel_by_integrals(v, x, neumann, &status);
        long double pieces = do_bessel_theta_integral(v, x, neumann);
        int piece_status = 0;
        if (!neumann) {
            if (!integer(v))
                pieces = pieces + do_bessel_tail_minus(v, x, 0, &piece_status);
        } else {
            if (std::fmod(2 * v, 2.0) == 0 || !integer(2 * v))
                pieces = pieces + do_bessel_tail_minus(v, x, 1, &piece_status);
            pieces = pieces + do_bessel_tail_plus(v, x, &piece_status);
        }
        EXPECT_EQ(status, 0);
        EXPECT_EQ(got, pieces) << (neumann ? "N_" : "J_") << v << "(" << x << ")";
        EXPECT_LE(std::fabs(got - want), 1e-5L * std::fabs(want)) << (neumann ? "N_" : "J_") << v << "(" << x << ")";
        seen++;
    }
    EXPECT_GT(seen, 0);
}

// N of a non-integer order next to a zero and next to an integer order: the
// reflection formula's estimated error passes the readme's bound there, so
// the value is the one the recurrences give at the higher working precision
// (the points of the issue that brought it: each within 2e-14 of the
// amplitude, and the interpolation in the order it replaced missed them).
TEST(BesselRecursion, NextToAZeroNearAnIntegerOrderTheHigherPrecisionGivesN)
{
    const struct {
        double v, x;
    } points[] = {{53.000172, 327.93174}, {10.000137, 151.2521}, {32.000217, 160.95784},
                  {-71.00017, 93.006586}, {-5.99976, 38.013901}, {-5.999906, 38.013638},
                  {4.9999, 153.07149},    {50.999922, 742.01876}};
    for (const auto &p : points) {
        long double precise = 0;
        ASSERT_TRUE(do_bessel_n_precise(p.v, p.x, &precise)) << p.v << " " << p.x;
        EXPECT_EQ(do_bessel_by_recursion(p.v, p.x, 1), precise) << p.v << " " << p.x;
    }
}

}  // namespace
