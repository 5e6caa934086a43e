/*
 * Holds the installed backend and the helpers every backend shares: the save dialog's overwrite
 * question, conversion between pixels and dialog units with fixed 6 x 13 cells, and the placing of
 * a dialog on the screen.
 */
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

// Rounded to nearest: dialog_units_x(10) = (60 + 2) / 4 = 15 pixels. The reverse rounds up: 7
// pixels give (28 + 5) / 6 = 5 units.
int dialog_units_x(int v) { return (v * 6 + 2) / 4; }
int dialog_units_y(int v) { return (v * 13 + 4) / 8; }
int dialog_units_from_px_x(int px) { return (px * 4 + 5) / 6; }
int dialog_units_from_px_y(int px) { return (px * 8 + 12) / 13; }

point place_dialog(const dialog_template &tpl, int cx, int cy, const ctl_rect &owner, const ctl_rect &screen)
{
    int x, y;
    if (tpl.x == DLG_CENTRED) {
        x = owner.x + (owner.cx - cx) / 2;
        y = owner.y + (owner.cy - cy) / 2;
    } else {
        x = owner.x + dialog_units_x(tpl.x);
        y = owner.y + dialog_units_y(tpl.y);
    }
    // The right and bottom edges are pulled in first and the left and top last, so a dialog larger
    // than the screen ends up at the screen's origin.
    if (x > screen.x + screen.cx - cx)
        x = screen.x + screen.cx - cx;
    if (y > screen.y + screen.cy - cy)
        y = screen.y + screen.cy - cy;
    if (x < screen.x)
        x = screen.x;
    if (y < screen.y)
        y = screen.y;
    return {x, y};
}
