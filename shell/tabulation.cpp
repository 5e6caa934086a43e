#include "tabulation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "dialogs.h"
#include "files.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "tab_points.h"

int nTabFirst, nTabLast;
int nTabOfferFirst, nTabOfferLast, nTabOfferSelMin, nTabOfferSelMax;

namespace {

// User message that brings the main window to the front.
constexpr int USER_TO_FRONT = 0;
// Attempts to switch the screen saver.

const int standard_divisions[] = {10, 20, 50, 100, 200, 500, 1000};
constexpr int STANDARD_DEFAULT = 3;

const tab_desc &tab() { return *g_desc->tabInfo; }
// The dialog of the current mode: its kind and identifiers.
tab_dialog_desc dlg_of_mode() { return do_tab_dialog_of(do_current_mode()); }

// The counts the divisions list offers, and the one selected at first.
int division_count(const int *&counts, int &def)
{
    const tab_desc &t = tab();
    int n = 0;
    while (n < MAX_DIVISIONS && t.anDivisions[n] != 0)
        n++;
    if (n == 0) {
        counts = standard_divisions;
        def = STANDARD_DEFAULT;
        return 7;
    }
    counts = t.anDivisions;
    def = t.nDefaultDivision;
    return n;
}

void fill_divisions(Dialog &dlg, int id)
{
    const int *counts;
    int def;
    int n = division_count(counts, def);
    dlg.combo_reset(id);
    for (int i = 0; i < n; i++)
        dlg.combo_add(id, std::to_string(counts[i]).c_str());
    dlg.combo_select(id, def);
}

// The selected count; the last one when the selection is the last item or
// none.
int selected_divisions(Dialog &dlg, int id)
{
    const int *counts;
    int def;
    int n = division_count(counts, def);
    int sel = dlg.combo_selection(id);
    return sel >= 0 && sel < n - 1 ? counts[sel] : counts[n - 1];
}

void fill_integers(Dialog &dlg, int id, int first, int last, int sel)
{
    dlg.combo_reset(id);
    for (int v = first; v <= last; v++)
        dlg.combo_add(id, std::to_string(v).c_str());
    dlg.combo_select(id, sel);
}

filter_fn range_filter()
{
    const tab_desc &t = tab();
    int mode = do_current_mode();
    if (t.apfnTabFilter[mode])
        return t.apfnTabFilter[mode];
    if (t.pfnTabFilter)
        return t.pfnTabFilter;
    return g_desc->aInput[do_tab_input()].pfnFilter;
}

// Reads a range edit (at most 15 characters) into text and its value; a
// text without a digit is missing, and so is one typed only as far as its
// exponent letter or sign ("1e-"), which the percentage filter lets stand.
void read_range_edit(Dialog &dlg, int id, char (&text)[16], double &value)
{
    std::memset(text, 0, sizeof text);
    dlg.get_text(id, text, 15);
    if (!do_has_digit(text) || (range_filter() == do_edit_filter_pct && !do_is_decimal_number(text, 1)))
        bTabInputMissing = 1;
    else
        value = do_atof_c(text);
}

// What every tabulation dialog does with Cancel and its Close box.
int cancel_or_close(Dialog &dlg, int msg, int id)
{
    if (msg == DLG_MSG_CLOSE) {
        bTabCancelled = 1;
        dlg.end(0);
        return 1;
    }
    if (msg == DLG_MSG_COMMAND && id == DLG_ID_CANCEL) {
        bTabCancelled = 1;
        dlg.end(2);
        return 1;
    }
    return 0;
}

void init_range_edits(Dialog &dlg, bool enabled)
{
    const tab_dialog_desc d = dlg_of_mode();
    const tab_desc &t = tab();
    dlg.set_text(d.idTabMin, szTabMinDefault);
    dlg.set_text(d.idTabMax, szTabMaxDefault);
    fill_divisions(dlg, d.idTabDivisions);
    int limit = t.nTabEditLimit > 0 ? t.nTabEditLimit : 9;
    dlg.set_limit_text(d.idTabMin, limit);
    dlg.set_limit_text(d.idTabMax, limit);
    if (!enabled) {
        dlg.enable(d.idTabMin, false);
        dlg.enable(d.idTabMax, false);
    }
}

// The range dialogs (range, pq): presets, filters on the edits, the values
// read on OK.
int range_dialog(Dialog &dlg, int msg, int id)
{
    const tab_dialog_desc d = dlg_of_mode();
    if (cancel_or_close(dlg, msg, id))
        return 1;
    if (msg == DLG_MSG_INIT) {
        init_range_edits(dlg, true);
        return 1;
    }
    if (msg != DLG_MSG_COMMAND)
        return 0;
    if (id == d.idTabMin || id == d.idTabMax) {
        if (filter_fn filter = range_filter())
            filter(id);
    } else if (id == DLG_ID_OK) {
        nDivisions = selected_divisions(dlg, d.idTabDivisions);
        read_range_edit(dlg, d.idTabMin, szTabMin, dTabMin);
        read_range_edit(dlg, d.idTabMax, szTabMax, dTabMax);
        dlg.end(1);
    }
    return 1;
}

// Labels 119 and 120 of the pq dialog for the chosen variable.
void label_pq(Dialog &dlg)
{
    const char *var = nTabPqChoice ? "q" : "p";
    char text[80];
    std::snprintf(text, sizeof text, bJpn ? TAB_LABEL_MIN_JPN : TAB_LABEL_MIN_ENG, var);
    dlg.set_text(119, text);
    std::snprintf(text, sizeof text, bJpn ? TAB_LABEL_MAX_JPN : TAB_LABEL_MAX_ENG, var);
    dlg.set_text(120, text);
}

// The controls a tabulation disables: the five buttons and the mode
// controls (the input edits stay enabled; nothing reads them meanwhile).
// A mode control marked bEnabledTabulating is left alone; the others get
// back the state they had: one the mode keeps disabled stays so.
void enable_commands(bool on)
{
    static std::vector<char> mode_was_enabled;
    Controls &c = platform().main_controls();
    const int ids[] = {g_desc->window.idAbout, g_desc->window.idSave, g_desc->window.idExit, g_desc->window.idCalculation};
    for (int id : ids)
        if (id)
            c.enable(id, on);
    const std::size_t modes = g_desc->aMode.size();
    if (!on) {
        mode_was_enabled.assign(modes, 1);
        for (std::size_t m = 0; m < modes; m++)
            mode_was_enabled[m] = c.is_enabled(g_desc->aMode[m].idCtl) ? 1 : 0;
    }
    for (std::size_t m = 0; m < modes; m++)
        if (!g_desc->aMode[m].bEnabledTabulating)
            c.enable(g_desc->aMode[m].idCtl, on && (m >= mode_was_enabled.size() || mode_was_enabled[m]));
    if (g_desc->window.idTabulation)
        c.enable(g_desc->window.idTabulation, on);
}

// The result strings zeroed and the result edits emptied.
// The result strings the window shows zeroed; a hidden result (no edit)
// keeps what the kernel wrote on the first row, for the notes.
void clear_shown_szResults()
{
    for (const result_desc &r : g_desc->aResult)
        if (r.idCtl && r.pszResult)
            std::memset(r.pszResult, 0, r.nResultSize > 0 ? r.nResultSize : RESULT_SIZE);
}

// The shown result strings zeroed and their edits emptied.
void clear_results()
{
    clear_shown_szResults();
    for (int r = 0; r < std::ssize(g_desc->aResult); r++)
        if (g_desc->aResult[r].idCtl)
            platform().main_controls().set_text(g_desc->aResult[r].idCtl, "");
}

void message_improper()
{
    do_message("Improper value(s) inputted to edit-box(es) of dialog-box.",
               "ダイヤログボックスの入力数値が適切な値ではありません.", "Error", "エラー", MB_ICON_ERROR);
}

}  // namespace

// ---------------------------------------------------------------------------
// Dialog procedures

int tabulation_dlg_proc(Dialog &dlg, int msg, int id) { return range_dialog(dlg, msg, id); }

int tabulation_pq_dlg_proc(Dialog &dlg, int msg, int id)
{
    if (msg == DLG_MSG_INIT) {
        dlg.set_check(117, nTabPqChoice == 0);
        dlg.set_check(118, nTabPqChoice == 1);
        label_pq(dlg);
    } else if (msg == DLG_MSG_COMMAND && (id == 117 || id == 118)) {
        nTabPqChoice = id == 118 ? 1 : 0;
        dlg.set_check(117, nTabPqChoice == 0);
        dlg.set_check(118, nTabPqChoice == 1);
        label_pq(dlg);
        return 1;
    }
    return range_dialog(dlg, msg, id);
}

int tabulation_fixed_dlg_proc(Dialog &dlg, int msg, int id)
{
    const tab_dialog_desc d = dlg_of_mode();
    const tab_desc &t = tab();
    if (cancel_or_close(dlg, msg, id))
        return 1;
    if (msg == DLG_MSG_INIT) {
        init_range_edits(dlg, false);
        return 1;
    }
    if (msg != DLG_MSG_COMMAND)
        return 0;
    if (id == DLG_ID_OK) {
        nDivisions = selected_divisions(dlg, d.idTabDivisions);
        dTabMin = t.dFixedMin;
        dTabMax = t.dFixedMax;
        dlg.end(1);
    }
    return 1;
}

int tabulation_list_dlg_proc(Dialog &dlg, int msg, int id)
{
    const tab_dialog_desc d = dlg_of_mode();
    if (cancel_or_close(dlg, msg, id))
        return 1;
    if (msg == DLG_MSG_INIT) {
        fill_integers(dlg, d.idTabMin, nTabOfferFirst, nTabOfferLast, nTabOfferSelMin);
        fill_divisions(dlg, d.idTabDivisions);
        return 1;
    }
    if (msg != DLG_MSG_COMMAND)
        return 0;
    if (id == DLG_ID_OK) {
        nDivisions = selected_divisions(dlg, d.idTabDivisions);
        int sel = dlg.combo_selection(d.idTabMin);
        dTabMin = nTabOfferFirst + (sel > 0 ? sel : 0);
        dlg.end(1);
    }
    return 1;
}

int tabulation_span_dlg_proc(Dialog &dlg, int msg, int id)
{
    const tab_dialog_desc d = dlg_of_mode();
    if (cancel_or_close(dlg, msg, id))
        return 1;
    if (msg == DLG_MSG_INIT) {
        fill_integers(dlg, d.idTabMin, nTabOfferFirst, nTabOfferLast, nTabOfferSelMin);
        fill_integers(dlg, d.idTabMax, nTabOfferFirst, nTabOfferLast, nTabOfferSelMax);
        return 1;
    }
    if (msg != DLG_MSG_COMMAND)
        return 0;
    if (id == DLG_ID_OK) {
        int first = dlg.combo_selection(d.idTabMin), last = dlg.combo_selection(d.idTabMax);
        nTabFirst = nTabOfferFirst + (first > 0 ? first : 0);
        nTabLast = nTabOfferFirst + (last > 0 ? last : 0);
        dlg.end(1);
    }
    return 1;
}

// ---------------------------------------------------------------------------
// The command

static dlg_proc_fn standard_proc(dlg_kind kind)
{
    switch (kind) {
    case DLG_LIST:
        return tabulation_list_dlg_proc;
    case DLG_FIXED:
        return tabulation_fixed_dlg_proc;
    case DLG_PQ:
        return tabulation_pq_dlg_proc;
    case DLG_SPAN:
        return tabulation_span_dlg_proc;
    default:
        return tabulation_dlg_proc;
    }
}

int do_tab_dialog()
{
    const tab_dialog_desc d = dlg_of_mode();
    const tab_desc &t = tab();
    const int mode = do_current_mode();
    std::memset(szTabMinDefault, 0, sizeof szTabMinDefault);
    std::memset(szTabMaxDefault, 0, sizeof szTabMaxDefault);
    if (t.aszTabMinDefault[mode])
        std::snprintf(szTabMinDefault, sizeof szTabMinDefault, "%s", t.aszTabMinDefault[mode]);
    if (t.aszTabMaxDefault[mode])
        std::snprintf(szTabMaxDefault, sizeof szTabMaxDefault, "%s", t.aszTabMaxDefault[mode]);
    if (d.nDlgKind == DLG_PQ)
        nTabPqChoice = 0;
    if (t.pfnTabPrepare && t.pfnTabPrepare() != CHECK_PASS)
        return 0;
    bTabInputMissing = 0;
    bTabCancelled = 0;
    if (d.nDlgKind == DLG_NONE)
        return 1;

    const dialog_template *tpl = do_find_template(do_tab_template_name(mode, bJpn));
    dlg_proc_fn proc = t.pfnDlgProc ? t.pfnDlgProc : standard_proc(d.nDlgKind);
    int result = tpl ? platform().run_dialog(*tpl, proc) : -1;
    if (result == -1) {
        const lang_text &own = t.ltDlgFailMsg;
        do_message(own.eng ? own.eng : "Unable to display dialog", own.jpn ? own.jpn : "ダイアログを表示できません",
                   "System Error", "システム・エラー", MB_ICON_ERROR | MB_SYSTEM_MODAL | MB_NO_OWNER);
        return 0;
    }
    return bTabCancelled ? 0 : 1;
}

int do_tab_check_fixed_inputs()
{
    const int tabulated = do_tab_input();
    for (int i = 0; i < std::ssize(g_desc->aInput); i++) {
        if (i == tabulated)
            continue;
        if (do_reread_input(i) != CHECK_PASS)
            return CHECK_FAIL;
    }
    for (int i = 0; i < std::ssize(g_desc->aInput); i++) {
        const input_desc &in = g_desc->aInput[i];
        if (i != tabulated && in.pszTyped && in.nCtlKind == CTL_EDIT)
            platform().main_controls().get_text(in.idCtl, in.pszTyped, CALC_READ_CHARS);
    }
    return CHECK_PASS;
}

int do_tab_check_values()
{
    const tab_dialog_desc d = dlg_of_mode();
    const tab_desc &t = tab();
    bool ok = true;
    switch (d.nDlgKind) {
    case DLG_RANGE:
    case DLG_PQ: {
        const int mode = do_current_mode();
        const input_desc &in = g_desc->aInput[do_tab_input()];
        double lo = t.bTabLimits ? t.adTabMin[mode] : in.adMin[mode];
        double hi = t.bTabLimits ? t.adTabMax[mode] : in.adMax[mode];
        int loOpen = in.abMinOpen[mode], hiOpen = in.abMaxOpen[mode];
        ok = !bTabInputMissing && do_value_in_limits(dTabMin, lo, hi, loOpen, hiOpen) &&
             do_value_in_limits(dTabMax, lo, hi, loOpen, hiOpen) && dTabMin <= dTabMax;
        break;
    }
    case DLG_SPAN:
        ok = nTabFirst <= nTabLast;
        break;
    default:
        break;
    }
    if (!ok)
        message_improper();
    return ok ? 1 : 0;
}

std::uint64_t do_tab_bytes_needed()
{
    const tab_dialog_desc d = dlg_of_mode();
    const tab_desc &t = tab();
    std::uint64_t rows = (d.nDlgKind == DLG_SPAN || d.nDlgKind == DLG_NONE)
                             ? (std::uint64_t)(nTabLast >= nTabFirst ? nTabLast - nTabFirst + 1 : 0)
                             : (std::uint64_t)nDivisions + 1;
    const int mode = do_current_mode();
    const int per_row = mode >= 0 && mode < MAX_MODES && t.anBytesPerRow[mode] ? t.anBytesPerRow[mode] : t.nBytesPerRow;
    return rows * (std::uint64_t)per_row + (std::uint64_t)t.nBytesFixed;
}

void do_tab_begin()
{
    sEscState = 0;
    platform().forget_esc_presses();  // only a press during the run stops it
    bTabulating = 1;
    nRowCount = 0;
    platform().enable_close_item(false);
    enable_commands(false);
    platform().invalidate(nullptr, true);
    platform().update_window();
    do_screen_saver_off();
    platform().set_cursor(CURSOR_WAIT);
    do_busy_begin();
    platform().set_topmost(true);
}

int do_tab_esc_pressed()
{
    sEscState = platform().esc_key_down() ? (std::int16_t)0x8000 : 0;
    return sEscState != 0;
}

double do_tab_range_point(int j, int nDiv, double dMin, double dMax)
{
    const tab_desc &t = tab();
    const int mode = do_current_mode();
    // The row at the decimal it shows where the limits are typed decimals;
    // j x step + min otherwise (do_tab_point_decimal's own fallback).
    double point = t.pfnTabPoint ? t.pfnTabPoint(j, nDiv, dMin, dMax) : do_tab_point_decimal(j, nDiv, dMin, dMax);
    if (t.abTabClamp[mode] && point > t.adTabClampAbove[mode])
        point = t.adTabClampMax[mode];
    // The row is the function at the decimal its label shows: a point with
    // more places than the label keeps (a twelfth place under the fixed
    // format's eleven, an eighth digit under the E-format's seven) moves to
    // the value of its label.
    return do_shown_value(point, t.anXlsPointFormat[mode]);
}

int do_tab_row(std::FILE *file)
{
    clear_shown_szResults();
    nTabStatus = 0;
    if (kernel_fn kernel = g_desc->calc.apfnKernel[do_current_mode()])
        kernel();
    const int *stopped = g_desc->calc.pbEscStopped;
    if (nTabStatus != 0 || (stopped && *stopped))
        return 0;
    (tab().pfnWriteXlsRow ? tab().pfnWriteXlsRow : do_write_xls_row)(file);
    nRowCount++;
    return 1;
}

void do_tab_end(save_file &sf, const char *path, int interrupted)
{
    platform().set_topmost(false);
    do_busy_end();
    platform().set_cursor(CURSOR_ARROW);
    do_screen_saver_on();
    enable_commands(true);
    platform().enable_close_item(true);
    platform().post_user_message(USER_TO_FRONT);
    nRowCount = 0;
    bTabulating = 0;
    sEscState = 0;
    int written = do_file_commit(sf);
    platform().sleep_ms(100);
    clear_results();

    if (!written) {
        do_message_unable_to_create();
    } else if (interrupted) {
        do_message("The calculation has been interrupted.", "計算は中断されました.", "Interruption", "計算中断",
                   MB_ICON_INFORMATION);
    } else {
        std::string text = bJpn ? "結果は下記のファイルに保存されました;\n  " : "The result has been saved in the file\n  ";
        text += path;
        text += bJpn ? "\nファイルをダブルクリックすると結果を読めます." : ".\nDouble click the file, then you can read the result.";
        platform().message_box(text.c_str(), do_lang("Success", "成功"), MB_ICON_INFORMATION);
    }
}

void do_tabulation()
{
    if (!g_desc->tabInfo)
        return;
    const tab_desc &t = tab();
    const tab_dialog_desc d = dlg_of_mode();
    if (!do_tab_dialog())
        return;
    // The fixed inputs are read again before the range is checked; a span is
    // checked before them.
    const bool span_first = d.nDlgKind == DLG_SPAN;
    if (span_first && !do_tab_check_values())
        return;
    if ((t.pfnCheckFixedInputs ? t.pfnCheckFixedInputs : do_tab_check_fixed_inputs)() != CHECK_PASS)
        return;
    if (!span_first && !do_tab_check_values())
        return;

    char path[PATH_SIZE];
    save_file sf;
    if (!do_choose_and_open(SAVE_XLS, do_tab_bytes_needed(), path, sizeof path, sf))
        return;

    const int mode = do_current_mode();
    // The rows the run can have: a list stops at the last value the program
    // allows, asked now that the fixed inputs were read again.
    int first = nTabFirst, last = nTabLast;
    if (d.nDlgKind == DLG_LIST) {
        first = (int)dTabMin;
        last = first + nDivisions - 1;
        if (value_fn bound = t.apfnListLast[mode])
            last = std::min(last, bound());
    }
    nLastRow = (d.nDlgKind == DLG_LIST || d.nDlgKind == DLG_SPAN || d.nDlgKind == DLG_NONE) ? last - first
                                                                                              : nDivisions;
    do_tab_begin();
    const input_desc &in = g_desc->aInput[do_tab_input()];
    const file_fn end_note = t.apfnWriteEndNote[mode];
    // A kernel that polls Esc itself stops the run through the program's
    // flag; otherwise the loop polls before each row and stops after it.
    int *stopped = g_desc->calc.pbEscStopped;
    const bool polls = d.nDlgKind != DLG_NONE && !stopped;
    if (stopped)
        *stopped = 0;
    int interrupted = 0;
    // One row; false when the run ends with it.
    auto one_row = [&](double value) {
        if (polls)
            do_tab_esc_pressed();
        if (in.pdValue)
            *in.pdValue = value;
        if (!do_tab_row(sf.fp)) {
            if (stopped && *stopped) {
                interrupted = 1;  // Esc within the kernel: no row for it
                return false;
            }
            if (end_note)
                end_note(sf.fp);
            return false;
        }
        if (end_note && nRowCount - 1 == nLastRow)
            end_note(sf.fp);
        if (polls && sEscState != 0) {
            interrupted = 1;
            return false;
        }
        return true;
    };

    switch (d.nDlgKind) {
    case DLG_RANGE:
    case DLG_FIXED:
    case DLG_PQ: {
        for (int j = 0; j <= nDivisions; j++) {
            const double point = do_tab_range_point(j, nDivisions, dTabMin, dTabMax);
            if (t.pfnTabSkip && t.pfnTabSkip(point)) {
                // Not a row, but the Esc key is read for it.
                if (polls && do_tab_esc_pressed()) {
                    interrupted = 1;
                    break;
                }
                continue;
            }
            if (!one_row(point))
                break;
        }
        break;
    }
    case DLG_LIST:
    case DLG_SPAN:
    case DLG_NONE:
        for (int n = first; n <= last; n++)
            if (!one_row(n))
                break;
        break;
    }
    if (!interrupted && t.pfnWriteXlsNotes)
        t.pfnWriteXlsNotes(sf.fp);
    do_tab_end(sf, path, interrupted);
}
