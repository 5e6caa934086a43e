// A tabulation ended by SIGTERM, SIGINT or SIGHUP while it writes its table,
// run by headless-calc in a child process: the hidden temporary file beside
// the target is removed before the program ends by that signal, and the
// target keeps its old bytes (or stays absent).
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>

#include "file_calc.h"
#include "format.h"
#include "runner.h"
#include "temp_files.h"

namespace {

// The child's kernel: after the 300th row it tells the parent, through
// this pipe, that the tabulation is under way, and waits to be ended.
int report_fd = -1;
int rows;

void calc_reporting()
{
    do_make_szResult_string(dFileK * dFileX);
    if (++rows == 300) {
        const char c = 'r';
        if (write(report_fd, &c, 1) != 1)
            _exit(97);
        for (;;)
            pause();
    }
}

calculator_desc reporting_desc()
{
    calculator_desc d = desc_FILECALC;
    d.calc.apfnKernel[0] = calc_reporting;
    return d;
}

// The names in dir that start with prefix.
int entries_named(const std::string &dir, const std::string &prefix)
{
    int n = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0)
            n++;
    return n;
}

struct interrupt_case {
    int sig;
    const char *old;  // an existing file of the chosen name; null: none
};

const interrupt_case interrupt_cases[] = {
    {SIGTERM, nullptr},
    {SIGTERM, "old table\r\n"},
    {SIGINT, nullptr},
    {SIGINT, "old table\r\n"},
    {SIGHUP, nullptr},
    {SIGHUP, "old table\r\n"},
};

TEST(InterruptedSave, TabulationEndedBySignalLeavesNoTemporaryFile)
{
    for (const interrupt_case &c : interrupt_cases) {
        SCOPED_TRACE(std::string(strsignal(c.sig)) + (c.old ? ", over an old file" : ", new file"));
        temp_dir dir;
        const std::string target = dir.file("table.xls");
        if (c.old)
            write_file(target, c.old);
        // 1000 divisions: 1001 rows.
        const std::string script = std::string("type 101 0.5\ntype 102 0\n") + (c.old ? "answer yes\n" : "") +
                                   "dialog 110=0 111=1 112=#6 ok\nsave-path " + target + "\nclick 109\n";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            report_fd = fds[1];
            for (int sig : {SIGTERM, SIGINT, SIGHUP})
                std::signal(sig, SIG_DFL);
            const calculator_desc desc = reporting_desc();
            const program_entry programs[] = {{"FILECALC", &desc}, {nullptr, nullptr}};
            std::istringstream in(script);
            std::ostringstream out, err;
            headless_calc_run(programs, "FILECALC", in, out, err);
            _exit(96);  // the tabulation ended without being interrupted
        }
        close(fds[1]);
        struct pollfd p = {fds[0], POLLIN, 0};
        char ch = 0;
        const bool reported = poll(&p, 1, 30000) == 1 && read(fds[0], &ch, 1) == 1;
        close(fds[0]);
        EXPECT_TRUE(reported);
        // The table is being written under its temporary name.
        EXPECT_EQ(entries_named(dir.path(), ".calc-save-"), 1);
        kill(pid, c.sig);
        int ws = 0;
        ASSERT_EQ(waitpid(pid, &ws, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(ws)) << "status " << ws;
        if (WIFSIGNALED(ws)) {
            EXPECT_EQ(WTERMSIG(ws), c.sig);
        }
        EXPECT_EQ(entries_named(dir.path(), ".calc-save-"), 0);
        EXPECT_EQ(read_file(target), c.old ? c.old : "<no file>");
        EXPECT_EQ(dir.entries(), c.old ? 1 : 0);
    }
}

}  // namespace
