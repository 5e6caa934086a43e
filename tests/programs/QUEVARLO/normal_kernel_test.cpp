// The normal distribution kernel against mpmath (reference/normal.txt, made
// by reference/gen_normal.py): the true Nq(x) = erfc(x/sqrt 2), and the value
// the method itself reaches in exact arithmetic (trapezoid, continued
// fraction and decimal search), whose texts the program must show.
#include "normal_kernel.h"
#include "percentage_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "format.h"
#include "fixture_rows.h"

namespace {

std::vector<fixture_row> load_rows(const std::string &kind)
{
    return read_fixture_rows(std::string(REFERENCE_DIR) + "/normal.txt", kind);
}

// Relative distance of two values given by their decimal logarithms.
long double rel_from_log10(long double a, long double b)
{
    return std::fabs(std::expm1((a - b) * std::log(10.0L)));
}

// The text a kernel leaves in szResult, in a Calculation or in a tabulation.
std::string result_text(void (*kernel)(double), double v, bool tabulating)
{
    std::memset(szResult, 0, sizeof szResult);
    bTabulating = tabulating ? 1 : 0;
    kernel(v);
    bTabulating = 0;
    return szResult;
}

TEST(NormalKernel, Log10NqFollowsTheMethodAndStaysNearTheTrueValue)
{
    auto rows = load_rows("nq");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        double x = to_double(r[1]);
        long double truth = to_ext(r[2]), method = to_ext(r[3]);
        long double L = do_log10_nq(x);
        // The 80-bit arithmetic reproduces the method to rounding, and L
        // itself is a double: a few units in its last place.
        EXPECT_LE(std::fabs(L - method), 1e-15L + 4 * std::fabs(L) * DBL_EPSILON) << "x = " << r[1];
        // The method's own error: the trapezoid up to 3 (about 1e-7 at
        // x = 2.5), the continued fraction's tolerance above.
        long double bound = x <= 3 ? 1.2e-7L : 5e-10L;
        EXPECT_LE(rel_from_log10(L, truth), bound) << "x = " << r[1];
    }
}

TEST(NormalKernel, ResultTexts)
{
    for (const auto &r : load_rows("nq")) {
        double x = to_double(r[1]);
        EXPECT_EQ(result_text(do_calc_nq, x, false), r[4]) << "x = " << r[1];
        EXPECT_EQ(result_text(do_calc_nq, x, true), r[5]) << "x = " << r[1];
    }
}

TEST(NormalKernel, TextsOfTheExamples)
{
    struct {
        void (*kernel)(double);
        double v;
        const char *text, *tabulating;
    } cases[] = {
        {do_calc_nq, 0.0, "1E+00", "1.000000E+00"},
        {do_calc_nq, 3.0, "2.699796E-03", "2.699796E-03"},         // tail term alone
        {do_calc_nq, 100.0, "2.688358E-2174", "2.688358E-2174"},  // far below the double range
        {do_calc_nq_percentage_point, 1.0, "0E+00", "0.000000E+00"},
        // Within 1e-8 of 1 (closer than the edit can type): solved on
        // 1 - p like every p above 0.99, x = 5e-9 sqrt(pi/2).
        {do_calc_nq_percentage_point, 0.999999995, "6.266571E-09", "6.266571E-09"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(result_text(c.kernel, c.v, false), c.text) << c.v;
        EXPECT_EQ(result_text(c.kernel, c.v, true), c.tabulating) << c.v;
    }
    EXPECT_EQ(do_log10_nq(0.0), 0.0);
}

TEST(NormalKernel, PercentagePointsNextToOne)
{
    // Above 0.99 the point comes from 1 - p and the error function's
    // series: the true point's seven digits.
    auto rows = load_rows("pn");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        double p = to_double(r[1]);
        // Solved on 1 - p of the decimal p stands for: at 0.9999999 the
        // double's own 1 - p is 5.3e-10 off it.
        long double x_true = std::strtold(r[2].c_str(), nullptr);
        EXPECT_LE(std::fabs(do_nq_point_near_one(p) / x_true - 1), 1e-12L) << "p = " << r[1];
        EXPECT_EQ(result_text(do_calc_nq_percentage_point, p, false), r[3]) << "p = " << r[1];
        EXPECT_EQ(result_text(do_calc_nq_percentage_point, p, true), r[4]) << "p = " << r[1];
    }
}

TEST(NormalKernel, BranchesMeetAtThree)
{
    // Just below 3 the trapezoid (100 panels), just above the continued
    // fraction alone: Nq changes there by its slope only.
    double below = do_log10_nq(2.9999999), at = do_log10_nq(3.0), above = do_log10_nq(3.0000001);
    double slope = -2 * std::exp(-4.5) / std::sqrt(2 * M_PI) / 2.699796e-3 / std::log(10.0);
    EXPECT_NEAR(below - at, -slope * 1e-7, 1e-10);
    EXPECT_NEAR(above - at, slope * 1e-7, 1e-10);
}

TEST(NormalKernel, TailContinuedFraction)
{
    auto rows = load_rows("cf");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        double x = to_double(r[1]);
        long double method = to_ext(r[3]), truth = to_ext(r[4]);
        long double f = do_nq_tail_cf(x);
        if (method == 0) {
            // Too slow near 0: step 9999 reached, reported as failure.
            EXPECT_EQ(f, 0.0L) << "x = " << r[1];
            continue;
        }
        EXPECT_LE(std::fabs(f / method - 1), 1e-15L) << "x = " << r[1];
        EXPECT_LE(std::fabs(f / truth - 1), 5e-10L) << "x = " << r[1];
    }
    // A zero denominator at the first step.
    EXPECT_EQ(do_nq_tail_cf(0.0), 0.0L);
}

TEST(NormalKernel, PercentagePoints)
{
    auto rows = load_rows("pp");
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        double p = to_double(r[1]);
        double x_true = to_double(r[2]), x_method = to_double(r[3]);
        double x = 0;
        auto log10_nq = [](double t, const void *) { return do_log10_nq(t); };
        ASSERT_EQ(do_percentage_point_search(log10_nq, nullptr, p, &x), SEARCH_CONVERGED);
        EXPECT_NEAR(x, x_method, 1e-12 * x_method) << "p = " << r[1];
        // Nq(x) = p within the search's 1e-8 and the method's error (up to
        // 1.2e-7 below 3): x is off by that much of Nq / |dNq/dx|.
        double sensitivity = p / (2 * std::exp(-x_true * x_true / 2) / std::sqrt(2 * M_PI));
        double tolerance = (x_true <= 3 ? 1.3e-7 : 1.1e-8) * sensitivity;
        EXPECT_NEAR(x, x_true, tolerance) << "p = " << r[1];
        EXPECT_EQ(result_text(do_calc_nq_percentage_point, p, false), r[4]) << "p = " << r[1];
        EXPECT_EQ(result_text(do_calc_nq_percentage_point, p, true), r[5]) << "p = " << r[1];
    }
}

// Records every point the search tries.
std::vector<double> trial_points;
double recording_log10_nq(double x, const void *)
{
    trial_points.push_back(x);
    return do_log10_nq(x);
}

TEST(NormalKernel, SearchPathForTheSmallestProbability)
{
    auto rows = load_rows("trials");
    ASSERT_EQ(rows.size(), 1u);
    const auto &r = rows[0];
    trial_points.clear();
    double x;
    ASSERT_EQ(do_percentage_point_search(recording_log10_nq, nullptr, to_double(r[1]), &x),
              SEARCH_CONVERGED);
    ASSERT_GE(trial_points.size(), r.size() - 2);
    for (size_t i = 2; i < r.size(); i++)
        EXPECT_EQ(trial_points[i - 2], to_double(r[i])) << "trial " << i - 2;
    for (double t : trial_points)
        EXPECT_LE(t, 30.0);
}

// The quick estimate below 3 lies within its bound, with room to spare.
TEST(NormalKernel, EstimateWithinItsBound)
{
    double worst = 0;
    for (int i = 0; i <= 3000; i++) {
        double x = 3.0 * i / 3000 - 1e-9 * (i % 5);
        if (x < 0)
            x = 0;
        do_forget_nq_values();
        double bound = -1;
        double estimate = do_log10_nq_estimate(x, &bound);
        double exact = do_log10_nq(x);
        ASSERT_GE(bound, 0) << "x = " << x;
        if (bound == 0) {
            EXPECT_EQ(estimate, exact) << "x = " << x;
            continue;
        }
        EXPECT_LE(bound, 1e-11) << "x = " << x;
        worst = std::max(worst, std::fabs(estimate - exact) / bound);
    }
    EXPECT_LE(worst, 0.25);
    // Above 3 (and at 0) it is the value itself.
    for (double x : {0.0, 3.0, 3.5, 10.0, 40.0}) {
        double bound = -1;
        EXPECT_EQ(do_log10_nq_estimate(x, &bound), do_log10_nq(x)) << "x = " << x;
        EXPECT_EQ(bound, 0.0) << "x = " << x;
    }
}

// The point a search finds with the estimate is the one it finds without:
// the tabulation's presets and probabilities down to 1e-100, bit for bit.
TEST(NormalKernel, EstimateChangesNoStepOfTheSearch)
{
    auto log10_nq = [](double t, const void *) { return do_log10_nq(t); };
    auto estimate = [](double t, const void *, double *bound) { return do_log10_nq_estimate(t, bound); };
    std::vector<double> ps;
    for (int j = 0; j <= 300; j++)
        ps.push_back(0.1 + 0.003 * j);
    for (int j = 0; j <= 100; j++)
        ps.push_back(std::pow(10.0, -j - 0.37 * (j % 3)));
    for (double p : ps) {
        if (p > 1)
            continue;
        double x_exact = -1, x_quick = -2;
        do_forget_nq_values();
        search_status exact = do_percentage_point_search(log10_nq, nullptr, p, &x_exact);
        do_forget_nq_values();
        search_status quick = do_percentage_point_search(log10_nq, nullptr, p, &x_quick, estimate);
        EXPECT_EQ(quick, exact) << "p = " << p;
        EXPECT_EQ(std::memcmp(&x_quick, &x_exact, sizeof x_exact), 0) << "p = " << p;
    }
}

// Stand-ins for a tail probability: the search must hand back failures of// Stand-ins for a tail probability: the search must hand back failures of
// any log10 function it is given (the lognormal program passes its own).
struct FakeTail {
    double fail_from;  // log10 Q turns into a failure mark from this x on
    double level;      // otherwise log10 Q is this constant
    int calls;
};
double fake_log10_tail(double x, const void *ctx)
{
    auto *fake = (FakeTail *)ctx;
    fake->calls++;
    return x >= fake->fail_from ? 100.0 : fake->level;
}

TEST(PercentageSearch, Failures)
{
    struct {
        const char *what;
        FakeTail fake;
        double p;
        search_status status;
        const char *text;
        int calls;
        double x;
    } cases[] = {
        {"failure mark at once", {0.0, 0.0, 0}, 0.5, SEARCH_ERROR, "ERROR", 1, 0.0},
        {"failure mark at x = 20", {20.0, 0.0, 0}, 0.5, SEARCH_ERROR, "ERROR", 3, 20.0},
        {"Q(x) stays twice p", {1e300, std::log10(0.2), 0}, 0.1, SEARCH_NOT_CONVERGED,
         "NOT CONVERGED", 40001, 400010.0},
        {"converged at x = 0", {1e300, 0.0, 0}, 1.0 - 1e-9, SEARCH_ERROR, "ERROR", 1, 0.0},
    };
    for (auto &c : cases) {
        double x = -1;
        search_status status = do_percentage_point_search(fake_log10_tail, &c.fake, c.p, &x);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(c.fake.calls, c.calls) << c.what;
        EXPECT_EQ(x, c.x) << c.what;
        std::memset(szResult, 0, sizeof szResult);
        do_copy_search_status(status);
        EXPECT_STREQ(szResult, c.text) << c.what;
    }
}

// Estimates as rough as their bounds say: a trial whose verdict the bound
// leaves open asks the tail function itself, so the steps stay the same.
struct RoughTail {
    double bound;  // the bound the estimate gives; < 0: none
    double error;  // how far the estimate lies off, as a fraction of the bound
    int exact_calls;
};
double rough_exact(double x, const void *ctx)
{
    ((RoughTail *)ctx)->exact_calls++;
    return do_log10_nq(x);
}
double rough_estimate(double x, const void *ctx, double *bound)
{
    const RoughTail &t = *(const RoughTail *)ctx;
    *bound = t.bound;
    // Off by up to the bound, one way or the other as x goes.
    return do_log10_nq(x) + t.error * t.bound * std::sin(x * 977.0);
}

TEST(PercentageSearch, RoughEstimatesChangeNoStep)
{
    struct {
        const char *what;
        double bound, error;
        bool fewer_calls;  // the estimate spares calls of the tail function
    } cases[] = {
        {"no estimate given", -1, 0, false},
        {"exact, bound 0", 0, 0, true},
        {"within a small bound", 1e-12, 1, true},
        {"within a bound of the tolerance's size", 1e-8, 1, false},
        {"within a wide bound", 1.0, 1, false},
    };
    for (const auto &c : cases) {
        for (double p : {0.5, 0.05, 1e-3, 1e-20}) {
            RoughTail plain{c.bound, c.error, 0}, rough{c.bound, c.error, 0};
            double x_plain = -1, x_rough = -2;
            search_status s_plain = do_percentage_point_search(rough_exact, &plain, p, &x_plain);
            search_status s_rough = do_percentage_point_search(rough_exact, &rough, p, &x_rough, rough_estimate);
            EXPECT_EQ(s_rough, s_plain) << c.what << ", p = " << p;
            EXPECT_EQ(x_rough, x_plain) << c.what << ", p = " << p;
            if (c.fewer_calls) {
                EXPECT_LT(rough.exact_calls, plain.exact_calls / 2) << c.what << ", p = " << p;
            } else {
                EXPECT_LE(rough.exact_calls, plain.exact_calls) << c.what << ", p = " << p;
            }
        }
    }
}

}  // namespace
