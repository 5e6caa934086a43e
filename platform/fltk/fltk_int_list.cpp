/*
 * Implements OwnerDrawList, a drop-down list whose closed face and rows are painted by a
 * caller-supplied draw function, and ListPopup, the borderless window that opens below it.
 * open_list places a ListPopup on screen, grabs events to it and notifies. The popup keeps a top
 * row and a hot row, draws only the rows in view, and ends through choose() or close_list();
 * close_list releases the grab and defers the popup's deletion. sel_ is -1 for no selection.
 * select() changes it silently, while step() and choose() notify only when it actually changes.
 */
#include "fltk_int_list.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Window.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include "fltk_canvas.h"

namespace fltk_backend {

namespace {
constexpr int kArrowWidth = 17;
constexpr int kScrollWidth = 16;
}  // namespace

// The dropped list: a borderless window below the control, holding the
// rows in view and a scroll bar.
class ListPopup : public Fl_Menu_Window {
public:
    // The scroll bar sits inside the one-pixel border at the right edge.
    ListPopup(OwnerDrawList &owner, int X, int Y, int W, int H)
        : Fl_Menu_Window(X, Y, W, H), owner_(owner), bar_(W - kScrollWidth - 1, 1, kScrollWidth, H - 2)
    {
        // bar_ joined the window while its group was current; end() closes the group.
        end();
        box(FL_BORDER_BOX);
        bar_.type(FL_VERTICAL);
        bar_.callback(scrolled, this);
        // Whole rows that fit inside the border: H 102 with 20 px rows gives 5.
        rows_ = (H - 2) / owner.item_height();
        if (rows_ < 1) rows_ = 1;
        int n = owner.count();
        top_ = owner.selection() > 0 ? owner.selection() : 0;
        // The top row starts at the selection but is clamped so the last page is full. With 100
        // items, 5 rows and selection 98, top is 95; with 3 items, top is 0.
        if (top_ > n - rows_) top_ = n - rows_ > 0 ? n - rows_ : 0;
        hot_ = owner.selection();
        // When every row fits, the bar is hidden and list_width grows by its width.
        if (n <= rows_) bar_.hide();
        sync_bar();
        clear_border();
    }

    void draw() override
    {
        fl_color(FL_WHITE);
        fl_rectf(1, 1, list_width(), h() - 2);
        fl_color(FL_BLACK);
        fl_rect(0, 0, w(), h());
        FltkCanvas dc;
        fl_push_clip(1, 1, list_width(), h() - 2);
        const int ih = owner_.item_height();
        // One extra row is drawn for the part-visible row at the bottom; the clip trims it.
        for (int r = 0; r < rows_ + 1 && top_ + r < owner_.count(); r++) {
            area_rect rc{1, 1 + r * ih, 1 + list_width(), 1 + (r + 1) * ih};
            // The canvas is reset for each row, because the owner's draw function changes fonts
            // and colours.
            dc.reset();
            dc.fill_rect(rc, rgb(255, 255, 255));
            owner_.draw_item(dc, top_ + r, rc, false, top_ + r == hot_);
            dc.clear_clip();
        }
        fl_pop_clip();
        // Fl_Window's own draw is replaced here, so the bar has to be drawn explicitly.
        if (bar_.visible()) draw_child(bar_);
    }

    int handle(int e) override
    {
        const int ih = owner_.item_height();
        switch (e) {
        case FL_PUSH:
            // Under the grab, clicks outside the popup arrive here with coordinates outside its
            // size; such a click closes the list.
            if (Fl::event_x() < 0 || Fl::event_y() < 0 || Fl::event_x() >= w() || Fl::event_y() >= h()) {
                owner_.close_list();
                return 1;
            }
            // Clicks on the bar go to the window's handler, which passes them to the bar; a click
            // in the list waits for the release.
            if (bar_.visible() && Fl::event_x() >= bar_.x()) return Fl_Menu_Window::handle(e);
            return 1;
        case FL_DRAG:
        case FL_MOVE:
            if (bar_.visible() && Fl::event_x() >= bar_.x() && e == FL_DRAG) return Fl_Menu_Window::handle(e);
            if (Fl::event_inside(1, 1, list_width(), h() - 2)) {
                // With top 10, 20 px rows and the pointer at y 45, the hot row is 10 + 2 = 12.
                int i = top_ + (Fl::event_y() - 1) / ih;
                if (i != hot_ && i < owner_.count()) {
                    hot_ = i;
                    redraw();
                }
            }
            return 1;
        case FL_RELEASE:
            if (bar_.visible() && Fl::event_x() >= bar_.x()) return Fl_Menu_Window::handle(e);
            if (Fl::event_inside(1, 1, list_width(), h() - 2)) {
                int i = top_ + (Fl::event_y() - 1) / ih;
                if (i < owner_.count()) owner_.choose(i);
            }
            return 1;
        case FL_MOUSEWHEEL:
            // Three rows per wheel step.
            scroll_to(top_ + 3 * Fl::event_dy());
            return 1;
        case FL_KEYBOARD:
        case FL_SHORTCUT:
            switch (Fl::event_key()) {
            case FL_Escape: owner_.close_list(); return 1;
            case FL_Enter:
            case FL_KP_Enter:
                // Enter with no hot row only closes the list.
                if (hot_ >= 0) owner_.choose(hot_); else owner_.close_list();
                return 1;
            case FL_Up: move_hot(-1); return 1;
            case FL_Down: move_hot(1); return 1;
            case FL_Page_Up: move_hot(-rows_); return 1;
            case FL_Page_Down: move_hot(rows_); return 1;
            case FL_Home: move_hot(-owner_.count()); return 1;
            case FL_End: move_hot(owner_.count()); return 1;
            }
            // Every other key is swallowed while the list is open.
            return 1;
        }
        return Fl_Menu_Window::handle(e);
    }

private:
    int list_width() const { return w() - 2 - (bar_.visible() ? kScrollWidth : 0); }

    void sync_bar()
    {
        int n = owner_.count();
        // The position is top_, the window is rows_ rows, and the total is never below rows_.
        bar_.value(top_, rows_, 0, n > rows_ ? n : rows_);
        bar_.linesize(1);
    }
    void scroll_to(int t)
    {
        int n = owner_.count();
        // The upper clamp comes first, so a list shorter than the window gets top 0.
        if (t > n - rows_) t = n - rows_;
        if (t < 0) t = 0;
        top_ = t;
        sync_bar();
        redraw();
    }
    // Moves the hot row, clamped to the items (Home and End pass the whole count), selects it in
    // the owner without notifying, and scrolls to keep it in view.
    void move_hot(int d)
    {
        int n = owner_.count();
        if (n == 0) return;
        int i = (hot_ < 0 ? 0 : hot_) + d;
        if (i < 0) i = 0;
        if (i >= n) i = n - 1;
        hot_ = i;
        owner_.select(i);
        if (i < top_) scroll_to(i);
        else if (i >= top_ + rows_) scroll_to(i - rows_ + 1);
        redraw();
    }
    static void scrolled(Fl_Widget *, void *p)
    {
        ListPopup *self = static_cast<ListPopup *>(p);
        self->top_ = static_cast<int>(self->bar_.value());
        self->redraw();
    }

    OwnerDrawList &owner_;
    Fl_Scrollbar bar_;
    int rows_ = 1;
    int top_ = 0;
    int hot_ = -1;
};

// The control's height is always one row plus 6 px; the requested height is kept for the dropped
// list.
OwnerDrawList::OwnerDrawList(int X, int Y, int W, int dropped_h, int item_h, draw_fn draw, notify_fn notify)
    : Fl_Widget(X, Y, W, item_h + 6), item_h_(item_h), dropped_h_(dropped_h), draw_(std::move(draw)),
      notify_(std::move(notify))
{
    box(FL_DOWN_BOX);
    color(FL_WHITE);
}

OwnerDrawList::~OwnerDrawList() { delete popup_; }

void OwnerDrawList::clear_items()
{
    items_.clear();
    sel_ = -1;
    redraw();
}

void OwnerDrawList::add_item(const char *text) { items_.emplace_back(text ? text : ""); }

void OwnerDrawList::select(int i)
{
    // Any index out of range clears the selection.
    sel_ = i >= 0 && i < count() ? i : -1;
    redraw();
}

bool OwnerDrawList::is_open() const { return popup_ && popup_->shown(); }

void OwnerDrawList::draw()
{
    draw_box(FL_DOWN_BOX, active_r() ? FL_WHITE : FL_BACKGROUND_COLOR);
    const int bx = Fl::box_dx(FL_DOWN_BOX), by = Fl::box_dy(FL_DOWN_BOX);
    const int fw = w() - 2 * bx - kArrowWidth, fh = h() - 2 * by;
    // The selection field, drawn by the owner.
    fl_push_clip(x() + bx, y() + by, fw, fh);
    FltkCanvas dc;
    // The item rectangle is centred vertically in the field; a 22 px field with 20 px rows leaves
    // 1 px above and below.
    area_rect rc{x() + bx, y() + by + (fh - item_h_) / 2, x() + bx + fw, y() + by + (fh - item_h_) / 2 + item_h_};
    dc.fill_rect({x() + bx, y() + by, x() + bx + fw, y() + by + fh},
                 active_r() ? rgb(255, 255, 255) : rgb(192, 192, 192));
    // The closed face is drawn with face set and hot clear; sel_ is -1 when nothing is selected.
    draw_(dc, sel_, rc, true, false);
    dc.clear_clip();
    fl_pop_clip();
    // The arrow button.
    int ax = x() + w() - bx - kArrowWidth, ay = y() + by;
    draw_box(is_open() ? FL_DOWN_BOX : FL_UP_BOX, ax, ay, kArrowWidth, fh, FL_BACKGROUND_COLOR);
    fl_color(active_r() ? FL_BLACK : FL_INACTIVE_COLOR);
    int cx = ax + kArrowWidth / 2, cy = ay + fh / 2 - 1;
    fl_polygon(cx - 4, cy - 1, cx + 4, cy - 1, cx, cy + 3);
    if (Fl::focus() == this) draw_focus(FL_NO_BOX, x() + bx + 1, y() + by + 1, fw - 2, fh - 2);
}

void OwnerDrawList::open_list()
{
    if (is_open() || !window()) return;
    Fl_Window *top = top_window();
    int wx = 0, wy = 0;
    // The widget's offset inside its top window, added to that window's screen place, puts the
    // popup directly below the control.
    top_window_offset(wx, wy);
    int X = top->x() + wx, Y = top->y() + wy + h();
    // The popup takes the dropped height minus the control's own, but never less than one row and
    // its border.
    int H = dropped_h_ - h();
    if (H < item_h_ + 2) H = item_h_ + 2;
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh, X, Y);
    // If it would run past the bottom of the screen containing that point, it opens above the
    // control.
    if (Y + H > sy + sh) Y = top->y() + wy - H;
    // A popup that exists but is hidden is replaced.
    delete popup_;
    popup_ = new ListPopup(*this, X, Y, w(), H);
    popup_->show();
    XRaiseWindow(fl_display, fl_xid(popup_));
    // The grab sends clicks outside the popup to it, so they can dismiss it.
    Fl::grab(popup_);
    redraw();
    notify_();
}

void OwnerDrawList::close_list()
{
    if (!popup_) return;
    // The grab is released only if it is still the popup's.
    if (Fl::grab() == popup_) Fl::grab(nullptr);
    popup_->hide();
    // The popup may be the caller: delete it from the loop.
    Fl::delete_widget(popup_);
    popup_ = nullptr;
    redraw();
    notify_();
}

void OwnerDrawList::choose(int i)
{
    // close_list notifies once; a changed selection notifies a second time.
    close_list();
    if (i != sel_) {
        select(i);
        notify_();
    }
}

void OwnerDrawList::step(int delta)
{
    int n = count();
    if (n == 0) return;
    int i = (sel_ < 0 ? 0 : sel_) + delta;
    if (i < 0) i = 0;
    if (i >= n) i = n - 1;
    if (i != sel_) {
        select(i);
        notify_();
    }
}

int OwnerDrawList::handle(int e)
{
    switch (e) {
    case FL_PUSH:
        // Clicks take the focus only when FLTK's visible keyboard focus is on.
        if (Fl::visible_focus()) take_focus();
        if (is_open())
            close_list();
        else
            open_list();
        return 1;
    case FL_FOCUS:
    case FL_UNFOCUS:
        // Redraws to show or clear the focus rectangle, and notifies the change of focus.
        redraw();
        notify_();
        return 1;
    case FL_KEYBOARD:
        if (Fl::focus() != this) return 0;
        switch (Fl::event_key()) {
        case FL_Up: step(-1); return 1;
        case FL_Down:
            if (Fl::event_state(FL_ALT)) open_list(); else step(1);
            return 1;
        case FL_F + 4: open_list(); return 1;
        // Pages by the dropped height in rows: 200 / 20 moves 10 items.
        case FL_Page_Up: step(-(dropped_h_ / item_h_)); return 1;
        case FL_Page_Down: step(dropped_h_ / item_h_); return 1;
        case FL_Home: step(-count()); return 1;
        case FL_End: step(count()); return 1;
        }
        return 0;
    case FL_HIDE:
        // Hiding the control also closes its popup.
        if (is_open()) close_list();
        break;
    }
    return Fl_Widget::handle(e);
}

}  // namespace fltk_backend
