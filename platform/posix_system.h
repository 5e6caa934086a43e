// The system queries every backend on this operating system answers the
// same way: locale, paths, file systems, clock, starting the text viewer.
#pragma once

#include <cstdint>
#include <string>

#include "platform.h"

// LC_ALL, else LC_MESSAGES, else LANG, the first one set and non-empty;
// "" when none is.
const char *posix_message_locale();
// The directory of the running program joined with exe_name; 0 when the
// program's own path cannot be read.
int posix_program_file_path(const char *exe_name, char *buf, int size);
bool posix_file_exists(const char *path);
// The nearest existing directory that would hold path: the directory part
// of path when it exists, else the nearest existing folder above it ("."
// for a relative path whose folders are all missing, and for a bare name).
// false when there is none.
bool posix_holding_dir(const char *path, char *dir, int size);
bool posix_free_space(const char *path, std::uint64_t *bytes);
drive_kind posix_drive_kind(const char *path);
// The kind of a FUSE file system, from the mountinfo text (the lines of
// /proc/self/mountinfo) and the device major:minor the path lies on:
// network subtypes (sshfs and the like) are remote, the others removable
// or fixed as the device says. A device no line names is remote.
drive_kind posix_fuse_drive_kind(const std::string &mountinfo, unsigned major, unsigned minor, bool removable);
// Allocates the first size bytes of the open file fd on its disk
// (posix_fallocate), lengthening the file to size when it is shorter, so
// that writing those bytes cannot fail for want of room. 0 when done, else
// the error number (ENOSPC, EFBIG, ...). A failure may leave the file
// lengthened.
int posix_reserve_file(int fd, std::uint64_t size);
// Runs "launcher path" as a child process (argument vector, no shell) and
// waits for it: true when it started and exited with status 0.
bool posix_start_text_viewer(const char *path, const char *launcher = "xdg-open");
std::uint32_t posix_tick_count();
void posix_sleep_ms(int ms);
