// UVARNELL's own tabulation dialogs: the range dialog of h in English
// and Japanese, taller than the standard one by the line that warns of the
// time a large number of divisions takes. The About dialogs are the shell's,
// with the program's title line.
#include "dialogs.h"

namespace {

const dialog_control kNoteEng[] = {
    {DCTL_STATIC, -1, "If D is large, it takes time.", 10, 89, 120, 10, 0},
};
const dialog_control kNoteJpn[] = {
    {DCTL_STATIC, -1, "D が大きいと、時間がかかります.", 10, 90, 120, 10, 0},
};

const tab_template_texts kTabTemplates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_RANGE, .jpn = 0, .szVar = "h",
     .idMin = 111, .idMax = 112, .idDiv = 113, .cy = 124,
     .szDivLabel = "Number of equal spaced division (D):", .aExtra = kNoteEng},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_RANGE, .jpn = 1, .szVar = "h",
     .idMin = 111, .idMax = 112, .idDiv = 113, .cy = 125,
     .szDivLabel = "等分割数 (D):", .aExtra = kNoteJpn},
};

}  // namespace

extern const template_table templates_UVARNELL;
const template_table templates_UVARNELL = {
    .aTab = kTabTemplates,
};
