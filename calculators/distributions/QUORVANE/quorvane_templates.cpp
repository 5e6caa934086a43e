// QUORVANE's About dialogs: taller than the shell's by a group box with the
// ranges of the inputs; Close, ReadMe and the icon sit 50 units lower than
// in the standard dialog. The tabulation dialogs are the standard ones.
#include "dialogs.h"

namespace {

const dialog_control kAboutEng[] = {
    {DCTL_BUTTON, 1, "Close", 105, 125, 50, 15, DSTYLE_DEFAULT},
    {DCTL_BUTTON, 2, "ReadMe", 35, 125, 50, 15, 0},
    {DCTL_STATIC, -1, "Calculation of Statistic [II]  (V 1.02)", 10, 7, 170, 13, DSTYLE_CENTER},
    {DCTL_GROUP, -1, "Range of parameter values inputted", 10, 20, 170, 50, 0},
    {DCTL_STATIC, -1, "0 <= t, Xsq, F <= 1000", 30, 30, 145, 8, 0},
    {DCTL_STATIC, -1, "0 <= lambda <= 100", 30, 39, 145, 8, 0},
    {DCTL_STATIC, -1, "0 < P<upper> < 0.5 [t-distribution]", 30, 48, 145, 8, 0},
    {DCTL_STATIC, -1, "0 < P<upper> < 1.0 [Xsq or F distribution]", 30, 57, 145, 8, 0},
    {DCTL_ICON, 108, "", 162, 122, 20, 20, 0},
};

const dialog_control kAboutJpn[] = {
    {DCTL_BUTTON, 1, "閉じる", 72, 125, 50, 15, DSTYLE_DEFAULT},
    {DCTL_BUTTON, 2, "使い方", 10, 125, 50, 15, 0},
    {DCTL_STATIC, -1, "統計量の計算 [II]  (V 1.02)", 10, 7, 134, 13, DSTYLE_CENTER},
    {DCTL_GROUP, -1, "入力パラメータの範囲", 10, 20, 134, 50, 0},
    {DCTL_STATIC, -1, "0 <= t, Xsq, F <= 1000", 30, 30, 110, 8, 0},
    {DCTL_STATIC, -1, "0 <= lambda <= 100", 30, 39, 110, 8, 0},
    {DCTL_STATIC, -1, "0 < P<upper> < 0.5 [t-分布]", 30, 48, 110, 8, 0},
    {DCTL_STATIC, -1, "0 < P<upper> < 1.0 [Xsq分布, F分布]", 30, 57, 110, 8, 0},
    {DCTL_ICON, 108, "", 129, 120, 20, 20, 0},
};

const dialog_template kFull[] = {
    {"ABOUT_DLG", "About", "Helv", 8, CHARSET_DEFAULT, 190, 147, kAboutEng, std::size(kAboutEng), 92, 49},
    {"ABOUT_DLG_J", "御案内", "ＭＳ Ｐゴシック", 9, CHARSET_SHIFTJIS, 154, 147, kAboutJpn, std::size(kAboutJpn), 82, 54},
};

}  // namespace

extern const template_table templates_QUORVANE;
const template_table templates_QUORVANE = {
    .aFull = kFull,
};
