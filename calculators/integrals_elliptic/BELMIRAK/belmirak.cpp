// BELMIRAK: the Fresnel integrals As(x) and Ac(x) of one x, by series (the
// check box ticked, at start; x up to 1000) or by the trapezoid rule (x up
// to 200). The program's description, its globals, its painters, its kernel
// entries and its toggle, which keeps the x edit within the new mode's
// limits.
#include "calculator_desc.h"
#include "format.h"
#include "fresnel_kernel.h"
#include "fresnel_layout.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"

namespace {

double dInput;    // x; during a tabulation the current point
int bSeriesMode;  // 1: series expansion (mode 1), 0: numerical integration
char szResultAs[RESULT_SIZE];
char szResultAc[RESULT_SIZE];

const area_rect kRangeLine = {126, 54, 246, 74};

void do_fresnel_series_entry() { do_fresnel_series(dInput, szResultAs, szResultAc); }
void do_fresnel_trapezoid_entry()
{
    do_fresnel_as_trapezoid(dInput, szResultAs);
    do_fresnel_ac_trapezoid(dInput, szResultAc);
}

// The x edit after a toggle: a value above 200 becomes "200" in the
// integration mode, a value below 0 "0" in either; an empty edit stays. The
// new text runs the edit's command as any change does.
void do_clamp_x_edit(int idEdit)
{
    Controls &c = platform().main_controls();
    char text[CALC_READ_CHARS + 1] = "";
    c.get_text(idEdit, text, CALC_READ_CHARS);
    if (text[0] == '\0')
        return;
    const double x = do_atof_c(text);
    if (x > 200 && bSeriesMode == 0)
        c.set_text(idEdit, "200");
    else if (x < 0)
        c.set_text(idEdit, "0");
}

// The check box: the mode and the Tabulation button flip, the range line is
// repainted, then the x edit is clamped to the new limits.
void do_toggle_series_mode()
{
    do_toggle_mode_tab_enable();
    Platform &p = platform();
    p.invalidate(&kRangeLine, true);
    p.update_window();
    do_clamp_x_edit(101);
}

void do_paint_formula(Canvas &dc)
{
    dc.fill_rect(kRangeLine, crBack);
    // Each line's exponent is a small 2 right after the "t".
    do_draw_sup2(dc, do_paint_fresnel_line(dc, 15, "As(x) =    sin(", "As(x) =  ", " / 2 ) dt").xt, 20);
    do_draw_sup2(dc, do_paint_fresnel_line(dc, 205, "Ac(x) =    cos(", "Ac(x) =  ", " / 2 ) dt").xt, 20);
    do_draw_text_font(dc, 130, 55, bSeriesMode ? "[ 0 <= x <= 1000 ]" : "[ 0 <= x <= 200 ]",
                      do_font_helv(16, 700), TEXT_VCENTER);
}

const lang_text kRange200 = {"The numerical value of x : 0 <= x <= 200", "x の数値： 0 <= x <= 200"};
const lang_text kRange1000 = {"The numerical value of x : 0 <= x <= 1000", "x の数値： 0 <= x <= 1000"};

const input_desc kInputs[] = {{
    .idCtl = 101,
    .nCtlKind = CTL_EDIT,
    .rcCtl = {25, 68, 85, 20},
    .nLimitText = 9,
    .pfnFilter = do_edit_filter,
    .szSymbol = "x",
    .pdValue = &dInput,
    .adMin = {0, 0},
    .adMax = {200, 1000},
    .altRangeMsg = {kRange200, kRange1000},
    .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
    .altLabel = {{"x:", "x:"}, {"x:", "x:"}},
    .rcLabel = {10, 68, 20, 88},
    .aszTxtLabel = {"   x = ", "   x = "},
    .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
    .nLabelAlign = LABEL_RIGHT_VCENTER,
}};

const mode_desc kModes[] = {{
    .idCtl = 108,
    .nModeKind = MODE_CHECKBOX,
    .rcCtl = {10, 154, 16, 16},
    .ltCaption = {"Calculation by series expansion", "級数展開による計算"},
    .ptCaption = {30, 152},
    .pbFlag = &bSeriesMode,
    .bInitChecked = 1,
    .pfnToggle = do_toggle_series_mode,
    .nClear = CLEAR_RESULT_ONLY,
}};

const result_desc kResults[] = {
    fresnel_result(102, 10, 122, szResultAs, "As(x):", "   As(x) = "),
    fresnel_result(103, 130, 122, szResultAc, "Ac(x):", "   Ac(x) = "),
};

// Tabulation runs in the series mode only, where its button is enabled.
const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .aszTabMinDefault = {"0", "0"},
    .aszTabMaxDefault = {"100", "100"},
    .bTabLimits = 1,
    .adTabMin = {0, 0},
    .adTabMax = {1000, 1000},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED},
    .aszXlsColumns = {{" x", " As(x)", " Ac(x)"}, {" x", " As(x)", " Ac(x)"}},
    .altXlsMethod = {{}, {" - calculation by series expansion -", " - 級数展開による計算 -"}},
    .nBytesPerRow = 75,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_BELMIRAK;
const calculator_desc desc_BELMIRAK = {
    .szProgram = "BELMIRAK",
    .ltTitle = {"Fresnel Integrals", "フレネル積分"},
    .window = {
        .szClassName = "FRESNL_INTEG_95",
        .szWindowName = "Fresnel_Integral_95",
        .cxWindow = 403,
        .cyBelowCaption = 211,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 110,
        .arcButton = {{320, 68, 70, 20}, {320, 95, 70, 20}, {320, 122, 70, 20}, {290, 149, 100, 20},
                      {290, 176, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    // Topmost while the kernel runs; nothing brings the window forward after.
    .calc = {.apfnKernel = {do_fresnel_trapezoid_entry, do_fresnel_series_entry},
             .abTopmostCalc = {1, 1},
             .abNoFrontAfterCalc = {1, 1}},
    .inProcess = {.rcInProcess = {206, 94, 308, 116}, .ptEscLine = {10, 175}, .nEscLineHeight = 22},
    .files = {.altHeading = {{"FRESNEL INTEGRALS", "フレネル積分"}}, .nTxtBytesFixed = 100},
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Fresnel Integrals (V 1.11)", "フレネル積分 (V 1.11)"}},
};
