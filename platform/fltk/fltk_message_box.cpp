#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <vector>

#include "fltk_controls.h"
#include "fltk_fonts.h"
#include "fltk_modal.h"
#include "fltk_system.h"

namespace fltk_backend {

void run_modal(Fl_Window *w, Fl_Window *owner, const dialog_template *tpl)
{
    int X, Y, W, H;
    if (owner && owner->shown()) {
        X = owner->x(), Y = owner->y(), W = owner->w(), H = owner->h();
    } else {
        Fl::screen_xywh(X, Y, W, H, 0);
    }
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh, X + W / 2, Y + H / 2);
    const dialog_template centred{};
    const point at = place_dialog(tpl ? *tpl : centred, w->w(), w->h(), {X, Y, W, H}, {sx, sy, sw, sh});
    w->position(at.x, at.y);
    // The keyboard follows from our window that has it to the modal window
    // and back (without a window manager nobody else moves it).
    Window focus = 0;
    int revert;
    XGetInputFocus(fl_display, &focus, &revert);
    Fl_Window *had_focus = nullptr;
    for (Fl_Window *o = Fl::first_window(); o; o = Fl::next_window(o))
        if (o->shown() && fl_xid(o) == focus) had_focus = o;
    const bool owner_focused = had_focus != nullptr;
    w->set_modal();
    w->show();
    // FLTK sends no click to another window of the program, nor the
    // keyboard focus, while its modal window is up; the key filter of the
    // main loop drops keys typed into the others. FLTK notes a window as
    // its modal one only when it creates its X window, and a control that
    // took the focus while the window was built (the first button of a
    // message box, the first edit of a dialog) had it created then, before
    // it was marked modal: show() merely maps it. So it is noted here.
    // When it is hidden FLTK hands the part back to the modal window below
    // it (a dialog under a message box), or to none.
    if (Fl::modal() != w) Fl::modal_ = w;
    x_set_legacy_names(fl_xid(w), w->label());
    // Owned by the main window: the window manager keeps it above it.
    if (owner && owner->shown()) XSetTransientForHint(fl_display, fl_xid(w), fl_xid(owner));
    if (owner_focused) {
        w->wait_for_expose();
        if (w->shown()) XSetInputFocus(fl_display, fl_xid(w), RevertToParent, CurrentTime);
    }
    while (w->shown()) Fl::wait();
    if (had_focus && had_focus->shown())
        XSetInputFocus(fl_display, fl_xid(had_focus), RevertToParent, CurrentTime);
}

void draw_program_icon(int x, int y)
{
    // A calculator: a grey case, a display and a grid of keys.
    fl_color(fl_rgb_color(64, 64, 96));
    fl_rectf(x + 4, y + 1, 24, 30);
    fl_color(fl_rgb_color(200, 230, 200));
    fl_rectf(x + 7, y + 4, 18, 7);
    fl_color(FL_WHITE);
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 3; c++) fl_rectf(x + 7 + c * 7, y + 14 + r * 4, 4, 3);
}

namespace {

// The icons of message boxes.
class MessageIcon : public Fl_Box {
public:
    MessageIcon(int X, int Y, unsigned flags) : Fl_Box(X, Y, 32, 32), flags_(flags) {}
    void draw() override
    {
        int x0 = x(), y0 = y();
        fl_font(FL_HELVETICA_BOLD, 22);
        if (flags_ & MB_ICON_ERROR) {
            fl_color(FL_RED);
            fl_pie(x0, y0, 32, 32, 0, 360);
            fl_color(FL_WHITE);
            fl_line_style(FL_SOLID, 4);
            fl_line(x0 + 10, y0 + 10, x0 + 21, y0 + 21);
            fl_line(x0 + 21, y0 + 10, x0 + 10, y0 + 21);
            fl_line_style(0);
        } else if (flags_ & MB_ICON_WARNING) {
            fl_color(fl_rgb_color(255, 210, 0));
            fl_polygon(x0 + 16, y0 + 1, x0 + 31, y0 + 30, x0 + 1, y0 + 30);
            fl_color(FL_BLACK);
            fl_loop(x0 + 16, y0 + 1, x0 + 31, y0 + 30, x0 + 1, y0 + 30);
            fl_draw("!", x0, y0 + 6, 32, 24, FL_ALIGN_CENTER);
        } else if (flags_ & (MB_ICON_INFORMATION | MB_ICON_QUESTION)) {
            fl_color(FL_WHITE);
            fl_pie(x0, y0, 32, 32, 0, 360);
            fl_color(FL_BLACK);
            fl_arc(x0, y0, 32, 32, 0, 360);
            fl_color(FL_BLUE);
            fl_draw(flags_ & MB_ICON_QUESTION ? "?" : "i", x0, y0, 32, 32, FL_ALIGN_CENTER);
        }
    }

private:
    unsigned flags_;
};

}  // namespace

int show_message_box(const char *text, const char *caption, unsigned flags, bool jpn, Fl_Window *owner)
{
    const bool yesno = flags & MB_BUTTONS_YESNO;
    const bool icon = flags & (MB_ICON_ERROR | MB_ICON_WARNING | MB_ICON_INFORMATION | MB_ICON_QUESTION);
    Fl_Font face;
    Fl_Fontsize size;
    widget_font(language_font(jpn, 13, 400), face, size);

    int tw = 0, th = 0;
    fl_font(face, size);
    fl_measure(text, tw, th, 0);
    const int margin = 12, bw = 75, bh = 23, gap = 6;
    const int left = margin + (icon ? 32 + margin : 0);
    const int nb = yesno ? 2 : 1;
    int W = left + tw + margin;
    if (W < nb * bw + (nb - 1) * gap + 2 * margin) W = nb * bw + (nb - 1) * gap + 2 * margin;
    int body = th > 32 ? th : 32;
    int H = margin + body + margin + bh + margin;

    int answer = yesno ? MB_ANSWER_NO : MB_ANSWER_OK;
    struct state {
        Fl_Window *win;
        int *answer;
    };
    Fl_Window win(W, H);
    win.copy_label(caption);
    if (icon) new MessageIcon(margin, margin, flags);
    Fl_Box *msg = new Fl_Box(left, margin + (body - th) / 2, tw, th);
    msg->copy_label(text);
    msg->labelfont(face);
    msg->labelsize(size);
    msg->align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE);

    struct choice {
        int answer;
        state *st;
    };
    state st{&win, &answer};
    std::vector<choice> choices;
    choices.reserve(2);
    const char *labels[2];
    int answers[2];
    if (yesno) {
        labels[0] = jpn ? "はい" : "Yes", answers[0] = MB_ANSWER_YES;
        labels[1] = jpn ? "いいえ" : "No", answers[1] = MB_ANSWER_NO;
    } else {
        labels[0] = "OK", answers[0] = MB_ANSWER_OK;
    }
    int bx = (W - (nb * bw + (nb - 1) * gap)) / 2;
    PushButton *first = nullptr;
    for (int i = 0; i < nb; i++) {
        choices.push_back({answers[i], &st});
        PushButton *b = new PushButton(bx + i * (bw + gap), H - margin - bh, bw, bh, i == 0);
        b->copy_label(labels[i]);
        b->labelfont(face);
        b->labelsize(size);
        b->callback(
            [](Fl_Widget *, void *p) {
                choice *c = static_cast<choice *>(p);
                *c->st->answer = c->answer;
                c->st->win->hide();
            },
            &choices.back());
        if (i == 0) first = b;
    }
    win.end();
    // Esc and the Close box answer an OK box; a Yes/No box has no answer
    // for them and stays.
    if (yesno)
        win.callback([](Fl_Widget *, void *) {});
    else
        win.callback([](Fl_Widget *w, void *) { w->hide(); });
    first->take_focus();
    run_modal(&win, (flags & MB_NO_OWNER) ? nullptr : owner);
    return answer;
}

}  // namespace fltk_backend
