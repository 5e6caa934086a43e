// The generalized Fresnel kernels: the method's own figures as whole texts,
// and mpmath values (reference/gen_fresnel.txt) within the accuracy of each
// branch.
#include "gen_fresnel_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using GenFresnelKernel = KernelTextTest;

struct TextCase {
    int reciprocal;
    double s, x;
    int tabulating;
    const char *as, *ac;
};

const TextCase kTexts[] = {
    {0, 2, 0, 0, "0E+00", "0E+00"},
    {1, 2.5, 0, 0, "0E+00", "0E+00"},
    {0, 1, 0, 0, "0E+00", "0E+00"},
    {0, 2, 0, 1, " 0.000000E+00", " 0.000000E+00"},
    {1, 2.5, 0, 1, " 0.000000E+00", " 0.000000E+00"},
    // s = 1: the closed form, in both modes.
    {0, 1, 1, 0, "6.366198E-01", "6.366198E-01"},
    {1, 1, 1, 0, "6.366198E-01", "6.366198E-01"},
    {0, 1, 3, 0, "6.366198E-01", "-6.366198E-01"},
    {0, 1, 3, 1, " 6.366198E-01", "-6.366198E-01"},
    // s = 2 is the Fresnel integral: d = pi/2 (series), d = 50 pi (tail).
    {0, 2, 1, 0, "4.382591E-01", "7.798934E-01"},
    {0, 2, 10, 0, "4.6817E-01", "4.998987E-01"},
    {0, 1.3, 2, 0, "9.172506E-01", "-1.322384E-02"},
    {0, 5, 1000, 0, "2.592274E-01", "7.978199E-01"},
    // d = 15.99999994: still the power series.
    {0, 5, 1.590743, 0, "2.784477E-01", "7.930607E-01"},
    // d = 16.000005: the tail, which ends as its terms begin to grow, about
    // 1e-8 relative from the true values here (0.27844762651 and
    // 0.79306056303), so that the power series is summed at a higher
    // precision instead.
    {0, 5, 1.5907431, 0, "2.784476E-01", "7.930606E-01"},
    // 1/s mode: 8/pi^2 and (pi/2 - 1) 8/pi^2; half-integral s.
    {1, 2, 1, 0, "8.105695E-01", "4.626701E-01"},
    {1, 1.5, 2, 0, "1.601172E+00", "9.147364E-02"},
    {1, 2.5, 2, 0, "1.808017E+00", "1.439514E-01"},
    {1, 5, 1000, 0, "-5.668259E+02", "4.159252E+02"},
};

TEST_F(GenFresnelKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        char as[RESULT_SIZE] = "", ac[RESULT_SIZE] = "";
        do_calc_gen_fresnel(c.s, c.x, c.reciprocal, as, ac);
        const std::string where = std::string(c.reciprocal ? "1/s" : "s") + "=" + std::to_string(c.s) +
                                  " x=" + std::to_string(c.x) + " tab=" + std::to_string(c.tabulating);
        if (c.as) {
            EXPECT_STREQ(as, c.as) << where;
        }
        EXPECT_STREQ(ac, c.ac) << where;
    }
}

// The closed forms at s = 1: where Ac is 0 (x even) it prints rounding
// noise below 1e-12; As, 2 sin^2(pi x / 4) 2/pi, is exactly 0 at the
// multiples of 4.
TEST_F(GenFresnelKernel, ClosedFormZeros)
{
    for (double x : {2.0, 4.0, 8.0, 1000.0}) {
        char as[RESULT_SIZE] = "", ac[RESULT_SIZE] = "";
        do_calc_gen_fresnel(1, x, 0, as, ac);
        EXPECT_LT(std::fabs(std::strtod(ac, nullptr)), 1e-12) << x << " " << ac;
        if (std::fmod(x, 4) == 0) {
            EXPECT_STREQ(as, "0E+00") << x;
        }
    }
}

// The tail's guard: a term beyond e^4500 is "out of range" (no valid
// input comes near it; an exponent e of 1e980 at d = 16 does).
TEST_F(GenFresnelKernel, TailGuard)
{
    int err = GF_OK;
    EXPECT_EQ(do_gen_fresnel_tail(1e980L, 16, GF_SINE, &err), 0);
    EXPECT_EQ(err, GF_ERROR);
    // Terms that grow from the first on end the series without a status.
    err = GF_OK;
    do_gen_fresnel_tail(3000, 16, GF_SINE, &err);
    EXPECT_EQ(err, GF_OK);
}

TEST_F(GenFresnelKernel, FallingProduct)
{
    // 4.5 * 3.5 * 2.5 * 1.5 * 0.5 and 4! .
    EXPECT_NEAR(std::exp(static_cast<double>(do_log_falling_product(4.5L, 4))), 29.53125, 1e-12);
    EXPECT_NEAR(std::exp(static_cast<double>(do_log_falling_product(4.0L, 3))), 24.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(do_log_falling_product(1.0L, 0)), 0.0, 1e-18);
}

struct Row {
    std::string s_text, x_text;
    double s, x;
    long double as, ac;
};

std::vector<Row> rows(const char *kind)
{
    std::vector<Row> out;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/gen_fresnel.txt", kind))
        out.push_back({field(f, 1), field(f, 2), to_double(field(f, 1)), to_double(field(f, 2)),
                       to_ext(field(f, 3)), to_ext(field(f, 4))});
    return out;
}

long double rel_error(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }

// The bound the reference script rounds the expected texts with: the
// readme's 2e-10, and 1e-11 from d = 100 on, where the tail is far below its
// tolerance.
long double bound(double p, double x)
{
    const double d = 3.141592653589793 * std::pow(x, p) / 2;
    return d >= 100 ? 1e-11L : 2e-10L;
}

TEST_F(GenFresnelKernel, OrdinaryModeAgreesWithMpmath)
{
    for (const Row &r : rows("gen")) {
        const gen_fresnel_values v = do_gen_fresnel_general_values(r.s, r.x);
        const std::string where = "s=" + r.s_text + " x=" + r.x_text;
        EXPECT_EQ(v.iErrorAs, GF_OK) << where;
        EXPECT_EQ(v.iErrorAc, GF_OK) << where;
        EXPECT_LE(rel_error(v.as, r.as), bound(r.s, r.x)) << "As " << where;
        EXPECT_LE(rel_error(v.ac, r.ac), bound(r.s, r.x)) << "Ac " << where;
    }
}

// The 1/s mode: J(1/2, h) of a half-integral s has d = h, so the bound is
// taken at that d.
TEST_F(GenFresnelKernel, ReciprocalModeAgreesWithMpmath)
{
    for (const Row &r : rows("rec")) {
        const gen_fresnel_values v = do_gen_fresnel_reciprocal_values(r.s, r.x);
        const std::string where = "1/s s=" + r.s_text + " x=" + r.x_text;
        EXPECT_EQ(v.iErrorAs, GF_OK) << where;
        EXPECT_LE(rel_error(v.as, r.as), bound(1 / r.s, r.x)) << "As " << where;
        EXPECT_LE(rel_error(v.ac, r.ac), bound(1 / r.s, r.x)) << "Ac " << where;
    }
}

}  // namespace
