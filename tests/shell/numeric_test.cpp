// The 80-bit helpers against mpmath values (tests/reference/numeric.txt) and
// the exact cases the algorithms promise.
#include "numeric.h"
#include "fixture_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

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
