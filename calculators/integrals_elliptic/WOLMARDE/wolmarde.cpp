// WOLMARDE: the incomplete elliptic integrals F(t,p) and E(t,p) of the
// modular angle t and the amplitude p, both in degrees. The program's
// description, its globals, its formula painter and its kernel entry; the
// tabulation runs p over 0 to 90 degrees in a division count the dialog
// offers.
#include "calculator_desc.h"
#include "elliptic_kernel.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"

namespace {

double dInputT;  // t, degrees
double dInputP;  // p, degrees; during a tabulation the current point
char szResultF[RESULT_SIZE];
char szResultE[RESULT_SIZE];

void do_calc_elliptic_entry()
{
    do_elliptic_f(dInputT, dInputP, szResultF);
    do_elliptic_e(dInputT, dInputP, szResultE);
}

// After the last row: an empty line and the unit of p.
void do_write_unit_note(std::FILE *file)
{
    do_write_eol(file);
    do_write_line(file, "Note: A unit of numerical values p is degree.");
}

// The two integrals with their limits, the definition of g under its
// radical, and the range with its degree signs.
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(16, 700);
    auto W = [&dc, &font](const char *s) { return do_text_width(dc, s, font); };
    const text_size first = do_draw_text_font(dc, 15, 20, "F(t,p) =    ( 1 / g(t,x) ) dx", font, TEXT_VCENTER);
    do_draw_text_font(dc, 216, 20, "E(t,p) =    g(t,x) dx", font, TEXT_VCENTER);
    const int h = first.cy;

    const text_size where = do_draw_text_font(dc, 15, 60, "where   g(t,x) =    1 - ( sin(t)", font, TEXT_VCENTER);
    const text_size dot = do_draw_text_font(dc, 15 + where.cx, 57, ".", font, TEXT_BOTTOM);
    do_draw_text_font(dc, 15 + where.cx + dot.cx, 60, "sin(x) )        [ 0 <= t, p <= 90  ]", font,
                      TEXT_VCENTER);

    for (const auto &[x0, lead] : {std::pair{15, "F(t,p) =  "}, std::pair{216, "E(t,p) =  "}}) {
        const int x = x0 + W(lead) - 2;
        do_draw_integral(dc, x, h / 2 + 20);
        do_draw_small_text(dc, x + 8, h / 2 - 5, "p");
        do_draw_small_text(dc, x + 5, h / 2 + 31, "0");
    }

    const int under = 15 + W("where   g(t,x) =    1 - ( sin(t) sin(x) ) ");
    do_draw_radical(dc, under + 8, h / 2 + 60, 15 + W("where   g(t,x) =  "), 21);
    // The square's "2" lies under the radical's bar: drawn transparent, its
    // box leaves the bar whole.
    do_draw_text_font_clear(dc, under, 58, "2", do_font_helv(10, 400), TEXT_VCENTER);
    do_draw_degree(dc, 12 + W("where   g(t,x) =    1 - ( sin(t) sin(x) )        [ 0 "), 62);
    do_draw_degree(dc, 12 + W("where   g(t,x) =    1 - ( sin(t) sin(x) )        [ 0 <= t, p <= 90 "), 62);
}

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 95, 100, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "t",
        .pdValue = &dInputT,
        .adMin = {0},
        .adMax = {90},
        .altRangeMsg = {{"The numerical value of t : 0 <= t <= 90", "t の数値： 0 <= t <= 90"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (t)!", "エディットボックス (t) に数値がありません!"},
        .altLabel = {{"t:", "t:"}},
        .rcLabel = {7, 95, 22, 115},
        .aszTxtLabel = {"   t = "},
        .szXlsLabel = " t = ",
        .nNumFormat = {NUM_TRIMMED},
        .szUnit = " (deg)",
        .nLabelAlign = LABEL_RIGHT_VCENTER,
        // Read again after the tabulation dialog: two blanks after the colon.
        .altTabRangeMsg = {{"The numerical value of t :  0 <= t <= 90", "t の数値： 0 <= t <= 90"}},
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {180, 95, 100, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "p",
        .pdValue = &dInputP,
        .adMin = {0},
        .adMax = {90},
        .altRangeMsg = {{"The numerical value of p : 0 <= p <= 90", "p の数値： 0 <= p <= 90"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (p)!", "エディットボックス (p) に数値がありません!"},
        .altLabel = {{"p:", "p:"}},
        .rcLabel = {157, 95, 172, 115},
        .aszTxtLabel = {"   p = "},
        .nNumFormat = {NUM_TRIMMED},
        .szUnit = " (deg)",
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {30, 125, 100, 20},
        .pszResult = szResultF,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"F:", "F:"}},
        .rcLabel = {7, 125, 22, 145},
        .aszTxtLabel = {"   F(t,p) = "},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 104,
        .rcCtl = {180, 125, 100, 20},
        .pszResult = szResultE,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"E:", "E:"}},
        .rcLabel = {157, 125, 172, 145},
        .aszTxtLabel = {"   E(t,p) = "},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// p over the fixed range 0 to 90 in 9 ... 900 divisions, t held.
const tab_desc kTab = {
    .nDlgKind = DLG_FIXED,
    .aiTabInput = {1},
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .aszTabMinDefault = {"0"},
    .aszTabMaxDefault = {"90"},
    .apfnWriteEndNote = {do_write_unit_note},
    .anDivisions = {9, 18, 45, 90, 180, 450, 900},
    .nDefaultDivision = 3,
    .dFixedMin = 0,
    .dFixedMax = 90,
    .anXlsPointFormat = {NUM_TRIMMED},
    .aszXlsColumns = {{" p", " F(t,p)", " E(t,p)"}},
    .szDlgVariable = "p (deg)",
    .nBytesPerRow = 75,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_WOLMARDE;
const calculator_desc desc_WOLMARDE = {
    .szProgram = "WOLMARDE",
    .ltTitle = {"Elliptic Integrals", "楕円積分"},
    .window = {
        .szClassName = "ELLIPTIC_INTGRL_95",
        .szWindowName = "Elliptic_Integral_95",
        .cxWindow = 410,
        .cyBelowCaption = 221,
        .idAbout = 105,
        .idSave = 106,
        .idExit = 107,
        .idCalculation = 108,
        .idTabulation = 110,
        .arcButton = {{322, 95, 70, 20}, {322, 125, 70, 20}, {322, 155, 70, 20}, {292, 185, 100, 20},
                      {180, 185, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aResult = kResults,
    .calc = {.apfnKernel = {do_calc_elliptic_entry}, .bEmptyFirst = 1},
    .inProcess = {.rcInProcess = {29, 184, 131, 206}, .ptEscLine = {15, 153}},
    .files = {.altHeading = {{"ELLIPTIC INTEGRALS", "楕円積分"}}, .nTxtBytesFixed = 100},
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Elliptic Integrals (V 1.03)", "楕円積分 (V 1.03)"}},
};
