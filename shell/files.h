// The result (.txt) and tabulation (.xls) files: number formats, byte
// layout, the conversion of Japanese texts to Shift-JIS, the file write that
// never loses the old file, and the disk-space arithmetic.
//
// Both files are plain bytes: every line ends with CR LF, columns are
// separated by one TAB, and every text (UTF-8 in the program) is converted to
// Shift-JIS (code page 932) at the moment it is written, so the English texts
// come out unchanged and the Japanese ones as a Japanese Windows editor or
// spreadsheet reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "calculator_desc.h"

// Room for any number format of any double ("%-24.11f" of 1e308 is 321
// characters).
constexpr int NUM_TEXT_SIZE = 400;

// Writes value v in format fmt into out (size bytes, always terminated):
//   NUM_TRIMMED  0 gives "0"; an integer value the digits before the point of
//                its "%-24.11f" text; any other value its "%-24.11f" text
//                without the trailing blanks and zeros (at most 24), so a
//                value within 5E-12 of an integer keeps its point ("2.");
//   NUM_INTEGER  "%-24f" cut at the point;
//   NUM_EFORMAT  "%14.6E";
//   NUM_TYPED    the text typed (typed; "" when null).
// Numbers are written with the "C" locale's point whatever the user's locale.
void do_format_number(char *out, std::size_t size, double v, num_format fmt,
                      const char *typed);

// The value of the text do_format_number writes for v in fmt (NUM_TYPED as
// NUM_TRIMMED): v itself where that text keeps all its places, else the
// double nearest the decimal the text shows (v = 1.000000000005 gives 1,
// 0.99999153 in NUM_EFORMAT 0.9999915). A tabulation row is computed at the
// value its label shows.
double do_shown_value(double v, num_format fmt);

// The bytes a UTF-8 text is written as: code page 932. A character that code
// page lacks is written as "?".
std::string do_file_text(const char *utf8);

// Writers on an open file. The texts are UTF-8; null counts as "".
void do_write_text(std::FILE *file, const char *utf8);
void do_write_tab(std::FILE *file);
void do_write_eol(std::FILE *file);                        // CR LF
void do_write_line(std::FILE *file, const char *utf8);     // text, CR LF
// Label followed by the value in its format and the unit (none when null),
// CR LF.
void do_write_value_line(std::FILE *file, const char *label, double v,
                         num_format fmt, const char *typed, const char *unit = nullptr);

// The heading of the current mode and language (the first line of both files).
const char *do_file_heading();

// Reference writers of the description (pfnWriteTxt, pfnWriteXlsRow).
// .txt: the heading, one line per input (its .txt label of the mode and its
// value), one line per result (its label and the result string); an input or
// result without a label in the mode has no line.
void do_write_txt_result(std::FILE *file);
// .xls: before the first row (nRowCount 0) the heading block; then the
// tabulated input's value, a TAB before each result string the window
// shows in the mode (none for a result beyond the first without a .txt
// label in the mode), CR LF.
void do_write_xls_row(std::FILE *file);
// The .xls heading block alone: heading, method lines, empty line, the fixed
// inputs that have an .xls label and an empty line after them, the column
// headings separated by TAB.
void do_write_xls_heading(std::FILE *file);

// A file written under a temporary name in the target's directory and
// renamed over the target only when every byte was written and the file
// closed without error, so a failed write leaves the old file as it was.
// The replacement keeps the old file's permission bits (and its owner and
// group as far as the user may give them).
//
// An existing target the user may not write is refused. Where no temporary
// file can be made beside an existing target that the user may write (its
// directory is not writable), the target must be rewritten in place: the
// new bytes are written first to a temporary file in the user's temporary
// directory (in memory when none can be made there); at commit the room
// for them is reserved in the target, and only then are they copied over
// the old bytes. A reservation that fails (a full disk, a quota, the file
// size limit) leaves the old file byte for byte as it was; a copy that
// fails all the same puts the old bytes back.
struct save_file {
    std::FILE *fp = nullptr;
    std::string target;  // where the file ends up (symbolic links followed)
    std::string temp;    // the temporary file being written; "": in place
    // Written in place: the target, opened without truncating it; -1 else.
    int target_fd = -1;
    // Written in place into memory: the bytes so far (fp writes there).
    char *memory = nullptr;
    std::size_t memory_size = 0;
    // Reserves the first size bytes of fd on its disk: 0 done, else an
    // error number. Null: the system's own call (posix_fallocate).
    int (*reserve)(int fd, std::uint64_t size) = nullptr;
};
// Creates the temporary file (or opens the target to be written in place).
// 0 when the target may not be written or nothing can be created.
int do_file_open(save_file &sf, const char *path);
// Flushes, syncs, closes and renames over the target (in place: reserves
// and copies). 0 on any error; the temporary file is then removed and the
// target keeps its old bytes.
int do_file_commit(save_file &sf);
// Closes and removes the temporary file; the target is untouched.
void do_file_abort(save_file &sf);

// Makes a write beyond the file size limit fail with an error the save
// path reports, instead of ending the program (SIGXFSZ ignored). Called
// once at the start of a program.
void do_ignore_file_size_signal();

// Makes SIGTERM, SIGINT and SIGHUP remove the temporary file of a Save or a
// Tabulation in flight before they end the program, so that none is left
// beside the target (which keeps its old bytes). A signal the program was
// started to ignore stays ignored. Called once at the start of a program.
void do_remove_temp_file_on_signal();

// Disk space. The check asks 1000 bytes beyond the estimate; all arithmetic
// is 64-bit, so large disks never wrap round to "too little".
std::uint64_t do_disk_need(std::uint64_t bytes);
int do_disk_enough(std::uint64_t free_bytes, std::uint64_t bytes);
// 1 when path ends in "." + ext (ext three letters, compared without case):
// the reversed path's first four characters against the reversed extension.
int do_has_extension(const char *path, const char *ext);
