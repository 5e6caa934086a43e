#include "fltk_platform.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "fltk_canvas.h"
#include "fltk_controls.h"
#include "fltk_fonts.h"
#include "fltk_int_list.h"
#include "fltk_modal.h"
#include "fltk_system.h"
#include "posix_system.h"

namespace fltk_backend {

namespace {

// The frame a Windows window of this kind has around its client area, and
// its caption: the programs give window sizes with them included.
constexpr int kFrame = 3;
constexpr int kCaption = 19;

const color kFace = rgb(192, 192, 192);
const color kText = rgb(0, 0, 0);

color fltk_shade(Fl_Color c)
{
    unsigned char r, g, b;
    Fl::get_color(c, r, g, b);
    return rgb(r, g, b);
}

class FltkPlatform;

// The main window: the button face, the program's painting, the controls.
// Esc does not close it; Tab and the arrow keys move no focus (keys the
// focused control did not use end here). Until a control has had the focus
// (the program gave none at start) the window keeps it itself rather than
// handing it to its first control.
class MainWindow : public Fl_Window {
public:
    MainWindow(int X, int Y, int W, int H, FltkPlatform &p) : Fl_Window(X, Y, W, H), p_(p) {}
    void draw() override;
    int handle(int e) override
    {
        Fl_Widget *f = Fl::focus();
        if (f && f != this && contains(f)) child_had_focus_ = true;
        if (e == FL_FOCUS && !child_had_focus_) return 1;
        if (e == FL_KEYBOARD || e == FL_SHORTCUT) {
            switch (Fl::event_key()) {
            case FL_Tab:
            case FL_Left:
            case FL_Right:
            case FL_Up:
            case FL_Down:
                return 1;
            }
        }
        return Fl_Window::handle(e);
    }

private:
    FltkPlatform &p_;
    bool child_had_focus_ = false;
};

class FltkPlatform : public Platform {
public:
    FltkPlatform() : controls_([this](int id) { command(id); }) {}

    // --- Main window -------------------------------------------------------
    int caption_height() override { return kCaption; }
    void screen_size(int &cx, int &cy) override
    {
        fl_open_display();
        int x, y;
        Fl::screen_xywh(x, y, cx, cy, 0);
    }
    bool create_main_window(const char *class_name, const char *name, int x, int y, int cx, int cy,
                            window_proc_fn proc) override
    {
        fl_open_display();
        Fl::visual(FL_RGB);
        Fl::background(192, 192, 192);
        Fl::foreground(0, 0, 0);
        Fl::add_system_handler(drop_stale_input, this);
        proc_ = proc;
        int X, Y, W, H;
        client_of(x, y, cx, cy, X, Y, W, H);
        win_ = new MainWindow(X, Y, W, H, *this);
        win_->end();
        win_->copy_label(name);
        win_->xclass(class_name);
        win_->size_range(W, H, W, H);
        win_->callback(close_requested, this);
        win_->color(FL_BACKGROUND_COLOR);
        window_message m{};
        m.msg = WMSG_CREATE;
        proc_(m);
        return true;
    }
    void show_main_window() override
    {
        if (!win_) return;
        win_->show();
        x_set_legacy_names(fl_xid(win_), win_->label());
        win_->wait_for_expose();
        Fl::flush();
    }
    void destroy_main_window() override
    {
        if (!win_) return;
        window_message m{};
        m.msg = WMSG_DESTROY;
        proc_(m);
        if (win_) {
            win_->hide();
            Fl::delete_widget(win_);
            win_ = nullptr;
        }
    }
    void send_close() override
    {
        window_message m{};
        m.msg = WMSG_CLOSE;
        if (!proc_(m)) destroy_main_window();
    }
    void set_window_title(const char *title) override
    {
        if (!win_) return;
        win_->copy_label(title);
        if (win_->shown()) x_set_legacy_names(fl_xid(win_), win_->label());
    }
    void move_main_window(int x, int y, int cx, int cy) override
    {
        if (!win_) return;
        int X, Y, W, H;
        client_of(x, y, cx, cy, X, Y, W, H);
        win_->size_range(W, H, W, H);
        win_->resize(X, Y, W, H);
    }
    int run_message_loop() override
    {
        while (!quit_) {
            if (!Fl::first_window() && pending_.empty()) break;
            Fl::wait();
        }
        if (win_) win_->hide();
        return quit_code_;
    }
    void post_quit(int code) override
    {
        quit_ = true;
        quit_code_ = code;
    }
    void post_user_message(int k) override
    {
        pending_.push_back(k);
        Fl::add_timeout(0.0, deliver_posted, this);
    }

    color sys_color_text() override { return kText; }
    color sys_color_face() override { return kFace; }
    // The shades FLTK's own sunken frames are drawn in.
    color sys_color_shadow() override { return fltk_shade(FL_DARK3); }
    color sys_color_highlight() override { return fltk_shade(FL_LIGHT3); }

    void invalidate(const area_rect *r, bool) override
    {
        if (!win_) return;
        if (!r)
            win_->damage(FL_DAMAGE_ALL);
        else if (r->right > r->left && r->bottom > r->top)
            win_->damage(FL_DAMAGE_ALL, r->left, r->top, r->right - r->left, r->bottom - r->top);
    }
    void update_window() override
    {
        if (win_ && win_->shown()) Fl::flush();
    }
    Canvas &window_canvas() override
    {
        // Before the window is on the screen the painting goes nowhere.
        if (win_ && win_->shown()) {
            win_->make_current();
            offscreen_ = 0;
        } else {
            fl_open_display();
            offscreen_ = fl_create_offscreen(win_ ? win_->w() : 1, win_ ? win_->h() : 1);
            saved_window_ = fl_window;
            fl_window = offscreen_;
            if (!fl_gc) fl_gc = XCreateGC(fl_display, offscreen_, 0, nullptr);
            fl_push_no_clip();
        }
        direct_.reset();
        return direct_;
    }
    void release_window_canvas(Canvas &) override
    {
        direct_.reset();
        if (offscreen_) {
            fl_pop_clip();
            fl_window = saved_window_;
            fl_delete_offscreen(offscreen_);
            offscreen_ = 0;
        }
        XFlush(fl_display);
    }

    // --- Child controls ----------------------------------------------------
    void create_control(ctl_kind_platform kind, int id, const ctl_rect &rc) override
    {
        if (!win_) return;
        win_->begin();
        Fl_Widget *w = nullptr;
        ControlSet::kind k = ControlSet::K_OTHER;
        switch (kind) {
        case PCTL_EDIT:
            w = new EditBox(rc.x, rc.y, rc.cx, rc.cy, [this, id]() { command(id); });
            k = ControlSet::K_EDIT;
            break;
        case PCTL_RESULT_EDIT:
            w = new ResultBox(rc.x, rc.y, rc.cx, rc.cy);
            k = ControlSet::K_RESULT;
            break;
        case PCTL_BUTTON:
            w = new PushButton(rc.x, rc.y, rc.cx, rc.cy, false, false);
            k = ControlSet::K_BUTTON;
            break;
        case PCTL_CHECKBOX:
        case PCTL_RADIO:
            w = make_mark_button(kind == PCTL_RADIO, rc.x, rc.y, rc.cx, rc.cy);
            k = kind == PCTL_RADIO ? ControlSet::K_RADIO : ControlSet::K_CHECK;
            break;
        case PCTL_INT_COMBO: {
            int item_h = 14;
            window_message m{};
            m.msg = WMSG_MEASURE_ITEM;
            m.id = id;
            m.item_height = &item_h;
            proc_(m);
            w = new OwnerDrawList(
                rc.x, rc.y, rc.cx, rc.cy, item_h,
                [this, id](Canvas &dc, int item, const area_rect &r, bool, bool hot) {
                    draw_item_request req{};
                    req.id = id;
                    req.item = item;
                    req.action = ITEM_DRAW_ENTIRE;
                    req.selected = hot;
                    req.rc = r;
                    req.dc = &dc;
                    window_message m{};
                    m.msg = WMSG_DRAW_ITEM;
                    m.id = id;
                    m.item = &req;
                    proc_(m);
                },
                [this, id]() { command(id); });
            k = ControlSet::K_LIST;
            break;
        }
        }
        win_->end();
        if (!w) return;
        if (k == ControlSet::K_BUTTON || k == ControlSet::K_CHECK || k == ControlSet::K_RADIO)
            w->callback(clicked, new click_data{this, id});
        controls_.add(id, k, w);
        w->redraw();
    }
    void set_control_font(int id, const font_desc &font) override { controls_.set_font(id, font); }
    Controls &main_controls() override { return controls_; }
    void show_control(int id, bool show) override
    {
        // Fl_Widget::show takes no focus and leaves the window where it is.
        if (Fl_Widget *w = controls_.widget(id)) {
            if (show)
                w->show();
            else
                w->hide();
            if (win_) win_->redraw();
        }
    }
    bool control_shown(int id) override
    {
        Fl_Widget *w = controls_.widget(id);
        return w && w->visible();
    }
    Controls &active_controls() override { return dialog_ ? *dialog_ : static_cast<Controls &>(controls_); }

    // --- Window state while a command runs ----------------------------------
    void set_cursor(cursor_kind c) override
    {
        if (!win_ || !win_->shown()) return;
        win_->cursor(c == CURSOR_WAIT ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT);
        XFlush(fl_display);
    }
    void set_topmost(bool on) override
    {
        if (!win_ || !win_->shown()) return;
        x_set_above(fl_xid(win_), on);
        raise_owned();
    }
    void bring_to_front() override
    {
        if (!win_ || !win_->shown()) return;
        x_activate(fl_xid(win_));
        raise_owned();
    }
    // Close greyed: the window manager is asked to withdraw it, and close
    // requests that still come are ignored, also those that wait unread
    // in the queue (the loop was blocked) when Close comes back.
    void enable_close_item(bool on) override
    {
        if (win_ && win_->shown()) {
            if (on && !close_enabled_) x_drop_close_requests(fl_xid(win_));
            x_offer_close(fl_xid(win_), on);
        }
        close_enabled_ = on;
    }
    bool screen_saver_active() override { return x_screen_saver_active(); }
    bool set_screen_saver(bool on) override { return x_set_screen_saver(on); }
    bool esc_key_down() override { return poll_esc_key(); }
    void forget_esc_presses() override { fltk_backend::forget_esc_presses(); }

    // --- Messages and dialogs ------------------------------------------------
    int message_box(const char *text, const char *caption, unsigned flags) override
    {
        return show_message_box(text, caption, flags, jpn_, win_);
    }
    void set_ui_japanese(bool jpn) override
    {
        jpn_ = jpn;
        // FLTK's own widgets (the save dialog) then need a face with the
        // Japanese glyphs.
        fl_open_display();
        if (jpn) {
            Fl::set_font(FL_HELVETICA, " IPAPGothic");
            Fl::set_font(FL_HELVETICA_BOLD, "BIPAPGothic");
        }
    }
    int save_dialog(const save_dialog_spec &req, char *path, std::size_t size, unsigned long *error) override
    {
        int r = run_save_dialog(req, path, size, jpn_, win_);
        if (r == SAVE_ERROR && error) *error = 0x3003;  // the name does not fit the buffer
        return r;
    }
    int run_dialog(const dialog_template &tpl, dlg_proc_fn proc) override
    {
        Dialog *outer = dialog_;
        int r = run_template_dialog(
            tpl, proc, win_, [this](int k) { post_user_message(k); },
            [this, outer](Controls *c) { dialog_ = c ? static_cast<Dialog *>(c) : outer; });
        dialog_ = outer;
        return r;
    }

    // --- System -------------------------------------------------------------
    const char *message_locale() override { return posix_message_locale(); }
    int registry_read(const char *, const char *, char *buf, int size) override
    {
        if (buf && size > 0) buf[0] = '\0';
        return REG_NO_KEY;
    }
    int program_file_path(const char *exe_name, char *buf, int size) override
    {
        return posix_program_file_path(exe_name, buf, size);
    }
    bool file_exists(const char *path) override { return posix_file_exists(path); }
    bool free_space(const char *path, std::uint64_t *bytes) override { return posix_free_space(path, bytes); }
    drive_kind drive_kind_of(const char *path) override { return posix_drive_kind(path); }
    bool start_text_viewer(const char *path) override { return posix_start_text_viewer(path); }
    std::uint32_t tick_count() override { return posix_tick_count(); }
    void sleep_ms(int ms) override
    {
        // What was drawn reaches the screen before the pause.
        if (win_ && win_->shown()) XFlush(fl_display);
        posix_sleep_ms(ms);
    }
    bool find_window(const char *title) override { return x_find_window(title); }

    // --- Inside the backend -------------------------------------------------
    void paint(Fl_Window &w)
    {
        FltkCanvas dc;
        dc.fill_rect({0, 0, w.w(), w.h()}, kFace);
        window_message m{};
        m.msg = WMSG_PAINT;
        m.dc = &dc;
        proc_(m);
        dc.clear_clip();
    }

private:
    struct click_data {
        FltkPlatform *p;
        int id;
    };
    // The windows the main window owns (an open message box or dialog)
    // stay above it.
    void raise_owned()
    {
        for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w))
            if (w != win_ && w->shown()) XRaiseWindow(fl_display, fl_xid(w));
        XFlush(fl_display);
    }

    void client_of(int x, int y, int cx, int cy, int &X, int &Y, int &W, int &H)
    {
        X = x + kFrame;
        Y = y + kCaption + kFrame;
        W = cx - 2 * kFrame;
        H = cy - kCaption - 2 * kFrame;
        if (W < 1) W = 1;
        if (H < 1) H = 1;
    }

    // A command from a control. When the outermost command ends, the
    // presses of buttons and keys that arrived while it ran are dropped
    // (except typing into an enabled edit): the busy window of the
    // original never saw them. They are the events queued at that moment;
    // the loop drops them as it comes to them, so that a press in progress
    // (whose release is still queued) completes normally.
    void command(int id)
    {
        if (!proc_) return;
        depth_++;
        window_message m{};
        m.msg = WMSG_COMMAND;
        m.id = id;
        proc_(m);
        depth_--;
        if (depth_ == 0 && win_ && win_->shown()) {
            XSync(fl_display, False);
            stale_ = XEventsQueued(fl_display, QueuedAlready);
        }
    }

    static int drop_stale_input(void *event, void *data)
    {
        FltkPlatform *self = static_cast<FltkPlatform *>(data);
        XEvent *xe = static_cast<XEvent *>(event);
        // Keys typed into another window while a modal one is up (such as
        // Esc held to stop a tabulation, still queued for the main window)
        // are not the modal window's: they never answer a message box.
        if ((xe->type == KeyPress || xe->type == KeyRelease) && Fl::modal() && Fl::modal()->shown() &&
            xe->xkey.window != fl_xid(Fl::modal()))
            return 1;
        if (self->stale_ <= 0) return 0;
        self->stale_--;
        switch (xe->type) {
        case ButtonPress:
            return 1;
        case KeyPress: {
            Fl_Widget *f = Fl::focus();
            bool typing = f && dynamic_cast<EditBox *>(f) && f->active_r();
            return typing ? 0 : 1;
        }
        }
        return 0;
    }

    static void clicked(Fl_Widget *, void *p)
    {
        click_data *d = static_cast<click_data *>(p);
        d->p->command(d->id);
    }

    static void close_requested(Fl_Widget *, void *p)
    {
        FltkPlatform *self = static_cast<FltkPlatform *>(p);
        // Esc reaches the window as a shortcut nobody took: the main window
        // stays.
        if (Fl::event() == FL_SHORTCUT || Fl::event() == FL_KEYBOARD) return;
        if (!self->close_enabled_) return;
        self->send_close();
    }

    static void deliver_posted(void *p)
    {
        FltkPlatform *self = static_cast<FltkPlatform *>(p);
        if (self->pending_.empty()) return;
        int k = self->pending_.front();
        self->pending_.pop_front();
        if (!self->win_) return;
        window_message m{};
        m.msg = WMSG_USER;
        m.user = k;
        self->proc_(m);
    }

    window_proc_fn proc_ = nullptr;
    MainWindow *win_ = nullptr;
    ControlSet controls_;
    Dialog *dialog_ = nullptr;
    FltkCanvas direct_;
    Fl_Offscreen offscreen_ = 0;
    Window saved_window_ = 0;
    std::deque<int> pending_;
    bool quit_ = false;
    int quit_code_ = 0;
    bool close_enabled_ = true;
    bool jpn_ = false;
    int stale_ = 0;
    int depth_ = 0;
};

void MainWindow::draw()
{
    if (damage() & ~FL_DAMAGE_CHILD) p_.paint(*this);
    draw_children();
}

}  // namespace

Platform &install_fltk_platform()
{
    static FltkPlatform backend;
    set_platform(&backend);
    return backend;
}

}  // namespace fltk_backend
