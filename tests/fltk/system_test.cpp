// What the backend asks of the X server: the screen saver switched off and
// on, a top-level window found by its title, Close withdrawn through the
// window manager's hints. Runs on a real display (Xvfb in the tests).
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include "fltk_system.h"

namespace {

long motif_functions(Window w)
{
    Atom hints = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char *data = nullptr;
    long functions = -1;
    if (XGetWindowProperty(fl_display, w, hints, 0, 5, False, hints, &type, &format, &n, &after, &data) ==
            Success &&
        data) {
        if (n >= 2) functions = reinterpret_cast<long *>(data)[1];
        XFree(data);
    }
    return functions;
}

}  // namespace

TEST(XServer, ScreenSaverOffAndBackOnWithItsTimeout)
{
    fl_open_display();
    int timeout, interval, blanking, exposures;
    XSetScreenSaver(fl_display, 600, 600, DefaultBlanking, DefaultExposures);
    ASSERT_TRUE(fltk_backend::x_screen_saver_active());
    EXPECT_TRUE(fltk_backend::x_set_screen_saver(false));
    EXPECT_FALSE(fltk_backend::x_screen_saver_active());
    EXPECT_TRUE(fltk_backend::x_set_screen_saver(true));
    EXPECT_TRUE(fltk_backend::x_screen_saver_active());
    XGetScreenSaver(fl_display, &timeout, &interval, &blanking, &exposures);
    EXPECT_EQ(timeout, 600);
}

TEST(XServer, FindsATopLevelWindowByItsExactTitle)
{
    fl_open_display();
    EXPECT_FALSE(fltk_backend::x_find_window("正規分布積分"));
    Fl_Window w(50, 50, 100, 60);
    w.label("正規分布積分");
    w.end();
    w.show();
    w.wait_for_expose();
    XSync(fl_display, False);
    EXPECT_TRUE(fltk_backend::x_find_window("正規分布積分"));
    EXPECT_FALSE(fltk_backend::x_find_window("正規分布"));
    EXPECT_FALSE(fltk_backend::x_find_window("Normal Distribution Integral"));
    w.hide();
}

TEST(XServer, CloseIsWithdrawnAndOfferedAgain)
{
    fl_open_display();
    constexpr long kFuncAll = 1, kFuncClose = 32;
    Fl_Window w(50, 50, 100, 60, "close");
    w.end();
    w.size_range(100, 60, 100, 60);
    w.show();
    w.wait_for_expose();
    fltk_backend::x_offer_close(fl_xid(&w), false);
    long f = motif_functions(fl_xid(&w));
    ASSERT_NE(f, -1);
    // With "all" set, the other bits are the functions left out.
    EXPECT_EQ(f & (kFuncAll | kFuncClose), kFuncAll | kFuncClose);
    fltk_backend::x_offer_close(fl_xid(&w), true);
    f = motif_functions(fl_xid(&w));
    EXPECT_EQ(f & (kFuncAll | kFuncClose), kFuncAll);
    w.hide();
}
