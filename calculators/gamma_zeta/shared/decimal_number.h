// Decimal big numbers of the exact-number programs (binomial coefficients,
// Bernoulli and Euler numbers): unsigned fixed-point numbers of 300 integer
// and 900 fraction digits, added, subtracted, multiplied, compared and
// divided, each operation leaving its result in szBigResult (0, or -1 on
// failure). decimal_number.cpp states the results, the method and what the
// tests proved. One thread: szBigResult and the scratch areas are global,
// and an operation's result must be copied out before the next one; an
// operand may be szBigResult itself.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int BIGNUM_DIGITS = 1200;          // positions 0..1199
constexpr int BIGNUM_INT_DIGITS = 300;       // positions 0..299
constexpr int BIGNUM_FRAC_DIGITS = 900;      // positions 300..1199
constexpr int BIGNUM_LIMBS = 134;            // nine digits a limb, the top one three

struct bignum {
    // Limb i holds the digits at positions 1199 - 9i - j, j = 0..8, as
    // sum d_j * 10^j; with `wide` set (some digit above 9) as sum d_j * 32^j.
    // Limbs outside [lo, hi) are zero whatever they hold; lo == hi is zero.
    std::uint64_t limb[BIGNUM_LIMBS];
    int lo = 0;
    int hi = 0;
    bool wide = false;

    bignum() = default;
    // Copies carry only the non-zero limbs.
    bignum(const bignum &other) { *this = other; }
    bignum &operator=(const bignum &other);
};

// The result area of every operation.
extern bignum szBigResult;

int do_bignum_digit_value(char c);   // "0".."9" 0..9, "A".."V" 10..31; -1 otherwise
char do_bignum_digit_char(int v);    // 0..31 to "0".."9", "A".."V"; '?' otherwise

// Zero digits before the first non-zero one, from position 0 (so the
// position of that digit); 1200 for zero.
int do_bignum_lead_zeros(const bignum &x);
// Zero digits after the last non-zero one, from position 1199; 1200 for zero.
int do_bignum_trail_zeros(const bignum &x);

// x + y; -1 when it reaches base^300 (the result then less base^300).
int do_bignum_add(const bignum &x, const bignum &y, int base);
// x - y; for x < y it wraps round to base^300 + x - y. x stays as it was.
void do_bignum_sub(const bignum &x, const bignum &y, int base);
// x * y, each partial product of a digit of y cut to the grid; -1 (the
// result area unchanged) when the product reaches base^300.
int do_bignum_mul(const bignum &x, const bignum &y, int base);
// 1, 0 or -1 as x is larger than, equal to or smaller than y.
int do_bignum_cmp(const bignum &x, const bignum &y);
// floor(x base^900 / y) on the grid; -1 (the result area unchanged) for
// y = 0 or a quotient of base^300 or more.
int do_bignum_div(const bignum &x, const bignum &y, int base);

// x * v and x / v for an integer v in base 10, with the results and exits
// of do_bignum_mul and do_bignum_div on v loaded as a number; without
// loading it, in one pass for v below BIGNUM_SMALL_LIMIT, in two for a
// factor below BIGNUM_FACTOR_LIMIT.
constexpr std::uint64_t BIGNUM_SMALL_LIMIT = 18000000000ull;
constexpr std::uint64_t BIGNUM_FACTOR_LIMIT = 18000000000000000000ull;
int do_bignum_mul_small(const bignum &x, std::uint64_t v);
int do_bignum_div_small(const bignum &x, std::uint64_t v);

// x becomes zero.
void do_bignum_clear(bignum &x);
// The fraction digits of x become zero (its integer part stays).
void do_bignum_drop_fraction(bignum &x);

// Loads a printed decimal number into x: leading blanks are skipped, a
// leading "-" is passed over (the caller reads the sign from the text), the
// digits before the point end at position 299 and those after it start at
// position 300; the number ends at the first character that is no digit (a
// blank, the end of the field). Fraction digits past the 900th are dropped.
// Returns 0, or -1 (x zero) for more than 300 integer digits.
int do_bignum_load(bignum &x, const char *text);

// Loads the integer v, or units / 10^decimals (decimals 0..900), as
// do_bignum_load does their printed digits, without printing them.
void do_bignum_set_int(bignum &x, unsigned long long v);
void do_bignum_set_scaled(bignum &x, unsigned long long units, int decimals);

// Writes x as text into out (size bytes with its NUL), "-" in front when
// negative and x is not zero:
//   integer form   no non-zero fraction digit: the integer digits from the
//                  first non-zero one ("10", "-1");
//   fixed form     both parts non-zero: "2.5", the fraction up to its last
//                  non-zero digit;
//   fraction form  only the fraction: "0.125", "-0.125";
//   zero           "0".
// Returns the length, or -1 (out empty) when the text does not fit.
int do_bignum_write(const bignum &x, bool negative, char *out, std::size_t size);

// The 1200-character digit form: x to text (out holds 1201 bytes with the
// NUL), and text to x. do_bignum_from_digits returns -1 (x zero) unless
// text is exactly 1200 digit characters.
void do_bignum_to_digits(const bignum &x, char *out);
int do_bignum_from_digits(bignum &x, const char *text);
