// headless-calc's answers to a wrong program name and to malformed scripts,
// run in-process.
#include <gtest/gtest.h>

#include <sstream>

#include "runner.h"
#include "test_calc.h"

namespace {

const program_entry kPrograms[] = {
    {"TESTCALC", &desc_TESTCALC},
    {nullptr, nullptr},
};

struct run_result {
    int status;
    std::string out, err;
};

run_result run(const char *program, const std::string &script)
{
    std::istringstream in(script);
    std::ostringstream out, err;
    int status = headless_calc_run(kPrograms, program, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(HeadlessCalc, UnknownProgramExitsWithTwo)
{
    run_result r = run("NOSUCHPROG", "click 106\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("NOSUCHPROG"), std::string::npos);
}

TEST(HeadlessCalc, MalformedLineIsNamedAndNothingRuns)
{
    run_result r = run("TESTCALC", "click 106\nclick\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("line 2"), std::string::npos);
}

TEST(HeadlessCalc, CarriageReturnsAndEmptyLinesAreIgnored)
{
    run_result r = run("TESTCALC", "\r\nclick 106\r\n\r\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "[Error] No numerical value in the Editbox (x)!\n");
}

TEST(HeadlessCalc, TextKeepsItsBlanks)
{
    run_result r = run("TESTCALC", "paste 110 -0.5 x\nprint 110\n");
    EXPECT_EQ(r.status, 0);
    // "-0.5 x" is cut back one character per pass to "-0.5".
    EXPECT_EQ(r.out, "-0.5\n");
}

TEST(HeadlessCalc, EmptyScriptExitsWithZero)
{
    EXPECT_EQ(run("TESTCALC", "").status, 0);
}

}  // namespace
