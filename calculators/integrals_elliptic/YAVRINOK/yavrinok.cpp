// YAVRINOK: the generalized Fresnel integrals As(x) and Ac(x) of one x with
// the exponent s, or with 1/s while the box "1/s" is checked (s then one of
// 1, 1.5, ..., 5). The program's description, its globals, its painters,
// its kernel entry and the check of s in the 1/s mode.
#include <cmath>

#include "calculator_desc.h"
#include "format.h"
#include "fresnel_layout.h"
#include "gen_fresnel_kernel.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "tabulation.h"

namespace {

double dInputX;       // x; during a tabulation the current point
double dInputS;       // s
int bReciprocalMode;  // 1: the exponent is 1/s (mode 1), 0: s
char szResultAs[RESULT_SIZE];
char szResultAc[RESULT_SIZE];

void do_calc_gen_fresnel_entry() { do_calc_gen_fresnel(dInputS, dInputX, bReciprocalMode, szResultAs, szResultAc); }

const lang_text kSMsgHalves = {"The numerical value of s : s = 1, 1.5, 2, 2.5, ..., 4.5, 5",
                               "s の数値： s = 1, 1.5, 2, 2.5, ..., 4.5, 5"};

// The 1/s mode takes s only at the halves: 2s a whole number. On failure
// the mode's message, s emptied and the caret home.
int do_check_s_halves()
{
    if (bReciprocalMode && std::floor(2 * dInputS) != 2 * dInputS) {
        do_message_info(kSMsgHalves.eng, kSMsgHalves.jpn);
        do_clear_edit(102);
        do_edit_caret_home(102);
        return CHECK_FAIL;
    }
    return CHECK_PASS;
}

// After the tabulation dialog: s read again with its limits, then the
// halves of the 1/s mode.
int do_tab_check_s()
{
    if (do_tab_check_fixed_inputs() != CHECK_PASS)
        return CHECK_FAIL;
    return do_check_s_halves();
}

// The exponent's "-1": a minus, a one with its flag.
void do_draw_sup_minus1(Canvas &dc, int x, int y)
{
    const pen_desc old = dc.set_pen({1, crText});
    dc.move_to(x + 1, y);
    dc.line_to(x + 4, y);
    dc.move_to(x + 6, y - 3);
    dc.line_to(x + 6, y + 3);
    dc.move_to(x + 5, y - 2);
    dc.line_to(x + 6, y - 2);
    dc.set_pen(old);
}

// A text in Helv 12/700 from (x, y).
void do_draw_text_bold12(Canvas &dc, int x, int y, const char *text)
{
    do_draw_text_font(dc, x, y, text, do_font_helv(12, 700), TEXT_VCENTER);
}

// One formula line, the exponent s after its "t" (s^-1 in the 1/s mode).
void do_paint_line_with_exponent(Canvas &dc, int x0, const char *lead, const char *szW)
{
    const fresnel_line_anchors a = do_paint_fresnel_line(dc, x0, lead, szW, "  / 2 ) dt");
    do_draw_text_bold12(dc, a.xt, a.h / 2 - a.h2 + 23, "s");
    if (bReciprocalMode)
        do_draw_sup_minus1(dc, a.xt + 5, a.h / 2 - a.h2 + 26);
}

const area_rect kRepaint[] = {{125, 10, 143, 22}, {320, 10, 338, 22}, {30, 60, 315, 78}};

void do_paint_formula(Canvas &dc)
{
    for (const area_rect &rc : kRepaint)
        dc.fill_rect(rc, crBack);
    do_paint_line_with_exponent(dc, 15, "As(x) =    sin(", "As(x) =  ");
    do_paint_line_with_exponent(dc, 205, "Ac(x) =    cos(", "Ac(x) =  ");
    const font_desc font = do_font_helv(16, 700);
    if (!bReciprocalMode) {
        do_draw_text_font(dc, 32, 60, "[ 0 <= x <= 1000 ; 1 <= s <= 5 ]", font, TEXT_VCENTER);
        return;
    }
    int x = 32;
    x += do_draw_text_font(dc, x, 60, "[ 0 <= x <= 1000 ; s = 1, 1.5, 2, ", font, TEXT_VCENTER).cx;
    x += do_draw_text_font(dc, x, 56, "...", font, TEXT_VCENTER).cx;
    do_draw_text_font(dc, x, 60, ", 4.5, 5 ]", font, TEXT_VCENTER);
}

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {25, 98, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dInputX,
        .adMin = {0, 0},
        .adMax = {1000, 1000},
        .altRangeMsg = {{"The numerical value of x : 0 <= x <= 1000", "x の数値： 0 <= x <= 1000"},
                        {"The numerical value of x : 0 <= x <= 1000", "x の数値： 0 <= x <= 1000"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {10, 98, 20, 118},
        .aszTxtLabel = {"   x = ", "   x = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {145, 98, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "s",
        .pdValue = &dInputS,
        .adMin = {1, 1},
        .adMax = {5, 5},
        .altRangeMsg = {{"The numerical value of s : 1 <= s <= 5", "s の数値： 1 <= s <= 5"}, kSMsgHalves},
        .ltEmptyMsg = {"No numerical value in the Editbox (s)!", "エディットボックス (s) に数値がありません!"},
        .altLabel = {{"s:", "s:"}, {"s:", "s:"}},
        .rcLabel = {130, 98, 140, 118},
        .aszTxtLabel = {"   s = ", "   1/s = 1/"},
        .aszXlsLabelMode = {" s = ", " 1/s = 1/"},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
        // Read again after the tabulation dialog: two blanks after the colon.
        .altTabRangeMsg = {{"The numerical value of s :  1 <= s <= 5", "s の数値： 1 <= s <= 5"}, kSMsgHalves},
    },
};

const mode_desc kModes[] = {{
    .idCtl = 109,
    .nModeKind = MODE_CHECKBOX,
    .rcCtl = {250, 99, 18, 18},
    .ltCaption = {"1/s", "1/s"},
    .ptCaption = {270, 98},
    .pbFlag = &bReciprocalMode,
    .arcRepaint = {kRepaint[0], kRepaint[1], kRepaint[2]},
    .nRepaint = 3,
    .nClear = CLEAR_RESULT_ONLY,
}};

const result_desc kResults[] = {
    fresnel_result(103, 10, 152, szResultAs, "As(x):", "   As(x) = "),
    fresnel_result(104, 130, 152, szResultAc, "Ac(x):", "   Ac(x) = "),
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    // One dialog for both modes.
    .altDlgTemplate = {{"SPECIALSET_DLG1", "SPECIALSET_DLG_J1"}, {"SPECIALSET_DLG1", "SPECIALSET_DLG_J1"}},
    .idTabMin = 112,
    .idTabMax = 113,
    .idTabDivisions = 114,
    .aszTabMinDefault = {"0", "0"},
    .aszTabMaxDefault = {"100", "100"},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED},
    .aszXlsColumns = {{" x", " As(x)", " Ac(x)"}, {" x", " As(x)", " Ac(x)"}},
    .nBytesPerRow = 75,
    .nBytesFixed = 100,
    .pfnCheckFixedInputs = do_tab_check_s,
};

}  // namespace

extern const calculator_desc desc_YAVRINOK;
const calculator_desc desc_YAVRINOK = {
    .szProgram = "YAVRINOK",
    .ltTitle = {"Generalized Fresnel Integrals", "一般化フレネル積分"},
    .window = {
        .szClassName = "FRESNL_INTEG_98",
        .szWindowName = "Fresnel_Integral_98",
        .cxWindow = 403,
        .cyBelowCaption = 211,
        .idAbout = 105,
        .idSave = 106,
        .idExit = 107,
        .idCalculation = 108,
        .idTabulation = 111,
        .arcButton = {{320, 68, 70, 20}, {320, 95, 70, 20}, {320, 122, 70, 20}, {290, 149, 100, 20},
                      {290, 176, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {.apfnKernel = {do_calc_gen_fresnel_entry, do_calc_gen_fresnel_entry},
             .pfnCheckInputs = do_check_s_halves,
             .bEmptyFirst = 1},
    .inProcess = {.rcInProcess = {199, 124, 301, 146}, .ptEscLine = {10, 174}},
    .files = {.altHeading = {{"GENERALIZED FRESNEL INTEGRALS", "一般化フレネル積分"}}, .nTxtBytesFixed = 100},
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Generalized Fresnel Integrals (V 1.00)", "一般化フレネル積分 (V 1.00)"}},
};
