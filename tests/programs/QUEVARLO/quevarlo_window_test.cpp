// QUEVARLO's window on the headless backend: what its description gives the
// frame (title, size, edit limit, focus), the labels and check box caption of
// each mode and language, the About and tabulation dialogs built from its
// texts, and the readme found beside the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "shell_state.h"
#include "window.h"
#include "window_fixture.h"

extern const calculator_desc desc_QUEVARLO;

namespace {

// Each test builds the window from QUEVARLO's description and opens it with open(locale).
class QuevarloWindow : public HeadlessWindowTest {
protected:
    QuevarloWindow() : HeadlessWindowTest(desc_QUEVARLO) {}
};

TEST_F(QuevarloWindow, FrameOfTheDescription)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(hp->title(), "Normal Distribution Integral");
    EXPECT_EQ(hp->win_cx(), 365);
    // The expected height is the backend's caption height plus 210, so the check does not depend
    // on the backend's caption size.
    EXPECT_EQ(hp->win_cy(), hp->caption_height() + 210);
    EXPECT_EQ(hp->focus(), 101);
    EXPECT_EQ(hp->control(101)->limit, 9);
    // Control 102 starts disabled.
    EXPECT_FALSE(hp->control(102)->enabled);
    EXPECT_EQ(hp->control(108), nullptr);  // identifier 108 is not used
}

TEST_F(QuevarloWindow, JapaneseTitle)
{
    ASSERT_TRUE(open("ja_JP.UTF-8"));
    EXPECT_EQ(hp->title(), "正規分布積分");
}

struct label_case {
    const char *locale;
    int mode;
    // Each entry is a substring that must appear in some line of the log, not a whole line.
    std::vector<std::string> parts;  // parts of text lines of the paint log
};

// The middle of a logged text line, between the quoted text and its rectangle. The Japanese font
// differs in name and in the third of its numbers.
const std::string kEng = " Helv 12/400/0 #000000 on #c0c0c0 opaque ";
const std::string kJpn = " ＭＳ Ｐゴシック 12/400/128 #000000 on #c0c0c0 opaque ";

// In mode 1 the two labels trade places: Nq(x) takes the upper place at (15,53,55,73) and x the
// lower one.
const label_case kLabels[] = {
    {"C", 0,
     {"\"x:\"" + kEng + "(15,53,55,73) left/bottom", "\"Nq(x):\"" + kEng + "(15,97,55,117) left/bottom",
      "\"Percentage point calculation\" Helv 12/700/0 #000000 on #c0c0c0 opaque (35,147,"}},
    {"C", 1,
     {"\"Nq(x):\"" + kEng + "(15,53,55,73) left/bottom", "\"x:\"" + kEng + "(15,97,55,117) left/bottom"}},
    {"ja_JP.UTF-8", 0,
     {"\"x:\"" + kJpn + "(15,53,55,73) left/bottom", "\"Nq(x):\"" + kJpn + "(15,97,55,117) left/bottom",
      "\"パーセント点の計算\" ＭＳ Ｐゴシック 12/700/128 #000000 on #c0c0c0 opaque (35,147,",
      // The formula keeps "Helv".
      "\"Nq(x) = 2    ( 1 /     \" Helv 16/700/0"}},
    {"ja_JP.UTF-8", 1,
     {"\"Nq(x):\"" + kJpn + "(15,53,55,73) left/bottom", "\"x:\"" + kJpn + "(15,97,55,117) left/bottom"}},
};

TEST_F(QuevarloWindow, LabelsOfEachModeAndLanguage)
{
    for (const label_case &c : kLabels) {
        ASSERT_TRUE(open(c.locale));
        // Mode 1 is reached only through check box 107; the repaint then logs every text line for
        // checking.
        if (c.mode)
            hp->click(107);
        repaint();
        expect_painted(*hp, c.parts, std::string(c.locale) + " mode " + std::to_string(c.mode));
    }
}

TEST_F(QuevarloWindow, ToggleRepaintsLabelsAndRangeLine)
{
    ASSERT_TRUE(open("C"));
    // The log is cleared so that only the click's own painting is checked. The toggle alone must
    // redraw the label, fill the area at (124,48,270,72) and redraw the range line.
    hp->paint_log.clear();
    hp->click(107);
    EXPECT_TRUE(painted("\"Nq(x):\"" + kEng + "(15,53,55,73)"));
    EXPECT_TRUE(painted("fill (124,48,270,72)"));
    EXPECT_TRUE(painted("\"[ 10    <= Nq(x) <= 1 ]\""));
}

// The title line of the About dialog (a centred static text).
std::string about_title(const char *name)
{
    const dialog_template *tpl = do_find_template(name);
    if (!tpl)
        return "(none)";
    const std::vector<std::string> statics = static_texts(*tpl);
    return statics.empty() ? "(no static)" : statics[0];
}

TEST_F(QuevarloWindow, AboutTitleLine)
{
    ASSERT_TRUE(open("C"));
    EXPECT_EQ(about_title("ABOUT_DLG"), "Normal Distribution Integral (V 1.07)");
    EXPECT_EQ(about_title("ABOUT_DLG_J"), "正規分布積分 (V 1.07)");
}

struct template_case {
    const char *name;
    const char *caption;
    std::vector<std::string> labels;  // the static texts from the top
};

const template_case kTemplates[] = {
    {"SPECIALSET_DLG0", "Tabulation",
     {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
    {"SPECIALSET_DLG1", "Tabulation",
     {"Minimum value of variable Nq(x):", "Maximum value of variable Nq(x):",
      "Number of equal spaced division:"}},
    {"SPECIALSET_DLG_J0", "表作成", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
    {"SPECIALSET_DLG_J1", "表作成", {"変数 Nq(x) の最小値:", "変数 Nq(x) の最大値:", "等分割数:"}},
};

TEST_F(QuevarloWindow, TabulationDialogs)
{
    ASSERT_TRUE(open("C"));
    for (const template_case &c : kTemplates) {
        // expect_template checks the caption and the static labels from the top, and returns the
        // template or null.
        const dialog_template *tpl = expect_template(c.name, c.caption, c.labels);
        ASSERT_NE(tpl, nullptr) << c.name;
        EXPECT_EQ(tpl->cx, 140) << c.name;
        EXPECT_EQ(tpl->cy, 110) << c.name;
        // All four templates share the same three fields, 110 to 112, in this order.
        EXPECT_EQ(field_ids(*tpl), (std::vector<int>{110, 111, 112})) << c.name;
    }
}

TEST_F(QuevarloWindow, ReadMeOpensTheReadmeBesideTheProgram)
{
    // The program directory is set before open, so the readme is looked for beside the program.
    hp->set_program_dir(PROGRAM_DIR);
    ASSERT_TRUE(open("C"));
    // The reply is queued before the click so that it is ready when the button's handler asks for
    // it.
    hp->queue_dialog({{}, false});  // "ReadMe"
    hp->click(103);
    hp->pump();
    // Exactly one viewer start is expected, with the readme path, and no message box.
    ASSERT_EQ(hp->viewer_starts.size(), 1u);
    EXPECT_EQ(hp->viewer_starts[0], std::string(PROGRAM_DIR) + "/QUEVARLO.TXT");
    EXPECT_TRUE(hp->boxes.empty());
}

}  // namespace
