// The elliptic-integral kernels: the method's own figures as whole texts,
// and mpmath values (reference/elliptic.txt) within the accuracy the
// trapezoid reaches at each t.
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
    // 1 - k k below 1e-10: the closed form with the library's tangent at
    // 90 degrees, finite (true 1.464486E+01).
    {89.9999, 90, 0, "3.733186E+01", nullptr},
    // The trapezoid cannot resolve the peak at p = 90 (true 1.234228E+01).
    {89.999, 90, 0, "1.491779E+01", nullptr},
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
// steepens with k.
long double f_bound(double t)
{
    if (t == 90)
        return 1e-12L;
    return t <= 12.5 ? 2e-10L : t <= 30 ? 1e-9L : t <= 75 ? 1e-8L : t <= 85 ? 5e-8L : t <= 89 ? 1e-6L : 5e-5L;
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
            EXPECT_LE(rel_error(f.f, to_ext(field(row, 3))), f_bound(t)) << "F " << where;
        }
        EXPECT_LE(rel_error(do_elliptic_e_value(t, p), to_ext(field(row, 4))), t == 90 ? 1e-12L : 1e-8L)
            << "E " << where;
    }
}

}  // namespace
