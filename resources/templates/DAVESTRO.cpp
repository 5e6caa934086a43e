// DAVESTRO's dialog templates: the range tabulation dialogs of its two modes
// (x, and Lq(s;x) in the percentage-point mode) in English and Japanese. The
// About dialogs are the shell's, with the program's title line.
#include "dialogs.h"

namespace {

const tab_template_texts kTabTemplates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_RANGE, .jpn = 0, .szVar = "x",
     .idMin = 111, .idMax = 112, .idDiv = 113},
    {.name = "SPECIALSET_DLG1", .kind = DLG_RANGE, .jpn = 0, .szVar = "Lq(s;x)",
     .idMin = 111, .idMax = 112, .idDiv = 113},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_RANGE, .jpn = 1, .szVar = "x",
     .idMin = 111, .idMax = 112, .idDiv = 113},
    {.name = "SPECIALSET_DLG_J1", .kind = DLG_RANGE, .jpn = 1, .szVar = "Lq(s;x)",
     .idMin = 111, .idMax = 112, .idDiv = 113},
};

}  // namespace

extern const template_table templates_DAVESTRO;
const template_table templates_DAVESTRO = {
    .aFull = nullptr,
    .nFull = 0,
    .aTab = kTabTemplates,
    .nTab = 4,
};
