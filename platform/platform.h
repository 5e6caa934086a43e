// The platform layer: every service the shell needs of the operating system
// and the window system, in the program's own words.
//
// The shell (and the calculators' painters) call only this header. A backend
// derives from `Platform` (and from `Canvas`, `Controls`, `Dialog`) and is
// installed once at start with `set_platform`; the real programs install the
// FLTK backend, the tests and headless-calc the headless one.
//
// One main window per program. Its child controls are addressed by integer
// identifiers chosen by the program. Everything happens on one thread: the
// window procedure is called synchronously by the backend, also from inside
// the shell's own calls (setting an edit's text notifies at once, as typing
// does), and posted user messages are delivered later by the message loop.
#pragma once

#include <string>

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Geometry and colours

// (x, y, width, height): where a control is placed.
struct ctl_rect {
    int x, y, cx, cy;
};
// (left, top, right, bottom), right and bottom excluded: a painted area.
struct area_rect {
    int left, top, right, bottom;
};
struct point {
    int x, y;
};
struct text_size {
    int cx, cy;
};

// 0x00BBGGRR.
using color = std::uint32_t;
constexpr color rgb(int r, int g, int b)
{
    return static_cast<color>(r & 0xff) | (static_cast<color>(g & 0xff) << 8) |
           (static_cast<color>(b & 0xff) << 16);
}

// ---------------------------------------------------------------------------
// Painting

// Character sets of a font description.
enum { CHARSET_DEFAULT = 0, CHARSET_SHIFTJIS = 128 };

// A logical font: face, cell height in pixels, weight (400 normal, 700 bold),
// character set and slant (italic non-zero). Fonts are values; a backend maps the face to one of its
// own ("Helv" to a sans-serif face, "ＭＳ Ｐゴシック" to a Japanese Gothic).
struct font_desc {
    char face[32];
    int height;
    int weight;
    int charset;
    int italic;
};

// A solid pen of 1 or more pixels, or no pen at all.
struct pen_desc {
    int width;  // 0: no pen (nothing outlined)
    color c;
};
// A solid brush, or none (shapes are not filled).
struct brush_desc {
    int solid;  // 0: hollow
    color c;
};

// Background modes of text.
enum { BK_TRANSPARENT = 1, BK_OPAQUE = 2 };

// Alignment flags of draw_text; combine one horizontal and one vertical.
enum : unsigned {
    TEXT_LEFT = 0x00,
    TEXT_CENTER = 0x01,
    TEXT_RIGHT = 0x02,
    TEXT_TOP = 0x00,
    TEXT_VCENTER = 0x04,
    TEXT_BOTTOM = 0x08,
    TEXT_SINGLELINE = 0x20,
};

// A surface of the main window to paint on, at once: inside a paint
// notification or directly while a long command keeps the loop blocked.
// The selections (pen, brush, font, colours, background mode, clip) last
// until changed; each setter returns the previous value so that a painter
// can put it back. A new canvas starts with a 1-pixel black pen, a white
// brush, the backend's default font, black text on white, opaque, no clip.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual pen_desc set_pen(const pen_desc &pen) = 0;
    virtual brush_desc set_brush(const brush_desc &brush) = 0;
    virtual font_desc set_font(const font_desc &font) = 0;
    virtual color set_text_color(color c) = 0;
    virtual color set_back_color(color c) = 0;
    virtual int set_back_mode(int mode) = 0;  // BK_*

    // Clip to a rectangle with rounded corners (corner ellipse ew x eh);
    // clear_clip removes any clip.
    virtual void set_clip_round_rect(const area_rect &r, int ew, int eh) = 0;
    virtual void clear_clip() = 0;

    // Lines in the current pen, from the current point (the end point is
    // not drawn, as on most systems).
    virtual void move_to(int x, int y) = 0;
    virtual void line_to(int x, int y) = 0;
    // The arc of the ellipse inscribed in box, counter-clockwise from the
    // ray towards start to the ray towards end; start == end: the whole
    // ellipse.
    virtual void arc(const area_rect &box, point start, point end) = 0;
    // Ellipse and rectangle: outline in the pen, inside in the brush.
    virtual void ellipse(const area_rect &box) = 0;
    virtual void rectangle(const area_rect &r) = 0;
    // Fills r with a colour; no pen, no brush involved.
    virtual void fill_rect(const area_rect &r, color c) = 0;
    virtual void set_pixel(int x, int y, color c) = 0;

    // Text in the current font (UTF-8).
    virtual text_size text_extent(const char *text) = 0;
    virtual void draw_text(const char *text, const area_rect &r, unsigned flags) = 0;
};

// ---------------------------------------------------------------------------
// Controls

enum ctl_kind_platform {
    PCTL_EDIT = 0,      // input edit: one line, scrolls horizontally
    PCTL_RESULT_EDIT,   // right-aligned edit, disabled: neither editable nor selectable
    PCTL_BUTTON,        // push button
    PCTL_CHECKBOX,      // check box that the program checks itself
    PCTL_RADIO,         // radio button that the program checks itself
    PCTL_INT_COMBO,     // owner-drawn drop-down list of texts (rect height: the dropped list)
};

// What a window or a dialog offers to the code that drives its controls.
// Texts are UTF-8; counts are in bytes.
class Controls {
public:
    virtual ~Controls() = default;

    // Copies at most max_chars bytes of the text and a terminating zero into
    // buf; returns the length copied. An unknown control gives "".
    virtual int get_text(int id, char *buf, int max_chars) = 0;
    // Sets the text; the caret goes to the start. An edit notifies its
    // command at once (also when the text is unchanged).
    virtual void set_text(int id, const char *text) = 0;
    // The most characters a person can type into an edit.
    virtual void set_limit_text(int id, int n) = 0;
    // Caret as a byte position in the text.
    virtual int get_caret(int id) = 0;
    virtual void set_caret(int id, int pos) = 0;
    // Gives the control the keyboard focus. An edit that gains or loses
    // the focus notifies its command.
    virtual void set_focus(int id) = 0;
    virtual void enable(int id, bool on) = 0;
    virtual bool is_enabled(int id) = 0;
    // Check boxes and radio buttons: 1 checked, 0 not.
    virtual int get_check(int id) = 0;
    virtual void set_check(int id, int on) = 0;
    // Drop-down lists (owner-drawn or not).
    virtual void combo_reset(int id) = 0;
    virtual void combo_add(int id, const char *text) = 0;
    virtual void combo_select(int id, int index) = 0;
    virtual int combo_selection(int id) = 0;  // -1: none
    virtual int combo_count(int id) = 0;
    // Copies item index (at most size - 1 bytes) into buf; -1 when there is
    // no such item.
    virtual int combo_item_text(int id, int index, char *buf, int size) = 0;
};

// ---------------------------------------------------------------------------
// Modal dialogs built from templates

// Messages to a dialog procedure.
enum {
    DLG_MSG_INIT = 1,     // the dialog and its controls exist; not yet shown
    DLG_MSG_COMMAND = 2,  // command from control id (click, edit change, selection)
    DLG_MSG_CLOSE = 3,    // the dialog's Close box
};
// Identifiers the buttons of a dialog conventionally carry.
enum { DLG_ID_OK = 1, DLG_ID_CANCEL = 2 };

class Dialog;
// A dialog procedure: message DLG_MSG_*, control id of a command; returns
// nonzero when it handled the message.
using dlg_proc_fn = int (*)(Dialog &dlg, int msg, int id);

enum dlg_ctl_kind {
    DCTL_STATIC = 0,  // text
    DCTL_EDIT,        // one-line edit
    DCTL_BUTTON,      // push button
    DCTL_COMBO,       // drop-down list of texts
    DCTL_CHECKBOX,
    DCTL_RADIO,
    DCTL_GROUP,       // group frame with a caption
    DCTL_ICON,        // the program's icon; text unused
};

// Style flags of a dialog control.
enum : unsigned {
    DSTYLE_DEFAULT = 0x01,   // the default push button (Enter presses it)
    DSTYLE_DISABLED = 0x02,
    DSTYLE_CENTER = 0x04,    // static text centred
    DSTYLE_RIGHT = 0x08,     // static text right-aligned
    DSTYLE_READONLY = 0x10,  // edit
    DSTYLE_BORDER = 0x20,
};

// The x of a dialog template that gives no position.
constexpr int DLG_CENTRED = -32768;

// Rectangles in dialog units: a backend converts them with fixed base
// units (a horizontal unit is a quarter, a vertical an eighth of the
// dialog font's average character cell).
struct dialog_control {
    dlg_ctl_kind kind;
    int id;            // -1: a static that nothing addresses
    const char *text;  // UTF-8
    int x, y, cx, cy;
    unsigned style;    // DSTYLE_*
};

struct dialog_template {
    const char *name;     // "ABOUT_DLG", "SPECIALSET_DLG_J0", ...
    const char *caption;  // UTF-8
    const char *font_face;
    int font_height;      // points, as templates give it
    int charset;
    int cx, cy;           // dialog units
    const dialog_control *controls;
    int nControls;
    // Where the dialog opens: its client origin in dialog units from the
    // owner window's client origin; x = DLG_CENTRED: centred on the owner.
    int x = DLG_CENTRED, y = 0;
};

// Dialog units to pixels, the same fixed base units for every template: a
// quarter of a 6-pixel-wide and an eighth of a 13-pixel-high character cell.
int dialog_units_x(int v);
int dialog_units_y(int v);
// Pixels to dialog units, rounded up (what a text of px pixels needs).
int dialog_units_from_px_x(int px);
int dialog_units_from_px_y(int px);

// The screen position of the client origin of a dialog cx x cy pixels
// large: the template's position from the owner's client area (owner), or
// centred on it; then moved as little as needed to lie on the screen.
point place_dialog(const dialog_template &tpl, int cx, int cy, const ctl_rect &owner, const ctl_rect &screen);

// A modal dialog while it runs. Its controls are addressed by their ids.
class Dialog : public Controls {
public:
    // Ends the dialog; run_dialog returns code.
    virtual void end(int code) = 0;
    // Posts user message k to the main window (delivered after the dialog).
    virtual void post_user_message(int k) = 0;
};

// ---------------------------------------------------------------------------
// The main window's procedure

enum {
    WMSG_CREATE = 1,    // the window exists, children not yet; not shown
    WMSG_DESTROY,       // the window is being destroyed
    WMSG_CLOSE,         // Close from the system menu (or sent by the program)
    WMSG_PAINT,         // dc: paint the invalid part
    WMSG_COMMAND,       // id: command from control id
    WMSG_USER,          // user: the posted user message number k
    WMSG_MEASURE_ITEM,  // id; set *item_height
    WMSG_DRAW_ITEM,     // item: draw one item of an owner-drawn list
};

// Actions of an owner-drawn item request.
enum : unsigned { ITEM_DRAW_ENTIRE = 0x1, ITEM_SELECT = 0x2, ITEM_FOCUS = 0x4 };

struct draw_item_request {
    int id;          // the list control
    int item;        // item index, -1 for none
    unsigned action; // ITEM_*
    bool selected;
    area_rect rc;    // the item's rectangle on dc
    Canvas *dc;
};

struct window_message {
    int msg;  // WMSG_*
    int id;
    int user;
    Canvas *dc;
    int *item_height;
    const draw_item_request *item;
};

// Returns 1 when handled. WMSG_CLOSE not handled: the backend destroys the
// window (WMSG_DESTROY follows).
using window_proc_fn = int (*)(const window_message &m);

// ---------------------------------------------------------------------------
// Message boxes, save dialog, system queries

enum : unsigned {
    MB_BUTTONS_OK = 0x00,
    MB_BUTTONS_YESNO = 0x01,
    MB_ICON_ERROR = 0x10,
    MB_ICON_QUESTION = 0x20,
    MB_ICON_WARNING = 0x40,
    MB_ICON_INFORMATION = 0x80,
    MB_SYSTEM_MODAL = 0x100,
    MB_NO_OWNER = 0x200,  // not owned by the main window
};
enum { MB_ANSWER_OK = 1, MB_ANSWER_YES = 6, MB_ANSWER_NO = 7 };

struct save_dialog_spec {
    const char *filter_name;     // "Text file (*.txt)"
    const char *filter_pattern;  // "*.txt"
    const char *title;           // "Assign a file to save the result."
    const char *default_ext;     // "txt": added when the name has no extension
    // The dialog itself asks before it hands over a file that exists
    // (overwrite_question, Yes/No, warning, its title as caption); No shows
    // the dialog again.
    int overwrite_prompt;
};

// The save dialog's question for an existing file, named by its last path
// component: "<name> already exists.\nDo you want to replace it?" or its
// Japanese form.
std::string overwrite_question(const char *path, bool jpn);
enum { SAVE_OK = 1, SAVE_CANCELLED = 0, SAVE_ERROR = -1 };

enum cursor_kind { CURSOR_ARROW = 0, CURSOR_WAIT };

// Kinds of the file system that holds a path.
enum drive_kind {
    DRIVE_KIND_UNKNOWN = 0,
    DRIVE_KIND_NO_ROOT,    // the path leads to no existing directory
    DRIVE_KIND_REMOVABLE,
    DRIVE_KIND_FIXED,
    DRIVE_KIND_REMOTE,     // network file system
    DRIVE_KIND_CDROM,      // read-only optical medium
    DRIVE_KIND_RAMDISK,
};

// Results of a registry look-up.
enum { REG_NO_KEY = 0, REG_NO_VALUE = 1, REG_READ = 2 };

// ---------------------------------------------------------------------------
// The backend

class Platform {
public:
    virtual ~Platform() = default;

    // --- Main window -------------------------------------------------------
    virtual int caption_height() = 0;
    virtual void screen_size(int &cx, int &cy) = 0;
    // Creates the main window, not yet shown, of outer size cx x cy: its
    // client area is that less the caption height and a 3-pixel frame on
    // every side, (cx - 6) x (cy - caption - 6); title bar with a system menu and a minimise box,
    // neither resizable nor maximisable. The procedure gets WMSG_CREATE
    // before this returns. false: the window could not be made.
    virtual bool create_main_window(const char *class_name, const char *name, int x, int y,
                                    int cx, int cy, window_proc_fn proc) = 0;
    virtual void show_main_window() = 0;
    // Destroys the main window (WMSG_DESTROY is delivered).
    virtual void destroy_main_window() = 0;
    // Sends WMSG_CLOSE to the main window at once.
    virtual void send_close() = 0;
    virtual void set_window_title(const char *title) = 0;
    virtual void move_main_window(int x, int y, int cx, int cy) = 0;
    // Runs posted messages and the user's input until post_quit; returns
    // the quit code.
    virtual int run_message_loop() = 0;
    virtual void post_quit(int code) = 0;
    virtual void post_user_message(int k) = 0;

    // The button-text and button-face colours of the system.
    virtual color sys_color_text() = 0;
    virtual color sys_color_face() = 0;
    // The button-shadow and button-highlight colours: the inner dark and
    // light edges of a sunken frame.
    virtual color sys_color_shadow() = 0;
    virtual color sys_color_highlight() = 0;

    // Marks r (null: the whole client area) to repaint, erased to the
    // button face first when erase; update_window paints what is marked,
    // at once.
    virtual void invalidate(const area_rect *r, bool erase) = 0;
    virtual void update_window() = 0;
    // A canvas on the main window's client area for painting at once.
    virtual Canvas &window_canvas() = 0;
    virtual void release_window_canvas(Canvas &dc) = 0;

    // --- Child controls ----------------------------------------------------
    // Creates a child control of the main window, shown at once, empty.
    virtual void create_control(ctl_kind_platform kind, int id, const ctl_rect &rc) = 0;
    virtual void set_control_font(int id, const font_desc &font) = 0;
    virtual Controls &main_controls() = 0;
    // Hides or shows a child control of the main window. Showing neither
    // gives it the focus nor activates the window; a hidden control takes
    // no click, typing or selection.
    virtual void show_control(int id, bool show) = 0;
    virtual bool control_shown(int id) = 0;
    // The controls commands are addressed to now: the running modal dialog,
    // else the main window.
    virtual Controls &active_controls() = 0;

    // --- Window state while a command runs ----------------------------------
    virtual void set_cursor(cursor_kind c) = 0;
    virtual void set_topmost(bool on) = 0;
    virtual void bring_to_front() = 0;
    // The Close item of the system menu greyed (false) or restored.
    virtual void enable_close_item(bool on) = 0;
    // The screen saver: whether it is active (enabled), and switching it;
    // false when the switch failed.
    virtual bool screen_saver_active() = 0;
    virtual bool set_screen_saver(bool on) = 0;
    // The Esc key held down now; read from the keyboard state without
    // handling any pending input.
    virtual bool esc_key_down() = 0;
    // From now on only Esc presses made after this call count: a press
    // still queued from before (a run about to start) is forgotten.
    virtual void forget_esc_presses() {}

    // --- Messages and dialogs ------------------------------------------------
    // Modal message box; flags MB_*. Japanese button labels follow
    // set_ui_japanese. Returns MB_ANSWER_*.
    virtual int message_box(const char *text, const char *caption, unsigned flags) = 0;
    virtual void set_ui_japanese(bool jpn) = 0;
    // The save dialog: path receives the chosen name (size bytes).
    // SAVE_ERROR sets *error to the system's error code.
    virtual int save_dialog(const save_dialog_spec &req, char *path, std::size_t size,
                            unsigned long *error) = 0;
    // Runs a modal dialog owned by the main window; returns the code given
    // to Dialog::end, or -1 when the dialog could not be made.
    virtual int run_dialog(const dialog_template &tpl, dlg_proc_fn proc) = 0;

    // --- System -------------------------------------------------------------
    // The locale that governs messages: LC_ALL, else LC_MESSAGES, else LANG
    // ("" when none is set).
    virtual const char *message_locale() = 0;
    // A value of the machine's registry (there is none on this system).
    virtual int registry_read(const char *key, const char *value, char *buf, int size) = 0;
    // The path under which the system finds the program's own file
    // exe_name: the running program's directory joined with exe_name.
    // Returns the length written (0: not found).
    virtual int program_file_path(const char *exe_name, char *buf, int size) = 0;
    virtual bool file_exists(const char *path) = 0;
    // Free bytes for this user on the file system that would hold path.
    virtual bool free_space(const char *path, std::uint64_t *bytes) = 0;
    virtual drive_kind drive_kind_of(const char *path) = 0;
    // Allocates the first size bytes of the open file fd on its disk,
    // lengthening a shorter file, so that writing them cannot fail for want
    // of room: 0 when done, else the error number. A failure may leave the
    // file lengthened.
    virtual int reserve_file(int fd, std::uint64_t size);
    // Starts the text viewer on a file, as a program with an argument
    // vector (no shell). false: it could not be started.
    virtual bool start_text_viewer(const char *path) = 0;
    virtual std::uint32_t tick_count() = 0;  // milliseconds
    virtual void sleep_ms(int ms) = 0;
    // Whether a top-level window titled exactly title exists (any program).
    virtual bool find_window(const char *title) = 0;
};

// The installed backend.
void set_platform(Platform *p);
Platform &platform();
