// The constant description of one program: everything in which the programs
// differ, as data. The shell reads only this record (through `g_desc`) and
// the globals of shell_state.h; each program fills one `calculator_desc` with
// designated initialisers and hands it to the shell at start.
//
// Per-mode fields are arrays indexed by the mode number (0 = every check box
// in its initial state). A field a program does not use stays empty: null
// pointer, empty span, zero rectangle or null text.
#pragma once

#include <cstdio>
#include <iterator>
#include <span>
#include <string>

#include "platform.h"

class exact_progress;
class esc_poll;

struct template_table;

// A text of the interface in both languages.
struct lang_text {
    const char *eng;
    const char *jpn;
};

constexpr int MAX_MODES = 8;
constexpr int MAX_INPUTS = 6;
constexpr int MAX_RESULTS = 4;
constexpr int MAX_REPAINT = 6;
constexpr int MAX_COLUMNS = 8;
constexpr int MAX_DIVISIONS = 7;
constexpr int MAX_STATICS = 8;

// ctl_rect (x, y, width, height) for control places, area_rect (left, top,
// right, bottom) for painted areas, point: platform.h.
//
// A window whose label column is measured at start (window_desc::
// pfnLabelColumnWidth) places what lies right of the labels from its width
// w: an x written LABEL_COLUMN + n (a control's x, a label's or band's right
// edge, the "In Process" box) stands for w + n. The shell resolves it
// wherever it uses the place (do_place, shell_state.h).
constexpr int LABEL_COLUMN = 1 << 20;

// How a value is written in a .txt line and as a fixed input or tabulated
// point in the .xls file.
enum num_format {
    NUM_TRIMMED = 0,  // "%-24.11f" stripped of trailing blanks and zeros (integers without point, 0 as "0")
    NUM_INTEGER,      // "%-24f" cut at the point
    NUM_EFORMAT,      // "%14.6E"
    NUM_TYPED,        // the text as typed (pszTyped)
};

enum ctl_kind {
    CTL_EDIT = 0,
    CTL_INT_COMBO,  // owner-drawn drop-down list of the integers nFirst ... nLast
};

enum mode_kind {
    MODE_CHECKBOX = 0,
    MODE_RADIO,
};

// What a mode toggle empties after it ran.
enum toggle_clear {
    CLEAR_INPUT_AND_RESULT = 0,  // first input edit and the result(s)
    CLEAR_RESULT_ONLY,
    CLEAR_NOTHING,
    CLEAR_RESULT_FIRST,  // the result(s) before the toggle runs, nothing after
};

// How the label painter places a label in its rectangle.
enum label_align {
    LABEL_FILLED_LEFT_BOTTOM = 0,  // the rectangle filled with crBack, then the text left- and bottom-aligned
    LABEL_LEFT_BOTTOM,             // left- and bottom-aligned, drawn over what is there
    LABEL_LEFT_VCENTER,            // left-aligned and centred vertically
    LABEL_RIGHT_VCENTER,           // right-aligned and centred vertically: beside its edit
};

enum dlg_kind {
    DLG_NONE = 0,  // fixed span of the integer input, no dialog
    DLG_RANGE,     // minimum, maximum, divisions
    DLG_LIST,      // first value and list length of an integer input
    DLG_FIXED,     // divisions only; the range is preset and disabled
    DLG_PQ,        // range dialog with a choice of the tabulated variable
    DLG_SPAN,      // first and last integer
};

// Return values of the check routines.
enum { CHECK_FAIL = 0, CHECK_PASS = 1 };

using paint_fn = void (*)(Canvas &dc);
using kernel_fn = void (*)();
using filter_fn = void (*)(int idEdit);
using check_fn = int (*)();  // CHECK_PASS or CHECK_FAIL; shows its own message on failure
using file_fn = void (*)(std::FILE *file);
using command_fn = void (*)();
using width_fn = int (*)(Canvas &dc);
using value_fn = int (*)();
using point_fn = double (*)(int j, int nDiv, double dMin, double dMax);
// An exact kernel entry: reports its progress and reads Esc through the
// pair the exact Calculation hands it.
using exact_kernel_fn = void (*)(exact_progress &progress, esc_poll &poll);
using value_test_fn = int (*)(double v);  // 1: the value passes
// dlg_proc_fn, the dialog procedure: platform.h.

struct input_desc {
    int idCtl;
    ctl_kind nCtlKind;
    ctl_rect rcCtl;
    int nLimitText;
    int nFirst, nLast, nDefaultSel;  // integer combo
    filter_fn pfnFilter;
    const char *szSymbol;
    double *pdValue;
    char *pszTyped;  // 100-byte buffer, or null
    double adMin[MAX_MODES], adMax[MAX_MODES];
    int abMinOpen[MAX_MODES], abMaxOpen[MAX_MODES];
    lang_text altRangeMsg[MAX_MODES];
    lang_text ltEmptyMsg;
    // Empty messages per mode, where the symbol changes with the mode; a null
    // entry: ltEmptyMsg.
    lang_text altEmptyMsg[MAX_MODES];
    lang_text altLabel[MAX_MODES];
    area_rect rcLabel;
    area_rect arcLabelMode[MAX_MODES];  // per-mode label place where it moves; zero: rcLabel
    const char *aszTxtLabel[MAX_MODES];
    const char *szXlsLabel;
    // Per-mode .xls labels where they change with the mode; null: szXlsLabel
    // (and no line where that is null too).
    const char *aszXlsLabelMode[MAX_MODES];
    num_format nNumFormat[MAX_MODES];
    // Written after the value in the input's .txt line and .xls heading
    // line (" (deg)"); null: none. A tabulated point carries none.
    const char *szUnit;
    label_align nLabelAlign;
    // Range messages where a tabulation reads the input again after its
    // dialog (do_reread_input) and words them differently; null:
    // altRangeMsg.
    lang_text altTabRangeMsg[MAX_MODES];
    // The empty message of that re-reading where it is worded differently;
    // null: the Calculation's.
    lang_text ltTabEmptyMsg;
    // The input is not used in these modes: neither the Calculation nor a
    // tabulation's re-reading reads or checks it (an empty edit there is no
    // fault), and its value stays as it was.
    int abUnusedMode[MAX_MODES];
    // The control is disabled in these modes (set at start and after each
    // mode command, touched only when its state changes).
    int abDisabledMode[MAX_MODES];
    // A text without a digit (a lone "-") is read as 0, as the conversion
    // has it, rather than as an empty input; only an empty edit is empty.
    int bSignAloneIsZero;
    // Beyond its limits a value must also pass this test (a bound from an
    // input read before it); failing, it is refused as out of range.
    value_test_fn pfnAccept;
};

struct mode_desc {
    int idCtl;
    mode_kind nModeKind;
    ctl_rect rcCtl;
    lang_text ltCaption;
    point ptCaption;
    int *pbFlag;
    int bInitChecked;
    area_rect arcRepaint[MAX_REPAINT];
    int nRepaint;
    command_fn pfnToggle;  // null: do_toggle_mode on this mode's box
    toggle_clear nClear;   // what the command empties after the toggle
    int idClearEdit;       // the input edit CLEAR_INPUT_AND_RESULT empties; 0: the first
    // The label painter first fills this many of arcRepaint (the label places
    // the toggle changes) with crBack, before any label.
    int nLabelRepaint;
    // The control stays enabled while a tabulation runs.
    int bEnabledTabulating;
    // The caption 14 pixels high from ptCaption, as wide as its English text
    // measured in its font (in both languages), centred vertically; its
    // right edge is cxLabelColumn, which places the progress bar.
    int bMeasuredCaption;
    // Tabulation is enabled exactly while this box is checked, from the
    // start (a toggle of the program's own that enables it per mode; a
    // pfnToggle do_toggle_mode_tab_enable says so by itself).
    int bTabFollows;
};

struct result_desc {
    int idCtl;  // 0: the result is only written to the files
    ctl_rect rcCtl;
    char *pszResult;
    int nResultSize;
    lang_text altLabel[MAX_MODES];
    area_rect rcLabel;
    area_rect arcLabelMode[MAX_MODES];
    const char *aszTxtLabel[MAX_MODES];
    label_align nLabelAlign;
};

// A mode's own tabulation dialog where it differs from the single fields of
// tab_desc: its kind and the identifiers of its controls.
struct tab_dialog_desc {
    dlg_kind nDlgKind;  // DLG_NONE: the mode keeps tab_desc's own dialog
    int idTabMin, idTabMax, idTabDivisions;
};

struct tab_desc {
    dlg_kind nDlgKind;
    // Before the dialog: presets and offers from the mode and the inputs;
    // CHECK_FAIL (after its own message) ends the command, no dialog shown.
    check_fn pfnTabPrepare;
    lang_text altDlgTemplate[MAX_MODES];  // null: "SPECIALSET_DLG<mode>", "SPECIALSET_DLG_J<mode>"
    dlg_proc_fn pfnDlgProc;  // null: the shell's procedure for nDlgKind
    lang_text ltDlgFailMsg;  // a dialog that cannot be shown; null: "Unable to display dialog"
    int aiTabInput[MAX_MODES];
    int idTabMin, idTabMax, idTabDivisions;
    // Per mode: the dialog of a mode whose kind or identifiers differ (an
    // entry whose kind is DLG_NONE keeps nDlgKind and the three above).
    tab_dialog_desc aModeDialog[MAX_MODES];
    int nTabEditLimit;           // characters of the range edits (9 when 0)
    filter_fn pfnTabFilter;      // filter of the range edits; null: the tabulated input's
    filter_fn apfnTabFilter[MAX_MODES];  // per-mode filter where it changes with the mode
    const char *aszTabMinDefault[MAX_MODES], *aszTabMaxDefault[MAX_MODES];
    // Per mode: the last value a list may reach, asked after the fixed inputs
    // were read again (rows F ... min(F + L - 1, last)); null: no bound.
    value_fn apfnListLast[MAX_MODES];
    // Per mode: a note written after the last row the run can have (index
    // nLastRow, also when Esc was pressed during that row) and where a
    // kernel status (nTabStatus) ended the run; null: none.
    file_fn apfnWriteEndNote[MAX_MODES];
    // Point j of a range, fixed or pq dialog's divisions, before the clamp;
    // null: the shell's (do_tab_point_decimal, tab_points.h).
    point_fn pfnTabPoint;
    // A point (after the rule and the clamp) this answers 1 for is skipped:
    // not computed, written or counted, though the Esc key is read for it.
    value_test_fn pfnTabSkip;
    int anDivisions[MAX_DIVISIONS];  // all zero: 10, 20, 50, 100, 200, 500, 1000
    int nDefaultDivision;            // index of the preselected count (3 when anDivisions is empty)
    // Tabulation limits where they differ from the calculation limits.
    int bTabLimits;
    double adTabMin[MAX_MODES], adTabMax[MAX_MODES];
    // A point above the threshold is replaced by the clamp value.
    int abTabClamp[MAX_MODES];
    double adTabClampAbove[MAX_MODES], adTabClampMax[MAX_MODES];
    // Fixed dialog: the range written into dTabMin / dTabMax on OK.
    double dFixedMin, dFixedMax;
    num_format anXlsPointFormat[MAX_MODES];
    const char *aszXlsColumns[MAX_MODES][MAX_COLUMNS];
    // The variable the standard dialog's labels name ("p (deg)"); null: the
    // first .xls column without its leading blanks.
    const char *szDlgVariable;
    file_fn pfnWriteXlsRow;
    // Method line(s) after the heading and note lines after the rows.
    lang_text altXlsMethod[MAX_MODES];
    file_fn pfnWriteXlsNotes;
    int nBytesPerRow, nBytesFixed;
    // Per mode: the bytes a row takes where the modes differ; 0: nBytesPerRow.
    int anBytesPerRow[MAX_MODES];
    // Re-reads and checks the fixed inputs after the dialog (their own
    // messages); null: do_tab_check_fixed_inputs.
    check_fn pfnCheckFixedInputs;
};

// Texts the About dialog shows besides the title line.
struct about_desc {
    lang_text ltTitleLine;  // "Normal Distribution Integral (V 1.07)"
    int idIcon;                                    // 0: the template's own
    struct {
        int id;
        lang_text lt;
    } aStatic[MAX_STATICS];
    // Where the English and the Japanese dialog open, dialog units from the
    // main window's client origin; (0, 0): (92, 49) and (82, 54).
    point aptDialog[2];
};

// A program's own replacement for a shell command; null: the shell's.
struct command_overrides {
    command_fn pfnCalculation;
    command_fn pfnTabulation;
    command_fn pfnSave;
    command_fn pfnAbout;
    command_fn pfnExit;
    command_fn pfnCreate;  // runs after the shell's do_create
};

// The main window: its class, size, buttons and painters.
struct window_desc {
    const char *szClassName, *szWindowName;
    int cxWindow, cyBelowCaption;
    // The label column's width w, measured on the window's canvas before any
    // control exists; the window becomes w + 256 wide and LABEL_COLUMN places
    // resolve from w.
    width_fn pfnLabelColumnWidth;
    int idAbout, idSave, idExit, idCalculation, idTabulation;
    ctl_rect arcButton[5];
    int idInitialFocus;  // 0: the first input edit (none when all inputs are combos)
    paint_fn pfnPaintFormula;
    paint_fn pfnLabelPainter;  // null: do_paint_labels
    // The labels' language font; 0: 12/400.
    int nLabelFontHeight, nLabelFontWeight;
};

// The Calculation: the kernel of each mode and what surrounds it.
struct calc_desc {
    kernel_fn apfnKernel[MAX_MODES];
    check_fn pfnCheckInputs;        // after each input passed its limits
    check_fn pfnPreCheck;           // before the edits are read
    int bEmptyFirst;                // every edit tested for emptiness before any is converted
    int bNoRepaintCalc;             // the "In Process" box painted without repainting the window first
    int abTopmostCalc[MAX_MODES];   // per mode: topmost window during the kernel
    int abSaverOffCalc[MAX_MODES];  // per mode: screen saver off during the kernel
    // Per mode: the window is brought to the front after the kernel (as it
    // always is after a topmost run).
    int abFrontAfterCalc[MAX_MODES];
    // Per mode: a topmost Calculation ends without posting the bring-to-front
    // message.
    int abNoFrontAfterCalc[MAX_MODES];
    // The program's stop flag, for kernels that poll Esc themselves (their
    // poll: do_tab_esc_pressed). With it the Calculation clears the flag and
    // forgets earlier Esc presses before the kernel, shows the results only
    // when the flag stayed 0 and clears it again at the end; the Tabulation
    // polls no key of its own and ends at once, without the row, when a
    // kernel set the flag (which it leaves set).
    int *pbEscStopped;
    // Per mode: an exact kernel. A mode that has one runs the exact
    // Calculation (exact.h) in place of apfnKernel: the progress bar,
    // topmost, screen saver off, the window to the front afterwards.
    exact_kernel_fn apfnExactKernel[MAX_MODES];
    // The exact Calculation's display step after an uninterrupted run: fills
    // the result edits from the result strings; returns 1 when a result was
    // too long to show and the question to save it follows.
    value_fn pfnShowExact;
};

// The "In Process" box shown while a kernel runs, and the Esc line.
struct in_process_desc {
    paint_fn pfnPaintInProcess, pfnEraseInProcess;  // null: the shell's pair
    area_rect rcInProcess;
    point ptEscLine;
    int nEscLineHeight;  // 24 when 0 (the exact member: as high as its text)
    int *pbApproxMode;   // do_paint_in_process_exact: the Esc line while *pbApproxMode is 0
    int yProgress;       // top of the progress bar of an exact Calculation
};

// The files: the heading of the .txt and .xls files, the program's own
// file names, the .txt writer.
struct files_desc {
    lang_text altHeading[MAX_MODES];  // [0] in every mode unless set
    // Per mode: line(s) of the .txt file after the heading ("\n" between
    // lines); null: none.
    lang_text altTxtMethod[MAX_MODES];
    const char *szExeName, *szReadmeName;  // null: szProgram with ".EXE", ".TXT"
    file_fn pfnWriteTxt;  // null: do_write_txt_result
    int nTxtBytesFixed;
    // A further string the .txt writer puts in the file, kept outside the
    // result list; its length counts in the space Save asks for. Null: none.
    const char *pszTxtExtra;
    // Save leaves the cursor as it is while the .txt file is written.
    int bSaveKeepsCursor;
    // The save dialog asks itself before it returns an existing file, and
    // Save asks no question of its own.
    int bDialogOverwritePrompt;
    // The .txt success message before the file name, per language; a null
    // text: the shell's ("The result has been saved in the file\n  ").
    lang_text ltSavedMsg;
};

struct calculator_desc {
    const char *szProgram;  // "QUEVARLO": headless-calc's name for it
    lang_text ltTitle;
    window_desc window;

    std::span<const input_desc> aInput;
    std::span<const mode_desc> aMode;  // the mode controls
    std::span<const result_desc> aResult;
    int (*pfnModeNumber)();  // null: the flag of the one check box (or 0)
    int bClearResultsJoint;  // do_clear_result: the first result edit decides for all

    calc_desc calc;
    in_process_desc inProcess;
    files_desc files;
    const tab_desc *tabInfo;  // null: no Tabulation
    about_desc about;
    command_overrides commands;
    const template_table *pTemplates;  // its own dialog templates (dialogs.h); null: the standard ones
};

// The running program's description.
extern const calculator_desc *g_desc;

// "<szProgram>.EXE" and "<szProgram>.TXT" unless the description names them.
std::string do_exe_name();
std::string do_readme_name();

// The current mode number.
int do_current_mode();
// Helpers that pick the text of the user's language.
const char *do_lang(const char *eng, const char *jpn);
inline const char *do_lang(const lang_text &text) { return do_lang(text.eng, text.jpn); }
// The text of a per-mode field in the user's language; [0] where the mode's
// own is null.
const char *do_lang_per_mode(const lang_text *texts, int mode);
