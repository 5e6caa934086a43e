/*
 * Builds the shared window description for the Bessel-family programs from a
 * bessel_program_record, filling the caller's bessel_program_storage and returning a
 * calculator_desc whose input, mode, result and tabulation pointers all point into that storage,
 * so the storage must outlive the description. There are four modes: the record's second-function
 * flag plus twice its recursion flag. Every per-mode array is filled for those four, with mode % 2
 * choosing the function's headings and labels. Only the recursion modes 2 and 3 get the method
 * line in the .xls output.
 */
#include "bessel_desc.h"

#include <cstdio>

#include "format.h"
#include "input.h"

namespace {

// Must not exceed MAX_MODES, since every_mode and the closing loop write entries 0 to 3 of arrays
// sized MAX_MODES.
constexpr int kModes = 4;

// Written only into the .xls method line of modes 2 and 3, the ones with the recursion box ticked.
const lang_text kMethodLine = {" - calculation by recursion -", " - 漸化式による計算 -"};
const lang_text kTemplate = {"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"};

// One field set alike in the four modes.
template <class T, class U>
void every_mode(T (&field)[MAX_MODES], const U &value)
{
    // Only the first kModes entries are set; any further entries keep what the earlier `= {}` gave
    // them.
    for (int m = 0; m < kModes; m++)
        field[m] = value;
}

// Mode m's function: 0 the first, 1 the second.
int function_of(int mode) { return mode % 2; }

}  // namespace

// Reads the flags as 0 or 1. For example, the second function with recursion ticked gives 1 + 2 *
// 1 = 3, and the first function without it gives 0.
int do_bessel_mode_number(const bessel_program_record &r) { return *r.pbSecond + 2 * *r.pbRecursion; }

calculator_desc do_make_bessel_desc(const bessel_program_record &r, bessel_program_storage &s,
                                    int (*modeNumber)())
{
    // Resetting with `= {}` first means no field from an earlier fill of the same storage
    // survives. v gets the signed filter because its range is -100 to 100.
    input_desc &v = s.aInput[0];
    v = {};
    v.idCtl = 101;
    v.nCtlKind = CTL_EDIT;
    v.rcCtl = {30, 43, 90, 20};
    v.nLimitText = 9;
    v.pfnFilter = do_edit_filter_signed;
    v.bSignAloneIsZero = 1;  // a lone "-" is the order 0
    v.szSymbol = "v";
    v.pdValue = r.pdV;
    every_mode(v.adMin, -100.0);
    every_mode(v.adMax, 100.0);
    v.altRangeMsg[0] = {"The numerical value of v : -100 <= v <= 100", "v の数値： -100 <= v <= 100"};
    v.ltEmptyMsg = {"No numerical value in the Editbox (v)!", "エディットボックス (v) に数値がありません!"};
    every_mode(v.altLabel, lang_text{"v:", "v:"});
    v.rcLabel = {10, 43, 25, 63};
    every_mode(v.aszTxtLabel, "   v = ");
    v.szXlsLabel = " v = ";
    v.nLabelAlign = LABEL_RIGHT_VCENTER;

    // x keeps the filter used for v in ZIMBRALO, and its range is 0 to r.dMaxX in every mode.
    input_desc &x = s.aInput[1];
    x = {};
    x.idCtl = 102;
    x.nCtlKind = CTL_EDIT;
    x.rcCtl = {150, 43, 90, 20};
    x.nLimitText = 9;
    x.pfnFilter = do_edit_filter;
    x.szSymbol = "x";
    x.pdValue = r.pdX;
    every_mode(x.adMin, 0.0);
    every_mode(x.adMax, r.dMaxX);
    x.altRangeMsg[0] = r.ltRangeX;
    x.ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"};
    every_mode(x.altLabel, lang_text{"x:", "x:"});
    x.rcLabel = {130, 43, 145, 63};
    every_mode(x.aszTxtLabel, "   x = ");
    x.nLabelAlign = LABEL_RIGHT_VCENTER;

    // Box 108 repaints the result label and the formula's line (the letter,
    // and the text after it, which follows the letter's measured width);
    // both boxes keep the inputs and empty only the result.
    mode_desc &second = s.aMode[0];
    second = {};
    second.idCtl = 108;
    second.nModeKind = MODE_CHECKBOX;
    second.rcCtl = {15, 125, 16, 16};
    second.pbFlag = r.pbSecond;
    second.arcRepaint[0] = r.rcResultLabel;
    second.arcRepaint[1] = {10, 12, 343, 35};
    second.nRepaint = 2;
    second.nClear = CLEAR_RESULT_ONLY;
    second.nLabelRepaint = 1;

    // bInitChecked starts this box ticked, so a fresh window starts in mode 2 (first function) and
    // not mode 0.
    mode_desc &method = s.aMode[1];
    method = {};
    method.idCtl = 109;
    method.nModeKind = MODE_CHECKBOX;
    method.rcCtl = {15, 149, 16, 16};
    method.pbFlag = r.pbRecursion;
    method.bInitChecked = 1;
    method.pfnToggle = do_toggle_mode_norepaint;
    method.nClear = CLEAR_RESULT_ONLY;

    result_desc &res = s.aResult[0];
    res = {};
    res.idCtl = 103;
    res.rcCtl = {15, 95, 105, 20};
    res.pszResult = szResult;
    res.nResultSize = RESULT_SIZE;

    // Each mode tabulates input 1 (x), with defaults 0 to 10 in a range dialog.
    tab_desc &t = s.tab;
    t = {};
    t.nDlgKind = DLG_RANGE;
    every_mode(t.altDlgTemplate, kTemplate);
    every_mode(t.aiTabInput, 1);
    t.idTabMin = 112;
    t.idTabMax = 113;
    t.idTabDivisions = 114;
    every_mode(t.aszTabMinDefault, "0");
    every_mode(t.aszTabMaxDefault, "10");
    t.nBytesPerRow = 50;
    t.nBytesFixed = 100;

    // The buttons start at row 69 and the Esc line at 171, below box 109 at y 149.
    calculator_desc d = {};
    d.szProgram = r.szProgram;
    d.ltTitle = r.ltTitle;
    d.window.szClassName = r.szClassName;
    d.window.szWindowName = r.szWindowName;
    d.window.cxWindow = 349;
    d.window.cyBelowCaption = 206;
    d.window.idAbout = 104;
    d.window.idSave = 105;
    d.window.idExit = 106;
    d.window.idCalculation = 107;
    d.window.idTabulation = 111;
    d.window.arcButton[0] = {258, 69, 70, 20};
    d.window.arcButton[1] = {258, 95, 70, 20};
    d.window.arcButton[2] = {258, 121, 70, 20};
    d.window.arcButton[3] = {228, 147, 100, 20};
    d.window.arcButton[4] = {228, 173, 100, 20};
    d.window.idInitialFocus = 101;
    d.window.pfnPaintFormula = r.pfnPaintFormula;
    d.window.pfnLabelPainter = r.pfnPaintLabels;
    d.aInput = s.aInput;
    d.aMode = s.aMode;
    d.aResult = s.aResult;
    // The program's own mode function is kept here; the header says it calls do_bessel_mode_number
    // on its record.
    d.pfnModeNumber = modeNumber;
    d.calc.bEmptyFirst = 1;
    d.inProcess.rcInProcess = {134, 81, 236, 103};
    d.inProcess.ptEscLine = {15, 171};
    d.files.nTxtBytesFixed = 100;
    d.tabInfo = &s.tab;
    d.about.ltTitleLine = r.ltAboutLine;
    d.about.idIcon = 110;
    d.about.aptDialog[0] = {54, 27};
    d.about.aptDialog[1] = {51, 30};

    // The Calculation runs topmost and posts no bring-to-front message.
    for (int m = 0; m < kModes; m++) {
        // Modes 0 and 2 take function 0, and modes 1 and 3 take function 1.
        const int f = function_of(m);
        d.calc.apfnKernel[m] = r.pfnKernel;
        d.calc.abTopmostCalc[m] = 1;
        d.calc.abNoFrontAfterCalc[m] = 1;
        d.files.altHeading[m] = r.altHeading[f];
        // res and t are written after d.aResult and d.tabInfo already point at them, and d still
        // sees these values because it holds only pointers into s.
        res.aszTxtLabel[m] = r.aszTxtResult[f];
        t.aszXlsColumns[m][0] = " x";
        t.aszXlsColumns[m][1] = r.aszXlsResult[f];
        if (m >= 2)
            t.altXlsMethod[m] = kMethodLine;
    }
    // The returned value is a copy, but its pointers still refer to s, so s must stay alive and
    // unmoved.
    return d;
}
