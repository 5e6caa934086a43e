#include "files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <iconv.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include "input.h"
#include "posix_system.h"
#include "shell_state.h"
#include "tabulation.h"

// ---------------------------------------------------------------------------
// Number formats

namespace {

// Formats with the "C" locale's decimal point for the duration of one call.
class c_numeric_locale {
public:
    c_numeric_locale()
    {
        static locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", (locale_t)0);
        if (c_locale)
            old_ = uselocale(c_locale);
    }
    ~c_numeric_locale()
    {
        if (old_)
            uselocale(old_);
    }
    c_numeric_locale(const c_numeric_locale &) = delete;
    c_numeric_locale &operator=(const c_numeric_locale &) = delete;

private:
    locale_t old_ = (locale_t)0;
};

void copy_text(char *out, std::size_t size, const char *text, std::size_t n)
{
    if (size == 0)
        return;
    if (n > size - 1)
        n = size - 1;
    std::memcpy(out, text, n);
    out[n] = '\0';
}

}  // namespace

void do_format_number(char *out, std::size_t size, double v, num_format fmt, const char *typed)
{
    c_numeric_locale c_locale;
    char text[NUM_TEXT_SIZE];
    std::size_t n;
    switch (fmt) {
    case NUM_TRIMMED:
        if (v == 0) {
            copy_text(out, size, "0", 1);
            return;
        }
        std::snprintf(text, sizeof text, "%-24.11f", v);
        if (std::floor(v) == v) {
            n = std::strcspn(text, ".");
        } else {
            n = std::strlen(text);
            int stripped = 0;
            while (n > 0 && stripped < 24 && (text[n - 1] == ' ' || text[n - 1] == '0')) {
                n--;
                stripped++;
            }
        }
        copy_text(out, size, text, n);
        return;
    case NUM_INTEGER:
        std::snprintf(text, sizeof text, "%-24f", v);
        copy_text(out, size, text, std::strcspn(text, "."));
        return;
    case NUM_EFORMAT:
        std::snprintf(text, sizeof text, "%14.6E", v);
        copy_text(out, size, text, std::strlen(text));
        return;
    case NUM_TYPED:
        if (!typed)
            typed = "";
        copy_text(out, size, typed, std::strlen(typed));
        return;
    }
    copy_text(out, size, "", 0);
}

// ---------------------------------------------------------------------------
// Shift-JIS

std::string do_file_text(const char *utf8)
{
    std::string out;
    if (!utf8 || !*utf8)
        return out;
    // Plain ASCII is the same in code page 932.
    const char *p = utf8;
    while (*p && (unsigned char)*p < 0x80)
        p++;
    if (!*p)
        return utf8;

    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == (iconv_t)-1) {
        // No converter: keep the ASCII characters, mark the others.
        for (p = utf8; *p; p++) {
            unsigned char c = (unsigned char)*p;
            if (c < 0x80)
                out += (char)c;
            else if ((c & 0xC0) != 0x80)
                out += '?';
        }
        return out;
    }
    std::size_t in_left = std::strlen(utf8);
    char *in = const_cast<char *>(utf8);
    char buffer[256];
    while (in_left > 0) {
        char *o = buffer;
        std::size_t o_left = sizeof buffer;
        std::size_t r = iconv(cd, &in, &in_left, &o, &o_left);
        out.append(buffer, (std::size_t)(o - buffer));
        if (r == (std::size_t)-1 && errno != E2BIG) {
            // A character the code page lacks, or a broken sequence: one "?"
            // for it, then go on after it.
            out += '?';
            do {
                in++;
                in_left--;
            } while (in_left > 0 && ((unsigned char)*in & 0xC0) == 0x80);
        }
    }
    char *o = buffer;
    std::size_t o_left = sizeof buffer;
    iconv(cd, nullptr, nullptr, &o, &o_left);
    out.append(buffer, (std::size_t)(o - buffer));
    iconv_close(cd);
    return out;
}

// ---------------------------------------------------------------------------
// Writers

void do_write_text(std::FILE *file, const char *utf8)
{
    std::string bytes = do_file_text(utf8);
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file);
}

void do_write_tab(std::FILE *file) { std::fputc('\t', file); }

void do_write_eol(std::FILE *file) { std::fwrite("\r\n", 1, 2, file); }

void do_write_line(std::FILE *file, const char *utf8)
{
    do_write_text(file, utf8);
    do_write_eol(file);
}

void do_write_value_line(std::FILE *file, const char *label, double v, num_format fmt,
                         const char *typed, const char *unit)
{
    char value[NUM_TEXT_SIZE];
    do_format_number(value, sizeof value, v, fmt, typed);
    do_write_text(file, label);
    do_write_text(file, value);
    if (unit)
        do_write_text(file, unit);
    do_write_eol(file);
}

const char *do_file_heading()
{
    return do_lang_per_mode(g_desc->files.altHeading, do_current_mode());
}

static double input_value(const input_desc &in) { return in.pdValue ? *in.pdValue : 0.0; }

// Writes a text that may hold several lines ("\n" between them), each ended
// CR LF.
static void write_lines(std::FILE *file, const char *utf8)
{
    std::string text = utf8;
    std::size_t start = 0;
    for (;;) {
        std::size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        do_write_line(file, line.c_str());
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
}

void do_write_txt_result(std::FILE *file)
{
    int mode = do_current_mode();
    do_write_line(file, do_file_heading());
    if (const char *method = do_lang(g_desc->files.altTxtMethod[mode]))
        write_lines(file, method);
    for (int i = 0; i < std::ssize(g_desc->aInput); i++) {
        const input_desc &in = g_desc->aInput[i];
        if (in.aszTxtLabel[mode])
            do_write_value_line(file, in.aszTxtLabel[mode], input_value(in), in.nNumFormat[mode],
                                in.pszTyped, in.szUnit);
    }
    for (int r = 0; r < std::ssize(g_desc->aResult); r++) {
        const result_desc &res = g_desc->aResult[r];
        if (res.aszTxtLabel[mode]) {
            do_write_text(file, res.aszTxtLabel[mode]);
            do_write_text(file, res.pszResult);
            do_write_eol(file);
        }
    }
}

void do_write_xls_heading(std::FILE *file)
{
    const tab_desc &tab = *g_desc->tabInfo;
    int mode = do_current_mode();
    do_write_line(file, do_file_heading());
    const char *method = do_lang(tab.altXlsMethod[mode]);
    if (method)
        write_lines(file, method);
    do_write_eol(file);

    int nFixed = 0;
    for (int i = 0; i < std::ssize(g_desc->aInput); i++) {
        const input_desc &in = g_desc->aInput[i];
        const char *label = in.aszXlsLabelMode[mode] ? in.aszXlsLabelMode[mode] : in.szXlsLabel;
        if (i == do_tab_input() || !label)
            continue;
        do_write_value_line(file, label, input_value(in), in.nNumFormat[mode], in.pszTyped, in.szUnit);
        nFixed++;
    }
    if (nFixed > 0)
        do_write_eol(file);

    for (int c = 0; c < MAX_COLUMNS && tab.aszXlsColumns[mode][c]; c++) {
        if (c > 0)
            do_write_tab(file);
        do_write_text(file, tab.aszXlsColumns[mode][c]);
    }
    do_write_eol(file);
}

void do_write_xls_row(std::FILE *file)
{
    const tab_desc &tab = *g_desc->tabInfo;
    int mode = do_current_mode();
    if (nRowCount == 0)
        do_write_xls_heading(file);
    const input_desc &in = g_desc->aInput[do_tab_input()];
    char point[NUM_TEXT_SIZE];
    num_format fmt = tab.anXlsPointFormat[mode] == NUM_TYPED ? NUM_TRIMMED : tab.anXlsPointFormat[mode];
    do_format_number(point, sizeof point, input_value(in), fmt, nullptr);
    do_write_text(file, point);
    for (int r = 0; r < std::ssize(g_desc->aResult); r++) {
        const result_desc &res = g_desc->aResult[r];
        // A result the window does not show has no column: the notes print
        // one without a control; one beyond the first without a .txt label
        // in this mode is not part of the mode (its edit is hidden).
        if (!res.idCtl || (r > 0 && !res.aszTxtLabel[mode]))
            continue;
        do_write_tab(file);
        do_write_text(file, res.pszResult);
    }
    do_write_eol(file);
}

double do_shown_value(double v, num_format fmt)
{
    if (fmt == NUM_TYPED)
        fmt = NUM_TRIMMED;
    if (fmt == NUM_INTEGER || !std::isfinite(v))
        return v;
    char text[NUM_TEXT_SIZE];
    do_format_number(text, sizeof text, v, fmt, nullptr);
    return do_atof_c(text);
}

// ---------------------------------------------------------------------------
// Writing without losing the old file

// The file a path names, following symbolic links, so that saving over a link
// writes the file it points to, as opening the path for writing would.
static std::string resolve_target(const char *path)
{
    struct stat st;
    if (lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
        char *real = realpath(path, nullptr);
        if (real) {
            std::string target = real;
            std::free(real);
            return target;
        }
    }
    return path;
}

namespace {

// The temporary file being written beside its target ("" none), for the
// handler of the signals that end the program: it is set and cleared with
// those signals held, so the handler never reads half a path, and never
// names a file already renamed over its target.
char szTempInFlight[PATH_MAX];
const int aiEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t ending_signals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int sig : aiEndingSignals)
        sigaddset(&set, sig);
    return set;
}

// Holds the ending signals for as long as it lives; one that arrives
// meanwhile is delivered when it goes.
class ending_signals_held {
public:
    ending_signals_held()
    {
        const sigset_t set = ending_signals();
        sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~ending_signals_held() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
    ending_signals_held(const ending_signals_held &) = delete;
    ending_signals_held &operator=(const ending_signals_held &) = delete;

private:
    sigset_t old_;
};

void set_temp_in_flight(const std::string &path)
{
    std::snprintf(szTempInFlight, sizeof szTempInFlight, "%s", path.c_str());
}

// Removes the temporary file in flight, then ends the program by the same
// signal with its default action (the handler was reset on entry; the
// signal raised again is delivered when the handler returns). Only
// async-signal-safe calls.
extern "C" void remove_temp_and_end(int sig)
{
    if (szTempInFlight[0])
        unlink(szTempInFlight);
    raise(sig);
}

// The user's temporary directory: TMPDIR when it names one, else /tmp.
std::string temp_directory()
{
    const char *dir = std::getenv("TMPDIR");
    struct stat st;
    if (dir && *dir == '/' && stat(dir, &st) == 0 && S_ISDIR(st.st_mode))
        return dir;
    return "/tmp";
}

// Where the new bytes of a file rewritten in place go first: a temporary
// file in the user's temporary directory, unlinked at once so that nothing
// of it is left whatever ends the program; memory when none can be made.
bool open_staging(save_file &sf)
{
    std::string name = temp_directory() + "/.calc-save-XXXXXX";
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) {
        unlink(name.c_str());
        sf.fp = fdopen(fd, "w+b");
        if (sf.fp)
            return true;
        close(fd);
    }
    sf.fp = open_memstream(&sf.memory, &sf.memory_size);
    return sf.fp != nullptr;
}

void close_in_place(save_file &sf)
{
    if (sf.fp)
        std::fclose(sf.fp);
    sf.fp = nullptr;
    std::free(sf.memory);
    sf.memory = nullptr;
    sf.memory_size = 0;
    if (sf.target_fd >= 0)
        close(sf.target_fd);
    sf.target_fd = -1;
}

// Reads (or writes) n bytes at offset, going on after a short transfer or
// an interruption.
bool transfer_at(bool writing, int fd, char *buf, std::uint64_t n, std::uint64_t offset)
{
    while (n > 0) {
        ssize_t r = writing ? pwrite(fd, buf, n, (off_t)offset) : pread(fd, buf, n, (off_t)offset);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        buf += r;
        n -= (std::uint64_t)r;
        offset += (std::uint64_t)r;
    }
    return true;
}

bool read_at(int fd, char *buf, std::uint64_t n, std::uint64_t offset)
{
    return transfer_at(false, fd, buf, n, offset);
}

bool write_at(int fd, const char *buf, std::uint64_t n, std::uint64_t offset)
{
    return transfer_at(true, fd, const_cast<char *>(buf), n, offset);
}

// Copies the staged bytes over the target. The target is not touched until
// the room for all of them is reserved on its disk; then the copy writes
// only into that room, so a disk that fills meanwhile cannot cut it short.
// A copy that fails all the same (an I/O error, a file system that does
// not keep reservations) puts the old bytes back.
bool copy_in_place(save_file &sf)
{
    const int fd = sf.target_fd;
    const int staged = fileno(sf.fp);  // -1: staged in memory
    struct stat st;
    std::uint64_t size = sf.memory_size;
    if (staged >= 0) {
        if (fstat(staged, &st) != 0)
            return false;
        size = (std::uint64_t)st.st_size;
    }
    if (fstat(fd, &st) != 0)
        return false;
    const off_t old_size = st.st_size;

    if ((sf.reserve ? sf.reserve : posix_reserve_file)(fd, size) != 0) {
        // A reservation that failed part way may have lengthened the file:
        // only what it added goes.
        if (fstat(fd, &st) == 0 && st.st_size != old_size && ftruncate(fd, old_size) != 0) {
            // The old bytes themselves are intact; only zeros follow them.
        }
        return false;
    }

    // The old bytes the copy overwrites, to be put back should it fail (a
    // file the user may write but not read keeps none).
    const std::uint64_t overlap = std::min<std::uint64_t>((std::uint64_t)old_size, size);
    std::vector<char> old_bytes(overlap);
    const bool kept = read_at(fd, old_bytes.data(), overlap, 0);

    std::vector<char> chunk(64 * 1024);
    bool ok = true;
    std::uint64_t at = 0;  // how far the copy has reached
    while (ok && at < size) {
        const std::uint64_t n = std::min<std::uint64_t>(chunk.size(), size - at);
        if (staged >= 0)
            ok = read_at(staged, chunk.data(), n, at);
        else
            std::memcpy(chunk.data(), sf.memory + at, n);
        ok = ok && write_at(fd, chunk.data(), n, at);
        at += n;
    }
    // On the disk before the old bytes beyond the new ones are cut off.
    ok = ok && fsync(fd) == 0;
    if (!ok) {
        // The old bytes back where the copy reached, and the old length.
        if (kept && write_at(fd, old_bytes.data(), std::min(overlap, at), 0) && ftruncate(fd, old_size) == 0)
            fsync(fd);
        return false;
    }
    return ftruncate(fd, (off_t)size) == 0 && fsync(fd) == 0;
}

// The temporary file removed and forgotten.
void remove_temp(save_file &sf)
{
    ending_signals_held held;
    unlink(sf.temp.c_str());
    sf.temp.clear();
    szTempInFlight[0] = '\0';
}

}  // namespace

int do_file_open(save_file &sf, const char *path)
{
    sf.fp = nullptr;
    sf.temp.clear();
    sf.target_fd = -1;
    sf.target = resolve_target(path);
    struct stat st;
    const bool exists = stat(sf.target.c_str(), &st) == 0;
    // A file the user may not write is not replaced behind its back (a
    // rename would do so wherever its directory is writable).
    if (exists && faccessat(AT_FDCWD, sf.target.c_str(), W_OK, AT_EACCESS) != 0)
        return 0;

    std::size_t slash = sf.target.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : sf.target.substr(0, slash + 1);
    // A short fixed name, so that even a name at the length limit gets one.
    std::string buffer = dir + ".calc-save-XXXXXX";
    int fd;
    {
        ending_signals_held held;
        fd = mkstemp(buffer.data());
        if (fd >= 0)
            set_temp_in_flight(buffer);
    }
    if (fd < 0) {
        // No file can be made beside it (a directory the user may not write)
        // but the file itself is writable: it is rewritten in place, its old
        // bytes left alone until the commit. Read access, where the user has
        // it, lets the commit put them back after a failed copy.
        if (!exists)
            return 0;
        int target = open(sf.target.c_str(), O_RDWR | O_CLOEXEC);
        if (target < 0)
            target = open(sf.target.c_str(), O_WRONLY | O_CLOEXEC);
        if (target < 0)
            return 0;
        if (!open_staging(sf)) {
            close(target);
            return 0;
        }
        sf.target_fd = target;
        return 1;
    }
    sf.temp = buffer;
    // The new file gets the owner and permissions the old one had, as far as
    // the user may give them, or those a newly created file gets.
    mode_t mode;
    if (exists) {
        if (fchown(fd, st.st_uid, st.st_gid) != 0 && fchown(fd, (uid_t)-1, st.st_gid) != 0) {
            // Neither is the user's to give: the file is the user's own.
        }
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);

    sf.fp = fdopen(fd, "wb");
    if (!sf.fp) {
        close(fd);
        remove_temp(sf);
        return 0;
    }
    return 1;
}

int do_file_commit(save_file &sf)
{
    if (!sf.fp)
        return 0;
    bool ok = std::fflush(sf.fp) == 0 && !std::ferror(sf.fp);
    if (sf.target_fd >= 0) {
        ok = ok && copy_in_place(sf);
        close_in_place(sf);
        return ok ? 1 : 0;
    }
    if (ok && fsync(fileno(sf.fp)) != 0)
        ok = false;
    if (std::fclose(sf.fp) != 0)
        ok = false;
    sf.fp = nullptr;
    ending_signals_held held;
    if (ok && std::rename(sf.temp.c_str(), sf.target.c_str()) != 0)
        ok = false;
    if (!ok)
        unlink(sf.temp.c_str());
    sf.temp.clear();
    szTempInFlight[0] = '\0';
    return ok ? 1 : 0;
}

void do_file_abort(save_file &sf)
{
    if (sf.target_fd >= 0) {
        close_in_place(sf);
        return;
    }
    if (sf.fp) {
        std::fclose(sf.fp);
        sf.fp = nullptr;
    }
    if (!sf.temp.empty())
        remove_temp(sf);
}

void do_ignore_file_size_signal() { std::signal(SIGXFSZ, SIG_IGN); }

void do_remove_temp_file_on_signal()
{
    for (int sig : aiEndingSignals) {
        struct sigaction old;
        // A signal the program was started to ignore (nohup) stays ignored.
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        struct sigaction sa {};
        sa.sa_handler = remove_temp_and_end;
        sa.sa_mask = ending_signals();
        sa.sa_flags = SA_RESETHAND;
        sigaction(sig, &sa, nullptr);
    }
}

// ---------------------------------------------------------------------------
// Disk space and extension

std::uint64_t do_disk_need(std::uint64_t bytes)
{
    return bytes > UINT64_MAX - 1000 ? UINT64_MAX : bytes + 1000;
}

int do_disk_enough(std::uint64_t free_bytes, std::uint64_t bytes)
{
    return free_bytes >= do_disk_need(bytes) ? 1 : 0;
}

int do_has_extension(const char *path, const char *ext)
{
    // The reversed path's first four characters against "." + ext reversed.
    std::size_t n = std::strlen(path);
    std::size_t e = std::strlen(ext);
    if (n < e + 1 || path[n - e - 1] != '.')
        return 0;
    for (std::size_t i = 0; i < e; i++) {
        unsigned char a = (unsigned char)path[n - e + i], b = (unsigned char)ext[i];
        if (a >= 'a' && a <= 'z')
            a -= 'a' - 'A';
        if (b >= 'a' && b <= 'z')
            b -= 'a' - 'A';
        if (a != b)
            return 0;
    }
    return 1;
}
