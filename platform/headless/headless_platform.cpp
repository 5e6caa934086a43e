// The headless platform: the window, its dialogs and message boxes, answered
// from what the test or script queued.
#include "headless.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

#include "controls_over.h"
#include "dialog_layout.h"
#include "headless_main_controls.h"
#include "headless_text.h"
#include "posix_system.h"

using namespace headless_text;

// One modal dialog, run to its end inside run(). It owns its control set and sends each control
// notification to the dialog procedure, and only the first end code is kept. run_dialog keeps it
// on the dialog stack while it runs, so active_controls reaches it.
class HeadlessPlatform::RunningDialog : public ControlsOver<Dialog, HeadlessControlSet> {
public:
    RunningDialog(HeadlessPlatform &p, dlg_proc_fn proc) : ControlsOver(set), p_(p), proc_(proc)
    {
        // Every change the control set reports reaches the procedure as DLG_MSG_COMMAND, including
        // changes made while an answer is applied.
        set.notify = [this](int id) { command(id); };
    }
    void end(int code) override
    {
        // Only the first end counts. A later end, from the procedure or from run's own fallback,
        // leaves the code as it was.
        if (!ended) {
            ended = true;
            code_ = code;
        }
    }
    // Queued on the main window, not the dialog: pump delivers it later, so the main procedure
    // sees it only after the dialog has returned.
    void post_user_message(int k) override { p_.post_user_message(k); }
    // The statics as the procedure left them, wrapped and given room as
    // the real dialog does: in the headless canvas's measures, a 6 x 13
    // pixel cell making the dialog units (rounded up), a check mark as wide
    // as a line is high with 6 pixels beside it.
    // Returns the laid-out dialog's size in dialog units.
    std::pair<int, int> lay_out(const dialog_template &tpl)
    {
        const font_desc font = dialog_font(tpl);
        auto measure = [&](const std::string &t) {
            return dialog_units_from_px_x(HeadlessCanvas::measure(font, t.c_str()).cx);
        };
        // The height of an empty text is taken as one line. The check mark's width is that height
        // plus 6 pixels, and both are converted to dialog units.
        const int line_px = HeadlessCanvas::measure(font, "").cy;
        const laid_out_dialog laid = lay_out_dialog(
            tpl, measure, dialog_units_from_px_y(line_px), dialog_units_from_px_x(line_px + 6), [this](int id) -> const char * {
                const headless_control *c = set.find(id);
                return c && c->kind == DCTL_STATIC ? c->text.c_str() : nullptr;
            });
        // Each laid-out rectangle is copied back onto the control with the same id. Statics with
        // id -1 have no entry in the set and are skipped.
        for (const dialog_control &dc : laid.controls)
            if (headless_control *c = dc.id != -1 ? set.find(dc.id) : nullptr)
                c->rc = {dc.x, dc.y, dc.cx, dc.cy};
        // The size returned is the laid-out template's, not tpl's own cx and cy.
        return {laid.tpl.cx, laid.tpl.cy};
    }
    void command(int id)
    {
        // Without a procedure, commands go nowhere, and the dialog then ends only through run's
        // fallback end(0).
        if (proc_)
            proc_(*this, DLG_MSG_COMMAND, id);
    }
    // Builds the set from the template, sends DLG_MSG_INIT, lays the dialog out and reports its
    // size to placed. It then applies the queued answer or presses the default button. If nothing
    // has ended the dialog by then, it gets DLG_MSG_CLOSE and finally end(0). Returns the first
    // code given to end.
    int run(const dialog_template &tpl, const headless_dialog_answer *answer)
    {
        for (int i = 0; i < tpl.nControls; ++i) {
            const dialog_control &dc = tpl.controls[i];
            headless_control c;
            c.kind = dc.kind;
            c.is_edit = dc.kind == DCTL_EDIT;
            c.is_combo = dc.kind == DCTL_COMBO;
            // Check boxes and radio buttons count as buttons here, as they do for the main
            // window's controls.
            c.is_button = dc.kind == DCTL_BUTTON || dc.kind == DCTL_CHECKBOX || dc.kind == DCTL_RADIO;
            c.rc = {dc.x, dc.y, dc.cx, dc.cy};
            c.text = dc.text ? dc.text : "";
            c.style = dc.style;
            c.enabled = !(dc.style & DSTYLE_DISABLED);
            // Controls with id -1 are not stored, so no answer can reach them. A repeated id keeps
            // the last control with that id.
            if (dc.id != -1)
                set.ctls[dc.id] = c;
        }
        if (proc_)
            proc_(*this, DLG_MSG_INIT, 0);
        // Layout follows INIT, so it measures the statics' texts as the procedure left them.
        const auto [cx, cy] = lay_out(tpl);
        if (placed)
            placed(cx, cy);
        // A procedure may end the dialog during INIT; then no answer and no button is applied.
        if (!ended && answer) {
            const std::string name = tpl.name ? tpl.name : "";
            for (const auto &[id, text] : answer->sets) {
                // A command from an earlier answer may have ended the dialog; any later answers
                // are then dropped.
                if (ended)
                    break;
                std::string wrong = answer_problem(name, id, text);
                if (!wrong.empty()) {
                    // Not what the answer says: noted, and the dialog is
                    // left as a person would who cannot go on.
                    p_.note_answer_error(wrong);
                    // Cancel goes through press, so a disabled Cancel leaves the dialog to the
                    // close steps below.
                    press(DLG_ID_CANCEL);
                    break;
                }
                // answer_problem has already found this control, so c is not null here.
                const headless_control *c = set.find(id);
                if (c->kind == DCTL_RADIO || c->kind == DCTL_CHECKBOX) {
                    press(id);
                } else if (c->is_combo) {
                    // The text is "#INDEX", as answer_problem checked. The number after '#' picks
                    // the item, and the command is then sent, as a person's pick would send it.
                    set.combo_select(id, std::atoi(text.c_str() + 1));
                    command(id);
                } else {
                    set.set_text(id, text.c_str());
                    // The caret goes to the end of the new text, where typing it would have left
                    // it.
                    set.set_caret(id, static_cast<int>(text.size()));
                }
            }
            if (!ended) {
                const int button = answer->ok ? DLG_ID_OK : DLG_ID_CANCEL;
                const headless_control *c = set.find(button);
                // A disabled OK or Cancel is noted as an answer error but still pressed. press
                // then does nothing, so the dialog falls through to DLG_MSG_CLOSE and end(0).
                if (c && !c->enabled)
                    p_.note_answer_error("button " + std::to_string(button) + " of dialog " + name + " is disabled");
                press(button);
            }
        } else if (!ended) {
            // Nobody answered: the default button is pressed.
            int id = DLG_ID_CANCEL;
            // The last button marked default wins: with defaults on ids 1 and 3, id 3 is pressed.
            // With no default button, Cancel is pressed.
            for (int i = 0; i < tpl.nControls; ++i)
                if (tpl.controls[i].kind == DCTL_BUTTON && (tpl.controls[i].style & DSTYLE_DEFAULT))
                    id = tpl.controls[i].id;
            press(id);
        }
        // Reached only if no press ended the dialog. The Close box message goes first, then end(0)
        // if the procedure still did not end it.
        if (!ended && proc_)
            proc_(*this, DLG_MSG_CLOSE, 0);
        if (!ended)
            end(0);
        return code_;
    }
    // The dialog's controls by id, filled at the start of run before DLG_MSG_INIT.
    HeadlessControlSet set;
    bool ended = false;
    // Told the laid-out size (dialog units) once the layout has grown the
    // dialog, before it is answered.
    std::function<void(int cx, int cy)> placed;

private:
    // Why an answer ID=TEXT cannot be given in this dialog; "" when it can:
    // an edit takes any text, a list "#INDEX" of one of its items; a check
    // box or radio button is clicked.
    std::string answer_problem(const std::string &name, int id, const std::string &text)
    {
        const std::string ctl = "control " + std::to_string(id) + " of dialog " + name;
        const headless_control *c = set.find(id);
        if (!c)
            return "dialog " + name + " has no control " + std::to_string(id);
        if (!c->enabled)
            return ctl + " is disabled";
        // A list answer is checked against the item count: "#2" passes for a list of 3 items (2 <
        // 3), while "#3" fails.
        if (c->is_combo) {
            if (text.empty() || text[0] != '#')
                return ctl + " is a list: it takes #INDEX, not " + text;
            long index = std::atol(text.c_str() + 1);
            if (index >= static_cast<long>(c->items.size()))
                return ctl + " has no item #" + text.substr(1) + " (it has " + std::to_string(c->items.size()) +
                       ")";
            return "";
        }
        // A check box or radio button named in an answer is clicked,
        // whatever the text.
        if (c->kind == DCTL_CHECKBOX || c->kind == DCTL_RADIO)
            return "";
        // After the lists, check boxes and radio buttons, only an edit takes text; buttons,
        // statics, groups and icons do not.
        if (!c->is_edit)
            return ctl + " takes no text";
        return "";
    }
    void press(int id)
    {
        headless_control *c = set.find(id);
        // A disabled control is not pressed at all: it gets no focus and sends no command. An id
        // with no control is still handed to set_focus and the procedure.
        if (c && !c->enabled)
            return;
        set.set_focus(id);
        command(id);
    }
    HeadlessPlatform &p_;
    dlg_proc_fn proc_;
    // Set only by the first end call and returned by run.
    int code_ = 0;
};

// ---------------------------------------------------------------------------
// The window

HeadlessPlatform::HeadlessPlatform() : main_iface_(std::make_unique<MainControls>(main_, *this))
{
    // Every change the main control set reports reaches the window procedure as WMSG_COMMAND.
    main_.notify = [this](int id) { notify_main(id); };
}

HeadlessPlatform::~HeadlessPlatform() = default;

int HeadlessPlatform::send(const window_message &m)
{
    // Nothing is delivered without a procedure. Once destroyed, only WMSG_DESTROY gets through.
    // Returns the procedure's result, or 0 when the message is dropped.
    if (!proc_ || (destroyed_ && m.msg != WMSG_DESTROY))
        return 0;
    return proc_(m);
}

void HeadlessPlatform::notify_main(int id)
{
    window_message m{WMSG_COMMAND, id, 0, nullptr, nullptr, nullptr};
    send(m);
}

bool HeadlessPlatform::create_main_window(const char *class_name, const char *name, int x, int y,
                                          int cx, int cy, window_proc_fn proc)
{
    (void)class_name;
    proc_ = proc;
    title_ = name ? name : "";
    x_ = x;
    y_ = y;
    cx_ = cx;
    cy_ = cy;
    // The raster is the client area: the outer size less the caption and a 3-pixel frame on each
    // side. For example, 400 x 300 with a 20-pixel caption gives 394 x 274.
    raster_.reset(cx - 6, cy - caption_height() - 6, sys_color_face());
    events.push_back("create " + title_);
    // in_create_ is true only while the procedure handles WMSG_CREATE.
    in_create_ = true;
    window_message m{WMSG_CREATE, 0, 0, nullptr, nullptr, nullptr};
    send(m);
    in_create_ = false;
    // A procedure that destroys the window during WMSG_CREATE makes creation report failure.
    created_ = !destroyed_;
    return created_;
}

void HeadlessPlatform::show_main_window()
{
    if (destroyed_)
        return;
    shown_ = true;
    events.push_back("show");
    // The whole client area is marked, with erase, and painted at once, so the first paint covers
    // everything.
    invalidate(nullptr, true);
    update_window();
}

void HeadlessPlatform::destroy_main_window()
{
    if (destroyed_)
        return;
    events.push_back("destroy");
    window_message m{WMSG_DESTROY, 0, 0, nullptr, nullptr, nullptr};
    // destroyed_ is set before the send, so this WMSG_DESTROY still passes send, while any other
    // message the procedure triggers from it is dropped.
    destroyed_ = true;
    send(m);
    shown_ = false;
}

void HeadlessPlatform::send_close()
{
    window_message m{WMSG_CLOSE, 0, 0, nullptr, nullptr, nullptr};
    // A close left unhandled destroys the window: the procedure returned 0, there is no procedure,
    // or the window is already gone. destroy_main_window ignores a second call.
    if (!send(m))
        destroy_main_window();
}

bool HeadlessPlatform::close_window()
{
    // A greyed Close item refuses the close. true only means WMSG_CLOSE was sent, not that the
    // window went away.
    if (destroyed_ || !close_enabled_)
        return false;
    send_close();
    return true;
}

void HeadlessPlatform::set_window_title(const char *title)
{
    title_ = title ? title : "";
    events.push_back("title " + title_);
}

void HeadlessPlatform::move_main_window(int x, int y, int cx, int cy)
{
    x_ = x;
    y_ = y;
    cx_ = cx;
    cy_ = cy;
    // The raster is rebuilt at the new client size, in the face colour, so anything painted before
    // is lost until the next paint.
    raster_.reset(cx - 6, cy - caption_height() - 6, sys_color_face());
    char buf[80];
    std::snprintf(buf, sizeof buf, "move %d,%d %dx%d", x, y, cx, cy);
    events.push_back(buf);
}

void HeadlessPlatform::pump()
{
    // Posted user messages are delivered in order, including ones posted during delivery, until
    // the queue is empty or the window is destroyed. Messages left at destruction stay queued.
    while (!posted_.empty() && !destroyed_) {
        int k = posted_.front();
        posted_.pop_front();
        window_message m{WMSG_USER, 0, k, nullptr, nullptr, nullptr};
        send(m);
    }
}

int HeadlessPlatform::run_message_loop()
{
    // There is no input to wait for: the loop returns once the queue is drained, with the last
    // code given to post_quit, whether or not post_quit was called.
    pump();
    return quit_code_;
}

void HeadlessPlatform::post_quit(int code)
{
    // Only the first quit is logged, but each later call still replaces the code.
    if (!quit_)
        events.push_back("quit " + std::to_string(code));
    quit_ = true;
    quit_code_ = code;
}

void HeadlessPlatform::post_user_message(int k)
{
    events.push_back("post user " + std::to_string(k));
    posted_.push_back(k);
}

void HeadlessPlatform::invalidate(const area_rect *r, bool erase)
{
    area_rect all{0, 0, raster_.cx, raster_.cy};
    // A null r marks the whole raster. An erase request sticks until the next update_window uses
    // it.
    invalid_.push_back(r ? *r : all);
    invalid_erase_ = invalid_erase_ || erase;
}

void HeadlessPlatform::update_window()
{
    if (invalid_.empty() || destroyed_)
        return;
    std::vector<area_rect> area;
    // The marks are taken before painting, so areas invalidated during the paint are kept for the
    // next update_window.
    area.swap(invalid_);
    bool erase = invalid_erase_;
    invalid_erase_ = false;
    std::string what;
    for (const area_rect &r : area)
        what += " " + rect_text(r);
    paint_log.push_back("paint" + what);
    HeadlessCanvas dc(&raster_, &paint_log, area);
    // If any mark asked for erasing, every marked area is filled with the face colour before the
    // procedure paints.
    if (erase)
        for (const area_rect &r : area)
            dc.fill_rect(r, sys_color_face());
    window_message m{WMSG_PAINT, 0, 0, &dc, nullptr, nullptr};
    send(m);
    paint_log.push_back("end paint");
}

Canvas &HeadlessPlatform::window_canvas()
{
    // Each canvas stays in canvases_ until it is released. Releasing a canvas that was not made
    // here does nothing.
    canvases_.push_back(std::make_unique<HeadlessCanvas>(&raster_, &paint_log));
    return *canvases_.back();
}

void HeadlessPlatform::release_window_canvas(Canvas &dc)
{
    auto it = std::find_if(canvases_.begin(), canvases_.end(),
                           [&](const std::unique_ptr<HeadlessCanvas> &c) { return c.get() == &dc; });
    if (it != canvases_.end())
        canvases_.erase(it);
}

void HeadlessPlatform::create_control(ctl_kind_platform kind, int id, const ctl_rect &rc)
{
    headless_control c;
    c.kind = kind;
    c.is_edit = kind == PCTL_EDIT || kind == PCTL_RESULT_EDIT;
    c.is_combo = kind == PCTL_INT_COMBO;
    c.is_button = kind == PCTL_BUTTON || kind == PCTL_CHECKBOX || kind == PCTL_RADIO;
    c.rc = rc;
    main_.ctls[id] = c;
    // An owner-drawn list asks the procedure for its item height once, at creation. If the
    // procedure leaves h alone, the height stays 0.
    if (kind == PCTL_INT_COMBO) {
        int h = 0;
        window_message m{WMSG_MEASURE_ITEM, id, 0, nullptr, &h, nullptr};
        send(m);
        main_.ctls[id].item_height = h;
    }
}

void HeadlessPlatform::draw_combo_item(int id, int index)
{
    headless_control *c = main_.find(id);
    if (!c || !c->is_combo)
        return;
    // A height of 0 or less falls back to 14 pixels.
    int h = c->item_height > 0 ? c->item_height : 14;
    headless_raster item;
    // Each item is drawn on its own white raster as wide as the control. The window's raster is
    // not touched.
    item.reset(c->rc.cx, h, rgb(255, 255, 255));
    paint_log.push_back("item " + std::to_string(id) + " " + std::to_string(index));
    HeadlessCanvas dc(&item, &paint_log);
    // The request always asks for the whole item, drawn as selected.
    draw_item_request req{id, index, ITEM_DRAW_ENTIRE, true, {0, 0, c->rc.cx, h}, &dc};
    window_message m{WMSG_DRAW_ITEM, id, 0, &dc, nullptr, &req};
    send(m);
    paint_log.push_back("end item");
}

void HeadlessPlatform::set_control_font(int id, const font_desc &font)
{
    if (headless_control *c = main_.find(id)) {
        c->has_font = true;
        c->font = font;
    }
}

Controls &HeadlessPlatform::main_controls() { return *main_iface_; }

Controls &HeadlessPlatform::active_controls()
{
    // The innermost running dialog: nested run_dialog calls push and pop in order.
    if (!dialog_stack_.empty())
        return *dialog_stack_.back();
    return *main_iface_;
}

void HeadlessPlatform::show_control(int id, bool show)
{
    if (headless_control *c = main_.find(id)) {
        c->shown = show;
        events.push_back((show ? "show " : "hide ") + std::to_string(id));
    }
}

bool HeadlessPlatform::control_shown(int id)
{
    headless_control *c = main_.find(id);
    return c && c->shown;
}

void HeadlessPlatform::set_cursor(cursor_kind c)
{
    cursor_ = c;
    events.push_back(c == CURSOR_WAIT ? "cursor wait" : "cursor arrow");
}

void HeadlessPlatform::set_topmost(bool on)
{
    topmost_ = on;
    events.push_back(on ? "topmost on" : "topmost off");
}

void HeadlessPlatform::bring_to_front() { events.push_back("front"); }

void HeadlessPlatform::enable_close_item(bool on)
{
    close_enabled_ = on;
    events.push_back(on ? "close item on" : "close item grey");
}

bool HeadlessPlatform::set_screen_saver(bool on)
{
    saver_active_ = on;
    events.push_back(on ? "saver on" : "saver off");
    return true;
}

bool HeadlessPlatform::esc_key_down()
{
    // A pending press is reported once and consumed. Otherwise, with esc_after_ = n >= 0, the
    // first n polls give false and every later one true (n = 2: false, false, true, ...). A
    // negative esc_after_ never reports Esc.
    if (esc_pending_) {
        esc_pending_ = false;
        return true;
    }
    if (esc_after_ < 0)
        return false;
    return esc_polls_++ >= esc_after_;
}

int HeadlessPlatform::message_box(const char *text, const char *caption, unsigned flags)
{
    std::string t = text ? text : "", c = caption ? caption : "";
    // The observer sees the caption and text before the answer is chosen.
    if (on_message_box)
        on_message_box(c, t);
    int answer;
    bool yesno = flags & MB_BUTTONS_YESNO;
    int given = 0;
    // Every box takes one queued answer, even an OK box. A Yes/No box is answered Yes only by a
    // queued MB_ANSWER_YES; anything else, or no answer, gives No.
    if (!box_answers_.empty()) {
        given = box_answers_.front();
        box_answers_.pop_front();
    }
    if (yesno)
        answer = given == MB_ANSWER_YES ? MB_ANSWER_YES : MB_ANSWER_NO;
    else
        answer = MB_ANSWER_OK;
    boxes.push_back({c, t, flags, jpn_, answer});
    return answer;
}

namespace {

// A name without an extension gets the dialog's default one.
std::string with_default_ext(const std::string &p, const save_dialog_spec &req)
{
    // Only the last path component is checked for a dot. With "txt" as default, "a.b/report"
    // becomes "a.b/report.txt", while "report.tmp" is kept.
    std::size_t slash = p.rfind('/');
    std::string base = slash == std::string::npos ? p : p.substr(slash + 1);
    if (req.default_ext && *req.default_ext && base.find('.') == std::string::npos)
        return p + "." + req.default_ext;
    return p;
}

}  // namespace

int HeadlessPlatform::save_dialog(const save_dialog_spec &req, char *path, std::size_t size,
                                  unsigned long *error)
{
    events.push_back(std::string("save dialog ") + (req.title ? req.title : ""));
    if (error)
        *error = 0;
    // Each answer in turn; with the dialog's own overwrite question, a No to
    // it takes the next answer, and none left cancels the dialog.
    std::string p;
    for (;;) {
        if (save_answers_.empty())
            return SAVE_CANCELLED;
        std::optional<std::string> a = save_answers_.front();
        save_answers_.pop_front();
        // A queued empty answer means the person cancelled.
        if (!a)
            return SAVE_CANCELLED;
        p = *a;
        // The existence check and the question use the name as it will be returned, with its
        // extension added.
        if (!req.overwrite_prompt || !file_exists(with_default_ext(p, req).c_str()))
            break;
        std::string q = overwrite_question(with_default_ext(p, req).c_str(), jpn_);
        // The question goes through message_box, so it also takes a box answer and is logged in
        // boxes.
        if (message_box(q.c_str(), req.title, MB_ICON_WARNING | MB_BUTTONS_YESNO) == MB_ANSWER_YES)
            break;
    }
    p = with_default_ext(p, req);
    // The name and its terminating zero must fit: a size of 8 allows at most 7 bytes of name.
    if (p.size() + 1 > size) {
        if (error)
            *error = 0x3003;  // the name does not fit the buffer
        return SAVE_ERROR;
    }
    std::memcpy(path, p.c_str(), p.size() + 1);
    return SAVE_OK;
}

int HeadlessPlatform::run_dialog(const dialog_template &tpl, dlg_proc_fn proc)
{
    dialogs.push_back(tpl.name ? tpl.name : "");
    // Where the dialog's client area opens on the screen.
    const int frame = 3;
    // owner is the main window's client area on the screen: the outer position and size less the
    // caption and the 3-pixel frame.
    const ctl_rect owner{x_ + frame, y_ + caption_height() + frame, cx_ - 2 * frame,
                         cy_ - caption_height() - 2 * frame};
    // The line keeps its place before what the dialog's start logs; the
    // dialog is placed at its laid-out size, as the real window is.
    const std::size_t line = events.size();
    events.push_back("dialog " + dialogs.back());
    // Called from RunningDialog::run after layout. It converts the dialog units to pixels and
    // appends the position to the dialog's own event line, found by the index kept in line.
    auto place = [this, &tpl, owner, line](int cx, int cy) {
        const point at =
            place_dialog(tpl, dialog_units_x(cx), dialog_units_y(cy), owner, {0, 0, screen_cx_, screen_cy_});
        if (line < events.size())
            events[line] += " at " + std::to_string(at.x) + "," + std::to_string(at.y);
    };
    std::optional<headless_dialog_answer> answer;
    // Each dialog takes the next queued answer, if there is one. Without one, run presses the
    // default button.
    if (!dialog_answers_.empty()) {
        answer = dialog_answers_.front();
        dialog_answers_.pop_front();
    }
    RunningDialog dlg(*this, proc);
    dlg.placed = place;
    // dlg lives on this stack frame and is on dialog_stack_ only while run runs.
    dialog_stack_.push_back(&dlg);
    int code = dlg.run(tpl, answer ? &*answer : nullptr);
    dialog_stack_.pop_back();
    return code;
}

int HeadlessPlatform::registry_read(const char *, const char *, char *buf, int size)
{
    // There is no registry here: buf is emptied and REG_NO_KEY is returned for every key.
    if (buf && size > 0)
        buf[0] = '\0';
    return REG_NO_KEY;
}

int HeadlessPlatform::program_file_path(const char *exe_name, char *buf, int size)
{
    // With no program directory set, the POSIX look-up is used. Otherwise the directory is joined
    // with exe_name; a buffer that is too small gives 0, else the length without the zero.
    if (program_dir_.empty())
        return posix_program_file_path(exe_name, buf, size);
    std::string p = program_dir_ + "/" + (exe_name ? exe_name : "");
    if (!buf || p.size() + 1 > static_cast<std::size_t>(size))
        return 0;
    std::memcpy(buf, p.c_str(), p.size() + 1);
    return static_cast<int>(p.size());
}

bool HeadlessPlatform::file_exists(const char *path) { return posix_file_exists(path); }

bool HeadlessPlatform::free_space(const char *path, std::uint64_t *bytes)
{
    // A configured free-space value overrides the file system for every path.
    if (free_space_) {
        *bytes = *free_space_;
        return true;
    }
    return posix_free_space(path, bytes);
}

drive_kind HeadlessPlatform::drive_kind_of(const char *path)
{
    // A configured drive kind likewise answers for every path.
    if (drive_)
        return *drive_;
    return posix_drive_kind(path);
}

bool HeadlessPlatform::start_text_viewer(const char *path)
{
    viewer_starts.push_back(path ? path : "");
    events.push_back(std::string("viewer ") + (path ? path : ""));
    return true;
}

std::uint32_t HeadlessPlatform::tick_count()
{
    // Each call moves the clock forward by tick_step_, so two successive calls differ by exactly
    // that step.
    tick_now_ += tick_step_;
    return tick_now_;
}

void HeadlessPlatform::sleep_ms(int ms)
{
    events.push_back("sleep " + std::to_string(ms));
    // The sleep is logged and also really taken.
    posix_sleep_ms(ms);
}

bool HeadlessPlatform::find_window(const char *title)
{
    if (!title)
        return false;
    // The title must match exactly: one of the foreign window titles, or the main window's current
    // title while that window exists.
    return foreign_windows_.count(title) || (created_ && !destroyed_ && title_ == title);
}
