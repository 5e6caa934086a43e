// What every canvas keeps between calls, whatever it paints on: the
// selections (pen, brush, font, text colours, background mode) and the
// current point of lines. Each setter stores the new value and returns the
// previous one; the backends draw with the stored values.
#pragma once

#include <utility>

#include "platform.h"

class CanvasState : public Canvas {
public:
    pen_desc set_pen(const pen_desc &pen) override { return std::exchange(pen_, pen); }
    brush_desc set_brush(const brush_desc &brush) override { return std::exchange(brush_, brush); }
    font_desc set_font(const font_desc &font) override { return std::exchange(font_, font); }
    color set_text_color(color c) override { return std::exchange(text_, c); }
    color set_back_color(color c) override { return std::exchange(back_, c); }
    int set_back_mode(int mode) override { return std::exchange(mode_, mode); }
    void move_to(int x, int y) override { cur_ = {x, y}; }

    const pen_desc &pen() const { return pen_; }
    const font_desc &font() const { return font_; }
    color text_color() const { return text_; }
    color back_color() const { return back_; }
    int back_mode() const { return mode_; }

protected:
    // A new canvas: a 1-pixel black pen, a white brush, black text opaque on
    // white; each backend sets its own starting font.
    pen_desc pen_{1, rgb(0, 0, 0)};
    brush_desc brush_{1, rgb(255, 255, 255)};
    font_desc font_{};
    color text_ = rgb(0, 0, 0);
    color back_ = rgb(255, 255, 255);
    int mode_ = BK_OPAQUE;
    point cur_{0, 0};
};

// The top left corner of a text of extent ext drawn in r with draw_text's
// alignment flags (TEXT_*).
inline point text_origin(const area_rect &r, text_size ext, unsigned flags)
{
    point p{r.left, r.top};
    if (flags & TEXT_CENTER)
        p.x = r.left + (r.right - r.left - ext.cx) / 2;
    else if (flags & TEXT_RIGHT)
        p.x = r.right - ext.cx;
    if (flags & TEXT_VCENTER)
        p.y = r.top + (r.bottom - r.top - ext.cy) / 2;
    else if (flags & TEXT_BOTTOM)
        p.y = r.bottom - ext.cy;
    return p;
}
