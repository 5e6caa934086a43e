// The scripted person of the headless backend (typing, pasting, clicking,
// selecting) and what a test observes.
#include "headless.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "headless_main_controls.h"
#include "headless_text.h"

using namespace headless_text;

// ---------------------------------------------------------------------------
// What a person does

void HeadlessPlatform::focus_to(int id) { main_.set_focus(id); }

bool HeadlessPlatform::type(int id, const std::string &text)
{
    headless_control *c = main_.find(id);
    if (!c || !c->is_edit)
        return false;
    if (!c->enabled || !c->shown)
        return true;
    focus_to(id);
    // Text goes in one UTF-8 character at a time at the caret, and each character notifies the
    // window. The procedure may change or remove the control, so it is looked up again for each
    // character.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t l = static_cast<std::size_t>(utf8_len(static_cast<unsigned char>(text[i])));
        std::string ch = text.substr(i, l);
        i += l;
        c = main_.find(id);
        if (!c || destroyed_)
            break;
        // The limit is in bytes. With limit 5 and text "abcd", a 2-byte character is refused, but
        // a later 1-byte character still goes in.
        if (c->text.size() + ch.size() > static_cast<std::size_t>(c->limit))
            continue;  // the edit is full: the key is refused
        std::size_t at = static_cast<std::size_t>(std::clamp(c->caret, 0, static_cast<int>(c->text.size())));
        c->text.insert(at, ch);
        c->caret = static_cast<int>(at + ch.size());
        notify_main(id);
    }
    return true;
}

bool HeadlessPlatform::paste(int id, const std::string &text)
{
    headless_control *c = main_.find(id);
    if (!c || !c->is_edit)
        return false;
    if (!c->enabled || !c->shown)
        return true;
    focus_to(id);
    c = main_.find(id);
    // A paste replaces the whole text, cut at limit bytes without splitting a character, and
    // notifies once.
    c->text = utf8_prefix(text, static_cast<std::size_t>(c->limit));
    c->caret = static_cast<int>(c->text.size());
    notify_main(id);
    return true;
}

bool HeadlessPlatform::click(int id)
{
    headless_control *c = main_.find(id);
    if (!c || !c->is_button)
        return false;
    if (!c->enabled || !c->shown)
        return true;
    focus_to(id);
    notify_main(id);
    return true;
}

bool HeadlessPlatform::select(int id, int index)
{
    headless_control *c = main_.find(id);
    // A missing control, a non-list or an index out of range returns false before anything
    // happens. A disabled or hidden list accepts the call but ignores it.
    if (!c || !c->is_combo || index < 0 || index >= static_cast<int>(c->items.size()))
        return false;
    if (!c->enabled || !c->shown)
        return true;
    focus_to(id);
    // The selection goes through main_iface_, so the selected item is drawn before the window is
    // notified.
    main_iface_->combo_select(id, index);
    notify_main(id);
    return true;
}

// ---------------------------------------------------------------------------
// Observation

const headless_control *HeadlessPlatform::control(int id) const
{
    auto it = main_.ctls.find(id);
    return it == main_.ctls.end() ? nullptr : &it->second;
}

std::string HeadlessPlatform::text_of(int id) const
{
    const headless_control *c = control(id);
    if (!c)
        return "";
    if (c->is_combo)
        return c->sel >= 0 && c->sel < static_cast<int>(c->items.size()) ? c->items[c->sel] : "";
    return c->text;
}

color HeadlessPlatform::pixel(int x, int y) const
{
    // Outside the raster the result is 0xFFFFFFFF. No rgb() colour equals it, since rgb keeps the
    // top byte zero.
    if (x < 0 || y < 0 || x >= raster_.cx || y >= raster_.cy)
        return 0xFFFFFFFFu;
    return raster_.px[static_cast<std::size_t>(y) * raster_.cx + x];
}
