// DRUSKAVE's own tabulation dialogs: the range dialog of u in English and
// Japanese, its third label naming N and a line below the list that warns
// of the time many divisions take. The About dialogs are the shell's, with
// the program's title line.
#include "dialogs.h"

namespace {

const dialog_control kNoteEng[] = {
    {DCTL_STATIC, -1, "If setting 100<=N, it takes time.", 10, 89, 120, 10, 0},
};
const dialog_control kNoteJpn[] = {
    {DCTL_STATIC, -1, "100<=N とすると、時間がかかります.", 10, 91, 120, 10, 0},
};

const tab_template_texts kTabTemplates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_RANGE, .jpn = 0, .szVar = "u", .idMin = 112, .idMax = 113,
     .idDiv = 114, .cy = 125, .szDivLabel = "Number of equal spaced division (N):", .aExtra = kNoteEng},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_RANGE, .jpn = 1, .szVar = "u", .idMin = 112, .idMax = 113,
     .idDiv = 114, .cy = 127, .szDivLabel = "等分割数 (N):", .aExtra = kNoteJpn},
};

}  // namespace

extern const template_table templates_DRUSKAVE;
const template_table templates_DRUSKAVE = {
    .aTab = kTabTemplates,
};
