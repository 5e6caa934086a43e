// Modal windows over their owner on a real display (Xvfb in the tests),
// clicked with xdotool: while a dialog is up its owner takes no click; a
// message box opened from the dialog blocks the dialog too and answers its
// own keys; once the box has closed the dialog answers again, and once the
// dialog has closed the owner does. The dropped list of a dialog's
// drop-down list takes its keys.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fltk_int_list.h"
#include "fltk_modal.h"

namespace {

// The dialog opens right of and below the owner's button, clear of the
// message box centred on the owner.
const dialog_control kControls[] = {
    {DCTL_EDIT, 110, "", 10, 16, 70, 12, DSTYLE_BORDER},
    {DCTL_BUTTON, DLG_ID_OK, "OK", 10, 90, 50, 15, DSTYLE_DEFAULT},
    {DCTL_BUTTON, DLG_ID_CANCEL, "Cancel", 80, 90, 50, 15, 0},
};
const dialog_template kTemplate = {"SPECIALSET_DLG0", "Tabulation", "Helv", 8, 0, 140, 110, kControls, 3, 300, 150};

Fl_Window *g_owner = nullptr;
int g_owner_clicks = 0;
std::vector<int> g_commands;  // the OK and Cancel commands the dialog got

int test_proc(Dialog &d, int msg, int id)
{
    if (msg == DLG_MSG_INIT) {
        d.set_text(110, "5");
        return 1;
    }
    if (msg == DLG_MSG_COMMAND && (id == DLG_ID_OK || id == DLG_ID_CANCEL)) {
        g_commands.push_back(id);
        d.end(id);
        return 1;
    }
    return 0;
}

Fl_Window *window_titled(const char *title)
{
    for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w))
        if (w->shown() && w->label() && std::strcmp(w->label(), title) == 0) return w;
    return nullptr;
}

// Lets the events of a click or key reach the program and be handled.
void settle()
{
    for (int i = 0; i < 5; i++) Fl::wait(0.1);
}

void xdotool(const std::string &args)
{
    XSync(fl_display, False);
    std::system(("xdotool " + args).c_str());
    settle();
}

void click(Fl_Window *w, int x, int y)
{
    xdotool("mousemove --window " + std::to_string(fl_xid(w)) + " " + std::to_string(x) + " " + std::to_string(y) +
            " click 1");
}

// Wakes the event loops now and then: a loop whose window a timer hid
// looks at it again.
void tick(void *) { Fl::repeat_timeout(0.1, tick); }

bool inside(Fl_Window *w, int sx, int sy) { return sx >= w->x() && sx < w->x() + w->w() && sy >= w->y() && sy < w->y() + w->h(); }

// The owner's button, and the dialog's OK button, on the screen.
const int kOwnerButtonX = 40, kOwnerButtonY = 25;
int ok_x(Fl_Window *dlg) { return dlg->x() + 15 + 30; }
int ok_y(Fl_Window *dlg) { return dlg->y() + 146 + 10; }

struct observed {
    bool dialog_found = false, box_found = false;
    bool spots_clear = false;           // no click below lands on the box
    int owner_clicks_under_dialog = -1;
    int owner_clicks_under_box = -1;
    int commands_under_box = -1;
    bool dialog_stays_under_box = false;
    bool return_closed_box = false;
    int box_answer = -1;
    int owner_clicks_after_box = -1;
} g_seen;

void in_box(void *)
{
    Fl_Window *box = window_titled("Error");
    Fl_Window *dlg = window_titled("Tabulation");
    if (!box || !dlg) {
        Fl::repeat_timeout(0.1, in_box);
        return;
    }
    g_seen.box_found = true;
    g_seen.spots_clear = !inside(box, g_owner->x() + kOwnerButtonX, g_owner->y() + kOwnerButtonY) &&
                         !inside(box, ok_x(dlg), ok_y(dlg));
    click(g_owner, kOwnerButtonX, kOwnerButtonY);
    click(dlg, ok_x(dlg) - dlg->x(), ok_y(dlg) - dlg->y());
    g_seen.owner_clicks_under_box = g_owner_clicks;
    g_seen.commands_under_box = static_cast<int>(g_commands.size());
    g_seen.dialog_stays_under_box = dlg->shown();
    XSetInputFocus(fl_display, fl_xid(box), RevertToParent, CurrentTime);
    xdotool("key Return");
    g_seen.return_closed_box = !box->shown();
    if (box->shown()) box->hide();  // (not answered: end it so that the test ends)
}

void in_dialog(void *)
{
    Fl_Window *dlg = window_titled("Tabulation");
    if (!dlg) {
        Fl::repeat_timeout(0.1, in_dialog);
        return;
    }
    g_seen.dialog_found = true;
    click(g_owner, kOwnerButtonX, kOwnerButtonY);
    g_seen.owner_clicks_under_dialog = g_owner_clicks;
    // A message box from the dialog, owned by the main window as the
    // programs' boxes are.
    Fl::add_timeout(0.3, in_box);
    g_seen.box_answer = fltk_backend::show_message_box("Improper value(s).", "Error", MB_ICON_ERROR, false, g_owner);
    click(g_owner, kOwnerButtonX, kOwnerButtonY);
    g_seen.owner_clicks_after_box = g_owner_clicks;
    // The dialog answers its own button again.
    click(dlg, ok_x(dlg) - dlg->x(), ok_y(dlg) - dlg->y());
    if (dlg->shown()) dlg->hide();  // (not answered: end it so that the test ends)
}

}  // namespace

TEST(ModalWindows, BlockEveryWindowBelowThem)
{
    fl_open_display();
    Fl_Window owner(100, 60, 700, 450, "Owner");
    Fl_Button button(10, 10, 60, 30, "Press");
    button.callback([](Fl_Widget *, void *) { g_owner_clicks++; });
    owner.end();
    owner.show();
    owner.wait_for_expose();
    g_owner = &owner;
    XSetInputFocus(fl_display, fl_xid(&owner), RevertToParent, CurrentTime);
    settle();

    Fl::add_timeout(0.1, tick);
    Fl::add_timeout(0.3, in_dialog);
    const int code = fltk_backend::run_template_dialog(kTemplate, test_proc, &owner, [](int) {}, [](Controls *) {});

    EXPECT_TRUE(g_seen.dialog_found);
    EXPECT_TRUE(g_seen.box_found);
    EXPECT_TRUE(g_seen.spots_clear);
    EXPECT_EQ(g_seen.owner_clicks_under_dialog, 0);
    EXPECT_EQ(g_seen.owner_clicks_under_box, 0);
    EXPECT_EQ(g_seen.commands_under_box, 0) << "the click on OK under the box reached the dialog";
    EXPECT_TRUE(g_seen.dialog_stays_under_box);
    EXPECT_TRUE(g_seen.return_closed_box);
    EXPECT_EQ(g_seen.box_answer, MB_ANSWER_OK);
    EXPECT_EQ(g_seen.owner_clicks_after_box, 0);
    EXPECT_EQ(code, DLG_ID_OK);
    EXPECT_EQ(g_commands, std::vector<int>{DLG_ID_OK});

    // With no modal window up the owner's button answers.
    click(&owner, kOwnerButtonX, kOwnerButtonY);
    EXPECT_EQ(g_owner_clicks, 1);
    Fl::remove_timeout(tick);
}

namespace {

const dialog_control kListControls[] = {
    {DCTL_COMBO, 112, "", 10, 10, 50, 100, 0},
    {DCTL_BUTTON, DLG_ID_OK, "OK", 10, 90, 50, 15, DSTYLE_DEFAULT},
};
const dialog_template kListTemplate = {"SPECIALSET_DLG0", "Tabulation", "Helv", 8, 0, 140, 110, kListControls, 2};

Dialog *g_list_dialog = nullptr;
int g_list_selection = -1;

int list_proc(Dialog &d, int msg, int)
{
    if (msg == DLG_MSG_INIT) {
        g_list_dialog = &d;
        for (const char *item : {"10", "100", "1000"}) d.combo_add(112, item);
        d.combo_select(112, 0);
        return 1;
    }
    return 0;
}

// Opens the list with a click, then with the keyboard following the
// pointer (no window has the focus) rests the pointer on the first item
// and presses Down and Enter.
void pick_from_list(void *)
{
    Fl_Window *dlg = window_titled("Tabulation");
    if (!dlg) {
        Fl::repeat_timeout(0.1, pick_from_list);
        return;
    }
    fltk_backend::OwnerDrawList *list = nullptr;
    for (int i = 0; i < dlg->children(); i++)
        if (auto *l = dynamic_cast<fltk_backend::OwnerDrawList *>(dlg->child(i))) list = l;
    if (list) {
        click(dlg, list->x() + 10, list->y() + list->h() / 2);
        XSetInputFocus(fl_display, PointerRoot, RevertToPointerRoot, CurrentTime);
        if (Fl::grab()) {
            xdotool("mousemove --window " + std::to_string(fl_xid(Fl::grab())) + " 10 5");
            xdotool("key Down Return");
        }
        g_list_selection = g_list_dialog->combo_selection(112);
    }
    if (list && list->is_open()) list->close_list();
    dlg->hide();
}

}  // namespace

TEST(ModalWindows, DroppedListTakesTheKeys)
{
    fl_open_display();
    Fl_Window owner(100, 60, 700, 450, "Owner");
    owner.end();
    owner.show();
    owner.wait_for_expose();
    Fl::add_timeout(0.1, tick);
    Fl::add_timeout(0.3, pick_from_list);
    fltk_backend::run_template_dialog(kListTemplate, list_proc, &owner, [](int) {}, [](Controls *) {});
    Fl::remove_timeout(tick);
    EXPECT_EQ(g_list_selection, 1);
    XSetInputFocus(fl_display, None, RevertToNone, CurrentTime);
}
