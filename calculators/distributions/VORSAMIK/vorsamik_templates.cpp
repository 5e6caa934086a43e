// VORSAMIK's dialog templates: the list tabulation dialogs of its two modes
// (n, and k in the tail-sum mode) in English and Japanese; the tail-sum
// mode's dialogs name the list length L and bound the list by n. The About
// dialogs are the shell's, with the program's title line.
#include "dialogs.h"

namespace {

const dialog_control kHintEng[] = {
    {DCTL_STATIC, -1, "[ k(max) <= min(k+L-1,n) ]", 30, 70, 90, 10, 0},
};
const dialog_control kHintJpn[] = {
    {DCTL_STATIC, -1, "[ k(max) <= min(k+L-1,n) ]", 20, 73, 90, 10, 0},
};

const tab_template_texts kTabTemplates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_LIST, .jpn = 0, .szVar = "n", .idMin = 111,
     .idDiv = 112},
    {.name = "SPECIALSET_DLG1", .kind = DLG_LIST, .jpn = 0, .szVar = "k", .idMin = 111,
     .idDiv = 112, .cy = 107, .szDivLabel = "Number of items on a list (L):", .yNote = 60,
     .aExtra = kHintEng},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_LIST, .jpn = 1, .szVar = "n", .idMin = 111,
     .idDiv = 112},
    {.name = "SPECIALSET_DLG_J1", .kind = DLG_LIST, .jpn = 1, .szVar = "k", .idMin = 111,
     .idDiv = 112, .cy = 110, .szDivLabel = "表の項目数 (L):", .yNote = 62, .aExtra = kHintJpn},
};

}  // namespace

extern const template_table templates_VORSAMIK;
const template_table templates_VORSAMIK = {
    .aTab = kTabTemplates,
};
