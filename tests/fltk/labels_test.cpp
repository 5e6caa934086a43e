// Every label of every program painted by the real-window canvas, in both
// languages and every mode: the rectangle each text is drawn in holds the
// text in its real font, within the client area.
// GoogleTest before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <string>
#include <vector>

#include "fltk_canvas.h"
#include "painters.h"
#include "program_table.h"
#include "shell_state.h"
#include "window.h"

using fltk_backend::FltkCanvas;

namespace {

// Draws as the real canvas does and notes each text with its rectangle and
// its width in the font.
class NotingCanvas : public FltkCanvas {
public:
    struct drawn {
        std::string text;
        area_rect r;
        int width;
    };
    std::vector<drawn> texts;
    void draw_text(const char *text, const area_rect &r, unsigned flags) override
    {
        texts.push_back({text ? text : "", r, text_extent(text).cx});
        FltkCanvas::draw_text(text, r, flags);
    }
};

TEST(EveryProgramOnScreen, LabelsHoldTheirTexts)
{
    fl_open_display();
    int painted = 0;
    for (const program_entry *e = g_programs; e->name; ++e) {
        const calculator_desc &d = *e->desc;
        const int boxes = static_cast<int>(d.aMode.size());
        g_desc = &d;
        cxWin = d.window.cxWindow;
        const int cx = cxWin - 6, cy = d.window.cyBelowCaption - 6;
        for (int jpn : {0, 1})
            for (int modes = 0; modes < (1 << boxes); ++modes) {
                bJpn = jpn;
                for (int b = 0; b < boxes; ++b)
                    if (d.aMode[b].pbFlag)
                        *d.aMode[b].pbFlag = (modes >> b) & 1;
                Fl_Offscreen off = fl_create_offscreen(cx, cy);
                fl_begin_offscreen(off);
                if (!fl_gc)
                    fl_gc = XCreateGC(fl_display, off, 0, nullptr);
                NotingCanvas dc;
                do_paint_labels(dc);
                dc.clear_clip();
                fl_end_offscreen();
                fl_delete_offscreen(off);
                for (const auto &t : dc.texts) {
                    ++painted;
                    const std::string where = std::string(e->name) + (jpn ? " Japanese" : " English") + " modes " +
                                              std::to_string(modes) + ": \"" + t.text + "\"";
                    EXPECT_LE(t.width, t.r.right - t.r.left) << where;
                    EXPECT_GE(t.r.left, 0) << where;
                    EXPECT_LE(t.r.right, cx) << where;
                }
                for (int b = 0; b < boxes; ++b)
                    if (d.aMode[b].pbFlag)
                        *d.aMode[b].pbFlag = 0;
            }
    }
    g_desc = nullptr;
    EXPECT_GT(painted, 0);
}

}  // namespace
