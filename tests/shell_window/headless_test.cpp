// The headless backend's answers, on which every script relies: message
// boxes, the save dialog, modal dialogs, the Esc key.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "headless.h"

namespace {

// Checks how the headless backend answers scripted calls. Each test builds a fresh
// HeadlessPlatform, queues answers for message boxes, save dialogs or modal dialogs, then calls
// the matching method and compares the result with what was queued. Queues are read first in,
// first out, and a call that finds its queue empty takes a default answer. The dialog tests share
// recording_proc, which logs every message into the global dialog_calls, so each of them clears
// that log before run_dialog. The last test installs the platform globally and removes it again,
// since platform() reads that global.
struct box_case {
    // Answers queued in order before the box is shown; empty leaves the backend to its default.
    std::vector<int> queued;
    unsigned flags;
    int expected;
};

// An answer the box's buttons cannot show gives way: OK queued for a Yes/No box yields No, and Yes
// queued for an OK box yields OK. With nothing queued, a Yes/No box answers No.
TEST(HeadlessBackend, MessageBoxAnswers)
{
    const box_case cases[] = {
        {{}, MB_BUTTONS_OK, MB_ANSWER_OK},
        {{}, MB_BUTTONS_YESNO, MB_ANSWER_NO},
        {{MB_ANSWER_YES}, MB_BUTTONS_YESNO, MB_ANSWER_YES},
        {{MB_ANSWER_NO}, MB_BUTTONS_YESNO, MB_ANSWER_NO},
        {{MB_ANSWER_OK}, MB_BUTTONS_YESNO, MB_ANSWER_NO},
        {{MB_ANSWER_YES}, MB_BUTTONS_OK, MB_ANSWER_OK},
    };
    for (const box_case &c : cases) {
        // A fresh platform for each case, so no answer left queued by one case reaches the next.
        HeadlessPlatform p;
        for (int a : c.queued)
            p.queue_message_answer(a);
        EXPECT_EQ(p.message_box("text", "Caption", c.flags), c.expected);
    }
}

TEST(HeadlessBackend, AnswersAreUsedOnceInOrder)
{
    HeadlessPlatform p;
    std::vector<std::string> shown;
    // The hook gets the caption first, then the text. Each box takes one answer off the queue, so
    // the third box finds it empty and gets No.
    p.on_message_box = [&](const std::string &cap, const std::string &text) {
        shown.push_back(cap + ":" + text);
    };
    p.queue_message_answer(MB_ANSWER_YES);
    p.queue_message_answer(MB_ANSWER_NO);
    EXPECT_EQ(p.message_box("a", "Q", MB_BUTTONS_YESNO), MB_ANSWER_YES);
    EXPECT_EQ(p.message_box("b", "Q", MB_BUTTONS_YESNO), MB_ANSWER_NO);
    EXPECT_EQ(p.message_box("c", "Q", MB_BUTTONS_YESNO), MB_ANSWER_NO);
    EXPECT_EQ(shown, (std::vector<std::string>{"Q:a", "Q:b", "Q:c"}));
}

struct save_case {
    const char *answer;  // null: cancel
    // Buffer size handed to save_dialog; 16 is too small for the long path in the table.
    std::size_t size;
    int status;
    const char *path;
    unsigned long error;
};

TEST(HeadlessBackend, SaveDialog)
{
    const save_dialog_spec req{"Text file (*.txt)", "*.txt", "Assign a file to save the result.", "txt"};
    // A name without an extension gets ".txt": "/tmp/a" becomes "/tmp/a.txt", and "/tmp/dir.d/a"
    // still gets it, since the dot in the directory does not count. "/tmp/a.xls" keeps its own
    // extension.
    const save_case cases[] = {
        {"/tmp/a.txt", 258, SAVE_OK, "/tmp/a.txt", 0},
        {"/tmp/a", 258, SAVE_OK, "/tmp/a.txt", 0},
        {"/tmp/dir.d/a", 258, SAVE_OK, "/tmp/dir.d/a.txt", 0},
        {"/tmp/a.xls", 258, SAVE_OK, "/tmp/a.xls", 0},
        {nullptr, 258, SAVE_CANCELLED, "", 0},
        {"/tmp/a-name-too-long-for-the-buffer.txt", 16, SAVE_ERROR, "", 0x3003},
    };
    for (const save_case &c : cases) {
        HeadlessPlatform p;
        if (c.answer)
            p.queue_save_path(std::string(c.answer));
        else
            p.queue_save_path(std::nullopt);
        // path starts empty and error at 7, so each case shows save_dialog writing both: 0 on
        // success and on cancel, a code with the path left empty when the name does not fit.
        char path[258] = "";
        unsigned long error = 7;
        EXPECT_EQ(p.save_dialog(req, path, c.size, &error), c.status) << (c.answer ? c.answer : "cancel");
        EXPECT_STREQ(path, c.path);
        EXPECT_EQ(error, c.error);
    }
    HeadlessPlatform p;
    char path[258] = "";
    // With no queued path at all the dialog cancels, and a null error pointer is accepted.
    EXPECT_EQ(p.save_dialog(req, path, sizeof path, nullptr), SAVE_CANCELLED);  // nobody answered
}

// With the dialog's own overwrite question an existing file is asked about
// (the dialog's title as caption): Yes hands it over, No takes the next
// answer, and none left cancels. A file that does not exist is not asked.
TEST(HeadlessBackend, SaveDialogOwnOverwriteQuestion)
{
    // mkdtemp replaces the XXXXXX in place, giving a directory that no other run shares.
    char dir[] = "/tmp/overwrite-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string existing = std::string(dir) + "/old.txt", fresh = std::string(dir) + "/new.txt";
    std::FILE *f = std::fopen(existing.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    save_dialog_spec req{"Text file (*.txt)", "*.txt", "Assign a file to save the result.", "txt"};
    req.overwrite_prompt = 1;
    char path[258] = "";
    {
        HeadlessPlatform p;
        // "old" gets .txt added before the existence check, so the question is about old.txt.
        p.queue_save_path(std::string(dir) + "/old");
        p.queue_message_answer(MB_ANSWER_YES);
        EXPECT_EQ(p.save_dialog(req, path, sizeof path, nullptr), SAVE_OK);
        EXPECT_EQ(path, existing);
        ASSERT_EQ(p.boxes.size(), 1u);
        EXPECT_EQ(p.boxes[0].caption, "Assign a file to save the result.");
        EXPECT_EQ(p.boxes[0].text, "old.txt already exists.\nDo you want to replace it?");
    }
    {
        HeadlessPlatform p;
        p.queue_save_path(existing);
        p.queue_message_answer(MB_ANSWER_NO);
        // After No the next queued path is taken; it does not exist, so no second box is shown.
        p.queue_save_path(fresh);
        EXPECT_EQ(p.save_dialog(req, path, sizeof path, nullptr), SAVE_OK);
        EXPECT_EQ(path, fresh);
        EXPECT_EQ(p.boxes.size(), 1u);
    }
    {
        HeadlessPlatform p;
        p.queue_save_path(existing);
        p.queue_message_answer(MB_ANSWER_NO);
        // No, with no path left in the queue, ends the dialog cancelled.
        EXPECT_EQ(p.save_dialog(req, path, sizeof path, nullptr), SAVE_CANCELLED);
    }
    {
        HeadlessPlatform p;
        // req is shared across the blocks; clearing overwrite_prompt lets the existing file pass
        // without a question.
        req.overwrite_prompt = 0;
        p.queue_save_path(existing);
        EXPECT_EQ(p.save_dialog(req, path, sizeof path, nullptr), SAVE_OK);
        EXPECT_TRUE(p.boxes.empty());
    }
    // With true the question comes in Japanese, and it names only the last path component.
    EXPECT_EQ(overwrite_question("/a/b/x.txt", true), "x.txt は既に存在します.\n置き換えますか?");
    // The file goes first because rmdir removes only an empty directory.
    std::remove(existing.c_str());
    rmdir(dir);
}

TEST(HeadlessBackend, EscFromTheNthPollOn)
{
    HeadlessPlatform p;
    EXPECT_FALSE(p.esc_key_down());
    // set_esc_after(n) lets n polls answer false before Esc reads as down for good; with 0 the
    // very next poll is true.
    p.set_esc_after(2);
    std::vector<bool> polls;
    for (int i = 0; i < 4; ++i)
        polls.push_back(p.esc_key_down());
    EXPECT_EQ(polls, (std::vector<bool>{false, false, true, true}));
    p.set_esc_after(0);
    EXPECT_TRUE(p.esc_key_down());
}

TEST(HeadlessBackend, ClockAdvancesBySetStepPerQuery)
{
    HeadlessPlatform p;
    const std::uint32_t t0 = p.tick_count();
    EXPECT_EQ(p.tick_count(), t0);  // by default time stands still
    // Each query from here on adds 30 to the clock; the uint32 subtraction still gives 30 if the
    // count wraps.
    p.set_tick_step(30);
    const std::uint32_t t1 = p.tick_count();
    EXPECT_EQ(p.tick_count() - t1, 30u);
}

// A dialog procedure that records what it was told.
std::vector<std::string> dialog_calls;
// On init, fills combo 12 with two items, selects the first and presets edit 10. On a command,
// logs the control's text (at most 31 bytes) and combo 12's selection, which reads -1 in templates
// lacking that combo. OK and Cancel end the dialog with their own id; any other message is logged
// as close.
int recording_proc(Dialog &dlg, int msg, int id)
{
    char text[32] = "";
    if (msg == DLG_MSG_INIT) {
        dialog_calls.push_back("init");
        dlg.combo_add(12, "10");
        dlg.combo_add(12, "20");
        dlg.combo_select(12, 0);
        dlg.set_text(10, "preset");
        return 1;
    }
    if (msg == DLG_MSG_COMMAND) {
        dlg.get_text(id, text, 31);
        dialog_calls.push_back("command " + std::to_string(id) + " " + text + " sel " +
                               std::to_string(dlg.combo_selection(12)));
        if (id == DLG_ID_OK || id == DLG_ID_CANCEL)
            dlg.end(id);
        return 1;
    }
    dialog_calls.push_back("close");
    return 1;
}

const dialog_control kControls[] = {
    {DCTL_STATIC, -1, "Label", 5, 5, 100, 10, 0},
    {DCTL_EDIT, 10, "", 5, 16, 100, 12, 0},
    {DCTL_COMBO, 12, "", 5, 30, 100, 60, 0},
    {DCTL_BUTTON, DLG_ID_OK, "OK", 10, 90, 50, 15, 0},
    {DCTL_BUTTON, DLG_ID_CANCEL, "Cancel", 80, 90, 50, 15, DSTYLE_DEFAULT},
};
const dialog_template kTemplate{"TEST_DLG", "Test", "Helv", 8, 0, 140, 110, kControls, 5};

TEST(HeadlessBackend, DialogAnswersSetEditsAndSelectionsThenPress)
{
    HeadlessPlatform p;
    headless_dialog_answer a;
    a.sets = {{10, "1.5"}, {12, "#1"}};
    a.ok = true;
    p.queue_dialog(a);
    dialog_calls.clear();
    EXPECT_EQ(p.run_dialog(kTemplate, recording_proc), DLG_ID_OK);
    // The edit preset made in init is reported as a command before any answer. The settings then
    // apply in order, with "#1" choosing combo item 1 ("20"), and OK is pressed last.
    EXPECT_EQ(dialog_calls, (std::vector<std::string>{"init", "command 10 preset sel 0",
                                                      "command 10 1.5 sel 0", "command 12 20 sel 1",
                                                      "command 1 OK sel 1"}));
    // dialogs records the name of each template that was run.
    EXPECT_EQ(p.dialogs, (std::vector<std::string>{"TEST_DLG"}));
}

// A check box named in an answer is clicked (its procedure sets the mark),
// then the button is pressed.
const dialog_control kCheckControls[] = {
    {DCTL_CHECKBOX, 112, "Don't ask", 10, 50, 130, 12, 0},
    {DCTL_BUTTON, DLG_ID_OK, "Yes", 10, 74, 50, 15, 0},
    {DCTL_BUTTON, DLG_ID_CANCEL, "No", 90, 74, 50, 15, DSTYLE_DEFAULT},
};
const dialog_template kCheckTemplate{"CHECK_DLG", "Test", "Helv", 8, 0, 150, 96, kCheckControls, 3};

TEST(HeadlessBackend, DialogAnswerNamingACheckBoxClicksIt)
{
    HeadlessPlatform p;
    headless_dialog_answer a;
    a.sets = {{112, "x"}};
    a.ok = true;
    p.queue_dialog(a);
    dialog_calls.clear();
    EXPECT_EQ(p.run_dialog(kCheckTemplate, recording_proc), DLG_ID_OK);
    // Clicking the check box sends its command, whose text is its label; sel is -1 because this
    // template has no control 12.
    EXPECT_EQ(dialog_calls.at(1), "command 112 Don't ask sel -1");
    EXPECT_EQ(dialog_calls.back(), "command 1 Yes sel -1");
    EXPECT_EQ(p.answer_error(), "");
}

TEST(HeadlessBackend, UnansweredDialogPressesItsDefaultButton)
{
    HeadlessPlatform p;
    dialog_calls.clear();
    // With no answer queued, the DSTYLE_DEFAULT button, Cancel, is pressed.
    EXPECT_EQ(p.run_dialog(kTemplate, recording_proc), DLG_ID_CANCEL);
    EXPECT_EQ(dialog_calls.back(), "command 2 Cancel sel 0");
}

// An answer the dialog cannot take as written is noted, the rest of it
// dropped and the dialog cancelled.
int disabling_proc(Dialog &dlg, int msg, int id)
{
    if (msg == DLG_MSG_INIT)
        dlg.enable(10, false);
    // Delegating keeps the log and the init presets while edit 10 stays disabled.
    return recording_proc(dlg, msg, id);
}

TEST(HeadlessBackend, DialogAnswersThatCannotBeGiven)
{
    struct {
        const char *what;
        dlg_proc_fn proc;
        std::vector<std::pair<int, std::string>> sets;
        const char *error;  // "": none
    } cases[] = {
        {"all given", recording_proc, {{10, "1"}, {12, "#1"}}, ""},
        {"a control the dialog lacks", recording_proc, {{999, "5"}}, "dialog TEST_DLG has no control 999"},
        {"a disabled edit", disabling_proc, {{10, "5"}}, "control 10 of dialog TEST_DLG is disabled"},
        {"a list item beyond the list", recording_proc, {{12, "#99"}},
         "control 12 of dialog TEST_DLG has no item #99 (it has 2)"},
        {"a text for a list", recording_proc, {{12, "20"}}, "control 12 of dialog TEST_DLG is a list: it takes #INDEX, not 20"},
        {"a text for a button", recording_proc, {{DLG_ID_OK, "x"}}, "control 1 of dialog TEST_DLG takes no text"},
        {"the first problem is kept", recording_proc, {{998, "1"}, {999, "2"}}, "dialog TEST_DLG has no control 998"},
    };
    for (const auto &c : cases) {
        HeadlessPlatform p;
        headless_dialog_answer a;
        a.sets = c.sets;
        a.ok = true;
        p.queue_dialog(a);
        dialog_calls.clear();
        // Only the first setting that cannot be given is reported. The answer is still used up, so
        // nothing stays queued, and the dialog ends with Cancel instead of OK.
        int code = p.run_dialog(kTemplate, c.proc);
        EXPECT_EQ(p.answer_error(), c.error) << c.what;
        EXPECT_EQ(code, *c.error ? DLG_ID_CANCEL : DLG_ID_OK) << c.what;
        EXPECT_EQ(p.pending_dialog_answers(), 0u) << c.what;
    }
}

// A radio button named in an answer is clicked in its place among the
// answer's settings, as a check box is.
const dialog_control kRadioControls[] = {
    {DCTL_EDIT, 10, "", 5, 16, 100, 12, 0},
    {DCTL_COMBO, 12, "", 5, 30, 100, 60, 0},
    {DCTL_RADIO, 20, "p", 5, 60, 30, 10, 0},
    {DCTL_BUTTON, DLG_ID_OK, "OK", 10, 90, 50, 15, 0},
    {DCTL_BUTTON, DLG_ID_CANCEL, "Cancel", 80, 90, 50, 15, DSTYLE_DEFAULT},
};
const dialog_template kRadioTemplate{"RADIO_DLG", "Test", "Helv", 8, 0, 140, 110, kRadioControls, 5};

TEST(HeadlessBackend, DialogAnswersPressRadioButtons)
{
    HeadlessPlatform p;
    headless_dialog_answer a;
    a.sets = {{20, "#1"}, {10, "2"}};
    a.ok = true;
    p.queue_dialog(a);
    dialog_calls.clear();
    EXPECT_EQ(p.run_dialog(kRadioTemplate, recording_proc), DLG_ID_OK);
    // The radio's click comes before the edit's change because settings apply in the order of the
    // answer.
    EXPECT_EQ(dialog_calls, (std::vector<std::string>{"init", "command 10 preset sel 0", "command 20 p sel 0",
                                                      "command 10 2 sel 0", "command 1 OK sel 0"}));
    EXPECT_EQ(p.answer_error(), "");
}

int never_ends(Dialog &, int, int) { return 1; }

TEST(HeadlessBackend, DialogThatNeverEndsIsClosed)
{
    HeadlessPlatform p;
    // The procedure never calls end, so pressing the default button does not close it; run_dialog
    // closes the dialog itself and returns 0.
    EXPECT_EQ(p.run_dialog(kTemplate, never_ends), 0);
}

int filter_in_dialog(Dialog &dlg, int msg, int id)
{
    // While a dialog runs, the active controls are the dialog's.
    if (msg == DLG_MSG_COMMAND && id == 10) {
        char t[32] = "";
        // platform() reads the global platform, so the test must install p with set_platform
        // first.
        platform().active_controls().get_text(10, t, 31);
        dialog_calls.push_back(std::string("active ") + t);
    }
    if (msg == DLG_MSG_COMMAND && id == DLG_ID_OK)
        dlg.end(1);
    return 1;
}

TEST(HeadlessBackend, ActiveControlsAreTheRunningDialogs)
{
    HeadlessPlatform p;
    // Installed so that the platform() call in filter_in_dialog reaches p; it is removed at the
    // end so that later tests see no platform.
    set_platform(&p);
    headless_dialog_answer a;
    a.sets = {{10, "42"}};
    a.ok = true;
    p.queue_dialog(a);
    dialog_calls.clear();
    EXPECT_EQ(p.run_dialog(kTemplate, filter_in_dialog), 1);
    EXPECT_EQ(dialog_calls, (std::vector<std::string>{"active 42"}));
    // Once the dialog has ended, the active controls are the main window's again.
    EXPECT_EQ(&p.active_controls(), &p.main_controls());
    set_platform(nullptr);
}

}  // namespace
