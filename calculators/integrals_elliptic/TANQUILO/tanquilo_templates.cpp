// TANQUILO's own tabulation dialogs: the range dialog of x in English and
// Japanese, taller than the standard one by the line that warns of the time
// a non-integer s takes, and opening higher, at (30, 15). The About dialogs are the shell's, with the
// program's title line.
#include "dialogs.h"

namespace {

const dialog_control kNoteEng[] = {
    {DCTL_STATIC, -1, "If s is not an integer, it takes time.", 10, 90, 120, 10, 0},
};
const dialog_control kNoteJpn[] = {
    {DCTL_STATIC, -1, "s が 整数 でない時、時間がかかります.", 9, 90, 123, 10, 0},
};

const tab_template_texts kTabTemplates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_RANGE, .jpn = 0, .szVar = "x",
     .idMin = 110, .idMax = 111, .idDiv = 112, .cy = 125, .aExtra = kNoteEng,
     .x = 30, .y = 15},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_RANGE, .jpn = 1, .szVar = "x",
     .idMin = 110, .idMax = 111, .idDiv = 112, .cy = 125, .aExtra = kNoteJpn,
     .x = 30, .y = 15},
};

}  // namespace

extern const template_table templates_TANQUILO;
const template_table templates_TANQUILO = {
    .aTab = kTabTemplates,
};
