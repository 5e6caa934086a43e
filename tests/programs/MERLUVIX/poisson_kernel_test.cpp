// The Poisson kernels: the texts the program promises, the exact values, and
// a sweep of both modes against mpmath (reference/poisson.txt).
#include "poisson_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "discrete_reference.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using PoissonKernel = KernelTextTest;

struct TextCase {
    int tail;
    int n;
    double x;
    int tabulating;
    const char *text;
};

const TextCase kTexts[] = {
    {0, 0, 1, 0, "3.678794E-01"},
    {0, 2, 2, 0, "2.706706E-01"},
    {0, 10, 10, 0, "1.2511E-01"},
    {0, 10, 10, 1, "1.251100E-01"},
    {0, 0, 0, 0, "1E+00"},
    {0, 0, 0, 1, "1.000000E+00"},
    {0, 3, 0, 0, "0E+00"},
    {0, 3, 0, 1, "0.000000E+00"},
    {0, 10000, 0.0000001, 0, "Ans. <= 1E-100000"},
    {0, 10000, 0.0000001, 1, "Ans. <= 1E-100000"},
    {0, 200, 0.5, 0, "4.785915E-436"},
    {0, 10000, 10000, 0, "3.98939E-03"},
    {0, 10000, 1, 0, "1.292501E-35660"},
    {0, 1, 10000, 0, "1.135484E-4339"},
    {0, 0, 10000, 0, "1.135484E-4343"},
    {0, 9000, 0.0000001, 0, "1.23463E-94682"},
    // The tail from n = 0 is the whole distribution, also for x = 0.
    {1, 0, 2.5, 0, "1E+00"},
    {1, 0, 0, 0, "1E+00"},
    {1, 0, 0, 1, "1.000000E+00"},
    {1, 3, 0, 0, "0E+00"},
    {1, 3, 0, 1, "0.000000E+00"},
    {1, 1, 1, 0, "6.321206E-01"},
    // Upward from n only; upward from floor(x), then down to n.
    {1, 3, 2.5, 0, "4.561869E-01"},
    {1, 1, 5.5, 0, "9.959132E-01"},
    {1, 200, 0.5, 0, "4.79785E-436"},
    {1, 10000, 10000, 0, "5.013298E-01"},
    {1, 9999, 10000, 0, "5.053192E-01"},
    {1, 10000, 1, 0, "1.292631E-35660"},
    // Near 1 the sum's logarithm stays at or below 0: no false "ERROR".
    {1, 1, 10000, 0, "1E+00"},
    {1, 1, 10000, 1, "1.000000E+00"},
    {1, 10000, 0.0000001, 0, "Ans. <= 1E-100000"},
};

TEST_F(PoissonKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        std::memset(szResult, 0, sizeof szResult);
        const int status = c.tail ? do_calc_poisson_tail(c.n, c.x) : do_calc_poisson_term(c.n, c.x);
        EXPECT_STREQ(szResult, c.text) << (c.tail ? "tail " : "term ") << c.n << " " << c.x
                                       << " tab=" << c.tabulating;
        // A status word is the row's answer, never the end of a list.
        EXPECT_EQ(status, 0) << c.text;
    }
}

TEST(PoissonNearOne, TailLogarithmsStayAtOrBelowZero)
{
    for (double x = 100; x <= 10000; x += 99.5) {
        const discrete_outcome got = do_poisson_tail(1, x);
        EXPECT_NE(got.kind, DISCRETE_ERROR) << x << " log10 " << got.L;
    }
}

// A term's logarithm: ln(n!) is a sum of n library logarithms whose partial
// sums stay below n ln(n + 1), each addition rounding by half an ulp; the
// bracket ln(x) n - x - ln(n!) and the product by log10(e) round once more.
long double term_tolerance(int n, double x)
{
    const long double size = n * std::log(n + 1.0) + n * std::fabs(std::log(x)) + x + 1;
    return 1e-14L + (n + 3) * size * 1.2e-16L;
}

void expect_rows(const char *kind, bool tail)
{
    for (const auto &r : read_discrete_rows(REFERENCE_DIR "/poisson.txt", kind, 2)) {
        const int n = std::atoi(r.args[0].c_str());
        const double x = std::atof(r.args[1].c_str());
        const discrete_outcome got = tail ? do_poisson_tail(n, x) : do_poisson_term(n, x);
        if (r.text == "TINY") {
            EXPECT_EQ(got.kind, DISCRETE_TINY) << r.where;
            continue;
        }
        // A tail's passes leave out less than 1e-9 of the sum (4.4e-10 in
        // log10); its terms carry the rounding of ln(i!) up to i = n + x.
        const long double tol = tail ? 4.4e-10L + term_tolerance(n + (int)x, x) : term_tolerance(n, x);
        expect_discrete_reference(got, r.where, r.log10_value, r.text, tol);
    }
}

TEST_F(PoissonKernel, TermAgreesWithMpmath) { expect_rows("term", false); }

TEST_F(PoissonKernel, TailAgreesWithMpmath) { expect_rows("tail", true); }

}  // namespace
