// The headless controls: the state of every control of a window or dialog.
#include "headless.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "headless_text.h"

using namespace headless_text;

// ---------------------------------------------------------------------------
// Controls

headless_control *HeadlessControlSet::find(int id)
{
    // The pointer stays valid until that entry is erased, since std::map does not move its
    // elements.
    auto it = ctls.find(id);
    return it == ctls.end() ? nullptr : &it->second;
}

// A combo reports its selected item ("" with no selection) instead of its text. utf8_prefix cuts
// the text to max_chars, and buf must hold the result and its terminator. Returns the length in
// bytes.
int HeadlessControlSet::get_text(int id, char *buf, int max_chars)
{
    if (!buf || max_chars < 0)
        return 0;
    buf[0] = '\0';
    headless_control *c = find(id);
    if (!c)
        return 0;
    std::string t = c->text;
    if (c->is_combo)
        t = c->sel >= 0 && c->sel < static_cast<int>(c->items.size()) ? c->items[c->sel] : "";
    t = utf8_prefix(t, static_cast<std::size_t>(max_chars));
    std::memcpy(buf, t.c_str(), t.size() + 1);
    return static_cast<int>(t.size());
}

// The caret goes back to 0, and an edit notifies even when the program sets the text. The limit is
// not applied here.
void HeadlessControlSet::set_text(int id, const char *text)
{
    headless_control *c = find(id);
    if (!c)
        return;
    c->text = text ? text : "";
    c->caret = 0;
    if (c->is_edit && notify)
        notify(id);
}

// A count of zero or less restores the default of 30000.
void HeadlessControlSet::set_limit_text(int id, int n)
{
    if (headless_control *c = find(id))
        c->limit = n > 0 ? n : 30000;
}

int HeadlessControlSet::get_caret(int id)
{
    headless_control *c = find(id);
    return c ? c->caret : 0;
}

void HeadlessControlSet::set_caret(int id, int pos)
{
    // The caret is kept between 0 and the text's length in bytes.
    if (headless_control *c = find(id))
        c->caret = std::clamp(pos, 0, static_cast<int>(c->text.size()));
}

void HeadlessControlSet::set_focus(int id)
{
    // focus_id changes before either notification, so handlers see the new focus. The old edit is
    // told it lost the focus, and the new one is told only if that handler left the focus where it
    // was.
    if (id == focus_id)
        return;
    int old = focus_id;
    focus_id = id;
    headless_control *o = find(old);
    if (o && o->is_edit && notify)
        notify(old);
    headless_control *n = find(id);
    if (n && n->is_edit && notify && focus_id == id)
        notify(id);
}

void HeadlessControlSet::enable(int id, bool on)
{
    if (headless_control *c = find(id))
        c->enabled = on;
}

bool HeadlessControlSet::is_enabled(int id)
{
    headless_control *c = find(id);
    return c && c->enabled;
}

int HeadlessControlSet::get_check(int id)
{
    headless_control *c = find(id);
    return c ? c->check : 0;
}

void HeadlessControlSet::set_check(int id, int on)
{
    if (headless_control *c = find(id))
        c->check = on ? 1 : 0;
}

void HeadlessControlSet::combo_reset(int id)
{
    if (headless_control *c = find(id)) {
        c->items.clear();
        c->sel = -1;
    }
}

void HeadlessControlSet::combo_add(int id, const char *text)
{
    if (headless_control *c = find(id))
        c->items.push_back(text ? text : "");
}

void HeadlessControlSet::combo_select(int id, int index)
{
    // An index outside the list clears the selection to -1 rather than keeping the old one.
    if (headless_control *c = find(id))
        c->sel = index >= 0 && index < static_cast<int>(c->items.size()) ? index : -1;
}

int HeadlessControlSet::combo_selection(int id)
{
    headless_control *c = find(id);
    return c ? c->sel : -1;
}

int HeadlessControlSet::combo_count(int id)
{
    headless_control *c = find(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}

int HeadlessControlSet::combo_item_text(int id, int index, char *buf, int size)
{
    headless_control *c = find(id);
    // Returns -1 for an unknown control, a bad index or no room. size counts the terminator, so at
    // most size-1 goes to utf8_prefix.
    if (!c || index < 0 || index >= static_cast<int>(c->items.size()) || !buf || size <= 0)
        return -1;
    std::string t = utf8_prefix(c->items[index], static_cast<std::size_t>(size - 1));
    std::memcpy(buf, t.c_str(), t.size() + 1);
    return static_cast<int>(t.size());
}
