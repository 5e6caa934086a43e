/*
 * Builds dialog templates on request. do_find_template looks a name up in the program's whole
 * templates, then its text-described tabulation templates, then the standard tabulation templates
 * derived from the description, then the two About dialogs. Every template built from texts is
 * assembled in the single static g_built. Each build resets g_built, so a returned template, and
 * the labels its controls point into, are valid only until the next build. do_tab_template_name
 * keeps its generated names in separate static buffers, so those stay valid across calls.
 */
#include "dialogs.h"

#include <cstdio>
#include <cstring>

#include "shell_state.h"

namespace {

// Cap on controls per built template; add and the extras loop drop anything past it rather than
// overrun the array.
constexpr int MAX_BUILT_CONTROLS = 32;
constexpr int LABEL_SIZE = 80;

// The one template built from texts at a time (dialogs are modal).
struct built_template {
    dialog_control controls[MAX_BUILT_CONTROLS];
    // Slot 0 holds the formatted minimum label, slot 1 the maximum label, slot 2 the list note;
    // controls keep pointers into these, so they must live in g_built and not on the stack.
    char labels[3][LABEL_SIZE];
    dialog_template tpl;
    int n;
};
built_template g_built;

void add(built_template &b, dlg_ctl_kind kind, int id, const char *text, int x, int y, int cx,
         int cy, unsigned style)
{
    // A full array silently ignores further controls; nControls later reports only those kept.
    if (b.n < MAX_BUILT_CONTROLS)
        b.controls[b.n++] = {kind, id, text, x, y, cx, cy, style};
}

// Japanese dialogs get the Shift-JIS charset and height 9; all others get the default charset and
// height 8.
void set_font(dialog_template &tpl, int jpn)
{
    tpl.font_face = jpn ? "ＭＳ Ｐゴシック" : "Helv";
    tpl.font_height = jpn ? 9 : 8;
    tpl.charset = jpn ? CHARSET_SHIFTJIS : CHARSET_DEFAULT;
}

const char *label(built_template &b, int slot, const char *pattern, const char *var)
{
    // A null variable is formatted as "" so the %s never receives null; output longer than 79
    // characters is truncated.
    std::snprintf(b.labels[slot], LABEL_SIZE, pattern, var ? var : "");
    return b.labels[slot];
}

const dialog_template &build_tabulation(const tab_template_texts &t)
{
    built_template &b = g_built;
    b.n = 0;
    const int jpn = t.jpn;
    const int wLabel = jpn ? 90 : 120;
    int cy = t.cy;
    // Height 0 picks the layout's own: list 102, span 85, the others 110; for list the buttons
    // then sit at y 82.
    if (cy == 0)
        cy = t.kind == DLG_LIST ? 102 : t.kind == DLG_SPAN ? 85 : 110;

    const char *szMin =
        t.szMinLabel ? t.szMinLabel : label(b, 0, jpn ? TAB_LABEL_MIN_JPN : TAB_LABEL_MIN_ENG, t.szVar);
    // Formatted for every kind, though only range, fixed and span place it.
    const char *szMax = label(b, 1, jpn ? TAB_LABEL_MAX_JPN : TAB_LABEL_MAX_ENG, t.szVar);
    switch (t.kind) {
    case DLG_RANGE:
    case DLG_FIXED:
    case DLG_PQ: {
        const char *szDiv = t.szDivLabel ? t.szDivLabel : jpn ? "等分割数:" : "Number of equal spaced division:";
        if (t.kind == DLG_PQ) {
            // The pq labels start empty because the dialog procedure writes statics 119 and 120
            // itself.
            add(b, DCTL_STATIC, 119, "", 10, 5, wLabel, 10, 0);
        } else {
            add(b, DCTL_STATIC, -1, szMin, 10, 5, wLabel, 10, 0);
        }
        add(b, DCTL_EDIT, t.idMin, "", 10, 16, 70, 12, DSTYLE_BORDER);
        if (t.kind == DLG_PQ) {
            add(b, DCTL_STATIC, 120, "", 10, 32, wLabel, 10, 0);
        } else {
            add(b, DCTL_STATIC, -1, szMax, 10, 32, wLabel, 10, 0);
        }
        add(b, DCTL_EDIT, t.idMax, "", 10, 43, 70, 12, DSTYLE_BORDER);
        add(b, DCTL_STATIC, -1, szDiv, 10, 59, wLabel, 10, 0);
        // The combo's height of 100 includes its drop-down list.
        add(b, DCTL_COMBO, t.idDiv, "", 10, 70, 50, 100, 0);
        if (t.kind == DLG_PQ) {
            add(b, DCTL_GROUP, -1, "", 70, 66, 60, 18, 0);
            add(b, DCTL_RADIO, 117, "p", 80, 72, 19, 10, 0);
            add(b, DCTL_RADIO, 118, "q", 103, 72, 19, 10, 0);
        }
        break;
    }
    case DLG_LIST: {
        const char *szDiv = t.szDivLabel ? t.szDivLabel : jpn ? "表の項目数:" : "Number of items on a list:";
        add(b, DCTL_STATIC, -1, szMin, 10, 5, wLabel, 10, 0);
        add(b, DCTL_COMBO, t.idMin, "", 10, 16, 50, 100, 0);
        add(b, DCTL_STATIC, -1, szDiv, 10, 32, wLabel, 10, 0);
        add(b, DCTL_COMBO, t.idDiv, "", 10, 43, 50, 100, 0);
        const char *szNote =
            label(b, 2, jpn ? "注：%s の増加量は 1." : "Note: The increment of %s is 1.", t.szVar);
        add(b, DCTL_STATIC, -1, szNote, 10, t.yNote ? t.yNote : 65, wLabel, 10, 0);
        break;
    }
    case DLG_SPAN:
        add(b, DCTL_STATIC, -1, szMin, 10, 5, wLabel, 10, 0);
        add(b, DCTL_COMBO, t.idMin, "", 10, 16, 50, 100, 0);
        add(b, DCTL_STATIC, -1, szMax, 10, 32, wLabel, 10, 0);
        add(b, DCTL_COMBO, t.idMax, "", 10, 43, 50, 100, 0);
        break;
    case DLG_NONE:
        break;
    }
    // Extra controls follow the layout's controls and precede OK and Cancel, all under the same
    // cap.
    for (int i = 0; i < std::ssize(t.aExtra); i++)
        if (b.n < MAX_BUILT_CONTROLS)
            b.controls[b.n++] = t.aExtra[i];
    add(b, DCTL_BUTTON, DLG_ID_OK, "OK", 10, cy - 20, 50, 15, 0);
    add(b, DCTL_BUTTON, DLG_ID_CANCEL, jpn ? "ｷｬﾝｾﾙ" : "Cancel", 80, cy - 20, 50, 15, DSTYLE_DEFAULT);

    b.tpl.name = t.name;
    // Both coordinates zero means the default (30, 30); any nonzero coordinate keeps both, so (0,
    // 40) opens at x 0, y 40.
    b.tpl.x = t.x || t.y ? t.x : 30;
    b.tpl.y = t.x || t.y ? t.y : 30;
    b.tpl.caption = jpn ? "表作成" : "Tabulation";
    set_font(b.tpl, jpn);
    b.tpl.cx = 140;
    b.tpl.cy = cy;
    b.tpl.controls = b.controls;
    b.tpl.nControls = b.n;
    return b.tpl;
}

// "ABOUT_DLG" / "ABOUT_DLG_J": the title line, "Close" (1, the default
// button), "ReadMe" (2) and the program's icon (108 unless it names another),
// at the program's position or (92, 49) / (82, 54).
const dialog_template &build_about(int jpn)
{
    built_template &b = g_built;
    b.n = 0;
    const char *title = jpn ? g_desc->about.ltTitleLine.jpn : g_desc->about.ltTitleLine.eng;
    // A missing title line becomes an empty static rather than a null text.
    if (!title)
        title = "";
    const int icon = g_desc->about.idIcon ? g_desc->about.idIcon : 108;
    if (jpn) {
        add(b, DCTL_BUTTON, 1, "閉じる", 72, 75, 50, 15, DSTYLE_DEFAULT);
        add(b, DCTL_BUTTON, 2, "使い方", 10, 75, 50, 15, 0);
        add(b, DCTL_STATIC, -1, title, 10, 7, 134, 13, DSTYLE_CENTER);
        add(b, DCTL_ICON, icon, "", 129, 70, 20, 20, 0);
        b.tpl.name = "ABOUT_DLG_J";
        b.tpl.caption = "御案内";
        b.tpl.cx = 154;
    } else {
        add(b, DCTL_BUTTON, 1, "Close", 105, 75, 50, 15, DSTYLE_DEFAULT);
        add(b, DCTL_BUTTON, 2, "ReadMe", 35, 75, 50, 15, 0);
        add(b, DCTL_STATIC, -1, title, 10, 7, 170, 13, DSTYLE_CENTER);
        add(b, DCTL_ICON, icon, "", 162, 72, 20, 20, 0);
        b.tpl.name = "ABOUT_DLG";
        b.tpl.caption = "About";
        b.tpl.cx = 190;
    }
    // Entry 0 is the English position, entry 1 the Japanese; (0, 0) means the built-in default.
    const point at = g_desc->about.aptDialog[jpn ? 1 : 0];
    b.tpl.x = at.x || at.y ? at.x : jpn ? 82 : 92;
    b.tpl.y = at.x || at.y ? at.y : jpn ? 54 : 49;
    set_font(b.tpl, jpn);
    b.tpl.cy = 97;
    b.tpl.controls = b.controls;
    b.tpl.nControls = b.n;
    return b.tpl;
}

// The variable a standard tabulation dialog names in mode m: the
// description's own (szDlgVariable), or the heading of
// the .xls file's first column (the tabulated variable) without its leading
// blanks, or the tabulated input's symbol.
const char *tab_variable(const tab_desc &t, int m)
{
    // The description's own name wins; a heading of "  x" yields "x". An all-blank heading falls
    // through to the input's symbol, and an out-of-range input index yields "".
    if (t.szDlgVariable)
        return t.szDlgVariable;
    if (const char *column = t.aszXlsColumns[m][0]) {
        while (*column == ' ')
            column++;
        if (*column)
            return column;
    }
    const int i = t.aiTabInput[m];
    return i >= 0 && i < std::ssize(g_desc->aInput) ? g_desc->aInput[i].szSymbol : "";
}

// The standard tabulation dialog of the description called name, if name is
// the template name of one of its modes.
bool standard_tab_texts(const char *name, tab_template_texts &out)
{
    const tab_desc *t = g_desc->tabInfo;
    // Without tabulation info the description has no standard tabulation dialogs.
    if (!t)
        return false;
    for (int m = 0; m < MAX_MODES; m++)
        for (int jpn = 0; jpn < 2; jpn++) {
            // Both languages of every mode are compared; the first match decides, and a matching
            // mode of kind DLG_NONE ends the search with false.
            if (std::strcmp(do_tab_template_name(m, jpn), name) != 0)
                continue;
            const tab_dialog_desc dlg = do_tab_dialog_of(m);
            if (dlg.nDlgKind == DLG_NONE)
                return false;
            // Zeroing first leaves cy, the label overrides, yNote, the extras and the position at
            // 0 or null, so build_tabulation applies every layout default.
            out = {};
            out.name = name;
            out.kind = dlg.nDlgKind;
            out.jpn = jpn;
            out.szVar = tab_variable(*t, m);
            out.idMin = dlg.idTabMin;
            out.idMax = dlg.idTabMax;
            out.idDiv = dlg.idTabDivisions;
            return true;
        }
    return false;
}

}  // namespace

const char *do_tab_template_name(int mode, int jpn)
{
    // One buffer per language and mode, so a name returned for one mode is not overwritten by a
    // call for another.
    static char names[2][MAX_MODES][24];
    const tab_desc *t = g_desc ? g_desc->tabInfo : nullptr;
    if (mode < 0 || mode >= MAX_MODES)
        return "";
    if (t) {
        const char *own = jpn ? t->altDlgTemplate[mode].jpn : t->altDlgTemplate[mode].eng;
        if (own)
            return own;
    }
    char *name = names[jpn ? 1 : 0][mode];
    std::snprintf(name, sizeof names[0][0], jpn ? "SPECIALSET_DLG_J%d" : "SPECIALSET_DLG%d", mode);
    return name;
}

const dialog_template *do_find_template(const char *name)
{
    // Without a name or a description there is nothing to look up.
    if (!name || !g_desc)
        return nullptr;
    if (const template_table *table = g_desc->pTemplates) {
        for (int i = 0; i < std::ssize(table->aFull); i++)
            if (std::strcmp(table->aFull[i].name, name) == 0)
                return &table->aFull[i];
        for (int i = 0; i < std::ssize(table->aTab); i++)
            if (std::strcmp(table->aTab[i].name, name) == 0)
                return &build_tabulation(table->aTab[i]);
    }
    tab_template_texts standard;
    if (standard_tab_texts(name, standard))
        return &build_tabulation(standard);
    if (std::strcmp(name, "ABOUT_DLG") == 0)
        return &build_about(0);
    if (std::strcmp(name, "ABOUT_DLG_J") == 0)
        return &build_about(1);
    return nullptr;
}
