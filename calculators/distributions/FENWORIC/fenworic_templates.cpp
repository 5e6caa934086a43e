// FENWORIC's tail-mode list dialogs: n from a first value over a list of N
// items, with the bound of the last value under it, in English and
// Japanese. The range dialogs of the term mode are the standard ones; the
// About dialogs are the shell's, with the program's title line.
#include "dialogs.h"

namespace {

const dialog_control kHintEng[] = {
    {DCTL_STATIC, -1, "[ n(max) <= min(n+N-1, 1000) ]", 30, 70, 100, 10, 0},
};
const dialog_control kHintJpn[] = {
    {DCTL_STATIC, -1, "[ n(max) <= min(n+N-1, 1000) ]", 20, 73, 100, 10, 0},
};

const tab_template_texts kTabTemplates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_RANGE, .jpn = 0, .szVar = "x", .idMin = 111, .idMax = 112,
     .idDiv = 113},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_RANGE, .jpn = 1, .szVar = "x", .idMin = 111, .idMax = 112,
     .idDiv = 113},
    {.name = "SPECIALSET_DLG1", .kind = DLG_LIST, .jpn = 0, .szVar = "n", .idMin = 114, .idDiv = 115,
     .cy = 107, .szDivLabel = "Number of items on a list (N):", .yNote = 60, .aExtra = kHintEng},
    {.name = "SPECIALSET_DLG_J1", .kind = DLG_LIST, .jpn = 1, .szVar = "n", .idMin = 114, .idDiv = 115,
     .cy = 110, .szDivLabel = "表の項目数 (N):", .yNote = 62, .aExtra = kHintJpn},
};

}  // namespace

extern const template_table templates_FENWORIC;
const template_table templates_FENWORIC = {
    .aTab = kTabTemplates,
};
