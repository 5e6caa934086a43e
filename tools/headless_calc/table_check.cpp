// Runs each case of a script table through a headless runner and compares
// its output and exit status with the expected ones.
//
//   headless_table_check RUNNER PROGRAM TABLE
//
// PROGRAM "*": a table of several programs, each case naming its program
// before a colon ("=== QUORVANE: t, N = 1 ...").
//
// Table layout (see add_headless_calc_tables in CMakeLists.txt):
//   === name            starts a case; its script follows
//   --- expected        the expected output follows
//   --- status N        the expected exit status (0 when absent)
// "#" lines before the first case and within a script are comments; empty
// lines at the end of a case's script or output do not count. Each case
// runs in a new empty working directory, removed afterwards, so relative
// save paths start from nothing.
//
// Saved files: for each "save-path NAME.EXT" of a case's script (a name
// without a directory), when the table's directory holds NAME.expected.EXT,
// the file the case saved must exist and equal it byte for byte.
#include <spawn.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct test_case {
    std::string name;
    int line = 0;
    std::vector<std::string> script, expected;
    int status = 0;
};

void drop_trailing_empty(std::vector<std::string> &v)
{
    while (!v.empty() && v.back().empty())
        v.pop_back();
}

bool read_table(const char *path, std::vector<test_case> &cases)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    int number = 0;
    enum { NONE, SCRIPT, EXPECTED } part = NONE;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("=== ", 0) == 0 || line == "===") {
            cases.push_back({});
            cases.back().name = line.size() > 4 ? line.substr(4) : "";
            cases.back().line = number;
            part = SCRIPT;
        } else if (part != NONE && line == "--- expected") {
            part = EXPECTED;
        } else if (part != NONE && line.rfind("--- status ", 0) == 0) {
            cases.back().status = std::atoi(line.c_str() + 11);
        } else if (part == SCRIPT) {
            if (line.empty() || line[0] != '#')
                cases.back().script.push_back(line);
        } else if (part == EXPECTED) {
            cases.back().expected.push_back(line);
        }
    }
    for (test_case &c : cases) {
        drop_trailing_empty(c.script);
        drop_trailing_empty(c.expected);
    }
    return true;
}

int remove_entry(const char *path, const struct stat *, int, struct FTW *)
{
    return remove(path);
}

// Runs runner with the script on its standard input, in dir; its standard
// output and exit status come back.
bool run_case(const char *runner, const char *program, const test_case &c, const char *dir,
              std::vector<std::string> &output, int &status)
{
    std::string script_path_s = std::string(dir) + "/.script";
    const char *script_path = script_path_s.c_str();
    int fd = open(script_path, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    std::string text;
    for (const std::string &l : c.script)
        text += l + "\n";
    bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    int out_pipe[2];
    if (!written || pipe(out_pipe) != 0) {
        unlink(script_path);
        return false;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, script_path, O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, out_pipe[1], 1);
    posix_spawn_file_actions_addclose(&fa, out_pipe[0]);
    posix_spawn_file_actions_addclose(&fa, out_pipe[1]);
    posix_spawn_file_actions_addchdir_np(&fa, dir);
    std::string r(runner), p(program);
    char *argv[] = {r.data(), p.data(), nullptr};
    pid_t pid;
    int rc = posix_spawn(&pid, runner, &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    close(out_pipe[1]);
    std::string captured;
    if (rc == 0) {
        char buf[4096];
        ssize_t n;
        while ((n = read(out_pipe[0], buf, sizeof buf)) > 0)
            captured.append(buf, static_cast<std::size_t>(n));
    }
    close(out_pipe[0]);
    unlink(script_path);
    if (rc != 0)
        return false;
    int ws = 0;
    waitpid(pid, &ws, 0);
    status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    std::istringstream lines(captured);
    std::string l;
    output.clear();
    while (std::getline(lines, l))
        output.push_back(l);
    drop_trailing_empty(output);
    return true;
}

// The expected twin of a saved file: "tab_en.xls" -> DIR/tab_en.expected.xls.
std::string expected_twin(const std::string &table_dir, const std::string &name)
{
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return table_dir + "/" + name + ".expected";
    return table_dir + "/" + name.substr(0, dot) + ".expected" + name.substr(dot);
}

bool read_bytes(const std::string &path, std::string &bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    return true;
}

// The saved files of a case that differ from their expected twins, one line
// each.
std::vector<std::string> check_saved_files(const test_case &c, const char *dir,
                                           const std::string &table_dir)
{
    std::vector<std::string> problems;
    const std::string command = "save-path ";
    for (const std::string &line : c.script) {
        if (line.rfind(command, 0) != 0)
            continue;
        std::string name = line.substr(command.size());
        if (name == "cancel" || name.empty() || name.find('/') != std::string::npos)
            continue;
        std::string twin = expected_twin(table_dir, name), expected, got;
        if (!read_bytes(twin, expected))
            continue;
        if (!read_bytes(std::string(dir) + "/" + name, got)) {
            problems.push_back("file " + name + " was not written");
            continue;
        }
        if (got == expected)
            continue;
        std::size_t at = 0;
        while (at < got.size() && at < expected.size() && got[at] == expected[at])
            ++at;
        problems.push_back("file " + name + " differs from " + twin + " at byte " +
                           std::to_string(at) + " (" + std::to_string(got.size()) + " bytes, " +
                           std::to_string(expected.size()) + " expected)");
    }
    return problems;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: headless_table_check RUNNER PROGRAM TABLE\n";
        return 2;
    }
    std::vector<test_case> cases;
    if (!read_table(argv[3], cases) || cases.empty()) {
        std::cerr << "no cases in " << argv[3] << "\n";
        return 2;
    }
    std::string table_path = argv[3];
    std::size_t slash = table_path.rfind('/');
    std::string table_dir = slash == std::string::npos ? "." : table_path.substr(0, slash);
    int passed = 0, failed = 0;
    for (const test_case &c : cases) {
        std::vector<std::string> output, file_problems;
        int status = -1;
        char dir[] = "/tmp/headless_case_XXXXXX";
        const std::string program =
            std::string(argv[2]) == "*" ? c.name.substr(0, c.name.find(':')) : std::string(argv[2]);
        bool ran = mkdtemp(dir) && run_case(argv[1], program.c_str(), c, dir, output, status);
        if (ran)
            file_problems = check_saved_files(c, dir, table_dir);
        nftw(dir, remove_entry, 16, FTW_DEPTH | FTW_PHYS);
        if (!ran) {
            std::cout << "FAILED " << c.name << " (line " << c.line << "): could not run " << argv[1] << "\n";
            ++failed;
            continue;
        }
        if (output == c.expected && status == c.status && file_problems.empty()) {
            ++passed;
            continue;
        }
        ++failed;
        std::cout << "FAILED " << c.name << " (" << argv[3] << ":" << c.line << ")\n";
        for (const std::string &problem : file_problems)
            std::cout << "  " << problem << "\n";
        std::cout << "  expected (status " << c.status << "):\n";
        for (const std::string &l : c.expected)
            std::cout << "    |" << l << "\n";
        std::cout << "  got (status " << status << "):\n";
        for (const std::string &l : output)
            std::cout << "    |" << l << "\n";
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed ? 1 : 0;
}
