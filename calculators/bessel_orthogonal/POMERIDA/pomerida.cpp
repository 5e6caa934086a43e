// POMERIDA: the Kelvin functions ber, bei, ker and kei of one order and
// argument, shown together. The program's description, its globals and its
// painters.
#include "calculator_desc.h"
#include "format.h"
#include "input.h"
#include "kelvin_kernel.h"
#include "painters.h"
#include "shell_state.h"
#include "text_run.h"

namespace {

double dV;      // the order v
double dInput;  // x, or the current point of a tabulation
char szResultBei[RESULT_SIZE], szResultKer[RESULT_SIZE], szResultKei[RESULT_SIZE];

void do_calc_kelvin_entry() { do_calc_kelvin(dV, dInput, szResult, szResultBei, szResultKer, szResultKei); }

// ---------------------------------------------------------------------------
// The formula: two lines in Helv 16/700, each piece one pixel after the
// last, the product dots raised 3 pixels and the orders lowered (2 pixels on
// the first line, 1 on the second); radicals over "i" and "-1", and a drawn
// pi.

constexpr unsigned kTop = TEXT_LEFT;

// A radical over the text at x of the given width, whose line starts at
// top. Its stroke meets the bar 3 pixels left of the text, clear of the
// dot of an "i" and of a minus sign.
void radical_over(Canvas &dc, int x, int width, int top, int height)
{
    do_draw_radical(dc, x + width - 7, top + 10, x - 4, height);
}

// "   i   )" with a radical over its "i", at x on the line at top.
void draw_root_i(Canvas &dc, int x, int top, const font_desc &font)
{
    const text_piece piece[] = {{{"   i   )"}, top, 0, kTop}, {}};
    do_draw_text_run(dc, x, piece, font);
    const int lead = do_text_width(dc, "   ", font);
    const int height = dc.text_extent("i").cy;
    radical_over(dc, x + lead, do_text_width(dc, "i", font), top, height);
}

void do_paint_formula_kelvin(Canvas &dc)
{
    const font_desc font = do_font_helv(16, 700);

    // ber(v,x) + i.bei(v,x) = J_v(x.i.sqrt i)
    const text_piece first[] = {
        {{"ber(v,x) + i"}, 12, 0, kTop, 1}, {{"."}, 9, 0, kTop, 1},
        {{"bei(v,x) = J"}, 12, 0, kTop, 1}, {{"v"}, 14, 0, kTop, 1},
        {{"(x"}, 12, 0, kTop, 1},
    };
    int x = do_draw_text_run(dc, 15, first, font);
    const text_piece first_tail[] = {{{"."}, 9, 0, kTop, 1}, {{"i"}, 12, 0, kTop, 1}, {{"."}, 9, 0, kTop, 2}, {}};
    x = do_draw_text_run(dc, x, first_tail, font);
    draw_root_i(dc, x, 12, font);

    // ker(v,x) + i.kei(v,x) = exp( -0.5.pi.v.i ).K_v(x.sqrt i)
    const text_piece second[] = {
        {{"ker(v,x) + i"}, 34, 0, kTop, 1}, {{"."}, 31, 0, kTop, 1},
        {{"kei(v,x) = exp( -0.5"}, 34, 0, kTop, 1}, {{"."}, 31, 0, kTop, 1}, {},
    };
    x = do_draw_text_run(dc, 15, second, font);
    const int pi_width = do_text_width(dc, "pi", font);
    do_draw_pi(dc, x + (pi_width - 10) / 2, 39);
    x += pi_width + 1;
    const text_piece second_mid[] = {
        {{"."}, 31, 0, kTop, 1}, {{"v"}, 34, 0, kTop, 1}, {{"."}, 31, 0, kTop, 1},
        {{"i )"}, 34, 0, kTop, 1}, {{"."}, 31, 0, kTop, 1},
    };
    x = do_draw_text_run(dc, x, second_mid, font);
    const text_piece second_tail[] = {
        {{"K"}, 34, 0, kTop, 1}, {{"v"}, 35, 0, kTop, 1}, {{"(x"}, 34, 0, kTop, 1},
        {{"."}, 31, 0, kTop, 2}, {},
    };
    x = do_draw_text_run(dc, x, second_tail, font);
    draw_root_i(dc, x, 34, font);

    // The range line, centred from x 30 to 295, a radical over "-1".
    const font_desc range_font = do_font_helv(14, 700);
    const char *range = "[ 0 <= v <= 10 ; 0 <= x <= 100 ; i =    -1  ]";
    const int width = do_text_width(dc, range, range_font);
    const int left = 30 + (265 - width) / 2;
    const text_piece line[] = {{{range}, 62, 0, kTop}, {}};
    do_draw_text_run(dc, left, line, range_font);
    const int lead = do_text_width(dc, "[ 0 <= v <= 10 ; 0 <= x <= 100 ; i =    ", range_font);
    font_desc old = dc.set_font(range_font);
    const int height = dc.text_extent("-1").cy;
    dc.set_font(old);
    radical_over(dc, left + lead, do_text_width(dc, "-1", range_font), 62, height);
}

// ---------------------------------------------------------------------------
// The description

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {40, 90, 100, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "v",
        .pdValue = &dV,
        .adMin = {0},
        .adMax = {10},
        .altRangeMsg = {{"The numerical value of v : 0 <= v <= 10", "v の数値： 0 <= v <= 10"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (v)!", "エディットボックス (v) に数値がありません!"},
        .altLabel = {{"v:", "v:"}},
        .rcLabel = {12, 90, 34, 110},
        .aszTxtLabel = {"   v = "},
        .szXlsLabel = " v = ",
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {180, 90, 100, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dInput,
        .adMin = {0},
        .adMax = {100},
        .altRangeMsg = {{"The numerical value of x : 0 <= x <= 100", "x の数値： 0 <= x <= 100"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}},
        .rcLabel = {152, 90, 174, 110},
        .aszTxtLabel = {"   x = "},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {40, 120, 100, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"ber:", "ber:"}},
        .rcLabel = {12, 120, 34, 140},
        .aszTxtLabel = {"   ber(v,x) = "},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 104,
        .rcCtl = {180, 120, 100, 20},
        .pszResult = szResultBei,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"bei:", "bei:"}},
        .rcLabel = {152, 120, 174, 140},
        .aszTxtLabel = {"   bei(v,x) = "},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 105,
        .rcCtl = {40, 150, 100, 20},
        .pszResult = szResultKer,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"ker:", "ker:"}},
        .rcLabel = {12, 150, 34, 170},
        .aszTxtLabel = {"   ker(v,x) = "},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 106,
        .rcCtl = {180, 150, 100, 20},
        .pszResult = szResultKei,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"kei:", "kei:"}},
        .rcLabel = {152, 150, 174, 170},
        .aszTxtLabel = {"   kei(v,x) = "},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .aiTabInput = {1},
    .idTabMin = 113,
    .idTabMax = 114,
    .idTabDivisions = 115,
    .aszTabMinDefault = {"0"},
    .aszTabMaxDefault = {"10"},
    .aszXlsColumns = {{" x", " ber(v,x)", " bei(v,x)", " ker(v,x)", " kei(v,x)"}},
    .nBytesPerRow = 125,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_POMERIDA;
const calculator_desc desc_POMERIDA = {
    .szProgram = "POMERIDA",
    .ltTitle = {"Kelvin Functions", "ケルビン関数"},
    .window = {
        .szClassName = "KELVIN_FUNCS_95",
        .szWindowName = "Kelvin_Functions_95",
        .cxWindow = 400,
        .cyBelowCaption = 243,
        .idAbout = 107,
        .idSave = 108,
        .idExit = 109,
        .idCalculation = 110,
        .idTabulation = 112,
        .arcButton = {{312, 90, 70, 20}, {312, 120, 70, 20}, {312, 150, 70, 20}, {282, 180, 100, 20},
            {282, 210, 100, 20}},
        .idInitialFocus = 101,
        .pfnPaintFormula = do_paint_formula_kelvin,
    },
    .aInput = kInputs,
    .aResult = kResults,
    .bClearResultsJoint = 1,
    .calc = {
        .apfnKernel = {do_calc_kelvin_entry},
        .bEmptyFirst = 1,
    },
    .inProcess = {
        .rcInProcess = {39, 179, 141, 201},
        .ptEscLine = {15, 208},
    },
    .files = {
        .altHeading = {{"KELVIN FUNCTIONS ber(v,x) bei(v,x) ker(v,x) kei(v,x)",
            "ケルビン関数 ber(v,x) bei(v,x) ker(v,x) kei(v,x)"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Kelvin Functions (V 1.03)", "ケルビン関数 (V 1.03)"}},
};
