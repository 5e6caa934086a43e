// The 80-bit helpers against mpmath values (tests/reference/numeric.txt) and
// the exact cases the algorithms promise.
#include "numeric.h"
#include "fixture_rows.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Reference {
    std::string fn;
    std::string arg;
    long double value;
};

std::vector<Reference> load_references(const char *name)
{
    std::vector<Reference> refs;
    for (const fixture_row &f : read_fixture_rows(std::string(REFERENCE_DIR) + "/" + name))
        refs.push_back({field(f, 0), field(f, 1), to_ext(field(f, 2))});
    return refs;
}

TEST(NumericHelpers, AgreeWithMpmath)
{
    auto refs = load_references("numeric.txt");
    ASSERT_GT(refs.size(), 20u);
    for (const auto &r : refs) {
        long double x = std::strtold(r.arg.c_str(), nullptr);
        long double got;
        // The double constant ln 2 is off by about 2.3e-17; exp multiplies that
        // error by the number of halvings split off (|x| / ln 2).
        long double tol = 4e-18L;
        if (r.fn == "exp") {
            got = do_exp_ext(x);
            tol += 4e-17L * std::fabs(x);
        } else if (r.fn == "log") {
            // Absolute error: k ln 2 carries the constant's error k times.
            got = do_log_ext(x);
            EXPECT_LE(std::fabs(got - r.value), 4e-17L * (1 + std::fabs(r.value)))
                << "log(" << r.arg << ")";
            continue;
        } else {
            got = do_sqrt_ext(x);
        }
        long double rel = std::fabs((got - r.value) / r.value);
        EXPECT_LE(rel, tol) << r.fn << "(" << r.arg << ")";
    }
}

// The same step sequence replayed at 64-bit precision must give the same
// 80-bit value, bit for bit.
TEST(NumericHelpers, MatchTheirAlgorithmBitForBit)
{
    auto refs = load_references("numeric_emulated.txt");
    ASSERT_GT(refs.size(), 20u);
    for (const auto &r : refs) {
        long double x = std::strtold(r.arg.c_str(), nullptr);
        long double got = r.fn == "exp" ? do_exp_ext(x) : do_log_ext(x);
        EXPECT_EQ(got, r.value) << r.fn << "(" << r.arg << ")";
    }
}

// exp and log as plain step-by-step forms: the multiple of ln 2 by the
// conversion to int and the scaling by do_ldexp_ext; the reduction of log by
// halving or doubling one step at a time. The helpers take shorter ways to
// the same numbers and must agree bit for bit.
long double stepwise_exp(long double x)
{
    const long double log2e = 1.4426950408889634;
    const long double ln2 = 0.6931471805599453;
    long double t = x >= 0 ? x * log2e + 0.5 : x * log2e - 0.5;
    int a = (int)t;
    long double r = x - a * ln2;
    long double s = r * r;
    long double c = s / 22;
    c = s / (c + 18);
    c = s / (c + 14);
    c = s / (c + 10);
    c = s / (c + 6);
    return do_ldexp_ext((2 + c + r) / (2 + c - r), a);
}

// The reduction one halving or doubling at a time; the continued fraction of
// the reduced argument is do_log_ext's own (k = 0 there adds nothing).
long double stepwise_log(long double x)
{
    const long double sqrt2 = 1.4142135623730951;
    const long double half_sqrt2 = 0.7071067811865476;
    const long double ln2 = 0.6931471805599453;
    int k = 0;
    while (x >= sqrt2) {
        x = x * 0.5;
        k++;
    }
    while (x < half_sqrt2) {
        x = x * 2;
        k--;
    }
    return k * ln2 + do_log_ext(x);
}

TEST(NumericHelpers, ShortcutsGiveTheStepwiseBits)
{
    const long double ln2 = 0.6931471805599453;
    std::vector<long double> exp_args = {0.0L, -0.0L, 1e-300L, 0.5L, -0.5L, 4.5L, 11000.0L, -11000.0L, 11356.0L};
    // Either side of each multiple of ln 2 and of each half-way point, where
    // the multiple split off changes.
    for (int n = -16000; n <= 16000; n += (n > -40 && n < 40) ? 1 : 97)
        for (long double at : {n * ln2, (n + 0.5L) * ln2})
            for (long double d : {0.0L, 1e-15L, -1e-15L})
                exp_args.push_back(at * (1 + d));
    for (int i = 0; i <= 20000; i++)  // the normal kernel's t^2/2 over [0, 4.5]
        exp_args.push_back(4.5L * i / 20000);
    for (long double x : exp_args) {
        long double got = do_exp_ext(x), want = stepwise_exp(x);
        ASSERT_EQ(std::memcmp(&got, &want, 10), 0) << "exp(" << x << ")";
    }

    std::vector<long double> log_args = {1.0L, 1.4142135623730951L, 0.7071067811865476L,
                                         std::nextafter(1.4142135623730951L, 0.0L),
                                         std::nextafter(0.7071067811865476L, 0.0L), LDBL_MAX, LDBL_MIN,
                                         LDBL_TRUE_MIN, LDBL_MIN / 3};
    for (int e = -16440; e <= 16380; e += 23)
        for (long double m : {1.0L, 1.3L, 0.71L, 0.7071L, 1.41L, 1.999L})
            log_args.push_back(std::ldexp(m, e));
    for (long double x : log_args) {
        long double got = do_log_ext(x), want = stepwise_log(x);
        ASSERT_EQ(std::memcmp(&got, &want, 10), 0) << "log(" << x << ")";
    }
}

TEST(NumericHelpers, ExactCases)
{
    EXPECT_EQ(do_exp_ext(0), 1.0L);
    EXPECT_EQ(do_log_ext(1), 0.0L);
    EXPECT_EQ(do_ldexp_ext(3, -2), 0.75L);
    EXPECT_EQ(do_ldexp_ext(1.2345L, 0), 1.2345L);
    EXPECT_EQ(do_ldexp_ext(1, 16383), std::ldexp(1.0L, 16383));
    EXPECT_EQ(do_ldexp_ext(1, -16445), std::ldexp(1.0L, -16445));
    EXPECT_EQ(do_ldexp_ext(1, -20000), 0.0L);
    // n = INT_MIN must terminate (the result underflows to 0).
    EXPECT_EQ(do_ldexp_ext(1, -2147483647 - 1), 0.0L);
    EXPECT_EQ(do_sqrt_ext(0), 0.0L);
    EXPECT_EQ(do_sqrt_ext(-4), -1.0L);
    EXPECT_EQ(do_sqrt_ext(0.25), 0.5L);
    EXPECT_EQ(do_sqrt_ext(4), 2.0L);
    EXPECT_EQ(do_fabs_ext(-2.5L), 2.5L);
    EXPECT_FALSE(std::signbit(do_fabs_ext(-0.0L)));
}

TEST(NumericHelpers, GuardedExponentials)
{
    EXPECT_EQ(do_exp_ext_guard4500(5000), do_exp_ext(4500));
    EXPECT_EQ(do_exp_ext_guard4500(-4500), 1 / do_exp_ext(4500));
    EXPECT_EQ(do_exp_ext_guard4500(-4500.5L), 0.0L);
    EXPECT_EQ(do_exp_ext_guard4500(0), 1.0L);
    EXPECT_EQ(do_exp_ext_guard4500(-2), 1 / do_exp_ext(2));
    EXPECT_EQ(do_exp_ext_guard11000(12000), do_exp_ext(11000));
    EXPECT_EQ(do_exp_ext_guard11000(-11000), 1 / do_exp_ext(11000));
    EXPECT_EQ(do_exp_ext_guard11000(-11001), 0.0L);
    EXPECT_TRUE(std::isfinite(do_exp_ext_guard11000(11000)));
}

TEST(NumericHelpers, LogReductionBoundaries)
{
    // x >= sqrt(2) is halved once; sqrt(2)/2 itself is not doubled. Both land
    // on the same reduced argument, so the two logs differ by exactly k ln 2.
    const long double ln2 = 0.6931471805599453;
    long double a = do_log_ext(1.4142135623730951);
    long double b = do_log_ext(0.7071067811865476);
    EXPECT_EQ(a - b, ln2);
    // The log is never endless outside its domain.
    EXPECT_EQ(do_log_ext(0), 0.0L);
    EXPECT_EQ(do_log_ext(-1), 0.0L);
    EXPECT_EQ(do_log_ext(NAN), 0.0L);
    EXPECT_TRUE(std::isinf(do_log_ext(INFINITY)));
    // Beyond the int range of the ln 2 multiple: overflow or underflow, no UB.
    EXPECT_TRUE(std::isinf(do_exp_ext(1e12L)));
    EXPECT_EQ(do_exp_ext(-1e12L), 0.0L);
    EXPECT_TRUE(std::isnan(do_exp_ext(NAN)));
}

}  // namespace
