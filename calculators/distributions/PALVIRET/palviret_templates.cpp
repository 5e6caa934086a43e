// PALVIRET's own dialogs: the About dialogs, taller than the shell's by the
// version line and a group box with the ranges of the inputs (Close, ReadMe
// and the icon 38 units lower than in the standard dialog), and the question
// asked before a slow exact run. The tabulation dialogs are the standard
// fixed ones.
#include "dialogs.h"

namespace {

const dialog_control kAboutEng[] = {
    {DCTL_BUTTON, 1, "Close", 105, 113, 50, 15, DSTYLE_DEFAULT},
    {DCTL_BUTTON, 2, "ReadMe", 35, 113, 50, 15, 0},
    {DCTL_STATIC, -1, "Confidence Interval of Correlation Coefficient", 10, 7, 170, 10, DSTYLE_CENTER},
    {DCTL_STATIC, -1, "(V 1.05)", 10, 17, 170, 10, DSTYLE_CENTER},
    {DCTL_GROUP, -1, "Range of parameter values inputted", 10, 28, 170, 31, 0},
    {DCTL_STATIC, -1, "80 <= c < 100", 30, 38, 145, 8, 0},
    {DCTL_STATIC, -1, "-1 < r, rho < 1", 30, 47, 145, 8, 0},
    {DCTL_ICON, 108, "", 162, 110, 20, 20, 0},
};

const dialog_control kAboutJpn[] = {
    {DCTL_BUTTON, 1, "閉じる", 72, 113, 50, 15, DSTYLE_DEFAULT},
    {DCTL_BUTTON, 2, "使い方", 10, 113, 50, 15, 0},
    {DCTL_STATIC, -1, "相関係数の信頼区間", 10, 7, 134, 10, DSTYLE_CENTER},
    {DCTL_STATIC, -1, "(V 1.05)", 10, 17, 134, 10, DSTYLE_CENTER},
    {DCTL_GROUP, -1, "入力パラメータの範囲", 10, 28, 134, 31, 0},
    {DCTL_STATIC, -1, "80 <= c < 100", 30, 38, 110, 8, 0},
    {DCTL_STATIC, -1, "-1 < r, rho < 1", 30, 47, 110, 8, 0},
    {DCTL_ICON, 108, "", 129, 108, 20, 20, 0},
};

// Check box 112 is set by the program (bNeverAsk); No is the default.
const dialog_control kQuestionEng[] = {
    {DCTL_STATIC, -1,
     "It will take time to execute the calculation\nbecause of the present processing speed being slow.\n"
     "Do you continue?",
     10, 10, 135, 36, 0},
    {DCTL_CHECKBOX, 112, "Don't show the dialog while working.", 10, 50, 130, 12, 0},
    {DCTL_BUTTON, 1, "&Yes", 10, 74, 50, 15, 0},
    {DCTL_BUTTON, 2, "&No", 90, 74, 50, 15, DSTYLE_DEFAULT},
};

const dialog_control kQuestionJpn[] = {
    {DCTL_STATIC, -1, "現在の処理速度が遅いので、計算に時間がかかります.\n続けますか？", 10, 10, 112, 30, 0},
    {DCTL_CHECKBOX, 112, "稼動中はダイヤログを表示しない.", 10, 43, 112, 12, 0},
    {DCTL_BUTTON, 1, "はい(&Y)", 10, 68, 50, 15, 0},
    {DCTL_BUTTON, 2, "いいえ(&N)", 72, 68, 50, 15, DSTYLE_DEFAULT},
};

const dialog_template kFull[] = {
    {"ABOUT_DLG", "About", "Helv", 8, CHARSET_DEFAULT, 190, 135, kAboutEng, std::size(kAboutEng), 92, 49},
    {"ABOUT_DLG_J", "御案内", "ＭＳ Ｐゴシック", 9, CHARSET_SHIFTJIS, 154, 135, kAboutJpn, std::size(kAboutJpn), 82, 54},
    {"QUESTION_DLG", "Question", "Helv", 8, CHARSET_DEFAULT, 150, 96, kQuestionEng, std::size(kQuestionEng)},
    {"QUESTION_DLG_J", "質問", "ＭＳ Ｐゴシック", 9, CHARSET_SHIFTJIS, 132, 90, kQuestionJpn, std::size(kQuestionJpn)},
};

}  // namespace

extern const template_table templates_PALVIRET;
const template_table templates_PALVIRET = {
    .aFull = kFull,
};
