// headless-calc's answers to a wrong program name and to malformed scripts,
// run in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "runner.h"
#include "test_calc.h"

namespace {

// The program table handed to headless_calc_run holds only TESTCALC and ends with an entry whose
// name is null, the end marker that table loops stop at; any other name, such as NOSUCHPROG, is
// unknown.
const program_entry kPrograms[] = {
    {"TESTCALC", &desc_TESTCALC},
    {nullptr, nullptr},
};

// What one in-process run gives back: its exit status and all it wrote to the output and error
// streams.
struct run_result {
    int status;
    std::string out, err;
};

run_result run(const char *program, const std::string &script)
{
    // The script is read from a string and both outputs are collected in string streams, so each
    // case needs no file and no child process.
    std::istringstream in(script);
    std::ostringstream out, err;
    int status = headless_calc_run(kPrograms, program, in, out, err);
    return {status, out.str(), err.str()};
}

// An unknown name is reported on stderr with exit 2 and nothing is run, so stdout stays empty.
TEST(HeadlessCalc, UnknownProgramExitsWithTwo)
{
    run_result r = run("NOSUCHPROG", "click 106\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("NOSUCHPROG"), std::string::npos);
}

// The first line is valid, yet nothing of it is printed: the malformed second line is reported
// before any command runs.
TEST(HeadlessCalc, MalformedLineIsNamedAndNothingRuns)
{
    run_result r = run("TESTCALC", "click 106\nclick\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("line 2"), std::string::npos);
}

// A script that did not do what it says fails: exit 2 and one line on
// stderr naming the line of the command and the reason. What ran before it
// has printed its output.
struct strict_case {
    const char *what;
    const char *script;
    const char *out;
    int status;
    // The reason is looked for as a substring, so a case may give only the end of the message, as
    // the list-of-divisions case does.
    const char *reason;  // in the one line on stderr; "" when status is 0
};

// The out column holds what ran before the failing command: in "answer yes" then "print 101", the
// print of the empty edit gives "\n" before the unused answer is reported.
const strict_case strict_cases[] = {
    // the main window
    {"a disabled edit typed into", "type 102 9\nprint 102\n", "", 2, "line 1: type 102 9: control 102 is disabled"},
    {"a disabled edit pasted into", "paste 102 9\n", "", 2, "line 1: paste 102 9: control 102 is disabled"},
    {"a button typed into", "type 106 1\n", "", 2, "line 1: type 106 1: control 106 is no edit"},
    {"an edit clicked", "click 101\n", "", 2, "line 1: click 101: control 101 is no button or check box"},
    {"a list item beyond the list", "select 112 99\n", "", 2, "line 1: select 112 99: control 112 has no item 99"},
    {"a control the window lacks", "click 999\n", "", 2, "line 1: click 999: the window has no control 999"},
    // dialogs: the line of the dialog command
    {"a dialog control the dialog lacks", "dialog 999=5 ok\nclick 109\nprint 101\n", "", 2,
     "line 1: dialog 999=5 ok: dialog SPECIALSET_DLG0 has no control 999"},
    {"a division beyond the list", "type 101 1\ndialog 122=#99 ok\nclick 109\n", "", 2,
     "line 2: dialog 122=#99 ok: control 122 of dialog SPECIALSET_DLG0 has no item #99"},
    {"a text for the list of divisions", "dialog 122=5 ok\nclick 109\n", "", 2,
     "control 122 of dialog SPECIALSET_DLG0 is a list"},
    // answers nothing asked for
    {"a message-box answer", "answer yes\nprint 101\n", "\n", 2, "line 1: answer yes: nothing asked for this answer"},
    {"a save path", "save-path a.txt\nclick 106\n", "[Error] No numerical value in the Editbox (x)!\n", 2,
     "line 1: save-path a.txt: nothing asked for this answer"},
    {"a dialog answer", "dialog ok\nclick 106\n", "[Error] No numerical value in the Editbox (x)!\n", 2,
     "line 1: dialog ok: nothing asked for this answer"},
    {"the earliest one is named", "save-path b.txt\nanswer no\nclick 105\n", "", 2,
     "line 1: save-path b.txt: nothing asked for this answer"},
    {"one left over after a box took the first", "answer ok\nanswer ok\nclick 106\n",
     "[Error] No numerical value in the Editbox (x)!\n", 2, "line 2: answer ok: nothing asked for this answer"},
    // what a script says and does
    {"an answer a later box takes", "answer ok\nprint 101\nclick 106\n", "\n[Error] No numerical value in the Editbox (x)!\n",
     0, ""},
    {"a dialog answer the dialog takes", "dialog cancel\nclick 109\n", "", 0, ""},
};

TEST(HeadlessCalc, ScriptThatDidNotDoWhatItSaysFails)
{
    for (const strict_case &c : strict_cases) {
        run_result r = run("TESTCALC", c.script);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.what;
        // A passing script must leave stderr empty, so the strict checks below apply only to
        // failures.
        if (c.status == 0) {
            EXPECT_EQ(r.err, "") << c.what;
            continue;
        }
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << ": " << r.err;
        // Exactly one newline, and the text ends with it: the error is a single line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
        EXPECT_EQ(r.err.back(), '\n') << c.what;
    }
}

// Blank lines and trailing carriage returns are skipped, so click 106 is the only command and
// prints the empty-edit error.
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

// A script with no commands runs nothing and exits 0.
TEST(HeadlessCalc, EmptyScriptExitsWithZero)
{
    EXPECT_EQ(run("TESTCALC", "").status, 0);
}

}  // namespace
