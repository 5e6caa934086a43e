// Prints, for every registered program and both languages, what its real
// window should show: one tab-separated line
//   NAME LANG TITLE CLIENT_WIDTH CLIENT_HEIGHT CALC_ID CALC_X CALC_Y
//   ABOUT_X ABOUT_Y ABOUT_CAPTION EXIT_X EXIT_Y
// with LANG "en" or "ja" and the buttons' centres in client coordinates.
// A window whose label column is measured at start is measured here the same
// way, in the real fonts, so it needs the X display the programs run on.
#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdio>

#include "dialogs.h"
#include "fltk_canvas.h"
#include "fltk_platform.h"
#include "program_table.h"
#include "shell_state.h"
#include "window.h"

namespace {

// The window's frame: the client area lies inside a 3-pixel border all
// round, under the caption (which cyBelowCaption leaves out).
constexpr int FRAME = 3;

int measure_label_column(const calculator_desc &d)
{
    if (!d.window.pfnLabelColumnWidth)
        return 0;
    Fl_Offscreen off = fl_create_offscreen(16, 16);
    fl_begin_offscreen(off);
    if (!fl_gc)
        fl_gc = XCreateGC(fl_display, off, 0, nullptr);
    int w;
    {
        fltk_backend::FltkCanvas dc;
        w = d.window.pfnLabelColumnWidth(dc);
    }
    fl_end_offscreen();
    fl_delete_offscreen(off);
    return w;
}

// Centre of a button in client coordinates.
void centre(int id, const ctl_rect &rc, int &x, int &y)
{
    x = y = -1;
    if (!id)
        return;
    const ctl_rect r = do_place(rc);
    x = r.x + r.cx / 2;
    y = r.y + r.cy / 2;
}

}  // namespace

int main()
{
    fltk_backend::install_fltk_platform();
    fl_open_display();
    for (const program_entry *e = g_programs; e->name; ++e) {
        const calculator_desc &d = *e->desc;
        g_desc = &d;
        for (int jpn : {0, 1}) {
            bJpn = jpn;
            cxLabelColumn = measure_label_column(d);
            const int cx = (d.window.pfnLabelColumnWidth ? cxLabelColumn + 256 : d.window.cxWindow) - 2 * FRAME;
            const int cy = d.window.cyBelowCaption - 2 * FRAME;
            int calc_x, calc_y, about_x, about_y, exit_x, exit_y;
            centre(d.window.idCalculation, d.window.arcButton[3], calc_x, calc_y);
            centre(d.window.idAbout, d.window.arcButton[0], about_x, about_y);
            centre(d.window.idExit, d.window.arcButton[2], exit_x, exit_y);
            const dialog_template *about = do_find_template(jpn ? "ABOUT_DLG_J" : "ABOUT_DLG");
            std::printf("%s\t%s\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%s\t%d\t%d\n", e->name, jpn ? "ja" : "en",
                        do_lang(d.ltTitle), cx, cy, d.window.idCalculation, calc_x, calc_y, about_x, about_y,
                        about && about->caption ? about->caption : "", exit_x, exit_y);
        }
    }
    g_desc = nullptr;
    return 0;
}
