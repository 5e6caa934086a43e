// The upper-limit search: the grid it walks, its ends (step floor, pass cap,
// failure level, Esc) and T against a replay in Python doubles
// (reference/limit_search.txt).
#include "limit_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "counting_poll.h"
#include "fixture_rows.h"

namespace {

const std::string kFixture = REFERENCE_DIR "/limit_search.txt";

// The points at which a search asks for its exponent.
struct recorded_exponent {
    double slope;
    mutable std::vector<double> points;
    long double operator()(double t) const
    {
        points.push_back(t);
        return slope * t;
    }
};

TEST(LimitSearch, TwoReductionsGiveExactlyTheDoubles001And0001)
{
    // Above the level from t = 0.1 on: the search shrinks at 0.1, tries
    // 0 + 0.01, shrinks again and ends at 0 + 0.001.
    recorded_exponent e{100000.0, {}};
    EXPECT_EQ(do_t_limit_search(make_t_limit_search(e, 200)), 0.001);
    EXPECT_EQ(e.points, (std::vector<double>{0, 0.1, 0.01}));
}

TEST(LimitSearch, PassCapReturnsThePointReached)
{
    recorded_exponent flat{0.0, {}};
    double t = do_t_limit_search(make_t_limit_search(flat, 200));
    EXPECT_EQ(flat.points.size(), 200u);
    EXPECT_NEAR(t, 20.0, 1e-12);
}

TEST(LimitSearch, FailureLevelAtTheNewPoint)
{
    auto falling = [](double t) -> long double { return -5000 * t; };
    t_limit_search s = make_t_limit_search(falling, 200);
    s.has_failure_level = true;
    s.failure_level = -4000;
    EXPECT_EQ(do_t_limit_search(s), -1.0);  // -5000 x 0.9 < -4000 at the ninth point
    s.failure_level = -1e9;
    EXPECT_NEAR(do_t_limit_search(s), 20.0, 1e-12);
}

TEST(LimitSearch, EscIsTestedAfterTheStepTest)
{
    auto steep = [](double t) -> long double { return 100000 * t; };
    auto flat = [](double) -> long double { return 0; };
    const struct {
        bool steep;
        int from;  // the read that reports the key down
        double t;
        bool stopped;
    } cases[] = {
        {false, 1, 0, true},
        {false, 50, 0, true},
        // The third pass ends the search by its step; the Esc read in it
        // comes too late.
        {true, 3, 0.001, false},
    };
    for (const auto &c : cases) {
        counting_poll poll(c.from);
        t_limit_search s = c.steep ? make_t_limit_search(steep, 200) : make_t_limit_search(flat, 200);
        s.poll = &poll;
        EXPECT_EQ(do_t_limit_search(s), c.t) << "from=" << c.from;
        EXPECT_EQ(poll.stopped, c.stopped) << "from=" << c.from;
        EXPECT_EQ(poll.reads, c.from) << "from=" << c.from;
    }
}

struct replay_exponent {
    std::string kind;
    double a, b;
    long double operator()(double t) const
    {
        if (kind == "sinh")
            return a * t + b * (std::exp(t) - std::exp(-t)) / 2;
        if (kind == "cosh")
            return b * (std::exp(t) + std::exp(-t)) / 2 - a * t;
        return std::fabs(b * (std::exp(t) - std::exp(-t)) * 0.5 + a * t);
    }
};

TEST(LimitSearch, MatchesTheReplayInDoubles)
{
    auto rows = read_fixture_rows(kFixture);
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        replay_exponent e{field(row, 0), to_double(field(row, 1)), to_double(field(row, 2))};
        t_limit_search s = make_t_limit_search(e, std::stoi(field(row, 3)));
        if (e.kind == "cosh") {
            s.has_failure_level = true;
            s.failure_level = -4000;
        }
        double t = do_t_limit_search(s);
        EXPECT_EQ(t, to_double(field(row, 4))) << e.kind << " a=" << e.a << " b=" << e.b;
        if (t > 0) {
            EXPECT_EQ(do_t_limit_cut(t), to_double(field(row, 5))) << e.kind << " a=" << e.a << " b=" << e.b;
        }
    }
}

}  // namespace
