#include "fltk_system.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <X11/Xutil.h>
#include <time.h>

#include <cstring>

namespace fltk_backend {

// --- Esc ----------------------------------------------------------------

namespace {

// The poll's own clock. Long kernels poll millions of times a run, so the
// reading must cost little: the coarse clock takes a few nanoseconds against
// some tens for the precise one, and its steps of a few milliseconds are fine
// for spacing key queries 5 ms apart (a press between two queries is found
// in the event queue anyway).
std::uint64_t now_us()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000u;
}

constexpr std::uint64_t kEscPollInterval_us = 5000;

struct esc_scan {
    KeyCode code;
    unsigned long first_serial;  // presses with an older serial do not count
    unsigned long last_serial;
    bool found;
};

// Looks at the queued events without taking any: an Esc press that came
// after the last one reported.
Bool note_esc_press(Display *, XEvent *ev, XPointer arg)
{
    esc_scan *s = reinterpret_cast<esc_scan *>(arg);
    if (ev->type == KeyPress && ev->xkey.keycode == s->code && ev->xany.serial >= s->first_serial) {
        s->found = true;
        if (ev->xany.serial > s->last_serial)
            s->last_serial = ev->xany.serial;
    }
    return False;
}

std::uint64_t esc_last_us = 0;
bool esc_last_state = false;
// Serial from which a queued press counts: past the last press reported, or
// past the moment presses were last forgotten.
unsigned long esc_first_serial = 0;

}  // namespace

bool poll_esc_key()
{
    std::uint64_t t = now_us();
    if (esc_last_us != 0 && t - esc_last_us < kEscPollInterval_us) return esc_last_state;
    esc_last_us = t;
    fl_open_display();
    bool down = Fl::get_key(FL_Escape) != 0;
    // A short press between two readings still counts once.
    esc_scan s{XKeysymToKeycode(fl_display, XK_Escape), esc_first_serial, 0, false};
    if (XEventsQueued(fl_display, QueuedAfterReading) > 0) {
        XEvent ev;
        XCheckIfEvent(fl_display, &ev, note_esc_press, reinterpret_cast<XPointer>(&s));
    }
    if (s.found)
        esc_first_serial = s.last_serial + 1;
    esc_last_state = down || s.found;
    return esc_last_state;
}

void forget_esc_presses()
{
    fl_open_display();
    // Every event generated before the server handled this round trip has a
    // serial below it; later ones carry its serial or more.
    XSync(fl_display, False);
    esc_first_serial = NextRequest(fl_display) - 1;
    esc_last_us = 0;
    esc_last_state = false;
}

// --- Screen saver ---------------------------------------------------------

namespace {
int g_saved_timeout = -1;
}

bool x_screen_saver_active()
{
    fl_open_display();
    int timeout, interval, blanking, exposures;
    XGetScreenSaver(fl_display, &timeout, &interval, &blanking, &exposures);
    return timeout > 0;
}

bool x_set_screen_saver(bool on)
{
    fl_open_display();
    int timeout, interval, blanking, exposures;
    XGetScreenSaver(fl_display, &timeout, &interval, &blanking, &exposures);
    if (!on) {
        if (timeout > 0) g_saved_timeout = timeout;
        XSetScreenSaver(fl_display, 0, interval, blanking, exposures);
    } else {
        // Back to the timeout we switched off (the server's default when
        // none was seen).
        XSetScreenSaver(fl_display, g_saved_timeout > 0 ? g_saved_timeout : -1, interval, blanking,
                        exposures);
    }
    XSync(fl_display, False);
    return x_screen_saver_active() == on;
}

// --- Windows of the display ----------------------------------------------

namespace {

bool title_is(Window w, const char *title)
{
    Atom net_name = XInternAtom(fl_display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(fl_display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char *data = nullptr;
    bool same = false;
    if (XGetWindowProperty(fl_display, w, net_name, 0, 1024, False, utf8, &type, &format, &n, &after, &data) ==
            Success &&
        data) {
        same = type == utf8 && std::strlen(title) == n && std::memcmp(data, title, n) == 0;
        XFree(data);
        if (same) return true;
    }
    // A window manager's frame or another client may carry only WM_NAME,
    // in STRING or COMPOUND_TEXT: compared after conversion to UTF-8.
    XTextProperty prop{};
    if (XGetWMName(fl_display, w, &prop) && prop.value) {
        char **list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(fl_display, &prop, &list, &count) >= Success && list) {
            same = count > 0 && std::strcmp(list[0], title) == 0;
            XFreeStringList(list);
        }
        XFree(prop.value);
    }
    return same;
}

bool search(Window w, const char *title, int depth)
{
    if (title_is(w, title)) return true;
    if (depth == 0) return false;
    Window root, parent, *kids = nullptr;
    unsigned n = 0;
    if (!XQueryTree(fl_display, w, &root, &parent, &kids, &n)) return false;
    bool found = false;
    for (unsigned i = 0; i < n && !found; i++) found = search(kids[i], title, depth - 1);
    if (kids) XFree(kids);
    return found;
}

void send_wm_state(Window w, const char *message, long a0, long a1, long a2)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(fl_display, message, False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = a0;
    ev.xclient.data.l[1] = a1;
    ev.xclient.data.l[2] = a2;
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &ev);
}

}  // namespace

bool x_find_window(const char *title)
{
    fl_open_display();
    // Top-level windows are children of the root, or of the frames a
    // window manager puts around them.
    return search(RootWindow(fl_display, fl_screen), title, 3);
}

void x_set_legacy_names(Window w, const char *title)
{
    if (!w) return;
    char *list[1] = {const_cast<char *>(title ? title : "")};
    XTextProperty prop{};
    // Xlib's own conversion from UTF-8, the same in every locale.
    if (Xutf8TextListToTextProperty(fl_display, list, 1, XStdICCTextStyle, &prop) < Success) return;
    XSetWMName(fl_display, w, &prop);
    XSetWMIconName(fl_display, w, &prop);
    XFree(prop.value);
    XFlush(fl_display);
}

void x_set_above(Window w, bool on)
{
    if (!w) return;
    send_wm_state(w, "_NET_WM_STATE", on ? 1 : 0, static_cast<long>(XInternAtom(fl_display, "_NET_WM_STATE_ABOVE", False)),
                  0);
    if (on) XRaiseWindow(fl_display, w);
    XFlush(fl_display);
}

void x_activate(Window w)
{
    if (!w) return;
    send_wm_state(w, "_NET_ACTIVE_WINDOW", 1, CurrentTime, 0);
    XRaiseWindow(fl_display, w);
    XFlush(fl_display);
}

namespace {
Bool is_close_request(Display *d, XEvent *ev, XPointer arg)
{
    return ev->type == ClientMessage && ev->xclient.window == *reinterpret_cast<Window *>(arg) &&
           ev->xclient.message_type == XInternAtom(d, "WM_PROTOCOLS", False) &&
           static_cast<Atom>(ev->xclient.data.l[0]) == XInternAtom(d, "WM_DELETE_WINDOW", False);
}
}  // namespace

bool x_drop_close_requests(Window w)
{
    XSync(fl_display, False);
    XEvent ev;
    bool any = false;
    while (XCheckIfEvent(fl_display, &ev, is_close_request, reinterpret_cast<XPointer>(&w))) any = true;
    return any;
}

void x_offer_close(Window w, bool on)
{
    if (!w) return;
    // _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
    // With MWM_FUNC_ALL set, the other function bits name what is left out.
    constexpr long kHintsFunctions = 1, kFuncAll = 1, kFuncClose = 32;
    Atom hints = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    long prop[5] = {0, 0, 0, 0, 0};
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(fl_display, w, hints, 0, 5, False, hints, &type, &format, &n, &after, &data) ==
            Success &&
        data) {
        for (unsigned long i = 0; i < n && i < 5; i++) prop[i] = reinterpret_cast<long *>(data)[i];
        XFree(data);
    }
    if (!(prop[0] & kHintsFunctions)) {
        prop[0] |= kHintsFunctions;
        prop[1] = kFuncAll;
    }
    if (prop[1] & kFuncAll)
        prop[1] = on ? (prop[1] & ~kFuncClose) : (prop[1] | kFuncClose);
    else
        prop[1] = on ? (prop[1] | kFuncClose) : (prop[1] & ~kFuncClose);
    XChangeProperty(fl_display, w, hints, hints, 32, PropModeReplace, reinterpret_cast<unsigned char *>(prop), 5);
    XFlush(fl_display);
}

}  // namespace fltk_backend
