// Child controls addressed by identifier, as the main window and the modal
// dialogs both keep them, and the widgets behind them.
#pragma once

#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Widget.H>

#include <functional>
#include <map>
#include <string>

#include "dialog_layout.h"
#include "fltk_int_list.h"
#include "platform.h"

namespace fltk_backend {

// One-line input edit: every change of its text, and gaining or losing the
// focus, notifies its command.
class EditBox : public Fl_Input {
public:
    // tab_travel: Tab moves the focus on (dialogs), else Tab does nothing.
    EditBox(int X, int Y, int W, int H, std::function<void()> notify, bool tab_travel = false);
    int handle(int e) override;
    void notify() { notify_(); }

private:
    std::function<void()> notify_;
    bool tab_travel_;
};

// The result edit: right-aligned, disabled, so that its text can be
// neither changed nor selected.
class ResultBox : public Fl_Widget {
public:
    ResultBox(int X, int Y, int W, int H);
    void text(const char *t);
    const char *text() const { return text_.c_str(); }
    Fl_Font font = FL_HELVETICA;
    Fl_Fontsize size = 12;

protected:
    void draw() override;

private:
    std::string text_;
};

// A push button. In a dialog or message box Enter presses the button that
// has the focus, and the default button (drawn with a dark frame) while no
// push button has it; Space presses the focused button anywhere. The main
// window's buttons (enter_when_focused false) leave Enter alone.
class PushButton : public Fl_Button {
public:
    PushButton(int X, int Y, int W, int H, bool is_default, bool enter_when_focused = true);
    int handle(int e) override;

protected:
    void draw() override;

private:
    void press();
    bool default_;
    bool enter_when_focused_;
};

class ControlSet : public Controls {
public:
    enum kind { K_EDIT, K_RESULT, K_BUTTON, K_CHECK, K_RADIO, K_LIST, K_STATIC, K_OTHER };

    // Called with the identifier of a control that notifies its command.
    explicit ControlSet(std::function<void(int)> notify) : notify_(std::move(notify)) {}

    void add(int id, kind k, Fl_Widget *w);
    Fl_Widget *widget(int id) const;
    kind kind_of(int id) const;
    void notify(int id) { notify_(id); }
    void set_font(int id, const font_desc &font);

    int get_text(int id, char *buf, int max_chars) override;
    void set_text(int id, const char *text) override;
    void set_limit_text(int id, int n) override;
    int get_caret(int id) override;
    void set_caret(int id, int pos) override;
    void set_focus(int id) override;
    void enable(int id, bool on) override;
    bool is_enabled(int id) override;
    int get_check(int id) override;
    void set_check(int id, int on) override;
    void combo_reset(int id) override;
    void combo_add(int id, const char *text) override;
    void combo_select(int id, int index) override;
    int combo_selection(int id) override;
    int combo_count(int id) override;
    int combo_item_text(int id, int index, char *buf, int size) override;

private:
    struct entry {
        kind k;
        Fl_Widget *w;
    };
    OwnerDrawList *list(int id) const;
    std::map<int, entry> ctl_;
    std::function<void(int)> notify_;
};

// Check box or radio button that only the program checks: a click shows
// the press and notifies, the mark stays as the program set it.
// The mark has one size whatever the caption's font (FLTK would draw it as
// tall as the caption's letters): that of the main window's marks.
Fl_Button *make_mark_button(bool radio, int X, int Y, int W, int H);

// Pixels a mark, its gaps and a small margin take beside a caption.
int mark_button_room();

// tpl laid out (lay_out_dialog) in the font fl_font last set: texts as
// fl_width measures them, a line fl_height() high, mark_button_room()
// beside a caption; texts as lay_out_dialog takes them.
laid_out_dialog lay_out_dialog_in_font(const dialog_template &tpl, const std::function<const char *(int id)> &texts);

}  // namespace fltk_backend
