// The decimal big numbers through their 1200-character digit form: the
// edge cases, the mended exits, the loader on the kernels' printed forms,
// the writer's text forms, and every digit of sums, differences,
// comparisons, products and quotients against Python's exact integers
// (reference/decimal_number.txt, made by reference/gen_decimal_number.py).
#include "decimal_number.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture_rows.h"

namespace {

// The 1200-character form of an "I.F" text: the integer digits end at
// position 299, the fraction digits start at position 300.
std::string expand(const std::string &text)
{
    std::string ip = text, fp;
    auto point = text.find('.');
    if (point != std::string::npos) {
        ip = text.substr(0, point);
        fp = text.substr(point + 1);
    }
    // For example, "2.5" becomes 299 zeros, then "2" at position 299, "5" at position 300, then
    // 899 zeros.
    return std::string(BIGNUM_INT_DIGITS - ip.size(), '0') + ip + fp
           + std::string(BIGNUM_FRAC_DIGITS - fp.size(), '0');
}

std::string digits(const bignum &x)
{
    // The extra byte holds the terminating NUL after the 1200 digit characters.
    char out[BIGNUM_DIGITS + 1];
    do_bignum_to_digits(x, out);
    return out;
}

bignum from_digits(const std::string &form)
{
    bignum x;
    // A refused form fails the current test, but the number is still returned so that the test can
    // go on.
    EXPECT_EQ(do_bignum_from_digits(x, form.c_str()), 0) << form;
    return x;
}

bignum number(const std::string &text) { return from_digits(expand(text)); }

// The result area holds the number of the 1200-character form: the same
// digits, and equal to the number made from them (which catches a stored
// form whose digits read right but whose limbs differ).
void expect_result(const std::string &form)
{
    // Comparing the text alone would pass a stored value whose digits print right but whose limbs
    // differ. The second check catches that. It is skipped when the form itself is refused.
    EXPECT_EQ(digits(szBigResult), form);
    bignum expected;
    if (do_bignum_from_digits(expected, form.c_str()) == 0) {
        bignum result = szBigResult;
        EXPECT_EQ(do_bignum_cmp(result, expected), 0);
    }
}

// A result area holding a known value, to see that a failure leaves it.
const std::string kSentinel = "42.5";
// Operations that fail must leave szBigResult untouched, and this known value shows whether they
// did.
void set_sentinel() { szBigResult = number(kSentinel); }

std::string reference_path() { return std::string(REFERENCE_DIR) + "/decimal_number.txt"; }

// ---------------------------------------------------------------------
// Edge cases, with the figures written as digit runs.

std::string run(int n, char c) { return std::string(n, c); }

TEST(DecimalNumber, EdgeCasesThroughTheDigitForm)
{
    const std::string zero = run(1200, '0');
    const std::string one = run(299, '0') + "1" + run(900, '0');

    EXPECT_EQ(do_bignum_add(number("1"), number("1"), 10), 0);
    expect_result(run(299, '0') + "2" + run(900, '0'));
    // 300 nines plus 1 needs a 301st integer digit, so the add reports -1.
    EXPECT_EQ(do_bignum_add(from_digits(run(300, '9') + run(900, '0')), number("1"), 10), -1);

    // The difference has no status. 5 - 7 wraps to the complement 10^300 - 2, which is 299 nines
    // followed by an 8.
    do_bignum_sub(number("5"), number("7"), 10);
    expect_result(run(299, '9') + "8" + run(900, '0'));

    const bignum big = number("123456789012345678901234567890.0987654321");
    EXPECT_EQ(do_bignum_mul(big, from_digits(zero), 10), 0);
    expect_result(zero);
    EXPECT_EQ(do_bignum_mul(from_digits(zero), big, 10), 0);
    expect_result(zero);

    // Quotients are cut, not rounded. 1/3 and 2/3 end in 3 and 6 at the 900th fraction digit.
    EXPECT_EQ(do_bignum_div(number("1"), number("3"), 10), 0);
    expect_result(run(300, '0') + run(900, '3'));
    EXPECT_EQ(do_bignum_div(number("2"), number("3"), 10), 0);
    expect_result(run(300, '0') + run(900, '6'));
    EXPECT_EQ(do_bignum_div(number("10"), number("4"), 10), 0);
    expect_result(run(299, '0') + "25" + run(899, '0'));

    // 10^299 / 0.1 needs a 301st integer digit.
    set_sentinel();
    // The form "1" plus 1199 zeros has its 1 at position 0, which is 10^299. Dividing by 0.1 gives
    // 10^300, so the call reports -1 and the sentinel stays.
    EXPECT_EQ(do_bignum_div(from_digits("1" + run(1199, '0')), number("0.1"), 10), -1);
    expect_result(expand(kSentinel));

    EXPECT_EQ(do_bignum_div(from_digits(zero), number("7.25"), 10), 0);
    expect_result(zero);
    set_sentinel();
    // Division by zero is refused in the same way, leaving the result area as it was.
    EXPECT_EQ(do_bignum_div(number("7.25"), from_digits(zero), 10), -1);
    expect_result(expand(kSentinel));

    EXPECT_EQ(do_bignum_lead_zeros(from_digits(zero)), 1200);
    EXPECT_EQ(do_bignum_trail_zeros(from_digits(zero)), 1200);
    // For the number 1 there are 299 zeros before its digit and 900 after it.
    EXPECT_EQ(do_bignum_lead_zeros(from_digits(one)), 299);
    EXPECT_EQ(do_bignum_trail_zeros(from_digits(one)), 900);

    EXPECT_EQ(do_bignum_cmp(big, big), 0);
    // A difference in the last fraction digit alone still orders the two numbers.
    EXPECT_EQ(do_bignum_cmp(from_digits(run(1199, '0') + "1"), from_digits(zero)), 1);
    EXPECT_EQ(do_bignum_cmp(from_digits(zero), from_digits(run(1199, '0') + "1")), -1);
}

TEST(DecimalNumber, ZeroCountsFindTheOuterDigits)
{
    // Each case gives a form, then its count of leading zeros, then its count of trailing zeros.
    // The "A" case shows that a digit above 9 counts as nonzero.
    struct { std::string form; int lead, trail; } cases[] = {
        {"1" + run(1199, '0'), 0, 1199},
        {run(1199, '0') + "1", 1199, 0},
        {"1" + run(1198, '0') + "1", 0, 0},
        {run(2, '0') + "5" + run(1197, '0'), 2, 1197},          // the top limb's digits
        {run(3, '0') + "5" + run(1196, '0'), 3, 1196},          // the next limb's top digit
        {run(299, '0') + "A" + run(900, '0'), 299, 900},        // a digit above 9
        {run(308, '0') + "1" + run(891, '0'), 308, 891},
    };
    for (const auto &c : cases) {
        bignum x = from_digits(c.form);
        EXPECT_EQ(do_bignum_lead_zeros(x), c.lead) << c.form;
        EXPECT_EQ(do_bignum_trail_zeros(x), c.trail) << c.form;
    }
}

// ---------------------------------------------------------------------
// The mends.

TEST(DecimalNumber, LoaderReadsTheKernelsPrintedForms)
{
    // The sign is dropped, trailing zeros and blanks are ignored, reading stops at the first
    // blank, and an empty text loads 0.
    struct { const char *printed; const char *value; } cases[] = {
        {"     2", "2"},                                  // "%6d"
        {"    12", "12"},
        {"   100", "100"},
        {"7                       ", "7"},                // "%-24d"
        {"200           ", "200"},                        // "%-14ld"
        {"-0.66666670000          ", "0.6666667"},        // "%-24.11f"
        {"0.10000000000           ", "0.1"},
        {"-199.50000000000        ", "199.5"},
        {"400.00000000000         ", "400"},
        {"0.00000000000           ", "0"},
        {"3 5", "3"},                                     // ends at the first blank
        {"", "0"},
    };
    for (const auto &c : cases) {
        // The earlier value 9.9 would show in the digits if loading kept any of it.
        bignum x = number("9.9");   // loading replaces whatever was there
        EXPECT_EQ(do_bignum_load(x, c.printed), 0) << '"' << c.printed << '"';
        EXPECT_EQ(digits(x), expand(c.value)) << '"' << c.printed << '"';
    }
}

TEST(DecimalNumber, IntegersLoadWithoutPrinting)
{
    // The values run from 0 to 2^64 - 1. 999999999 and 1000000000 sit on either side of nine
    // digits.
    const unsigned long long cases[] = {0, 1, 12, 999999999, 1000000000, 18446744073709551615ull};
    for (unsigned long long v : cases) {
        // The start value 0.5 makes sure that setting an integer also clears the fraction.
        bignum x = number("0.5");
        do_bignum_set_int(x, v);
        szBigResult = x;
        expect_result(expand(std::to_string(v)));
    }
}

TEST(DecimalNumber, ScaledIntegersLoadWithoutPrinting)
{
    // The value is units times 10^-decimals. For example, 33333330000 with 11 decimals is
    // 0.33333330000, which is 0.3333333.
    struct { unsigned long long units; int decimals; std::string value; } cases[] = {
        {33333330000ull, 11, "0.3333333"},
        {19950000000000ull, 11, "199.5"},
        {40000000000000ull, 11, "400"},
        {1, 900, "0." + run(899, '0') + "1"},
        {18446744073709551615ull, 19, "1.8446744073709551615"},
        {18446744073709551615ull, 900, "0." + run(880, '0') + "18446744073709551615"},
        {123456789, 4, "12345.6789"},
        {0, 11, "0"},
    };
    for (const auto &c : cases) {
        bignum x = number("7");
        do_bignum_set_scaled(x, c.units, c.decimals);
        szBigResult = x;
        expect_result(expand(c.value));
    }
}

TEST(DecimalNumber, LoaderKeepsTheFullFieldsAndRefusesTooManyIntegerDigits)
{
    const std::string full = "9" + run(298, '0') + "1." + run(899, '0') + "7";
    bignum x;
    EXPECT_EQ(do_bignum_load(x, full.c_str()), 0);
    // A text that fills all 300 integer and all 900 fraction positions loads every digit.
    EXPECT_EQ(digits(x), "9" + run(298, '0') + "1" + run(899, '0') + "7");

    // Fraction digits past the 900th are cut.
    const std::string long_fraction = "0." + run(900, '3') + "9";
    EXPECT_EQ(do_bignum_load(x, long_fraction.c_str()), 0);
    // The 901st fraction digit, a 9, is cut without rounding the 900th digit up.
    EXPECT_EQ(digits(x), run(300, '0') + run(900, '3'));

    const std::string too_long = "1" + run(300, '0');
    // 301 integer digits are refused, and the number is left as zero.
    EXPECT_EQ(do_bignum_load(x, too_long.c_str()), -1);
    EXPECT_EQ(digits(x), run(1200, '0'));
}

TEST(DecimalNumber, ProductReachingTheLimitReportsIt)
{
    // 10^150 times 10^151 - 1 and 10^150 squared both reach 10^300 or more, so they fail. 10^150
    // times 10^150 - 1 is just under 10^300 and fits. 5·10^299 × 2 reaches the limit, while
    // 4·10^299 × 2 does not.
    struct { std::string x, y; int status; } cases[] = {
        {"1" + run(150, '0'), run(151, '9'), -1},          // about 10^150 times 10^151
        {"1" + run(150, '0'), "1" + run(150, '0'), -1},    // exactly 10^300
        {"1" + run(150, '0'), run(150, '9'), 0},           // 10^300 - 10^150
        {run(300, '9'), "1.5", -1},                        // through a cut partial product
        {"5" + run(299, '0'), "2", -1},                    // by a small integer
        {"4" + run(299, '0'), "2", 0},
    };
    for (const auto &c : cases) {
        set_sentinel();
        EXPECT_EQ(do_bignum_mul(number(c.x), number(c.y), 10), c.status) << c.x << " * " << c.y;
        if (c.status == -1) {
            expect_result(expand(kSentinel));
        }
    }
    set_sentinel();
    // The small-integer multiply keeps the same 300-digit limit and leaves the sentinel on
    // failure.
    EXPECT_EQ(do_bignum_mul_small(number("5" + run(299, '0')), 2), -1);
    expect_result(expand(kSentinel));
    // Division of the sentinel-free value 5 by the small integer 0 is refused, and the result area
    // still holds the sentinel.
    EXPECT_EQ(do_bignum_div_small(number("5"), 0), -1);
    expect_result(expand(kSentinel));
}

// ---------------------------------------------------------------------
// The text forms.

TEST(DecimalNumber, WriterGivesTheFourForms)
{
    // Trailing fraction zeros and a bare point are dropped, an integer keeps its own zeros, and a
    // negative zero is written as "0".
    struct { std::string value; bool negative; std::string text; } cases[] = {
        {"10", false, "10"},
        {"1", true, "-1"},
        {"0.125", true, "-0.125"},
        {"2.5", false, "2.5"},
        {"0", false, "0"},
        {"0", true, "0"},
        {"0.20947265625", true, "-0.20947265625"},
        {"0." + run(899, '0') + "1", false, "0." + run(899, '0') + "1"},
        {"0." + run(900, '7'), true, "-0." + run(900, '7')},
        {run(300, '9') + "." + run(900, '9'), true, "-" + run(300, '9') + "." + run(900, '9')},
        {"1" + run(120, '0') + ".0" + run(396, '5'), false, "1" + run(120, '0') + ".0" + run(396, '5')},
    };
    for (const auto &c : cases) {
        char out[1300];
        // The returned length counts the characters without the NUL.
        int len = do_bignum_write(number(c.value), c.negative, out, sizeof out);
        EXPECT_EQ(std::string(out), c.text);
        EXPECT_EQ(len, int(c.text.size()));
    }
}

TEST(DecimalNumber, WriterRefusesAnAreaTooSmall)
{
    char out[5] = "xxxx";
    // "-2.5" needs 4 characters plus the NUL, which just fits in 5.
    EXPECT_EQ(do_bignum_write(number("2.5"), true, out, 5), 4);   // "-2.5" and the NUL
    EXPECT_STREQ(out, "-2.5");
    // "-12.5" would need 6, so the writer returns -1 and leaves an empty string.
    EXPECT_EQ(do_bignum_write(number("12.5"), true, out, 5), -1);
    EXPECT_STREQ(out, "");
}

TEST(DecimalNumber, DigitFormRoundTripsAndRefusesOtherTexts)
{
    const std::string forms[] = {
        run(1200, '0'),
        run(1200, '9'),
        "V" + run(1198, '0') + "1",
        "123456789ABCDEFGHIJKLMNOPQRSTUV" + run(1169, '5'),
    };
    // Digit characters up to 'V' survive the trip into a number and back unchanged.
    for (const auto &form : forms) EXPECT_EQ(digits(from_digits(form)), form);

    bignum x = number("3");
    // Forms of 1199 or 1201 characters, and a form containing 'W', are refused. After these
    // refusals x reads as zero, not 3.
    EXPECT_EQ(do_bignum_from_digits(x, run(1199, '0').c_str()), -1);
    EXPECT_EQ(do_bignum_from_digits(x, (run(1200, '0') + "0").c_str()), -1);
    EXPECT_EQ(do_bignum_from_digits(x, (run(600, '0') + "W" + run(599, '0')).c_str()), -1);
    EXPECT_EQ(digits(x), run(1200, '0'));
}

TEST(DecimalNumber, DigitCharactersAndValues)
{
    // Characters 0 to 9 stand for 0 to 9 and A to V for 10 to 31. Lowercase letters are refused,
    // and a value of 32 has no character.
    struct { char c; int v; } cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'V', 31}};
    for (const auto &c : cases) {
        EXPECT_EQ(do_bignum_digit_value(c.c), c.v);
        EXPECT_EQ(do_bignum_digit_char(c.v), c.c);
    }
    EXPECT_EQ(do_bignum_digit_value('W'), -1);
    EXPECT_EQ(do_bignum_digit_value('a'), -1);
    EXPECT_EQ(do_bignum_digit_char(32), '?');
}

TEST(DecimalNumber, DroppingTheFractionKeepsTheIntegerPart)
{
    struct { std::string value, kept; } cases[] = {
        {"12.75", "12"}, {"0.5", "0"}, {"1000000000.000000001", "1000000000"}, {"7", "7"},
    };
    for (const auto &c : cases) {
        bignum x = number(c.value);
        do_bignum_drop_fraction(x);
        EXPECT_EQ(digits(x), expand(c.kept)) << c.value;
        // The integer digits fill positions 0 to 299, so fewer than 300 leading zeros means the
        // integer part kept is nonzero.
        EXPECT_EQ(do_bignum_lead_zeros(x) < 300, c.kept != "0") << c.value;
    }
}

TEST(DecimalNumber, ResultAreaMayBeAnOperand)
{
    // (1/3) * 3, then that minus 0.5, then that plus itself, in place.
    ASSERT_EQ(do_bignum_div(number("1"), number("3"), 10), 0);
    // (1/3)·3 gives 900 nines, not 1, because the quotient was cut.
    ASSERT_EQ(do_bignum_mul(szBigResult, number("3"), 10), 0);
    expect_result(expand("0." + run(900, '9')));
    do_bignum_sub(szBigResult, number("0.5"), 10);
    expect_result(expand("0.4" + run(899, '9')));
    ASSERT_EQ(do_bignum_add(szBigResult, szBigResult, 10), 0);
    expect_result(expand("0." + run(899, '9') + "8"));
    // Dividing a value by itself, both read from the result area, still gives exactly 1.
    ASSERT_EQ(do_bignum_div(szBigResult, szBigResult, 10), 0);
    expect_result(expand("1"));
}

TEST(DecimalNumber, CopiesCarryTheValue)
{
    bignum a = number("123.456"), b = number("99999999999999999999.5");
    // After assignment and copy construction, b and c each carry 123.456. Clearing c then zeroes
    // all of its 1200 digits.
    b = a;
    EXPECT_EQ(digits(b), expand("123.456"));
    bignum c(b);
    EXPECT_EQ(digits(c), expand("123.456"));
    do_bignum_clear(c);
    EXPECT_EQ(digits(c), run(1200, '0'));
}

// ---------------------------------------------------------------------
// Against Python's exact integers.

TEST(DecimalNumber, EveryDigitOfEveryOperationAgainstExactIntegers)
{
    auto rows = read_fixture_rows(reference_path(), "pair");
    ASSERT_FALSE(rows.empty());
    // Each row holds a label, then x and y, then the sign of their comparison. After that come the
    // add status and sum, the difference, the multiply status and product, and the divide status
    // and quotient. A product or quotient of "-" means the call fails, so the sentinel must stay.
    for (const auto &r : rows) {
        SCOPED_TRACE(r[1]);
        const bignum x = number(r[2]), y = number(r[3]);
        const int cmp = std::stoi(r[4]);
        EXPECT_EQ(do_bignum_cmp(x, y), cmp);
        EXPECT_EQ(do_bignum_cmp(y, x), -cmp);

        EXPECT_EQ(do_bignum_add(x, y, 10), std::stoi(r[5]));
        expect_result(expand(r[6]));

        do_bignum_sub(x, y, 10);
        expect_result(expand(r[7]));

        set_sentinel();
        EXPECT_EQ(do_bignum_mul(x, y, 10), std::stoi(r[8]));
        expect_result(expand(r[9] == "-" ? kSentinel : r[9]));

        set_sentinel();
        EXPECT_EQ(do_bignum_div(x, y, 10), std::stoi(r[10]));
        expect_result(expand(r[11] == "-" ? kSentinel : r[11]));

        // An integer factor or divisor without its loading: the same.
        if (r[3].find('.') == std::string::npos && r[3].size() <= 19) {
            // Only integer divisors of at most 19 digits are tried here, since those always fit in
            // 64 bits.
            const auto v = std::uint64_t(std::stoull(r[3]));
            set_sentinel();
            EXPECT_EQ(do_bignum_mul_small(x, v), std::stoi(r[8]));
            expect_result(expand(r[9] == "-" ? kSentinel : r[9]));
            set_sentinel();
            EXPECT_EQ(do_bignum_div_small(x, v), std::stoi(r[10]));
            expect_result(expand(r[11] == "-" ? kSentinel : r[11]));
        }
    }
}

TEST(DecimalNumber, OtherBasesAgainstExactIntegers)
{
    auto rows = read_fixture_rows(reference_path(), "base");
    ASSERT_FALSE(rows.empty());
    // Each row holds the base, the operation, both operands, the status, and the result or "-".
    // Any operation other than add, sub or mul is taken as a division.
    for (const auto &r : rows) {
        const int base = std::stoi(r[1]);
        const std::string &op = r[3];
        SCOPED_TRACE("base " + r[1] + ": " + r[4] + " " + op + " " + r[5]);
        const bignum x = number(r[4]), y = number(r[5]);
        // Subtraction gives no status, so its rows are checked against a status of 0.
        int status = 0;
        set_sentinel();
        if (op == "add") status = do_bignum_add(x, y, base);
        else if (op == "sub") do_bignum_sub(x, y, base);
        else if (op == "mul") status = do_bignum_mul(x, y, base);
        else status = do_bignum_div(x, y, base);
        EXPECT_EQ(status, std::stoi(r[6]));
        expect_result(expand(r[7] == "-" ? kSentinel : r[7]));
    }
}

} // namespace
