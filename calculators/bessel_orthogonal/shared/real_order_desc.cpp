/*
 * Builds the description of a real-order calculator from a small record. `x_input` gives the x
 * edit, `fixed_input` turns each `real_order_input` into an edit at x 150, and
 * `do_make_real_order_desc` writes these, one result and a range tabulation into the caller's
 * storage. It returns a description whose input span and pointers refer to that storage, so the
 * storage must outlive it. `do_paint_real_order_labels` adds the result label after the shell's
 * labels, restoring the font, colours and background mode it changed.
 */
#include "real_order_desc.h"

#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"

namespace {

// The x edit always takes identifier 101 and the range 0 to 100; its label lies left of it, from x
// 10 to 25.
input_desc x_input(double *pdX)
{
    return {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 85, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = pdX,
        .adMin = {0},
        .adMax = {100},
        .altRangeMsg = {{"The numerical value of x :  0 <= x <= 100", "x の数値： 0 <= x <= 100"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}},
        .rcLabel = {10, 85, 25, 105},
        .aszTxtLabel = {"   x = "},
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    };
}

// The identifier comes from the caller; the label's rectangle, x 130 to 145, shares the edit's
// 20-pixel height.
input_desc fixed_input(const real_order_input &f, int idCtl)
{
    return {
        .idCtl = idCtl,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {150, f.yEdit, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = f.szSymbol,
        .pdValue = f.pdValue,
        .adMin = {0},
        .adMax = {f.dMax},
        .altRangeMsg = {f.ltRangeMsg},
        .ltEmptyMsg = f.ltEmptyMsg,
        .altLabel = {f.ltLabel},
        .rcLabel = {130, f.yEdit, 145, f.yEdit + 20},
        .aszTxtLabel = {f.szTxtLabel},
        .szXlsLabel = f.szXlsLabel,
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    };
}

}  // namespace

real_order_input do_real_order_v_input(double *pdV, const char *szXlsLabel)
{
    return {
        .szSymbol = "v",
        .pdValue = pdV,
        .dMax = 20,
        .yEdit = 85,
        .ltLabel = {"v:", "v:"},
        .ltRangeMsg = {"The numerical value of v :  0 <= v <= 20", "v の数値： 0 <= v <= 20"},
        .ltEmptyMsg = {"No numerical value in the Editbox (v)!", "エディットボックス (v) に数値がありません!"},
        .szTxtLabel = "   v = ",
        .szXlsLabel = szXlsLabel,
    };
}

calculator_desc do_make_real_order_desc(const real_order_record &r, real_order_storage &s)
{
    // n counts x and the fixed inputs; `nFixed` must be at most `REAL_ORDER_MAX_INPUTS` - 1 = 2,
    // so n <= 3 fits `aInput`, and the input span is cut to n so that unfilled slots are not
    // offered.
    const int n = 1 + r.nFixed;
    s.aInput[0] = x_input(r.pdX);
    for (int i = 0; i < r.nFixed; i++)
        s.aInput[1 + i] = fixed_input(r.aFixed[i], 102 + i);
    // With one fixed input n = 2, so the result is 103, About 104, Save 105, Exit 106, Calculation
    // 107, Tabulation 109, and the tabulation's minimum, maximum and divisions 110, 111 and 112.
    const int idResult = 101 + n;
    s.aResult[0] = {
        .idCtl = idResult,
        .rcCtl = {15, 137, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
    };
    // A range tabulation over x whose dialog starts from 0 to 10.
    s.tab = {
        .nDlgKind = DLG_RANGE,
        .idTabMin = idResult + 7,
        .idTabMax = idResult + 8,
        .idTabDivisions = idResult + 9,
        .aszTabMinDefault = {"0"},
        .aszTabMaxDefault = {"10"},
        .anXlsPointFormat = {NUM_TRIMMED},
        .aszXlsColumns = {{" x", r.szXlsResult}},
        .pfnWriteXlsRow = r.pfnWriteXlsRow,
        .nBytesPerRow = 50,
        .nBytesFixed = 100,
    };
    return {
        .szProgram = r.szProgram,
        .ltTitle = r.ltTitle,
        .window = {
            .szClassName = r.szClassName,
            .szWindowName = r.szWindowName,
            .cxWindow = 412,
            .cyBelowCaption = 196,
            .idAbout = idResult + 1,
            .idSave = idResult + 2,
            .idExit = idResult + 3,
            .idCalculation = idResult + 4,
            .idTabulation = idResult + 6,
            .arcButton = {{325, 59, 70, 20}, {325, 85, 70, 20}, {325, 111, 70, 20}, {295, 137, 100, 20},
                {295, 163, 100, 20}},
            .pfnPaintFormula = r.pfnPaintFormula,
            .pfnLabelPainter = r.pfnPaintLabels,
        },
        .aInput = std::span<const input_desc>(s.aInput, n),
        .aResult = s.aResult,
        .calc = {
            .apfnKernel = {r.pfnKernel},
            .bEmptyFirst = 1,
        },
        .inProcess = {
            .rcInProcess = {159, 136, 261, 158},
            .ptEscLine = {15, 161},
        },
        .files = {
            .altHeading = {r.ltHeading},
            .pfnWriteTxt = r.pfnWriteTxt,
            .nTxtBytesFixed = 100,
        },
        .tabInfo = &s.tab,
        .about = {.ltTitleLine = r.ltAboutLine},
    };
}

// Each attribute it changes is saved first and restored after drawing, in the reverse order.
void do_paint_real_order_labels(Canvas &dc, const char *letter, const char *sup)
{
    do_paint_labels(dc);
    font_desc old = dc.set_font(do_font_lang(12, 400));
    color fg = dc.set_text_color(crText), bg = dc.set_back_color(crBack);
    int mode = dc.set_back_mode(BK_OPAQUE);
    // One piece in the rectangle of its own width; returns the x after it.
    auto piece = [&](int x, int top, int bottom, const char *text, unsigned valign) {
        text_size ext = dc.text_extent(text);
        // A bottom of 0 makes the rectangle exactly the text's height from top.
        if (!bottom)
            bottom = top + ext.cy;
        // A bottom-aligned piece gets its top moved up from bottom: the superscript, passed top 0
        // and bottom 124, is drawn in 124 - cy to 124.
        if (valign == TEXT_BOTTOM)
            top = bottom - ext.cy;
        dc.draw_text(text, {x, top, x + ext.cx, bottom}, TEXT_SINGLELINE | valign);
        return x + ext.cx;
    };
    // The raised and lowered pieces a pixel clear of the letter.
    int x = piece(16, 114, 134, letter, TEXT_VCENTER) + 1;
    // The superscript's returned x is dropped, so the subscript "v" starts at the same x, stacked
    // under it.
    if (sup)
        piece(x, 0, 124, sup, TEXT_BOTTOM);
    x = piece(x, 122, 0, "v", TEXT_TOP);
    // One pixel is left between the subscript and "(x):" so their ink does not touch.
    piece(x + 1, 114, 134, "(x):", TEXT_VCENTER);
    dc.set_back_mode(mode);
    dc.set_back_color(bg);
    dc.set_text_color(fg);
    dc.set_font(old);
}
