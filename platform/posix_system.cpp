#include "posix_system.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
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
    // The directory part, then each folder above it in turn, until one
    // exists: a file in a folder still to be made lies on that one's disk.
    std::string d(path);
    struct stat st;
    for (;;) {
        std::size_t slash = d.rfind('/');
        if (slash == std::string::npos) {
            d = ".";
        } else {
            d.erase(slash == 0 ? 1 : slash);
            while (d.size() > 1 && d.back() == '/')
                d.pop_back();
        }
        if (stat(d.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            break;
        if (d == "." || d == "/")
            return false;
    }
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

namespace {

// File systems in user space that reach their files over a network.
const char *const network_fuse[] = {
    "sshfs",      "sftpfs",    "curlftpfs", "ftpfs",      "rclone",   "s3fs",      "gcsfuse",
    "goofys",     "blobfuse",  "blobfuse2", "davfs",      "davfs2",   "wdfs",      "smbnetfs",
    "fusesmb",    "httpfs",    "httpfs2",   "glusterfs",  "ceph-fuse", "mfsmount", "mfs",
    "lizardfs",   "juicefs",   "afpfs",     "gvfsd-fuse", "google-drive-ocamlfuse", "onedriver",
};

// The fields of a mountinfo line: "ID PARENT MAJOR:MINOR ROOT POINT OPTIONS
// [OPTIONAL...] - TYPE SOURCE SUPEROPTIONS".
struct mount_line {
    unsigned major = 0, minor = 0;
    std::string type, source;
};

bool parse_mount_line(const std::string &line, mount_line &m)
{
    std::istringstream in(line);
    std::string id, parent, dev, word;
    if (!(in >> id >> parent >> dev))
        return false;
    if (std::sscanf(dev.c_str(), "%u:%u", &m.major, &m.minor) != 2)
        return false;
    while (in >> word && word != "-") {
    }
    return word == "-" && static_cast<bool>(in >> m.type >> m.source);
}

// Whether a block device is a removable medium: its own flag, or its
// disk's for a partition.
bool block_device_removable(unsigned major, unsigned minor)
{
    std::string dev = "/sys/dev/block/" + std::to_string(major) + ":" + std::to_string(minor);
    struct stat st;
    std::string flag = stat((dev + "/partition").c_str(), &st) == 0 ? dev + "/../removable" : dev + "/removable";
    std::FILE *f = std::fopen(flag.c_str(), "r");
    if (!f)
        return false;
    int c = std::fgetc(f);
    std::fclose(f);
    return c == '1';
}

}  // namespace

drive_kind posix_fuse_drive_kind(const std::string &mountinfo, unsigned major, unsigned minor, bool removable)
{
    std::istringstream lines(mountinfo);
    std::string line;
    mount_line m;
    bool found = false;
    while (std::getline(lines, line))
        if (parse_mount_line(line, m) && m.major == major && m.minor == minor) {
            found = true;
            break;
        }
    if (!found)
        return DRIVE_KIND_REMOTE;  // nothing known of it: kept from saving, as before
    // "fuse.sshfs", "fuseblk.ntfs-3g": the subtype; a bare "fuse" or
    // "fuseblk": the name the source gives ("sshfs#user@host:").
    std::size_t dot = m.type.find('.');
    std::string name = dot != std::string::npos ? m.type.substr(dot + 1) : m.source.substr(0, m.source.find('#'));
    for (const char *net : network_fuse)
        if (name == net)
            return DRIVE_KIND_REMOTE;
    return removable ? DRIVE_KIND_REMOVABLE : DRIVE_KIND_FIXED;
}

drive_kind posix_drive_kind(const char *path)
{
    char dir[4096];
    if (!posix_holding_dir(path, dir, sizeof dir))
        return DRIVE_KIND_NO_ROOT;
    struct statfs fs;
    struct stat st;
    if (statfs(dir, &fs) != 0 || stat(dir, &st) != 0)
        return DRIVE_KIND_UNKNOWN;
    const unsigned major = ::major(st.st_dev), minor = ::minor(st.st_dev);
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969:       // NFS
    case 0xFF534D42:   // CIFS
    case 0xFE534D42:   // SMB2
    case 0x517B:       // SMB
    case 0x564C:       // NCP
    case 0x6B414653:   // AFS
        return DRIVE_KIND_REMOTE;
    case 0x65735546: { // FUSE: remote or local as its subtype says
        std::ifstream in("/proc/self/mountinfo");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return posix_fuse_drive_kind(text, major, minor, block_device_removable(major, minor));
    }
    case 0x9660:       // ISO 9660
    case 0x15013346:   // UDF
        return DRIVE_KIND_CDROM;
    case 0x01021994:   // tmpfs
    case 0x858458F6:   // ramfs
        return DRIVE_KIND_RAMDISK;
    default:
        return block_device_removable(major, minor) ? DRIVE_KIND_REMOVABLE : DRIVE_KIND_FIXED;
    }
}

bool posix_start_text_viewer(const char *path, const char *launcher)
{
    if (!path || !launcher)
        return false;
    std::string prog(launcher), arg(path);
    char *argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    // The launcher returns once the viewer has started (or failed to): its
    // exit status tells which. Only it is reaped; the viewer it started is
    // no child of this process.
    int status = 0;
    pid_t r;
    do {
        r = waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    return r == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int posix_reserve_file(int fd, std::uint64_t size)
{
    if (size == 0)
        return 0;
    if (size > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
        return EFBIG;
    int r;
    do {
        r = posix_fallocate(fd, 0, static_cast<off_t>(size));
    } while (r == EINTR);
    return r;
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
