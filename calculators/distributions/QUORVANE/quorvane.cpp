// QUORVANE: upper-tail probabilities of the noncentral t, chi-square and F
// distributions with integer degrees of freedom, chosen with three radio
// buttons, and with "Percentage point calculation" ticked the value of the
// variable for a given upper probability. The program's description, its
// globals and its kernel entries.
//
// Modes: the distribution (0 t, 1 chi-square, 2 F) plus 3 in the
// percentage-point mode. Every place right of the labels is written from
// the measured label column (LABEL_COLUMN).
#include <cmath>

#include "calculator_desc.h"
#include "dialogs.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "statistic_kernel.h"

namespace {

// Written through the first input's pdValue: in modes 0 to 2 it must lie in the closed range [0,
// 1000]; in modes 3 to 5 both ends are open, so P = 0, 0.5 for t, and 1 are rejected. It reaches
// the kernel as x or as P.
double dInput;            // t, Xsq or F; P<upper> in the percentage-point mode
// Filled from two integer combo boxes running 1 to 1000. dN2 is passed in every mode, but its
// control is disabled except for F (modes 2 and 5).
double dN, dN2;           // the degrees of freedom from the lists
// Checked against the closed range [0, 100] in all six modes.
double dLambda;           // the noncentrality
// Each flag is bound to one radio mode through pbFlag. The t button starts checked, so one flag is
// set from the start.
int abDistribution[3];    // the radio buttons' flags: t, chi-square, F
int bPercentMode;         // 1: percentage-point mode

// Returns the index of the first flag that is set, so {0, 0, 1} gives 2 (F). With no flag set it
// falls back to 0 (t).
int do_distribution()
{
    for (int i = 0; i < 3; i++)
        if (abDistribution[i])
            return i;
    return 0;
}

// The index into every six-entry PER_MODE array: distribution 0 to 2, plus 3 when the checkbox is
// ticked. For example, F in the percentage-point mode gives 2 + 3 = 5.
int do_mode_number() { return do_distribution() + 3 * bPercentMode; }

// Kernel for modes 0 to 2: dInput is the value x, and the result is its upper-tail probability.
void do_calc_statistic_entry()
{
    // The int casts truncate the degrees of freedom toward zero. The kernel reads N2 only for F.
    do_calc_statistic(do_distribution(), (int)dN, (int)dN2, dInput, dLambda);
}

// Kernel for modes 3 to 5: dInput is the probability P, and the result is the value whose upper
// tail equals P.
void do_calc_statistic_percentage_point_entry()
{
    do_calc_statistic_percentage_point(do_distribution(), (int)dN, (int)dN2, dInput, dLambda);
}

// The label column: as wide as its widest label in the language font 14/700.
int do_label_column_width(Canvas &dc)
{
    // Installed as the window's pfnLabelColumnWidth. It measures in the same font height and
    // weight that the window gives its labels (14, 700).
    return do_text_width(dc, do_lang("Upper probability (P<upper>)", "上側確率 (P<upper>)"), do_font_lang(14, 700));
}

// Every x coordinate right of the labels is offset from W. Label rectangles end at W + 20, input
// and result controls start at W + 25, and the buttons sit at W + 135 or W + 165, so a wider label
// column moves them all together.
constexpr int W = LABEL_COLUMN;

// Per mode: t, chi-square, F; the same in the percentage-point mode.
#define PER_MODE(t, chi, f, pt, pchi, pf) t, chi, f, pt, pchi, pf

// Indexed by distribution. It labels the input in modes 0 to 2 and the result in modes 3 to 5,
// because the two swap roles in the percentage-point mode.
const lang_text kVariableLabel[3] = {
    {"Value of variable (t)", "変数の値 (t)"},
    {"Value of variable (Xsq)", "変数の値 (Xsq)"},
    {"Value of variable (F)", "変数の値 (F)"},
};
// The distribution line after the heading of both files.
const lang_text kDistributionLine[3] = {
    {"- Noncentral t-distribution -", "- 非心ｔ分布 -"},
    {"- Noncentral Chi-square-distribution -", "- 非心カイ二乗分布 -"},
    {"- Noncentral F-distribution -", "- 非心Ｆ分布 -"},
};
// Repeats the three lines so that there is one entry per mode: the percentage-point modes show the
// same method line as their distribution. It is used both for the text file and for the tabulation
// sheet.
#define DISTRIBUTION_LINES                                                                       \
    {                                                                                            \
        kDistributionLine[0], kDistributionLine[1], kDistributionLine[2], kDistributionLine[0], \
            kDistributionLine[1], kDistributionLine[2]                                           \
    }
// Shared by the input label in modes 3 to 5 and the result label in modes 0 to 2.
const lang_text kUpperLabel = {"Upper probability (P<upper>)", "上側確率 (P<upper>)"};
// The t range stops at 0.5, matching adMax 0.5 in mode 3 and the kernel's domain (0, 0.5) for t.
const lang_text kPRangeT = {"The numerical value of P<upper> : 0 < P<upper> < 0.5", "P<upper> の数値： 0 < P<upper> < 0.5"};
const lang_text kPRange = {"The numerical value of P<upper> : 0 < P<upper> < 1.0", "P<upper> の数値： 0 < P<upper> < 1.0"};
const lang_text kPEmpty = {"No numerical value in the Editbox (P<upper>)!", "エディットボックス(P<upper>)に数値がありません!"};
const lang_text kN = {"Degree of freedom (N)", "自由度 (N)"};
const lang_text kN1 = {"Degree of freedom (N1)", "自由度 (N1)"};
const lang_text kN2 = {"Degree of freedom (N2)", "自由度 (N2)"};
const lang_text kLambda = {"Non-centrality (lambda)", "非心度 (lambda)"};
const lang_text kLambdaRange = {"The numerical value of lambda : 0 <= lambda <= 100", "lambda の数値： 0 <= lambda <= 100"};

// Four inputs in rows 25 units apart (y = 90, 115, 140, 165), with the result row following at
// 190. N2 has no label in the non-F modes because its altLabel entries there are empty.
const input_desc kInputs[] = {
    {
        .idCtl = 104,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {W + 25, 90, 100, 20},
        .nLimitText = 8,
        .pfnFilter = do_edit_filter,
        .szSymbol = "t",
        .pdValue = &dInput,
        .adMin = {PER_MODE(0, 0, 0, 0, 0, 0)},
        .adMax = {PER_MODE(1000, 1000, 1000, 0.5, 1.0, 1.0)},
        .abMinOpen = {PER_MODE(0, 0, 0, 1, 1, 1)},
        .abMaxOpen = {PER_MODE(0, 0, 0, 1, 1, 1)},
        .altRangeMsg = {
            {"The numerical value of t : 0 <= t <= 1000", "t の数値： 0 <= t <= 1000"},
            {"The numerical value of Xsq : 0 <= Xsq <= 1000", "Xsq の数値： 0 <= Xsq <= 1000"},
            {"The numerical value of F : 0 <= F <= 1000", "F の数値： 0 <= F <= 1000"},
            kPRangeT, kPRange, kPRange,
        },
        .altEmptyMsg = {
            {"No numerical value in the Editbox (t)!", "エディットボックス(t)に数値がありません!"},
            {"No numerical value in the Editbox (Xsq)!", "エディットボックス(Xsq)に数値がありません!"},
            {"No numerical value in the Editbox (F)!", "エディットボックス(F)に数値がありません!"},
            kPEmpty, kPEmpty, kPEmpty,
        },
        .altLabel = {kVariableLabel[0], kVariableLabel[1], kVariableLabel[2], kUpperLabel, kUpperLabel,
                     kUpperLabel},
        .rcLabel = {15, 90, W + 20, 110},
        .aszTxtLabel = {PER_MODE("   t = ", "   Xsq = ", "   F = ", "   P<upper> = ", "   P<upper> = ",
                                 "   P<upper> = ")},
        .nNumFormat = {PER_MODE(NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED)},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
    {
        .idCtl = 105,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {W + 25, 115, 100, 200},
        .nFirst = 1,
        .nLast = 1000,
        .szSymbol = "N",
        .pdValue = &dN,
        .altLabel = {PER_MODE(kN, kN, kN1, kN, kN, kN1)},
        .rcLabel = {15, 115, W + 20, 135},
        .aszTxtLabel = {PER_MODE("   N = ", "   N = ", "   N1 = ", "   N = ", "   N = ", "   N1 = ")},
        .szXlsLabel = " N = ",
        .aszXlsLabelMode = {PER_MODE(nullptr, nullptr, " N1 = ", nullptr, nullptr, " N1 = ")},
        .nNumFormat = {PER_MODE(NUM_INTEGER, NUM_INTEGER, NUM_INTEGER, NUM_INTEGER, NUM_INTEGER, NUM_INTEGER)},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
    {
        .idCtl = 106,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {W + 25, 140, 100, 200},
        .nFirst = 1,
        .nLast = 1000,
        .szSymbol = "N2",
        .pdValue = &dN2,
        // Only for F.
        .altLabel = {PER_MODE({}, {}, kN2, {}, {}, kN2)},
        .rcLabel = {15, 140, W + 20, 160},
        .aszTxtLabel = {PER_MODE(nullptr, nullptr, "   N2 = ", nullptr, nullptr, "   N2 = ")},
        .aszXlsLabelMode = {PER_MODE(nullptr, nullptr, " N2 = ", nullptr, nullptr, " N2 = ")},
        .nNumFormat = {PER_MODE(NUM_INTEGER, NUM_INTEGER, NUM_INTEGER, NUM_INTEGER, NUM_INTEGER, NUM_INTEGER)},
        .nLabelAlign = LABEL_LEFT_VCENTER,
        .abDisabledMode = {PER_MODE(1, 1, 0, 1, 1, 0)},
    },
    {
        .idCtl = 107,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {W + 25, 165, 100, 20},
        .nLimitText = 8,
        .pfnFilter = do_edit_filter,
        .szSymbol = "lambda",
        .pdValue = &dLambda,
        .adMin = {PER_MODE(0, 0, 0, 0, 0, 0)},
        .adMax = {PER_MODE(100, 100, 100, 100, 100, 100)},
        .altRangeMsg = {PER_MODE(kLambdaRange, kLambdaRange, kLambdaRange, kLambdaRange, kLambdaRange,
                                 kLambdaRange)},
        .ltEmptyMsg = {"No numerical value in the Editbox (lambda)!", "エディットボックス(lambda)に数値がありません!"},
        .altLabel = {PER_MODE(kLambda, kLambda, kLambda, kLambda, kLambda, kLambda)},
        .rcLabel = {15, 165, W + 20, 185},
        .aszTxtLabel = {PER_MODE("   lambda = ", "   lambda = ", "   lambda = ", "   lambda = ", "   lambda = ",
                                 "   lambda = ")},
        .szXlsLabel = " lambda = ",
        .nNumFormat = {PER_MODE(NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED)},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
};

// The band of the variable, degrees-of-freedom and result labels, repainted
// by every mode control; the label painter fills its three label bands
// first (the lambda band is left alone).
#define LABEL_BANDS {15, 90, W + 20, 110}, {15, 115, W + 20, 160}, {15, 190, W + 20, 210}
// Spans every row from the variable at 90 to the result at 210, so a change of distribution
// redraws all the labels below the radio buttons.
#define MODE_BAND {15, 90, W + 20, 210}

// Three radio buttons, then the checkbox. Each radio repaints MODE_BAND and clears the result
// first. The checkbox lists the three LABEL_BANDS ahead of MODE_BAND, and nLabelRepaint = 3 counts
// those first three rectangles out of the four given in nRepaint, so the order of arcRepaint must
// be kept.
const mode_desc kModes[] = {
    {
        .idCtl = 101,
        .nModeKind = MODE_RADIO,
        .rcCtl = {15, 10, 20, 20},
        .ltCaption = {"Noncentral t-distribution", "非心ｔ分布"},
        .ptCaption = {40, 10},
        .pbFlag = &abDistribution[0],
        .bInitChecked = 1,
        .arcRepaint = {MODE_BAND},
        .nRepaint = 1,
        .nClear = CLEAR_RESULT_FIRST,
        .bEnabledTabulating = 1,
    },
    {
        .idCtl = 102,
        .nModeKind = MODE_RADIO,
        .rcCtl = {15, 35, 20, 20},
        .ltCaption = {"Noncentral Chi-square-distribution", "非心カイ二乗分布"},
        .ptCaption = {40, 35},
        .pbFlag = &abDistribution[1],
        .arcRepaint = {MODE_BAND},
        .nRepaint = 1,
        .nClear = CLEAR_RESULT_FIRST,
        .bEnabledTabulating = 1,
    },
    {
        .idCtl = 103,
        .nModeKind = MODE_RADIO,
        .rcCtl = {15, 60, 20, 20},
        .ltCaption = {"Noncentral F-distribution", "非心Ｆ分布"},
        .ptCaption = {40, 60},
        .pbFlag = &abDistribution[2],
        .arcRepaint = {MODE_BAND},
        .nRepaint = 1,
        .nClear = CLEAR_RESULT_FIRST,
        .bEnabledTabulating = 1,
    },
    {
        .idCtl = 113,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 220, 16, 16},
        .ltCaption = {"Percentage point calculation", "パーセント点の計算"},
        .ptCaption = {35, 218},
        .pbFlag = &bPercentMode,
        .arcRepaint = {LABEL_BANDS, MODE_BAND},
        .nRepaint = 4,
        .nLabelRepaint = 3,
    },
};

// The single result box, which shows the text the kernels write into szResult. Its label is
// P<upper> in modes 0 to 2 and the variable name in modes 3 to 5.
const result_desc kResults[] = {
    {
        .idCtl = 108,
        .rcCtl = {W + 25, 190, 100, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {kUpperLabel, kUpperLabel, kUpperLabel, kVariableLabel[0], kVariableLabel[1],
                     kVariableLabel[2]},
        .rcLabel = {15, 190, W + 20, 210},
        .aszTxtLabel = {PER_MODE("   P<upper> = ", "   P<upper> = ", "   P<upper> = ", "   t = ", "   Xsq = ",
                                 "   F = ")},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
};

// Dialog templates used for tabulation only in the percentage-point modes. The value modes leave
// their entries empty.
const lang_text kPercentTemplate = {"SPECIALSET_DLG10", "SPECIALSET_DLG_J10"};

// Tabulation ranges per mode. In the percentage-point modes the limits keep P strictly inside
// (1e-10, 0.4999999999) for t, or inside (1e-10, 0.9999999999) otherwise. For example, an entered
// maximum of 0.5 in mode 3 lies above 0.49999999999999994 and becomes 0.4999999. The two sheet
// columns swap order with the mode, so the input column always comes first.
const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .altDlgTemplate = {{}, {}, {}, kPercentTemplate, kPercentTemplate, kPercentTemplate},
    .idTabMin = 116,
    .idTabMax = 117,
    .idTabDivisions = 118,
    .nTabEditLimit = 8,
    .pfnTabFilter = do_edit_filter,
    .aszTabMinDefault = {PER_MODE("0", "0", "0", "0.1", "0.1", "0.1")},
    .aszTabMaxDefault = {PER_MODE("100", "100", "100", "0.4", "0.9", "0.9")},
    .bTabLimits = 1,
    .adTabMin = {PER_MODE(0, 0, 0, 1e-10, 1e-10, 1e-10)},
    .adTabMax = {PER_MODE(1000, 1000, 1000, 0.4999999999, 0.9999999999, 0.9999999999)},
    // A probability at or above 0.5 (t) or 1 becomes 0.4999999 or 0.9999999:
    // above the double just below the limit.
    .abTabClamp = {PER_MODE(0, 0, 0, 1, 1, 1)},
    .adTabClampAbove = {PER_MODE(0, 0, 0, 0.49999999999999994, 0.99999999999999989, 0.99999999999999989)},
    .adTabClampMax = {PER_MODE(0, 0, 0, 0.4999999, 0.9999999, 0.9999999)},
    .anXlsPointFormat = {PER_MODE(NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED)},
    .aszXlsColumns = {{" t", " P<upper>"}, {" Xsq", " P<upper>"}, {" F", " P<upper>"},
                      {" P<upper>", " t"}, {" P<upper>", " Xsq"}, {" P<upper>", " F"}},
    .altXlsMethod = DISTRIBUTION_LINES,
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

// The extern declaration gives this const object external linkage, so it can refer to the table
// defined in the templates file. A namespace-scope const would otherwise be internal.
extern const template_table templates_QUORVANE;  // quorvane_templates.cpp
// Declared extern before its definition so that the const descriptor has external linkage and can
// be found by name from outside this file.
extern const calculator_desc desc_QUORVANE;
// Ties the tables together: pfnModeNumber selects the entry of each six-entry array, and
// apfnKernel routes modes 0 to 2 to the tail and modes 3 to 5 to the percentage-point search.
// Topmost and saver-off are set only for the search, which can run up to 40001 tail evaluations.
const calculator_desc desc_QUORVANE = {
    .szProgram = "QUORVANE",
    .ltTitle = {"Calculation of Statistic [II]", "統計量の計算 [II]"},
    .window = {
        .szClassName = "QUORVANE",
        .szWindowName = "Statistic_Calculation_00",
        .cxWindow = 600,
        .cyBelowCaption = 273,
        .pfnLabelColumnWidth = do_label_column_width,
        .idAbout = 109,
        .idSave = 110,
        .idExit = 111,
        .idCalculation = 112,
        .idTabulation = 115,
        .arcButton = {{W + 165, 90, 70, 20}, {W + 165, 115, 70, 20}, {W + 165, 140, 70, 20},
            {W + 135, 190, 100, 20}, {W + 135, 218, 100, 20}},
        .nLabelFontHeight = 14,
        .nLabelFontWeight = 700,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .pfnModeNumber = do_mode_number,
    .calc = {
        .apfnKernel = {PER_MODE(do_calc_statistic_entry, do_calc_statistic_entry, do_calc_statistic_entry,
                                do_calc_statistic_percentage_point_entry, do_calc_statistic_percentage_point_entry,
                                do_calc_statistic_percentage_point_entry)},
        .abTopmostCalc = {PER_MODE(0, 0, 0, 1, 1, 1)},
        .abSaverOffCalc = {PER_MODE(0, 0, 0, 1, 1, 1)},
        .abFrontAfterCalc = {PER_MODE(1, 1, 1, 1, 1, 1)},
    },
    .inProcess = {
        .rcInProcess = {W + 134, 59, W + 236, 81},
        .ptEscLine = {15, 241},
        .nEscLineHeight = 22,
    },
    .files = {
        .altHeading = {{"CALCULATION OF STATISTIC [II]", "統計量の計算 [II]"}},
        .altTxtMethod = DISTRIBUTION_LINES,
        .nTxtBytesFixed = 400,
    },
    .tabInfo = &kTab,
    .pTemplates = &templates_QUORVANE,
};
