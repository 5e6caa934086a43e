// Dialog templates: the About dialogs every program shows and the standard
// tabulation dialogs ("SPECIALSET_DLG..."), built from a few texts.
//
// The standard tabulation dialogs are built from the description: the kind
// and the identifiers of the range controls (`tab_desc::nDlgKind` and the
// three ids, or the mode's own `aModeDialog` entry), and the variable,
// which is the heading of the first .xls column of the mode (the
// tabulated input's symbol when that is empty). A program whose dialog
// differs lists its own templates in a `template_table` and points its
// description at it (`calculator_desc::pTemplates`). A template is found by
// name: first among the program's whole templates, then among its own
// tabulation templates, then the standard tabulation templates, then the
// shell's "ABOUT_DLG" / "ABOUT_DLG_J" with the program's title line.
//
// A program whose About dialog shows more than the title line writes its
// "ABOUT_DLG" / "ABOUT_DLG_J" whole (aFull), giving the further statics the
// identifiers of its `about.aStatic` texts, which the dialog fills in.
//
// Coordinates are dialog units. Every tabulation dialog is 140 units wide,
// opens at (30, 30) from the main window's client origin unless its texts
// say otherwise,
// captioned "Tabulation" ("表作成"), in "Helv" 8 (English) or
// "ＭＳ Ｐゴシック" 9 (Japanese), with OK (1) at (10, bottom) and the default
// button Cancel (2) at (80, bottom), both 50 x 15, bottom = height - 20.
#pragma once

#include <span>

#include "calculator_desc.h"
#include "platform.h"

// The texts and identifiers of one standard tabulation dialog.
//   range, fixed  "Minimum value of variable <v>:" (y 5), minimum edit (y 16),
//                 "Maximum value of variable <v>:" (y 32), maximum edit
//                 (y 43), "Number of equal spaced division:" (y 59),
//                 divisions list (y 70); height 110. The fixed dialog's
//                 procedure disables the two edits.
//   pq            as range, the two labels being statics 119 and 120 that the
//                 procedure writes, with a group box at (70, 66) holding the
//                 radio buttons 117 "p" and 118 "q".
//   list          "Minimum value of variable <v>:" (y 5), first-value list
//                 (y 16), "Number of items on a list:" (y 32), list-length
//                 list (y 43), "Note: The increment of <v> is 1." (y 65 or
//                 yNote); height 102.
//   span          "Minimum value of variable <v>:" (y 5), first-value list
//                 (y 16), "Maximum value of variable <v>:" (y 32), last-value
//                 list (y 43); height 85.
// Labels are 120 units wide in English, 90 in Japanese, 10 high.
struct tab_template_texts {
    const char *name;  // "SPECIALSET_DLG0", "SPECIALSET_DLG_J0", ...
    dlg_kind kind;
    int jpn;             // Japanese texts and font
    const char *szVar;   // the variable in the standard labels ("x")
    int idMin, idMax, idDiv;
    int cy;              // height; 0: the layout's own
    const char *szMinLabel;  // the first label; null: the layout's own
    const char *szDivLabel;  // the third label; null: the layout's own
    int yNote;               // list: the note's y; 0: 65
    std::span<const dialog_control> aExtra;  // further lines (hints, notes)
    int x, y;  // where it opens; 0, 0: (30, 30)
};

struct template_table {
    std::span<const dialog_template> aFull;  // templates written out whole
    std::span<const tab_template_texts> aTab;
};

// The tabulation template name of a mode: the description's, or
// "SPECIALSET_DLG<mode>" ("SPECIALSET_DLG_J<mode>" in Japanese).
const char *do_tab_template_name(int mode, int jpn);

// The template called name for the running program, or null. A template
// built from texts stays valid until the next look-up.
const dialog_template *do_find_template(const char *name);

// The standard labels of the tabulation dialogs.
#define TAB_LABEL_MIN_ENG "Minimum value of variable %s:"
#define TAB_LABEL_MAX_ENG "Maximum value of variable %s:"
#define TAB_LABEL_MIN_JPN "変数 %s の最小値:"
#define TAB_LABEL_MAX_JPN "変数 %s の最大値:"
