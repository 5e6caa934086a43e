#include "platform.h"

#include "posix_system.h"

namespace {
Platform *g_platform = nullptr;
}

void set_platform(Platform *p) { g_platform = p; }

Platform &platform() { return *g_platform; }

std::string overwrite_question(const char *path, bool jpn)
{
    std::string name = path ? path : "";
    std::size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    return name + (jpn ? " は既に存在します.\n置き換えますか?" : " already exists.\nDo you want to replace it?");
}

int Platform::reserve_file(int fd, std::uint64_t size) { return posix_reserve_file(fd, size); }
