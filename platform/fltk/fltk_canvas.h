// A canvas on whatever FLTK surface is current (a window made current, or an
// offscreen image), drawing by the rules the programs' painters expect:
// a line leaves out its end pixel; an ellipse's or rectangle's box leaves
// out its right and bottom edge; opaque text fills its extent with the
// background colour; the clip can be a rectangle with rounded corners.
#pragma once

#include <X11/Xft/Xft.h>

#include "canvas_state.h"
#include "platform.h"

namespace fltk_backend {

class FltkCanvas : public CanvasState {
public:
    FltkCanvas();
    ~FltkCanvas() override;

    // Back to the state of a new canvas (and drops a clip still set).
    void reset();

    void set_clip_round_rect(const area_rect &r, int ew, int eh) override;
    void clear_clip() override;
    void line_to(int x, int y) override;
    void arc(const area_rect &box, point start, point end) override;
    void ellipse(const area_rect &box) override;
    void rectangle(const area_rect &r) override;
    void fill_rect(const area_rect &r, color c) override;
    void set_pixel(int x, int y, color c) override;
    text_size text_extent(const char *text) override;
    void draw_text(const char *text, const area_rect &r, unsigned flags) override;

private:
    void plot_pen(int x, int y);
    void draw_ellipse_pixels(const area_rect &box, bool whole, double a0, double a1, bool fill);

    bool clipped_;
    XftDraw *xft_;
};

// The FLTK colour of 0x00BBGGRR.
void set_fl_color(color c);

}  // namespace fltk_backend
