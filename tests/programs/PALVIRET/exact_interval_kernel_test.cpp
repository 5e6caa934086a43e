// The exact distribution of r and the exact confidence limits: the program's
// figures, the replay of the method in mpmath (reference/exact.txt: tails,
// texts and the number of Esc polls) and the true tails.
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

// The points of one quadrature, each polled once: max(100, trunc(L*1000/pi))
// panels on an interval of length L.
TEST(ExactCorrelation, QuadraturePoints)
{
    struct {
        long double x;
        int upper;
        long polls;
        double value;  // of cos^0 t: the length itself
    } cases[] = {
        {0, 1, 501, 1.5707963267948966},         // 1570.79.../pi = 500.0
        {-1.5707963267948966L, 1, 1001, 3.1415926535897932},
        {1.5, 1, 101, 0.0707963267948966},       // 22 panels raised to 100
        {0.5, 0, 660, 2.0707963267948966},       // 659 panels
    };
    for (const auto &c : cases) {
        counting_poll p;
        const long double q = do_quad_cos_sin_power(3, 0, c.x, c.upper, &p);
        EXPECT_EQ(p.reads, c.polls) << (double)c.x;
        EXPECT_NEAR((double)q, c.value, 1e-15) << (double)c.x;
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

// The program's figures: the method's value (and the true one beside it).
TEST(ExactCorrelation, TailFigures)
{
    struct {
        int N;
        double rho, r;
        double method, truth;
    } cases[] = {
        {10, 0, 0.5, 0.0705580, 0.0705566},
        {10, 0.3, 0.5, 0.2729966, 0.2729954},
        {5, 0.6, 0.2, 0.8308832, 0.8308841},
    };
    for (const auto &c : cases) {
        counting_poll p;
        const long double P = do_corr_tail_exact(c.N, c.rho, std::asin(c.r), 1, &p);
        EXPECT_NEAR((double)P, c.method, 5e-8) << c.N << " " << c.rho << " " << c.r;
        EXPECT_GT(std::fabs((double)P - c.truth), 5e-7) << "the method's own error is kept";
    }
}

// With rho = 0 the tail is one quadrature: no series term.
TEST(ExactCorrelation, ZeroRhoTakesOneQuadrature)
{
    counting_poll zero, nonzero;
    const double x = std::asin(0.5);  // L = pi/3: 333 panels
    do_corr_tail_exact(10, 0, x, 1, &zero);
    do_corr_tail_exact(10, 0.3, x, 1, &nonzero);
    EXPECT_EQ(zero.reads, 334);
    EXPECT_GT(nonzero.reads, 334);
    EXPECT_EQ(nonzero.reads % 334, 0);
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

// Relative accuracy of the method against the true tail, by N: the
// trapezoid's error grows with the power of the cosine. Below 1e-9 only an
// absolute bound holds (the series' absolute stop, the trapezoid's error).
double true_tolerance(int N, double truth)
{
    if (truth < 1e-9)
        return 1e-14;
    return truth * (N <= 5 ? 5e-5 : N <= 10 ? 2e-4 : 1e-3);
}

TEST(ExactCorrelation, TailsAgainstReference)
{
    const auto rows = read_fixture_rows(kFixture, "tail");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const int N = std::stoi(field(row, 1));
        const double rho = to_double(field(row, 2)), r = to_double(field(row, 3));
        const int upper = std::stoi(field(row, 4));
        const long double method = to_ext(field(row, 5));
        const double truth = to_double(field(row, 6));
        counting_poll p;
        const long double P = do_corr_tail_exact(N, rho, std::asin(r), upper, &p);
        const std::string where = "N=" + field(row, 1) + " rho=" + field(row, 2) +
                                  " r=" + field(row, 3) + " upper=" + field(row, 4);
        // The replay of the method: the same decisions, the same sums (a
        // small tail is the difference of terms near 1, and keeps the 80-bit
        // rounding of those terms).
        EXPECT_NEAR((double)P, (double)method, 1e-12 * std::fabs((double)method) + 1e-16) << where;
        EXPECT_NEAR((double)P, truth, true_tolerance(N, truth)) << where;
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
                EXPECT_NEAR((double)(up + low), 1.0, 5e-5) << N << " " << rho << " " << r;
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

// The program's figures (upper / lower).
const IntervalCase kFigures[] = {
    {false, 10, 95, 0, "6.319E-01", "-6.3186E-01"},
    {false, 10, 95, 0.5, "8.6727E-01", "-1.5566E-01"},
    {false, 3, 95, 0, "9.9692E-01", "-9.9692E-01"},
    {false, 25, 95, 0.3, "6.2596E-01", "-1.0208E-01"},
    {false, 4, 80, 0.9, "9.9209E-01", "6.3802E-01"},
    {false, 10, 95, -0.5, "1.5566E-01", "-8.6727E-01"},
    // The series' absolute stop is never met for |rho| near 1.
    {false, 10, 95, 0.99, "NOT CONVERGED", "NOT CONVERGED"},
    {true, 10, 95, 0.5, "8.393E-01", "-1.8092E-01"},
    {true, 20, 95, 0, "4.3283E-01", "-4.3286E-01"},
    {true, 10, 95, -0.5, "1.8092E-01", "-8.393E-01"},
    {true, 10, 95, 0.99, "NOT CONVERGED", "9.521E-01"},
    // Steps of 0.1 accumulated in 80 bits carry rho just above 1, where the
    // early stop accepts it and the range check refuses it.
    {true, 3, 95, 0.9999, "ERROR", "8.6688E-01"},
    {true, 25, 99.9, 0.9999, "ERROR", "ERROR"},
};

INSTANTIATE_TEST_SUITE_P(Program, ExactIntervalFigure, ::testing::ValuesIn(kFigures));

// Further cases of the replay: texts and the number of Esc polls the method
// makes. The fixture is read when the cases are listed, before any test.
struct ReplayCase {
    IntervalCase c;
    std::string upper, lower;
    long polls;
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
        long first_polls, polls;
        if (!(fields >> kind) || (kind != "r" && kind != "rho"))
            continue;
        c.rho_mode = kind == "rho";
        if (!(fields >> c.N >> c.c >> c.x >> upper >> lower >> first_polls >> polls))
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
        cases.push_back({c, upper, lower, polls});
    }
    return cases;
}

class ExactIntervalReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ExactIntervalReplay, TextsAndPolls)
{
    const ReplayCase &r = GetParam();
    correlation_bounds bounds{};
    counting_poll p;
    run_interval(r.c, bounds, &p);
    EXPECT_EQ(bounds.szUpperBound, r.upper);
    EXPECT_EQ(bounds.szLowerBound, r.lower);
    EXPECT_EQ(p.reads, r.polls);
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

TEST(ExactInterval, EscDuringTheSecondSearch)
{
    // The first search of the r-interval for N = 10, c = 95, rho = 0.5 makes
    // 273,774 polls.
    struct {
        long esc_at;
        const char *upper;
    } cases[] = {{273774, ""}, {273775, "8.6727E-01"}};
    for (const auto &c : cases) {
        correlation_bounds bounds{};
        counting_poll p((int)c.esc_at);
        do_exact_r_interval(bounds, 10, 95, 0.5, &p);
        EXPECT_STREQ(bounds.szUpperBound, c.upper) << c.esc_at;
        EXPECT_STREQ(bounds.szLowerBound, "") << c.esc_at;
        EXPECT_TRUE(p.stopped);
        EXPECT_EQ(p.reads, c.esc_at);
    }
    // Of rho for r = -0.5: the first search (109,886 polls) finds the lower
    // bound of |r|, written mirrored as the upper one.
    correlation_bounds bounds{};
    counting_poll p(109887);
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
    EXPECT_STREQ(bounds.szLowerBound, "-6.3186E-01");
}

}  // namespace
