/*
 * Implements HeadlessWindowTest and the shared checks of the window tests. The fixture owns a
 * HeadlessPlatform in hp and installs it with set_platform. open() installs a fresh one whenever a
 * window was already opened, so each window starts on an empty platform. Tests open the window,
 * click controls and repaint, then search hp->paint_log and hp->events. The free helpers compare
 * the window's size, the control rectangles and the dialog template texts with expected values and
 * report mismatches through GoogleTest.
 */
#include "window_fixture.h"

#include <algorithm>

#include "dialogs.h"
#include "painters.h"
#include "shell_state.h"
#include "window.h"

void HeadlessWindowTest::SetUp()
{
    hp = std::make_unique<HeadlessPlatform>();
    set_platform(hp.get());
}

void HeadlessWindowTest::TearDown()
{
    // opened_ is set by any call to open(), even one that failed, so the shell gets a do_close for
    // every attempt.
    if (opened_)
        do_close();
    // Uninstalled here because hp, which the shell points at, is destroyed with the fixture after
    // TearDown.
    set_platform(nullptr);
}

bool HeadlessWindowTest::open(const char *locale)
{
    // Reopening: the old window is closed on its own platform and that platform is uninstalled
    // before the unique_ptr reset destroys it.
    if (opened_) {
        do_close();
        set_platform(nullptr);
        hp = std::make_unique<HeadlessPlatform>();
        set_platform(hp.get());
    }
    // The locale is set before do_open_main_window so the window opens in that language.
    hp->set_locale(locale);
    opened_ = true;
    return do_open_main_window(desc_);
}

// The :: prefix calls the free painted() declared in the header, not this member.
bool HeadlessWindowTest::painted(const std::string &part) const { return ::painted(*hp, part); }

bool HeadlessWindowTest::happened(const std::string &event) const
{
    return std::find(hp->events.begin(), hp->events.end(), event) != hp->events.end();
}

void HeadlessWindowTest::repaint()
{
    // Cleared first, so the log holds only the lines of this repaint.
    hp->paint_log.clear();
    // nullptr invalidates the whole client area; update_window then paints it at once.
    hp->invalidate(nullptr, true);
    hp->update_window();
}

bool HeadlessWindowTest::open_clicked(const char *locale, const std::vector<int> &clicks)
{
    if (!open(locale))
        return false;
    // Stops at the first click that fails, leaving the window as it is with no repaint.
    for (int id : clicks)
        if (!hp->click(id))
            return false;
    repaint();
    return true;
}

int HeadlessWindowTest::paint_line(const std::string &part, int from) const
{
    for (int i = from; i < static_cast<int>(hp->paint_log.size()); ++i)
        if (hp->paint_log[i].find(part) != std::string::npos)
            return i;
    return -1;
}

bool HeadlessWindowTest::open_incomplete_mode(const char *locale, int mode, int idIncomplete, int idSecond)
{
    // Mode 0 clicks nothing, mode 1 clicks idIncomplete, and any other mode clicks idIncomplete
    // and then idSecond.
    return open_clicked(locale, mode == 0   ? std::vector<int>{}
                                : mode == 1 ? std::vector<int>{idIncomplete}
                                            : std::vector<int>{idIncomplete, idSecond});
}

bool painted(const std::vector<std::string> &log, const std::string &part)
{
    for (const std::string &line : log)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

bool painted(const HeadlessPlatform &hp, const std::string &part) { return painted(hp.paint_log, part); }

void expect_painted(const HeadlessPlatform &hp, const std::vector<std::string> &parts,
                    const std::string &context)
{
    for (const std::string &part : parts)
        EXPECT_TRUE(painted(hp, part)) << context << ": " << part;
}

// The expected width is w + 256, centred on the screen. Example: a 1024-wide screen and w = 40
// give a width of 296 and x = (1024 - 296) / 2 = 364.
int expect_label_column_window(HeadlessPlatform &hp, const char *eng, const char *jpn, int cy_below_caption)
{
    Canvas &dc = hp.window_canvas();
    const int w = do_text_width(dc, do_lang(eng, jpn), do_font_lang(14, 700));
    // The canvas is released before the checks, so a failing EXPECT does not leave it held.
    hp.release_window_canvas(dc);
    EXPECT_GT(w, 0);
    EXPECT_EQ(cxLabelColumn, w);
    EXPECT_EQ(hp.win_cx(), w + 256);
    int sx, sy;
    hp.screen_size(sx, sy);
    EXPECT_EQ(hp.win_x(), (sx - (w + 256)) / 2);
    EXPECT_EQ(hp.win_cy(), hp.caption_height() + cy_below_caption);
    return w;
}

void expect_controls(const HeadlessPlatform &hp, const std::vector<control_place> &places)
{
    for (const control_place &c : places) {
        const headless_control *ctl = hp.control(c.id);
        // ASSERT_NE returns only from this function, so the remaining places go unchecked; the
        // caller must wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(ctl, nullptr) << c.id;
        EXPECT_EQ(ctl->rc.x, c.rc.x) << c.id;
        EXPECT_EQ(ctl->rc.y, c.rc.y) << c.id;
        EXPECT_EQ(ctl->rc.cx, c.rc.cx) << c.id;
        EXPECT_EQ(ctl->rc.cy, c.rc.cy) << c.id;
        EXPECT_EQ(ctl->text, c.text) << c.id;
        // A limit of 0 skips the check, for controls without an edit limit.
        if (c.limit) {
            EXPECT_EQ(ctl->limit, c.limit) << c.id;
        }
    }
}

std::vector<std::string> static_texts(const dialog_template &tpl)
{
    std::vector<std::string> texts;
    // Statics are collected in the template's control order, which is the order the expected lists
    // give.
    for (int i = 0; i < tpl.nControls; i++)
        if (tpl.controls[i].kind == DCTL_STATIC)
            texts.push_back(tpl.controls[i].text);
    return texts;
}

std::vector<int> field_ids(const dialog_template &tpl)
{
    std::vector<int> ids;
    for (int i = 0; i < tpl.nControls; i++)
        if (tpl.controls[i].kind == DCTL_EDIT || tpl.controls[i].kind == DCTL_COMBO)
            ids.push_back(tpl.controls[i].id);
    return ids;
}

const dialog_template *expect_template(const char *name, const char *caption,
                                       const std::vector<std::string> &statics)
{
    const dialog_template *tpl = do_find_template(name);
    // ADD_FAILURE is non-fatal, so the test goes on and the caller gets nullptr.
    if (!tpl) {
        ADD_FAILURE() << "no template " << name;
        return nullptr;
    }
    if (caption) {
        EXPECT_STREQ(tpl->caption, caption) << name;
    }
    EXPECT_EQ(static_texts(*tpl), statics) << name;
    return tpl;
}

void expect_templates(const std::vector<template_statics> &templates)
{
    for (const template_statics &t : templates) {
        // No caption is checked here; the ASSERT ends this function at the first missing template.
        ASSERT_NE(expect_template(t.name, nullptr, t.statics), nullptr) << t.name;
    }
}
