// Speed of the real-window backend where the programs lean on it: the Esc
// poll a kernel may make millions of times, and drawing the rows in view of
// the 10,001-item integer list. Needs an X display:
//   xvfb-run -a build/tests/fltk/fltk_window_benchmark
#include <benchmark/benchmark.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdio>

#include "fltk_canvas.h"
#include "fltk_fonts.h"
#include "fltk_int_list.h"
#include "fltk_system.h"

namespace {

void BM_EscPoll(benchmark::State &state)
{
    fl_open_display();
    for (auto _ : state) benchmark::DoNotOptimize(fltk_backend::poll_esc_key());
}
BENCHMARK(BM_EscPoll);

// The closed face and a screenful of rows, drawn by the owner's routine
// (the decimal text in "Helv" 12/400), as the list does on each scroll.
void BM_IntListScreenful(benchmark::State &state)
{
    fl_open_display();
    Fl_Window win(200, 240);
    fltk_backend::OwnerDrawList *list = new fltk_backend::OwnerDrawList(
        10, 10, 120, 200, 14,
        [](Canvas &dc, int item, const area_rect &rc, bool, bool) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", item);
            dc.set_font(fltk_backend::language_font(false, 12, 400));
            dc.draw_text(text, {rc.left + 2, rc.top, rc.right, rc.bottom}, TEXT_SINGLELINE);
        },
        [] {});
    win.end();
    char text[16];
    for (int i = 0; i <= 10000; i++) {
        std::snprintf(text, sizeof text, "%d", i);
        list->add_item(text);
    }
    win.show();
    win.wait_for_expose();
    int top = 0;
    for (auto _ : state) {
        win.make_current();
        fltk_backend::FltkCanvas dc;
        for (int r = 0; r < 13; r++) {
            area_rect rc{0, r * 14, 120, (r + 1) * 14};
            dc.fill_rect(rc, rgb(255, 255, 255));
            list->draw_item(dc, (top + r) % list->count(), rc, false, false);
        }
        XSync(fl_display, False);
        top += 13;
    }
    win.hide();
}
BENCHMARK(BM_IntListScreenful);

}  // namespace

BENCHMARK_MAIN();
