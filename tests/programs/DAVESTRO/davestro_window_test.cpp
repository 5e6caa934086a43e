// DAVESTRO's window on the headless backend: controls and their places, the
// formula with its own superscript -1 and the range line of each mode, the
// labels beside the edits, and the dialog templates. Text extents are the
// headless canvas's (an ASCII character half the font height wide, any other
// character the full height).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "window.h"
#include "window_fixture.h"

extern const calculator_desc desc_DAVESTRO;

namespace {

class DavestroWindow : public HeadlessWindowTest {
protected:
    DavestroWindow() : HeadlessWindowTest(desc_DAVESTRO) {}
    // A new program in the given language, in mode 1 when percentage.
    void open(const char *locale, int percentage)
    {
        ASSERT_TRUE(HeadlessWindowTest::open(locale));
        if (percentage) {
            // Back to mode 0 first: the flag outlives a window.
            if (hp->control(108)->check == 0) {
                ASSERT_TRUE(hp->click(108));
            }
        } else if (hp->control(108)->check) {
            ASSERT_TRUE(hp->click(108));
        }
    }
};

TEST_F(DavestroWindow, ControlsInTheirPlaces)
{
    ASSERT_NO_FATAL_FAILURE(open("C", 0));
    EXPECT_EQ(hp->title(), "Lognormal Distribution Integral");
    EXPECT_EQ(hp->win_cx(), 371);
    EXPECT_EQ(hp->win_cy(), 19 + 211);
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {
        {101, {30, 79, 85, 20}, "", 0},          {102, {170, 79, 85, 20}, "", 0},
        {103, {18, 123, 105, 20}, "", 0},        {104, {278, 69, 70, 20}, "About", 0},
        {105, {278, 96, 70, 20}, "Save", 0},     {106, {278, 123, 70, 20}, "Exit", 0},
        {107, {248, 150, 100, 20}, "Calculation", 0}, {108, {15, 152, 16, 16}, "", 0},
        {110, {248, 177, 100, 20}, "Tabulation", 0},
    }));
    EXPECT_EQ(hp->control(109), nullptr);
    EXPECT_FALSE(hp->control(103)->enabled);
    EXPECT_EQ(hp->control(101)->limit, 9);
    EXPECT_EQ(hp->control(102)->limit, 9);
    EXPECT_EQ(hp->focus(), 101);
}

TEST_F(DavestroWindow, JapaneseTitleAndButtons)
{
    ASSERT_NO_FATAL_FAILURE(open("ja_JP.UTF-8", 0));
    EXPECT_EQ(hp->title(), "対数正規分布積分");
    EXPECT_EQ(hp->text_of(104), "御案内");
    EXPECT_EQ(hp->text_of(107), "計算実行");
    EXPECT_EQ(hp->text_of(110), "表作成");
}

struct paint_case {
    const char *locale;
    int mode;
    std::vector<std::string> lines;
};

// In "Helv" 16/700 a character is 8 pixels wide and the text 16 high, so
// c = 8 and W("Lq(s;x) =  ") = 88.
const std::string kFormulaFont = "Helv 16/700/0 #000000 on #c0c0c0 opaque ";
const std::string kEn = "Helv 12/400/0 #000000 on #c0c0c0 opaque ";
const std::string kJa = "ＭＳ Ｐゴシック 12/400/128 #000000 on #c0c0c0 opaque ";

TEST_F(DavestroWindow, FormulaLabelsAndRangeLineByModeAndLanguage)
{
    const paint_case cases[] = {
        {"C", 0,
         {"fill (29,53,255,70) #c0c0c0",
          "text \"Lq(s;x) =    ( t s           )   exp( - [ln(t)]  / ( 2 s  ) ) dt\" " +
              kFormulaFont + "(15,20,527,36) left/vcenter",
          "text \"[ 0.1 <= s <= 1 ; 0 <= x <= 1000 ]\" " + kFormulaFont +
              "(30,54,302,70) left/vcenter",
          // the integral sign at (W + 15, c + 20), infinity at (W + 22, c + 3),
          // the lower limit x at (W + 18, c + 30)
          "line (103,10)-", "arc (110,8,116,13)", "arc (115,8,121,13)",
          "text \"x\" Helv 12/400/0 #000000 on #c0c0c0 opaque (106,38,112,50) left/vcenter",
          // the superscript -1 at (W("...)") + 13, 20) = (253, 20)
          "line (255,22)-(258,22) 1px #000000", "pixel (259,20) #000000",
          "line (260,19)-(260,26) 1px #000000",
          "fill (17,100,59,122) #c0c0c0", "fill (124,78,166,100) #c0c0c0",
          "text \"s:\" " + kEn + "(10,79,25,99) right/vcenter",
          "text \"x:\" " + kEn + "(125,79,165,99) right/vcenter",
          // "Lq(s;x):" is 48 pixels wide in the headless font: its 40-pixel
          // rectangles grow to fit, to the right when left-aligned, to the left
          // when right-aligned
          "text \"Lq(s;x):\" " + kEn + "(18,100,66,120) left/bottom",
          "text \"Percentage point calculation\" Helv 12/700/0 #000000 on #c0c0c0 opaque "
          "(35,150,203,170) left/vcenter"}},
        {"C", 1,
         {"text \"[ 0.1 <= s <= 1 ; 0 < Lq(s:x) <= 1 ]\" " + kFormulaFont +
              "(30,54,318,70) left/vcenter",
          "text \"Lq(s;x):\" " + kEn + "(117,79,165,99) right/vcenter",
          "text \"x:\" " + kEn + "(18,100,58,120) left/bottom"}},
        {"ja_JP.UTF-8", 0,
         {"text \"s:\" " + kJa + "(10,79,25,99) right/vcenter",
          "text \"x:\" " + kJa + "(125,79,165,99) right/vcenter",
          "text \"Lq(s;x):\" " + kJa + "(18,100,66,120) left/bottom",
          "text \"パーセント点の計算\" ＭＳ Ｐゴシック 12/700/128 #000000 on #c0c0c0 opaque "
          "(35,150,143,170) left/vcenter",
          // the formula keeps "Helv"
          "text \"[ 0.1 <= s <= 1 ; 0 <= x <= 1000 ]\" " + kFormulaFont +
              "(30,54,302,70) left/vcenter"}},
        {"ja_JP.UTF-8", 1,
         {"text \"Lq(s;x):\" " + kJa + "(117,79,165,99) right/vcenter",
          "text \"x:\" " + kJa + "(18,100,58,120) left/bottom"}},
    };
    for (const paint_case &c : cases) {
        ASSERT_NO_FATAL_FAILURE(open(c.locale, c.mode));
        expect_painted(*hp, c.lines, std::string(c.locale) + " mode " + std::to_string(c.mode));
    }
}

TEST_F(DavestroWindow, DialogTemplates)
{
    const struct {
        const char *name, *caption;
        std::vector<std::string> statics;
    } cases[] = {
        {"ABOUT_DLG", "About", {"Lognormal Distribution Integral (V 1.01)"}},
        {"ABOUT_DLG_J", "御案内", {"対数正規分布積分 (V 1.01)"}},
        {"SPECIALSET_DLG0", "Tabulation",
         {"Minimum value of variable x:", "Maximum value of variable x:",
          "Number of equal spaced division:"}},
        {"SPECIALSET_DLG1", "Tabulation",
         {"Minimum value of variable Lq(s;x):", "Maximum value of variable Lq(s;x):",
          "Number of equal spaced division:"}},
        {"SPECIALSET_DLG_J0", "表作成", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
        {"SPECIALSET_DLG_J1", "表作成",
         {"変数 Lq(s;x) の最小値:", "変数 Lq(s;x) の最大値:", "等分割数:"}},
    };
    ASSERT_NO_FATAL_FAILURE(open("C", 0));
    for (const auto &c : cases) {
        const dialog_template *t = expect_template(c.name, c.caption, c.statics);
        ASSERT_NE(t, nullptr) << c.name;
        if (c.statics.size() == 3) {
            EXPECT_EQ(field_ids(*t), (std::vector<int>{111, 112, 113})) << c.name;
        }
    }
}

}  // namespace
