// The J and N recurrences: the figures of the zero search, mpmath values
// (reference/bessel.txt), the symmetry of integer orders and the Esc rule.
#include "bessel_recurrence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "counting_poll.h"
#include "fixture_rows.h"

namespace {

const std::string kFixture = REFERENCE_DIR "/bessel.txt";

enum routine { J_MILLER, J_NEGATIVE, N_INTEGER };

long double call(routine r, double v, double x, esc_poll *poll = nullptr)
{
    switch (r) {
    case J_MILLER:
        return do_bessel_j_miller(v, x, poll);
    case J_NEGATIVE:
        return do_bessel_j_negative(v, x, poll);
    case N_INTEGER:
        break;
    }
    return do_bessel_n_integer(v, x, poll);
}

long double relative(long double got, long double want) { return std::fabs((got - want) / want); }

TEST(BesselRecurrence, FiguresToTwelveDigits)
{
    const struct {
        routine r;
        double v, x;
        long double value;
    } cases[] = {
        {J_MILLER, 0.5, 1, 0.671396707142L},     // sqrt(2/pi) sin 1
        {J_NEGATIVE, 0.5, 1, 0.431098868018L},   // sqrt(2/pi) cos 1
        {J_NEGATIVE, 1.5, 2, -0.395623281359L},
        {N_INTEGER, 0, 1, 0.0882569642157L},
        {N_INTEGER, 1, 1, -0.781212821300L},
        {N_INTEGER, 2, 1, -1.65068260682L},
    };
    for (const auto &c : cases)
        EXPECT_LE(relative(call(c.r, c.v, c.x), c.value), 5e-12L) << c.r << " v=" << c.v << " x=" << c.x;
}

// Non-integer negative orders go through do_bessel_j_negative; negative
// integer orders are (-1)^n J_n, the sign being the caller's.
long double j_by_order(double v, double x)
{
    if (v >= 0)
        return do_bessel_j_miller(v, x);
    if (v == std::floor(v)) {
        long double j = do_bessel_j_miller(v, x);
        return std::fmod(-v, 2) != 0 ? -j : j;
    }
    return do_bessel_j_negative(v, x);
}

TEST(BesselRecurrence, AgainstMpmath)
{
    auto rows = read_fixture_rows(kFixture);
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        double v = to_double(field(row, 1)), x = to_double(field(row, 2));
        long double want = to_ext(field(row, 3)), scale = to_ext(field(row, 4));
        long double got = field(row, 0) == "J" ? j_by_order(v, x) : do_bessel_n_integer(v, x);
        long double error = std::fabs(got - want);
        // Near a zero in the oscillating range the local amplitude sets the scale.
        long double allowed = 1e-12L * std::fabs(want);
        if (x > std::fabs(v))
            allowed = std::fmax(allowed, 1e-14L * scale);
        EXPECT_LE(error, allowed) << field(row, 0) << " v=" << field(row, 1) << " x=" << field(row, 2)
                                  << " got " << (double)got << " relative " << (double)relative(got, want);
    }
}

TEST(BesselRecurrence, IntegerOrdersKeepTheirSymmetryAndAreAlwaysCaptured)
{
    for (double n : {1.0, 2.0, 7.0, 100.0})
        for (double x : {1e-10, 1.0, 300.0}) {
            EXPECT_EQ(do_bessel_j_miller(-n, x), do_bessel_j_miller(n, x)) << n << " " << x;
            EXPECT_EQ(do_bessel_n_integer(-n, x), do_bessel_n_integer(n, x)) << n << " " << x;
        }
    EXPECT_LE(relative(do_bessel_j_miller(100, 1e-10), 8.4527258e-1189L), 1e-7L);
    EXPECT_LE(relative(do_bessel_n_integer(100, 1e-10), -3.7657662e+1185L), 1e-7L);
}

// The normalisation weights kept between calls change no value: 1100
// Miller runs and 660 runs down to negative orders, over ten fractional parts
// (more than are kept, so kept ones are replaced and computed again) and x
// sweeping down and up to 100 (the kept weights reused and extended), give
// the very values of runs that compute every weight afresh.
TEST(BesselRecurrence, KeptWeightsGiveTheValuesComputedAfresh)
{
    const double orders[] = {7.5, 0.5, 0.3, 45.7, 99.5, 2.0001, 1e-7, 0.9999, 13.25, 61.125};
    std::vector<double> xs;
    for (int i = 0; i < 110; i++)
        xs.push_back(i % 2 ? 100.0 * i / 110 + 0.001 : 100.0 - 0.9 * i);
    std::vector<long double> kept;
    for (double x : xs)
        for (double v : orders) {
            kept.push_back(do_bessel_j_miller(v, x));
            if (v < 50 && v != 1e-7 && v != 0.9999)
                kept.push_back(do_bessel_j_negative(v, x));
        }
    do_bessel_recurrence_keep_weights(false);
    std::size_t i = 0;
    for (double x : xs)
        for (double v : orders) {
            EXPECT_EQ(do_bessel_j_miller(v, x), kept[i++]) << "J_" << v << "(" << x << ")";
            if (v < 50 && v != 1e-7 && v != 0.9999) {
                EXPECT_EQ(do_bessel_j_negative(v, x), kept[i++]) << "J_-" << v << "(" << x << ")";
            }
        }
    do_bessel_recurrence_keep_weights(true);
}

// Passes of each routine's recurrence loop at x = 10: the Miller loop runs
// from ceil(x) + 100 = 110 down in steps of 2.
const int kMillerPasses = 55;

TEST(BesselRecurrenceEsc, WithoutAStopThePollChangesNothing)
{
    for (routine r : {J_MILLER, J_NEGATIVE, N_INTEGER}) {
        counting_poll never;
        double v = r == J_NEGATIVE ? 2.5 : 7;
        EXPECT_EQ(call(r, v, 10, &never), call(r, v, 10)) << r;
        EXPECT_FALSE(never.stopped);
    }
    // One read per pass; the negative order takes both start values from
    // one Miller run and its closing loop reads none, and N's upward
    // recurrence one per step.
    counting_poll j, neg, n;
    do_bessel_j_miller(7, 10, &j);
    do_bessel_j_negative(-45.7, 10, &neg);
    do_bessel_n_integer(7, 10, &n);
    EXPECT_EQ(j.reads, kMillerPasses);
    EXPECT_EQ(neg.reads, kMillerPasses);
    EXPECT_EQ(n.reads, kMillerPasses + 6);
}

TEST(BesselRecurrenceEsc, AStopReturnsZeroAtTheEndOfThePass)
{
    const struct {
        routine r;
        double v;
        int from;  // the read that reports the key down
    } cases[] = {
        {J_MILLER, 7, 1},
        {J_MILLER, 7, 30},
        {J_MILLER, 45.7, 1},
        {J_MILLER, 45.7, kMillerPasses},
        {J_NEGATIVE, 2.5, 1},
        {J_NEGATIVE, 2.5, kMillerPasses},  // in the Miller run's last pass
        {N_INTEGER, 7, 1},
        {N_INTEGER, 7, 20},
        {N_INTEGER, 7, kMillerPasses + 2},  // in the upward recurrence
    };
    for (const auto &c : cases) {
        counting_poll poll(c.from);
        EXPECT_EQ(call(c.r, c.v, 10, &poll), 0.0L) << c.r << " v=" << c.v << " from=" << c.from;
        EXPECT_TRUE(poll.stopped) << c.r << " v=" << c.v << " from=" << c.from;
        EXPECT_EQ(poll.reads, c.from) << c.r << " v=" << c.v;
    }
}

}  // namespace
