// ARDMOVEX: the Sievert integral Is(u;x) of x and the upper limit u in
// degrees. The program's description, its globals, its painter, its kernel
// entry and its .txt writer, which puts u before x.
#include "calculator_desc.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "sievert_kernel.h"

namespace {

double dInputX;  // x; during a tabulation the current point
double dInputU;  // u, degrees

void do_sievert_entry() { do_sievert_integral(dInputX, dInputU); }

// The .txt file: the heading, u with its unit, x, the result.
void do_write_txt_sievert(std::FILE *file)
{
    do_write_line(file, do_file_heading());
    do_write_value_line(file, "   u = ", dInputU, NUM_TRIMMED, nullptr, " (deg.)");
    do_write_value_line(file, "   x = ", dInputX, NUM_TRIMMED, nullptr);
    do_write_text(file, "   Is(u;x) = ");
    do_write_text(file, szResult);
    do_write_eol(file);
}

// Is(u;x) = integral from 0 to u of exp(-x / cos(t)) dt, and the range line
// with its degree signs.
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(18, 700);
    const text_size lead = do_draw_text_font(dc, 15, 20, "Is(u;x) =     ", font, TEXT_VCENTER);
    do_draw_text_font(dc, 15 + lead.cx, 20, "exp( -x / cos(t) )  dt", font, TEXT_VCENTER);
    const text_size w = do_text_extent(dc, "Is(u;x) =  ", font);
    const int h = w.cy;
    do_draw_integral(dc, 15 + w.cx, h / 2 + 20);
    do_draw_small_text(dc, w.cx + 18, h / 2 + 31, "0");
    do_draw_small_text(dc, w.cx + 21, h / 2 - 5, "u");

    const font_desc range_font = do_font_helv(14, 700);
    const char *range = "[ 0 <= x <= 100  ;  0 <= u <= 90  ]";
    const int left = 15 + (225 - do_text_width(dc, range, range_font)) / 2;
    // The line in two pieces: in the blank after the first "0" the degree
    // sign's ring came within a pixel of the "<", so the rest follows the
    // ring's 4 pixels.
    const char *before = "[ 0 <= x <= 100  ;  0";
    const int first_degree = left + do_text_width(dc, before, range_font);
    const int rest = first_degree + 4;
    do_draw_text_font(dc, left, 58, before, range_font, TEXT_VCENTER);
    do_draw_text_font(dc, rest, 58, " <= u <= 90  ]", range_font, TEXT_VCENTER);
    do_draw_degree(dc, first_degree, 60);
    do_draw_degree(dc, rest + do_text_width(dc, " <= u <= 90", range_font), 60);
}

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 85, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dInputX,
        .adMin = {0},
        .adMax = {100},
        .altRangeMsg = {{"The numerical value of x :  0 <= x <= 100", "x の数値： 0 <= x <= 100"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}},
        .rcLabel = {10, 85, 25, 105},
        .aszTxtLabel = {"   x = "},
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {150, 85, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "u",
        .pdValue = &dInputU,
        .adMin = {0},
        .adMax = {90},
        .altRangeMsg = {{"The numerical value of u :  0 <= u <= 90", "u の数値： 0 <= u <= 90"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (u)!", "エディットボックス (u) に数値がありません!"},
        .altLabel = {{"u:", "u:"}},
        .rcLabel = {130, 85, 145, 105},
        .aszTxtLabel = {"   u = "},
        .szXlsLabel = " u = ",
        .nNumFormat = {NUM_TRIMMED},
        .szUnit = " (deg.)",
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

const result_desc kResults[] = {{
    .idCtl = 103,
    .rcCtl = {15, 137, 105, 20},
    .pszResult = szResult,
    .nResultSize = RESULT_SIZE,
    .altLabel = {{"Is(u;x)", "Is(u;x)"}},
    .rcLabel = {16, 116, 56, 136},
    .aszTxtLabel = {"   Is(u;x) = "},
    .nLabelAlign = LABEL_LEFT_VCENTER,
}};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .idTabMin = 110,
    .idTabMax = 111,
    .idTabDivisions = 112,
    .aszTabMinDefault = {"1"},
    .aszTabMaxDefault = {"11"},
    .anXlsPointFormat = {NUM_TRIMMED},
    .aszXlsColumns = {{" x", " Is(u;x)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_ARDMOVEX;
const calculator_desc desc_ARDMOVEX = {
    .szProgram = "ARDMOVEX",
    .ltTitle = {"Sievert Integral", "シーベルト積分"},
    .window = {
        .szClassName = "SIEVERT_INTEG_95",
        .szWindowName = "Sievert_Integral_95",
        .cxWindow = 362,
        .cyBelowCaption = 196,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 109,
        .arcButton = {{275, 59, 70, 20}, {275, 85, 70, 20}, {275, 111, 70, 20}, {245, 137, 100, 20},
                      {245, 163, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aResult = kResults,
    .calc = {.apfnKernel = {do_sievert_entry}, .bEmptyFirst = 1},
    .inProcess = {.rcInProcess = {244, 19, 346, 41}, .ptEscLine = {15, 161}},
    .files = {.altHeading = {{"SIEVERT INTEGRAL Is(u;x)", "シーベルト積分 Is(u;x)"}},
              .pfnWriteTxt = do_write_txt_sievert,
              .nTxtBytesFixed = 100},
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Sievert Integral (V 1.00)", "シーベルト積分 (V 1.00)"}},
};
