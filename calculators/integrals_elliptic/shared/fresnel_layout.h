// The layout the Fresnel integral programs share: the formula line
// (fresnel_line.h) and the two result edits with their labels above them.
#pragma once

#include "calculator_desc.h"
#include "fresnel_line.h"

// A result edit (x, y, 105, 20), its label bottom-aligned in
// (x + 1, y - 24)-(x + 35, y - 4), the same in both languages and modes.
constexpr result_desc fresnel_result(int idCtl, int x, int y, char *pszResult, const char *szLabel,
                                     const char *szTxtLabel)
{
    return {
        .idCtl = idCtl,
        .rcCtl = {x, y, 105, 20},
        .pszResult = pszResult,
        .nResultSize = 100,
        .altLabel = {{szLabel, szLabel}, {szLabel, szLabel}},
        .rcLabel = {x + 1, y - 24, x + 35, y - 4},
        .aszTxtLabel = {szTxtLabel, szTxtLabel},
    };
}
