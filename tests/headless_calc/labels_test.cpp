// Every program's window in both languages and every mode: no text is cut
// (a label wider than its rectangle grows), and a mode toggle leaves the
// window as a whole repaint does.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "headless.h"
#include "program_table.h"
#include "shell_state.h"
#include "window.h"

namespace {

// A text the paint log shows cut: the part painted ("at" box) is smaller
// than the text.
std::vector<std::string> cut_texts(const std::vector<std::string> &log)
{
    static const std::regex line(
        R"re(^text "(.*)" (.*) (\d+)/(\d+)/(\d+) #\w+ on #\w+ \w+ \((-?\d+),(-?\d+),(-?\d+),(-?\d+)\) \S+ at \((-?\d+),(-?\d+),(-?\d+),(-?\d+)\)$)re");
    std::vector<std::string> cut;
    for (const std::string &l : log) {
        std::smatch m;
        if (l.rfind("text ", 0) != 0 || !std::regex_match(l, m, line))
            continue;
        font_desc font{};
        font.height = std::stoi(m[3]);
        const text_size ext = HeadlessCanvas::measure(font, m[1].str().c_str());
        const int cx = std::stoi(m[12]) - std::stoi(m[10]), cy = std::stoi(m[13]) - std::stoi(m[11]);
        if (cx < ext.cx || cy < ext.cy)
            cut.push_back(l);
    }
    return cut;
}

TEST(EveryProgram, NoTextIsCut)
{
    int programs = 0;
    for (const program_entry *e = g_programs; e->name; ++e, ++programs) {
        const calculator_desc &d = *e->desc;
        const int boxes = static_cast<int>(d.aMode.size());
        for (const char *locale : {"C", "ja_JP.UTF-8"}) {
            // Every combination of the mode check boxes, each from a new window.
            for (int modes = 0; modes < (1 << boxes); ++modes) {
                HeadlessPlatform hp;
                hp.set_locale(locale);
                set_platform(&hp);
                ASSERT_TRUE(do_open_main_window(d)) << e->name;
                hp.pump();
                for (int b = 0; b < boxes; ++b)
                    if (modes & (1 << b))
                        hp.click(d.aMode[b].idCtl);
                hp.pump();
                hp.paint_log.clear();
                hp.invalidate(nullptr, true);
                hp.update_window();
                for (const std::string &l : cut_texts(hp.paint_log))
                    ADD_FAILURE() << e->name << " " << locale << " modes " << modes << ": " << l;
                do_close();
                set_platform(nullptr);
            }
        }
    }
    EXPECT_GT(programs, 0);
}

// The client area after the mode check boxes were clicked, repainted as the
// program repaints itself; with full, repainted whole afterwards.
std::vector<color> after_clicks(const calculator_desc &d, const char *locale, int modes, bool full)
{
    HeadlessPlatform hp;
    hp.set_locale(locale);
    set_platform(&hp);
    std::vector<color> px;
    if (do_open_main_window(d)) {
        hp.pump();
        for (int b = 0; b < static_cast<int>(d.aMode.size()); ++b)
            if (modes & (1 << b)) {
                hp.click(d.aMode[b].idCtl);
                hp.pump();
                hp.update_window();
            }
        if (full) {
            hp.invalidate(nullptr, true);
            hp.update_window();
        }
        for (int y = 0; y < hp.client_cy(); ++y)
            for (int x = 0; x < hp.client_cx(); ++x)
                px.push_back(hp.pixel(x, y));
        do_close();
    }
    set_platform(nullptr);
    return px;
}

// The pixels the labels of the inputs and results may take in any mode: the
// rectangles, widened on both sides by the widest text in the headless font.
std::vector<bool> label_pixels(const calculator_desc &d, const char *locale, int width, int height)
{
    std::vector<bool> px(static_cast<std::size_t>(width) * height, false);
    const bool jpn = std::string(locale) != "C";
    auto mark = [&](const area_rect &r, const lang_text *texts) {
        if (!(r.left || r.top || r.right || r.bottom))
            return;
        int widest = 0;
        for (int m = 0; m < MAX_MODES; ++m)
            if (const char *t = jpn ? texts[m].jpn : texts[m].eng)
                widest = std::max(widest, HeadlessCanvas::measure(font_desc{"", 12, 400, 0}, t).cx);
        for (int y = std::max(0, r.top); y < std::min(height, r.bottom); ++y)
            for (int x = std::max(0, r.right - widest); x < std::min(width, r.left + widest); ++x)
                px[static_cast<std::size_t>(y) * width + x] = true;
    };
    auto places = [&mark](const area_rect &rc, const area_rect *per_mode, const lang_text *texts) {
        mark(rc, texts);
        for (int m = 0; m < MAX_MODES; ++m)
            mark(per_mode[m], texts);
    };
    for (const input_desc &in : d.aInput)
        places(in.rcLabel, in.arcLabelMode, in.altLabel);
    for (const result_desc &r : d.aResult)
        places(r.rcLabel, r.arcLabelMode, r.altLabel);
    return px;
}

// A mode toggle leaves nothing of the labels of the mode before, also where
// one grew beyond its rectangle: where labels go, the window looks as when
// it is painted whole.
TEST(EveryProgram, ToggleLeavesNothingOfTheLabelsBefore)
{
    for (const program_entry *e = g_programs; e->name; ++e) {
        const calculator_desc &d = *e->desc;
        for (const char *locale : {"C", "ja_JP.UTF-8"})
            for (int modes = 1; modes < (1 << static_cast<int>(d.aMode.size())); ++modes) {
                std::vector<color> toggled = after_clicks(d, locale, modes, false);
                std::vector<color> whole = after_clicks(d, locale, modes, true);
                ASSERT_EQ(toggled.size(), whole.size()) << e->name;
                const int width = d.window.cxWindow - 6;
                const std::vector<bool> labels = label_pixels(d, locale, width, static_cast<int>(whole.size()) / width);
                int differ = 0, first_x = -1, first_y = -1;
                for (std::size_t i = 0; i < whole.size(); ++i) {
                    const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
                    if (labels[i] && toggled[i] != whole[i] && differ++ == 0) {
                        first_x = x;
                        first_y = y;
                    }
                }
                EXPECT_EQ(differ, 0) << e->name << " " << locale << " modes " << modes << ", first at (" << first_x
                                     << "," << first_y << ")";
            }
    }
}

}  // namespace
