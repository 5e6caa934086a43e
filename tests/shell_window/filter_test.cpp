// The text rules of the input filters and the limit checks, as pure
// functions, and the caret the filters leave.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "headless.h"
#include "input.h"
#include "shell_state.h"
#include "test_calc.h"
#include "window.h"

namespace {

struct verdict_case {
    filter_kind kind;
    const char *text;
    int exponent_ok;
    filter_verdict expected;
};

const char *kind_name(filter_kind k)
{
    switch (k) {
    case FILTER_PLAIN: return "plain";
    case FILTER_PCT: return "pct";
    case FILTER_SIGNED: return "signed";
    case FILTER_SIGNED_4DEC: return "4dec";
    }
    return "?";
}

const verdict_case kVerdicts[] = {
    // The generic filter.
    {FILTER_PLAIN, "", 0, FILTER_KEEP},
    {FILTER_PLAIN, "12.5", 0, FILTER_KEEP},
    {FILTER_PLAIN, "12.5.", 0, FILTER_CUT},
    {FILTER_PLAIN, "1e", 0, FILTER_CUT},
    {FILTER_PLAIN, "1e5", 0, FILTER_CUT},
    {FILTER_PLAIN, "-", 0, FILTER_CUT},
    {FILTER_PLAIN, ".", 0, FILTER_ZERO_POINT},
    {FILTER_PLAIN, "-.", 0, FILTER_CUT},
    {FILTER_PLAIN, "-5", 0, FILTER_KEEP},
    {FILTER_PLAIN, "+5", 0, FILTER_KEEP},
    {FILTER_PLAIN, "5.", 0, FILTER_KEEP},
    {FILTER_PLAIN, ".5", 0, FILTER_KEEP},
    {FILTER_PLAIN, "0.", 0, FILTER_KEEP},
    {FILTER_PLAIN, "1-", 0, FILTER_CUT},
    {FILTER_PLAIN, "a", 0, FILTER_CUT},
    // What strtod would read but the filters refuse.
    {FILTER_PLAIN, "inf", 0, FILTER_CUT},
    {FILTER_PLAIN, "nan", 0, FILTER_CUT},
    {FILTER_PLAIN, "infinity", 0, FILTER_CUT},
    {FILTER_PLAIN, "0x1A", 0, FILTER_CUT},
    {FILTER_PLAIN, "0x", 0, FILTER_CUT},
    {FILTER_PLAIN, " 5", 0, FILTER_CUT},
    {FILTER_PLAIN, "5 ", 0, FILTER_CUT},
    // The percentage filter: the exponent only in its mode, where the
    // beginning of one stands while it is typed.
    {FILTER_PCT, "1e-5", 0, FILTER_CUT},
    {FILTER_PCT, "1e", 0, FILTER_CUT},
    {FILTER_PCT, "1e-", 0, FILTER_CUT},
    {FILTER_PCT, "1e-5", 1, FILTER_KEEP},
    {FILTER_PCT, "1E-50", 1, FILTER_KEEP},
    {FILTER_PCT, "1e", 1, FILTER_KEEP},
    {FILTER_PCT, "1e-", 1, FILTER_KEEP},
    {FILTER_PCT, "2.5E+", 1, FILTER_KEEP},
    {FILTER_PCT, "5.e", 1, FILTER_KEEP},
    {FILTER_PCT, "1e+5", 1, FILTER_KEEP},
    {FILTER_PCT, "e5", 1, FILTER_CUT},
    {FILTER_PCT, "e", 1, FILTER_CUT},
    {FILTER_PCT, ".e", 1, FILTER_CUT},
    {FILTER_PCT, "-", 1, FILTER_CUT},
    {FILTER_PCT, "1ee", 1, FILTER_CUT},
    {FILTER_PCT, "1e-+", 1, FILTER_CUT},
    {FILTER_PCT, "1e--", 1, FILTER_CUT},
    {FILTER_PCT, "1e5e", 1, FILTER_CUT},
    {FILTER_PCT, "1e5.", 1, FILTER_CUT},
    {FILTER_PCT, "1.5.e", 1, FILTER_CUT},
    {FILTER_PCT, ".", 1, FILTER_ZERO_POINT},
    // The signed filter.
    {FILTER_SIGNED, "-", 0, FILTER_KEEP},
    {FILTER_SIGNED, "-.", 0, FILTER_ZERO_POINT},
    {FILTER_SIGNED, ".", 0, FILTER_ZERO_POINT},
    {FILTER_SIGNED, "--", 0, FILTER_CUT},
    {FILTER_SIGNED, "-1.5", 0, FILTER_KEEP},
    {FILTER_SIGNED, "-1e", 0, FILTER_CUT},
    {FILTER_SIGNED, "+", 0, FILTER_CUT},
    // The four-decimal filter.
    {FILTER_SIGNED_4DEC, "0.1234", 0, FILTER_KEEP},
    {FILTER_SIGNED_4DEC, "0.12345", 0, FILTER_CUT},
    {FILTER_SIGNED_4DEC, "-0.12345", 0, FILTER_KEEP},
    {FILTER_SIGNED_4DEC, "12.34567", 0, FILTER_KEEP},
    {FILTER_SIGNED_4DEC, "-.1234", 0, FILTER_KEEP},
    {FILTER_SIGNED_4DEC, "-", 0, FILTER_KEEP},
    {FILTER_SIGNED_4DEC, "-.", 0, FILTER_ZERO_POINT},
    {FILTER_SIGNED_4DEC, "1.1e1", 0, FILTER_CUT},
};

TEST(FilterVerdict, Table)
{
    for (const verdict_case &c : kVerdicts)
        EXPECT_EQ(do_filter_verdict(c.kind, c.text, c.exponent_ok), c.expected)
            << kind_name(c.kind) << " \"" << c.text << "\" exponent " << c.exponent_ok;
}

struct limit_case {
    double v, min, max;
    int min_open, max_open, inside;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const limit_case kLimits[] = {
    {0, 0, 100, 0, 0, 1},
    {100, 0, 100, 0, 0, 1},
    {50, 0, 100, 0, 0, 1},
    {-1e-300, 0, 100, 0, 0, 0},
    {100.00000000000001, 0, 100, 0, 0, 0},
    {0, 0, 100, 1, 0, 0},
    {100, 0, 100, 0, 1, 0},
    {1e-100, 1e-100, 1.0, 0, 0, 1},
    {9.9e-101, 1e-100, 1.0, 0, 0, 0},
    {kNaN, 0, 100, 0, 0, 0},
    {kNaN, 0, 100, 1, 1, 0},
    {kInf, 0, 100, 0, 0, 0},
    {-kInf, -1, 1, 1, 1, 0},
};

TEST(ValueInLimits, Table)
{
    for (const limit_case &c : kLimits)
        EXPECT_EQ(do_value_in_limits(c.v, c.min, c.max, c.min_open, c.max_open), c.inside)
            << c.v << " in " << (c.min_open ? "(" : "[") << c.min << ", " << c.max
            << (c.max_open ? ")" : "]");
}

TEST(AtofC, ReadsThePointWhateverTheLocale)
{
    const char *locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"};
    const char *set = nullptr;
    for (const char *l : locales)
        if ((set = std::setlocale(LC_NUMERIC, l)))
            break;
    EXPECT_EQ(do_atof_c("12.5"), 12.5);
    EXPECT_EQ(do_atof_c("1e-5"), 1e-5);
    EXPECT_EQ(do_atof_c(""), 0.0);
    std::setlocale(LC_NUMERIC, "C");
    if (!set)
        GTEST_SKIP() << "no locale with a decimal comma installed";
}

// A decimal as an integer in units of 1e-9, or none (ok false).
template <typename T>
struct scaled_case {
    T in;
    bool ok;
    long long scaled;
};

template <typename T, size_t N>
void expect_scaled(const scaled_case<T> (&cases)[N], bool (*read)(T, long long *))
{
    for (const scaled_case<T> &c : cases) {
        SCOPED_TRACE(c.in);
        long long v = -1;
        EXPECT_EQ(read(c.in, &v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v, c.scaled);
        }
    }
}

// The typed texts as integers in units of 1e-9: every form an edit can
// hold, and what is not a plain decimal refused.
TEST(TypedDecimal, ReadsTheTextExactly)
{
    static const scaled_case<const char *> cases[] = {
        {"4.77", true, 4770000000LL},      {"-2.999999", true, -2999999000LL}, {".00000001", true, 10},
        {"-.9999999", true, -999999900LL}, {"3.", true, 3000000000LL},        {"+1.5", true, 1500000000LL},
        {"0", true, 0},                    {"-0", true, 0},                    {"10", true, 10000000000LL},
        {"1e-5", false, 0},                {"", false, 0},                     {"-", false, 0},
        {".", false, 0},                   {"1.2.3", false, 0},                {"0.0000000001", false, 0},
    };
    expect_scaled(cases, do_parse_decimal);
}

// A double as the decimal a typed text stands for: the shortest with at
// most nine places that reads as it; none for a double no such decimal
// reads as.
TEST(TypedDecimal, DoubleAsItsShortestDecimal)
{
    static const scaled_case<double> cases[] = {
        {4.77, true, 4770000000LL},       {999.99999, true, 999999990000LL}, {-0.0000001, true, -100},
        {0.000000001, true, 1},           {1000, true, 1000000000000LL},     {0.1 + 0.2, false, 0},
        {0.0000000001, false, 0},
    };
    expect_scaled(cases, do_decimal_of_double);
}

// The difference of the decimals two doubles stand for: next to 1 it keeps
// the typed digits that the binary 1 - x loses; a computed value is taken
// as it is.
TEST(TypedDecimal, DifferenceOfTheDecimals)
{
    EXPECT_EQ(do_decimal_difference(1, 0.9999999), 1e-7L);
    EXPECT_NE((long double)1 - 0.9999999, 1e-7L);
    EXPECT_EQ(do_decimal_difference(0.9999998, 1), -2e-7L);
    EXPECT_EQ(do_decimal_difference(1.0000001, 1), 1e-7L);
    EXPECT_EQ(do_decimal_difference(0.5, 0.4999997), 3e-7L);
    EXPECT_EQ(do_decimal_difference(4.77, 2.3), 2.47L);
    EXPECT_EQ(do_decimal_difference(2.5, 0.5), 2.0L);
    EXPECT_EQ(do_decimal_difference(0.000000001, 0), 1e-9L);
    EXPECT_EQ(do_decimal_difference(-99.9999999, 0.0000001), -100.0L);
    EXPECT_EQ(do_decimal_difference(0.1 + 0.2, 0.3), (long double)(0.1 + 0.2) - 0.3);
    EXPECT_EQ(do_decimal_difference(1, 1e-10), 1 - (long double)1e-10);
    EXPECT_EQ(do_decimal_difference(1e300, 1), (long double)1e300 - 1);
    // A tabulation point of eleven places, and its difference from 1.
    EXPECT_EQ(do_decimal_difference(0.99999990002, 1), -9.998e-8L);
}

// Values whose units of 1e-9 do not fit in 64 bits are refused, not
// wrapped: the difference then falls back to the doubles themselves.
TEST(TypedDecimal, TooLargeForTheUnitsIsRefused)
{
    static const scaled_case<const char *> texts[] = {
        {"9000000000", true, 9000000000000000000LL}, {"-9000000000", true, -9000000000000000000LL},
        {"9999999999", false, 0},                    {"10000000000", false, 0},
        {"-12345678901.5", false, 0},
    };
    expect_scaled(texts, do_parse_decimal);
    long long scaled;
    EXPECT_FALSE(do_decimal_of_double(1e10, &scaled));
    EXPECT_EQ(do_decimal_difference(1e10, 1), 1e10L - 1);
    EXPECT_EQ(do_decimal_difference(1, 1e10), 1 - 1e10L);
    // Both fit, their difference does not.
    EXPECT_EQ(do_decimal_difference(9e9, -9e9), 1.8e10L);
}

// A double as its shortest decimal of at most twelve places, in units of
// 1e-12: the typed values and the finer tabulation points.
TEST(TypedDecimal, DoubleAsItsShortestDecimalOfTwelvePlaces)
{
    static const scaled_case<double> cases[] = {
        {0.99999990002, true, 999999900020LL}, {4.77, true, 4770000000000LL}, {-0.0000001, true, -100000},
        {1e-12, true, 1},                      {3999999.5, true, 3999999500000000000LL},
        {0.1 + 0.2, false, 0},                 {1e-13, false, 0},                 {4e6, false, 0},
    };
    expect_scaled(cases, do_decimal12_of_double);
}

// The caret a filter pass leaves, on the running test program.
class FilterCaret : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_platform(&hp);
        ASSERT_TRUE(do_open_main_window(desc_TESTCALC));
    }
    void TearDown() override { set_platform(nullptr); }
    int caret(int id) { return hp.main_controls().get_caret(id); }
    HeadlessPlatform hp;
};

TEST_F(FilterCaret, RefusedCharacterAtTheEnd)
{
    hp.type(101, "12.5.");
    EXPECT_EQ(hp.text_of(101), "12.5");
    EXPECT_EQ(caret(101), 4);
}

TEST_F(FilterCaret, RefusedCharacterInTheMiddleCutsTheEnd)
{
    hp.type(101, "12");
    hp.main_controls().set_caret(101, 1);
    hp.type(101, "a");
    // "1a2" loses its last character, then "1a" its own: the text is cut
    // one character per pass, whatever the caret.
    EXPECT_EQ(hp.text_of(101), "1");
    EXPECT_EQ(caret(101), 1);
}

TEST_F(FilterCaret, RefusedCharacterKeepsAnEarlierCaret)
{
    hp.type(101, "123");
    hp.main_controls().set_caret(101, 1);
    hp.type(101, "..");
    // "1.23" stands; "1..23" loses its "3", then "1..2" its "2", then "1.."
    // its second point: "1.". The caret stays where it was typed.
    EXPECT_EQ(hp.text_of(101), "1.");
    EXPECT_EQ(caret(101), 2);
}

TEST_F(FilterCaret, ZeroPointPutsTheCaretAtTheEnd)
{
    hp.type(101, ".");
    EXPECT_EQ(hp.text_of(101), "0.");
    EXPECT_EQ(caret(101), 2);
    hp.type(110, "-.");
    EXPECT_EQ(hp.text_of(110), "-0.");
    EXPECT_EQ(caret(110), 3);
}

TEST_F(FilterCaret, CaretHomeFocusesTheEditAtItsStart)
{
    hp.type(110, "0.5");
    hp.type(101, "12");
    do_edit_caret_home(110);
    EXPECT_EQ(hp.focus(), 110);
    EXPECT_EQ(caret(110), 0);
}

TEST_F(FilterCaret, MultibyteCharacterIsCutWhole)
{
    hp.paste(101, "1\xEF\xBC\x95");  // "1" and a full-width five
    EXPECT_EQ(hp.text_of(101), "1");
}

}  // namespace
