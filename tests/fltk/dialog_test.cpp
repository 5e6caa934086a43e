// Modal dialogs built from templates, run on a real display (Xvfb in the
// tests): dialog units become pixels by one rule, Enter presses the
// default button, Esc reports the Cancel identifier, the Close box a close
// request, a click its button's identifier.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdlib>
#include <string>
#include <vector>

#include "fltk_modal.h"

namespace {

// The dialog's controls in dialog units; test_proc fills edit 110 and combo 112, and Cancel
// carries DSTYLE_DEFAULT, so Enter is expected to press Cancel rather than OK.
const dialog_control kControls[] = {
    {DCTL_STATIC, -1, "Minimum value of variable x:", 10, 5, 120, 10, 0},
    {DCTL_EDIT, 110, "", 10, 16, 70, 12, DSTYLE_BORDER},
    {DCTL_COMBO, 112, "", 10, 70, 50, 100, 0},
    {DCTL_BUTTON, DLG_ID_OK, "OK", 10, 90, 50, 15, 0},
    {DCTL_BUTTON, DLG_ID_CANCEL, "Cancel", 80, 90, 50, 15, DSTYLE_DEFAULT},
};
// The final 5 is the number of entries in kControls.
const dialog_template kTemplate = {"SPECIALSET_DLG0", "Tabulation", "Helv", 8, 0, 140, 110,
                                   kControls, 5};

// Cleared before each case; the tests read only its first and last entries.
std::vector<std::pair<int, int>> g_seen;  // (message, id) as the procedure got them

// Returns 1 for the messages it handles and 0 otherwise. A close request ends the dialog with 0,
// which is why the Close box case expects code 0.
int test_proc(Dialog &d, int msg, int id)
{
    g_seen.push_back({msg, id});
    switch (msg) {
    case DLG_MSG_INIT:
        d.set_text(110, "5");
        d.combo_add(112, "10");
        d.combo_add(112, "100");
        // Selects the second entry, "100".
        d.combo_select(112, 1);
        return 1;
    case DLG_MSG_CLOSE:
        d.end(0);
        return 1;
    case DLG_MSG_COMMAND:
        if (id == DLG_ID_OK || id == DLG_ID_CANCEL) {
            d.end(id);
            return 1;
        }
        return 0;
    }
    return 0;
}

// Each value names one thing act does to the shown dialog.
enum action { PRESS_ENTER, PRESS_ESC, CLOSE_BOX, CLICK_OK, ESC_THEN_ENTER, CLICK_SECOND_BUTTON };

struct dialog_case {
    action act;
    int code;          // run_dialog's result
    int last_msg, last_id;
};

action g_action;
// Set by act from the dialog's Fl_Input; if there are several inputs, the last child wins.
int g_edit_x, g_edit_y, g_edit_w, g_edit_h;
std::vector<std::string> g_buttons;  // the labels of the window's buttons

// Once the dialog is on the screen: note where its edit is, then act as a
// person would.
void act(void *)
{
    // The timeout can fire before the modal window is mapped, so act polls every 0.1 s until it
    // is.
    Fl_Window *dlg = Fl::first_window();
    if (!dlg || !dlg->shown()) {
        Fl::repeat_timeout(0.1, act);
        return;
    }
    g_buttons.clear();
    Fl_Button *second = nullptr;
    for (int i = 0; i < dlg->children(); i++) {
        if (Fl_Input *e = dynamic_cast<Fl_Input *>(dlg->child(i)))
            g_edit_x = e->x(), g_edit_y = e->y(), g_edit_w = e->w(), g_edit_h = e->h();
        if (Fl_Button *b = dynamic_cast<Fl_Button *>(dlg->child(i))) {
            g_buttons.push_back(b->label() ? b->label() : "");
            // The second Fl_Button in child order; for a Yes/No box this is the No button.
            if (g_buttons.size() == 2) second = b;
        }
    }
    Window xid = fl_xid(dlg);
    // Keys sent by xdotool go to the focused window, and XSync makes the focus change take effect
    // before the keys are sent.
    XSetInputFocus(fl_display, xid, RevertToParent, CurrentTime);
    XSync(fl_display, False);
    std::string id = std::to_string(xid);
    switch (g_action) {
    case PRESS_ENTER: std::system("xdotool key Return"); break;
    case PRESS_ESC: std::system("xdotool key Escape"); break;
    case ESC_THEN_ENTER:
        std::system("xdotool key Escape");
        // Gives the dialog 0.3 s to handle Esc; Return is sent only if the dialog is still open.
        Fl::wait(0.3);
        if (dlg->shown()) std::system("xdotool key Return");
        break;
    case CLICK_SECOND_BUTTON:
        // Clicks 10 pixels inside the button's top-left corner, in window coordinates.
        if (second)
            std::system(("xdotool mousemove --window " + id + " " + std::to_string(second->x() + 10) + " " +
                         std::to_string(second->y() + 10) + " click 1")
                            .c_str());
        break;
    // OK sits at (10, 90) units, 50 x 15: x 15..90 and y about 146..170 pixels by the 6/4 and 13/8
    // rule, so (40, 158) lies inside it.
    case CLICK_OK: std::system(("xdotool mousemove --window " + id + " 40 158 click 1").c_str()); break;
    case CLOSE_BOX: {
        // What a window manager sends for the Close box.
        XEvent ev{};
        // A ClientMessage of WM_PROTOCOLS with WM_DELETE_WINDOW, format 32, sent straight to the
        // dialog with no window manager in between.
        ev.xclient.type = ClientMessage;
        ev.xclient.window = xid;
        ev.xclient.message_type = XInternAtom(fl_display, "WM_PROTOCOLS", False);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = static_cast<long>(XInternAtom(fl_display, "WM_DELETE_WINDOW", False));
        ev.xclient.data.l[1] = CurrentTime;
        XSendEvent(fl_display, xid, False, NoEventMask, &ev);
        XFlush(fl_display);
        break;
    }
    }
}

}  // namespace

TEST(TemplateDialog, AnswersAsAPersonActs)
{
    // Each case gives the expected run result and the last (message, id) the procedure received.
    const dialog_case cases[] = {
        {PRESS_ENTER, DLG_ID_CANCEL, DLG_MSG_COMMAND, DLG_ID_CANCEL},  // Cancel is the default
        {PRESS_ESC, DLG_ID_CANCEL, DLG_MSG_COMMAND, DLG_ID_CANCEL},
        {CLOSE_BOX, 0, DLG_MSG_CLOSE, 0},
        {CLICK_OK, DLG_ID_OK, DLG_MSG_COMMAND, DLG_ID_OK},
    };
    fl_open_display();
    for (const dialog_case &c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.act);
        g_seen.clear();
        g_action = c.act;
        // run_template_dialog blocks in its modal loop, so act must be scheduled first and runs
        // from inside that loop.
        Fl::add_timeout(0.3, act);
        int code = fltk_backend::run_template_dialog(
            kTemplate, test_proc, nullptr, [](int) {}, [](Controls *) {});
        EXPECT_EQ(code, c.code);
        // Asserted so that front() and back() are never called on an empty vector.
        ASSERT_FALSE(g_seen.empty());
        EXPECT_EQ(g_seen.front().first, DLG_MSG_INIT);
        EXPECT_EQ(g_seen.back().first, c.last_msg);
        EXPECT_EQ(g_seen.back().second, c.last_id);
    }
}

// The geometry comes from the Fl_Input that act recorded.
TEST(TemplateDialog, DialogUnitsBecomePixelsByOneRule)
{
    // Horizontal units are a quarter of 6 pixels, vertical an eighth of 13:
    // the edit at (10, 16), 70 x 12 units.
    fl_open_display();
    // Esc closes the dialog once act has read the edit's geometry.
    g_action = PRESS_ESC;
    Fl::add_timeout(0.3, act);
    fltk_backend::run_template_dialog(kTemplate, test_proc, nullptr, [](int) {}, [](Controls *) {});
    // 10 * 6 / 4 = 15, 16 * 13 / 8 = 26, 70 * 6 / 4 = 105, and 12 * 13 / 8 = 19.5, which is
    // expected as 20.
    EXPECT_EQ(g_edit_x, 15);
    EXPECT_EQ(g_edit_y, 26);
    EXPECT_EQ(g_edit_w, 105);
    EXPECT_EQ(g_edit_h, 20);
}

struct box_case {
    unsigned flags;
    bool jpn;
    action act;
    int answer;
    std::vector<std::string> buttons;
};

TEST(MessageBox, AnswersAndButtonLabels)
{
    // Yes/No buttons with a warning icon, shared by the last four cases.
    const unsigned yesno = MB_BUTTONS_YESNO | MB_ICON_WARNING;
    const box_case cases[] = {
        {MB_ICON_ERROR, false, PRESS_ENTER, MB_ANSWER_OK, {"OK"}},
        {MB_ICON_INFORMATION, false, PRESS_ESC, MB_ANSWER_OK, {"OK"}},
        {MB_ICON_INFORMATION, true, CLOSE_BOX, MB_ANSWER_OK, {"OK"}},
        {yesno, false, PRESS_ENTER, MB_ANSWER_YES, {"Yes", "No"}},
        {yesno, false, CLICK_SECOND_BUTTON, MB_ANSWER_NO, {"Yes", "No"}},
        {yesno, true, CLICK_SECOND_BUTTON, MB_ANSWER_NO, {"はい", "いいえ"}},
        // A Yes/No box has no answer for Esc: it stays until Enter.
        {yesno, false, ESC_THEN_ENTER, MB_ANSWER_YES, {"Yes", "No"}},
    };
    fl_open_display();
    for (const box_case &c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " jpn " << c.jpn << " action " << c.act);
        g_action = c.act;
        // The box blocks like the dialog above, so act is scheduled before it is shown.
        Fl::add_timeout(0.3, act);
        int answer = fltk_backend::show_message_box("File already exists.  Do you overwrite it ?", "Warning",
                                                    c.flags, c.jpn, nullptr);
        EXPECT_EQ(answer, c.answer);
        // Labels in child order; the jpn flag changes both the labels and the expected list.
        EXPECT_EQ(g_buttons, c.buttons);
    }
}
