// The exact test program in a real window: it types x, runs the exact
// Calculation of n = 16 (80 steps of 4 ms, about 320 ms; its 64 digits
// are shown without a question), and half-way
// through reads the progress bar back from the X server, as any other
// program sees the screen while the loop is blocked. It writes that
// screenshot to progress.ppm, prints the red pixels it counted in the bar's
// row and the bar's full width, and closes.
//
//   fltk_exact_calc OUTPUT_DIR
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdio>
#include <string>

#include "exact.h"
#include "exact_calc.h"
#include "fltk_platform.h"
#include "program.h"
#include "shell_state.h"
#include "window.h"

namespace {

calculator_desc g_desc_copy;
std::string g_dir = ".";
int g_red = -1, g_full = -1;

// Passes the kernel's steps on and takes the screenshot at the middle one.
class shooting_progress : public exact_progress {
public:
    explicit shooting_progress(exact_progress &inner) : inner_(inner) {}
    void step_done(double f) override
    {
        inner_.step_done(f);
        if (!shot_ && f >= 0.5) {
            shot_ = true;
            shoot();
        }
    }

private:
    void shoot()
    {
        Fl_Window *w = Fl::first_window();
        XSync(fl_display, False);
        Display *other = XOpenDisplay(nullptr);
        if (!other)
            return;
        const int y = g_desc_copy.inProcess.yProgress;
        XImage *img = XGetImage(other, fl_xid(w), 0, 0, w->w(), w->h(), AllPlanes, ZPixmap);
        if (img) {
            g_red = 0;
            for (int x = 0; x < img->width; x++)
                if ((XGetPixel(img, x, y + 7) & 0xffffff) == 0xff0000)
                    g_red++;
            std::FILE *f = std::fopen((g_dir + "/progress.ppm").c_str(), "wb");
            if (f) {
                std::fprintf(f, "P6\n%d %d\n255\n", img->width, img->height);
                for (int yy = 0; yy < img->height; yy++)
                    for (int x = 0; x < img->width; x++) {
                        unsigned long p = XGetPixel(img, x, yy);
                        std::fputc((int)(p >> 16) & 0xff, f);
                        std::fputc((int)(p >> 8) & 0xff, f);
                        std::fputc((int)p & 0xff, f);
                    }
                std::fclose(f);
            }
            XDestroyImage(img);
        }
        XCloseDisplay(other);
    }
    exact_progress &inner_;
    bool shot_ = false;
};

void do_calc_shooting(exact_progress &progress, esc_poll &poll)
{
    shooting_progress shooting(progress);
    desc_EXACTCALC.calc.apfnExactKernel[0](shooting, poll);
}

void start_run(void *)
{
    Platform &p = platform();
    p.main_controls().set_text(101, "2");
    p.main_controls().combo_select(112, 15);
    g_full = do_progress_width(1.0);
    window_message m{};
    m.msg = WMSG_COMMAND;
    m.id = g_desc_copy.window.idCalculation;
    main_window_proc(m);
    p.send_close();
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1)
        g_dir = argv[1];
    nExactStepMs = 4;
    g_desc_copy = desc_EXACTCALC;
    g_desc_copy.calc.apfnExactKernel[0] = do_calc_shooting;
    fltk_backend::install_fltk_platform();
    Fl::add_timeout(0.5, start_run);
    int rc = run_program(g_desc_copy);
    std::printf("bar red pixels: %d of %d\n", g_red, g_full);
    return rc;
}
