// ZELMORIC's window on the headless backend: controls and their start
// state, the check boxes, the formula and the labels in each mode and
// language, the pq dialog of the complete mode and the dialog templates.
// Text extents are the headless canvas's (an ASCII character half the font
// height wide, any other character the full height).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "shell_state.h"
#include "window.h"
#include "window_fixture.h"

extern const calculator_desc desc_ZELMORIC;

namespace {

class ZelmoricWindow : public HeadlessWindowTest {
protected:
    ZelmoricWindow() : HeadlessWindowTest(desc_ZELMORIC) {}
    // The window in the given mode: box 109 for modes 1 and 2, box 110 for
    // mode 2; the paint log of a whole repaint.
    bool open_mode(const char *locale, int mode) { return open_incomplete_mode(locale, mode, 109, 110); }
};

TEST_F(ZelmoricWindow, ControlsAndStartState)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    EXPECT_EQ(hp.title(), "Beta Function");
    EXPECT_EQ(hp.win_cx(), 349);
    EXPECT_EQ(hp.win_cy(), 19 + 260);
    ASSERT_NO_FATAL_FAILURE(expect_controls(hp, {
        {101, {15, 100, 70, 20}, "1", 9},
        {102, {96, 100, 70, 20}, "", 9},
        {103, {177, 100, 70, 20}, "", 9},
        {104, {15, 152, 100, 20}, "", 0},
        {116, {147, 152, 100, 20}, "", 0},
        {105, {258, 100, 70, 20}, "About", 0},
        {106, {258, 126, 70, 20}, "Save", 0},
        {107, {258, 152, 70, 20}, "Exit", 0},
        {108, {228, 178, 100, 20}, "Calculation", 0},
        {112, {228, 204, 100, 20}, "Tabulation", 0},
        {109, {15, 182, 14, 14}, "", 0},
        {110, {15, 202, 14, 14}, "", 0},
    }));
    EXPECT_FALSE(hp.control(101)->enabled);
    EXPECT_FALSE(hp.control(104)->enabled);
    EXPECT_FALSE(hp.control(116)->enabled);
    EXPECT_EQ(hp.control(109)->check, 0);
    EXPECT_FALSE(hp.control(110)->enabled);
    EXPECT_EQ(hp.focus(), 102);
}

TEST_F(ZelmoricWindow, CheckBoxes)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    ASSERT_TRUE(hp.click(109));
    EXPECT_TRUE(hp.control(110)->enabled);
    EXPECT_EQ(hp.text_of(101), "");
    ASSERT_TRUE(hp.click(110));
    EXPECT_EQ(do_current_mode(), 2);
    hp.paste(101, "0.25");
    ASSERT_TRUE(hp.click(109));
    EXPECT_FALSE(hp.control(110)->enabled);
    EXPECT_EQ(hp.control(110)->check, 0);
    EXPECT_EQ(hp.text_of(101), "1");
    EXPECT_EQ(do_current_mode(), 0);
    ASSERT_TRUE(hp.click(109));
    EXPECT_EQ(hp.control(110)->check, 1);
    EXPECT_EQ(hp.text_of(101), "0.25");
    EXPECT_EQ(do_current_mode(), 2);
}

// The formula: "B" in Helv 16/700 is 8 x 16, "B(x,p,q) =    " 112 wide
// (W = 112, h = 16); "t    " 40 and " " 8 wide.
TEST_F(ZelmoricWindow, FormulaOfEachMode)
{
    const std::string f16 = " Helv 16/700/0 #000000 on #c0c0c0 opaque ";
    const std::string f12 = " Helv 12/400/0 #000000 on #c0c0c0 opaque ";
    const std::string f10 = " Helv 10/400/0 #000000 on #c0c0c0 opaque ";
    const std::vector<std::string> common = {
        "fill (13,20,25,35) #c0c0c0", "fill (94,5,102,18) #c0c0c0", "fill (91,38,100,52) #c0c0c0",
        // a pixel clear of the letter; what follows keeps its place
        "text \"(x,p,q) =    \"" + f16 + "(24,20,128,36) left/vcenter",
        "text \"t    \"" + f16 + "(127,20,167,36) left/vcenter",
        "text \"(1 - t)     dt\"" + f16 + "(175,20,287,36) left/vcenter",
        // the exponents at (W + 21, h/2 + 8) and (W + 40 + 8 + 52, h/2 + 8)
        "text \"p-1\"" + f12 + "(133,16,151,28)",
        "text \"q-1\"" + f12 + "(212,16,230,28)",
        "text \"[ 0 <= x <= 1 ; 0 < p, q <= 500 ]\" Helv 14/700/0 #000000 on #c0c0c0 opaque (15,58,246,72)",
        "text \"[ B(p,q) = B(1,p,q) ]\" Helv 14/700/0 #000000 on #c0c0c0 opaque (181,58,328,72)",
    };
    // Upper limit at (W + 13, h/2 - 3), "x" at (W + 13, h/2 - 5); lower at
    // (W + 10, h/2 + 31).
    const std::string one_above = "text \"1\"" + f10 + "(125,5,130,15)";
    const std::string x_above = "text \"x\"" + f10 + "(125,3,130,13)";
    const std::string zero_below = "text \"0\"" + f10 + "(122,39,127,49)";
    const std::string x_below = "text \"x\"" + f10 + "(122,39,127,49)";
    const std::string capital = "text \"B\"" + f16 + "(15,20,23,36)";
    const std::string small = "text \"b\"" + f16 + "(15,20,23,36)";
    const struct {
        int mode;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {capital, one_above, zero_below}},
        {1, {capital, x_above, zero_below}},
        {2, {small, one_above, x_below}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(open_mode("C", c.mode));
        expect_painted(*hp, common, "mode " + std::to_string(c.mode));
        expect_painted(*hp, c.lines, "mode " + std::to_string(c.mode));
    }
}

// The result labels from (15,131) and (147,131), the b ones shifted by the
// width of "B" less that of "b" (0 in the headless font); the captions
// bottom-aligned at 196 and 216.
TEST_F(ZelmoricWindow, LabelsOfEachModeAndLanguage)
{
    const std::string en = " Helv 12/400/0 #000000 on #c0c0c0 opaque ";
    const std::string ja = " ＭＳ Ｐゴシック 12/400/128 #000000 on #c0c0c0 opaque ";
    const struct {
        const char *locale;
        int mode;
        std::vector<std::string> lines;
    } cases[] = {
        {"C", 0,
         {"fill (15,129,115,151) #c0c0c0", "fill (147,129,247,151) #c0c0c0",
          "text \"x:\"" + en + "(16,79,31,99) left/vcenter", "text \"p:\"" + en + "(97,79,112,99) left/vcenter",
          "text \"q:\"" + en + "(178,79,193,99) left/vcenter", "text \"B(x,p,q):\"" + en + "(15,131,69,143)",
          "text \"B(x,p,q) / B(p,q):\"" + en + "(147,131,255,143)",
          "text \"Incomplete beta function\" Helv 12/700/0 #000000 on #c0c0c0 opaque (35,184,179,196) left/bottom",
          "text \"b(x,p,q) calculation\" Helv 12/700/0 #000000 on #c0c0c0 opaque (35,204,155,216) left/bottom"}},
        {"C", 1, {"text \"B(x,p,q):\"" + en + "(15,131,69,143)"}},
        {"C", 2, {"text \"b(x,p,q):\"" + en + "(15,131,69,143)", "text \"b(x,p,q) / B(p,q):\"" + en + "(147,131,255,143)"}},
        {"ja_JP.UTF-8", 0,
         {"text \"B(x,p,q):\"" + ja + "(15,131,69,143)",
          "text \"不完全ベータ関数\" ＭＳ Ｐゴシック 12/700/128 #000000 on #c0c0c0 opaque (35,184,131,196) left/bottom",
          "text \"b(x,p,q) の計算\" ＭＳ Ｐゴシック 12/700/128 #000000 on #c0c0c0 opaque (35,204,125,216) left/bottom"}},
        {"ja_JP.UTF-8", 2, {"text \"b(x,p,q) / B(p,q):\"" + ja + "(147,131,255,143)"}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(open_mode(c.locale, c.mode));
        expect_painted(*hp, c.lines, std::string(c.locale) + " mode " + std::to_string(c.mode));
    }
}

// The pq dialog: what its procedure shows at the start and after the q
// radio button, recorded as the OK button is pressed.
struct pq_state {
    int p_checked, q_checked;
    std::string min_label, max_label;
};
std::vector<pq_state> pq_states;
dlg_proc_fn pq_proc;

void record_pq(Dialog &dlg)
{
    char min[64] = {}, max[64] = {};
    dlg.get_text(119, min, 63);
    dlg.get_text(120, max, 63);
    pq_states.push_back({dlg.get_check(117), dlg.get_check(118), min, max});
}

int recording_pq_proc(Dialog &dlg, int msg, int id)
{
    const int r = pq_proc(dlg, msg, id);
    if (msg == DLG_MSG_INIT || (msg == DLG_MSG_COMMAND && id == 118))
        record_pq(dlg);
    return r;
}

class PqRecordingPlatform : public HeadlessPlatform {
public:
    int run_dialog(const dialog_template &tpl, dlg_proc_fn proc) override
    {
        pq_proc = proc;
        return HeadlessPlatform::run_dialog(tpl, recording_pq_proc);
    }
};

TEST(ZelmoricPqDialog, OpensOnPAndRelabelsForQ)
{
    for (const char *locale : {"C", "ja_JP.UTF-8"}) {
        const bool jpn = std::string(locale) != "C";
        PqRecordingPlatform hp;
        set_platform(&hp);
        hp.set_locale(locale);
        ASSERT_TRUE(do_open_main_window(desc_ZELMORIC));
        hp.pump();
        hp.paste(102, "2");
        hp.paste(103, "3");
        pq_states.clear();
        // q chosen, then cancelled; the next opening is on p again.
        hp.queue_dialog({{{118, "#1"}}, false});
        hp.click(112);
        hp.queue_dialog({{}, false});
        hp.click(112);
        const std::string p_min = jpn ? "変数 p の最小値:" : "Minimum value of variable p:";
        const std::string p_max = jpn ? "変数 p の最大値:" : "Maximum value of variable p:";
        const std::string q_min = jpn ? "変数 q の最小値:" : "Minimum value of variable q:";
        const std::string q_max = jpn ? "変数 q の最大値:" : "Maximum value of variable q:";
        ASSERT_EQ(pq_states.size(), 3u) << locale;
        EXPECT_EQ(pq_states[0].p_checked, 1);
        EXPECT_EQ(pq_states[0].q_checked, 0);
        EXPECT_EQ(pq_states[0].min_label, p_min);
        EXPECT_EQ(pq_states[0].max_label, p_max);
        EXPECT_EQ(pq_states[1].p_checked, 0);
        EXPECT_EQ(pq_states[1].q_checked, 1);
        EXPECT_EQ(pq_states[1].min_label, q_min);
        EXPECT_EQ(pq_states[1].max_label, q_max);
        EXPECT_EQ(pq_states[2].p_checked, 1);
        EXPECT_EQ(pq_states[2].min_label, p_min);
        EXPECT_EQ(hp.dialogs, (std::vector<std::string>{jpn ? "SPECIALSET_DLG_J0" : "SPECIALSET_DLG0",
                                                        jpn ? "SPECIALSET_DLG_J0" : "SPECIALSET_DLG0"}));
        do_close();
        set_platform(nullptr);
    }
}

struct template_case {
    const char *name;
    const char *caption;
    int cx, cy;
    std::vector<std::string> statics;
};

TEST_F(ZelmoricWindow, DialogTemplates)
{
    const template_case cases[] = {
        {"ABOUT_DLG", "About", 190, 117,
         {"Beta Function (V 1.04)",
          "In this application software, b(x,p,q) is defined as\n   b(x,p,q) = B(p,q) - B(x,p,q)."}},
        {"ABOUT_DLG_J", "御案内", 154, 117,
         {"ベータ関数 (V 1.04)", "本ソフトウェアーで、b(x,p,q) の定義は次です.\n   b(x,p,q) = B(p,q) - B(x,p,q)"}},
        {"SPECIALSET_DLG1", "Tabulation", 140, 110,
         {"Minimum value of variable x:", "Maximum value of variable x:", "Number of equal spaced division:"}},
        {"SPECIALSET_DLG_J1", "表作成", 140, 110, {"変数 x の最小値:", "変数 x の最大値:", "等分割数:"}},
    };
    ASSERT_TRUE(open());
    for (const template_case &c : cases) {
        const dialog_template *t = expect_template(c.name, c.caption, c.statics);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->cx, c.cx) << c.name;
        EXPECT_EQ(t->cy, c.cy) << c.name;
    }
    // The pq dialog of the complete mode: the radio buttons and the two
    // statics its procedure fills.
    const dialog_template *pq = do_find_template("SPECIALSET_DLG0");
    ASSERT_NE(pq, nullptr);
    std::map<int, int> kinds;
    for (int i = 0; i < pq->nControls; i++)
        kinds[pq->controls[i].id] = pq->controls[i].kind;
    EXPECT_EQ(kinds[117], DCTL_RADIO);
    EXPECT_EQ(kinds[118], DCTL_RADIO);
    EXPECT_EQ(kinds[119], DCTL_STATIC);
    EXPECT_EQ(kinds[113], DCTL_EDIT);
    EXPECT_EQ(kinds[115], DCTL_COMBO);
    EXPECT_STREQ(do_tab_template_name(2, 0), "SPECIALSET_DLG1");
}

}  // namespace
