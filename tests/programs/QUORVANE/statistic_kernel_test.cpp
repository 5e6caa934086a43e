// QUORVANE's kernels against mpmath (reference/statistic.txt, made by
// reference/gen_statistic.py) and against the figures the method is known to
// give: the normal upper tail, the arctangent, Owen's T, the incomplete beta
// ratio with the central t and F tails, the noncentral tails, and the texts
// of the two entry points.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <cstring>
#include <string>
#include <vector>

#include "beta_ratio_kernel.h"
#include "chi2_mixture_kernel.h"
#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"
#include "noncentral_t_kernel.h"
#include "normal_tail_kernel.h"
#include "owen_t_kernel.h"
#include "reference_tails.h"
#include "statistic_kernel.h"

namespace {

std::vector<fixture_row> rows(const std::string &kind)
{
    auto r = read_fixture_rows(std::string(REFERENCE_DIR) + "/statistic.txt", kind);
    EXPECT_FALSE(r.empty()) << kind;
    return r;
}

long double rel_err(long double v, long double truth)
{
    return truth == 0 ? std::fabs(v) : std::fabs(v / truth - 1);
}

int to_int(const std::string &s) { return std::stoi(s); }

// The trapezoid's error for |x| <= 3, the continued fraction's above.
long double normal_tail_bound(long double x) { return std::fabs(x) <= 3 ? 1.2e-7L : 1e-9L; }

// ---------------------------------------------------------- normal tail

TEST(NormalUpperTail, AgainstMpmath)
{
    for (const auto &r : rows("q")) {
        long double x = to_double(r[1]), truth = to_ext(r[2]);
        long double q = do_normal_upper_tail(x);
        if (x >= 0) {
            EXPECT_LE(rel_err(q, truth), normal_tail_bound(x)) << "x = " << r[1];
        } else {
            // 1 - Q(|x|): the error of Q(|x|), absolute.
            EXPECT_LE(std::fabs(q - truth), normal_tail_bound(x) * (1 - truth)) << "x = " << r[1];
        }
    }
}

TEST(NormalUpperTail, BothSidesOfThreeWithinTheFractionsTolerance)
{
    // 2.9999: the trapezoid's minimum of 100 panels; 3: the tail alone;
    // 3.0001: the continued fraction at x itself.
    for (const auto &r : rows("q")) {
        if (r[1] == "2.9999" || r[1] == "3" || r[1] == "3.0001") {
            EXPECT_LE(rel_err(do_normal_upper_tail(to_double(r[1])), to_ext(r[2])), 1e-9L) << r[1];
        }
    }
}

TEST(NormalUpperTail, ExactHalfSymmetryAndFarTail)
{
    EXPECT_EQ(do_normal_upper_tail(0), 0.5L);
    for (long double x : {0.3L, 1.0L, 2.44L, 3.0L, 5.5L, 12.0L})
        EXPECT_NEAR(do_normal_upper_tail(-x) + do_normal_upper_tail(x), 1.0L, 1e-18L) << (double)x;
    // Far below the double range, as an 80-bit number.
    long double q40 = do_normal_upper_tail(40);
    EXPECT_GT(q40, 0);
    EXPECT_LE(rel_err(q40, 3.6558935e-350L), 2e-8L);
    EXPECT_LE(rel_err(do_normal_upper_tail(3), 1.349898e-3L), 4e-7L);
}

TEST_F(KernelTextTest, NormalUpperTailTextsShowTheTrapezoidsError)
{
    // Worst near 2.44: the true tail is 7.343631E-03.
    do_make_szResult_string_scaled(do_normal_upper_tail(2.44L));
    EXPECT_STREQ(szResult, "7.343632E-03");
    do_make_szResult_string_scaled(do_normal_upper_tail(40));
    EXPECT_STREQ(szResult, "3.655894E-350");
}

TEST(DecimalAntilog, MantissaOfSixteenDecimalsAndDecadeSteps)
{
    // 10^0.5 read back as 3.1622776601683795, then one step of the double 0.1.
    EXPECT_LE(rel_err(do_antilog10_ext(-0.5), 0.31622776601683793320L), 2e-16L);
    // The fraction rounds to 1: the mantissa 10 carries into the exponent.
    EXPECT_EQ(do_antilog10_ext(-1e-17), 1.0L);
    EXPECT_EQ(do_antilog10_ext(0), 1.0L);
    EXPECT_EQ(do_antilog10_ext(3), 1000.0L);
    // 4001 steps of the double 0.1 (5.6e-17 above a tenth) add 2.2e-13.
    long double v = do_antilog10_ext(-4000.25);
    EXPECT_LE(rel_err(v, 5.6234132519034908039e-4001L), 1e-12L);
    std::memset(szResult, 0, sizeof szResult);
    do_make_szResult_string_scaled(v);
    EXPECT_STREQ(szResult, "5.623413E-4001");
}

// ---------------------------------------------------------- arctangent, T

TEST(Arctangent, AgainstMpmath)
{
    // METHOD: pi/2 is the double 1.5707963267948966 in the reflection for
    // |x| > 1, 6e-17 below the true value; |x| <= 1 uses the fraction alone.
    for (const auto &r : rows("atan")) {
        long double x = to_double(r[1]), truth = to_ext(r[2]), method = to_ext(r[3]);
        long double v = do_atan_ext(x);
        EXPECT_LE(std::fabs(v - method), 1e-18L * std::fabs(method) + 1e-30L) << "x = " << r[1];
        EXPECT_LE(std::fabs(v - truth), 7e-17L) << "x = " << r[1];
    }
}

TEST(OwenT, AgainstMpmathQuadrature)
{
    for (const auto &r : rows("owen")) {
        long double h = to_double(r[1]), a = to_double(r[2]);
        long double truth = to_ext(r[3]), tol = to_ext(r[4]);
        EXPECT_LE(std::fabs(do_owen_t(h, a) - truth), tol) << "h = " << r[1] << ", a = " << r[2];
    }
}

TEST(OwenT, ReflectionCarriesTheNormalTailsError)
{
    // The true T(0.5, 2) is 0.1415806037.
    EXPECT_NEAR(do_owen_t(0.5L, 2), 0.1415806057L, 1e-10L);
}

TEST(OwenT, DiagonalIdentity)
{
    // T(h, 1) = Q(h)(1 - Q(h))/2, within the error of Q.
    for (long double h : {0.1L, 0.5L, 1.0L, 2.0L, 3.5L, -1.5L}) {
        long double q = do_normal_upper_tail(h);
        long double expected = 0.5L * q * (1 - q);
        EXPECT_NEAR(do_owen_t(h, 1), expected, 1e-15L + 1.2e-7L * expected) << (double)h;
    }
}

TEST(OwenT, SeriesCapOfThousandTerms)
{
    const long double sqrt2 = 1.4142135623730951;
    EXPECT_EQ(do_owen_t(60 / sqrt2, 1), -1.0L);  // about 1110 terms
    // 952 terms: converges, to the noise around a tiny true value.
    EXPECT_NEAR(do_owen_t(55 / sqrt2, 1), 0.0L, 1e-15L);
}

// ---------------------------------------------------------- beta ratio

// The error allowed to I_x(A/2, B/2), relative at any size: the
// subtractions P - c 2/j serve only where they keep 1/20 of the start value,
// and the series below. The literal 1/pi = 0.318309886142228, 1.306e-10
// below the true value relatively, scales the start c of odd A with odd B,
// and with it the whole sum of the steps (at most the start value, so at
// most 20 times the result) or every term of the series: 2.62e-9 relative.
long double beta_bound(int A, int B, long double truth)
{
    long double bound = 1e-13L * truth;
    if (A % 2 == 1 && B % 2 == 1)
        bound += 2.62e-9L * truth;
    return bound;
}

TEST(BetaRatio, AgainstMpmath)
{
    for (const auto &r : rows("beta")) {
        int A = to_int(r[1]), B = to_int(r[2]);
        long double x = to_double(r[3]), truth = to_ext(r[4]);
        EXPECT_LE(std::fabs(do_beta_ratio_int(A, B, x) - truth), beta_bound(A, B, truth))
            << "A = " << A << ", B = " << B << ", x = " << r[3];
    }
}

TEST(CentralTails, AgainstMpmathWithin5e9RelativeAtAnySize)
{
    // The rows reach down to 1e-83 (F) and 1e-3000 (t): the series of the
    // beta ratio wherever raising p would cancel.
    for (const auto &r : rows("ct")) {
        int n = to_int(r[1]);
        long double truth = to_ext(r[3]);
        long double v = do_central_t_tail(n, to_double(r[2]));
        // Half the ratio, or 1 minus half of it.
        EXPECT_LE(std::fabs(v - truth), beta_bound(n, 1, truth)) << "n = " << n << ", t = " << r[2];
        EXPECT_LE(rel_err(v, truth), 5e-9L) << "n = " << n << ", t = " << r[2];
    }
    for (const auto &r : rows("cf")) {
        int N1 = to_int(r[1]), N2 = to_int(r[2]);
        long double truth = to_ext(r[4]);
        long double v = do_central_f_tail(N1, N2, to_double(r[3]));
        EXPECT_LE(std::fabs(v - truth), beta_bound(N2, N1, truth))
            << "N1 = " << N1 << ", N2 = " << N2 << ", F = " << r[3];
        EXPECT_LE(rel_err(v, truth), 5e-9L) << "N1 = " << N1 << ", N2 = " << N2 << ", F = " << r[3];
    }
}

TEST(CentralTails, FiguresOfTheMethod)
{
    struct {
        int N1, N2;
        long double F, value, tol;
    } f_cases[] = {
        {2, 2, 2, 1.0L / 3, 1e-18L},
        {4, 2, 1.5L, 0.4375L, 1e-18L},
        {5, 5, 2, 0.2325113191512L, 1e-13L},  // true 0.2325113191300 (the 1/pi literal)
        {5, 1, 3, 0.4112755519L, 1e-10L},
        {6, 8, 1.2L, 0.3942959427L, 1e-10L},
        {30, 40, 1.1L, 0.3843996829L, 1e-10L},
        {1, 1, 2, 0.3918265L, 1e-7L},
    };
    for (const auto &c : f_cases)
        EXPECT_NEAR(do_central_f_tail(c.N1, c.N2, c.F), c.value, c.tol) << c.N1 << ", " << c.N2;
    EXPECT_NEAR(do_central_t_tail(1, 1), 0.25L, 1e-16L);  // Cauchy
    EXPECT_NEAR(do_central_t_tail(1, -1), 0.75L, 1e-16L);
    for (int n : {1, 2, 7, 10, 1000})
        EXPECT_EQ(do_central_t_tail(n, 0), 0.5L) << n;
}

// ---------------------------------------------------------- noncentral tails

// A tail against the method replayed in mpmath (METHOD) and against the
// true value: where the normal tails enter (chi-square of odd N, the t at
// t = 0) their error (1.2e-7 of each Q up to 3) comes through, so the true
// value is met within 2e-7 relative or within the replay's own distance
// from it.
void expect_tail(long double v, long double truth, long double method, const std::string &what)
{
    EXPECT_LE(std::fabs(v - method), 1e-12L * method + 1e-15L) << what;
    EXPECT_LE(std::fabs(v - truth), 2e-7L * truth + 1.5L * std::fabs(method - truth)) << what;
}

TEST(NoncentralT, AgainstMpmath)
{
    for (const auto &r : rows("nct")) {
        double t = to_double(r[2]), lambda = to_double(r[3]);
        long double v = do_noncentral_t_tail(to_int(r[1]), t, lambda), truth = to_ext(r[4]);
        const std::string what = "n = " + r[1] + ", t = " + r[2] + ", lambda = " + r[3];
        expect_tail(v, truth, to_ext(r[5]), what);
        // For t > 0 Lenth's series, free of the normal tails' error: within
        // 1e-12 at any size.
        if (t > 0 && lambda > 0) {
            EXPECT_LE(rel_err(v, truth), 1e-12L) << what;
        }
    }
}

TEST(NoncentralT, FiguresOfTheMethod)
{
    struct {
        int n;
        double t, lambda;
        long double value, tol;  // the figures' own digits
    } cases[] = {
        {2, 1.0, 0.5, 0.36553L, 1e-5L},       {5, 2.0, 1.0, 0.2219253L, 1e-7L},
        {10, 2.0, 1.0, 0.1923884L, 1e-7L},    {11, -1.0, 0.7, 0.9497142L, 1e-7L},
        {20, 3.0, 2.5, 0.3383971L, 1e-7L},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(do_noncentral_t_tail(c.n, c.t, c.lambda), c.value, c.tol) << c.n << ", " << c.t;
    // A tiny negative T of odd n counts as 0, not as a failure.
    EXPECT_GT(do_noncentral_t_tail(201, 15, 15), 0.5L);
}

TEST(ChiSquare, AgainstMpmath)
{
    for (const auto &r : rows("chi")) {
        int n = to_int(r[1]);
        double x = to_double(r[2]), lambda = to_double(r[3]);
        long double v = do_noncentral_chi2_tail(n, x, lambda);
        // Odd n: 2Q(sqrt x) in every term; even n: no normal tail.
        expect_tail(v, to_ext(r[4]), to_ext(r[5]), "n = " + r[1] + ", x = " + r[2] + ", lambda = " + r[3]);
        // Without noncentrality the mixture is the central tail, exactly.
        if (lambda == 0) {
            EXPECT_EQ(v, do_chi2_tail(n, x)) << "n = " << n << ", x = " << r[2];
        }
    }
}

TEST(ChiSquare, FiguresOfTheMethod)
{
    EXPECT_NEAR(do_chi2_tail(5, 1), 0.9625657732L, 2e-7L);
    EXPECT_NEAR(do_chi2_tail(3, 0.5L), 0.9188914116L, 2e-7L);
    EXPECT_NEAR(do_noncentral_chi2_tail(4, 5, 2), 0.5180361575L, 1e-10L);
    for (int n : {1, 2, 5})
        EXPECT_EQ(do_chi2_tail(n, 0), 1.0L);
    EXPECT_EQ(do_noncentral_chi2_tail(5, 0, 0), 1.0L);
    EXPECT_EQ(do_noncentral_f_tail(3, 7, 0, 0), 1.0L);
    // A mixture term that would pass 40000 degrees of freedom.
    EXPECT_EQ(do_noncentral_chi2_tail(39999, 1, 5), -2.0L);
}

TEST(NoncentralF, AgainstMpmath)
{
    for (const auto &r : rows("ncf")) {
        int N1 = to_int(r[1]), N2 = to_int(r[2]);
        double F = to_double(r[3]), lambda = to_double(r[4]);
        long double v = do_noncentral_f_tail(N1, N2, F, lambda);
        EXPECT_LE(rel_err(v, to_ext(r[5])), N1 % 2 == 1 && N2 % 2 == 1 ? 2e-10L : 1e-12L)
            << "N1 = " << N1 << ", N2 = " << N2 << ", F = " << r[3] << ", lambda = " << r[4];
        if (lambda == 0) {
            EXPECT_EQ(v, do_central_f_tail(N1, N2, F));
        }
    }
}

// ---------------------------------------------------------- result texts

using entry_point = void (*)(int distribution, int N, int N2, double v, double lambda);

// Rows "KIND DIST V N N2 LAMBDA TEXT TEXT_TABULATING": the entry's text in a
// Calculation and in a tabulation.
void expect_texts(const std::string &kind, entry_point entry)
{
    for (const auto &r : rows(kind)) {
        for (int tab = 0; tab <= 1; tab++) {
            std::memset(szResult, 0, sizeof szResult);
            bTabulating = tab;
            entry(to_int(r[1]), to_int(r[3]), to_int(r[4]), to_double(r[2]), to_double(r[5]));
            bTabulating = 0;
            EXPECT_EQ(std::string(szResult), r[6 + tab]) << kind << " dist " << r[1] << " at " << r[2] << ", N = "
                                                         << r[3] << ", N2 = " << r[4] << ", lambda = " << r[5];
        }
    }
}

// The rows include the noncentral F at the fixed x, the chi-square cut-off
// relative to the largest term and a tiny negative T read as 0. Under the
// literal rules they read: F 2, 5, 10, 3 -> 1.522972E-01; F 2, 1, 1, 5 ->
// 4.826211E-01; F 1.5, 10, 20, 10 -> 1.872029E-01; chi-square 150 | 10 ->
// 2.678637E-33; 200 | 10 -> 3.720076E-44; 1000 | 11 -> 1.795833E-219;
// 1000 | 1, 100 -> 1.795833E-219; t 15, 201, 15 and 38, 999, 40 and 1, 3,
// 10 -> ERROR.
TEST_F(KernelTextTest, StatisticTexts) { expect_texts("stat", do_calc_statistic); }

// Where the search stops inside its tolerance. Under the literal rules
// F 0.05, 5, 10, 3 gives 3.10633E+00 and t 0.3, 201, 15 and 0.3, 999, 40
// give NOT CONVERGED.
TEST_F(KernelTextTest, PercentagePointTexts) { expect_texts("pp", do_calc_statistic_percentage_point); }

// Near the ends the point is solved on the lower tail (chi-square, F) or
// on P(0 < T <= x) (t): within 1e-9 of mpmath's root of the upper tail, or
// "ERROR" where that root is not above 1e-10.
TEST_F(KernelTextTest, PercentagePointNearTheEndsAgainstMpmath)
{
    for (const auto &r : rows("ppx")) {
        const int dist = to_int(r[1]), N = to_int(r[3]), N2 = to_int(r[4]);
        const double P = to_double(r[2]), lambda = to_double(r[5]);
        ASSERT_TRUE(do_percentage_point_near_end(dist, P)) << r[2];
        long double x = 0;
        const bool found = do_solve_percentage_point_near_end(dist, N, N2, P, lambda, &x);
        do_calc_statistic_percentage_point(dist, N, N2, P, lambda);
        if (r[6] == "ERROR") {
            EXPECT_FALSE(found) << dist << ", P = " << r[2] << ", N = " << N << ", lambda = " << r[5];
            EXPECT_STREQ(szResult, "ERROR");
        } else {
            EXPECT_TRUE(found);
            EXPECT_LE(rel_err(x, to_ext(r[6])), 1e-9L)
                << dist << ", P = " << r[2] << ", N = " << N << ", N2 = " << N2 << ", lambda = " << r[5];
        }
    }
}

// The lower tails summed on their own and the upper tails add up to 1,
// within the upper tails' error (1.2e-7 of the odd-N chi-square's normal
// tail; about 1e-12 otherwise), at random points of the whole range; and
// P(0 < T <= t) is Phi(lambda) minus the upper tail (0.5 + the weights'
// half for Phi), within 1e-8.
TEST(LowerTails, ComplementTheUpperTails)
{
    std::mt19937 rng(69);
    std::uniform_int_distribution<int> any_n(1, 1000);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 200; i++) {
        const int n = any_n(rng), n2 = any_n(rng);
        const double x = std::floor(std::pow(10.0, unit(rng) * 6 - 3) * 1000) / 1000 + 0.001;
        const double lambda = unit(rng) < 0.3 ? 0 : std::floor(unit(rng) * 100 * 1000) / 1000;
        long double E;
        const long double chi_lower = do_noncentral_chi2_lower_tail(n, x, lambda, &E);
        const long double chi_upper = do_noncentral_chi2_tail(n, x, lambda);
        EXPECT_NEAR(chi_lower + chi_upper, 1.0L, n % 2 ? 3e-7L : 1e-12L)
            << "chi-square n = " << n << ", x = " << x << ", lambda = " << lambda;
        const long double f_lower = do_noncentral_f_lower_tail(n, n2, x, lambda, &E);
        const long double f_upper = do_noncentral_f_tail(n, n2, x, lambda);
        EXPECT_NEAR(f_lower + f_upper, 1.0L, 1e-9L) << "F " << n << ", " << n2 << ", x = " << x << ", lambda = " << lambda;
        const double t = x < 100 ? x : x / 10;
        const double tl = std::floor(unit(rng) * 20 * 1000) / 1000;
        if (n % 2 == 1 && tl > 40)
            continue;
        const long double part = do_noncentral_t_central_part(n, t, tl, &E);
        const long double upper = tl == 0 ? do_central_t_tail(n, t) : do_noncentral_t_tail(n, t, tl);
        EXPECT_NEAR(part, 0.5L + do_noncentral_t_half_weight(tl) - upper, 1e-8L)
            << "t n = " << n << ", t = " << t << ", lambda = " << tl;
    }
}

// Random points where the series serve (the central t and F tails where
// raising p would cancel, the noncentral t below 0.01) print mpmath's text;
// points just outside print the text of the recurrences as before.
TEST_F(KernelTextTest, GridInsideTheSeriesPrintsMpmathsText) { expect_texts("gin", do_calc_statistic); }
TEST_F(KernelTextTest, GridOutsideTheSeriesKeepsTheRecurrencesText) { expect_texts("gout", do_calc_statistic); }

// The chi-square mixture's terms by one more term of the running sum
// against the reference that starts every term afresh: the same numbers, so
// the same texts, at 300 random points across the calculator's range (up to
// N = 200 here, to keep the reference cheap; the benchmark compares the
// 1001 texts of a tabulation at N = 1000, lambda = 100).
TEST(SharedWork, SameTailsAsTheReferences)
{
    std::mt19937 rng(64);
    std::uniform_int_distribution<int> small_n(1, 200);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 300; i++) {
        const int n = small_n(rng);
        const double x = std::floor(unit(rng) * 1000 * 1000) / 1000;
        const double lambda = std::floor(unit(rng) * 100 * 100) / 100;
        EXPECT_EQ(do_noncentral_chi2_tail(n, x, lambda), reference_noncentral_chi2_tail(n, x, lambda))
            << "chi-square n = " << n << ", x = " << x << ", lambda = " << lambda;
    }
}

// For t > 0 and lambda > 0 the program sums Lenth's series; Owen's
// recurrence, whose 1 - L carries the normal tails' error (up to about 1e-8
// absolute), agrees with it within that error, at 300 random points across
// the calculator's range where the recurrence's tail is at least 0.01.
TEST(NoncentralT, SeriesAgreesWithTheRecurrence)
{
    std::mt19937 rng(64);
    std::uniform_int_distribution<int> any_n(1, 1000);
    std::uniform_real_distribution<double> unit(0, 1);
    int compared = 0;
    for (int i = 0; i < 3000 && compared < 300; i++) {
        const int n = any_n(rng);
        const double lambda = std::floor((0.0001 + unit(rng)) * 100 * 1000) / 1000;
        const double t = std::floor(lambda * (0.3 + 2.7 * unit(rng)) * 1000) / 1000 + 0.001;
        const long double recurrence = do_noncentral_t_tail_by_recurrence(n, t, lambda);
        if (recurrence < 0.01)
            continue;
        compared++;
        EXPECT_NEAR(do_noncentral_t_tail(n, t, lambda), recurrence, 2e-8L)
            << "t n = " << n << ", t = " << t << ", lambda = " << lambda;
    }
    EXPECT_EQ(compared, 300);
}

TEST_F(KernelTextTest, PercentagePointSearchSameTextAsTheReferences)
{
    // The chi-square at the largest inputs and a small one.
    struct {
        int dist, N;
        double P, lambda;
    } cases[] = {{DIST_CHI2, 1000, 0.3, 100}, {DIST_CHI2, 7, 0.000001, 2}};
    for (const auto &c : cases) {
        do_calc_statistic_percentage_point(c.dist, c.N, 1, c.P, c.lambda);
        const std::string text = szResult;
        do_calc_percentage_point_of(reference_statistic_upper_tail, c.dist, c.N, 1, c.P, c.lambda);
        EXPECT_EQ(text, std::string(szResult)) << c.dist << ", " << c.N << ", " << c.P << ", " << c.lambda;
    }
}

// The method's limits, kept: the 1000-term cap of T, a quantile beyond 40001
// steps, a mixture beyond 40000 degrees of freedom. The F tails far out,
// once lost to cancellation, come from the beta ratio's series.
TEST(NoncentralT, TailAboutOneWhereOwensSeriesGivesUp)
{
    // Odd n, lambda from 55 up and t near sqrt(n): T(e, a) with a near 1 and
    // e^2/2 above 700, where Owen's series runs past 1000 terms. The tail is
    // within 1e-37 of 1 all over this grid (mpmath, the Poisson mixture of
    // beta ratios and the quadrature), the series' within its 1e-12; a
    // trial of a search there must not
    // fail (N = 99, lambda = 64.91351, P = 0.324548 passes t = 10).
    bool band_met = false;
    for (int n : {1, 3, 99, 401, 885, 999}) {
        for (double lambda : {55.0, 58.7, 64.91351, 80.0, 100.0}) {
            for (int k = -10; k <= 10; k++) {
                const double t = std::sqrt((double)n) * (1 + 0.01 * k);
                const long double b = n / (n + (long double)t * t);
                const long double e = lambda * std::sqrt(b);
                if (do_owen_t(e, t / std::sqrt((long double)n)) == -1)
                    band_met = true;
                EXPECT_NEAR(do_noncentral_t_tail(n, t, lambda), 1.0L, 1e-12L)
                    << "n = " << n << ", t = " << t << ", lambda = " << lambda;
            }
        }
    }
    EXPECT_TRUE(band_met);
}

TEST_F(KernelTextTest, StatusWordsAtTheMethodsLimits)
{
    struct {
        int dist, N, N2;
        double x, lambda;
        const char *text;
    } values[] = {
        {DIST_F, 5, 100, 1000, 0, "1.121342E-83"},  // mpmath 1.1213416E-83
        {DIST_F, 1000, 1000, 1000, 100, "3.525462E-1182"},
        // Owen's series gives up after 1000 terms, where T is below 1e-300
        // and moves no digit: the tail (mpmath 1 - 1e-38 or nearer).
        {DIST_T, 1, 1, 1, 60, "1E+00"},
        {DIST_T, 1, 1, 1, 100, "1E+00"},
        {DIST_T, 3, 1, 1.732051, 100, "1E+00"},
        {DIST_T, 999, 1, 31.6, 100, "1E+00"},
        {DIST_CHI2, 39999, 1, 1, 5, "NOT CONVERGED"},  // degrees of freedom beyond 40000
    };
    for (const auto &c : values) {
        std::memset(szResult, 0, sizeof szResult);
        do_calc_statistic(c.dist, c.N, c.N2, c.x, c.lambda);
        EXPECT_STREQ(szResult, c.text) << c.dist << ", " << c.N << ", " << c.x << ", " << c.lambda;
    }
    // P above the tail at the first trial; a quantile 40001 steps of 100
    // cannot reach.
    do_calc_statistic_percentage_point(DIST_CHI2, 1, 1, 0.999999, 0);
    EXPECT_STREQ(szResult, "ERROR");
    do_calc_statistic_percentage_point(DIST_F, 1, 1, 0.000001, 0);
    EXPECT_STREQ(szResult, "NOT CONVERGED");
}

}  // namespace
