/*
 * Builds the FLTK widgets behind the program's controls and the ControlSet that reaches them by
 * identifier. EditBox reports each change of text and of focus through its notify function;
 * ResultBox draws fixed, right-aligned grey text; PushButton presses on Enter as the focused or
 * the default button; the mark buttons draw a fixed-size mark with the caption beside it.
 * ControlSet keeps each widget with its kind and casts a widget only after checking that kind, and
 * an unknown identifier reads as empty, 0 or -1.
 */
#include "fltk_controls.h"

#include <FL/Fl.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_draw.H>

#include <cstring>

#include "fltk_fonts.h"

namespace fltk_backend {

EditBox::EditBox(int X, int Y, int W, int H, std::function<void()> notify, bool tab_travel)
    : Fl_Input(X, Y, W, H), notify_(std::move(notify)), tab_travel_(tab_travel)
{
    box(FL_DOWN_BOX);
    // The callback runs on every change of the text, not only on Enter or leaving the edit.
    when(FL_WHEN_CHANGED);
    callback([](Fl_Widget *w, void *) { static_cast<EditBox *>(w)->notify(); });
}

int EditBox::handle(int e)
{
    // The base handler runs first, so notify sees the text and focus after the event.
    int r = Fl_Input::handle(e);
    if (e == FL_FOCUS || e == FL_UNFOCUS) notify_();
    // Outside dialogs Tab never moves the focus out of an edit.
    if (e == FL_KEYBOARD && Fl::event_key() == FL_Tab && !tab_travel_) return 1;
    return r;
}

ResultBox::ResultBox(int X, int Y, int W, int H) : Fl_Widget(X, Y, W, H)
{
    box(FL_DOWN_BOX);
    color(FL_BACKGROUND_COLOR);
}

void ResultBox::text(const char *t)
{
    // Null is kept as an empty string, so text() never returns null.
    text_ = t ? t : "";
    redraw();
}

void ResultBox::draw()
{
    draw_box();
    const int bx = Fl::box_dx(box()), by = Fl::box_dy(box());
    // Long text is cut at the inside of the frame rather than drawn over it.
    fl_push_clip(x() + bx, y() + by, w() - 2 * bx, h() - 2 * by);
    fl_font(font, size);
    // A disabled edit: grey text on the button face, right-aligned.
    fl_color(fl_rgb_color(109, 109, 109));
    // The right edge of the text lies 2 pixels inside the frame, the left 1.
    fl_draw(text_.c_str(), x() + bx + 1, y() + by, w() - 2 * bx - 3, h() - 2 * by,
            FL_ALIGN_RIGHT | FL_ALIGN_CLIP, nullptr, 0);
    fl_pop_clip();
}

PushButton::PushButton(int X, int Y, int W, int H, bool is_default, bool enter_when_focused)
    : Fl_Button(X, Y, W, H), default_(is_default), enter_when_focused_(enter_when_focused)
{
    box(FL_UP_BOX);
    down_box(FL_DOWN_BOX);
}

void PushButton::press()
{
    // The button shows a brief press, as for a key, then runs its callback as for a click.
    simulate_key_action();
    do_callback();
}

int PushButton::handle(int e)
{
    const bool enter = Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter;
    // A key goes to the focused control first: a focused button takes Enter
    // before the default button sees it as a shortcut.
    if (enter && e == FL_KEYBOARD && enter_when_focused_ && Fl::focus() == this && active_r()) {
        press();
        return 1;
    }
    // FLTK sends FL_SHORTCUT only after the focused widget declined the key, which lets a focused
    // button take Enter first.
    if (enter && e == FL_SHORTCUT && default_ && active_r()) {
        press();
        return 1;
    }
    return Fl_Button::handle(e);
}

void PushButton::draw()
{
    Fl_Button::draw();
    if (default_) {
        fl_color(FL_BLACK);
        fl_rect(x(), y(), w(), h());
    }
}

namespace {

// The side of a check box or radio mark: FLTK's for its normal label
// size, which the main window's captionless marks show.
constexpr int kMarkSize = 14;

// FLTK sizes a mark by the label size: the mark is drawn at kMarkSize with
// no caption, then the caption in its own font beside the mark, where FLTK
// places it (2 pixels in from the frame, 2 after the mark).
template <class Base>
class MarkButton : public Base {
public:
    using Base::Base;
    // Base::draw sizes the mark by labelsize, so the caption's size and type are swapped out for
    // the mark and restored before the caption is drawn.
    void draw() override
    {
        const Fl_Fontsize caption_size = this->labelsize();
        const Fl_Labeltype caption_type = this->labeltype();
        this->labelsize(kMarkSize);
        this->labeltype(FL_NO_LABEL);
        Base::draw();
        this->labelsize(caption_size);
        this->labeltype(caption_type);
        const int bx = Fl::box_dx(this->box());
        // Frame, a 2-pixel gap, the mark and another gap: a frame of 1 gives lx = 1 + 2 + 14 + 2 =
        // 19.
        const int lx = bx + 2 + kMarkSize + 2;
        this->draw_label(this->x() + lx, this->y(), this->w() - lx - bx, this->h());
    }
};

}  // namespace

// The mark plus its two 2-pixel gaps plus 2 more: 14 + 6 = 20.
int mark_button_room() { return kMarkSize + 6; }

Fl_Button *make_mark_button(bool radio, int X, int Y, int W, int H)
{
    Fl_Button *b = radio ? static_cast<Fl_Button *>(new MarkButton<Fl_Round_Button>(X, Y, W, H))
                         : static_cast<Fl_Button *>(new MarkButton<Fl_Check_Button>(X, Y, W, H));
    // A plain button type: the mark returns to its value after a press.
    b->type(FL_NORMAL_BUTTON);
    return b;
}

// A second add with the same identifier replaces the first entry.
void ControlSet::add(int id, kind k, Fl_Widget *w) { ctl_[id] = {k, w}; }

Fl_Widget *ControlSet::widget(int id) const
{
    auto it = ctl_.find(id);
    return it == ctl_.end() ? nullptr : it->second.w;
}

ControlSet::kind ControlSet::kind_of(int id) const
{
    auto it = ctl_.find(id);
    return it == ctl_.end() ? K_OTHER : it->second.k;
}

OwnerDrawList *ControlSet::list(int id) const
{
    // The cast relies on K_LIST entries being added with an OwnerDrawList.
    return kind_of(id) == K_LIST ? static_cast<OwnerDrawList *>(widget(id)) : nullptr;
}

void ControlSet::set_font(int id, const font_desc &font)
{
    Fl_Widget *w = widget(id);
    if (!w) return;
    Fl_Font face;
    Fl_Fontsize size;
    // Edits take the font as text font, the result box in its own fields, all other widgets as
    // label font.
    widget_font(font, face, size);
    switch (kind_of(id)) {
    case K_EDIT:
        static_cast<EditBox *>(w)->textfont(face);
        static_cast<EditBox *>(w)->textsize(size);
        break;
    case K_RESULT:
        static_cast<ResultBox *>(w)->font = face;
        static_cast<ResultBox *>(w)->size = size;
        break;
    default:
        w->labelfont(face);
        w->labelsize(size);
        break;
    }
    w->redraw();
}

int ControlSet::get_text(int id, char *buf, int max_chars)
{
    const char *t = "";
    Fl_Widget *w = widget(id);
    if (w) {
        switch (kind_of(id)) {
        case K_EDIT: t = static_cast<EditBox *>(w)->value(); break;
        case K_RESULT: t = static_cast<ResultBox *>(w)->text(); break;
        case K_LIST: {
            OwnerDrawList *l = list(id);
            // A list with no selection reads as empty text.
            t = l->selection() >= 0 ? l->item(l->selection()).c_str() : "";
            break;
        }
        default: t = w->label() ? w->label() : ""; break;
        }
    }
    // Copies at most max_chars bytes plus a terminator, so buf needs max_chars + 1: "12.5" with
    // max_chars 2 gives "12" and returns 2.
    int n = static_cast<int>(std::strlen(t));
    if (n > max_chars) n = max_chars;
    if (n < 0) n = 0;
    std::memcpy(buf, t, static_cast<std::size_t>(n));
    buf[n] = '\0';
    return n;
}

void ControlSet::set_text(int id, const char *text)
{
    Fl_Widget *w = widget(id);
    if (!w) return;
    switch (kind_of(id)) {
    case K_EDIT: {
        EditBox *e = static_cast<EditBox *>(w);
        e->value(text ? text : "");
        // The caret goes to the start so a long text shows its beginning; notify runs because
        // setting value() does not trigger the callback.
        e->position(0);
        e->notify();
        break;
    }
    case K_RESULT: static_cast<ResultBox *>(w)->text(text); break;
    // A list's texts come only through combo_add.
    case K_LIST: break;
    default:
        // copy_label keeps its own copy, so the caller's buffer may change afterwards.
        w->copy_label(text ? text : "");
        w->redraw();
        break;
    }
}

void ControlSet::set_limit_text(int id, int n)
{
    if (kind_of(id) == K_EDIT) static_cast<EditBox *>(widget(id))->maximum_size(n);
}

int ControlSet::get_caret(int id)
{
    // Any control that is not an edit reports caret 0.
    return kind_of(id) == K_EDIT ? static_cast<EditBox *>(widget(id))->position() : 0;
}

void ControlSet::set_caret(int id, int pos)
{
    if (kind_of(id) == K_EDIT) static_cast<EditBox *>(widget(id))->position(pos);
}

void ControlSet::set_focus(int id)
{
    if (Fl_Widget *w = widget(id)) w->take_focus();
}

void ControlSet::enable(int id, bool on)
{
    Fl_Widget *w = widget(id);
    if (!w) return;
    if (on)
        w->activate();
    else
        w->deactivate();
}

bool ControlSet::is_enabled(int id)
{
    Fl_Widget *w = widget(id);
    // active() looks at the widget's own flag only, not at its parents.
    return w && w->active();
}

int ControlSet::get_check(int id)
{
    kind k = kind_of(id);
    // The value is the one set_check last set, since a click does not change it.
    return (k == K_CHECK || k == K_RADIO) ? static_cast<Fl_Button *>(widget(id))->value() : 0;
}

void ControlSet::set_check(int id, int on)
{
    kind k = kind_of(id);
    if (k == K_CHECK || k == K_RADIO) static_cast<Fl_Button *>(widget(id))->value(on ? 1 : 0);
}

void ControlSet::combo_reset(int id)
{
    if (OwnerDrawList *l = list(id)) l->clear_items();
}
void ControlSet::combo_add(int id, const char *text)
{
    if (OwnerDrawList *l = list(id)) l->add_item(text);
}
void ControlSet::combo_select(int id, int index)
{
    if (OwnerDrawList *l = list(id)) l->select(index);
}
int ControlSet::combo_selection(int id)
{
    OwnerDrawList *l = list(id);
    return l ? l->selection() : -1;
}
int ControlSet::combo_count(int id)
{
    OwnerDrawList *l = list(id);
    return l ? l->count() : 0;
}
int ControlSet::combo_item_text(int id, int index, char *buf, int size)
{
    OwnerDrawList *l = list(id);
    // -1 for an unknown list, an index out of range, or a buffer without room for the terminator.
    if (!l || index < 0 || index >= l->count() || size <= 0) return -1;
    const std::string &s = l->item(index);
    // At most size - 1 bytes: "Degrees" with size 4 gives "Deg" and returns 3.
    std::size_t n = s.size() < static_cast<std::size_t>(size - 1) ? s.size() : static_cast<std::size_t>(size - 1);
    std::memcpy(buf, s.data(), n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

}  // namespace fltk_backend
