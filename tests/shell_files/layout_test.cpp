// The byte layouts of the .txt and .xls files of the test description, in
// English and in Japanese, against fixtures composed from the layouts
// (fixtures/gen_layouts.py).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "files.h"
#include "format.h"
#include "shell_state.h"
#include "file_calc.h"
#include "test_util.h"

namespace {

// ---------------------------------------------------------------------------
// File layouts of the test description

class Layout : public ::testing::Test {
protected:
    // Points the shell at the test description and clears the language, the mode, the row counter
    // and both result buffers, so each case starts from English, mode 0 and empty strings whatever
    // an earlier test left in these globals.
    void SetUp() override
    {
        g_desc = &desc_FILECALC;
        bJpn = 0;
        bFileAltMode = 0;
        nRowCount = 0;
        std::memset(szResult, 0, sizeof szResult);
        std::memset(szFileTyped, 0, sizeof szFileTyped);
    }
    // Puts the language, mode and row counter back to their defaults, so later tests in the same
    // process do not start in Japanese or mode 1.
    void TearDown() override
    {
        bJpn = 0;
        bFileAltMode = 0;
        nRowCount = 0;
    }

    // Runs a writer on a fresh file and returns its bytes.
    template <typename F>
    std::string written(F writer)
    {
        // The process id in the name keeps test processes running at the same time from writing
        // one file; the file is removed once its bytes are read.
        std::string path = "/tmp/shell_files_layout_" + std::to_string(getpid());
        FILE *f = std::fopen(path.c_str(), "wb");
        writer(f);
        std::fclose(f);
        std::string bytes = read_file(path);
        unlink(path.c_str());
        return bytes;
    }

};

// jpn sets bJpn, mode sets bFileAltMode, and fixture names the file holding the bytes the writer
// must produce.
struct layout_case {
    int jpn;
    int mode;
    const char *fixture;
};

const layout_case txt_cases[] = {
    {0, 0, "txt_mode0_en.bin"},
    {1, 0, "txt_mode0_ja.bin"},
    {0, 1, "txt_mode1_en.bin"},
    {1, 1, "txt_mode1_ja.bin"},
};

TEST_F(Layout, TxtFile)
{
    for (const layout_case &c : txt_cases) {
        bJpn = c.jpn;
        bFileAltMode = c.mode;
        // Mode 0 needs only x, k and the formatted result; mode 1 also sets szFileTyped, the text
        // of x as typed, beside its value.
        if (c.mode == 0) {
            dFileX = 2.5;
            dFileK = 7;
            std::strcpy(szResult, "3.162278E+17");
        } else {
            dFileX = 1e-5;
            std::strcpy(szFileTyped, "1e-5");
            dFileK = 100;
            std::strcpy(szResult, "1E-03");
        }
        EXPECT_EQ(written(do_write_txt_result), fixture(c.fixture)) << c.fixture;
    }
}

const layout_case xls_cases[] = {
    {0, 0, "xls_mode0_en.bin"},
    {1, 0, "xls_mode0_ja.bin"},
    {0, 1, "xls_mode1_en.bin"},
    {1, 1, "xls_mode1_ja.bin"},
};

TEST_F(Layout, XlsFile)
{
    for (const layout_case &c : xls_cases) {
        bJpn = c.jpn;
        bFileAltMode = c.mode;
        std::string bytes = written([&](FILE *f) {
            if (c.mode == 0) {
                dFileK = 7;
                const double points[] = {0, 0.5};
                const char *results[] = {"1.000000E+00", "3.162278E+00"};
                // Two rows, at row counts 0 and 1, so the first row and a following one are both
                // written; each row takes the current dFileX and szResult.
                for (nRowCount = 0; nRowCount < 2; nRowCount++) {
                    dFileX = points[nRowCount];
                    std::strcpy(szResult, results[nRowCount]);
                    do_write_xls_row(f);
                }
            } else {
                dFileK = 100;
                dFileX = 1e-5;
                std::strcpy(szResult, "1.000000E-03");
                // Mode 1 writes a single row, at row count 0.
                nRowCount = 0;
                do_write_xls_row(f);
            }
        });
        EXPECT_EQ(bytes, fixture(c.fixture)) << c.fixture;
    }
}

}  // namespace
