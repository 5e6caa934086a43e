// An owner-drawn drop-down list: a closed face showing the selected item
// and, when opened, a popup list drawing only the rows in view, so that a
// list of ten thousand integers opens and scrolls at once.
#pragma once

#include <FL/Fl_Widget.H>

#include <functional>
#include <string>
#include <vector>

#include "platform.h"

namespace fltk_backend {

class ListPopup;

class OwnerDrawList : public Fl_Widget {
public:
    // Draws one item: index (-1: none), its rectangle, whether it is the
    // selection field of the closed face, and whether the pointer or the
    // keys rest on it in the dropped list.
    using draw_fn = std::function<void(Canvas &dc, int item, const area_rect &rc, bool face, bool hot)>;
    // Notifies a change of selection, focus, or the list opening or closing.
    using notify_fn = std::function<void()>;

    // X, Y, W: the control's place; dropped_h: height of the dropped list.
    OwnerDrawList(int X, int Y, int W, int dropped_h, int item_h, draw_fn draw, notify_fn notify);
    ~OwnerDrawList() override;

    void clear_items();
    void add_item(const char *text);
    int count() const { return static_cast<int>(items_.size()); }
    const std::string &item(int i) const { return items_[i]; }
    int selection() const { return sel_; }
    void select(int i);  // no notification
    int item_height() const { return item_h_; }
    int dropped_height() const { return dropped_h_; }
    bool is_open() const;

    // Called by the popup.
    void choose(int i);  // a person picked item i
    void close_list();
    void draw_item(Canvas &dc, int item, const area_rect &rc, bool face, bool hot) { draw_(dc, item, rc, face, hot); }

    int handle(int e) override;

protected:
    void draw() override;

private:
    void open_list();
    void step(int delta);

    std::vector<std::string> items_;
    int sel_ = -1;
    int item_h_;
    int dropped_h_;
    draw_fn draw_;
    notify_fn notify_;
    ListPopup *popup_ = nullptr;
};

}  // namespace fltk_backend
