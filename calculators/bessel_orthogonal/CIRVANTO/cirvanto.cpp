// CIRVANTO: the modified Bessel function I_v(x) and, with its box ticked,
// K_v(x), by recursion (the box ticked at start) or by integrals. The
// program's record for the family's description and painters, and its
// globals.
#include "bessel_desc.h"
#include "format.h"
#include "modified_bessel_kernel.h"
#include "text_run.h"

namespace {

int bKMode;          // 1: K_v
int bRecursionMode;  // 1: recursion, 0: integrals
double dV;           // the order v
double dInput;       // x, or the current point of a tabulation
int iCalcError;      // the kernel status: 0 or 1 ("ERROR")

// The Calculation and every tabulation row start and end with no status.
void do_calc_modified_bessel_entry()
{
    iCalcError = 0;
    do_calc_modified_bessel(dV, dInput, bKMode, bRecursionMode, &iCalcError);
    iCalcError = 0;
}

const bessel_face kFace = {
    .pbSecond = &bKMode,
    .rcLetter = {10, 12, 55, 35},
    .aLetter = {{17, {{{"I"}, 12, 0, TEXT_VCENTER}}}, {12, {{{"K"}, 12, 0, TEXT_VCENTER}}}},
    .aFormula = {{{"v"}, 18}, {{"(x)    [ 0 <= |v| <= 100 ;  0 <= x <= 100 ]"}, 15}},
    .aResultLabel = {
        {17, {{{"I"}, 74, 94, TEXT_VCENTER, 2}, {{"v"}, 74, 91, TEXT_BOTTOM}, {{"(x):"}, 74, 94, TEXT_VCENTER}}},
        {15, {{{"K"}, 74, 94, TEXT_VCENTER}, {{"v"}, 74, 91, TEXT_BOTTOM}, {{"(x):"}, 74, 94, TEXT_VCENTER}}},
    },
    .aCaption = {
        {35, {{{"K"}, 125, 141, TEXT_RIGHT}, {{"v"}, 126, 142, TEXT_RIGHT | TEXT_BOTTOM},
              {{"(x) function", "(x) 関数"}, 125, 141, TEXT_VCENTER}}},
        {35, {{{"Calculation by recursion", "漸化式による計算"}, 149, 165, TEXT_LEFT}}},
    },
};

void do_paint_formula_modified(Canvas &dc) { do_paint_bessel_formula(dc, kFace); }
void do_paint_labels_modified(Canvas &dc) { do_paint_bessel_labels(dc, kFace); }

const bessel_program_record kRecord = {
    .szProgram = "CIRVANTO",
    .ltTitle = {"Modified Bessel Function", "変形ベッセル関数"},
    .szClassName = "MDF_BESSEL_FUNC_95",
    .szWindowName = "Mdf_Bessel_Function_95",
    .ltAboutLine = {"Modified Bessel Function (V 1.05)", "変形ベッセル関数 (V 1.05)"},
    .altHeading = {{"MODIFIED BESSEL FUNCTION Iv(x)", "変形ベッセル関数 Iv(x)"},
        {"MODIFIED BESSEL FUNCTION Kv(x)", "変形ベッセル関数 Kv(x)"}},
    .aszTxtResult = {"   Iv(x) = ", "   Kv(x) = "},
    .aszXlsResult = {" Iv(x)", " Kv(x)"},
    .dMaxX = 100,
    .ltRangeX = {"The numerical value of x : 0 <= x <= 100", "x の数値： 0 <= x <= 100"},
    .rcResultLabel = {14, 74, 48, 94},
    .pbSecond = &bKMode,
    .pbRecursion = &bRecursionMode,
    .pdV = &dV,
    .pdX = &dInput,
    .pfnKernel = do_calc_modified_bessel_entry,
    .pfnPaintFormula = do_paint_formula_modified,
    .pfnPaintLabels = do_paint_labels_modified,
};

bessel_program_storage sStorage;

// Four modes: function x method.
int do_mode_number() { return do_bessel_mode_number(kRecord); }

}  // namespace

extern const calculator_desc desc_CIRVANTO;
const calculator_desc desc_CIRVANTO = do_make_bessel_desc(kRecord, sStorage, do_mode_number);
