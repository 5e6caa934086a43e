#include "posix_system.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

extern char **environ;

const char *posix_message_locale()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *v = std::getenv(name);
        if (v && *v)
            return v;
    }
    return "";
}

int posix_program_file_path(const char *exe_name, char *buf, int size)
{
    if (size <= 0)
        return 0;
    buf[0] = '\0';
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 0;
    self[n] = '\0';
    std::string path(self);
    path.erase(path.rfind('/') + 1);
    path += exe_name;
    if (path.size() + 1 > static_cast<std::size_t>(size))
        return 0;
    std::memcpy(buf, path.c_str(), path.size() + 1);
    return static_cast<int>(path.size());
}

bool posix_file_exists(const char *path)
{
    struct stat st;
    return path && *path && stat(path, &st) == 0;
}

bool posix_holding_dir(const char *path, char *dir, int size)
{
    if (!path || !*path || size <= 1)
        return false;
    std::string p(path);
    std::size_t slash = p.rfind('/');
    std::string d = slash == std::string::npos ? std::string(".") : p.substr(0, slash == 0 ? 1 : slash);
    struct stat st;
    if (stat(d.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    if (d.size() + 1 > static_cast<std::size_t>(size))
        return false;
    std::memcpy(dir, d.c_str(), d.size() + 1);
    return true;
}

bool posix_free_space(const char *path, std::uint64_t *bytes)
{
    char dir[4096];
    if (!posix_holding_dir(path, dir, sizeof dir))
        return false;
    struct statvfs vfs;
    if (statvfs(dir, &vfs) != 0)
        return false;
    // Blocks available to an unprivileged user, in 128 bits so no product
    // of the two counts can wrap.
    unsigned __int128 total = static_cast<unsigned __int128>(vfs.f_bavail) * vfs.f_frsize;
    *bytes = total > UINT64_MAX ? UINT64_MAX : static_cast<std::uint64_t>(total);
    return true;
}

drive_kind posix_drive_kind(const char *path)
{
    char dir[4096];
    if (!posix_holding_dir(path, dir, sizeof dir))
        return DRIVE_KIND_NO_ROOT;
    struct statfs fs;
    if (statfs(dir, &fs) != 0)
        return DRIVE_KIND_UNKNOWN;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969:       // NFS
    case 0xFF534D42:   // CIFS
    case 0xFE534D42:   // SMB2
    case 0x517B:       // SMB
    case 0x65735546:   // FUSE (sshfs and the like)
    case 0x564C:       // NCP
    case 0x6B414653:   // AFS
        return DRIVE_KIND_REMOTE;
    case 0x9660:       // ISO 9660
    case 0x15013346:   // UDF
        return DRIVE_KIND_CDROM;
    case 0x01021994:   // tmpfs
    case 0x858458F6:   // ramfs
        return DRIVE_KIND_RAMDISK;
    default:
        return DRIVE_KIND_FIXED;
    }
}

bool posix_start_text_viewer(const char *path)
{
    if (!path)
        return false;
    char prog[] = "xdg-open";
    std::string arg(path);
    char *argv[] = {prog, arg.data(), nullptr};
    // The viewer outlives the calculator and its exit status is not
    // awaited: children are reaped by the system.
    std::signal(SIGCHLD, SIG_IGN);
    pid_t pid;
    return posix_spawnp(&pid, prog, nullptr, nullptr, argv, environ) == 0;
}

std::uint32_t posix_tick_count()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void posix_sleep_ms(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
