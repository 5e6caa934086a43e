// TORMIVEX's tabulation dialog: the span of n from two lists, taller than
// the standard span dialog by the note on the time the integral method
// takes. The About dialogs are the shell's, with the program's title line.
#include "dialogs.h"

namespace {

const dialog_control kNoteEng[] = {
    {DCTL_STATIC, -1, "If the calculation by recursion is not applied, it takes a lot of time.", 10, 62, 120,
     20, 0},
};
const dialog_control kNoteJpn[] = {
    {DCTL_STATIC, -1, "漸化式による計算を使わない場合、時間が永くかかります.", 10, 62, 120, 20, 0},
};

const tab_template_texts kTabTemplates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_SPAN, .jpn = 0, .szVar = "n", .idMin = 112, .idMax = 113,
     .cy = 110, .aExtra = kNoteEng},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_SPAN, .jpn = 1, .szVar = "n", .idMin = 112, .idMax = 113,
     .cy = 110, .aExtra = kNoteJpn},
};

}  // namespace

extern const template_table templates_TORMIVEX;
const template_table templates_TORMIVEX = {
    .aTab = kTabTemplates,
};
