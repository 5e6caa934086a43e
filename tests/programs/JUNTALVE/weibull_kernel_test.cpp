// The Weibull kernels: the exact texts, the figures the program promises, and
// mpmath values (reference/weibull.txt) within the method's accuracy.
#include "weibull_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "format.h"
#include "fixture_rows.h"
#include "kernel_fixture.h"
#include "shown_text.h"

namespace {

using WeibullKernel = KernelTextTest;

// Whole texts: the closed forms the program shows.
struct TextCase {
    int percentage;  // 0: W(p,q;x) of x; 1: x of W
    double arg, p, q;
    int tabulating;
    const char *text;
};

const TextCase kTexts[] = {
    {0, 0, 1, 1, 0, "1E+00"},
    {0, 0, 1, 1, 1, "1.000000E+00"},
    {0, 0, 100, 0.5, 0, "1E+00"},
    {1, 1, 1, 1, 0, "0E+00"},
    {1, 1, 1, 1, 1, "0.000000E+00"},
    {1, 1.0, 100, 100, 0, "0E+00"},
    // x = p: exp(-1) for every q.
    {0, 1, 1, 1, 0, "3.678794E-01"},
    {0, 3.5, 3.5, 0.01, 0, "3.678794E-01"},
    {0, 100, 100, 100, 0, "3.678794E-01"},
    {0, 0.000001, 0.000001, 7, 1, "3.678794E-01"},
    // (x/p)^q = 1024: log10 W = -1024 / ln 10.
    {0, 2, 1, 10, 0, "1.916243E-445"},
    // (x/p)^q = 1E+08: far below 1E-100000.
    {0, 10000, 1, 2, 0, "Ans. <= 1E-100000"},
    {0, 10000, 1, 2, 1, "Ans. <= 1E-100000"},
    // exp(4500) stands for anything larger.
    {0, 10000, 0.000001, 100, 0, "Ans. <= 1E-100000"},
    // (x/p)^q below exp(-4500) counts as 0.
    {0, 0.000001, 100, 100, 0, "1E+00"},
    {0, 0.000001, 100, 100, 1, "1.000000E+00"},
    {1, 0.5, 1, 1, 0, "6.931472E-01"},
    {1, 0.5, 1, 1, 1, "6.931472E-01"},
    // g = 100 ln 10 = 230.2585...: x = 100 g^(1/100) = 105.5898...
    {1, 1e-100, 100, 100, 0, "1.055898E+02"},
    // Within a relative 1e-8 of 1 (closer than the edit can type): "ERROR",
    // as the readme says.
    {1, 0.999999995, 1, 1, 0, "ERROR"},
    {1, 0.999999995, 1, 1, 1, "ERROR"},
    // Below the input limits: g = -ln W passes 705, where exp(-g) leaves
    // the range of a double: "ERROR".
    {1, 1e-310, 1, 1, 0, "ERROR"},
    // W close to 1 with a tiny q: x far below 1E-100000.
    {1, 0.9999, 1, 0.000001, 0, "Ans. <= 1E-100000"},
};

TEST_F(WeibullKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        std::memset(szResult, 0, sizeof szResult);
        if (c.percentage)
            do_calc_weibull_percentage_point(c.arg, c.p, c.q);
        else
            do_calc_weibull(c.arg, c.p, c.q);
        EXPECT_STREQ(szResult, c.text) << (c.percentage ? "W=" : "x=") << c.arg << " p=" << c.p
                                       << " q=" << c.q << " tab=" << c.tabulating;
    }
}

struct Reference {
    std::string kind;
    std::string arg, p, q;
    long double log10_value;
    long double g;  // percentage point: -ln W
};

std::vector<Reference> load_references()
{
    std::vector<Reference> refs;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/weibull.txt"))
        refs.push_back({field(f, 0), field(f, 1), field(f, 2), field(f, 3), to_ext(field(f, 4)),
                        to_ext(field(f, 5))});
    return refs;
}

// Six decimals of a mantissa in [1, 10): at most 5e-7 / ln 10 in log10.
const long double kShown = 2.2e-7L;
const long double kTiny = -100000;

void expect_value(const Reference &r, long double tol, const char *what)
{
    std::string where = r.kind + " " + r.arg + " p=" + r.p + " q=" + r.q;
    if (r.log10_value <= kTiny - tol) {
        EXPECT_STREQ(szResult, "Ans. <= 1E-100000") << where << " " << what;
    } else if (r.log10_value > kTiny + tol) {
        long double got = shown_log10(szResult);
        ASSERT_FALSE(std::isnan(got)) << where << " gave " << szResult;
        EXPECT_LE(std::fabs(got - r.log10_value), tol)
            << where << " " << what << " gave " << szResult << " want log10 " << (double)r.log10_value;
    }
}

TEST_F(WeibullKernel, TailAgreesWithMpmath)
{
    auto refs = load_references();
    int n = 0;
    for (const auto &r : refs) {
        if (r.kind != "tail")
            continue;
        n++;
        double x = std::atof(r.arg.c_str()), p = std::atof(r.p.c_str()), q = std::atof(r.q.c_str());
        for (int tab = 0; tab <= 1; tab++) {
            bTabulating = tab;
            std::memset(szResult, 0, sizeof szResult);
            do_calc_weibull(x, p, q);
            // (x/p)^q from the decimals in 80 bits; ln 10 as a double and
            // log10 W handed over as a double are each within about 1e-16
            // of -log10 W.
            long double u = -r.log10_value;
            long double tol = kShown + u * 4e-16L;
            expect_value(r, tol, tab ? "tabulating" : "");
        }
    }
    EXPECT_GT(n, 0);
}

TEST_F(WeibullKernel, PercentagePointAgreesWithMpmath)
{
    auto refs = load_references();
    int n = 0;
    for (const auto &r : refs) {
        if (r.kind != "pct")
            continue;
        n++;
        double W = std::atof(r.arg.c_str()), p = std::atof(r.p.c_str()), q = std::atof(r.q.c_str());
        std::memset(szResult, 0, sizeof szResult);
        do_calc_weibull_percentage_point(W, p, q);
        // The closed form in 80 bits: x within a relative 1e-9 (its
        // logarithm handed over as a double, an ulp of up to 2.4e6 at the
        // smallest q).
        long double tol = kShown + 1e-9L / std::log(10.0L);
        expect_value(r, tol, "");
    }
    EXPECT_GT(n, 0);
}

// Where the program forms the value again at a higher precision (next to
// 1E-100000, at small q, next to W = 1), the value itself, before its
// rounding to seven digits, against mpmath's mantissa and exponent: within
// 2e-15 relative, the readme's bound.
TEST(WeibullKernelValue, AgreesWithMpmathWithin2e15)
{
    int n = 0;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/weibull.txt")) {
        const std::string &kind = field(f, 0);
        if (kind != "tailme" && kind != "pctme")
            continue;
        n++;
        const double a = std::atof(field(f, 1).c_str()), p = std::atof(field(f, 2).c_str()),
                     q = std::atof(field(f, 3).c_str());
        const long double m = to_ext(field(f, 4));
        const long e = std::atol(field(f, 5).c_str());
        const weibull_shown s = kind == "tailme" ? do_weibull_tail(a, p, q) : do_weibull_point(a, p, q);
        const std::string where = kind + " " + field(f, 1) + " p=" + field(f, 2) + " q=" + field(f, 3);
        if (e < -100000 || (e == -100000 && m <= 1)) {
            EXPECT_EQ(s.kind, weibull_shown::tiny) << where;
            continue;
        }
        long double got;
        long got_e;
        if (s.kind == weibull_shown::mant_exp) {
            got = s.me.m;
            got_e = s.me.e;
        } else {
            ASSERT_EQ(s.kind, weibull_shown::log) << where;
            got_e = (long)std::floor(s.L);
            got = std::pow(10.0L, (long double)s.L - got_e);
        }
        got *= std::pow(10.0L, (long double)(got_e - e));
        EXPECT_LE(std::fabs(got - m), 2e-15L * m) << where << " gave " << (double)got << "E" << e;
    }
    EXPECT_GT(n, 0);
}

}  // namespace
