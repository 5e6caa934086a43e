// The elliptic-integral kernels: the method's own figures as whole texts,
// and mpmath values (reference/elliptic.txt) within the accuracy the
// trapezoid and R_F reach.
#include "elliptic_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using EllipticKernel = KernelTextTest;

struct TextCase {
    double t, p;
    int tabulating;
    const char *f, *e;
};

const TextCase kTexts[] = {
    {0, 90, 0, "1.570796E+00", "1.570796E+00"},
    {90, 45, 0, "8.813736E-01", "7.071068E-01"},
    {90, 90, 0, "ERROR", "1E+00"},
    {90, 90, 1, "ERROR", "1.000000E+00"},
    // Just below the amplitude limit the closed form is still taken; above
    // it F is infinite.
    {90, 89.999999999, 0, "ERROR", nullptr},
    {30, 0, 0, "0E+00", "0E+00"},
    {30, 0, 1, "0.000000E+00", "0.000000E+00"},
    {90, 0, 0, "0E+00", "0E+00"},
    {30, 90, 0, "1.68575E+00", "1.467462E+00"},
    // Next to t = p = 90, where the integrand peaks, F comes from R_F
    // (mpmath's values).
    {89.9999, 90, 0, "1.464486E+01", nullptr},
    {89.999, 90, 0, "1.234228E+01", nullptr},
    {89.99999, 90, 0, "1.694745E+01", nullptr},
    {89.99942, 90, 0, "1.2887E+01", nullptr},
    {89.999992, 89.999998, 0, "1.692312E+01", nullptr},
    {89.95, 89.9, 0, "6.986619E+00", nullptr},
    // 1000 and 1100 intervals.
    {70, 10.9, 0, "1.912615E-01", "1.892301E-01"},
    {70, 11, 0, "1.930353E-01", "1.909474E-01"},
};

TEST_F(EllipticKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        char f[RESULT_SIZE] = "", e[RESULT_SIZE] = "";
        do_elliptic_f(c.t, c.p, f);
        do_elliptic_e(c.t, c.p, e);
        const std::string where = "t=" + std::to_string(c.t) + " p=" + std::to_string(c.p);
        EXPECT_STREQ(f, c.f) << where;
        if (c.e) {
            EXPECT_STREQ(e, c.e) << where;
        }
    }
}

// The closed form G(p) = ln tan(p/2 + 45 deg) - ln tan(45 deg) just below
// the amplitude limit is large but finite.
TEST_F(EllipticKernel, AmplitudeLimitAtNinety)
{
    EXPECT_EQ(do_elliptic_f_value(90, 89.99999999).bError, 0);
    EXPECT_GT(do_elliptic_f_value(90, 89.99999999).f, 20);
    EXPECT_EQ(do_elliptic_f_value(90, 89.999999991).bError, 1);
}

long double rel_error(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }

// The F bound by t: the trapezoid's end error grows as the integrand
// steepens with k, up to 7e-9 where R_F takes over; at t = 90 the closed
// form's tangent nears its pole above p = 89.9.
long double f_bound(double t, double p)
{
    if (t == 90)
        return p > 89.9 ? 1e-9L : 1e-12L;
    return t <= 12.5 ? 2e-10L : t <= 30 ? 1e-9L : 1e-8L;
}

TEST_F(EllipticKernel, AgreesWithMpmath)
{
    for (const fixture_row &row : read_fixture_rows(REFERENCE_DIR "/elliptic.txt", "v")) {
        const double t = to_double(field(row, 1)), p = to_double(field(row, 2));
        const std::string where = "t=" + field(row, 1) + " p=" + field(row, 2);
        const elliptic_f_value f = do_elliptic_f_value(t, p);
        if (field(row, 3) == "inf") {
            EXPECT_EQ(f.bError, 1) << where;
        } else {
            EXPECT_EQ(f.bError, 0) << where;
            EXPECT_LE(rel_error(f.f, to_ext(field(row, 3))), f_bound(t, p)) << "F " << where;
        }
        EXPECT_LE(rel_error(do_elliptic_e_value(t, p), to_ext(field(row, 4))), t == 90 ? 1e-12L : 1e-8L)
            << "E " << where;
    }
}

}  // namespace
