// Where the dialogs open: each template carries its position in dialog
// units from the main window's client origin (the tabulation dialogs at
// (30, 30), TANQUILO's at (30, 15), the About dialogs at (92, 49) / (82, 54)
// or where a program places its own), the headless log records the screen
// position of the dialog's client area, and a dialog that would leave the
// screen is moved onto it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogs.h"
#include "headless.h"
#include "program_table.h"
#include "window.h"

namespace {

const calculator_desc *program(const char *name)
{
    for (const program_entry *e = g_programs; e->name; ++e)
        if (std::strcmp(e->name, name) == 0)
            return e->desc;
    return nullptr;
}

struct place_case {
    const char *program;
    const char *tpl;
    int x, y;  // dialog units
};

const place_case kPlaces[] = {
    {"QUEVARLO", "SPECIALSET_DLG0", 30, 30},
    {"QUEVARLO", "SPECIALSET_DLG_J1", 30, 30},
    {"TANQUILO", "SPECIALSET_DLG0", 30, 15},
    {"TANQUILO", "SPECIALSET_DLG_J0", 30, 15},
    {"YAVRINOK", "SPECIALSET_DLG1", 30, 30},
    {"DRUSKAVE", "SPECIALSET_DLG_J0", 30, 30},
    {"QUEVARLO", "ABOUT_DLG", 92, 49},
    {"QUEVARLO", "ABOUT_DLG_J", 82, 54},
    {"MONDRAXE", "ABOUT_DLG", 92, 49},
    {"VORSAMIK", "ABOUT_DLG", 70, 33},
    {"VORSAMIK", "ABOUT_DLG_J", 60, 35},
    {"NUVELTRA", "ABOUT_DLG", 55, 32},
    {"NUVELTRA", "ABOUT_DLG_J", 49, 35},
    {"LIMBARTO", "ABOUT_DLG", 55, 32},
    {"LIMBARTO", "ABOUT_DLG_J", 49, 35},
    {"OQUENTAR", "ABOUT_DLG", 142, 32},
    {"OQUENTAR", "ABOUT_DLG_J", 127, 35},
    {"LUMBRISK", "ABOUT_DLG", 54, 27},
    {"LUMBRISK", "ABOUT_DLG_J", 51, 30},
    {"CIRVANTO", "ABOUT_DLG", 54, 27},
    {"CIRVANTO", "ABOUT_DLG_J", 51, 30},
    {"PALVIRET", "ABOUT_DLG", 92, 49},
    {"QUORVANE", "ABOUT_DLG_J", 82, 54},
    {"ZELMORIC", "ABOUT_DLG", 92, 49},
};

TEST(DialogPlace, EachTemplateCarriesItsPosition)
{
    for (const place_case &c : kPlaces) {
        HeadlessPlatform hp;
        set_platform(&hp);
        const calculator_desc *d = program(c.program);
        ASSERT_NE(d, nullptr) << c.program;
        ASSERT_TRUE(do_open_main_window(*d)) << c.program;
        const dialog_template *tpl = do_find_template(c.tpl);
        ASSERT_NE(tpl, nullptr) << c.program << " " << c.tpl;
        EXPECT_EQ(tpl->x, c.x) << c.program << " " << c.tpl;
        EXPECT_EQ(tpl->y, c.y) << c.program << " " << c.tpl;
        platform().destroy_main_window();
        set_platform(nullptr);
    }
}

// PALVIRET's question gives no position: it is centred on the window.
TEST(DialogPlace, QuestionWithoutPositionIsCentred)
{
    HeadlessPlatform hp;
    set_platform(&hp);
    ASSERT_TRUE(do_open_main_window(*program("PALVIRET")));
    const dialog_template *tpl = do_find_template("QUESTION_DLG");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->x, DLG_CENTRED);
    platform().destroy_main_window();
    set_platform(nullptr);
}

// The log line of the dialog run after the command `click`; "" if none.
std::string dialog_event(HeadlessPlatform &hp, int click)
{
    hp.events.clear();
    hp.queue_dialog({{}, false});
    hp.click(click);
    hp.pump();
    for (const std::string &e : hp.events)
        if (e.rfind("dialog ", 0) == 0)
            return e;
    return "";
}

// QUEVARLO's Tabulation dialog at (30, 30) units, 45 x 49 pixels from the
// client origin (3 pixels of frame, 19 of caption inside the window); its
// About dialog at (92, 49) units, 138 x 80 pixels.
TEST(DialogPlace, TheLogShowsWhereTheDialogOpens)
{
    HeadlessPlatform hp;
    set_platform(&hp);
    const calculator_desc &d = *program("QUEVARLO");
    ASSERT_TRUE(do_open_main_window(d));
    const int cx = hp.win_x() + 3, cy = hp.win_y() + 22;
    EXPECT_EQ(dialog_event(hp, d.window.idTabulation),
              "dialog SPECIALSET_DLG0 at " + std::to_string(cx + 45) + "," + std::to_string(cy + 49));
    EXPECT_EQ(dialog_event(hp, d.window.idAbout),
              "dialog ABOUT_DLG at " + std::to_string(cx + 138) + "," + std::to_string(cy + 80));
    platform().destroy_main_window();
    set_platform(nullptr);
}

// OQUENTAR's About dialog (190 x 97 units, 285 x 158 pixels) at 142 units
// (213 pixels) right of the client origin would pass the right edge of a
// 500-pixel screen: it is moved left to end at the edge.
TEST(DialogPlace, KeptOnTheScreen)
{
    HeadlessPlatform hp;
    hp.set_screen(500, 400);
    set_platform(&hp);
    const calculator_desc &d = *program("OQUENTAR");
    ASSERT_TRUE(do_open_main_window(d));
    const int cy = hp.win_y() + 22;
    ASSERT_GT(hp.win_x() + 3 + 213 + 285, 500);
    EXPECT_EQ(dialog_event(hp, d.window.idAbout),
              "dialog ABOUT_DLG at 215," + std::to_string(cy + 52));
    platform().destroy_main_window();
    set_platform(nullptr);
}

// A centred dialog whose note needs three lines where its template gives
// two grows downward by a line before it opens: it is placed as a template
// of the grown size would be, as the real window is, not at the template's
// own size.
const char kNote[] = "one two three four five six seven eight nine ten eleven twelve";
const dialog_control kGrowing[] = {
    {DCTL_STATIC, 100, kNote, 5, 5, 90, 16, 0},
    {DCTL_BUTTON, DLG_ID_OK, "OK", 30, 28, 40, 14, DSTYLE_DEFAULT},
};
const dialog_control kGrown[] = {
    {DCTL_STATIC, 100, kNote, 5, 5, 90, 24, 0},
    {DCTL_BUTTON, DLG_ID_OK, "OK", 30, 36, 40, 14, DSTYLE_DEFAULT},
};
const dialog_template kGrowingTpl{"GROWING_DLG", "Note", "Helv", 8, CHARSET_DEFAULT, 100, 48, kGrowing, 2};
const dialog_template kGrownTpl{"GROWING_DLG", "Note", "Helv", 8, CHARSET_DEFAULT, 100, 56, kGrown, 2};

std::string run_alone(HeadlessPlatform &hp, const dialog_template &tpl)
{
    hp.events.clear();
    hp.queue_dialog({{}, true});
    hp.run_dialog(tpl, [](Dialog &, int, int) { return 1; });
    return hp.events.empty() ? "" : hp.events.front();
}

TEST(DialogPlace, AGrownDialogIsPlacedAtItsGrownSize)
{
    HeadlessPlatform hp;
    set_platform(&hp);
    ASSERT_TRUE(do_open_main_window(*program("QUEVARLO")));
    const std::string grown = run_alone(hp, kGrownTpl);
    ASSERT_EQ(grown.rfind("dialog GROWING_DLG at ", 0), 0u) << grown;
    EXPECT_EQ(run_alone(hp, kGrowingTpl), grown);
    platform().destroy_main_window();
    set_platform(nullptr);
}

}  // namespace
