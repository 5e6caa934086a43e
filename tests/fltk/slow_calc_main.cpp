// The shell's test calculator in a real window, made for the window tests:
// its kernel takes 1.5 seconds, and before it sleeps it reads the "In
// Process" box back from the X server, as any other program would see the
// screen while the loop is blocked; its integer list holds 1 ... 10001.
// At the end it prints the number of red pixels it saw in the box.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <unistd.h>

#include <cstdio>

#include "fltk_platform.h"
#include "program.h"
#include "test_calc.h"

namespace {

int g_red_pixels = -1;
calculator_desc g_slow;
input_desc g_inputs[MAX_INPUTS];

void do_calc_slow()
{
    Fl_Window *w = Fl::first_window();
    XSync(fl_display, False);
    if (Display *other = XOpenDisplay(nullptr)) {
        const area_rect &r = g_slow.inProcess.rcInProcess;
        XImage *img = XGetImage(other, fl_xid(w), r.left, r.top, r.right - r.left, r.bottom - r.top,
                                AllPlanes, ZPixmap);
        if (img) {
            g_red_pixels = 0;
            for (int y = 0; y < img->height; y++)
                for (int x = 0; x < img->width; x++)
                    if ((XGetPixel(img, x, y) & 0xffffff) == 0xff0000) g_red_pixels++;
            XDestroyImage(img);
        }
        XCloseDisplay(other);
    }
    usleep(1500 * 1000);
    desc_TESTCALC.calc.apfnKernel[0]();
}

}  // namespace

int main()
{
    g_slow = desc_TESTCALC;
    for (int i = 0; i < std::ssize(g_slow.aInput); i++) g_inputs[i] = g_slow.aInput[i];
    for (int i = 0; i < std::ssize(g_slow.aInput); i++)
        if (g_inputs[i].nCtlKind == CTL_INT_COMBO) g_inputs[i].nLast = 10001;
    g_slow.aInput = std::span(g_inputs, g_slow.aInput.size());
    g_slow.calc.apfnKernel[0] = do_calc_slow;
    fltk_backend::install_fltk_platform();
    int rc = run_program(g_slow);
    std::printf("in-process red pixels: %d\n", g_red_pixels);
    return rc;
}
