// Files and directories for the tests of the file commands, and their
// expected bytes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "temp_files.h"

// A file of expected bytes (fixtures/, written by fixtures/gen_layouts.py).
inline std::string fixture(const char *name) { return read_file(std::string(FIXTURE_DIR) + "/" + name); }

// Permissions count for the user who saves. Root may write anything, so as
// root a save runs in a child process as "nobody", who is given the
// directory and the file; otherwise it runs here, the user owning both.
constexpr uid_t NOBODY = 65534;

// Runs fn as the user who saves and returns what it returned; nothing when
// the child process did not end normally.
inline std::optional<std::string> as_saving_user(const std::function<std::string()> &fn)
{
    if (geteuid() != 0)
        return fn();
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)
            _exit(1);
        const std::string out = fn();
        _exit(write(fds[1], out.data(), out.size()) == (ssize_t)out.size() ? 0 : 1);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, (std::size_t)n);
    close(fds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return out;
}

// A directory, or a file in it, given to the user who saves with mode.
inline bool give_to_saving_user(const std::string &path, mode_t mode)
{
    return chmod(path.c_str(), mode) == 0 && (geteuid() != 0 || chown(path.c_str(), NOBODY, NOBODY) == 0);
}
