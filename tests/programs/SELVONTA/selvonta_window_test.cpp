// SELVONTA's window on the headless backend: its controls and start state,
// the Cauchy-number toggle, the formula, labels and caption, the
// Calculation's box with its Esc line and the topmost window, and the
// templates of the two tabulation dialogs. Text extents are the headless
// canvas's (an ASCII character half the font height wide).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calculator_desc.h"
#include "headless.h"
#include "painters.h"
#include "shell_state.h"
#include "window_fixture.h"

extern const calculator_desc desc_SELVONTA;

namespace {

class SelvontaWindow : public HeadlessWindowTest {
protected:
    SelvontaWindow() : HeadlessWindowTest(desc_SELVONTA) {}
};

TEST_F(SelvontaWindow, ControlsAndStartState)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    EXPECT_EQ(hp.title(), "Bourget and Giuliani Function");
    EXPECT_EQ(hp.win_cx(), 352);
    EXPECT_EQ(hp.win_cy(), 19 + 246);
    ASSERT_NO_FATAL_FAILURE(expect_controls(hp, {
        {101, {25, 137, 80, 20}, "", 9},
        {102, {140, 137, 80, 200}, "", 0},
        {103, {25, 165, 80, 200}, "", 0},
        {104, {140, 165, 80, 200}, "", 0},
        {105, {65, 193, 100, 20}, "", 0},
        {106, {268, 53, 70, 20}, "About", 0},
        {107, {268, 81, 70, 20}, "Save", 0},
        {108, {268, 109, 70, 20}, "Exit", 0},
        {109, {238, 137, 100, 20}, "Calculation", 0},
        {110, {147, 111, 16, 16}, "", 0},
        {112, {238, 165, 100, 20}, "Tabulation", 0},
    }));
    EXPECT_EQ(hp.control(102)->items.size(), 201u);
    EXPECT_EQ(hp.control(102)->items.front(), "-100");
    EXPECT_EQ(hp.control(102)->sel, 101);
    EXPECT_EQ(hp.control(103)->items.size(), 101u);
    EXPECT_EQ(hp.control(103)->sel, 0);
    EXPECT_EQ(hp.control(104)->sel, 0);
    EXPECT_EQ(hp.control(104)->items.back(), "100");
    for (int id : {102, 103, 104})
        EXPECT_EQ(hp.control(id)->item_height, 14) << id;
    EXPECT_EQ(hp.control(110)->check, 0);
    EXPECT_TRUE(hp.control(101)->enabled);
    EXPECT_FALSE(hp.control(104)->enabled);
    EXPECT_EQ(hp.focus(), 101);
}

// The box enables exactly one of edit 101 and list 104, repaints the result
// label's place, empties the result and keeps x.
TEST_F(SelvontaWindow, ToggleSwitchesTheInputsAndTheLabel)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    hp.type(101, "3");
    hp.select(103, 2);
    hp.click(109);
    EXPECT_EQ(hp.text_of(105), "6.481217E-01");
    hp.paint_log.clear();
    hp.click(110);
    hp.update_window();
    EXPECT_EQ(hp.control(110)->check, 1);
    EXPECT_FALSE(hp.control(101)->enabled);
    EXPECT_TRUE(hp.control(104)->enabled);
    EXPECT_EQ(hp.text_of(105), "");
    EXPECT_EQ(hp.text_of(101), "3");
    EXPECT_TRUE(painted("fill (4,193,61,213) #c0c0c0"));
    // Wider on the headless canvas (60 pixels) than its place: the shell
    // grows the place to the left.
    EXPECT_TRUE(painted("text \"N(-n,k,m):\" Helv 12/400/0 #000000 on #c0c0c0 opaque (0,193,60,213) right/vcenter"));
    hp.click(110);
    EXPECT_TRUE(hp.control(101)->enabled);
    EXPECT_FALSE(hp.control(104)->enabled);
}

TEST_F(SelvontaWindow, LabelsAndCaption)
{
    const struct {
        const char *locale, *font, *bold;
    } cases[] = {
        {"C", "Helv 12/400/0", "Helv 12/700/0"},
        {"ja_JP.UTF-8", "ＭＳ Ｐゴシック 12/400/128", "ＭＳ Ｐゴシック 12/700/128"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(open(c.locale));
        const std::string font = std::string(c.font) + " #000000 on #c0c0c0 opaque ";
        expect_painted(*hp, {
            "text \"x:\" " + font + "(5,137,20,157) right/vcenter",
            "text \"n:\" " + font + "(120,137,135,157) right/vcenter",
            "text \"k:\" " + font + "(5,165,20,185) right/vcenter",
            "text \"m:\" " + font + "(120,165,135,185) right/vcenter",
            "text \"J(n,k;x):\" " + font + "(5,193,60,213) right/vcenter",
            "text \"N(-n,k,m)\" " + std::string(c.bold) + " #000000 on #c0c0c0 opaque (167,109,221,129)",
        }, c.locale);
    }
}

// The range line in Helv 14/700 from (25,111); the first line's text from
// (10,20) with the integral 12 pixels before its end; "m = 0" small.
TEST_F(SelvontaWindow, FormulaPieces)
{
    ASSERT_TRUE(open());
    const std::string helv18 = " Helv 18/700/0 #000000 on #c0c0c0 opaque ";
    const std::string helv11 = " Helv 11/700/0 #000000 on #c0c0c0 opaque ";
    expect_painted(*hp, {
        // The first line's 59 characters fit the 332 pixels from x 10 to 4
        // pixels inside the window's edge in size 11 (5 pixels each) of the
        // headless canvas's measures, not in 18 (9 pixels each).
        "text \"J(n,k;x) = (1/   )      \"" + helv11 + "(10,20,130,31)",
        "text \"(2 cos(t))   cos(n t - x sin(t)) dt\"" + helv11 + "(130,20,305,31)",
        "text \"[ 0 <= x <= 1000 ]\" Helv 14/700/0 #000000 on #c0c0c0 opaque (25,111,151,125)",
        "text \"m = 0\" Helv 10/400/0",
        "text \"N(-n,k,m)\"" + helv18,
    }, "formula");
}

const char kEscLine[] = "Press Esc key to STOP.";

// What a Calculation saw while its kernel ran.
int nSeenTopmost, nSeenEscLine, nKernelCalls;
HeadlessPlatform *pSeen;
// The controls enabled during the first kernel call, in the order of kIds.
const int kIds[] = {101, 102, 103, 104, 106, 107, 108, 109, 110, 112};
std::vector<bool> seenEnabled;

void kernel_watching()
{
    if (nKernelCalls == 0) {
        seenEnabled.clear();
        for (int id : kIds)
            seenEnabled.push_back(pSeen->control(id)->enabled);
    }
    nKernelCalls++;
    nSeenTopmost = pSeen->topmost();
    for (const std::string &line : pSeen->paint_log)
        if (line.find(kEscLine) != std::string::npos)
            nSeenEscLine = 1;
    desc_SELVONTA.calc.apfnKernel[0]();
}

calculator_desc watched_desc()
{
    calculator_desc d = desc_SELVONTA;
    d.calc.apfnKernel[0] = kernel_watching;
    return d;
}
const calculator_desc kWatched = watched_desc();

class SelvontaWatched : public HeadlessWindowTest {
protected:
    SelvontaWatched() : HeadlessWindowTest(kWatched) {}
};

// The box and its Esc line are painted before the kernel, the window is
// topmost while it runs, Esc does not stop it, the screen saver is left
// alone, and nothing brings the window to the front afterwards.
TEST_F(SelvontaWatched, CalculationShowsTheEscLineAndIsTopmost)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    pSeen = &hp;
    nSeenTopmost = nSeenEscLine = nKernelCalls = 0;
    hp.type(101, "1");
    hp.select(102, 100);
    hp.set_esc_after(0);
    hp.paint_log.clear();
    hp.events.clear();
    hp.click(109);
    EXPECT_EQ(nKernelCalls, 1);
    EXPECT_EQ(nSeenTopmost, 1);
    EXPECT_EQ(nSeenEscLine, 1);
    EXPECT_FALSE(hp.topmost());
    EXPECT_EQ(hp.text_of(105), "7.651977E-01");
    EXPECT_TRUE(hp.boxes.empty());
    EXPECT_TRUE(painted(std::string("text \"") + kEscLine));
    const std::vector<std::string> events = {"cursor wait", "topmost on", "topmost off", "cursor arrow"};
    std::vector<std::string> seen;
    for (const std::string &e : hp.events)
        if (e.rfind("cursor", 0) == 0 || e.rfind("topmost", 0) == 0 || e.rfind("post", 0) == 0 ||
            e.rfind("saver", 0) == 0)
            seen.push_back(e);
    EXPECT_EQ(seen, events);
    hp.pump();
    for (const std::string &e : hp.events)
        EXPECT_NE(e, "front");
}

// A function-mode tabulation: the five buttons and the box disabled while
// it runs, edit 101 and the lists as they were, the window topmost, the Esc
// line shown; afterwards the result empty and every control back.
TEST_F(SelvontaWatched, TabulationRunDisablesTheButtonsAndTheBox)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    pSeen = &hp;
    nSeenTopmost = nSeenEscLine = nKernelCalls = 0;
    const std::string path = ::testing::TempDir() + "selvonta_window_tab.xls";
    hp.queue_dialog({{{115, "#0"}}, true});
    hp.queue_save_path(path);
    hp.paint_log.clear();
    hp.click(112);
    std::remove(path.c_str());
    EXPECT_EQ(nKernelCalls, 11);
    EXPECT_EQ(nSeenTopmost, 1);
    EXPECT_EQ(nSeenEscLine, 1);
    EXPECT_EQ(seenEnabled, (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
    for (int id : {106, 107, 108, 109, 110, 112})
        EXPECT_TRUE(hp.control(id)->enabled) << id;
    EXPECT_FALSE(hp.topmost());
    EXPECT_EQ(hp.text_of(105), "");
    ASSERT_EQ(hp.boxes.size(), 1u);
    EXPECT_EQ(hp.boxes[0].caption, "Success");
}

TEST_F(SelvontaWindow, TabulationTemplates)
{
    const struct {
        const char *name, *caption;
        std::vector<std::string> statics;
        std::vector<int> fields;
    } cases[] = {
        {"ABOUT_DLG", "About", {"Bourget and Giuliani Function (V 1.00)"}, {}},
        {"ABOUT_DLG_J", "御案内", {"ブルジェ・ジュリアニ関数 (V 1.00)"}, {}},
        {"SPECIALSET_DLG0", "Tabulation",
         {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"},
         {113, 114, 115}},
        {"SPECIALSET_DLG_J0", "表作成", {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}, {113, 114, 115}},
        {"SPECIALSET_DLG1", "Tabulation", {"Minimum value of variable m:", "Maximum value of variable m:"},
         {116, 117}},
        {"SPECIALSET_DLG_J1", "表作成", {"変数 m の最小値:", "変数 m の最大値:"}, {116, 117}},
    };
    ASSERT_TRUE(open());
    for (const auto &c : cases) {
        const dialog_template *t = expect_template(c.name, c.caption, c.statics);
        ASSERT_NE(t, nullptr) << c.name;
        if (c.fields.empty())
            continue;
        EXPECT_EQ(field_ids(*t), c.fields) << c.name;
        if (c.fields.size() == 2) {
            EXPECT_EQ(t->cx, 140);
            EXPECT_EQ(t->cy, 85);
        }
    }
}

}  // namespace
