// The exact distribution of r and the exact confidence limits: the program's
// figures and the true tails and limits from mpmath (reference/exact.txt,
// the density of r integrated and inverted).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "corr_tail_before.h"
#include "correlation_bounds_kernel.h"
#include "counting_poll.h"
#include "exact_correlation_kernel.h"
#include "exact_interval_kernel.h"
#include "fixture_rows.h"
#include "format.h"

namespace {

const std::string kFixture = std::string(REFERENCE_DIR) + "/exact.txt";

TEST(ExactCorrelation, LogGamma)
{
    const auto rows = read_fixture_rows(kFixture, "lgamma");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const long double x = to_ext(field(row, 1));
        const long double expected = to_ext(field(row, 2));
        const bool whole = std::floor(x) == x;
        const long double got = whole ? do_log_gamma_int((int)x) : do_log_gamma_half(x);
        EXPECT_NEAR((double)(got - expected), 0.0, 1e-15 * (1 + std::fabs((double)expected)))
            << "x=" << field(row, 1);
    }
    EXPECT_EQ(do_log_gamma_int(1), 0.0L);
    EXPECT_EQ(do_log_gamma_int(2), 0.0L);
}

// The angle quadrature against mpmath's (the interval cut into 64 pieces):
// a steep start (cos^22 t from arcsin 0.9), a high power of the sine, an
// integral that is the small difference of two halves of opposite sign,
// and a lower tail; cos^0 gives the interval's length.
TEST(ExactCorrelation, Quadrature)
{
    struct {
        int N, i;
        long double x;
        int upper;
        long double value;
    } cases[] = {
        {3, 0, 0, 1, 1.5707963267948966L},
        {3, 0, -1.5707963267948966L, 1, 3.1415926535897932L},
        {3, 0, 1.5, 1, 0.0707963267948966L},
        {3, 0, 0.5, 0, 2.0707963267948966L},
        {25, 0, 1.1197695149986342L, 1, 2.4305527109081310468e-10L},
        {10, 50, 0.3L, 1, 5.6644486809800204274e-6L},
        {3, 2000, 0.5L, 1, 0.028021453181561186785L},
        {25, 3, -1.2L, 1, 2.770283809943588272e-12L},
        {4, 7, 0.4L, 0, -0.12493389394467005563L},
    };
    for (const auto &c : cases) {
        counting_poll p;
        const long double q = do_quad_cos_sin_power(c.N, c.i, c.x, c.upper, &p);
        // The sines and cosines are the C library's at points rounded to
        // doubles: sin^2000 keeps 2000 times their rounding; the fourth
        // integral keeps it as an absolute error (1e-16 of the integral of
        // the absolute value, about 0.007).
        const double tolerance = c.i == 3 ? 1e-18 : (c.i == 2000 ? 1e-12 : 1e-15) * std::fabs((double)c.value);
        EXPECT_NEAR((double)q, (double)c.value, tolerance) << c.N << " " << c.i << " " << (double)c.x;
        EXPECT_GT(p.reads, 0);
        EXPECT_FALSE(p.stopped);
    }
    // At the end of the range the interval is empty.
    counting_poll p;
    EXPECT_EQ(do_quad_cos_power(10, (long double)1.5707963267948966, 1, &p), 0.0L);
    EXPECT_EQ(p.reads, 0);
}

TEST(ExactCorrelation, QuadratureStopsOnEsc)
{
    counting_poll p(50);
    EXPECT_EQ(do_quad_cos_sin_power(10, 3, 0.2L, 1, &p), 0.0L);
    EXPECT_EQ(p.reads, 50);
    EXPECT_TRUE(p.stopped);

    counting_poll q(1);
    EXPECT_EQ(do_corr_tail_exact(10, 0.3L, 0.5L, 1, &q), 0.0L);
    EXPECT_EQ(q.reads, 1);
    EXPECT_TRUE(q.stopped);
}

// The program's figures (about 0.070558, 0.27300 and 0.83088: the first
// two were the trapezoid's error) against the true tails.
TEST(ExactCorrelation, TailFigures)
{
    struct {
        int N;
        double rho, r;
        double truth;
    } cases[] = {
        {10, 0, 0.5, 0.070556640625},
        {10, 0.3, 0.5, 0.27299541430173430656},
        {5, 0.6, 0.2, 0.83088414604758674683},
    };
    for (const auto &c : cases) {
        counting_poll p;
        const long double P = do_corr_tail_exact(c.N, c.rho, std::asin(c.r), 1, &p);
        EXPECT_NEAR((double)P, c.truth, 1e-13 * c.truth) << c.N << " " << c.rho << " " << c.r;
    }
}

// With rho = 0 the tail is one quadrature: no series term.
TEST(ExactCorrelation, ZeroRhoTakesOneQuadrature)
{
    counting_poll one, zero, nonzero;
    const double x = std::asin(0.5);
    do_quad_cos_power(10, x, 1, &one);
    do_corr_tail_exact(10, 0, x, 1, &zero);
    do_corr_tail_exact(10, 0.3, x, 1, &nonzero);
    EXPECT_EQ(zero.reads, one.reads);
    EXPECT_GT(nonzero.reads, one.reads);
    EXPECT_EQ(nonzero.reads % one.reads, 0);
}

// The series' terms share the quadrature points (cosine powers and sines
// once, sin^i and the log-gamma sums carried from term to term): the same
// value to the last bit as every term's quadrature afresh, and the same Esc
// polls. Here 100 points across N, r and both tails with |rho| <= 0.9 (the
// old way takes seconds per tail beyond); run once at 1200 points with
// |rho| up to 0.999 (three minutes), every value the same.
TEST(ExactCorrelation, SharedPointsGiveTheSameTails)
{
    unsigned seed = 64;
    auto uniform = [&seed](double lo, double hi) {
        seed = seed * 1103515245u + 12345u;
        return lo + (hi - lo) * ((seed >> 8) & 0xffff) / 65535.0;
    };
    for (int k = 0; k < 100; k++) {
        const int N = 3 + k % 23;
        const long double rho = uniform(-0.9, 0.9);
        const long double x = std::asin(uniform(-0.999, 0.999));
        const int upper = k % 2;
        counting_poll before, after;
        const long double want = do_corr_tail_exact_before(N, rho, x, upper, &before);
        const long double got = do_corr_tail_exact(N, rho, x, upper, &after);
        EXPECT_EQ(got, want) << N << " " << (double)rho << " " << (double)x << " " << upper;
        EXPECT_EQ(after.reads, before.reads);
    }
}

// The tails against the true ones: within 1e-12 relative, or 1e-16
// absolute where a small lower tail is the difference of terms near 1 and
// keeps the 80-bit rounding of those terms.
TEST(ExactCorrelation, TailsAgainstReference)
{
    const auto rows = read_fixture_rows(kFixture, "tail");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const int N = std::stoi(field(row, 1));
        const double rho = to_double(field(row, 2)), r = to_double(field(row, 3));
        const int upper = std::stoi(field(row, 4));
        const double truth = to_double(field(row, 5));
        counting_poll p;
        const long double P = do_corr_tail_exact(N, rho, std::asin(r), upper, &p);
        EXPECT_NEAR((double)P, truth, 1e-12 * truth + 1e-16)
            << "N=" << field(row, 1) << " rho=" << field(row, 2) << " r=" << field(row, 3)
            << " upper=" << field(row, 4);
    }
}

TEST(ExactCorrelation, TailsAddUpToOne)
{
    for (int N : {3, 5, 10, 25}) {
        for (double rho : {-0.6, 0.0, 0.3, 0.9}) {
            for (double r : {-0.5, 0.2, 0.8}) {
                counting_poll p;
                const long double up = do_corr_tail_exact(N, rho, std::asin(r), 1, &p);
                const long double low = do_corr_tail_exact(N, rho, std::asin(r), 0, &p);
                EXPECT_NEAR((double)(up + low), 1.0, 1e-14) << N << " " << rho << " " << r;
            }
        }
    }
}

struct IntervalCase {
    bool rho_mode;  // interval of rho given r
    int N;
    double c, x;
    const char *upper, *lower;
};

void PrintTo(const IntervalCase &c, std::ostream *os)
{
    *os << (c.rho_mode ? "rho" : "r") << " N=" << c.N << " c=" << c.c << " x=" << c.x;
}

void run_interval(const IntervalCase &c, correlation_bounds &bounds, esc_poll *poll)
{
    if (c.rho_mode)
        do_exact_rho_interval(bounds, c.N, c.c, c.x, poll);
    else
        do_exact_r_interval(bounds, c.N, c.c, c.x, poll);
}

class ExactIntervalFigure : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(ExactIntervalFigure, Texts)
{
    const IntervalCase &c = GetParam();
    correlation_bounds bounds{};
    counting_poll p;
    run_interval(c, bounds, &p);
    EXPECT_STREQ(bounds.szUpperBound, c.upper);
    EXPECT_STREQ(bounds.szLowerBound, c.lower);
    EXPECT_FALSE(p.stopped);
    EXPECT_EQ(bounds.bLowerNotConverged + bounds.bUpperNotConverged, 0);
}

// The program's figures (upper / lower), as the true limits round them
// (reference/exact.txt): 6.3186E-01, 8.6727E-01 / -1.5566E-01, 6.2596E-01 /
// -1.0208E-01, 6.3802E-01, 8.393E-01 and 4.3283E-01 were the old method's
// errors.
const IntervalCase kFigures[] = {
    {false, 10, 95, 0, "6.319E-01", "-6.319E-01"},
    {false, 10, 95, 0.5, "8.6726E-01", "-1.5565E-01"},
    {false, 3, 95, 0, "9.9692E-01", "-9.9692E-01"},
    {false, 25, 95, 0.3, "6.2595E-01", "-1.0209E-01"},
    {false, 4, 80, 0.9, "9.9209E-01", "6.3803E-01"},
    {false, 10, 95, -0.5, "1.5565E-01", "-8.6726E-01"},
    // For |rho| near 1 the series' terms fall too slowly for 2000 terms.
    {false, 10, 95, 0.99, "NOT CONVERGED", "NOT CONVERGED"},
    {true, 10, 95, 0.5, "8.3929E-01", "-1.8092E-01"},
    {true, 20, 95, 0, "4.3286E-01", "-4.3286E-01"},
    {true, 10, 95, -0.5, "1.8092E-01", "-8.3929E-01"},
    // The upper limit 0.99725 lies where the series does not converge; the
    // lower one is 0.952101.
    {true, 10, 95, 0.99, "NOT CONVERGED", "9.521E-01"},
    // The upper limit 0.9999948 lies where the series does not converge
    // (the step from 0.99 to 1 does not end the search: the early stop
    // accepts only a point inside the range); the lower one is 0.866877.
    {true, 3, 95, 0.9999, "NOT CONVERGED", "8.6688E-01"},
    // Both limits (0.999562 and 0.999975) lie where the series does not
    // converge.
    {true, 25, 99.9, 0.9999, "NOT CONVERGED", "NOT CONVERGED"},
};

INSTANTIATE_TEST_SUITE_P(Program, ExactIntervalFigure, ::testing::ValuesIn(kFigures));

// Further cases: the true limits' texts. The fixture is read when the cases
// are listed, before any test.
struct ReplayCase {
    IntervalCase c;
    std::string upper, lower;
};

void PrintTo(const ReplayCase &r, std::ostream *os) { PrintTo(r.c, os); }

std::vector<ReplayCase> replay_cases()
{
    std::vector<ReplayCase> cases;
    std::ifstream in(kFixture);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, upper, lower;
        IntervalCase c{};
        if (!(fields >> kind) || (kind != "r" && kind != "rho"))
            continue;
        c.rho_mode = kind == "rho";
        if (!(fields >> c.N >> c.c >> c.x >> upper >> lower))
            continue;
        bool figure = false;
        for (const auto &f : kFigures)
            figure = figure || (f.rho_mode == c.rho_mode && f.N == c.N && f.c == c.c && f.x == c.x);
        if (figure)
            continue;  // run once, in the figures' table
        for (auto *t : {&upper, &lower})
            for (char &ch : *t)
                if (ch == '_')
                    ch = ' ';
        cases.push_back({c, upper, lower});
    }
    return cases;
}

class ExactIntervalReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ExactIntervalReplay, Texts)
{
    const ReplayCase &r = GetParam();
    correlation_bounds bounds{};
    counting_poll p;
    run_interval(r.c, bounds, &p);
    EXPECT_EQ(bounds.szUpperBound, r.upper);
    EXPECT_EQ(bounds.szLowerBound, r.lower);
}

INSTANTIATE_TEST_SUITE_P(Reference, ExactIntervalReplay, ::testing::ValuesIn(replay_cases()));

TEST(ExactInterval, ReferenceHasReplayCases) { EXPECT_FALSE(replay_cases().empty()) << kFixture; }

// Esc: the bounds not yet written stay empty, and no text says why.
TEST(ExactInterval, EscAtTheFirstPoll)
{
    for (bool rho_mode : {false, true}) {
        correlation_bounds bounds{};
        counting_poll p(1);
        run_interval({rho_mode, 10, 95, 0.5, nullptr, nullptr}, bounds, &p);
        EXPECT_STREQ(bounds.szUpperBound, "");
        EXPECT_STREQ(bounds.szLowerBound, "");
        EXPECT_TRUE(p.stopped);
        EXPECT_EQ(p.reads, 1);
    }
}

// The poll at which the first search has written its bound: the first
// count of polls before Esc that leaves that bound written (found by
// bisection between Esc at the first poll and a run without Esc).
template <typename Run>
int polls_of_first_search(const Run &run, bool first_is_upper)
{
    counting_poll all;
    correlation_bounds whole{};
    run(whole, &all);
    int lo = 1, hi = all.reads + 1;  // Esc at lo: nothing written; at hi: never
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        correlation_bounds bounds{};
        counting_poll p(mid);
        run(bounds, &p);
        (*(first_is_upper ? bounds.szUpperBound : bounds.szLowerBound) ? hi : lo) = mid;
    }
    return hi;
}

TEST(ExactInterval, EscDuringTheSecondSearch)
{
    // The r-interval for N = 10, c = 95, rho = 0.5: the first search finds
    // the upper bound; Esc from the poll after it leaves it shown and the
    // lower bound empty, one poll earlier both are empty.
    auto r_run = [](correlation_bounds &b, esc_poll *p) { do_exact_r_interval(b, 10, 95, 0.5, p); };
    const int at = polls_of_first_search(r_run, true);
    struct {
        int esc_at;
        const char *upper;
    } cases[] = {{at - 1, ""}, {at, "8.6726E-01"}};
    for (const auto &c : cases) {
        correlation_bounds bounds{};
        counting_poll p(c.esc_at);
        do_exact_r_interval(bounds, 10, 95, 0.5, &p);
        EXPECT_STREQ(bounds.szUpperBound, c.upper) << c.esc_at;
        EXPECT_STREQ(bounds.szLowerBound, "") << c.esc_at;
        EXPECT_TRUE(p.stopped);
        EXPECT_EQ(p.reads, c.esc_at);
    }
    // Of rho for r = -0.5: the first search finds the lower bound of |r|,
    // written mirrored as the upper one.
    auto rho_run = [](correlation_bounds &b, esc_poll *p) { do_exact_rho_interval(b, 10, 95, -0.5, p); };
    correlation_bounds bounds{};
    counting_poll p(polls_of_first_search(rho_run, true));
    do_exact_rho_interval(bounds, 10, 95, -0.5, &p);
    EXPECT_STREQ(bounds.szUpperBound, "1.8092E-01");
    EXPECT_STREQ(bounds.szLowerBound, "");
}

TEST(ExactInterval, TabulatedTexts)
{
    bTabulating = 1;
    correlation_bounds bounds{};
    counting_poll p;
    do_exact_r_interval(bounds, 10, 95, 0, &p);
    bTabulating = 0;
    EXPECT_STREQ(bounds.szUpperBound, " 6.3190E-01");
    EXPECT_STREQ(bounds.szLowerBound, "-6.3190E-01");
}

}  // namespace
