// XANTHEVO: the logistic distribution integral L(b;x) and its percentage
// point. The description the shell runs, and the program's globals.
#include "xanthevo.h"

#include "format.h"
#include "input.h"
#include "logistic_kernel.h"
#include "painters.h"

namespace xanthevo {

double dB;
double dV;
int bPercentMode;

// Both modes: the kernel reads the mode itself.
static void do_calc_logistic_inputs() { do_calc_logistic(dB, dV); }

// Edit 102 holds x (signed) or, in the percentage-point mode, L(b;x).
static void do_edit_filter_x(int idEdit)
{
    if (bPercentMode)
        do_edit_filter(idEdit);
    else
        do_edit_filter_signed(idEdit);
}

// The check box changes the meaning of edit 102: it is emptied; b stays.
static void do_toggle_mode_clear_x()
{
    do_toggle_mode();
    do_clear_edit(102);
}

// b is read again after the tabulation dialog, with the Calculation's
// messages.
static int do_check_b() { return do_read_input(0); }

static const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 79, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "b",
        .pdValue = &dB,
        .pszTyped = nullptr,
        .adMin = {0.1, 0.1},
        .adMax = {10, 10},
        .aszRangeMsgEng = {"The numerical value of b :  0.1 <= b <= 10",
                           "The numerical value of b :  0.1 <= b <= 10"},
        .aszRangeMsgJpn = {"b の数値： 0.1 <= b <= 10", "b の数値： 0.1 <= b <= 10"},
        .szEmptyMsgEng = "No numerical value in the Editbox (b)!",
        .szEmptyMsgJpn = "エディットボックス (b) に数値がありません!",
        .aszLabelEng = {"b:", "b:"},
        .aszLabelJpn = {"b:", "b:"},
        .rcLabel = {10, 79, 25, 99},
        .aszTxtLabel = {"   b = ", "   b = "},
        .szXlsLabel = " b = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {166, 79, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_x,
        .szSymbol = "x",
        .pdValue = &dV,
        .pszTyped = nullptr,
        .adMin = {-1000, 1e-10},
        .adMax = {1000, 0.9999999999},
        .aszRangeMsgEng = {"The numerical value of x :  |x| <= 1000",
                           "The numerical value of L(b;x) :  0 < L(b;x) < 1"},
        .aszRangeMsgJpn = {"x の数値： |x| <= 1000", "L(b;x) の数値： 0 < L(b;x) < 1"},
        .aszEmptyMsgEng = {"No numerical value in the Editbox (x)!",
                           "No numerical value in the Editbox (L(b;x))!"},
        .aszEmptyMsgJpn = {"エディットボックス (x) に数値がありません!",
                           "エディットボックス (L(b;x)) に数値がありません!"},
        .aszLabelEng = {"x:", "L(b;x):"},
        .aszLabelJpn = {"x:", "L(b;x):"},
        .rcLabel = {118, 79, 161, 99},
        .aszTxtLabel = {"   x = ", "   L(b;x) = "},
        .szXlsLabel = nullptr,
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

static const mode_desc kModes[] = {
    {
        .idCtl = 108,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 152, 16, 16},
        .szCaptionEng = "Percentage point calculation",
        .szCaptionJpn = "パーセント点の計算",
        .ptCaption = {35, 150},
        .pbFlag = &bPercentMode,
        .bInitChecked = 0,
        .arcRepaint = {{17, 100, 56, 122}, {117, 78, 162, 100}, {29, 53, 240, 70}},
        .nRepaint = 3,
        .pfnToggle = do_toggle_mode_clear_x,
        .nClear = CLEAR_RESULT_ONLY,
        .nLabelRepaint = 2,
    },
};

static const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {18, 123, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .aszLabelEng = {"L(b;x):", "x:"},
        .aszLabelJpn = {"L(b;x):", "x:"},
        .rcLabel = {18, 100, 55, 120},
        .aszTxtLabel = {"   L(b:x) = ", "   x = "},
        .nLabelAlign = LABEL_LEFT_BOTTOM,
    },
};

static_assert(0.99999999999999989 == 1.0 - 0x1p-53);

static const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .aszDlgTemplateEng = {"SPECIALSET_DLG0", "SPECIALSET_DLG1"},
    .aszDlgTemplateJpn = {"SPECIALSET_DLG_J0", "SPECIALSET_DLG_J1"},
    .aiTabInput = {1, 1},
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .apfnTabFilter = {do_edit_filter_signed, do_edit_filter},
    .aszTabMinDefault = {"-100", "0.1"},
    .aszTabMaxDefault = {"100", "0.9"},
    // A percentage point at or above 1.0 (above the largest double below
    // it) becomes 0.99999999; the range limit 0.9999999999 keeps every
    // point below, so the rule never acts.
    .abTabClamp = {0, 1},  // threshold below: the largest double under 1.0
    .adTabClampAbove = {0, 0.99999999999999989},
    .adTabClampMax = {0, 0.99999999},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED},
    .aszXlsColumns = {{" x", " L(b;x)"}, {" L(b;x)", " x"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
    .pfnCheckFixedInputs = do_check_b,
};

}  // namespace xanthevo

using namespace xanthevo;

extern const template_table templates_XANTHEVO;

extern const calculator_desc desc_XANTHEVO = {
    .szProgram = "XANTHEVO",
    .szTitleEng = "Logistic Distribution Integral",
    .szTitleJpn = "ロジスティック分布積分",
    .aszHeadingEng = {"LOGISTIC DISTRIBUTION INTEGRAL"},
    .aszHeadingJpn = {"ロジスティック分布積分"},
    .szExeName = "XANTHEVO.EXE",
    .szReadmeName = "XANTHEVO.TXT",
    .szClassName = "LOGIST_DIST_95",
    .szWindowName = "Logistic_Distribution_95",
    .cxWindow = 365,
    .cyBelowCaption = 211,
    .aInput = kInputs,
    .nInput = 2,
    .aMode = kModes,
    .nMode = 1,
    .aResult = kResults,
    .nResult = 1,
    .idAbout = 104,
    .idSave = 105,
    .idExit = 106,
    .idCalculation = 107,
    .idTabulation = 110,
    .arcButton = {{274, 69, 70, 20}, {274, 96, 70, 20}, {274, 123, 70, 20}, {244, 150, 100, 20},
                  {244, 177, 100, 20}},
    .pfnPaintFormula = do_paint_formula,
    .pfnLabelPainter = do_paint_labels,
    .apfnKernel = {do_calc_logistic_inputs, do_calc_logistic_inputs},
    .rcInProcess = {149, 122, 251, 144},
    .ptEscLine = {15, 175},
    .nTxtBytesFixed = 100,
    .tabInfo = &kTab,
    .about = {.szTitleLineEng = "Logistic Distribution Integral (V 1.00)",
              .szTitleLineJpn = "ロジスティック分布積分 (V 1.00)",
              .idIcon = 109},
    .pTemplates = &templates_XANTHEVO,
};
