// ZELMORIC's About dialogs: taller than the shell's by a note that defines
// b(x,p,q); Close, ReadMe and the icon sit 20 units lower than in the
// standard dialog. The tabulation dialogs are the standard ones.
#include "dialogs.h"

namespace {

const dialog_control kAboutEng[] = {
    {DCTL_BUTTON, 1, "Close", 105, 95, 50, 15, DSTYLE_DEFAULT},
    {DCTL_BUTTON, 2, "ReadMe", 35, 95, 50, 15, 0},
    {DCTL_STATIC, -1, "Beta Function (V 1.04)", 10, 7, 170, 13, DSTYLE_CENTER},
    {DCTL_STATIC, -1, "In this application software, b(x,p,q) is defined as\n   b(x,p,q) = B(p,q) - B(x,p,q).", 10,
     22, 170, 18, 0},
    {DCTL_ICON, 108, "", 162, 92, 20, 20, 0},
};

const dialog_control kAboutJpn[] = {
    {DCTL_BUTTON, 1, "閉じる", 72, 95, 50, 15, DSTYLE_DEFAULT},
    {DCTL_BUTTON, 2, "使い方", 10, 95, 50, 15, 0},
    {DCTL_STATIC, -1, "ベータ関数 (V 1.04)", 10, 7, 134, 13, DSTYLE_CENTER},
    {DCTL_STATIC, -1, "本ソフトウェアーで、b(x,p,q) の定義は次です.\n   b(x,p,q) = B(p,q) - B(x,p,q)", 10, 21, 134, 20,
     0},
    {DCTL_ICON, 108, "", 129, 90, 20, 20, 0},
};

const dialog_template kFull[] = {
    {"ABOUT_DLG", "About", "Helv", 8, CHARSET_DEFAULT, 190, 117, kAboutEng, std::size(kAboutEng), 92, 49},
    {"ABOUT_DLG_J", "御案内", "ＭＳ Ｐゴシック", 9, CHARSET_SHIFTJIS, 154, 117, kAboutJpn, std::size(kAboutJpn), 82, 54},
};

}  // namespace

extern const template_table templates_ZELMORIC;
const template_table templates_ZELMORIC = {
    .aFull = kFull,
};
