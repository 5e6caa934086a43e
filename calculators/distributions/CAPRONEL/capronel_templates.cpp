// CAPRONEL's list tabulation dialogs: s (mode 0) or n (mode 1) from a first
// value, labelled with its name in the bounds, over a list of L items, with
// the bound of the last value under it, in English and Japanese. The About
// dialogs are the shell's, with the program's title line.
#include "dialogs.h"

namespace {

const dialog_control kHintS[] = {
    {DCTL_STATIC, -1, "[ s(max) <= min(s+L-1,M+N,M+n) ]", 20, 70, 110, 10, 0},
};
const dialog_control kHintN[] = {
    {DCTL_STATIC, -1, "[ n(max) <= min(n+L-1,s,N) ]", 20, 70, 110, 10, 0},
};
const dialog_control kHintSJpn[] = {
    {DCTL_STATIC, -1, "[ s(max) <= min(s+L-1,M+N,M+n) ]", 20, 73, 110, 10, 0},
};
const dialog_control kHintNJpn[] = {
    {DCTL_STATIC, -1, "[ n(max) <= min(n+L-1,s,N) ]", 20, 73, 110, 10, 0},
};

const tab_template_texts kTabTemplates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_LIST, .jpn = 0, .szVar = "s", .idMin = 113, .idDiv = 114,
     .cy = 107, .szMinLabel = "Minimum value of variable s [s(min)]:",
     .szDivLabel = "Number of items on a list (L):", .yNote = 60, .aExtra = kHintS},
    {.name = "SPECIALSET_DLG1", .kind = DLG_LIST, .jpn = 0, .szVar = "n", .idMin = 113, .idDiv = 114,
     .cy = 107, .szMinLabel = "Minimum value of variable n [n(min)]:",
     .szDivLabel = "Number of items on a list (L):", .yNote = 60, .aExtra = kHintN},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_LIST, .jpn = 1, .szVar = "s", .idMin = 113, .idDiv = 114,
     .cy = 110, .szMinLabel = "変数 s の最小値 [s(min)]:", .szDivLabel = "表の項目数 (L):",
     .yNote = 62, .aExtra = kHintSJpn},
    {.name = "SPECIALSET_DLG_J1", .kind = DLG_LIST, .jpn = 1, .szVar = "n", .idMin = 113, .idDiv = 114,
     .cy = 110, .szMinLabel = "変数 n の最小値 [n(min)]:", .szDivLabel = "表の項目数 (L):",
     .yNote = 62, .aExtra = kHintNJpn},
};

}  // namespace

extern const template_table templates_CAPRONEL;
const template_table templates_CAPRONEL = {
    .aTab = kTabTemplates,
};
