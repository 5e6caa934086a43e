// LUMBRISK: the Bessel function J_v(x) and, with its box ticked, the Neumann
// function N_v(x), by recursion (the box ticked at start) or by integrals.
// The program's description, its globals and its painters.
#include "bessel_kernel.h"
#include "bessel_desc.h"
#include "format.h"
#include "text_run.h"

namespace {

int bNeumannMode;    // 1: N_v
int bRecursionMode;  // 1: recursion, 0: integrals
double dV;           // the order v
double dInput;       // x, or the current point of a tabulation
int iCalcError;      // the kernel status (bessel_status)

// The Calculation and every tabulation row start and end with no status.
void do_calc_bessel_entry()
{
    iCalcError = 0;
    do_calc_bessel(dV, dInput, bNeumannMode, bRecursionMode, &iCalcError);
    iCalcError = 0;
}

const bessel_face kFace = {
    .pbSecond = &bNeumannMode,
    .rcLetter = {10, 12, 55, 35},
    .aLetter = {{15, {{{"J"}, 12, 0, TEXT_VCENTER}}}, {12, {{{"N"}, 12, 0, TEXT_VCENTER}}}},
    .aFormula = {{{"v"}, 18}, {{"(x)    [ 0 <= |v| <= 100 ;  0 <= x <= 1000 ]"}, 15}},
    .aResultLabel = {
        {16, {{{"Jv(x):"}, 74, 94, TEXT_VCENTER}}},
        {15, {{{"Nv(x):"}, 74, 94, TEXT_VCENTER}}},
    },
    .aCaption = {
        {35, {{{"N"}, 125, 141, TEXT_RIGHT}, {{"v"}, 126, 142, TEXT_RIGHT | TEXT_BOTTOM},
              {{"(x) function", "(x) 関数"}, 125, 141, TEXT_VCENTER}}},
        {35, {{{"Calculation by recursion", "漸化式による計算"}, 149, 165, TEXT_LEFT}}},
    },
};

void do_paint_formula_bessel(Canvas &dc) { do_paint_bessel_formula(dc, kFace); }
void do_paint_labels_bessel(Canvas &dc) { do_paint_bessel_labels(dc, kFace); }

const bessel_program_record kRecord = {
    .szProgram = "LUMBRISK",
    .ltTitle = {"Bessel Function", "ベッセル関数"},
    .szClassName = "BESSEL_FUNC_95",
    .szWindowName = "Bessel_Function_95",
    .ltAboutLine = {"Bessel Function (V 1.13)", "ベッセル関数 (V 1.13)"},
    .altHeading = {{"BESSEL FUNCTION Jv(x)", "ベッセル関数 Jv(x)"},
        {"NEUMANN FUNCTION Nv(x)", "ノイマン関数 Nv(x)"}},
    .aszTxtResult = {"   Jv(x) = ", "   Nv(x) = "},
    .aszXlsResult = {" Jv(x)", " Nv(x)"},
    .dMaxX = 1000,
    .ltRangeX = {"The numerical value of x : 0 <= x <= 1000", "x の数値： 0 <= x <= 1000"},
    .rcResultLabel = {14, 74, 56, 94},
    .pbSecond = &bNeumannMode,
    .pbRecursion = &bRecursionMode,
    .pdV = &dV,
    .pdX = &dInput,
    .pfnKernel = do_calc_bessel_entry,
    .pfnPaintFormula = do_paint_formula_bessel,
    .pfnPaintLabels = do_paint_labels_bessel,
};

bessel_program_storage sStorage;

// Four modes: function x method.
int do_mode_number() { return do_bessel_mode_number(kRecord); }

}  // namespace

extern const calculator_desc desc_LUMBRISK;
const calculator_desc desc_LUMBRISK = do_make_bessel_desc(kRecord, sStorage, do_mode_number);
