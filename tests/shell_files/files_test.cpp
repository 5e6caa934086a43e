// Number formats, Shift-JIS texts, the byte layouts of the .txt and .xls
// files, the write that keeps the old file, the disk arithmetic and the
// tabulation points.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files.h"
#include "format.h"
#include "posix_system.h"
#include "shell_state.h"
#include "tab_points.h"
#include "test_util.h"

namespace {

std::string format(double v, num_format fmt, const char *typed = nullptr)
{
    char out[NUM_TEXT_SIZE];
    do_format_number(out, sizeof out, v, fmt, typed);
    return out;
}

// ---------------------------------------------------------------------------
// Number formats

struct number_case {
    double v;
    num_format fmt;
    const char *typed;
    const char *expected;
};

const number_case number_cases[] = {
    // trimmed real: zero, integers, trailing zeros and blanks stripped
    {0.0, NUM_TRIMMED, nullptr, "0"},
    {-0.0, NUM_TRIMMED, nullptr, "0"},
    {100.0, NUM_TRIMMED, nullptr, "100"},
    {-7.0, NUM_TRIMMED, nullptr, "-7"},
    {1e20, NUM_TRIMMED, nullptr, "100000000000000000000"},
    {0.1, NUM_TRIMMED, nullptr, "0.1"},
    {2.5, NUM_TRIMMED, nullptr, "2.5"},
    {-1.5, NUM_TRIMMED, nullptr, "-1.5"},
    {123456.789, NUM_TRIMMED, nullptr, "123456.789"},
    {1.0 / 3.0, NUM_TRIMMED, nullptr, "0.33333333333"},
    {0.00000000001, NUM_TRIMMED, nullptr, "0.00000000001"},
    // within 5E-12 of an integer: the point stays
    {2.000000000001, NUM_TRIMMED, nullptr, "2."},
    {1e-13, NUM_TRIMMED, nullptr, "0."},
    {-1e-13, NUM_TRIMMED, nullptr, "-0."},
    // a text longer than the 24-character field: only trailing zeros go
    {12345678901234.5, NUM_TRIMMED, nullptr, "12345678901234.5"},
    // integer: "%-24f" cut at the point
    {0.0, NUM_INTEGER, nullptr, "0"},
    {5.0, NUM_INTEGER, nullptr, "5"},
    {1000.0, NUM_INTEGER, nullptr, "1000"},
    {-3.0, NUM_INTEGER, nullptr, "-3"},
    {2.7, NUM_INTEGER, nullptr, "2"},
    {-0.5, NUM_INTEGER, nullptr, "-0"},
    // E-format: "%14.6E", right-aligned in 14 characters
    {0.001, NUM_EFORMAT, nullptr, "  1.000000E-03"},
    {1e-5, NUM_EFORMAT, nullptr, "  1.000000E-05"},
    {-2.5, NUM_EFORMAT, nullptr, " -2.500000E+00"},
    {12345.678, NUM_EFORMAT, nullptr, "  1.234568E+04"},
    {1e-100, NUM_EFORMAT, nullptr, " 1.000000E-100"},
    {0.0, NUM_EFORMAT, nullptr, "  0.000000E+00"},
    // typed text: unchanged, whatever the value
    {1e-5, NUM_TYPED, "1e-5", "1e-5"},
    {0.5, NUM_TYPED, ".50", ".50"},
    {0.5, NUM_TYPED, nullptr, ""},
};

TEST(NumberFormat, Table)
{
    for (const number_case &c : number_cases)
        EXPECT_EQ(format(c.v, c.fmt, c.typed), c.expected) << "value " << c.v << " format " << c.fmt;
}

TEST(NumberFormat, LargestDoubleFitsTheBuffer)
{
    std::string text = format(DBL_MAX, NUM_TRIMMED);
    EXPECT_EQ(text.size(), 309u);
    EXPECT_EQ(text.substr(0, 6), "179769");
    EXPECT_EQ(format(-DBL_MAX, NUM_INTEGER).size(), 310u);
}

TEST(NumberFormat, SmallBufferIsCutNotOverrun)
{
    char out[8];
    std::memset(out, 'X', sizeof out);
    do_format_number(out, 5, 123456.5, NUM_TRIMMED, nullptr);
    EXPECT_STREQ(out, "1234");
    EXPECT_EQ(out[5], 'X');
}

// A row's point is the value its label shows: a twelfth place under the
// fixed format's eleven, an eighth digit under the E-format's seven, moves it.
TEST(NumberFormat, ShownValue)
{
    struct Case {
        double v;
        num_format fmt;
        double shown;
    } cases[] = {
        {1.461632144969, NUM_TRIMMED, 1.46163214497},
        {-0.000000000004, NUM_TRIMMED, -0.0},
        {1.000000000004, NUM_TRIMMED, 1.0},
        {2.25, NUM_TRIMMED, 2.25},
        {0.12345678901, NUM_TYPED, 0.12345678901},
        {0.99999153, NUM_EFORMAT, 0.9999915},
        {1.5e-300, NUM_EFORMAT, 1.5e-300},
        {7.5, NUM_INTEGER, 7.5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(do_shown_value(c.v, c.fmt), c.shown) << c.v;
}

TEST(NumberFormat, PointIsAPointWhateverTheLocale)
{
    const char *names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"};
    const char *found = nullptr;
    for (const char *name : names)
        if (std::setlocale(LC_NUMERIC, name)) {
            found = name;
            break;
        }
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    std::string trimmed = format(2.5, NUM_TRIMMED);
    std::string eformat = format(1e-5, NUM_EFORMAT);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(trimmed, "2.5");
    EXPECT_EQ(eformat, "  1.000000E-05");
}

// ---------------------------------------------------------------------------
// Shift-JIS

struct sjis_case {
    const char *utf8;
    const char *bytes;
};

// Bytes from the code page 932 table.
const sjis_case sjis_cases[] = {
    {"", ""},
    {"NORMAL DISTRIBUTION INTEGRAL", "NORMAL DISTRIBUTION INTEGRAL"},
    {"正規分布積分", "\x90\xb3\x8b\x4b\x95\xaa\x95\x7a\x90\xcf\x95\xaa"},
    {"ｷｬﾝｾﾙ", "\xb7\xac\xdd\xbe\xd9"},
    {"   総和 [i=3 ～ n]", "   \x91\x8d\x98\x61 [i=3 \x81\x60 n]"},
    {"a\\b~c", "a\\b~c"},
    // a character code page 932 lacks
    {"1€", "1?"},
    {"€正", "?\x90\xb3"},
};

// An input's line with its unit after the value; none without one.
TEST(ValueLine, UnitAfterTheValue)
{
    for (const auto &[unit, expected] : {std::pair<const char *, std::string>{" (deg)", "   t = 30.5 (deg)\r\n"},
                                         std::pair<const char *, std::string>{nullptr, "   t = 30.5\r\n"}}) {
        std::FILE *f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        do_write_value_line(f, "   t = ", 30.5, NUM_TRIMMED, nullptr, unit);
        std::rewind(f);
        char buf[64] = {};
        const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        EXPECT_EQ(std::string(buf, n), expected);
    }
}

TEST(ShiftJis, Table)
{
    for (const sjis_case &c : sjis_cases)
        EXPECT_EQ(do_file_text(c.utf8), std::string(c.bytes)) << c.utf8;
}

// ---------------------------------------------------------------------------
// Writing without losing the old file

TEST(SaveFile, NewFileAppearsOnlyAtCommit)
{
    temp_dir dir;
    std::string target = dir.file("result.txt");
    save_file sf;
    ASSERT_EQ(do_file_open(sf, target.c_str()), 1);
    do_write_line(sf.fp, "abc");
    EXPECT_NE(access(target.c_str(), F_OK), 0);
    ASSERT_EQ(do_file_commit(sf), 1);
    EXPECT_EQ(read_file(target), "abc\r\n");
    EXPECT_EQ(dir.entries(), 1);
}

TEST(SaveFile, OverwriteKeepsPermissions)
{
    temp_dir dir;
    std::string target = dir.file("result.txt");
    write_file(target, "old contents");
    chmod(target.c_str(), 0640);
    save_file sf;
    ASSERT_EQ(do_file_open(sf, target.c_str()), 1);
    do_write_line(sf.fp, "new");
    ASSERT_EQ(do_file_commit(sf), 1);
    EXPECT_EQ(read_file(target), "new\r\n");
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.entries(), 1);
}

TEST(SaveFile, AbortLeavesOldFile)
{
    temp_dir dir;
    std::string target = dir.file("result.xls");
    write_file(target, "old contents");
    save_file sf;
    ASSERT_EQ(do_file_open(sf, target.c_str()), 1);
    do_write_line(sf.fp, "half a table");
    do_file_abort(sf);
    EXPECT_EQ(read_file(target), "old contents");
    EXPECT_EQ(dir.entries(), 1);
}

TEST(SaveFile, SymbolicLinkWritesThroughToItsFile)
{
    temp_dir dir;
    std::string real = dir.file("real.txt");
    std::string link = dir.file("link.txt");
    write_file(real, "old");
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    save_file sf;
    ASSERT_EQ(do_file_open(sf, link.c_str()), 1);
    do_write_line(sf.fp, "new");
    ASSERT_EQ(do_file_commit(sf), 1);
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(read_file(real), "new\r\n");
}

TEST(SaveFile, MissingDirectoryFailsToOpen)
{
    temp_dir dir;
    std::string target = dir.file("no/such/dir/result.txt");
    save_file sf;
    EXPECT_EQ(do_file_open(sf, target.c_str()), 0);
    EXPECT_EQ(sf.fp, nullptr);
}

// A write that fails (the file size limit refuses the bytes) leaves the old
// file as it was and no temporary file behind.
TEST(SaveFile, FailedWriteKeepsOldFile)
{
    temp_dir dir;
    std::string target = dir.file("result.txt");
    std::string old(5000, 'o');
    write_file(target, old);

    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    save_file sf;
    int opened = do_file_open(sf, target.c_str());
    int committed = 0;
    if (opened) {
        for (int i = 0; i < 100; i++)
            do_write_line(sf.fp, "0123456789 0123456789 0123456789");
        committed = do_file_commit(sf);
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    ASSERT_EQ(opened, 1);
    EXPECT_EQ(committed, 0);
    EXPECT_EQ(read_file(target), old);
    EXPECT_EQ(dir.entries(), 1);
}

// Saves text to target as the user who saves: -1 refused at open, 0 the
// write failed, 1 saved; 99 when the save could not be run.
int save_as_user(const std::string &target, const char *text)
{
    std::optional<std::string> r = as_saving_user([&] {
        save_file sf;
        if (!do_file_open(sf, target.c_str()))
            return std::string("-1");
        do_write_line(sf.fp, text);
        return std::to_string(do_file_commit(sf));
    });
    return r ? std::stoi(*r) : 99;
}

struct rights_case {
    const char *name;
    mode_t dir_mode;
    mode_t file_mode;  // 0: no file there before
    int result;        // of save_as_user
    bool same_inode;   // written in place
};

const rights_case rights_cases[] = {
    // refused: the user may not write the file, wherever it lies
    {"read-only file, writable directory", 0755, 0444, -1, false},
    {"read-only file, read-only directory", 0555, 0444, -1, false},
    // nothing can be created in a read-only directory
    {"new file, read-only directory", 0555, 0, -1, false},
    // a writable file in a read-only directory is written in place
    {"writable file, read-only directory", 0555, 0640, 1, true},
    // the usual case: replaced, permission bits kept
    {"writable file, writable directory", 0755, 0604, 1, false},
    {"new file, writable directory", 0755, 0, 1, false},
};

TEST(SaveFile, RightsOfTheUser)
{
    for (const rights_case &c : rights_cases) {
        SCOPED_TRACE(c.name);
        temp_dir dir;
        std::string target = dir.file("result.txt");
        struct stat before {};
        if (c.file_mode) {
            write_file(target, "old contents");
            ASSERT_EQ(chmod(target.c_str(), c.file_mode), 0);
            ASSERT_EQ(stat(target.c_str(), &before), 0);
        }
        ASSERT_EQ(chmod(dir.path().c_str(), c.dir_mode), 0);
        if (geteuid() == 0) {
            ASSERT_EQ(chown(dir.path().c_str(), NOBODY, NOBODY), 0);
            if (c.file_mode) {
                ASSERT_EQ(chown(target.c_str(), NOBODY, NOBODY), 0);
            }
        }

        int result = save_as_user(target, "new");
        chmod(dir.path().c_str(), 0755);  // so that it can be removed

        EXPECT_EQ(result, c.result);
        if (c.result == 1) {
            EXPECT_EQ(read_file(target), "new\r\n");
        } else {
            EXPECT_EQ(read_file(target), c.file_mode ? "old contents" : "<no file>");
        }
        EXPECT_EQ(dir.entries(), c.file_mode || c.result == 1 ? 1 : 0);
        if (c.file_mode) {
            struct stat after {};
            ASSERT_EQ(stat(target.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode & 07777, c.file_mode);
            if (c.result != 1 || c.same_inode) {
                EXPECT_EQ(after.st_ino, before.st_ino);
            }
            if (geteuid() == 0) {
                EXPECT_EQ(after.st_uid, NOBODY);
            }
        }
    }
}

// A file in a directory the user may not write is rewritten in place: the
// new bytes go first to the user's temporary directory (or memory), then
// room for them is reserved in the file, and only then are they copied over
// the old ones. The file size limit stands for a disk without room: while
// the bytes are written, only at the commit (the disk filled meanwhile), or
// only once the room was reserved (a file system that does not keep its
// reservations: the copy itself fails).
struct in_place_case {
    const char *name;
    std::size_t old_size, new_size;
    rlim_t limit_writing, limit_commit, limit_copy;  // file size limits; 0: none
    bool temp_writable;  // false: the temporary directory refuses files
    bool saved;          // else the old file is left as it was
};

const in_place_case in_place_cases[] = {
    {"new bytes fewer than the old", 5000, 100, 0, 0, 0, true, true},
    {"new bytes more than the old", 12, 100000, 0, 0, 0, true, true},
    {"no new bytes", 5000, 0, 0, 0, 0, true, true},
    {"staged in memory", 5000, 100000, 0, 0, 0, false, true},
    {"no room to reserve at the commit", 12, 100000, 0, 50000, 0, true, false},
    {"no room to reserve, more old bytes than room", 60000, 100000, 0, 50000, 0, true, false},
    {"staged in memory, no room to reserve", 12, 100000, 0, 50000, 0, false, false},
    {"no room while the new bytes are written", 5000, 100000, 1000, 1000, 0, true, false},
    {"the copy fails: the old bytes put back", 5000, 100000, 0, 0, 50000, true, false},
    {"the copy fails, new bytes fewer than the old", 30000, 20000, 0, 0, 10000, true, false},
};

// The file size limit the reservation leaves behind it (0: none).
rlim_t copy_limit = 0;

// The system's reservation, after which the file size limit drops to
// copy_limit.
int reserve_then_limit(int fd, std::uint64_t size)
{
    int r = posix_reserve_file(fd, size);
    if (r == 0 && copy_limit) {
        struct rlimit small;
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = copy_limit;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    return r;
}

std::string bytes_of(std::size_t n, char first)
{
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; i++)
        s[i] = (char)(first + i % 23);
    return s;
}

TEST(SaveFile, InPlaceKeepsTheOldFileUntilTheNewOneHasRoom)
{
    for (const in_place_case &c : in_place_cases) {
        SCOPED_TRACE(c.name);
        temp_dir dir, temp;
        const std::string target = dir.file("table.xls");
        const std::string old = bytes_of(c.old_size, 'a'), now = bytes_of(c.new_size, 'A');
        write_file(target, old);
        struct stat before {};
        ASSERT_EQ(stat(target.c_str(), &before), 0);
        ASSERT_TRUE(give_to_saving_user(target, 0644));
        ASSERT_TRUE(give_to_saving_user(dir.path(), 0555));
        ASSERT_TRUE(give_to_saving_user(temp.path(), c.temp_writable ? 0700 : 0500));

        std::optional<std::string> result = as_saving_user([&] {
            struct rlimit saved;
            getrlimit(RLIMIT_FSIZE, &saved);
            auto limit = [&](rlim_t n) {
                struct rlimit small = saved;
                small.rlim_cur = n ? n : saved.rlim_cur;
                setrlimit(RLIMIT_FSIZE, &small);
            };
            const char *tmpdir = std::getenv("TMPDIR");
            const std::string old_tmpdir = tmpdir ? tmpdir : "";
            setenv("TMPDIR", temp.path().c_str(), 1);
            auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
            save_file sf;
            sf.reserve = reserve_then_limit;
            copy_limit = c.limit_copy;
            int r = 0;
            limit(c.limit_writing);
            if (do_file_open(sf, target.c_str())) {
                std::fwrite(now.data(), 1, now.size(), sf.fp);
                limit(c.limit_commit);
                r = do_file_commit(sf) + 1;
            }
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, old_handler);
            if (tmpdir)
                setenv("TMPDIR", old_tmpdir.c_str(), 1);
            else
                unsetenv("TMPDIR");
            return std::to_string(r);
        });
        chmod(dir.path().c_str(), 0755);
        chmod(temp.path().c_str(), 0755);

        EXPECT_EQ(result, c.saved ? "2" : "1");  // 0: refused at open
        const std::string after = read_file(target);
        EXPECT_EQ(after.size(), c.saved ? now.size() : old.size());
        EXPECT_TRUE(after == (c.saved ? now : old));
        struct stat st {};
        ASSERT_EQ(stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_ino, before.st_ino);
        EXPECT_EQ(st.st_mode & 07777, 0644u);
        EXPECT_EQ(dir.entries(), 1);
        EXPECT_EQ(temp.entries(), 0);  // nothing left in the temporary directory
    }
}

// ---------------------------------------------------------------------------
// Disk arithmetic and the extension test

struct disk_case {
    std::uint64_t free_bytes, bytes;
    int enough;
};

const disk_case disk_cases[] = {
    {1100, 100, 1},
    {1099, 100, 0},
    {0, 0, 0},
    {1000, 0, 1},
    // beyond 32 bits: 5 GiB free, and an estimate of 4 GiB
    {5ull << 30, 112, 1},
    {5ull << 30, 4ull << 30, 1},
    {4ull << 30, 4ull << 30, 0},
    {UINT64_MAX, UINT64_MAX, 1},
    {UINT64_MAX - 1, UINT64_MAX - 500, 0},
};

TEST(Disk, EnoughTable)
{
    for (const disk_case &c : disk_cases)
        EXPECT_EQ(do_disk_enough(c.free_bytes, c.bytes), c.enough) << c.free_bytes << " " << c.bytes;
}

struct extension_case {
    const char *path;
    const char *ext;
    int ok;
};

const extension_case extension_cases[] = {
    {"/home/u/result.txt", "txt", 1},
    {"/home/u/result.TXT", "txt", 1},
    {"/home/u/result.TxT", "TXT", 1},
    {"/home/u/result.dat", "txt", 0},
    {"/home/u/result.txt.dat", "txt", 0},
    {"/home/u/resulttxt", "txt", 0},
    {".txt", "txt", 1},
    {"txt", "txt", 0},
    {"", "txt", 0},
    {"/home/u/table.xls", "xls", 1},
    {"/home/u/table.XLS", "xls", 1},
    {"/home/u/table.xlsx", "xls", 0},
    {"/home/u/表.xls", "xls", 1},
};

TEST(Extension, Table)
{
    for (const extension_case &c : extension_cases)
        EXPECT_EQ(do_has_extension(c.path, c.ext), c.ok) << c.path;
}

// ---------------------------------------------------------------------------
// Tabulation points

struct point_case {
    double dMin, dMax;
    int nDiv;
};

const point_case point_cases[] = {
    {0.1, 1.0, 100},
    {0.1, 1.0, 10},
    {0.1, 1.0, 1000},
    {0, 10, 100},
    {0, 10, 7},
    {-3.3, 7.7, 1000},
    {1e-100, 1.0, 1000},
    {0.3, 0.3, 100},
    {2.0, 2.0, 10},
};

TEST(TabPoints, EndsExactAndInsideTheRange)
{
    for (const point_case &c : point_cases) {
        double step = do_tab_step(c.dMin, c.dMax, c.nDiv);
        EXPECT_EQ(do_tab_point(0, c.nDiv, c.dMin, c.dMax, step), c.dMin);
        EXPECT_EQ(do_tab_point(c.nDiv, c.nDiv, c.dMin, c.dMax, step), c.dMax);
        double prev = c.dMin;
        for (int j = 0; j <= c.nDiv; j++) {
            double p = do_tab_point(j, c.nDiv, c.dMin, c.dMax, step);
            EXPECT_GE(p, c.dMin) << j;
            EXPECT_LE(p, c.dMax) << j;
            EXPECT_GE(p, prev) << j;
            prev = p;
        }
    }
}

// Inside the range the points are j x step + min, rounded once from the
// extended-precision value.
struct inner_point_case {
    int j, nDiv;
    double dMin, dMax, expected;
};

const inner_point_case inner_cases[] = {
    {1, 100, 0.0, 10.0, 0.1},
    {5, 10, 0.0, 10.0, 5.0},
    {3, 100, 0.1, 1.0, 0.127},
    // 50 x 0.02 in extended precision keeps the excess of the double 0.02
    // over 1/50 (6 units of 2^-58): the middle point is not rounded to 0.
    {50, 100, -1.0, 1.0, std::ldexp(6.0, -58)},
};

TEST(TabPoints, InnerPoints)
{
    for (const inner_point_case &c : inner_cases)
        EXPECT_DOUBLE_EQ(do_tab_point(c.j, c.nDiv, c.dMin, c.dMax, do_tab_step(c.dMin, c.dMax, c.nDiv)),
                         c.expected)
            << c.j;
}

// Typed limits: each point is the double nearest its exact decimal, which
// the sum j x step + min misses by the step's rounding (0.9999999 in 20
// divisions of 0.999999 to 1.000001), down to eleven places; limits that
// stand for no decimal keep the shell's points.
TEST(TabPoints, DecimalPoints)
{
    const double shell = do_tab_point(9, 20, 0.999999, 1.000001, do_tab_step(0.999999, 1.000001, 20));
    EXPECT_NE(shell, 0.9999999);
    EXPECT_EQ(do_tab_point_decimal(9, 20, 0.999999, 1.000001), 0.9999999);
    EXPECT_EQ(do_tab_point_decimal(1, 1000, 0.9999999, 1.0000001), 0.9999999002);
    EXPECT_EQ(do_tab_point_decimal(1, 1000, 0.99999999, 1.00000001), 0.99999999002);
    EXPECT_EQ(do_tab_point_decimal(0, 1000, 0.9999999, 1.0000001), 0.9999999);
    EXPECT_EQ(do_tab_point_decimal(1000, 1000, 0.9999999, 1.0000001), 1.0000001);
    EXPECT_EQ(do_tab_point_decimal(500, 1000, 0.9999999, 1.0000001), 1.0);
    EXPECT_EQ(do_tab_point_decimal(3, 100, 0.1, 1.0), 0.127);
    EXPECT_EQ(do_tab_point_decimal(50, 100, -1.0, 1.0), 0.0);
    EXPECT_EQ(do_tab_point_decimal(7, 10, 0.1 + 0.2, 1.0), do_tab_point(7, 10, 0.1 + 0.2, 1.0, do_tab_step(0.1 + 0.2, 1.0, 10)));
}

// The zero snap: the middle of [-1, 1] in 100 divisions reads exactly 0;
// its neighbours and the ends are the decimals the rows show. Limits that
// are no short decimals fall back to j x step + min, whose middle point
// lies units of 2^-58 off 0 and is snapped.
TEST(TabPoints, SnapZero)
{
    EXPECT_EQ(do_tab_point_snap_zero(50, 100, -1.0, 1.0), 0.0);
    EXPECT_EQ(do_tab_point_snap_zero(5, 10, -1.0, 1.0), 0.0);
    EXPECT_EQ(do_tab_point_snap_zero(51, 100, -1.0, 1.0), 0.02);
    EXPECT_NE(do_tab_point(51, 100, -1.0, 1.0, 0.02), 0.02);
    const double third = 1.0 / 3;
    EXPECT_NE(do_tab_point(50, 100, -third, third, do_tab_step(-third, third, 100)), 0.0);
    EXPECT_EQ(do_tab_point_snap_zero(50, 100, -third, third), 0.0);
    EXPECT_EQ(do_tab_point_snap_zero(0, 100, -1.0, 1.0), -1.0);
    EXPECT_EQ(do_tab_point_snap_zero(100, 100, -1.0, 1.0), 1.0);
    // Within a tenth of the step a point becomes 0; beyond it, it stays.
    EXPECT_EQ(do_tab_point_snap_zero(5, 10, -0.99, 1.01), 0.0);
    EXPECT_NEAR(do_tab_point_snap_zero(5, 10, -0.97, 1.03), 0.03, 1e-15);
}

// The integer snap: -100 to 100 in 1000 divisions puts point 325 an ulp off
// -35; it becomes -35 when -35 is among the integers asked for, and a point
// 1e-10 off (the nearest a point of typed limits comes) stays.
TEST(TabPoints, SnapInteger)
{
    const double p = do_tab_point(325, 1000, -100.0, 100.0, do_tab_step(-100.0, 100.0, 1000));
    ASSERT_NE(p, -35.0);
    EXPECT_EQ(do_tab_snap_integer(p, -100, -1), -35.0);
    EXPECT_EQ(do_tab_snap_integer(p, 1, 1), p);
    EXPECT_EQ(do_tab_snap_integer(1 - 1.1e-16, 1, 1), 1.0);
    EXPECT_EQ(do_tab_snap_integer(1 + 4e-12, 1, 1), 1.0);
    EXPECT_EQ(do_tab_snap_integer(1 + 1e-10, 1, 1), 1 + 1e-10);
    EXPECT_EQ(do_tab_snap_integer(-35 - 1e-10, -100, -1), -35 - 1e-10);
}

}  // namespace
