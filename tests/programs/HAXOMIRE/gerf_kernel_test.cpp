// The generalized error function kernel: the method's own figures as whole
// texts (both modes, while tabulating too), the status words at their
// thresholds, and mpmath values (reference/gerf.txt) within the accuracy of
// each branch.
#include "gerf_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using GerfKernel = KernelTextTest;

struct TextCase {
    double s, x;
    int gerfc, tabulating;
    const char *text;
};

const TextCase kTexts[] = {
    // x = 0 in closed form.
    {2, 0, 0, 0, "0E+00"},
    {2, 0, 1, 0, "1E+00"},
    {2, 0, 0, 1, "0.000000E+00"},
    {2, 0, 1, 1, "1.000000E+00"},
    // s = 1: 1 - e^-x and e^-x.
    {1, 1, 1, 0, "3.678794E-01"},
    {1, 100, 0, 0, "1E+00"},
    {1, 100, 0, 1, "1.000000E+00"},
    // s = 2: the error functions, by the trapezoid and the continued fraction.
    {2, 1, 0, 0, "8.427008E-01"},
    {2, 3, 1, 0, "2.20905E-05"},
    {2, 3, 1, 1, "2.209050E-05"},
    {2, 100, 1, 0, "6.405961E-4346"},
    // Gerf is 1 from x^s >= 23 on.
    {2, 5, 0, 0, "1E+00"},
    // Below 1E-10000: x^s >= 25000, or the logarithm too small.
    {5, 8, 1, 0, SZ_ANS_LE_1E_10000},
    {5, 7.5, 1, 0, SZ_ANS_LE_1E_10000},
    {5, 7.5, 1, 1, SZ_ANS_LE_1E_10000},
    {5, 7, 1, 0, "5.893012E-7304"},
    // Either side of the branch point 4.5^(1/2).
    {2, 2.1213203, 1, 0, "2.699797E-03"},
    {2, 2.1213204, 1, 0, "2.699795E-03"},
    {3, 1.2, 0, 0, "9.641064E-01"},
    {3, 1.2, 1, 0, "3.589356E-02"},
};

TEST_F(GerfKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        szResult[0] = '\0';
        do_calc_gerf(c.x, c.s, c.gerfc);
        EXPECT_STREQ(szResult, c.text) << "s=" << c.s << " x=" << c.x << " gerfc=" << c.gerfc
                                       << " tab=" << c.tabulating;
    }
}

// The status is cleared at every evaluation: a number follows a status word.
TEST_F(GerfKernel, StatusClearedForTheNextEvaluation)
{
    do_calc_gerf(8, 5, 1);
    EXPECT_STREQ(szResult, SZ_ANS_LE_1E_10000);
    do_calc_gerf(3, 2, 1);
    EXPECT_STREQ(szResult, "2.20905E-05");
}

// The thresholds of the continued-fraction branch: z = x^s against 23 (Gerf)
// and 25000 (Gerfc).
TEST_F(GerfKernel, ShortcutThresholds)
{
    int status = GERF_OK;
    const double x23 = std::nextafter(std::sqrt(23.0), 0.0);  // z just below 23
    EXPECT_LT(do_log_gerf(x23, 2, 0, &status), 0);
    EXPECT_EQ(status, GERF_OK);
    EXPECT_EQ(do_log_gerf(std::sqrt(23.0) * (1 + 1e-15), 2, 0, &status), 0);
    EXPECT_EQ(status, GERF_OK);
    // x^5 = 25000 exactly: the shortcut; just below it the logarithm itself
    // is below -10000 ln 10.
    status = GERF_OK;
    EXPECT_EQ(do_log_gerf(std::pow(25000.0, 0.2) * (1 + 1e-15), 5, 1, &status), 0);
    EXPECT_EQ(status, GERF_TINY);
}

// Legendre's fraction against mpmath's Gamma(1/s, x^s) e^(x^s) / x (F rows).
TEST_F(GerfKernel, ContinuedFractionOfTheUpperGamma)
{
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/gerf.txt", "F")) {
        const long double F = do_gamma_upper_cf(to_double(field(f, 2)), to_double(field(f, 1)));
        EXPECT_NEAR((double)(F / to_ext(field(f, 3))), 1.0, 1e-9) << field(f, 1) << " " << field(f, 2);
    }
}

struct Row {
    std::string kind, s_text, x_text;
    double s, x;
    long double ln_value;
};

std::vector<Row> rows(const char *kind)
{
    std::vector<Row> r;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/gerf.txt", kind))
        r.push_back({kind, field(f, 1), field(f, 2), to_double(field(f, 1)), to_double(field(f, 2)),
                     to_ext(field(f, 3))});
    return r;
}

TEST_F(GerfKernel, AgreesWithMpmath)
{
    for (const char *kind : {"P", "Q"}) {
        const int gerfc = kind[0] == 'Q';
        for (const Row &r : rows(kind)) {
            int status = GERF_OK;
            const long double got = do_log_gerf(r.x, r.s, gerfc, &status);
            ASSERT_EQ(status, GERF_OK) << kind << " s=" << r.s_text << " x=" << r.x_text;
            // The readme's relative bounds, as natural logarithms: Gerf 2.2e-8;
            // Gerfc 1e-9 from the continued fraction, and below z = 4.5, where
            // it is 1 - Gerf from the trapezoid, 2e-6 for s below 1.2 and
            // 6.5e-7 above.
            const bool trapezoid = r.x <= std::pow(4.5, 1 / r.s);
            const long double rel = !gerfc ? 2.2e-8L : !trapezoid ? 1e-9L : r.s < 1.2 ? 2e-6L : 6.5e-7L;
            EXPECT_LE(std::fabs(got - r.ln_value), rel)
                << kind << " s=" << r.s_text << " x=" << r.x_text << " relative error "
                << (double)std::fabs(got - r.ln_value);
        }
    }
}

// The texts the reference replays (T rows): the program shows them.
TEST_F(GerfKernel, TextsOfTheReference)
{
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/gerf.txt", "T")) {
        std::string text = field(f, 4);
        for (std::size_t i = 5; i < f.size(); i++)
            text += " " + f[i];
        szResult[0] = '\0';
        do_calc_gerf(to_double(field(f, 2)), to_double(field(f, 1)), field(f, 3) == "c");
        EXPECT_EQ(std::string(szResult), text) << field(f, 1) << " " << field(f, 2) << " " << field(f, 3);
    }
}

}  // namespace
