#include "format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char szResult[RESULT_SIZE];
int bTabulating;

// Mantissa text of m: "%-15.6f" (or as many decimals as asked), a whole m
// kept to its digits before the point, otherwise trailing blanks and zeros
// stripped.
static void mantissa_text(char *out, double m, int decimals = 6)
{
    char szTemp01[20];
    std::memset(szTemp01, 0, sizeof szTemp01);
    std::snprintf(szTemp01, sizeof szTemp01, "%-15.*f", decimals, m);
    int n;
    if (std::floor(m) == m) {
        const char *point = std::strchr(szTemp01, '.');
        n = point ? (int)(point - szTemp01) : (int)std::strlen(szTemp01);
    } else {
        n = (int)std::strlen(szTemp01);
        int stripped = 0;
        while (n > 0 && stripped < 15 && (szTemp01[n - 1] == ' ' || szTemp01[n - 1] == '0')) {
            n--;
            stripped++;
        }
    }
    szTemp01[n] = '\0';
    std::strcpy(out, szTemp01);
}

constexpr int EXPO_SIZE = 400;  // room for any double's integer digits

// Exponent with an explicit sign and at least two digits.
static void exponent_text(char *out, double k)
{
    if (k == 0)
        k = 0;  // -0.0 would print as "-0"
    if (k >= 0)
        std::snprintf(out, EXPO_SIZE, k < 10 ? "+0%.0f" : "+%.0f", k);
    else
        std::snprintf(out, EXPO_SIZE, k > -10 ? "-0%.0f" : "-%.0f", -k);
}

// Pads a mantissa to "d.dddddd" (width 8), or to width 9 with a leading
// blank; with four decimals to "d.dddd" (width 6) or 7 with the blank.
static void pad_mantissa(char *mant, int width, int decimals)
{
    size_t n = std::strlen(mant);
    if ((int)n == width - decimals - 1) {
        mant[n++] = '.';
        for (int i = 0; i < decimals; i++)
            mant[n++] = '0';
        mant[n] = '\0';
        return;
    }
    while ((int)n < width)
        mant[n++] = '0';
    mant[n] = '\0';
}

// Steps shared by the logarithm formatters: mantissa text and exponent text.
static void split_log(double L, char *mant, char *expo)
{
    double k;
    double f = std::modf(L, &k);
    if (f < 0) {
        f += 1;
        k -= 1;
    }
    double m = std::pow(10.0, f);
    mantissa_text(mant, m);
    double shown = std::fabs(std::atof(mant));
    if (shown >= 10) {
        mantissa_text(mant, shown * 0.1);
        k += 1;
    }
    size_t n = std::strlen(mant);
    if (n > 0 && mant[n - 1] == '.')
        mant[n - 1] = '\0';
    exponent_text(expo, k);
}

// Only an absurd logarithm (beyond any result a kernel hands over) can make
// the text longer than the buffer; it is then cut, never overrun.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-truncation"
static void assemble(char *buffer, const char *sign, const char *mant, const char *expo)
{
    std::snprintf(buffer, RESULT_SIZE, "%s%sE%s", sign, mant, expo);
}
#pragma GCC diagnostic pop

// The text from its mantissa and exponent texts: padded to the decimals while
// a tabulation runs; signed, a "-" before a negative value and a blank before
// a positive one while tabulating; marked, "* " in front.
static void finish(char *buffer, char *mant, const char *expo, int decimals, int bSigned,
                   int bNeg, int bMarked)
{
    const char *mark = bMarked ? "* " : "";
    if (bSigned && bNeg) {
        if (bTabulating == 1)
            pad_mantissa(mant, decimals + 2, decimals);
        assemble(buffer, bMarked ? "* -" : "-", mant, expo);
    } else if (bSigned && bTabulating == 1) {
        char blank[42] = " ";
        std::strcat(blank, mant);
        pad_mantissa(blank, decimals + 3, decimals);
        assemble(buffer, mark, blank, expo);
    } else {
        if (bTabulating == 1)
            pad_mantissa(mant, decimals + 2, decimals);
        assemble(buffer, mark, mant, expo);
    }
}

void do_make_result_string(char *buffer, double L)
{
    if (!std::isfinite(L)) {
        std::snprintf(buffer, RESULT_SIZE, "%s", SZ_ERROR);
        return;
    }
    char mant[40], expo[EXPO_SIZE];
    split_log(L, mant, expo);
    finish(buffer, mant, expo, 6, 0, 0, 0);
}

void do_make_result_string_signed(char *buffer, double L, int bNeg)
{
    if (!std::isfinite(L)) {
        std::snprintf(buffer, RESULT_SIZE, "%s", SZ_ERROR);
        return;
    }
    char mant[40], expo[EXPO_SIZE];
    split_log(L, mant, expo);
    finish(buffer, mant, expo, 6, 1, bNeg, 0);
}

void do_make_szResult_string(double L) { do_make_result_string(szResult, L); }

void do_make_szResult_string_signed(double L, int bNeg)
{
    do_make_result_string_signed(szResult, L, bNeg);
}

void do_make_result_string_mant_exp(char *buffer, double m, int e, int decimals, int bSigned,
                                    int bNeg, int bMarked)
{
    char mant[40], expo[EXPO_SIZE];
    // A mantissa scaled into [1, 10) in 80 bits can round up to exactly 10
    // as a double: it is carried into the exponent like one printed as 10.
    if (!std::isfinite(m) || m < 0 || m > 10) {
        std::snprintf(buffer, RESULT_SIZE, "%s", SZ_ERROR);
        return;
    }
    if (m == 0)
        std::strcpy(mant, "0");
    else
        mantissa_text(mant, m, decimals);
    if (std::atof(mant) == 10) {
        std::strcpy(mant, "1");
        e += 1;
    }
    exponent_text(expo, e);
    size_t n = std::strlen(mant);
    if (n >= 2 && mant[n - 1] == '.')
        mant[n - 1] = '\0';
    finish(buffer, mant, expo, decimals, bSigned, bNeg, bMarked);
}

void do_make_szResult_string_mant_exp(double m, int e)
{
    do_make_result_string_mant_exp(szResult, m, e, 6, 0, 0, 0);
}

void do_make_szResult_string_mant_exp_signed(double m, int e, int bNeg)
{
    do_make_result_string_mant_exp(szResult, m, e, 6, 1, bNeg, 0);
}

void do_make_szResult_string_scaled(long double v)
{
    const long double tenth = 0.1;
    if (v == 0) {
        do_make_szResult_string_mant_exp(0, 0);
        return;
    }
    if (!(v > 0) || std::isinf(v)) {
        std::snprintf(szResult, RESULT_SIZE, "%s", SZ_ERROR);
        return;
    }
    int e = 0;
    if (v >= 10) {
        while (v >= 10) {
            v = v * tenth;
            e++;
        }
    } else {
        while (v < 1) {
            v = v * 10;
            e--;
        }
    }
    do_make_szResult_string_mant_exp((double)v, e);
}

void do_copy_exact_text(const char *text, const char *text_tabulating)
{
    do_copy_exact_text(szResult, text, text_tabulating);
}

void do_copy_exact_text(char *buffer, const char *text, const char *text_tabulating)
{
    std::snprintf(buffer, RESULT_SIZE, "%s", bTabulating == 1 ? text_tabulating : text);
}
