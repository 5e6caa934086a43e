// The system queries that read the machine itself: the kind of a FUSE file
// system from the mount table.
#include <gtest/gtest.h>

#include <string>

#include "posix_system.h"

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

}  // namespace
