/*
 * The main window of a calculator program, built from a calculator_desc. run_program opens it
 * centred on the screen and runs the message loop; main_window_proc passes creation, painting,
 * commands, user messages and owner-drawn items to the do_ functions below. do_create makes the
 * controls for the description's inputs, results, buttons and modes, then sets their fonts, texts,
 * limits and first checks. do_command sends a control id to an input, a mode or a button, and a
 * command the description names replaces the shell's. g_desc must be set, which
 * do_open_main_window does, before any message is handled.
 */
#include "window.h"

#include <cstdio>
#include <cstring>

#include "commands.h"
#include "exact.h"
#include "files.h"
#include "input.h"
#include "painters.h"
#include "program.h"
#include "shell_state.h"

// Window position and size; do_open_main_window sets all four, and do_create may widen the window
// and centre it again.
int xWin, yWin, cxWin, cyWin;
font_desc hFontEdit, hFontButton;

namespace {

// Whether do_create acquired the control fonts (do_close releases them).
bool bFontsHeld = false;

// Indexed as button_id is; index 4, Tabulation, is created apart from the other four in do_create.
const char *const aszButtonEng[5] = {"About", "Save", "Exit", "Calculation", "Tabulation"};
const char *const aszButtonJpn[5] = {"御案内", "保存", "終了", "計算実行", "表作成"};

// i must be 0 to 4; an id of 0 means the description has no such button, and every caller skips
// it.
int button_id(int i)
{
    const calculator_desc &d = *g_desc;
    const int ids[5] = {d.window.idAbout, d.window.idSave, d.window.idExit, d.window.idCalculation, d.window.idTabulation};
    return ids[i];
}

// A command the description names runs instead of the shell's, never in addition to it.
void run(command_fn override_fn, void (*shell_fn)())
{
    if (override_fn)
        override_fn();
    else
        shell_fn();
}

// The command of control id.
void do_command(int id)
{
    const calculator_desc &d = *g_desc;
    // The first input with a matching id handles the command and returns, so a mode or button with
    // the same id is never reached.
    for (int i = 0; i < std::ssize(d.aInput); ++i) {
        const input_desc &in = d.aInput[i];
        if (in.idCtl != id)
            continue;
        // Any change of an input discards the result shown.
        do_clear_result();
        if (in.pfnFilter)
            in.pfnFilter(id);
        return;
    }
    for (int i = 0; i < std::ssize(d.aMode); ++i) {
        const mode_desc &m = d.aMode[i];
        if (m.idCtl != id)
            continue;
        // Set before the toggle runs.
        iModeCommand = i;
        if (m.nClear == CLEAR_RESULT_FIRST)
            do_clear_result();
        if (m.pfnToggle)
            m.pfnToggle();
        else
            do_toggle_mode();
        // With CLEAR_INPUT_AND_RESULT only one edit is emptied: idClearEdit, or else the first
        // edit input; the result is then cleared after the toggle, as for every other value but
        // CLEAR_NOTHING and CLEAR_RESULT_FIRST.
        if (m.nClear == CLEAR_INPUT_AND_RESULT) {
            if (m.idClearEdit) {
                do_clear_edit(m.idClearEdit);
            } else {
                for (int k = 0; k < std::ssize(d.aInput); ++k)
                    if (d.aInput[k].nCtlKind == CTL_EDIT) {
                        do_clear_edit(d.aInput[k].idCtl);
                        break;
                    }
            }
        }
        if (m.nClear != CLEAR_NOTHING && m.nClear != CLEAR_RESULT_FIRST)
            do_clear_result();
        return;
    }
    // A button the description lacks has id 0; without this return, a command with id 0 would
    // match it and run, for example, About.
    if (id == 0)
        return;
    if (id == d.window.idAbout) {
        run(d.commands.pfnAbout, do_about);
    } else if (id == d.window.idSave) {
        run(d.commands.pfnSave, do_save_txt);
    } else if (id == d.window.idExit) {
        run(d.commands.pfnExit, do_close);
    } else if (id == d.window.idCalculation) {
        // The result strings are cleared even when the description replaces the command.
        do_clear_szResult();
        run(d.commands.pfnCalculation, do_calculation);
    } else if (id == d.window.idTabulation) {
        do_clear_szResult();
        run(d.commands.pfnTabulation, do_tabulation);
    }
}

// Whether user message 0 (the one do_tab_end posts) brings the window forward: only with a
// Tabulation button, or when some mode has a topmost or front-after calculation or an exact
// kernel.
bool has_front_message(const calculator_desc &d)
{
    if (d.window.idTabulation)
        return true;
    for (int m = 0; m < MAX_MODES; ++m)
        if (d.calc.abTopmostCalc[m] || d.calc.abFrontAfterCalc[m] || d.calc.apfnExactKernel[m])
            return true;
    return false;
}

}  // namespace

int main_window_proc(const window_message &m)
{
    // Messages that arrive before do_open_main_window set g_desc are left unhandled.
    if (!g_desc)
        return 0;
    switch (m.msg) {
    case WMSG_CREATE:
        do_eng_jpn_judge();
        do_95_98_NT_new_judge();
        do_create();
        return 1;
    case WMSG_DESTROY:
        do_close();
        return 1;
    case WMSG_PAINT:
        if (m.dc)
            do_paint(*m.dc);
        return 1;
    case WMSG_COMMAND:
        do_command(m.id);
        return 1;
    case WMSG_USER:
        // User message 1 opens the readme; message 0 for a program without a front message, and
        // any other number, returns 0.
        if (m.user == 0 && has_front_message(*g_desc)) {
            platform().bring_to_front();
            return 1;
        }
        if (m.user == 1) {
            do_open_readme();
            return 1;
        }
        return 0;
    case WMSG_MEASURE_ITEM:
        if (m.item_height)
            *m.item_height = do_measure_item(m.id);
        return 1;
    case WMSG_DRAW_ITEM:
        if (m.item)
            do_draw_item(*m.item);
        return 1;
    default:
        return 0;
    }
}

void do_eng_jpn_judge()
{
    const char *locale = platform().message_locale();
    // A null locale counts as English; "ja_JP" gives 1, "en_US" gives 0.
    bJpn = locale && std::strncmp(locale, "ja", 2) == 0 ? 1 : 0;
    platform().set_ui_japanese(bJpn != 0);
}

void do_95_98_NT_new_judge()
{
    Platform &p = platform();
    char buf[258];
    std::memset(buf, 0, sizeof buf);
    // The buffer has two bytes beyond the 256 read, all zeroed, so strstr always finds a
    // terminator.
    int r = p.registry_read("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "CurrentVersion", buf, 256);
    if (r == REG_READ) {
        // "4.0" gives 3, "5.0" gives 4, any other NT version 5.
        iOsCode = std::strstr(buf, "4.0") ? 3 : std::strstr(buf, "5.0") ? 4 : 5;
        return;
    }
    std::memset(buf, 0, sizeof buf);
    r = p.registry_read("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProductName", buf, 256);
    // Neither key present: iOsCode keeps its value.
    if (r == REG_NO_KEY)
        return;
    // Windows ME gives 2, Windows 98 gives 1, any other product 0.
    iOsCode = std::strstr(buf, "Windows ME") ? 2 : std::strstr(buf, "Windows 98") ? 1 : 0;
}

void do_set_button_fonts()
{
    do_set_logfont_lang(hFontButton, 12, 400);
    for (int i = 0; i < 5; ++i)
        if (button_id(i))
            platform().set_control_font(button_id(i), hFontButton);
    // Set so that do_close knows the fonts were acquired.
    bFontsHeld = true;
}

void do_set_edit_fonts()
{
    const calculator_desc &d = *g_desc;
    do_set_logfont_helv(hFontEdit, 12, 400);
    for (int i = 0; i < std::ssize(d.aInput); ++i)
        if (d.aInput[i].nCtlKind == CTL_EDIT)
            platform().set_control_font(d.aInput[i].idCtl, hFontEdit);
    for (int i = 0; i < std::ssize(d.aResult); ++i)
        if (d.aResult[i].idCtl)
            platform().set_control_font(d.aResult[i].idCtl, hFontEdit);
    bFontsHeld = true;
}

void do_create()
{
    const calculator_desc &d = *g_desc;
    Platform &p = platform();
    Controls &c = p.main_controls();

    // One instance per program: the new window (still under its creation
    // name) closes itself when the title of either language exists.
    if ((d.ltTitle.eng && p.find_window(d.ltTitle.eng)) || (d.ltTitle.jpn && p.find_window(d.ltTitle.jpn))) {
        // The second instance closes before it makes fonts or controls, so do_close leaves
        // bFontsHeld false.
        p.send_close();
        return;
    }
    crText = p.sys_color_text();
    crBack = p.sys_color_face();
    p.set_window_title(do_lang(d.ltTitle));

    // The readme: the program's own path with its last three characters
    // replaced by "TXT" ("QUEVARLO.EXE" gives "QUEVARLO.TXT").
    char found[258];
    std::memset(found, 0, sizeof found);
    std::memset(szReadme, 0, sizeof szReadme);
    const std::string exe = do_exe_name();
    int n = exe.empty() ? 0 : p.program_file_path(exe.c_str(), found, 256);
    // n below 3 would make the copy length negative, and above 256 it would pass the end of found;
    // either leaves szReadme empty.
    if (n >= 3 && n <= 256) {
        std::memcpy(szReadme, found, static_cast<std::size_t>(n - 3));
        std::memcpy(szReadme + n - 3, "TXT", 3);
    }

    {
        Canvas &dc = p.window_canvas();
        // The label column first: the places right of it follow from it.
        cxLabelColumn = d.window.pfnLabelColumnWidth ? d.window.pfnLabelColumnWidth(dc) : 0;
        if (d.window.pfnPaintFormula)
            d.window.pfnPaintFormula(dc);
        (d.window.pfnLabelPainter ? d.window.pfnLabelPainter : do_paint_labels)(dc);
        p.release_window_canvas(dc);
    }

    for (int i = 0; i < std::ssize(d.aInput); ++i) {
        const input_desc &in = d.aInput[i];
        if (in.nCtlKind == CTL_INT_COMBO) {
            p.create_control(PCTL_INT_COMBO, in.idCtl, do_place(in.rcCtl));
            do_fill_int_list(in.idCtl, in.nFirst, in.nLast, in.nDefaultSel);
        } else {
            p.create_control(PCTL_EDIT, in.idCtl, do_place(in.rcCtl));
        }
    }
    for (int i = 0; i < std::ssize(d.aResult); ++i)
        if (d.aResult[i].idCtl)
            p.create_control(PCTL_RESULT_EDIT, d.aResult[i].idCtl, do_place(d.aResult[i].rcCtl));
    // Only the first four buttons here; Tabulation comes after the mode controls.
    for (int i = 0; i < 4; ++i)
        if (button_id(i))
            p.create_control(PCTL_BUTTON, button_id(i), do_place(d.window.arcButton[i]));
    for (int i = 0; i < std::ssize(d.aMode); ++i)
        p.create_control(d.aMode[i].nModeKind == MODE_RADIO ? PCTL_RADIO : PCTL_CHECKBOX,
                         d.aMode[i].idCtl, do_place(d.aMode[i].rcCtl));
    if (d.window.idTabulation)
        p.create_control(PCTL_BUTTON, d.window.idTabulation, do_place(d.window.arcButton[4]));

    do_set_button_fonts();
    do_set_edit_fonts();

    // Captions in the language do_eng_jpn_judge chose at WMSG_CREATE.
    for (int i = 0; i < 5; ++i)
        if (button_id(i))
            c.set_text(button_id(i), do_lang(aszButtonEng[i], aszButtonJpn[i]));
    for (int i = 0; i < std::ssize(d.aInput); ++i)
        if (d.aInput[i].nCtlKind == CTL_EDIT && d.aInput[i].nLimitText > 0)
            c.set_limit_text(d.aInput[i].idCtl, d.aInput[i].nLimitText);
    // Result edits are disabled, not read-only: their text can be neither
    // changed nor selected.
    for (int i = 0; i < std::ssize(d.aResult); ++i)
        if (d.aResult[i].idCtl)
            c.enable(d.aResult[i].idCtl, false);
    for (int i = 0; i < std::ssize(d.aMode); ++i) {
        // The mode's flag gets the same first state as its control, so the two agree before
        // do_enable_mode_inputs reads them.
        c.set_check(d.aMode[i].idCtl, d.aMode[i].bInitChecked ? 1 : 0);
        if (d.aMode[i].pbFlag)
            *d.aMode[i].pbFlag = d.aMode[i].bInitChecked ? 1 : 0;
    }
    // Runs after the checks are set, so the inputs follow the first modes.
    do_enable_mode_inputs();
    // A Tabulation its mode enables starts as that mode's box does.
    for (int i = 0; i < std::ssize(d.aMode); ++i)
        if ((d.aMode[i].pfnToggle == do_toggle_mode_tab_enable || d.aMode[i].bTabFollows) && d.window.idTabulation)
            c.enable(d.window.idTabulation, d.aMode[i].bInitChecked != 0);

    if (d.window.pfnLabelColumnWidth) {
        // The width follows the label column measured above: a column of 200 gives 456; the height
        // stays as do_open_main_window set it, and the window is centred again.
        cxWin = cxLabelColumn + 256;
        int sx, sy;
        p.screen_size(sx, sy);
        xWin = (sx - cxWin) / 2;
        yWin = (sy - cyWin) / 2;
        p.move_main_window(xWin, yWin, cxWin, cyWin);
    }

    // The description's focus wins; without one the first edit input gets it, and with no edit no
    // focus is set.
    int focus = d.window.idInitialFocus;
    for (int i = 0; i < std::ssize(d.aInput) && !focus; ++i)
        if (d.aInput[i].nCtlKind == CTL_EDIT)
            focus = d.aInput[i].idCtl;
    if (focus)
        c.set_focus(focus);

    // Last, so the program's own hook sees every control created and set.
    if (d.commands.pfnCreate)
        d.commands.pfnCreate();
}

void do_fill_int_list(int id, int first, int last, int sel)
{
    Controls &c = platform().main_controls();
    c.combo_reset(id);
    for (int v = first; v <= last; ++v) {
        char item[16];
        std::snprintf(item, sizeof item, "%d", v);
        c.combo_add(id, item);
    }
    c.combo_select(id, sel);
}

void do_paint(Canvas &dc)
{
    const calculator_desc &d = *g_desc;
    if (d.window.pfnPaintFormula)
        d.window.pfnPaintFormula(dc);
    (d.window.pfnLabelPainter ? d.window.pfnLabelPainter : do_paint_labels)(dc);
    // The In Process box is painted only while busy, and the progress frame and bar only while an
    // exact calculation runs.
    if (bBusy == 1) {
        (d.inProcess.pfnPaintInProcess ? d.inProcess.pfnPaintInProcess : do_paint_in_process)(dc);
        if (bExactRunning) {
            do_paint_progress_frame(dc);
            do_paint_progress_bar(dc);
        }
    }
}

void do_close()
{
    // The fonts are released once, and only when they were acquired (a
    // second instance closes before it made any).
    if (bFontsHeld) {
        std::memset(&hFontEdit, 0, sizeof hFontEdit);
        std::memset(&hFontButton, 0, sizeof hFontButton);
        bFontsHeld = false;
    }
    // Ends the message loop; its 0 becomes run_program's return value.
    platform().post_quit(0);
}

bool do_open_main_window(const calculator_desc &desc)
{
    g_desc = &desc;
    Platform &p = platform();
    cxWin = desc.window.cxWindow;
    // The height is the caption plus the description's client height.
    cyWin = p.caption_height() + desc.window.cyBelowCaption;
    int sx, sy;
    p.screen_size(sx, sy);
    // Integer division truncates toward zero: an odd remainder places the
    // window at the lower integer.
    xWin = (sx - cxWin) / 2;
    // With a screen of 1024 and a width of 301, x is 723 / 2 = 361.
    yWin = (sy - cyWin) / 2;
    if (!p.create_main_window(desc.window.szClassName, desc.window.szWindowName, xWin, yWin, cxWin, cyWin,
                              main_window_proc))
        return false;
    p.show_main_window();
    p.update_window();
    return true;
}

int run_program(const calculator_desc &desc)
{
    // Both signal handlers are installed before the window exists, so they hold during creation
    // too.
    do_ignore_file_size_signal();
    do_remove_temp_file_on_signal();
    // 0 when the main window could not be created; the loop never runs.
    if (!do_open_main_window(desc))
        return 0;
    return platform().run_message_loop();
}
