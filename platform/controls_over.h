// The Controls interface (or Dialog, which adds to it) handing every call
// to a set of controls that has the same members: each backend keeps the
// controls of a window or dialog in such a set and shows it to the shell
// through this.
#pragma once

#include "platform.h"

template <class Base, class Set>
class ControlsOver : public Base {
public:
    explicit ControlsOver(Set &set) : set_(set) {}
    int get_text(int id, char *buf, int max_chars) override { return set_.get_text(id, buf, max_chars); }
    void set_text(int id, const char *text) override { set_.set_text(id, text); }
    void set_limit_text(int id, int n) override { set_.set_limit_text(id, n); }
    int get_caret(int id) override { return set_.get_caret(id); }
    void set_caret(int id, int pos) override { set_.set_caret(id, pos); }
    void set_focus(int id) override { set_.set_focus(id); }
    void enable(int id, bool on) override { set_.enable(id, on); }
    bool is_enabled(int id) override { return set_.is_enabled(id); }
    int get_check(int id) override { return set_.get_check(id); }
    void set_check(int id, int on) override { set_.set_check(id, on); }
    void combo_reset(int id) override { set_.combo_reset(id); }
    void combo_add(int id, const char *text) override { set_.combo_add(id, text); }
    void combo_select(int id, int index) override { set_.combo_select(id, index); }
    int combo_selection(int id) override { return set_.combo_selection(id); }
    int combo_count(int id) override { return set_.combo_count(id); }
    int combo_item_text(int id, int index, char *buf, int size) override
    {
        return set_.combo_item_text(id, index, buf, size);
    }

protected:
    Set &set_;
};
