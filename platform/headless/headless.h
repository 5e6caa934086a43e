// The headless backend: a main window without a display.
//
// It keeps every control's text and state, paints into a pixel raster of
// the client area while it records each canvas call as a line of text, and
// records each message box. What a person would do or answer comes from
// the caller: typing, pasting, clicking and selecting through the methods
// below, and the answers to message boxes, save dialogs and modal dialogs,
// the Esc key, the language and the disk queries queued beforehand.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "canvas_state.h"
#include "platform.h"

struct headless_control {
    int kind = 0;  // ctl_kind_platform (main window) or dlg_ctl_kind (dialog)
    bool is_edit = false;
    bool is_combo = false;
    bool is_button = false;  // push button, check box or radio button
    ctl_rect rc{};
    std::string text;
    int limit = 30000;
    int caret = 0;
    bool enabled = true;
    bool shown = true;
    int check = 0;
    std::vector<std::string> items;
    int sel = -1;
    int item_height = 0;
    unsigned style = 0;
    bool has_font = false;
    font_desc font{};
};

// A block of pixels.
struct headless_raster {
    int cx = 0, cy = 0;
    std::vector<color> px;
    void reset(int w, int h, color c)
    {
        cx = w > 0 ? w : 0;
        cy = h > 0 ? h : 0;
        px.assign(static_cast<std::size_t>(cx) * cy, c);
    }
};

class HeadlessCanvas : public CanvasState {
public:
    // Paints into raster; clip (when not empty) limits painting to the
    // union of its rectangles, as a paint notification's update area does.
    // The font starts as "System" 16/700.
    HeadlessCanvas(headless_raster *raster, std::vector<std::string> *log,
                   std::vector<area_rect> clip = {});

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

    bool clipped() const { return has_clip_; }

    // The extent of a text in a font, as every headless canvas measures it:
    // half the height for each ASCII character, the full height for any
    // other character; the height of the font.
    static text_size measure(const font_desc &font, const char *text);

private:
    bool visible(int x, int y) const;
    void plot(int x, int y, color c);
    void plot_pen(int x, int y);
    void log(const std::string &line);

    headless_raster *raster_;
    std::vector<std::string> *log_;
    std::vector<area_rect> base_clip_;
    bool has_clip_ = false;
    area_rect clip_{};
    int clip_ew_ = 0, clip_eh_ = 0;
};

// The controls of a window or dialog, with the notifications the real
// toolkits give: an edit notifies on every change of its text (also one the
// program makes) and when it gains or loses the focus.
class HeadlessControlSet {
public:
    std::map<int, headless_control> ctls;
    int focus_id = 0;
    std::function<void(int id)> notify;

    headless_control *find(int id);
    int get_text(int id, char *buf, int max_chars);
    void set_text(int id, const char *text);
    void set_limit_text(int id, int n);
    int get_caret(int id);
    void set_caret(int id, int pos);
    void set_focus(int id);
    void enable(int id, bool on);
    bool is_enabled(int id);
    int get_check(int id);
    void set_check(int id, int on);
    void combo_reset(int id);
    void combo_add(int id, const char *text);
    void combo_select(int id, int index);
    int combo_selection(int id);
    int combo_count(int id);
    int combo_item_text(int id, int index, char *buf, int size);
};

// Answers for the next modal dialog: control texts (or list selections,
// written "#INDEX"; a check box named is clicked, whatever the text), then
// OK or Cancel.
struct headless_dialog_answer {
    std::vector<std::pair<int, std::string>> sets;
    bool ok = false;
};

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();
    ~HeadlessPlatform() override;

    // --- What a person answers or sets beforehand ----------------------------
    void set_locale(const std::string &locale) { locale_ = locale; }
    void queue_message_answer(int answer) { box_answers_.push_back(answer); }
    void queue_save_path(std::optional<std::string> path) { save_answers_.push_back(std::move(path)); }
    void queue_dialog(headless_dialog_answer a) { dialog_answers_.push_back(std::move(a)); }
    // Answers queued that no message box, save dialog or dialog has taken.
    std::size_t pending_message_answers() const { return box_answers_.size(); }
    std::size_t pending_save_paths() const { return save_answers_.size(); }
    std::size_t pending_dialog_answers() const { return dialog_answers_.size(); }
    // The first dialog answer that could not be given as it was written (a
    // control the dialog lacks or has disabled, a list item it does not have,
    // a text for a list or a button); "" when none. The dialog was then
    // cancelled.
    const std::string &answer_error() const { return answer_error_; }
    // Esc is down from the n-th poll after this call on (0: at once); -1 never.
    void set_esc_after(int n)
    {
        esc_after_ = n;
        esc_polls_ = 0;
    }
    // The clock: every tick_count call advances it by step milliseconds (0,
    // the default: time stands still, so any interval measures 0 ms).
    void set_tick_step(std::uint32_t step) { tick_step_ = step; }
    // An Esc press made now, before a run: the next poll sees it unless the
    // run forgets earlier presses first (forget_esc_presses).
    void press_esc_before() { esc_pending_ = true; }
    void set_free_space(std::uint64_t bytes) { free_space_ = bytes; }
    void set_drive(drive_kind k) { drive_ = k; }
    void add_foreign_window(const std::string &title) { foreign_windows_.insert(title); }
    void set_program_dir(const std::string &dir) { program_dir_ = dir; }
    void set_screen(int cx, int cy)
    {
        screen_cx_ = cx;
        screen_cy_ = cy;
    }

    // --- What a person does ---------------------------------------------------
    // Each returns false when the control does not exist or is of another
    // kind (nothing happens); a disabled control ignores the action.
    bool type(int id, const std::string &text);   // one notification per character
    bool paste(int id, const std::string &text);  // the whole text, one notification
    bool click(int id);
    bool select(int id, int index);
    bool close_window();  // the system menu's Close
    // Delivers the posted messages.
    void pump();

    // --- What can be observed -------------------------------------------------
    std::function<void(const std::string &caption, const std::string &text)> on_message_box;
    struct box_record {
        std::string caption, text;
        unsigned flags;
        bool jpn;
        int answer;
    };
    std::vector<box_record> boxes;
    std::vector<std::string> events;     // window state changes, in order
    std::vector<std::string> paint_log;  // every canvas call, in order
    std::vector<std::string> dialogs;    // names of the dialogs run
    std::vector<std::string> viewer_starts;
    const headless_control *control(int id) const;
    std::string text_of(int id) const;
    color pixel(int x, int y) const;
    int client_cx() const { return raster_.cx; }
    int client_cy() const { return raster_.cy; }
    const std::string &title() const { return title_; }
    int win_x() const { return x_; }
    int win_y() const { return y_; }
    int win_cx() const { return cx_; }
    int win_cy() const { return cy_; }
    bool created() const { return created_; }
    bool shown() const { return shown_; }
    bool destroyed() const { return destroyed_; }
    bool quit() const { return quit_; }
    int quit_code() const { return quit_code_; }
    bool topmost() const { return topmost_; }
    cursor_kind cursor() const { return cursor_; }
    bool close_item_enabled() const { return close_enabled_; }
    bool saver_active() const { return saver_active_; }
    int focus() const { return main_.focus_id; }
    bool ui_japanese() const { return jpn_; }

    // --- Platform ----------------------------------------------------------------
    int caption_height() override { return 19; }
    void screen_size(int &cx, int &cy) override
    {
        cx = screen_cx_;
        cy = screen_cy_;
    }
    bool create_main_window(const char *class_name, const char *name, int x, int y, int cx,
                            int cy, window_proc_fn proc) override;
    void show_main_window() override;
    void destroy_main_window() override;
    void send_close() override;
    void set_window_title(const char *title) override;
    void move_main_window(int x, int y, int cx, int cy) override;
    int run_message_loop() override;
    void post_quit(int code) override;
    void post_user_message(int k) override;
    color sys_color_text() override { return rgb(0, 0, 0); }
    color sys_color_face() override { return rgb(192, 192, 192); }
    color sys_color_shadow() override { return rgb(128, 128, 128); }
    color sys_color_highlight() override { return rgb(255, 255, 255); }
    void invalidate(const area_rect *r, bool erase) override;
    void update_window() override;
    Canvas &window_canvas() override;
    void release_window_canvas(Canvas &dc) override;
    void create_control(ctl_kind_platform kind, int id, const ctl_rect &rc) override;
    void set_control_font(int id, const font_desc &font) override;
    Controls &main_controls() override;
    Controls &active_controls() override;
    void show_control(int id, bool show) override;
    bool control_shown(int id) override;
    void set_cursor(cursor_kind c) override;
    void set_topmost(bool on) override;
    void bring_to_front() override;
    void enable_close_item(bool on) override;
    bool screen_saver_active() override { return saver_active_; }
    bool set_screen_saver(bool on) override;
    bool esc_key_down() override;
    void forget_esc_presses() override { esc_pending_ = false; }
    int message_box(const char *text, const char *caption, unsigned flags) override;
    void set_ui_japanese(bool jpn) override { jpn_ = jpn; }
    int save_dialog(const save_dialog_spec &req, char *path, std::size_t size,
                    unsigned long *error) override;
    int run_dialog(const dialog_template &tpl, dlg_proc_fn proc) override;
    const char *message_locale() override { return locale_.c_str(); }
    int registry_read(const char *, const char *, char *buf, int size) override;
    int program_file_path(const char *exe_name, char *buf, int size) override;
    bool file_exists(const char *path) override;
    bool free_space(const char *path, std::uint64_t *bytes) override;
    drive_kind drive_kind_of(const char *path) override;
    bool start_text_viewer(const char *path) override;
    std::uint32_t tick_count() override;
    void sleep_ms(int ms) override;
    bool find_window(const char *title) override;

private:
    class MainControls;
    class RunningDialog;
    int send(const window_message &m);
    void notify_main(int id);
    void draw_combo_item(int id, int index);
    void focus_to(int id);

    window_proc_fn proc_ = nullptr;
    bool created_ = false, shown_ = false, destroyed_ = false, in_create_ = false;
    bool quit_ = false;
    int quit_code_ = 0;
    std::string title_;
    int x_ = 0, y_ = 0, cx_ = 0, cy_ = 0;
    int screen_cx_ = 1024, screen_cy_ = 768;
    headless_raster raster_;
    std::vector<area_rect> invalid_;
    bool invalid_erase_ = false;
    std::vector<std::unique_ptr<HeadlessCanvas>> canvases_;
    HeadlessControlSet main_;
    std::unique_ptr<MainControls> main_iface_;
    std::vector<RunningDialog *> dialog_stack_;
    std::deque<int> posted_;
    bool topmost_ = false;
    cursor_kind cursor_ = CURSOR_ARROW;
    bool close_enabled_ = true;
    bool saver_active_ = true;
    bool jpn_ = false;
    std::string locale_ = "C";
    std::deque<int> box_answers_;
    std::deque<std::optional<std::string>> save_answers_;
    std::deque<headless_dialog_answer> dialog_answers_;
    std::string answer_error_;
    void note_answer_error(const std::string &why)
    {
        if (answer_error_.empty())
            answer_error_ = why;
    }
    int esc_after_ = -1;
    std::uint32_t tick_now_ = 0, tick_step_ = 0;
    int esc_polls_ = 0;
    bool esc_pending_ = false;
    std::optional<std::uint64_t> free_space_;
    std::optional<drive_kind> drive_;
    std::set<std::string> foreign_windows_;
    std::string program_dir_;
};
