// PALVIRET: the confidence interval of a correlation coefficient of a
// bivariate normal population. Default mode: the interval in which the
// sample correlation r of N pairs lies for a population correlation rho;
// with "Get rho values." ticked, the interval of rho for an observed r.
// N > 25 takes Fisher's z transformation, N <= 25 the exact distribution of
// r, whose long run is preceded by a speed probe that may ask whether to go
// on, runs with the window topmost and stops on Esc.
//
// The program's description, its globals, its Calculation command, the
// question dialog and the tabulation's row kernel and row writer. Every
// place right of the labels is written from the measured label column
// (LABEL_COLUMN).
#include <cstring>

#include "calculator_desc.h"
#include "correlation_bounds_kernel.h"
#include "dialogs.h"
#include "esc_poll.h"
#include "exact_interval_kernel.h"
#include "files.h"
#include "fisher_interval_kernel.h"
#include "input.h"
#include "painters.h"
#include "save.h"
#include "shell_state.h"
#include "tab_points.h"

namespace {

int bNeverAsk;      // 1: no speed probe and no question before an exact run
int bCalcAborted;   // 1 after Esc stopped the exact run, until its end

double dN;     // the sample size from the list
double dC;     // the confidence in percent
double dCorr;  // rho (mode 0) or r (mode 1); the tabulated value
int bGetRho;   // the check box: 1 gives the interval of rho
int bFisherMethod;  // 1 while the last Calculation took the z transformation
correlation_bounds bounds;

constexpr int ID_N = 101, ID_UPPER = 104, ID_LOWER = 105, ID_TABULATION = 113;
constexpr int ID_NEVER_ASK = 112;
// User message that brings the main window to the front.
constexpr int USER_TO_FRONT = 0;
// The Esc key state as the polls read it.
constexpr std::int16_t ESC_DOWN = (std::int16_t)0x8000;

// The milliseconds an empty loop of 10000 x 1000 passes takes.
int do_speed_probe();
// The question before a slow exact run: 1 to go on (Yes, or no dialog could
// be shown), 0 when it was cancelled (No or its Close box).
int do_show_question_dlg();

// The list's command (after the shell emptied the results): N follows the
// selection, and the Tabulation, which only the z transformation offers,
// is enabled exactly above 25.
void do_n_list_command(int idList)
{
    Controls &c = platform().main_controls();
    dN = c.combo_selection(idList) + 3;
    c.enable(ID_TABULATION, dN > 25);
}

// The Esc poll of the exact run: the platform's key state, kept in sEscState.
class key_poll : public esc_poll {
public:
    bool read() override
    {
        sEscState = platform().esc_key_down() ? ESC_DOWN : 0;
        return sEscState != 0;
    }
};

void clear_marks()
{
    bounds.bLowerNotConverged = 0;
    bounds.bUpperNotConverged = 0;
}

void show_bounds()
{
    Controls &c = platform().main_controls();
    c.set_text(ID_UPPER, bounds.szUpperBound);
    c.set_text(ID_LOWER, bounds.szLowerBound);
}

void do_fisher_run(int N)
{
    clear_marks();
    platform().set_cursor(CURSOR_WAIT);
    do_busy_begin();
    if (bGetRho)
        do_fisher_rho_interval(bounds, N, dC, dCorr);
    else
        do_fisher_r_interval(bounds, N, dC, dCorr);
    show_bounds();
    do_busy_end();
    platform().set_cursor(CURSOR_ARROW);
    clear_marks();
}

void do_exact_run(int N)
{
    Platform &p = platform();
    p.invalidate(nullptr, true);
    p.update_window();
    clear_marks();
    bCalcAborted = 0;
    sEscState = 0;
    p.forget_esc_presses();  // only a press during the run stops it
    do_screen_saver_off();
    p.set_cursor(CURSOR_WAIT);
    do_busy_begin();
    p.set_topmost(true);
    key_poll poll;
    if (bGetRho)
        do_exact_rho_interval(bounds, N, dC, dCorr, &poll);
    else
        do_exact_r_interval(bounds, N, dC, dCorr, &poll);
    if (poll.stopped)
        bCalcAborted = 1;
    p.set_topmost(false);
    show_bounds();
    do_busy_end();
    p.set_cursor(CURSOR_ARROW);
    do_screen_saver_on();
    p.post_user_message(USER_TO_FRONT);
    sEscState = 0;
    bCalcAborted = 0;
    clear_marks();
}

// The Calculation: N decides the method; the exact one asks first when the
// machine is slow.
void do_palviret_calculation()
{
    do_read_input(0);  // N from the list
    const int N = (int)dN;
    bFisherMethod = N > 25 ? 1 : 0;
    if (do_read_input(1) != CHECK_PASS || do_read_input(2) != CHECK_PASS)
        return;
    if (bFisherMethod) {
        do_fisher_run(N);
        return;
    }
    if (!bNeverAsk) {
        const int ms = do_speed_probe();
        if (ms > 25 && !do_show_question_dlg()) {
            // No: nothing is computed and nothing stays shown.
            do_clear_result();
            return;
        }
        if (ms <= 15)
            bNeverAsk = 1;
    }
    do_exact_run(N);
}

// A tabulation row: the interval of the mode at the tabulated value, the
// ends of the range as the bounds +-1 themselves.
void do_tab_row_kernel()
{
    if (dCorr <= -1) {
        std::strcpy(bounds.szLowerBound, "-1.0000E+00");
        std::strcpy(bounds.szUpperBound, "-1.0000E+00");
    } else if (dCorr >= 1) {
        std::strcpy(bounds.szLowerBound, " 1.0000E+00");
        std::strcpy(bounds.szUpperBound, " 1.0000E+00");
    } else if (bGetRho) {
        do_fisher_rho_interval(bounds, (int)dN, dC, dCorr);
    } else {
        do_fisher_r_interval(bounds, (int)dN, dC, dCorr);
    }
}

// The marks are cleared once, before the dialog and the first row.
int do_tab_prepare()
{
    clear_marks();
    return CHECK_PASS;
}

// Point j of the fixed range -1 ... 1: the double nearest the decimal
// 2j / divisions - 1 the row shows; the middle point is exactly 0.
double do_tab_point_palviret(int j, int nDiv, double, double)
{
    return do_tab_point_decimal(j, nDiv, -1.0, 1.0);
}

// A row: the value, then the lower and the upper bound (the .txt file has
// the upper first).
void do_write_xls_row_palviret(std::FILE *file)
{
    if (nRowCount == 0)
        do_write_xls_heading(file);
    char value[NUM_TEXT_SIZE];
    do_format_number(value, sizeof value, dCorr, NUM_TRIMMED, nullptr);
    do_write_text(file, value);
    do_write_tab(file);
    do_write_text(file, bounds.szLowerBound);
    do_write_tab(file);
    do_write_text(file, bounds.szUpperBound);
    do_write_eol(file);
}

// The label column: as wide as "Upper value of confidence interval" in the
// language font 14/700.
int do_label_column_width(Canvas &dc)
{
    return do_text_width(dc, do_lang("Upper value of confidence interval", "信頼区間上限値"), do_font_lang(14, 700));
}

constexpr int W = LABEL_COLUMN;

#define BOTH(...) __VA_ARGS__, __VA_ARGS__

const lang_text kCRange = {"The numerical value of c (%) : 80 <= c < 100", "c (%) の数値： 80 <= c < 100"};
const lang_text kRhoRange = {"The numerical value of rho : -1 < rho < 1", "rho の数値： -1 < rho < 1"};
const lang_text kRRange = {"The numerical value of r : -1 < r < 1", "r の数値： -1 < r < 1"};

const input_desc kInputs[] = {
    {
        .idCtl = ID_N,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {W + 25, 10, 100, 200},
        .nFirst = 3,
        .nLast = 2000,
        .nDefaultSel = 23,
        .pfnFilter = do_n_list_command,
        .szSymbol = "N",
        .pdValue = &dN,
        .altLabel = {BOTH({"Sample size (N)", "標本数 (N)"})},
        .rcLabel = {15, 10, W + 20, 30},
        .aszTxtLabel = {BOTH("   N = ")},
        .szXlsLabel = " N = ",
        .nNumFormat = {BOTH(NUM_INTEGER)},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {W + 25, 35, 100, 20},
        .nLimitText = 5,
        .pfnFilter = do_edit_filter,
        .szSymbol = "c",
        .pdValue = &dC,
        .adMin = {BOTH(80)},
        .adMax = {BOTH(100)},
        .abMaxOpen = {BOTH(1)},
        .altRangeMsg = {BOTH(kCRange)},
        .ltEmptyMsg = {"No numerical value in the Editbox (c)!", "エディットボックス(c)に数値がありません!"},
        .altLabel = {BOTH({"Confidence [%] (c)", "信頼度[%] (c)"})},
        .rcLabel = {15, 35, W + 20, 55},
        .aszTxtLabel = {BOTH("   c (%) = ")},
        .szXlsLabel = " c (%) = ",
        .nNumFormat = {BOTH(NUM_TRIMMED)},
        .nLabelAlign = LABEL_LEFT_VCENTER,
        .ltTabEmptyMsg = {"No numerical value in the Editbox (c)!", "エディットボックス (c) に数値がありません!"},
    },
    {
        .idCtl = 103,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {W + 25, 60, 100, 20},
        .nLimitText = 7,
        .pfnFilter = do_edit_filter_signed_4dec,
        .szSymbol = "rho",
        .pdValue = &dCorr,
        .adMin = {BOTH(-1)},
        .adMax = {BOTH(1)},
        .abMinOpen = {BOTH(1)},
        .abMaxOpen = {BOTH(1)},
        .altRangeMsg = {kRhoRange, kRRange},
        .altEmptyMsg = {{"No numerical value in the Editbox (rho)!", "エディットボックス(rho)に数値がありません!"},
                        {"No numerical value in the Editbox (r)!", "エディットボックス(r)に数値がありません!"}},
        .altLabel = {{"Correlation coefficient (rho)", "相関係数 (rho)"}, {"Correlation coefficient (r)", "相関係数 (r)"}},
        .rcLabel = {15, 60, W + 20, 80},
        .aszTxtLabel = {"   rho = ", "   r = "},
        .nNumFormat = {BOTH(NUM_TRIMMED)},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = ID_UPPER,
        .rcCtl = {W + 25, 85, 100, 20},
        .pszResult = bounds.szUpperBound,
        .nResultSize = BOUND_SIZE,
        .altLabel = {BOTH({"Upper value of confidence interval", "信頼区間上限値"})},
        .rcLabel = {15, 85, W + 20, 105},
        .aszTxtLabel = {"   r<upper> = ", "   rho<upper> = "},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
    {
        .idCtl = ID_LOWER,
        .rcCtl = {W + 25, 110, 100, 20},
        .pszResult = bounds.szLowerBound,
        .nResultSize = BOUND_SIZE,
        .altLabel = {BOTH({"Lower value of confidence interval", "信頼区間下限値"})},
        .rcLabel = {15, 110, W + 20, 130},
        .aszTxtLabel = {"   r<lower> = ", "   rho<lower> = "},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
};

const mode_desc kModes[] = {
    {
        .idCtl = 110,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 137, 16, 16},
        .ltCaption = {"Get rho values.", "rho の値を求める"},
        .ptCaption = {35, 135},
        .pbFlag = &bGetRho,
        .arcRepaint = {{15, 60, W + 20, 80}},
        .nRepaint = 1,
        .nClear = CLEAR_RESULT_ONLY,
        .nLabelRepaint = 1,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_FIXED,
    .pfnTabPrepare = do_tab_prepare,
    .aiTabInput = {BOTH(2)},
    .idTabMin = 114,
    .idTabMax = 115,
    .idTabDivisions = 116,
    .aszTabMinDefault = {BOTH("-1.0")},
    .aszTabMaxDefault = {BOTH("1.0")},
    .pfnTabPoint = do_tab_point_palviret,
    .dFixedMin = -1,
    .dFixedMax = 1,
    .anXlsPointFormat = {BOTH(NUM_TRIMMED)},
    .aszXlsColumns = {{" rho", " r<lower>", " r<upper>"}, {" r", " rho<lower>", " rho<upper>"}},
    .pfnWriteXlsRow = do_write_xls_row_palviret,
    .nBytesPerRow = 75,
    .nBytesFixed = 100,
};

int do_speed_probe()
{
    Platform &p = platform();
    const std::uint32_t start = p.tick_count();
    // An empty loop the compiler must run: every pass writes the counter.
    volatile int counter = 0;
    for (int i = 0; i < 10000; i++)
        for (int j = 0; j < 1000; j++)
            counter = j;
    (void)counter;
    return (int)(p.tick_count() - start);
}

int question_dlg_proc(Dialog &dlg, int msg, int id)
{
    switch (msg) {
    case DLG_MSG_INIT:
        dlg.set_check(ID_NEVER_ASK, bNeverAsk);
        return 1;
    case DLG_MSG_CLOSE:
        bTabCancelled = 1;
        dlg.end(0);
        return 1;
    case DLG_MSG_COMMAND:
        if (id == ID_NEVER_ASK) {
            bNeverAsk = bNeverAsk ? 0 : 1;
            dlg.set_check(ID_NEVER_ASK, bNeverAsk);
        } else if (id == DLG_ID_OK) {
            dlg.end(1);
        } else if (id == DLG_ID_CANCEL) {
            bTabCancelled = 1;
            dlg.end(2);
        }
        return 1;
    default:
        return 0;
    }
}

int do_show_question_dlg()
{
    bTabCancelled = 0;
    const dialog_template *tpl = do_find_template(bJpn ? "QUESTION_DLG_J" : "QUESTION_DLG");
    if ((tpl ? platform().run_dialog(*tpl, question_dlg_proc) : -1) == -1) {
        // Without the question the calculation goes on.
        do_message("Unable to open a dialog box.", "ダイヤログを表示できません.", "System Error", "システム・エラー",
                   MB_ICON_ERROR | MB_SYSTEM_MODAL | MB_NO_OWNER);
        return 1;
    }
    return bTabCancelled ? 0 : 1;
}

// A new window starts as the program does: it asks again and paints the
// Esc line until a Calculation chose the z transformation.
void do_palviret_create()
{
    bNeverAsk = 0;
    bFisherMethod = 0;
}

}  // namespace

extern const template_table templates_PALVIRET;  // palviret_templates.cpp
extern const calculator_desc desc_PALVIRET;
const calculator_desc desc_PALVIRET = {
    .szProgram = "PALVIRET",
    .ltTitle = {"Confidence Interval of Correlation Coefficient", "相関係数の信頼区間"},
    .window = {
        .szClassName = "PALVIRET",
        .szWindowName = "Conf_Intvl_of_CC_00",
        .cxWindow = 600,
        .cyBelowCaption = 187,
        .pfnLabelColumnWidth = do_label_column_width,
        .idAbout = 106,
        .idSave = 107,
        .idExit = 108,
        .idCalculation = 109,
        .idTabulation = ID_TABULATION,
        .arcButton = {{W + 165, 35, 70, 20}, {W + 165, 60, 70, 20}, {W + 165, 85, 70, 20},
            {W + 135, 110, 100, 20}, {W + 135, 135, 100, 20}},
        .idInitialFocus = 102,
        .nLabelFontHeight = 14,
        .nLabelFontWeight = 700,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {BOTH(do_tab_row_kernel)},
    },
    .inProcess = {
        .pfnPaintInProcess = do_paint_in_process_exact,
        .pfnEraseInProcess = do_erase_in_process_exact,
        .rcInProcess = {W + 134, 9, W + 236, 31},
        .ptEscLine = {15, 156},
        .nEscLineHeight = 22,
        .pbApproxMode = &bFisherMethod,
    },
    .files = {
        .altHeading = {{"CONFIDENCE INTERVAL OF SAMPLE CORRELATION COEFFICIENT", "標本相関係数の信頼区間"},
                       {"CONFIDENCE INTERVAL OF POPULATION CORRELATION COEFFICIENT", "母相関係数の信頼区間"}},
        .nTxtBytesFixed = 300,
    },
    .tabInfo = &kTab,
    .commands = {
        .pfnCalculation = do_palviret_calculation,
        .pfnCreate = do_palviret_create,
    },
    .pTemplates = &templates_PALVIRET,
};
