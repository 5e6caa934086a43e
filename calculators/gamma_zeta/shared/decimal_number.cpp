// Decimal big numbers
//
// Formula: a number is a magnitude X = N base^-900, 0 <= N < base^1200; its
// 1200-character digit form holds the digits of N, most significant first:
// positions 0..299 the integer digits (299 the units), 300..1199 the
// fraction digits, "0".."9" and "A".."V" (values 10..31). On the grid of
// base^-900, with L = base^300:
//   x + y   exact; -1 when the sum reaches L (the result then the sum - L);
//   x - y   exact for x >= y; for x < y it wraps round to L + x - y and
//           reports nothing;
//   x * y   the sum, over every non-zero digit d of y at position p, of
//           floor(x d base^(299 - p)): each partial product cut after the
//           900th fraction digit before it is added, as the digit-by-digit
//           schoolbook does, not the exact product once; -1 when that sum
//           reaches L (szBigResult unchanged);
//   x / y   floor(x base^900 / y), for every divisor, integer or not; -1 for
//           y = 0 and for a quotient of L or more (szBigResult unchanged).
// The schoolbook loses the carry out of x's top digit even where it lands
// inside the number (x >= base^299 times a fraction digit of y): the cut
// partial product keeps it.
//
// Method: in base 10 the digits are held nine to a 64-bit limb (134 limbs,
// the top one of three digits) with the range of non-zero limbs, and every
// operation walks only that range, a limb at a time: sums, differences and
// comparisons in one pass; a product by an integer of one limb, or a
// quotient by one, in one short pass (two for a factor up to 1.8e19);
// multi-limb quotients by Knuth's long division (algorithm D) with a
// normalised divisor, stopping once the remainder and the rest of the
// dividend are zero. A product applies y's fraction digits one at a time,
// each partial product cut. Other bases run the same templates on one digit
// a limb, unpacked from and packed back into the stored form.
//
// Domain: base 2..32 (any other: -1, or no result from do_bignum_sub); every
// digit of an operand below the base.
//
// Accuracy: exact on the grid. The tests compare every digit of sums,
// differences, comparisons, products and quotients with Python's exact
// integers (integers, mixed numbers and pure fractions from one digit to
// the full 300.900, carries and borrows across the point and across limb
// boundaries, one-, two- and three-limb integer factors and divisors), and
// with a literal digit-by-digit transcription where that keeps its carries;
// bases 2, 3, 7, 16 and 32 on random operands; the wrap-round, the overflow
// exits, the zero divisor and the zero counts; the loader on the kernels'
// printed forms and the writer's four text forms.
//
// The arithmetic works on limb ranges, little-endian: limb i of a number in
// radix R weighs B^i units of base^-900, where B is R's limb base.
#include "decimal_number.h"

#include <algorithm>
#include <cstring>
#include <utility>

bignum szBigResult;

namespace {

constexpr std::uint64_t POW10[10] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Nine decimal digits a limb; the top limb holds three (positions 0..2).
struct decimal_radix {
    static constexpr std::uint64_t B = 1000000000;
    static constexpr std::uint64_t TOP = 1000;   // bound of limb N-1: base^1200 in units
    static constexpr std::uint64_t digit_base = 10;
    static constexpr int K = 9;                  // digits a limb
    static constexpr int N = BIGNUM_LIMBS;       // limbs of a number
    static constexpr int F = 100;                // fraction limbs
    static std::uint64_t pow(int r) { return POW10[r]; }
};

// One digit of a base from 2 to 32 a limb.
struct digit_radix {
    std::uint64_t B;
    std::uint64_t TOP;
    std::uint64_t digit_base;
    static constexpr int K = 1;
    static constexpr int N = BIGNUM_DIGITS;
    static constexpr int F = BIGNUM_FRAC_DIGITS;
    static std::uint64_t pow(int) { return 1; }
};

// A read-only limb range; limbs outside [lo, hi) read as zero.
struct span {
    const std::uint64_t *d;
    int lo, hi;
    bool zero() const { return lo >= hi; }
    std::uint64_t at(int i) const { return i >= lo && i < hi ? d[i] : 0; }
};

// Shrinks [lo, hi) to its non-zero limbs; an empty range becomes 0, 0.
inline void trim(const std::uint64_t *d, int &lo, int &hi)
{
    while (hi > lo && d[hi - 1] == 0) --hi;
    while (lo < hi && d[lo] == 0) ++lo;
    if (lo >= hi) lo = hi = 0;
}

// Common range of two operands, ignoring a zero one.
void joint_range(span a, span b, int &lo, int &hi)
{
    if (a.zero()) { lo = b.lo; hi = b.hi; return; }
    if (b.zero()) { lo = a.lo; hi = a.hi; return; }
    lo = std::min(a.lo, b.lo);
    hi = std::max(a.hi, b.hi);
}

// True when the value in [lo, hi) has reached base^300 (base^1200 units).
template <class R>
bool too_large(const R &r, const std::uint64_t *d, int hi)
{
    return hi > R::N || (hi == R::N && d[R::N - 1] >= r.TOP);
}

int cmp_limbs(span a, span b)
{
    if (a.hi != b.hi) return a.hi > b.hi ? 1 : -1;   // top limbs are non-zero
    int stop = std::min(a.lo, b.lo);
    for (int i = a.hi - 1; i >= stop; --i) {
        std::uint64_t u = a.at(i), v = b.at(i);
        if (u != v) return u > v ? 1 : -1;
    }
    return 0;
}

// a + b into out; -1 when the sum reaches base^300 (out then holds the sum
// less base^300). out may be the limbs of a or b.
template <class R>
int add_limbs(const R &r, span a, span b, std::uint64_t *out, int &lo, int &hi)
{
    if (a.zero()) std::swap(a, b);
    if (b.zero()) {
        for (int i = a.lo; i < a.hi; ++i) out[i] = a.d[i];
        lo = a.lo;
        hi = a.hi;
        return 0;
    }
    // a starts no higher than b: a alone, a gap of zeros, both, the longer.
    if (a.lo > b.lo) std::swap(a, b);
    lo = a.lo;
    hi = std::max(a.hi, b.hi);
    int i = a.lo;
    for (; i < std::min(b.lo, a.hi); ++i) out[i] = a.d[i];
    for (; i < b.lo; ++i) out[i] = 0;
    std::uint64_t c = 0;
    for (; i < std::min(a.hi, b.hi); ++i) {
        std::uint64_t s = a.d[i] + b.d[i] + c;
        c = s >= r.B;
        out[i] = c ? s - r.B : s;
    }
    const std::uint64_t *rest = a.hi > b.hi ? a.d : b.d;
    for (; i < hi; ++i) {
        std::uint64_t s = rest[i] + c;
        c = s >= r.B;
        out[i] = c ? s - r.B : s;
    }
    int status = 0;
    if (c) {
        if (hi < R::N) out[hi++] = 1;
        else status = -1;                 // the carry leaves the top limb
    }
    if (hi == R::N && out[R::N - 1] >= r.TOP) {
        out[R::N - 1] -= r.TOP;
        status = -1;
    }
    trim(out, lo, hi);
    return status;
}

// a - b into out; for a < b the result wraps round to base^300 + a - b.
// out may be the limbs of a or b.
template <class R>
void sub_limbs(const R &r, span a, span b, std::uint64_t *out, int &lo, int &hi)
{
    joint_range(a, b, lo, hi);
    std::uint64_t borrow = 0;
    for (int i = lo; i < hi; ++i) {
        std::uint64_t u = a.at(i), v = b.at(i) + borrow;
        borrow = u < v;
        out[i] = borrow ? u + r.B - v : u - v;
    }
    if (borrow) {
        // The borrow runs through every higher limb up to the top.
        for (int i = hi; i < R::N; ++i) out[i] = r.B - 1;
        hi = R::N;
        out[R::N - 1] -= r.B - r.TOP;
    }
    trim(out, lo, hi);
}

// Scratch of the multiplication and division, sized for the digit radix.
constexpr int SCRATCH = 2 * BIGNUM_DIGITS + 8;
std::uint64_t g_acc[SCRATCH];
std::uint64_t g_part[SCRATCH];
std::uint64_t g_div_num[SCRATCH];
std::uint64_t g_div_den[SCRATCH];
std::uint64_t g_div_win[SCRATCH];

// x * y by the schoolbook's truncation: the integer part of y multiplies x
// exactly; every non-zero fraction digit d of y at e places after the point
// adds floor(x * d / base^e). Into acc; -1 when the sum reaches base^300.
template <class R>
int mul_limbs(const R &r, span x, span y, std::uint64_t *acc, int &lo, int &hi)
{
    lo = hi = 0;
    if (x.zero() || y.zero()) return 0;

    if (y.hi - y.lo == 1 && y.lo >= R::F) {
        // An integer of one limb: one pass, shifted by its place.
        const std::uint64_t v = y.d[y.lo];
        const int shift = y.lo - R::F;
        std::uint64_t c = 0;
        for (int k = x.lo; k < x.hi; ++k) {
            std::uint64_t p = x.d[k] * v + c;
            acc[k + shift] = p % r.B;
            c = p / r.B;
        }
        lo = x.lo + shift;
        hi = x.hi + shift;
        while (c != 0) {
            acc[hi++] = c % r.B;
            c /= r.B;
        }
        trim(acc, lo, hi);
        return too_large(r, acc, hi) ? -1 : 0;
    }

    // Range of the sum: the integer part's product reaches highest, the
    // fraction digit furthest from the point lands lowest.
    int ylo_int = std::max(y.lo, R::F);
    int alo, ahi = x.hi + 2;
    if (y.hi > R::F) ahi = x.hi + (y.hi - R::F) + 2;
    if (y.lo < R::F) alo = std::max(0, x.lo - (R::F - y.lo) - 1);
    else alo = x.lo + (ylo_int - R::F);
    std::fill(acc + alo, acc + ahi, 0);

    // Limbs are added without carrying (they stay far below 2^64) and
    // carried once at the end.
    for (int i = y.lo; i < std::min(y.hi, R::F); ++i) {
        std::uint64_t yi = y.d[i];
        for (int j = 0; j < R::K && yi != 0; ++j) {
            std::uint64_t d = (yi / r.pow(j)) % r.digit_base;
            if (d == 0) continue;
            int e = R::K * (R::F - i) - j;   // places after the point
            int q = e / R::K;
            std::uint64_t pr = r.pow(e % R::K);
            if (q > x.hi) continue;          // x * d < B^(x.hi + 1) <= B^q: nothing left
            // T = x * d, then floor(T / B^q / base^(e mod K)) top down.
            std::uint64_t *t = g_part;
            std::uint64_t c = 0;
            for (int k = x.lo; k < x.hi; ++k) {
                std::uint64_t p = x.d[k] * d + c;
                t[k] = p % r.B;
                c = p / r.B;
            }
            t[x.hi] = c;
            std::uint64_t rem = 0;
            for (int k = x.hi; k >= q; --k) {
                std::uint64_t cur = rem * r.B + (k >= x.lo ? t[k] : 0);
                if (cur == 0 && k < x.lo) break;   // the rest is zero
                acc[k - q] += cur / pr;
                rem = cur % pr;
            }
        }
    }
    for (int j = ylo_int; j < y.hi; ++j) {
        std::uint64_t yj = y.d[j];
        if (yj == 0) continue;
        std::uint64_t c = 0;
        std::uint64_t *row = acc + (j - R::F);
        for (int k = x.lo; k < x.hi; ++k) {
            std::uint64_t p = row[k] + x.d[k] * yj + c;
            row[k] = p % r.B;
            c = p / r.B;
        }
        row[x.hi] += c;
    }
    std::uint64_t c = 0;
    for (int k = alo; k < ahi; ++k) {
        std::uint64_t s = acc[k] + c;
        acc[k] = s % r.B;
        c = s / r.B;
    }
    lo = alo;
    hi = ahi;
    trim(acc, lo, hi);
    return too_large(r, acc, hi) ? -1 : 0;
}

// floor(x * base^900 / y) for y != 0, into quot; -1 for a quotient of
// base^300 or more.
template <class R>
int div_limbs(const R &r, span x, span y, std::uint64_t *quot, int &lo, int &hi)
{
    lo = hi = 0;
    if (x.zero()) return 0;

    // x / y = A B^x.lo / (M B^y.lo): the numerator A B^s, s = x.lo + F - y.lo,
    // over M; a negative s drops limbs of A (the floor of a floor).
    const std::uint64_t *a = x.d + x.lo;
    int la = x.hi - x.lo;
    int s = x.lo + R::F - y.lo;
    if (s < 0) {
        a += -s;
        la += s;
        s = 0;
        if (la <= 0) return 0;
    }
    const std::uint64_t *m = y.d + y.lo;
    int n = y.hi - y.lo;

    if (n == 1) {
        std::uint64_t v = m[0], rem = 0;
        int top = s + la - 1, k = top;
        for (; k >= 0; --k) {
            if (k < s && rem == 0) break;   // the rest of the quotient is zero
            std::uint64_t cur = rem * r.B + (k >= s ? a[k - s] : 0);
            quot[k] = cur / v;
            rem = cur % v;
        }
        lo = k + 1;
        hi = top + 1;
        trim(quot, lo, hi);
        return too_large(r, quot, hi) ? -1 : 0;
    }

    // Knuth's algorithm D. Normalise so that the divisor's top limb is at
    // least B/2: both operands times B / (top + 1).
    std::uint64_t norm = r.B / (m[n - 1] + 1);
    std::uint64_t *v = g_div_den, *u = g_div_num, *w = g_div_win;
    std::uint64_t c = 0;
    for (int i = 0; i < n; ++i) {
        std::uint64_t p = m[i] * norm + c;
        v[i] = p % r.B;
        c = p / r.B;
    }
    c = 0;
    for (int i = 0; i < la; ++i) {
        std::uint64_t p = a[i] * norm + c;
        u[i] = p % r.B;
        c = p / r.B;
    }
    u[la] = c;
    // The numerator's limb k is u[k - s] (zero below s); it has L limbs.
    int L = s + la + 1;
    auto num = [&](int k) { return k >= s ? u[k - s] : std::uint64_t(0); };
    int mtop = L - n - 1;   // highest quotient limb
    if (mtop < 0) return 0;

    // w[0..n] is the window of the numerator at quotient limb j: the
    // remainder so far shifted up a limb, and the numerator's limb j.
    for (int i = 1; i <= n; ++i) w[i] = num(mtop + i);
    int j = mtop;
    for (; j >= 0; --j) {
        w[0] = num(j);
        std::uint64_t top2 = w[n] * r.B + w[n - 1];
        std::uint64_t qhat = top2 / v[n - 1], rhat = top2 % v[n - 1];
        while (qhat >= r.B || qhat * v[n - 2] > r.B * rhat + w[n - 2]) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= r.B) break;
        }
        // w -= qhat * v
        std::uint64_t carry = 0, borrow = 0;
        for (int i = 0; i < n; ++i) {
            std::uint64_t p = qhat * v[i] + carry;
            carry = p / r.B;
            std::uint64_t sub = p % r.B + borrow;
            borrow = w[i] < sub;
            w[i] = borrow ? w[i] + r.B - sub : w[i] - sub;
        }
        std::uint64_t sub = carry + borrow;
        if (w[n] < sub) {
            // qhat was one too large: add the divisor back.
            --qhat;
            std::uint64_t cc = 0;
            for (int i = 0; i < n; ++i) {
                std::uint64_t t = w[i] + v[i] + cc;
                cc = t >= r.B;
                w[i] = cc ? t - r.B : t;
            }
        }
        w[n] = 0;   // the remainder fits in n limbs
        quot[j] = qhat;
        if (j <= s) {
            bool rest_zero = true;
            for (int i = 0; i < n && rest_zero; ++i) rest_zero = w[i] == 0;
            if (rest_zero) break;       // remainder and the rest of the numerator zero
        }
        for (int i = n; i >= 1; --i) w[i] = w[i - 1];
    }
    lo = std::max(j, 0);
    hi = mtop + 1;
    trim(quot, lo, hi);
    return too_large(r, quot, hi) ? -1 : 0;
}

bool valid_base(int base) { return base >= 2 && base <= 32; }

span limbs_of(const bignum &x) { return {x.limb, x.lo, x.hi}; }

bool decimal_path(const bignum &x, const bignum &y, int base)
{
    return base == 10 && !x.wide && !y.wide;
}

// The result area takes [lo, hi) of d.
void store_result(const std::uint64_t *d, int lo, int hi)
{
    if (d != szBigResult.limb)
        for (int i = lo; i < hi; ++i) szBigResult.limb[i] = d[i];   // a few limbs: no library call
    szBigResult.lo = lo;
    szBigResult.hi = hi;
    szBigResult.wide = false;
}

// Digit at little-endian index t (position 1199 - t).
unsigned digit_at(const bignum &x, int t)
{
    int i = t / 9, j = t % 9;
    if (i < x.lo || i >= x.hi) return 0;
    if (x.wide) return unsigned(x.limb[i] >> (5 * j)) & 31u;
    return unsigned(x.limb[i] / POW10[j] % 10);
}

// One digit a limb, for the other bases.
struct digits {
    std::uint64_t d[BIGNUM_DIGITS];
    int lo, hi;
    span as_span() const { return {d, lo, hi}; }
};
digits g_unpacked_x, g_unpacked_y;

void unpack(const bignum &x, digits &out)
{
    out.lo = x.lo * 9;
    out.hi = std::min(x.hi * 9, BIGNUM_DIGITS);
    for (int t = out.lo; t < out.hi; ++t) out.d[t] = digit_at(x, t);
    trim(out.d, out.lo, out.hi);
}

// x takes the digits d[lo, hi): decimal limbs when every digit is below 10.
void pack(bignum &x, const std::uint64_t *d, int lo, int hi)
{
    x.wide = false;
    for (int t = lo; t < hi && !x.wide; ++t) x.wide = d[t] > 9;
    if (lo >= hi) {
        x.lo = x.hi = 0;
        return;
    }
    x.lo = lo / 9;
    x.hi = (hi - 1) / 9 + 1;
    for (int i = x.lo; i < x.hi; ++i) {
        std::uint64_t v = 0;
        for (int j = 8; j >= 0; --j) {
            int t = 9 * i + j;
            std::uint64_t dig = t >= lo && t < hi ? d[t] : 0;
            v = x.wide ? (v << 5) | dig : v * 10 + dig;
        }
        x.limb[i] = v;
    }
}

digit_radix radix_of(int base)
{
    return {std::uint64_t(base), std::uint64_t(base), std::uint64_t(base)};
}

// Runs op(radix, x, y, out, lo, hi) on the stored limbs in base 10 and on one
// digit a limb in the other bases; its result goes to szBigResult when op
// returns 0, or whatever it returns when keep_on_failure.
template <class Op>
int run_operation(const bignum &x, const bignum &y, int base, bool keep_on_failure, Op op)
{
    if (!valid_base(base)) return -1;
    int lo, hi, status;
    if (decimal_path(x, y, base)) {
        // A result kept whatever the status is written in place (the
        // operations read each operand limb before writing its place).
        if (keep_on_failure) {
            status = op(decimal_radix{}, limbs_of(x), limbs_of(y), szBigResult.limb, lo, hi);
            store_result(szBigResult.limb, lo, hi);
            return status;
        }
        status = op(decimal_radix{}, limbs_of(x), limbs_of(y), g_acc, lo, hi);
        if (status == 0) store_result(g_acc, lo, hi);
        return status;
    }
    unpack(x, g_unpacked_x);
    unpack(y, g_unpacked_y);
    status = op(radix_of(base), g_unpacked_x.as_span(), g_unpacked_y.as_span(), g_acc, lo, hi);
    if (status == 0 || keep_on_failure) pack(szBigResult, g_acc, lo, hi);
    return status;
}

} // namespace

bignum &bignum::operator=(const bignum &other)
{
    if (this != &other) {
        for (int i = other.lo; i < other.hi; ++i) limb[i] = other.limb[i];
        lo = other.lo;
        hi = other.hi;
        wide = other.wide;
    }
    return *this;
}

int do_bignum_digit_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'V') return c - 'A' + 10;
    return -1;
}

char do_bignum_digit_char(int v)
{
    if (v >= 0 && v <= 9) return char('0' + v);
    if (v >= 10 && v <= 31) return char('A' + v - 10);
    return '?';
}

int do_bignum_lead_zeros(const bignum &x)
{
    if (x.lo >= x.hi) return BIGNUM_DIGITS;
    int t = std::min(9 * x.hi, BIGNUM_DIGITS) - 1;
    while (digit_at(x, t) == 0) --t;
    return BIGNUM_DIGITS - 1 - t;
}

int do_bignum_trail_zeros(const bignum &x)
{
    if (x.lo >= x.hi) return BIGNUM_DIGITS;
    int t = 9 * x.lo;
    while (digit_at(x, t) == 0) ++t;
    return t;
}

int do_bignum_add(const bignum &x, const bignum &y, int base)
{
    return run_operation(x, y, base, true, [](const auto &r, span a, span b, std::uint64_t *out,
                                              int &lo, int &hi) {
        return add_limbs(r, a, b, out, lo, hi);
    });
}

void do_bignum_sub(const bignum &x, const bignum &y, int base)
{
    run_operation(x, y, base, true, [](const auto &r, span a, span b, std::uint64_t *out,
                                       int &lo, int &hi) {
        sub_limbs(r, a, b, out, lo, hi);
        return 0;
    });
}

int do_bignum_cmp(const bignum &x, const bignum &y)
{
    // Both packings keep the digits' order in the limbs' order.
    if (x.wide == y.wide) return cmp_limbs(limbs_of(x), limbs_of(y));
    for (int t = BIGNUM_DIGITS - 1; t >= 0; --t) {
        unsigned u = digit_at(x, t), v = digit_at(y, t);
        if (u != v) return u > v ? 1 : -1;
    }
    return 0;
}

int do_bignum_mul(const bignum &x, const bignum &y, int base)
{
    return run_operation(x, y, base, false, [](const auto &r, span a, span b, std::uint64_t *out,
                                               int &lo, int &hi) {
        return mul_limbs(r, a, b, out, lo, hi);
    });
}

int do_bignum_div(const bignum &x, const bignum &y, int base)
{
    if (y.lo >= y.hi) return -1;
    return run_operation(x, y, base, false, [](const auto &r, span a, span b, std::uint64_t *out,
                                               int &lo, int &hi) {
        return div_limbs(r, a, b, out, lo, hi);
    });
}

int do_bignum_mul_small(const bignum &x, std::uint64_t v)
{
    using R = decimal_radix;
    if (x.wide || v >= BIGNUM_FACTOR_LIMIT) {
        bignum factor;
        do_bignum_set_int(factor, v);
        return do_bignum_mul(x, factor, 10);
    }
    if (x.lo >= x.hi || v == 0) {
        do_bignum_clear(szBigResult);
        return 0;
    }
    // The product reaches at most three limbs above x's top. Limb k of it
    // is formed from limbs k and k - 1 of x, so in place is safe once x is
    // kept aside for the second pass; a product that may reach the limit is
    // formed aside so that a failure leaves the result area as it was.
    const bool may_fail = x.hi >= R::N - 3;
    std::uint64_t *out = may_fail ? g_acc : szBigResult.limb;
    int lo = x.lo, hi = x.hi;
    if (v < BIGNUM_SMALL_LIMIT) {
        // x_k v + carry < 10^9 * 1.8 10^10 + 1.8 10^10 < 2^64: one pass.
        std::uint64_t c = 0;
        for (int k = lo; k < hi; ++k) {
            std::uint64_t p = x.limb[k] * v + c;
            c = p / R::B;
            out[k] = p - c * R::B;
        }
        for (; c != 0; c /= R::B) out[hi++] = c % R::B;
    } else {
        // v = vh B + vl: x vl, then x vh added one limb up.
        const std::uint64_t vl = v % R::B, vh = v / R::B;
        std::uint64_t *kept = g_part;
        for (int k = lo; k < hi; ++k) kept[k] = x.limb[k];
        std::uint64_t c = 0;
        for (int k = lo; k < hi; ++k) {
            std::uint64_t p = kept[k] * vl + c;
            c = p / R::B;
            out[k] = p - c * R::B;
        }
        out[hi] = c;
        c = 0;
        for (int k = lo; k < hi; ++k) {
            std::uint64_t p = out[k + 1] + kept[k] * vh + c;
            c = p / R::B;
            out[k + 1] = p - c * R::B;
        }
        out[hi + 1] = c % R::B;
        out[hi + 2] = c / R::B;
        hi += 3;
    }
    trim(out, lo, hi);
    if (too_large(R{}, out, hi)) return -1;
    store_result(out, lo, hi);
    return 0;
}

int do_bignum_div_small(const bignum &x, std::uint64_t v)
{
    using R = decimal_radix;
    if (v == 0) return -1;
    if (x.wide || v >= BIGNUM_SMALL_LIMIT) {
        bignum divisor;
        do_bignum_set_int(divisor, v);
        return do_bignum_div(x, divisor, 10);
    }
    if (x.lo >= x.hi) {
        do_bignum_clear(szBigResult);
        return 0;
    }
    // The quotient's limb k reads the dividend's limb k first: in place is
    // safe, and a quotient by v >= 1 never exceeds x. Below x's lowest limb
    // the remainder runs on into fraction limbs until it is zero.
    std::uint64_t *q = szBigResult.limb;
    std::uint64_t rem = 0;
    int hi = x.hi, k = hi - 1;
    for (; k >= 0; --k) {
        std::uint64_t cur = rem * R::B + (k >= x.lo ? x.limb[k] : 0);
        if (k < x.lo && rem == 0) break;
        std::uint64_t d = cur / v;
        rem = cur - d * v;
        q[k] = d;
    }
    int lo = k + 1;
    trim(q, lo, hi);
    store_result(q, lo, hi);
    return 0;
}

void do_bignum_clear(bignum &x)
{
    x.lo = x.hi = 0;
    x.wide = false;
}

void do_bignum_drop_fraction(bignum &x)
{
    // Nine digits a limb in both packings: the fraction is limbs 0..99.
    if (x.lo < decimal_radix::F) x.lo = decimal_radix::F;
    trim(x.limb, x.lo, x.hi);
}

int do_bignum_load(bignum &x, const char *text)
{
    do_bignum_clear(x);
    const char *p = text;
    while (*p == ' ') ++p;
    if (*p == '-') ++p;
    const char *int_begin = p;
    while (*p >= '0' && *p <= '9') ++p;
    int ni = int(p - int_begin);
    if (ni > BIGNUM_INT_DIGITS) return -1;
    const char *frac_begin = p;
    int nf = 0;
    if (*p == '.') {
        frac_begin = ++p;
        while (*p >= '0' && *p <= '9') ++p;
        nf = std::min(int(p - frac_begin), BIGNUM_FRAC_DIGITS);
    }
    // Little-endian digit indices 900 - nf .. 899 + ni.
    int tlo = BIGNUM_FRAC_DIGITS - nf, thi = BIGNUM_FRAC_DIGITS + ni;
    if (tlo >= thi) return 0;
    int ilo = tlo / 9, ihi = (thi - 1) / 9 + 1;
    std::fill(x.limb + ilo, x.limb + ihi, 0);
    auto put = [&](int t, char c) { x.limb[t / 9] += std::uint64_t(c - '0') * POW10[t % 9]; };
    for (int k = 0; k < ni; ++k) put(thi - 1 - k, int_begin[k]);
    for (int k = 0; k < nf; ++k) put(BIGNUM_FRAC_DIGITS - 1 - k, frac_begin[k]);
    x.lo = ilo;
    x.hi = ihi;
    trim(x.limb, x.lo, x.hi);
    return 0;
}

void do_bignum_set_scaled(bignum &x, unsigned long long units, int decimals)
{
    using R = decimal_radix;
    do_bignum_clear(x);
    if (units == 0 || decimals < 0 || decimals > BIGNUM_FRAC_DIGITS) return;
    // units in limbs, then moved up by 900 - decimals digits: whole limbs
    // and a power of ten.
    std::uint64_t v[5];
    int n = 0;
    for (; units != 0; units /= R::B) v[n++] = units % R::B;
    const int shift = BIGNUM_FRAC_DIGITS - decimals;
    std::uint64_t c = 0;
    for (int i = 0; i < n; ++i) {
        std::uint64_t p = v[i] * POW10[shift % 9] + c;
        c = p / R::B;
        v[i] = p - c * R::B;
    }
    if (c != 0) v[n++] = c;
    x.lo = shift / 9;
    x.hi = x.lo + n;
    for (int i = 0; i < n; ++i) x.limb[x.lo + i] = v[i];
    trim(x.limb, x.lo, x.hi);
}

void do_bignum_set_int(bignum &x, unsigned long long v) { do_bignum_set_scaled(x, v, 0); }

int do_bignum_write(const bignum &x, bool negative, char *out, std::size_t size)
{
    if (size == 0) return -1;
    out[0] = '\0';
    int f = do_bignum_lead_zeros(x), t = do_bignum_trail_zeros(x);
    if (f == BIGNUM_DIGITS) {
        if (size < 2) return -1;
        std::strcpy(out, "0");
        return 1;
    }
    int last = BIGNUM_DIGITS - 1 - t;   // position of the last non-zero digit
    std::size_t len = (negative ? 1 : 0)
                      + (f < BIGNUM_INT_DIGITS ? BIGNUM_INT_DIGITS - f : 1)
                      + (last >= BIGNUM_INT_DIGITS ? 1 + (last - BIGNUM_INT_DIGITS + 1) : 0);
    if (len + 1 > size) return -1;
    char *o = out;
    if (negative) *o++ = '-';
    if (f < BIGNUM_INT_DIGITS) {
        for (int p = f; p < BIGNUM_INT_DIGITS; ++p)
            *o++ = do_bignum_digit_char(int(digit_at(x, BIGNUM_DIGITS - 1 - p)));
    } else {
        *o++ = '0';
    }
    if (last >= BIGNUM_INT_DIGITS) {
        *o++ = '.';
        for (int p = BIGNUM_INT_DIGITS; p <= last; ++p)
            *o++ = do_bignum_digit_char(int(digit_at(x, BIGNUM_DIGITS - 1 - p)));
    }
    *o = '\0';
    return int(len);
}

void do_bignum_to_digits(const bignum &x, char *out)
{
    for (int p = 0; p < BIGNUM_DIGITS; ++p)
        out[p] = do_bignum_digit_char(int(digit_at(x, BIGNUM_DIGITS - 1 - p)));
    out[BIGNUM_DIGITS] = '\0';
}

int do_bignum_from_digits(bignum &x, const char *text)
{
    do_bignum_clear(x);
    std::uint64_t *d = g_acc;
    for (int p = 0; p < BIGNUM_DIGITS; ++p) {
        int v = do_bignum_digit_value(text[p]);
        if (v < 0) return -1;                  // also a text shorter than 1200
        d[BIGNUM_DIGITS - 1 - p] = std::uint64_t(v);
    }
    if (text[BIGNUM_DIGITS] != '\0') return -1;
    int lo = 0, hi = BIGNUM_DIGITS;
    trim(d, lo, hi);
    pack(x, d, lo, hi);
    return 0;
}
