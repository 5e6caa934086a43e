// The beta kernel against the reference (reference/beta.txt: mpmath's
// incomplete beta beside a replay of the log-gamma polynomial) and against
// the figures the calculator is known to show.
#include "beta_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "calculator_desc.h"
#include "fixture_rows.h"
#include "input.h"
#include "format.h"
#include "kernel_fixture.h"

extern const calculator_desc desc_ZELMORIC;

namespace {

struct Reference {
    int mode;
    std::string x, p, q, V, R, value, ratio, branch, err;
};

std::vector<Reference> read_reference()
{
    std::vector<Reference> rows;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/beta.txt"))
        rows.push_back({std::atoi(field(f, 0).c_str()), field(f, 1), field(f, 2), field(f, 3), field(f, 4),
                        field(f, 5), field(f, 6), field(f, 7), field(f, 8), field(f, 9)});
    return rows;
}

double num(const std::string &s) { return std::strtod(s.c_str(), nullptr); }

struct Texts {
    std::string value, ratio, betaPQ;
};

class BetaKernel : public KernelTextTest {
protected:
    // The calculator's kernel of the mode (the b mode swaps the arguments),
    // on the first row, through the description.
    static Texts run(int mode, double x, double p, double q, int tab = 0)
    {
        bTabulating = tab;
        *desc_ZELMORIC.aInput[0].pdValue = x;
        *desc_ZELMORIC.aInput[1].pdValue = p;
        *desc_ZELMORIC.aInput[2].pdValue = q;
        for (const result_desc &r : desc_ZELMORIC.aResult)
            r.pszResult[0] = '\0';
        *desc_ZELMORIC.aMode[0].pbFlag = mode >= 1;
        *desc_ZELMORIC.aMode[1].pbFlag = mode == 2;
        desc_ZELMORIC.calc.apfnKernel[mode]();
        *desc_ZELMORIC.aMode[0].pbFlag = 0;
        *desc_ZELMORIC.aMode[1].pbFlag = 0;
        return {desc_ZELMORIC.aResult[0].pszResult, desc_ZELMORIC.aResult[1].pszResult,
                desc_ZELMORIC.aResult[2].pszResult};
    }
};

// The printed texts match the reference; the decimal logarithms of the
// B(x,p,q) rows agree within the reference's bound of the method's error
// (the fraction's tolerance of 1e-11 on its value and the double
// logarithms, times the cancellation of a complement; at least 1e-8
// relative).
TEST_F(BetaKernel, MatchesReference)
{
    const auto rows = read_reference();
    ASSERT_FALSE(rows.empty());
    for (const Reference &r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode) + " x=" + r.x + " p=" + r.p + " q=" + r.q);
        const double x = num(r.x), p = num(r.p), q = num(r.q);
        const Texts t = run(r.mode, x, p, q);
        EXPECT_EQ(t.value, r.value);
        EXPECT_EQ(t.ratio, r.ratio);
        if (r.mode != 1 || r.V == "-" || r.branch == "none")
            continue;
        const beta_part part = do_beta_incomplete_log10(x, (double)do_decimal_difference(1, x), p, q, 0);
        ASSERT_EQ(part.kind, BETA_PART_LOG);
        EXPECT_EQ(part.bDirect, r.branch == "direct");
        EXPECT_NEAR(part.V, num(r.V), num(r.err));
    }
}

// A fixture row "mode x p q V" (V the decimal logarithm of the true value)
// through the kernel as the calculator calls it, b(x,p,q) as B(1-x,q,p)
// with 1 - x from the decimal; rel the relative error of its value.
struct Measured {
    beta_part part;
    double rel;
    std::string where;
};

Measured measure_row(const fixture_row &r)
{
    const int mode = std::stoi(field(r, 0));
    const double x = to_double(field(r, 1)), p = to_double(field(r, 2)), q = to_double(field(r, 3));
    const double xc = (double)do_decimal_difference(1, x);
    const beta_part part =
        mode == 2 ? do_beta_incomplete_log10(xc, x, q, p, 0) : do_beta_incomplete_log10(x, xc, p, q, 0);
    return {part, std::fabs(part.V - (double)to_ext(field(r, 4))) * std::log(10.0),
            field(r, 0) + " " + field(r, 1) + " " + field(r, 2) + " " + field(r, 3)};
}


// Every row of a fixture (at least min_rows of them) through measure_row:
// a logarithm, from the branch direct says, within bound; prints the worst.
void expect_rows_within(const char *path, size_t min_rows, bool direct, double bound, const char *label)
{
    const auto rows = read_fixture_rows(path);
    ASSERT_GE(rows.size(), min_rows);
    double worst = 0;
    std::string at;
    for (const fixture_row &r : rows) {
        const Measured m = measure_row(r);
        SCOPED_TRACE(m.where);
        ASSERT_EQ(m.part.kind, BETA_PART_LOG);
        EXPECT_EQ(m.part.bDirect, direct);
        EXPECT_LE(m.rel, bound);
        if (m.rel > worst) {
            worst = m.rel;
            at = m.where;
        }
    }
    std::printf("%s: worst %.3g relative at %s\n", label, worst, at.c_str());
}
// Next to x = 1 with q large, against mpmath at the decimals typed
// (reference/near1.txt, written by gen_near1.py): b(x,p,q) and B(x,p,q)
// with 1 - x = k 1e-7 up to 0.3, q from 10 to 500. The value's decimal
// logarithm within the readme's bound of its branch: the fraction directly
// 1e-9 (measured 2.1e-12; with the binary 1 - x it was 2.5e-7 at
// b(0.9999999, 1, 500)), the complement 5.5e-6 (measured 6.2e-7, B(p,q)'s
// own). Prints the worst of each branch.
TEST_F(BetaKernel, NextToOneWithLargeQ)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/near1.txt");
    ASSERT_GE(rows.size(), 1500u);
    double worst[2] = {0, 0};
    std::string at[2];
    for (const fixture_row &r : rows) {
        const Measured m = measure_row(r);
        SCOPED_TRACE(m.where);
        ASSERT_EQ(m.part.kind, BETA_PART_LOG);
        EXPECT_LE(m.rel, m.part.bDirect ? 1e-9 : 5.5e-6);
        if (m.rel > worst[m.part.bDirect]) {
            worst[m.part.bDirect] = m.rel;
            at[m.part.bDirect] = m.where;
        }
    }
    std::printf("directly: worst %.3g relative at %s; complement: worst %.3g at %s\n", worst[1], at[1].c_str(),
                worst[0], at[0].c_str());
}

// Where the complement cancels, against mpmath at the decimals typed
// (reference/cancel.txt, written by gen_cancel.py): B(x,p,q) and b(x,p,q)
// on the complement side with the mirrored part at least half of B(p,q),
// down to q (for b: p) at 1e-7 with x just past the switch point, where
// B(p,q)/B(x,p,q) reaches 5e7. The value's decimal logarithm within the
// readme's 1e-9; the difference taken from doubles (the double p + q in an
// 80-bit log-gamma, the double x next to 1 raised to the p-th, the
// fraction's stop at 1e-11) was off by up to 7.9e-6 there. Prints the
// worst.
TEST_F(BetaKernel, ComplementWhereItCancels)
{
    expect_rows_within(REFERENCE_DIR "/cancel.txt", 800, false, 1e-9, "where the complement cancels");
}

// At x = (p+1)/(p+q+2) exactly, against mpmath at the decimals typed
// (reference/switch.txt, written by gen_switch.py): B(x,p,q) and b(x,p,q)
// = B(1-x,q,p) both by the fraction directly, within the readme's 1e-9 for
// a direct value. The quotient (p+1)/(p+q+2) in doubles sent one of the two
// to the complement, off by up to 1.8e-6 (b(0.605, 3.598, 2.002)). Prints
// the worst.
TEST_F(BetaKernel, BothDirectAtTheSwitchPoint)
{
    expect_rows_within(REFERENCE_DIR "/switch.txt", 1700, true, 1e-9, "at the switch point");
}

// The figures of the method.
TEST_F(BetaKernel, FiguresOfTheMethod)
{
    struct Case {
        int mode;
        double x, p, q;
        const char *value, *ratio;
    } cases[] = {
        {0, 1, 2, 3, "8.333333E-02", "1E+00"},
        {0, 1, 0.5, 0.5, "3.141593E+00", "1E+00"},
        {0, 1, 500, 500, "1.479902E-302", "1E+00"},
        {0, 1, 1e-7, 1e-7, "2E+07", "1E+00"},
        {0, 1, 500, 1e-7, "9.999993E+06", "1E+00"},
        {1, 0.3, 2, 3, "2.9025E-02", "3.483E-01"},
        {2, 0.3, 2, 3, "5.430833E-02", "6.517E-01"},
        {1, 0, 2, 3, "0E+00", "0E+00"},
        {1, 1, 2, 3, "8.333333E-02", "1E+00"},
        {2, 0, 2, 3, "8.333333E-02", "1E+00"},
        {2, 1, 2, 3, "0E+00", "0E+00"},
        {1, 0.01, 500, 500, "1.34086E-1005", "9.060465E-704"},
        {1, 0.5, 500, 500, "7.399508E-303", "5E-01"},
        {1, 0.99, 500, 1e-7, "1.12147E-03", "1.12147E-10"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " x=" + std::to_string(c.x) + " p=" + std::to_string(c.p) +
                     " q=" + std::to_string(c.q));
        const Texts t = run(c.mode, c.x, c.p, c.q);
        EXPECT_EQ(t.value, c.value);
        EXPECT_EQ(t.ratio, c.ratio);
    }
}

// While a tabulation runs the exact texts keep six decimals.
TEST_F(BetaKernel, ExactTextsWhileTabulating)
{
    EXPECT_EQ(run(0, 1, 2, 3, 1).ratio, "1.000000E+00");
    EXPECT_EQ(run(1, 0, 2, 3, 1).value, "0.000000E+00");
    EXPECT_EQ(run(2, 1, 2, 3, 1).ratio, "0.000000E+00");
    EXPECT_EQ(run(1, 1, 2, 3, 1).ratio, "1.000000E+00");
    EXPECT_EQ(run(1, 1, 2, 3, 1).betaPQ, "8.333333E-02");
}

// B(p,q) belongs to the first row: later rows keep ln B(p,q) and its text.
TEST_F(BetaKernel, FirstRowState)
{
    char value[RESULT_SIZE] = {}, ratio[RESULT_SIZE] = {}, bpq[RESULT_SIZE] = {};
    double ln = 0;
    do_calc_beta(0.3, 0.7, 2, 3, 1, 1, ln, value, ratio, bpq);
    EXPECT_STREQ(bpq, "8.333333E-02");
    // A later row with a kept value twice as large: the ratio follows it.
    ln += std::log(2.0);
    do_calc_beta(0.3, 0.7, 2, 3, 1, 0, ln, value, ratio, bpq);
    EXPECT_STREQ(bpq, "8.333333E-02");
    EXPECT_STREQ(value, "2.9025E-02");
    EXPECT_STREQ(ratio, "1.7415E-01");
    // The complete mode leaves the kept value and szBetaPQ alone, and writes
    // the ratio on the first row only.
    char untouched[RESULT_SIZE] = "kept";
    double kept = 7;
    ratio[0] = '\0';
    do_calc_beta(1, 0, 2, 3, 0, 0, kept, value, ratio, untouched);
    EXPECT_STREQ(ratio, "");
    EXPECT_STREQ(untouched, "kept");
    EXPECT_EQ(kept, 7);
}

// x exactly (p+1)/(p+q+2) takes the direct branch, just above it the
// complement.
TEST_F(BetaKernel, DirectBranchAtTheBoundary)
{
    EXPECT_TRUE(do_beta_incomplete_log10(0.5, 0.5, 1, 1, 0).bDirect);
    EXPECT_FALSE(do_beta_incomplete_log10(std::nextafter(0.5, 1.0), 1 - std::nextafter(0.5, 1.0), 1, 1, 0).bDirect);
    EXPECT_TRUE(do_beta_incomplete_log10(0.4, 0.6, 3, 5, 0).bDirect);
    EXPECT_FALSE(do_beta_incomplete_log10(0.4000001, 0.5999999, 3, 5, 0).bDirect);
    // x (p+q+2) = p+1 exactly for the decimals, where the quotient in
    // doubles lies below the double of x: b(0.6554, 2.277, 0.723) as
    // B(0.3446, 0.723, 2.277) and B(0.3451, 2.03688, 4.76312).
    EXPECT_TRUE(do_beta_incomplete_log10(0.3446, 0.6554, 0.723, 2.277, 0).bDirect);
    EXPECT_TRUE(do_beta_incomplete_log10(0.3451, 0.6549, 2.03688, 4.76312, 0).bDirect);
    // One unit of the last place past it: the complement.
    EXPECT_FALSE(do_beta_incomplete_log10(0.3451000001, 0.6548999999, 2.03688, 4.76312, 0).bDirect);
    EXPECT_TRUE(do_beta_incomplete_log10(0.6553999999, 0.3446000001, 2.277, 0.723, 0).bDirect);
    // b(0.0838005, 0.005606, 9.994394) = B(0.9161995, 9.994394, 0.005606) at
    // its switch point: the double of 1 - 0.0838005 the calculator forms (the
    // 80-bit difference rounded again) is not the nearest to 0.9161995, so
    // the side comes from the typed x.
    const double xc = (double)do_decimal_difference(1, 0.0838005);
    ASSERT_NE(xc, 0.9161995);
    EXPECT_TRUE(do_beta_incomplete_log10(xc, 0.0838005, 9.994394, 0.005606, 0).bDirect);
}

// The logarithm of the fraction's value: scaled into [1e-300, 1e300], its
// failures flagged.
TEST_F(BetaKernel, LogOfTheFraction)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_TRUE(do_log_of_fraction(inf).bCfError);
    EXPECT_TRUE(do_log_of_fraction(-inf).bCfError);
    EXPECT_TRUE(do_log_of_fraction(nan).bCfError);
    const beta_cf zero = do_log_of_fraction(0);
    EXPECT_TRUE(zero.bCfNonPositive);
    EXPECT_FALSE(zero.bCfError);
    EXPECT_EQ(zero.lnF, -10000);
    const beta_cf negative = do_log_of_fraction(-2);
    EXPECT_TRUE(negative.bCfNonPositive);
    EXPECT_NEAR(negative.lnF, std::log(2.0), 1e-15);
    // Far outside the double range: 1e400 and 1e-400 (80-bit).
    EXPECT_NEAR(do_log_of_fraction(1e400L).lnF, 400 * std::log(10.0), 1e-9);
    EXPECT_NEAR(do_log_of_fraction(1e-400L).lnF, -400 * std::log(10.0), 1e-9);
    EXPECT_NEAR(do_log_of_fraction(-1e-400L).lnF, -400 * std::log(10.0), 1e-9);
    EXPECT_TRUE(do_log_of_fraction(-1e-400L).bCfNonPositive);
    EXPECT_NEAR(do_log_of_fraction(-1e400L).lnF, 400 * std::log(10.0), 1e-9);
    EXPECT_FALSE(do_log_of_fraction(1e400L).bCfError);
}

// Across the domain the fraction stays far below its cap (45 steps at most
// on this grid: x = 0.99, p = 100, q <= 0.01).
TEST_F(BetaKernel, StepsWithinTheDomain)
{
    int most = 0;
    for (double p : {1e-7, 0.01, 0.5, 1.0, 2.0, 10.0, 100.0, 499.0, 500.0})
        for (double q : {1e-7, 0.01, 0.5, 1.0, 2.0, 10.0, 100.0, 499.0, 500.0})
            for (double x : {1e-7, 0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99, 0.9999999}) {
                const double y = x <= (p + 1) / (p + q + 2) ? x : 1 - x;
                const beta_cf c = x <= (p + 1) / (p + q + 2) ? do_beta_cf(y, p, q) : do_beta_cf(y, q, p);
                EXPECT_FALSE(c.bCfError);
                most = std::max(most, c.nSteps);
            }
    EXPECT_LE(most, 60);
}

}  // namespace
