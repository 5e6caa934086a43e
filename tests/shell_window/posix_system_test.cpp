// The system services that reach the machine itself: the folder whose disk
// a path lies on, the kind of a FUSE file system from the mount table, and
// starting the text viewer.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "posix_system.h"
#include "temp_files.h"

namespace {

// A mount table with a mount of each kind, on devices 0:40 to 0:48 and 8:17,
// beside an ordinary disk.
const std::string mountinfo =
    "26 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "40 26 0:40 / /home/u/remote rw,nosuid,nodev,relatime shared:65 - fuse.sshfs u@host:/srv "
    "rw,user_id=1000,group_id=1000\n"
    "41 26 8:17 / /media/u/STICK rw,nosuid,nodev,relatime shared:70 - fuseblk /dev/sdb1 "
    "rw,user_id=0,group_id=0,default_permissions,allow_other,blksize=4096\n"
    "42 26 0:42 / /mnt/view rw,relatime shared:71 master:3 - fuse.bindfs /home/u/data rw,user_id=0\n"
    "43 26 0:43 / /mnt/drive rw,nosuid,nodev,relatime shared:72 - fuse.rclone gdrive: rw,user_id=1000\n"
    "44 26 0:44 / /run/user/1000/gvfs rw,nosuid,nodev,relatime shared:73 - fuse.gvfsd-fuse gvfsd-fuse "
    "rw,user_id=1000\n"
    "45 26 0:45 / /mnt/old rw,relatime - fuse sshfs#u@host: rw,user_id=0\n"
    "46 26 0:46 / /mnt/My\\040Files rw,relatime shared:74 - fuse.encfs encfs rw,user_id=1000\n"
    "47 26 0:47 / /mnt/exfat rw,relatime - fuseblk.exfat /dev/sdc1 rw\n"
    "48 26 0:48 / /mnt/bucket rw,relatime - fuse.s3fs s3fs rw\n";

struct fuse_case {
    const char *name;
    unsigned major, minor;
    bool removable;  // what the device says
    drive_kind expected;
};

const fuse_case fuse_cases[] = {
    // over a network
    {"sshfs", 0, 40, false, DRIVE_KIND_REMOTE},
    {"rclone", 0, 43, false, DRIVE_KIND_REMOTE},
    {"gvfs", 0, 44, false, DRIVE_KIND_REMOTE},
    {"sshfs without a subtype", 0, 45, false, DRIVE_KIND_REMOTE},
    {"s3fs", 0, 48, false, DRIVE_KIND_REMOTE},
    // local: as the device says
    {"ntfs-3g on a USB stick", 8, 17, true, DRIVE_KIND_REMOVABLE},
    {"ntfs-3g on a fixed disk", 8, 17, false, DRIVE_KIND_FIXED},
    {"bindfs", 0, 42, false, DRIVE_KIND_FIXED},
    {"encfs, blank in its mount point", 0, 46, false, DRIVE_KIND_FIXED},
    {"exfat with its subtype", 0, 47, true, DRIVE_KIND_REMOVABLE},
    // a device no line names: nothing known, not saved to
    {"unknown device", 0, 99, false, DRIVE_KIND_REMOTE},
    {"minor of another major", 9, 17, true, DRIVE_KIND_REMOTE},
};

TEST(FuseDriveKind, Table)
{
    for (const fuse_case &c : fuse_cases)
        EXPECT_EQ(posix_fuse_drive_kind(mountinfo, c.major, c.minor, c.removable), c.expected) << c.name;
}

TEST(FuseDriveKind, BrokenLinesAreSkipped)
{
    const std::string text = "garbage\n"
                             "50 26 0:50 / /mnt/a rw,relatime\n"  // no separator
                             "\n"
                             "51 26 0:50 / /mnt/a rw - fuse.bindfs /src rw\n";
    EXPECT_EQ(posix_fuse_drive_kind(text, 0, 50, false), DRIVE_KIND_FIXED);
    EXPECT_EQ(posix_fuse_drive_kind("", 0, 50, false), DRIVE_KIND_REMOTE);
}

// The folder a path's disk is found from: the path's own folder, or the
// nearest existing one above it when folders are missing.
struct holding_case {
    const char *path;      // "$" stands for a fresh directory holding sub/ and file.txt
    bool found;
    const char *expected;  // "$" as above
};

const holding_case holding_cases[] = {
    {"$/sub/x.txt", true, "$/sub"},
    {"$/no/such/folder/x.txt", true, "$"},
    {"$/file.txt/x.txt", true, "$"},  // a file where a folder should be
    {"x.txt", true, "."},
    {"no-such-folder-here/x.txt", true, "."},
    {"/x.txt", true, "/"},
    {"/no-such-folder-here/x.txt", true, "/"},
    {"", false, ""},
};

TEST(HoldingDir, NearestExistingFolderTable)
{
    temp_dir base;
    ASSERT_EQ(mkdir(base.file("sub").c_str(), 0755), 0);
    write_file(base.file("file.txt"), "x");
    auto expand = [&](const char *text) {
        std::string s = text;
        return s[0] == '$' ? base.path() + s.substr(1) : s;
    };
    for (const holding_case &c : holding_cases) {
        char dir[4096] = {};
        EXPECT_EQ(posix_holding_dir(expand(c.path).c_str(), dir, sizeof dir), c.found) << c.path;
        if (c.found) {
            EXPECT_EQ(std::string(dir), expand(c.expected)) << c.path;
        }
    }
}

// A file in a folder still to be made lies on the disk of the nearest
// existing folder: it is no unknown or remote drive, and its free space can
// be asked.
TEST(HoldingDir, MissingFolderHasTheDiskOfTheFolderAbove)
{
    temp_dir base;
    const std::string missing = base.file("no/such/x.txt");
    EXPECT_EQ(posix_drive_kind(missing.c_str()), posix_drive_kind(base.file("x.txt").c_str()));
    EXPECT_EQ(posix_drive_kind("no-such-folder-here/x.txt"), posix_drive_kind("x.txt"));
    std::uint64_t bytes = 0;
    EXPECT_TRUE(posix_free_space(missing.c_str(), &bytes));
}

// The launcher's exit status decides; the viewer it leaves running is not
// waited for.
struct viewer_case {
    const char *name;
    const char *launcher;
    const char *script;  // given to the launcher as the file to open
    bool started;
};

const viewer_case viewer_cases[] = {
    {"no such launcher", "/nonexistent/viewer", "", false},
    {"no such launcher on the search path", "no-such-text-viewer-here", "", false},
    {"launcher fails", "sh", "exit 3", false},
    {"launcher killed", "sh", "kill -9 $$", false},
    {"launcher succeeds", "sh", "exit 0", true},
    {"viewer left running", "sh", "sleep 5 >/dev/null 2>&1 </dev/null & exit 0", true},
};

TEST(TextViewer, LauncherStatusTable)
{
    char file[] = "/tmp/viewer_test_XXXXXX";
    int fd = mkstemp(file);
    ASSERT_GE(fd, 0);
    close(fd);
    for (const viewer_case &c : viewer_cases) {
        std::FILE *f = std::fopen(file, "w");
        ASSERT_NE(f, nullptr);
        std::fputs(c.script, f);
        std::fclose(f);
        EXPECT_EQ(posix_start_text_viewer(file, c.launcher), c.started) << c.name;
    }
    unlink(file);
    // Children of the program are still reaped by whoever started them.
    struct sigaction sa;
    ASSERT_EQ(sigaction(SIGCHLD, nullptr, &sa), 0);
    EXPECT_NE(sa.sa_handler, SIG_IGN);
}

}  // namespace
