// The dialog layout both backends apply: where a static's text breaks, and
// how a label widens and a note makes room for itself. The measure counts a
// Latin character 1 unit and any other 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_layout.h"

namespace {

int units(const std::string &t)
{
    int n = 0;
    for (unsigned char c : t)
        if (c < 0x80)
            n += 1;
        else if ((c & 0xC0) != 0x80)
            n += 2;
    return n;
}

TEST(DialogLayout, WhereALineBreaks)
{
    const struct {
        const char *text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        // At blanks only in a Latin text; the blank at a break dropped.
        {"Number of equal spaced division:", 14, {"Number of", "equal spaced", "division:"}},
        // Between any two characters of a Japanese text, a closing mark
        // kept with the character before it.
        {"時間がかかります。", 8, {"時間がか", "かりま", "す。"}},
        {"計算を使わない場合、時間", 12, {"計算を使わな", "い場合、時間"}},
        {"漸化式、計算", 6, {"漸化", "式、計", "算"}},
        // A Latin word within Japanese stays whole; a word wider than the
        // line breaks between its characters.
        {"変数 P<upper> の最小値:", 11, {"変数", "P<upper> の", "最小値:"}},
        {"[s(min)]", 5, {"[s(mi", "n)]"}},
        // A line break of the text.
        {"a b\nc", 10, {"a b", "c"}},
        // A last line of fewer than three characters (closing marks not
        // counted) is avoided by breaking earlier, where as many lines do.
        {"100<=N とすると、時間がかかります.", 31, {"100<=N とすると、時間がかか", "ります."}},
        {"the value is x.", 13, {"the value", "is x."}},
        {"the value is x.", 15, {"the value is x."}},
        // A bracketed formula is never broken: the line breaks before it.
        {"0 < P < 1.0 [Xsq分布, F分布]", 20, {"0 < P < 1.0", "[Xsq分布, F分布]"}},
        {"s [ s(max) <= min(s,M) ]", 23, {"s", "[ s(max) <= min(s,M) ]"}},
        // An indent starts every line its text wraps into.
        {"定義は次です.\n   b(x,p,q) = B(p,q) - B(x,p,q)", 20,
         {"定義は次です.", "   b(x,p,q) = B(p,q)", "   - B(x,p,q)"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wrap_text(c.text, c.width, units), c.lines) << c.text;
}

// A note needing more lines than its rectangle holds grows downward,
// moving the buttons and the dialog; a group frame around it grows with
// it; a label ending in ":" widens to one line and the dialog grows to the
// right, keeping a margin of 10 units.
TEST(DialogLayout, NotesGrowDownwardLabelsWiden)
{
    const dialog_control controls[] = {
        {DCTL_STATIC, -1, "変数 s の最小値 [s(min)]:", 10, 5, 20, 10, 0},
        {DCTL_GROUP, -1, "", 5, 20, 130, 40, 0},
        {DCTL_STATIC, 7, "", 10, 30, 20, 20, 0},
        {DCTL_BUTTON, 1, "OK", 10, 70, 50, 15, 0},
    };
    const dialog_template tpl{"T", "", "Helv", 8, 0, 140, 90, controls, 4};
    const laid_out_dialog laid = lay_out_dialog(tpl, units, 10, 10, [](int id) -> const char * {
        return id == 7 ? "時間がかかります。時間がかかります。時間です。" : nullptr;
    });
    ASSERT_EQ(laid.controls.size(), 4u);
    EXPECT_EQ(laid.controls[0].cx, units("変数 s の最小値 [s(min)]:"));
    EXPECT_EQ(laid.lines[0].size(), 1u);
    EXPECT_EQ(laid.lines[2], (std::vector<std::string>{"時間がかかります。", "時間がかかります。", "時間です。"}));
    EXPECT_EQ(laid.controls[2].cx, 20);
    EXPECT_EQ(laid.controls[2].cy, 30);
    EXPECT_EQ(laid.controls[1].cy, 50);
    EXPECT_EQ(laid.controls[3].y, 80);
    EXPECT_EQ(laid.tpl.cy, 100);
    EXPECT_EQ(laid.tpl.cx, 140);
    EXPECT_EQ(laid.tpl.controls, laid.controls.data());

    // The same label 150 units wide: the dialog grows to 10 + 150 + 10.
    dialog_control wide[] = {{DCTL_STATIC, -1, nullptr, 10, 5, 20, 10, 0}};
    const std::string label(150, 'x');
    const std::string text = label + ":";
    wide[0].text = text.c_str();
    const dialog_template tw{"W", "", "Helv", 8, 0, 140, 40, wide, 1};
    const laid_out_dialog lw = lay_out_dialog(tw, units, 10, 10);
    EXPECT_EQ(lw.controls[0].cx, 151);
    EXPECT_EQ(lw.tpl.cx, 171);
    EXPECT_EQ(lw.tpl.cy, 40);
}

// A note holding a bracketed formula wider than the note widens to the
// formula, on one line, and the dialog grows to the right to keep its
// 10-unit margin.
TEST(DialogLayout, NotesWidenToTheirFormula)
{
    const dialog_control controls[] = {
        {DCTL_STATIC, -1, "[ s(max) <= min(s+L-1,M+N,M+n) ]", 20, 70, 20, 10, 0},
        {DCTL_BUTTON, 1, "OK", 10, 90, 50, 15, 0},
    };
    const dialog_template tpl{"T", "", "Helv", 8, 0, 40, 110, controls, 2};
    const laid_out_dialog laid = lay_out_dialog(tpl, units, 10, 10);
    const int formula = units("[ s(max) <= min(s+L-1,M+N,M+n) ]");
    EXPECT_EQ(laid.controls[0].cx, formula);
    EXPECT_EQ(laid.lines[0], (std::vector<std::string>{"[ s(max) <= min(s+L-1,M+N,M+n) ]"}));
    EXPECT_EQ(laid.controls[0].cy, 10);
    EXPECT_EQ(laid.controls[1].y, 90);
    EXPECT_EQ(laid.tpl.cx, 20 + formula + 10);
    EXPECT_EQ(laid.tpl.cy, 110);
}

// A note the template draws on one line (less than two lines high, one
// line of text) keeps it, wider than its rectangle: it widens to its text,
// a group frame around it keeps the room it left on the right, the dialog
// keeps its margin beyond the frame, and a centred title that spanned the
// dialog spans the wider one. A note of two lines' height wraps as before.
TEST(DialogLayout, OneLineNotesWiden)
{
    const dialog_control controls[] = {
        {DCTL_STATIC, -1, "統計量の計算", 10, 7, 134, 13, DSTYLE_CENTER},
        {DCTL_GROUP, -1, "入力パラメータの範囲", 10, 20, 134, 50, 0},
        {DCTL_STATIC, -1, "0 < P<upper> < 1.0 [Xsq分布, F分布]、入力パラメータの範囲は、この行に書いたとおりとなっています. 以上のとおりです.",
         30, 57, 110, 8, 0},
        {DCTL_STATIC, -1, "100<=N とすると、時間がかかります.", 10, 75, 31, 8, 0},
        {DCTL_STATIC, -1, "100<=N とすると、時間がかかります.", 10, 85, 31, 16, 0},
        {DCTL_BUTTON, 1, "OK", 10, 125, 50, 15, 0},
    };
    const dialog_template tpl{"A", "", "Helv", 8, 0, 154, 147, controls, 6};
    const laid_out_dialog laid = lay_out_dialog(tpl, units, 8, 10);
    const int note = units(controls[2].text);
    EXPECT_EQ(laid.lines[2].size(), 1u);
    EXPECT_EQ(laid.controls[2].cx, note);
    EXPECT_EQ(laid.controls[2].cy, 8);
    EXPECT_EQ(laid.controls[1].cx, 30 + note + 4 - 10);
    EXPECT_EQ(laid.tpl.cx, 30 + note + 4 + 10);
    EXPECT_EQ(laid.controls[0].cx, laid.tpl.cx - 20);
    EXPECT_EQ(laid.lines[3], (std::vector<std::string>{"100<=N とすると、時間がかかります."}));
    EXPECT_EQ(laid.controls[3].cx, units(controls[3].text));
    EXPECT_EQ(laid.lines[4], (std::vector<std::string>{"100<=N とすると、時間がかか", "ります."}));
    EXPECT_EQ(laid.controls[4].cx, 31);
    EXPECT_EQ(laid.controls[5].y, 125);
    EXPECT_EQ(laid.tpl.cy, 147);
}

}  // namespace
