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
// Numeric lines: an expected line "~ TRUE rel BOUND", "~ TRUE abs BOUND" or
// "~ TRUE rel BOUND abs BOUND" matches a printed number (the program's
// E-notation, any exponent) whose relative (or absolute) distance from TRUE
// is at most the bound, either bound sufficing when both are given. The
// accuracy tables of the programs are made of such lines, their true values
// from mpmath.
//
// Saved files: for each "save-path NAME.EXT" of a case's script (a name
// without a directory), when the table's directory holds NAME.expected.EXT,
// the file the case saved must exist and equal it byte for byte.
#include <spawn.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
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

// A decimal number as mantissa and power of ten, so that exponents far
// beyond a long double's (the programs print down to 1E-100000) compare.
struct decimal {
    long double mantissa = 0;  // 0, or 1 <= |mantissa| < 10
    long exponent = 0;
};

bool parse_decimal(const std::string &text, decimal &d)
{
    std::size_t e = text.find_first_of("eE");
    std::string m = text.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
        char *end = nullptr;
        exponent = std::strtol(text.c_str() + e + 1, &end, 10);
        if (end == text.c_str() + e + 1 || *end != '\0')
            return false;
    }
    if (m.empty() || m.find_first_not_of("+-.0123456789") != std::string::npos ||
        m.find_first_of("0123456789") == std::string::npos)
        return false;
    char *end = nullptr;
    long double v = std::strtold(m.c_str(), &end);
    if (*end != '\0')
        return false;
    d = {};
    if (v == 0)
        return true;
    int shift = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    v /= std::pow(10.0L, shift);
    if (std::fabs(v) >= 10) {
        v /= 10;
        ++shift;
    } else if (std::fabs(v) < 1) {
        v *= 10;
        --shift;
    }
    d.mantissa = v;
    d.exponent = exponent + shift;
    return true;
}

// got - want, in units of 10^want.exponent (want non-zero), as far as a
// long double holds it.
long double scaled_difference(const decimal &got, const decimal &want)
{
    if (got.mantissa == 0)
        return -want.mantissa;
    long gap = got.exponent - want.exponent;
    if (gap > 4000)
        return INFINITY;
    if (gap < -4000)
        return -want.mantissa;
    return got.mantissa * std::pow(10.0L, static_cast<long double>(gap)) - want.mantissa;
}

// Whether the printed line meets the numeric expectation "~ TRUE ...";
// why not, when it does not.
bool numeric_match(const std::string &expected, const std::string &got, std::string &why)
{
    std::istringstream words(expected.substr(2));
    std::string true_text, kind;
    long double rel_bound = -1, abs_bound = -1;
    words >> true_text;
    while (words >> kind) {
        long double bound = -1;
        if (!(words >> bound) || bound < 0 || (kind != "rel" && kind != "abs")) {
            why = "malformed expectation";
            return false;
        }
        (kind == "rel" ? rel_bound : abs_bound) = bound;
    }
    decimal want, have;
    if (!parse_decimal(true_text, want) || (rel_bound < 0 && abs_bound < 0)) {
        why = "malformed expectation";
        return false;
    }
    if (!parse_decimal(got, have)) {
        why = "not a number";
        return false;
    }
    long double rel = INFINITY, abs = INFINITY;
    if (want.mantissa != 0)
        rel = std::fabs(scaled_difference(have, want) / want.mantissa);
    else if (have.mantissa == 0)
        rel = 0;
    auto value = [](const decimal &d) {
        return d.exponent < -4900 ? 0.0L : d.exponent > 4900 ? d.mantissa * INFINITY
                                                             : d.mantissa * std::pow(10.0L, static_cast<long double>(d.exponent));
    };
    abs = std::fabs(value(have) - value(want));
    if ((rel_bound >= 0 && rel <= rel_bound) || (abs_bound >= 0 && abs <= abs_bound))
        return true;
    char text[160];
    std::snprintf(text, sizeof text, "relative error %.3Lg, absolute %.3Lg", rel, abs);
    why = text;
    return false;
}

// Output against expectation, line by line; the numeric lines by their
// bounds, the others as text. Each numeric miss adds a line to problems.
bool output_matches(const std::vector<std::string> &expected, const std::vector<std::string> &output,
                    std::vector<std::string> &problems)
{
    if (expected.size() != output.size()) {
        problems.push_back("output has " + std::to_string(output.size()) + " lines, " +
                           std::to_string(expected.size()) + " expected");
        return false;
    }
    bool all = true;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i].rfind("~ ", 0) != 0) {
            all = all && expected[i] == output[i];
            continue;
        }
        std::string why;
        if (!numeric_match(expected[i], output[i], why)) {
            problems.push_back("line " + std::to_string(i + 1) + ": " + output[i] + " against " +
                               expected[i].substr(2) + ": " + why);
            all = false;
        }
    }
    return all;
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
        std::vector<std::string> line_problems;
        bool same = output_matches(c.expected, output, line_problems);
        if (same && status == c.status && file_problems.empty()) {
            ++passed;
            continue;
        }
        ++failed;
        std::cout << "FAILED " << c.name << " (" << argv[3] << ":" << c.line << ")\n";
        for (const std::string &problem : file_problems)
            std::cout << "  " << problem << "\n";
        for (const std::string &problem : line_problems)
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
