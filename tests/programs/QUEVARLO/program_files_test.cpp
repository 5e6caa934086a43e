// QUEVARLO's result and tabulation files, byte for byte: the description's
// labels, number formats, headings and columns through the shell's writers.
// Results from reference/normal.txt; whole tabulation files from
// reference/gen_normal.py (mpmath on the program's method), the same files
// the script tables expect (scripts/*.expected.xls).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "files.h"
#include "format.h"
#include "calculator_desc.h"
#include "shell_state.h"
#include "tabulate_rows.h"

extern const calculator_desc desc_QUEVARLO;

namespace {

// Rewinds the file and reads every byte back through fgetc, so the comparison sees exactly what
// the writer produced, including each "\r\n" pair.
std::string read_back(std::FILE *file)
{
    std::string bytes;
    std::rewind(file);
    int c;
    while ((c = std::fgetc(file)) != EOF)
        bytes += static_cast<char>(c);
    return bytes;
}

// Reads the reference file in binary mode so its line endings are not translated. A file that
// cannot be opened yields an empty string, which the tabulation test rejects before comparing.
std::string expected_file(const std::string &name)
{
    std::ifstream in(std::string(SCRIPTS_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

#define HEADING_EN "NORMAL DISTRIBUTION INTEGRAL"
#define HEADING_JA "\x90\xb3\x8b\x4b\x95\xaa\x95\x7a\x90\xcf\x95\xaa"  // 正規分布積分 in Shift-JIS

TEST(QuevarloFiles, ResultFile)
{
    // In mode 0 the typed value is x and the file gives x first, then Nq(x). In mode 1 the typed
    // value is the probability and the two lines are swapped.
    struct {
        int jpn, mode;
        const char *typed;
        const char *bytes;
    } cases[] = {
        {0, 0, "0.5", HEADING_EN "\r\n   x = 0.5\r\n   Nq(x) = 6.170751E-01\r\n"},
        {1, 0, "100", HEADING_JA "\r\n   x = 100\r\n   Nq(x) = 2.688358E-2174\r\n"},
        {0, 0, "0", HEADING_EN "\r\n   x = 0\r\n   Nq(x) = 1E+00\r\n"},
        {0, 0, "3.0001", HEADING_EN "\r\n   x = 3.0001\r\n   Nq(x) = 2.69891E-03\r\n"},
        // The probability exactly as typed.
        {0, 1, "1e-5", HEADING_EN "\r\n   Nq(x) = 1e-5\r\n   x = 4.417173E+00\r\n"},
        {1, 1, "0.50", HEADING_JA "\r\n   Nq(x) = 0.50\r\n   x = 6.744898E-01\r\n"},
        {0, 1, "1", HEADING_EN "\r\n   Nq(x) = 1\r\n   x = 0E+00\r\n"},
    };
    // The shell state is pointed at QUEVARLO's description before any kernel or writer runs.
    g_desc = &desc_QUEVARLO;
    for (const auto &c : cases) {
        bJpn = c.jpn;
        *desc_QUEVARLO.aMode[0].pbFlag = c.mode;
        // The typed text is kept apart from the parsed value because the file echoes the input as
        // typed. That is why "0.50" and "1e-5" come back unchanged rather than reformatted.
        std::snprintf(szInput, sizeof szInput, "%s", c.typed);
        *desc_QUEVARLO.aInput[0].pdValue = std::atof(c.typed);
        // Clears szResult so that each case starts from an empty result text rather than the
        // previous case's.
        std::memset(szResult, 0, sizeof szResult);
        // Runs the kernel of the chosen mode, which fills szResult from the input value just set.
        desc_QUEVARLO.calc.apfnKernel[c.mode]();
        std::FILE *file = std::tmpfile();
        do_write_txt_result(file);
        EXPECT_EQ(read_back(file), c.bytes) << c.typed;
        std::fclose(file);
    }
    // The language flag and mode flag are shared state, so they are put back to English value mode
    // for the tests that follow.
    bJpn = 0;
    *desc_QUEVARLO.aMode[0].pbFlag = 0;
}

TEST(QuevarloFiles, TabulationFile)
{
    struct {
        int jpn, mode;
        double dMin, dMax;
        int nDiv;
        const char *file;
    } cases[] = {
        {0, 0, 0.0, 10.0, 10, "tab_x_en.expected.xls"},
        {1, 0, 0.0, 10.0, 10, "tab_x_ja.expected.xls"},
        // The last point is the maximum itself: exactly 1, whose point is 0.
        {0, 1, 0.3, 1.0, 10, "tab_p_en.expected.xls"},
        {1, 1, 0.3, 1.0, 10, "tab_p_ja.expected.xls"},
        {0, 1, 0.1, 1.0, 10, "tab_p_presets.expected.xls"},
    };
    for (const auto &c : cases) {
        bJpn = c.jpn;
        std::FILE *file = std::tmpfile();
        tabulate_rows(file, c.mode, c.dMin, c.dMax, c.nDiv);
        std::string expected = expected_file(c.file);
        // An empty string means the reference file was missing, unreadable or empty. The assertion
        // stops here instead of reporting only a content mismatch.
        ASSERT_FALSE(expected.empty()) << c.file;
        EXPECT_EQ(read_back(file), expected) << c.file;
        std::fclose(file);
    }
    // tabulate_rows leaves the mode flag at the last case's mode (1), so it is reset here.
    bJpn = 0;
    *desc_QUEVARLO.aMode[0].pbFlag = 0;
}

}  // namespace
