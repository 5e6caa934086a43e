/*
 * Builds and runs a modal FLTK window from a dialog template. run_template_dialog makes one widget
 * per template control, registers each by id in the dialog's ControlSet, and routes clicks, edits
 * and list changes to the dialog procedure as command messages. After the procedure's init
 * message, lay_out measures the static texts again in the chosen font and moves the widgets and
 * the window to the laid-out places. command() drops every message while building_ is set. end()
 * records the result code and hides the window, which ends run_modal's loop and makes
 * run_template_dialog return that code.
 */
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <memory>
#include <vector>

#include "controls_over.h"
#include "dialog_layout.h"
#include "fltk_canvas.h"
#include "fltk_controls.h"
#include "fltk_fonts.h"
#include "fltk_modal.h"

namespace fltk_backend {

namespace {

// Shorthands that turn template coordinates (dialog units) into pixels, one per axis.
int du_x(int v) { return dialog_units_x(v); }
int du_y(int v) { return dialog_units_y(v); }

// Always 32 by 32 pixels whatever the template asks; lay_out only moves it and never resizes it.
class IconBox : public Fl_Box {
public:
    IconBox(int X, int Y) : Fl_Box(X, Y, 32, 32) {}
    void draw() override { draw_program_icon(x(), y()); }
};

// A static text: its lines wrapped to the box's width by the layout's rule
// (wrap_text), drawn from the top.
class StaticText : public Fl_Box {
public:
    StaticText(int X, int Y, int W, int H) : Fl_Box(X, Y, W, H) {}
    void draw() override
    {
        draw_box();
        // A missing or empty label draws only the box.
        if (!label() || !*label()) return;
        fl_font(labelfont(), labelsize());
        fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
        // wrap_text measures with the current FLTK font, so fl_font must be set first, as on the
        // line above.
        const std::vector<std::string> lines =
            wrap_text(label(), w(), [](const std::string &t) { return static_cast<int>(fl_width(t.c_str())); });
        // Only the horizontal bits count; the vertical place comes from stepping y0 one font
        // height per line.
        const Fl_Align h = align() & (FL_ALIGN_LEFT | FL_ALIGN_RIGHT);
        int y0 = y();
        for (const std::string &l : lines) {
            // FL_ALIGN_CENTER is the zero value, so a label with neither bit set (DSTYLE_CENTER)
            // is centred.
            fl_draw(l.c_str(), x(), y0, w(), fl_height(), h == FL_ALIGN_LEFT ? FL_ALIGN_LEFT : h == FL_ALIGN_RIGHT ? FL_ALIGN_RIGHT : FL_ALIGN_CENTER, nullptr, 0);
            y0 += fl_height();
        }
    }
};

// An etched group frame whose label sits over its top edge.
class GroupFrame : public Fl_Box {
public:
    GroupFrame(int X, int Y, int W, int H) : Fl_Box(X, Y, W, H) {}
    void draw() override
    {
        int ty = y() + labelsize() / 2;
        fl_color(FL_DARK3);
        // A dark rectangle and a white one offset by a pixel give the etched look.
        fl_rect(x(), ty, w() - 1, h() - (ty - y()) - 1);
        fl_color(FL_WHITE);
        fl_rect(x() + 1, ty + 1, w() - 1, h() - (ty - y()) - 1);
        if (label() && *label()) {
            fl_font(labelfont(), labelsize());
            // The label's background is 4 px wider than its text. Filling it with the window
            // colour erases the frame line behind the text, which starts 2 px in.
            int lw = static_cast<int>(fl_width(label())) + 4;
            fl_color(color());
            fl_rectf(x() + 6, y(), lw, labelsize() + 2);
            fl_color(FL_BLACK);
            fl_draw(label(), x() + 8, y(), lw, labelsize() + 2, FL_ALIGN_LEFT | FL_ALIGN_CENTER);
        }
    }
};

class FltkDialog;
// Callback data for a click. Each one is owned by the binds vector in run_template_dialog, which
// is declared before the window and so outlives the widgets that point at it.
struct click_binding {
    FltkDialog *dlg;
    int id;
};
void bind_click(Fl_Widget *w, FltkDialog &dlg, int id, std::vector<std::unique_ptr<click_binding>> &binds);

class FltkDialog : public ControlsOver<Dialog, ControlSet> {
public:
    // The ControlSet's own notifications take the same path as clicks: command(id).
    FltkDialog(dlg_proc_fn proc, std::function<void(int)> post)
        : ControlsOver(controls_), controls_([this](int id) { command(id); }), proc_(proc),
          post_(std::move(post))
    {
    }

    // building_ is cleared only after the last widget is made, so widget setup sends the procedure
    // nothing.
    void command(int id)
    {
        if (building_) return;
        proc_(*this, DLG_MSG_COMMAND, id);
    }
    // The procedure gets DLG_MSG_CLOSE first; if it returns zero, the close box acts as the Cancel
    // command.
    void close_box()
    {
        if (!proc_(*this, DLG_MSG_CLOSE, 0)) proc_(*this, DLG_MSG_COMMAND, DLG_ID_CANCEL);
    }

    // end() may come during DLG_MSG_INIT, before the window is shown. ended_ then keeps
    // run_template_dialog from entering the modal loop at all.
    void end(int code) override
    {
        code_ = code;
        ended_ = true;
        if (win_) win_->hide();
    }
    void post_user_message(int k) override { post_(k); }

    ControlSet controls_;
    dlg_proc_fn proc_;
    std::function<void(int)> post_;
    // Cleared before run_template_dialog returns, so a later end() touches no destroyed window.
    Fl_Window *win_ = nullptr;
    bool ended_ = false;
    bool building_ = true;
    // The value run_template_dialog returns; it stays 0 unless end() sets it.
    int code_ = 0;
};

// Each binding lives in its own heap allocation, so its address stays valid as callback data even
// when the vector reallocates.
void bind_click(Fl_Widget *w, FltkDialog &dlg, int id, std::vector<std::unique_ptr<click_binding>> &binds)
{
    binds.push_back(std::make_unique<click_binding>(click_binding{&dlg, id}));
    w->callback(
        [](Fl_Widget *, void *p) {
            click_binding *b = static_cast<click_binding *>(p);
            b->dlg->command(b->id);
        },
        binds.back().get());
}

// The dialog's frame: Esc reports the Cancel identifier, the Close box a
// close request, Enter presses the default button (or reports OK).
class DialogWindow : public Fl_Window {
public:
    DialogWindow(int W, int H, FltkDialog &dlg) : Fl_Window(W, H), dlg_(dlg)
    {
        // One callback serves both Esc and the close box, told apart by the current event. Esc
        // goes straight to Cancel and never reaches DLG_MSG_CLOSE.
        callback([](Fl_Widget *, void *p) {
            FltkDialog *d = static_cast<FltkDialog *>(p);
            if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape)
                d->command(DLG_ID_CANCEL);
            else
                d->close_box();
        }, &dlg);
    }
    int handle(int e) override
    {
        int r = Fl_Window::handle(e);
        // Enter reaches this only when no child took it. When a default button exists, the window
        // leaves Enter to that button.
        if (!r && e == FL_SHORTCUT && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) &&
            !has_default) {
            dlg_.command(DLG_ID_OK);
            return 1;
        }
        return r;
    }
    bool has_default = false;

private:
    FltkDialog &dlg_;
};

// The texts as the procedure left them, wrapped and given room
// (lay_out_dialog): the controls and the window take the laid-out places.
void lay_out(const dialog_template &tpl, FltkDialog &dlg, Fl_Window &win, const std::vector<Fl_Widget *> &widgets,
             Fl_Font face, Fl_Fontsize size)
{
    // lay_out_dialog_in_font measures with fl_width and fl_height, so the dialog's font must be
    // current.
    fl_font(face, size);
    // Gives the current label of each registered static control, group frames included, so texts
    // the procedure changed during DLG_MSG_INIT are the ones measured. Other ids give null.
    const laid_out_dialog laid = lay_out_dialog_in_font(tpl, [&](int id) -> const char * {
        Fl_Widget *w = dlg.controls_.widget(id);
        return w && dlg.controls_.kind_of(id) == ControlSet::K_STATIC ? w->label() : nullptr;
    });
    // laid.controls runs parallel to the template's controls; controls with no widget have null
    // entries and are skipped.
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const dialog_control &c = laid.controls[i];
        if (!widgets[i]) continue;
        // A list keeps its closed height (its rectangle's is the dropped
        // list's), the icon its size.
        if (c.kind == DCTL_ICON || c.kind == DCTL_COMBO)
            widgets[i]->position(du_x(c.x), du_y(c.y));
        else
            widgets[i]->resize(du_x(c.x), du_y(c.y), du_x(c.cx), du_y(c.cy));
    }
    win.size(du_x(laid.tpl.cx), du_y(laid.tpl.cy));
}

}  // namespace

// Measures in pixels with the current FLTK font and converts every measure to dialog units: text
// widths, the line height, and the room a check or radio mark takes.
laid_out_dialog lay_out_dialog_in_font(const dialog_template &tpl, const std::function<const char *(int id)> &texts)
{
    auto measure = [](const std::string &t) { return dialog_units_from_px_x(static_cast<int>(fl_width(t.c_str()))); };
    return lay_out_dialog(tpl, measure, dialog_units_from_px_y(fl_height()),
                          dialog_units_from_px_x(mark_button_room()), texts);
}

// The steps run in order: build the widgets, clear building_, on_open with the dialog,
// DLG_MSG_INIT, lay out, set focus, the modal loop, then on_open with null.
int run_template_dialog(const dialog_template &tpl, dlg_proc_fn proc, Fl_Window *owner,
                        const std::function<void(int)> &post, const std::function<void(Controls *)> &on_open)
{
    FltkDialog dlg(proc, post);
    std::vector<std::unique_ptr<click_binding>> binds;
    const font_desc font = dialog_font(tpl);
    Fl_Font face;
    Fl_Fontsize size;
    // The template's font is resolved once into an FLTK face and size, which every widget then
    // uses.
    widget_font(font, face, size);

    // Widgets made after this line join the window, its group being current, until win.end(). The
    // template size is provisional; lay_out resizes it.
    DialogWindow win(du_x(tpl.cx), du_y(tpl.cy), dlg);
    // Indexed like tpl.controls. An entry stays null for a kind that makes no widget.
    std::vector<Fl_Widget *> widgets(static_cast<std::size_t>(tpl.nControls), nullptr);
    dlg.win_ = &win;
    win.copy_label(tpl.caption);
    Fl_Widget *first_stop = nullptr;
    for (int i = 0; i < tpl.nControls; i++) {
        const dialog_control &c = tpl.controls[i];
        const int X = du_x(c.x), Y = du_y(c.y), W = du_x(c.cx), H = du_y(c.cy);
        const int id = c.id;
        Fl_Widget *w = nullptr;
        ControlSet::kind k = ControlSet::K_OTHER;
        bool stop = false;
        switch (c.kind) {
        case DCTL_STATIC: {
            Fl_Box *b = new StaticText(X, Y, W, H);
            Fl_Align a = FL_ALIGN_INSIDE | FL_ALIGN_TOP | FL_ALIGN_WRAP;
            // Centre takes precedence over right alignment; StaticText uses only these horizontal
            // bits.
            a |= (c.style & DSTYLE_CENTER) ? FL_ALIGN_CENTER : (c.style & DSTYLE_RIGHT) ? FL_ALIGN_RIGHT : FL_ALIGN_LEFT;
            b->align(a);
            w = b, k = ControlSet::K_STATIC;
            break;
        }
        case DCTL_EDIT: {
            EditBox *e = new EditBox(X, Y, W, H, [&dlg, id]() { dlg.command(id); }, true);
            e->textfont(face);
            e->textsize(size);
            if (c.style & DSTYLE_READONLY) e->readonly(1);
            w = e, k = ControlSet::K_EDIT, stop = true;
            break;
        }
        case DCTL_BUTTON: {
            bool def = c.style & DSTYLE_DEFAULT;
            PushButton *b = new PushButton(X, Y, W, H, def);
            // Tells the window to leave Enter to this button.
            if (def) win.has_default = true;
            bind_click(b, dlg, id, binds);
            w = b, k = ControlSet::K_BUTTON, stop = true;
            break;
        }
        case DCTL_COMBO: {
            // A plain list: the item's text, highlighted where the
            // pointer rests and in the focused closed face.
            OwnerDrawList *l = new OwnerDrawList(
                X, Y, W, H, font.height + 2,
                [&dlg, id, font](Canvas &dc, int item, const area_rect &rc, bool face, bool hot) {
                    // The widget is looked up at draw time, when it is registered. An unregistered
                    // list (negative id) draws nothing, and neither does item -1, the empty
                    // selection.
                    const OwnerDrawList *self = static_cast<const OwnerDrawList *>(dlg.controls_.widget(id));
                    if (!self || item < 0 || item >= self->count()) return;
                    // A row is marked while hot in the dropped list; the closed face is marked
                    // only while it has the focus.
                    bool mark = hot || (face && Fl::focus() == self);
                    dc.fill_rect(rc, mark ? rgb(0, 0, 128) : rgb(255, 255, 255));
                    dc.set_font(font);
                    dc.set_back_mode(BK_TRANSPARENT);
                    dc.set_text_color(mark ? rgb(255, 255, 255) : rgb(0, 0, 0));
                    // Text is inset 2 px from the left edge.
                    area_rect tr{rc.left + 2, rc.top, rc.right, rc.bottom};
                    dc.draw_text(self->item(item).c_str(), tr, TEXT_SINGLELINE | TEXT_VCENTER);
                },
                [&dlg, id]() { dlg.command(id); });
            w = l, k = ControlSet::K_LIST, stop = true;
            break;
        }
        case DCTL_CHECKBOX:
        case DCTL_RADIO: {
            Fl_Button *b = make_mark_button(c.kind == DCTL_RADIO, X, Y, W, H);
            bind_click(b, dlg, id, binds);
            w = b, k = c.kind == DCTL_RADIO ? ControlSet::K_RADIO : ControlSet::K_CHECK, stop = true;
            break;
        }
        case DCTL_GROUP: {
            GroupFrame *g = new GroupFrame(X, Y, W, H);
            // Registered as static, so lay_out measures its label like any other static text.
            w = g, k = ControlSet::K_STATIC;
            break;
        }
        case DCTL_ICON:
            w = new IconBox(X, Y);
            break;
        }
        // A kind the switch does not handle makes no widget and leaves its entry null.
        if (!w) continue;
        // Edits and lists do not get the template text as a label.
        if (k != ControlSet::K_EDIT && k != ControlSet::K_LIST && c.text) w->copy_label(c.text);
        w->labelfont(face);
        w->labelsize(size);
        if (c.style & DSTYLE_DISABLED) w->deactivate();
        // Controls that are not tab stops are taken out of keyboard focus navigation.
        if (!stop) w->clear_visible_focus();
        // The first enabled tab stop in template order gets the initial focus.
        if (stop && !first_stop && !(c.style & DSTYLE_DISABLED)) first_stop = w;
        // Controls with negative ids are never registered, so the procedure cannot reach them by
        // id.
        if (id >= 0) dlg.controls_.add(id, k, w);
        widgets[static_cast<std::size_t>(i)] = w;
    }
    win.end();
    dlg.building_ = false;
    on_open(&dlg);
    // A zero result skips the default focus below.
    int r = proc(dlg, DLG_MSG_INIT, 0);
    lay_out(tpl, dlg, win, widgets, face, size);
    // The first control that takes the focus gets it, an edit with its
    // text selected, so that typing replaces it.
    if (r && first_stop && !dlg.ended_) {
        first_stop->take_focus();
        // Puts the cursor after the last character and the mark at the start.
        if (EditBox *e = dynamic_cast<EditBox *>(first_stop)) e->position(e->size(), 0);
    }
    // A dialog that ended during DLG_MSG_INIT is never shown.
    if (!dlg.ended_) run_modal(&win, owner, &tpl);
    on_open(nullptr);
    dlg.win_ = nullptr;
    return dlg.code_;
}

}  // namespace fltk_backend
