// WUNDRAFE: the associated Legendre functions P^u_v(x) and, with the check
// box ticked, Q^u_v(x) on the cut. The program's description, its inputs,
// its kernel entry, and its formula and label painters with the order
// raised over the lowered degree.
#include <algorithm>

#include "assoc_legendre_kernel.h"
#include "calculator_desc.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "tab_points.h"
#include "text_run.h"

namespace {

double dU, dV;  // the order u and the degree v
double dX;      // x, or the current point of a tabulation
int bQMode;     // 1: Q^u_v

void do_calc_assoc_legendre_entry() { do_calc_assoc_legendre(dU, dV, dX, bQMode); }

// v is accepted only above u - 1.
int degree_above_order(double v) { return v > dU - 1; }

// The ends of the cut are not rows of a tabulation.
int end_of_cut(double x) { return x == -1 || x == 1; }

// One piece at x; returns the x after it.
int piece(Canvas &dc, int x, const char *eng, const char *jpn, int top, int bottom, unsigned align,
          const font_desc &font)
{
    const text_piece p[2] = {{{eng, jpn}, top, bottom, align, 0}, {}};
    return do_draw_text_run(dc, x, p, font);
}

// "u" raised over "v" lowered from x; returns the x after the wider.
int order_over_degree(Canvas &dc, int x, int uTop, int uBottom, int vTop, int vBottom, const font_desc &font)
{
    // A pixel clear of the letter before and of the text after.
    ++x;
    const int xu = piece(dc, x, "u", nullptr, uTop, uBottom, uBottom ? TEXT_BOTTOM : TEXT_TOP, font);
    const int xv = piece(dc, x, "v", nullptr, vTop, vBottom, vBottom ? TEXT_BOTTOM : TEXT_TOP, font);
    return std::max(xu, xv) + 1;
}

// P or Q ending where the wider of the two would end from x 15, the order
// and the degree, then the range.
void do_paint_formula(Canvas &dc)
{
    dc.fill_rect({10, 10, 55, 35}, crBack);
    const font_desc big = do_font_helv(20, 700), small = do_font_helv(14, 700);
    const int wide = std::max(do_text_width(dc, "P", big), do_text_width(dc, "Q", big));
    const char *letter = bQMode ? "Q" : "P";
    int x = piece(dc, 15 + wide - do_text_width(dc, letter, big), letter, nullptr, 12, 0, TEXT_TOP, big);
    font_desc old = dc.set_font(small);
    const int hu = dc.text_extent("u").cy;
    dc.set_font(old);
    x = order_over_degree(dc, x, 8, 8 + hu, 21, 0, small);
    piece(dc, x, "(x)     [ 0 <= u, v <= 50  ;  u < v + 1  ;  |x| < 1 ]", nullptr, 15, 0, TEXT_TOP, small);
}

// The shell's input labels (and the fill of the result label's place),
// then the result label and the check box's caption in pieces.
void do_paint_labels_assoc(Canvas &dc)
{
    do_paint_labels(dc);
    const font_desc font = do_font_lang(12, 400), bold = do_font_lang(12, 700);
    int x = bQMode ? piece(dc, 15, "Q", nullptr, 100, 120, TEXT_VCENTER, font)
                   : piece(dc, 16, "P", nullptr, 100, 120, TEXT_VCENTER, font);
    x = order_over_degree(dc, x, 98, 0, 0, 120, font);
    piece(dc, x, "(x):", nullptr, 100, 120, TEXT_VCENTER, font);
    x = piece(dc, 35, "Q", nullptr, 151, 167, TEXT_RIGHT | TEXT_VCENTER, bold);
    x = order_over_degree(dc, x, 147, 0, 0, 169, bold);
    piece(dc, x, "(x) function", "(x) 関数", 151, 167, TEXT_VCENTER, bold);
}

input_desc order_input(int id, ctl_rect rc, const char *sym, double *pd, lang_text empty, lang_text range,
                       lang_text label, area_rect rcLabel, const char *txt, const char *xls)
{
    return {
        .idCtl = id,
        .nCtlKind = CTL_EDIT,
        .rcCtl = rc,
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = sym,
        .pdValue = pd,
        .adMin = {0, 0},
        .adMax = {50, 50},
        .altRangeMsg = {range},
        .ltEmptyMsg = empty,
        .altLabel = {label, label},
        .rcLabel = rcLabel,
        .aszTxtLabel = {txt, txt},
        .szXlsLabel = xls,
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    };
}

const input_desc kInputs[] = {
    order_input(101, {30, 43, 90, 20}, "u", &dU,
                {"No numerical value in the Editbox (u)!", "エディットボックス (u) に数値がありません!"},
                {"The numerical value of u : 0 <= u <= 50", "u の数値： 0 <= u <= 50"}, {"u:", "u:"},
                {7, 43, 22, 63}, "   u = ", " u = "),
    [] {
        input_desc v = order_input(102, {150, 43, 90, 20}, "v", &dV,
                                   {"No numerical value in the Editbox (v)!", "エディットボックス (v) に数値がありません!"},
                                   {"The numerical value of v : 0 <= v <= 50 ; u < v + 1",
                                    "v の数値： 0 <= v <= 50 ; u < v + 1"},
                                   {"v:", "v:"}, {127, 43, 142, 63}, "   v = ", " v = ");
        v.pfnAccept = degree_above_order;
        return v;
    }(),
    {
        .idCtl = 103,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 69, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_signed,
        .szSymbol = "x",
        .pdValue = &dX,
        .adMin = {-1, -1},
        .adMax = {1, 1},
        .abMinOpen = {1, 1},
        .abMaxOpen = {1, 1},
        .altRangeMsg = {{"The numerical value of x : -1 < x < 1", "x の数値： -1 < x < 1"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {7, 69, 22, 89},
        .aszTxtLabel = {"   x = ", "   x = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

const mode_desc kModes[] = {
    {
        .idCtl = 109,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 151, 16, 16},
        .pbFlag = &bQMode,
        // The result label and the formula's letter.
        .arcRepaint = {{14, 99, 56, 120}, {10, 10, 55, 35}},
        .nRepaint = 2,
        .nClear = CLEAR_RESULT_ONLY,
        .nLabelRepaint = 1,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = 104,
        .rcCtl = {15, 121, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .aszTxtLabel = {"   P(u,v;x) = ", "   Q(u,v;x) = "},
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_FIXED,
    .aiTabInput = {2, 2},
    .idTabMin = 112,
    .idTabMax = 113,
    .idTabDivisions = 114,
    .aszTabMinDefault = {"-1", "-1"},
    .aszTabMaxDefault = {"1", "1"},
    .pfnTabPoint = do_tab_point_snap_zero,
    .pfnTabSkip = end_of_cut,
    .dFixedMin = -1,
    .dFixedMax = 1,
    .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED},
    .aszXlsColumns = {{" x", " P(u,v;x)"}, {" x", " Q(u,v;x)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_WUNDRAFE;
const calculator_desc desc_WUNDRAFE = {
    .szProgram = "WUNDRAFE",
    .ltTitle = {"Associated Legendre Function", "ルジャンドル陪関数"},
    .window = {
        .szClassName = "LEGENDRE_FUNC_98",
        .szWindowName = "Legendre_Function_98",
        .cxWindow = 349,
        .cyBelowCaption = 206,
        .idAbout = 105,
        .idSave = 106,
        .idExit = 107,
        .idCalculation = 108,
        .idTabulation = 111,
        .arcButton = {{258, 69, 70, 20}, {258, 95, 70, 20}, {258, 121, 70, 20}, {228, 147, 100, 20},
            {228, 173, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
        .pfnLabelPainter = do_paint_labels_assoc,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_assoc_legendre_entry, do_calc_assoc_legendre_entry},
    },
    .inProcess = {
        .rcInProcess = {134, 94, 236, 116},
        .ptEscLine = {15, 172},
    },
    .files = {
        .altHeading = {{"LEGENDRE FUNCTION P(u,v;x)", "ルジャンドル関数 P(u,v;x)"},
            {"LEGENDRE FUNCTION Q(u,v;x)", "ルジャンドル関数 Q(u,v;x)"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Associated Legendre Function (V 1.00)", "ルジャンドル陪関数 (V 1.00)"}},
};
