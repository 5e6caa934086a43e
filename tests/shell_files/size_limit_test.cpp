// A tabulation under a file size limit smaller than its table (as "ulimit -f
// 4" sets), run by headless-calc in a child process: the program is not
// ended by the limit's signal, reports the failed write, and leaves neither
// its temporary file nor a cut table behind.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "file_calc.h"
#include "runner.h"
#include "temp_files.h"

namespace {

const program_entry kPrograms[] = {
    {"FILECALC", &desc_FILECALC},
    {nullptr, nullptr},
};

struct run_result {
    bool exited;  // false: ended by a signal
    int status;
    std::string out;
};

// Runs the script in a child process whose files may hold at most limit
// bytes, the signal of that limit left at its default (ending the program).
run_result run_limited(const std::string &script, rlim_t limit)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {false, -1, ""};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit r;
        getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &r) != 0)
            _exit(99);
        std::istringstream in(script);
        std::ostringstream out, err;
        int status = headless_calc_run(kPrograms, "FILECALC", in, out, err);
        const std::string text = out.str();
        if (write(fds[1], text.data(), text.size()) != (ssize_t)text.size())
            _exit(98);
        _exit(status);
    }
    close(fds[1]);
    run_result r{false, -1, ""};
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        r.out.append(buf, (std::size_t)n);
    close(fds[0]);
    int ws = 0;
    if (pid > 0 && waitpid(pid, &ws, 0) == pid && WIFEXITED(ws)) {
        r.exited = true;
        r.status = WEXITSTATUS(ws);
    }
    return r;
}

struct limit_case {
    const char *name;
    const char *old;  // an existing file of the chosen name; null: none
    const char *out;
};

const limit_case limit_cases[] = {
    {"new file", nullptr, "[Error] Unable to create a file to save the result.\n"},
    {"over an old file", "old table",
     "[Warning] File already exists.  Do you overwrite it ?\n"
     "[Error] Unable to create a file to save the result.\n"},
};

TEST(FileSizeLimit, TabulationLargerThanTheLimit)
{
    for (const limit_case &c : limit_cases) {
        SCOPED_TRACE(c.name);
        temp_dir dir;
        const std::string target = dir.file("table.xls");
        if (c.old)
            write_file(target, c.old);
        // 1000 divisions: 1001 rows, far beyond 4 KiB.
        const std::string script = "type 101 0.5\ntype 102 0\nclick 108\nanswer yes\n"
                                   "dialog 110=0 111=1 112=#6 ok\nsave-path " +
                                   target + "\nclick 109\n";
        run_result r = run_limited(script, 4096);
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(read_file(target), c.old ? c.old : "<no file>");
        EXPECT_EQ(dir.entries(), c.old ? 1 : 0);  // no temporary file left
    }
}

}  // namespace
