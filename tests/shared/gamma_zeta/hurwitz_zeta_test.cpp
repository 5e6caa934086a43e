// The shared Hurwitz zeta sum against mpmath (reference/hurwitz_zeta.txt).
#include "hurwitz_zeta.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture_rows.h"

namespace {

// Converged and within 1e-11 relative (the tail stops at 1e-12 of the sum)
// at the Dirichlet functions' a = 1, 1/4, 3/4 and at the ends of the range.
TEST(HurwitzZetaSum, MatchesMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/hurwitz_zeta.txt");
    ASSERT_GE(rows.size(), 12u);
    for (const fixture_row &r : rows) {
        SCOPED_TRACE("s=" + field(r, 0) + " a=" + field(r, 1));
        const zeta_sum z = do_hurwitz_zeta_value(to_double(field(r, 0)), to_double(field(r, 1)));
        ASSERT_TRUE(z.bConverged);
        EXPECT_NEAR((double)(z.value / to_ext(field(r, 2)) - 1), 0.0, 1e-11);
    }
}

}  // namespace
