// The frame on the headless backend: start-up, language, single instance,
// dispatch, the Calculation command's busy rules, toggles, clearing, close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "format.h"
#include "headless.h"
#include "input.h"
#include "painters.h"
#include "posix_system.h"
#include "shell_state.h"
#include "tabulation.h"
#include "test_calc.h"
#include "window.h"

namespace {

class Window : public ::testing::Test {
protected:
    // Clears the globals the tests count or read. The window is not opened here, so each test can
    // open it with its own description.
    void SetUp() override
    {
        set_platform(&hp);
        bBusy = 0;
        bTabulating = 0;
        nKernelRuns = 0;
        bKernelSawBusy = 0;
    }
    void TearDown() override { set_platform(nullptr); }

    // Opens with desc_TESTCALC unless a test passes its own copy.
    bool open(const calculator_desc &d = desc_TESTCALC) { return do_open_main_window(d); }
    // Types x into edit 101 and "0" into edits 110 and 111. With x "2", a Calculation then shows
    // "6E+00".
    void fill_valid_inputs(const char *x = "2")
    {
        hp.type(101, x);
        hp.type(110, "0");
        hp.type(111, "0");
    }
    // Index of the first event equal to e at or after from; -1 when none.
    int event_at(const std::string &e, int from = 0)
    {
        for (int i = from; i < static_cast<int>(hp.events.size()); ++i)
            if (hp.events[i] == e)
                return i;
        return -1;
    }
    // Like event_at, but matches a substring of a paint log entry. Callers pass an earlier index +
    // 1 to require one entry after another.
    int paint_line(const std::string &part, int from = 0)
    {
        for (int i = from; i < static_cast<int>(hp.paint_log.size()); ++i)
            if (hp.paint_log[i].find(part) != std::string::npos)
                return i;
        return -1;
    }
    // Counts exactly-red pixels in r.
    int red_pixels(const area_rect &r)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += hp.pixel(x, y) == rgb(255, 0, 0);
        return n;
    }
    HeadlessPlatform hp;
};

TEST_F(Window, CentredAtTheLowerInteger)
{
    hp.set_screen(1024, 768);
    ASSERT_TRUE(open());
    // 365 wide, 19 + 210 high: (1024 - 365) / 2 = 329.5, (768 - 229) / 2 = 269.5.
    EXPECT_EQ(hp.win_x(), 329);
    EXPECT_EQ(hp.win_y(), 269);
    EXPECT_EQ(hp.win_cx(), 365);
    EXPECT_EQ(hp.win_cy(), 229);
    EXPECT_TRUE(hp.shown());
}

TEST_F(Window, CreatedWithTitleControlsAndFocus)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(hp.title(), "Test Calculator");
    // Every control the test description places must exist after opening.
    for (int id : {101, 110, 111, 112, 102, 103, 104, 105, 106, 107, 109})
        EXPECT_NE(hp.control(id), nullptr) << id;
    EXPECT_FALSE(hp.control(102)->enabled);  // the result edit is disabled
    EXPECT_EQ(hp.control(101)->limit, 9);
    EXPECT_EQ(hp.focus(), 101);
    EXPECT_EQ(hp.text_of(112), "3");
    EXPECT_EQ(hp.control(112)->item_height, 14);
    EXPECT_EQ(hp.control(107)->check, 0);
    EXPECT_EQ(bTestPct, 0);
}

TEST_F(Window, TheWindowNameComesFirstThenTheTitle)
{
    ASSERT_TRUE(open());
    // The window is created under its class name and titled only afterwards; the instance check in
    // SecondInstanceClosesBeforeItIsShown relies on that order.
    ASSERT_GE(hp.events.size(), 2u);
    EXPECT_EQ(hp.events[0], "create Test_Calc_95");
    EXPECT_EQ(hp.events[1], "title Test Calculator");
}

// nullptr unsets the variable; "" sets it empty.
struct locale_case {
    const char *lc_all, *lc_messages, *lang;
    const char *expected;
};

TEST(MessageLocale, FirstSetVariableDecides)
{
    // The last row shows that an LC_ALL set but empty is passed over, so LC_MESSAGES decides.
    const locale_case cases[] = {
        {nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, "ja_JP.UTF-8", "ja_JP.UTF-8"},
        {nullptr, "en_US.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8"},
        {"ja_JP.eucJP", "en_US.UTF-8", "C", "ja_JP.eucJP"},
        {"", "ja_JP", "C", "ja_JP"},
    };
    const char *names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // The environment is process-wide, so the three variables are saved here and put back, or
    // unset again, after the loop.
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char *v = std::getenv(names[i]);
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
    }
    for (const locale_case &c : cases) {
        const char *vals[] = {c.lc_all, c.lc_messages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (vals[i])
                setenv(names[i], vals[i], 1);
            else
                unsetenv(names[i]);
        }
        EXPECT_STREQ(posix_message_locale(), c.expected);
    }
    for (int i = 0; i < 3; ++i) {
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

struct language_case {
    const char *locale;
    int jpn;
};

TEST_F(Window, JapaneseExactlyWhenTheLocaleNamesJapanese)
{
    // Only a locale starting with lowercase "ja" counts, so "jp_JP" and "JA_JP" give 0.
    const language_case cases[] = {
        {"ja_JP.UTF-8", 1}, {"ja", 1},      {"ja_JP.SJIS", 1}, {"en_US.UTF-8", 0},
        {"C", 0},           {"", 0},        {"jp_JP", 0},      {"JA_JP", 0},
    };
    for (const language_case &c : cases) {
        hp.set_locale(c.locale);
        do_eng_jpn_judge();
        EXPECT_EQ(bJpn, c.jpn) << c.locale;
        EXPECT_EQ(hp.ui_japanese(), c.jpn != 0) << c.locale;
    }
}

TEST_F(Window, JapaneseWindow)
{
    hp.set_locale("ja_JP.UTF-8");
    ASSERT_TRUE(open());
    EXPECT_EQ(bJpn, 1);
    EXPECT_EQ(hp.title(), "テスト計算機");
    EXPECT_EQ(hp.text_of(106), "計算実行");
    // Buttons take the language font, edits keep "Helv".
    EXPECT_STREQ(hp.control(106)->font.face, "ＭＳ Ｐゴシック");
    EXPECT_EQ(hp.control(106)->font.charset, CHARSET_SHIFTJIS);
    EXPECT_EQ(hp.control(106)->font.height, 12);
    EXPECT_EQ(hp.control(106)->font.weight, 400);
    EXPECT_STREQ(hp.control(101)->font.face, "Helv");
    EXPECT_STREQ(hp.control(102)->font.face, "Helv");
    EXPECT_FALSE(hp.control(107)->has_font);  // check boxes get no font
    EXPECT_FALSE(hp.control(112)->has_font);  // nor do the lists
    // Calculation with all edits empty: the error box comes up in Japanese, with an owner window.
    hp.click(106);
    ASSERT_EQ(hp.boxes.size(), 1u);
    EXPECT_EQ(hp.boxes[0].caption, "エラー");
    EXPECT_TRUE(hp.boxes[0].jpn);
    EXPECT_EQ(hp.boxes[0].flags & MB_ICON_ERROR, MB_ICON_ERROR);
    EXPECT_EQ(hp.boxes[0].flags & MB_NO_OWNER, 0u);
}

TEST_F(Window, SecondInstanceClosesBeforeItIsShown)
{
    const char *titles[] = {"Test Calculator", "テスト計算機"};
    // A fresh platform for each title. A window of the same name, in either language, makes the
    // open fail: the new window is destroyed and quit is posted before it is shown, titled or
    // given controls.
    for (const char *t : titles) {
        HeadlessPlatform other;
        set_platform(&other);
        other.add_foreign_window(t);
        EXPECT_FALSE(do_open_main_window(desc_TESTCALC)) << t;
        EXPECT_FALSE(other.shown()) << t;
        EXPECT_TRUE(other.destroyed()) << t;
        EXPECT_TRUE(other.quit()) << t;
        EXPECT_EQ(other.control(101), nullptr) << t;
        EXPECT_EQ(other.title(), "Test_Calc_95") << t;
    }
}

TEST_F(Window, AnotherProgramsWindowDoesNotCount)
{
    hp.add_foreign_window("Normal Distribution Integral");
    EXPECT_TRUE(open());
}

// A backend whose registry holds given values.
class RegistryPlatform : public HeadlessPlatform {
public:
    int nt_result = REG_NO_KEY, win_result = REG_NO_KEY;
    const char *nt_value = "", *win_value = "";
    int registry_read(const char *key, const char *value, char *buf, int size) override
    {
        bool nt = std::strstr(key, "Windows NT") != nullptr;
        EXPECT_STREQ(value, nt ? "CurrentVersion" : "ProductName");
        int r = nt ? nt_result : win_result;
        if (r == REG_READ)
            std::snprintf(buf, static_cast<std::size_t>(size), "%s", nt ? nt_value : win_value);
        return r;
    }
};

struct os_case {
    int nt_result;
    const char *nt_value;
    int win_result;
    const char *win_value;
    int expected;
};

TEST(OsCode, FromTheRegistry)
{
    const os_case cases[] = {
        {REG_NO_KEY, "", REG_NO_KEY, "", 0},
        {REG_READ, "4.0", REG_NO_KEY, "", 3},
        {REG_READ, "5.0", REG_NO_KEY, "", 4},
        {REG_READ, "6.1", REG_NO_KEY, "", 5},
        {REG_NO_VALUE, "", REG_READ, "Microsoft Windows ME", 2},
        {REG_NO_KEY, "", REG_READ, "Microsoft Windows 98", 1},
        {REG_NO_KEY, "", REG_READ, "Microsoft Windows 95", 0},
        {REG_NO_KEY, "", REG_NO_VALUE, "", 0},
    };
    for (const os_case &c : cases) {
        RegistryPlatform p;
        p.nt_result = c.nt_result;
        p.nt_value = c.nt_value;
        p.win_result = c.win_result;
        p.win_value = c.win_value;
        set_platform(&p);
        // Reset before each case. The rows expecting 0 therefore cannot tell a written 0 from an
        // untouched code.
        iOsCode = 0;
        do_95_98_NT_new_judge();
        EXPECT_EQ(iOsCode, c.expected) << c.nt_value << " / " << c.win_value;
    }
    // This system has no registry: the code is 0.
    HeadlessPlatform p;
    set_platform(&p);
    // Starts at 7 so that leaving the code unchanged is visible.
    iOsCode = 7;
    do_95_98_NT_new_judge();
    EXPECT_EQ(iOsCode, 7);  // nothing found: the code keeps its value
    set_platform(nullptr);
}

TEST_F(Window, ReadmeBesideTheProgram)
{
    hp.set_program_dir("/opt/calc");
    ASSERT_TRUE(open());
    // The program directory plus "/TESTCALC.TXT".
    EXPECT_STREQ(szReadme, "/opt/calc/TESTCALC.TXT");
}

TEST_F(Window, CalculationShowsTheResult)
{
    ASSERT_TRUE(open());
    fill_valid_inputs("2");
    hp.click(106);
    EXPECT_EQ(hp.text_of(102), "6E+00");
    EXPECT_STREQ(szResult, "6E+00");
    EXPECT_EQ(nKernelRuns, 1);
    EXPECT_TRUE(hp.boxes.empty());
    // dTestX holds the typed 2; dTestN equals 3, the list's initial text.
    EXPECT_EQ(dTestX, 2.0);
    EXPECT_EQ(dTestN, 3.0);
}

TEST_F(Window, TheBusyBoxIsPaintedBeforeTheKernelAndErasedAfter)
{
    ASSERT_TRUE(open());
    fill_valid_inputs();
    hp.paint_log.clear();
    hp.events.clear();
    hp.click(106);
    // The kernel saw bBusy set while it ran, and the flag is clear again after the command.
    EXPECT_EQ(bKernelSawBusy, 1);
    EXPECT_EQ(bBusy, 0);
    int repaint = paint_line("paint (0,0,359,204)");  // the client area: frame and caption off
    int box = paint_line("text \"In Process\" Helv 12/400/0 #ffffff on #ff0000 opaque");
    // The erase is looked for only after the red box, in grey on grey, so the order is proven.
    int erase = paint_line("text \"In Process\" Helv 12/400/0 #c0c0c0 on #c0c0c0", box + 1);
    ASSERT_GE(repaint, 0);
    EXPECT_GT(box, repaint);
    EXPECT_GT(erase, box);
    // No Esc line during a calculation.
    EXPECT_EQ(paint_line("Press Esc key to STOP."), -1);
    // Nothing red is left, the rounded corners included.
    EXPECT_EQ(red_pixels({140, 90, 255, 120}), 0);
    // The wait cursor comes before the arrow.
    int wait = event_at("cursor wait");
    int arrow = event_at("cursor arrow");
    EXPECT_GE(wait, 0);
    EXPECT_GT(arrow, wait);
    // desc_TESTCALC does not make the window topmost.
    EXPECT_EQ(event_at("topmost on"), -1);
}

TEST_F(Window, PaintWhileBusyRepaintsTheBox)
{
    ASSERT_TRUE(open());
    bBusy = 1;
    hp.invalidate(nullptr, true);
    hp.update_window();
    EXPECT_GT(red_pixels(desc_TESTCALC.inProcess.rcInProcess), 0);
    bBusy = 0;
    hp.invalidate(nullptr, true);
    hp.update_window();
    EXPECT_EQ(red_pixels(desc_TESTCALC.inProcess.rcInProcess), 0);
}

TEST_F(Window, TopmostCalculationBringsTheWindowToTheFront)
{
    ASSERT_TRUE(open(desc_TESTTOP));
    fill_valid_inputs();
    hp.events.clear();
    hp.click(106);
    // In order: the screen saver is switched off, the window goes topmost and back, the saver is
    // switched on, and user message 0 is posted.
    int saver_off = event_at("saver off");
    int on = event_at("topmost on");
    int off = event_at("topmost off");
    int saver_on = event_at("saver on");
    int post = event_at("post user 0");
    EXPECT_GE(saver_off, 0);
    EXPECT_GT(on, saver_off);
    EXPECT_GT(off, on);
    EXPECT_GT(saver_on, off);
    EXPECT_GT(post, saver_on);
    EXPECT_EQ(event_at("front"), -1);  // posted: delivered by the loop
    // Running the loop delivers the posted message, which brings the window to the front.
    hp.pump();
    EXPECT_GT(event_at("front"), post);
    EXPECT_TRUE(hp.saver_active());
}

TEST_F(Window, EmptyEditMessageAndCaret)
{
    ASSERT_TRUE(open());
    hp.type(101, "5");
    hp.click(106);
    ASSERT_EQ(hp.boxes.size(), 1u);
    EXPECT_EQ(hp.boxes[0].text, "No numerical value in the Editbox (y)!");
    EXPECT_EQ(hp.boxes[0].caption, "Error");
    // The caret moves to the empty edit, 110. The other edit keeps its text and the kernel never
    // runs.
    EXPECT_EQ(hp.focus(), 110);
    EXPECT_EQ(nKernelRuns, 0);
    EXPECT_EQ(hp.text_of(101), "5");
}

TEST_F(Window, RangeMessageEmptiesTheEdit)
{
    ASSERT_TRUE(open());
    fill_valid_inputs("150");
    hp.click(106);
    ASSERT_EQ(hp.boxes.size(), 1u);
    EXPECT_EQ(hp.boxes[0].caption, "Information");
    EXPECT_EQ(hp.boxes[0].flags & MB_ICON_INFORMATION, MB_ICON_INFORMATION);
    // An out-of-range x empties its own edit and takes the focus back, after the value was already
    // stored in dTestX.
    EXPECT_EQ(hp.text_of(101), "");
    EXPECT_EQ(hp.focus(), 101);
    EXPECT_EQ(dTestX, 150.0);  // stored before the check
    EXPECT_EQ(nKernelRuns, 0);
}

TEST_F(Window, TypedTextIsKeptOnAValidCalculation)
{
    ASSERT_TRUE(open());
    fill_valid_inputs("2.50");
    hp.click(106);
    EXPECT_STREQ(szTestTyped, "2.50");
}

TEST_F(Window, FocusIntoAnInputEmptiesTheResult)
{
    ASSERT_TRUE(open());
    fill_valid_inputs();
    hp.click(106);
    ASSERT_EQ(hp.text_of(102), "6E+00");
    // Clicking into an edit after a Calculation: the edit's focus
    // notification runs do_clear_result.
    hp.main_controls().set_focus(110);
    EXPECT_EQ(hp.text_of(102), "");
    EXPECT_EQ(szResult[0], '\0');
}

TEST_F(Window, SettingAnInputByProgramEmptiesTheResult)
{
    ASSERT_TRUE(open());
    fill_valid_inputs();
    hp.click(106);
    // Text set by the program empties the result too, not only a focus change.
    hp.main_controls().set_text(111, "0");
    EXPECT_EQ(hp.text_of(102), "");
}

TEST_F(Window, ToggleRepaintsItsRectanglesAndClears)
{
    ASSERT_TRUE(open());
    fill_valid_inputs();
    hp.click(106);
    hp.paint_log.clear();
    // The check box switches bTestPct. It repaints three rectangles in the order checked below,
    // shows the other mode's labels, empties edits 101 and 102 and resets edit 110 to "0".
    hp.click(107);
    EXPECT_EQ(bTestPct, 1);
    EXPECT_EQ(hp.control(107)->check, 1);
    int a = paint_line("paint (15,53,55,73)");
    int b = paint_line("paint (15,97,55,117)", a + 1);
    int c = paint_line("paint (124,48,270,72)", b + 1);
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);
    // The labels of the new mode.
    EXPECT_GE(paint_line("text \"P:\""), 0);
    EXPECT_EQ(hp.text_of(101), "");
    EXPECT_EQ(hp.text_of(102), "");
    EXPECT_EQ(hp.text_of(110), "0");
    hp.click(107);
    EXPECT_EQ(bTestPct, 0);
}

TEST_F(Window, ToggleThatEnablesTabulation)
{
    ASSERT_TRUE(open());
    iModeCommand = 0;
    // Each call flips the mode; button 109 is enabled only in mode 1.
    do_toggle_mode_tab_enable();
    EXPECT_EQ(bTestPct, 1);
    EXPECT_TRUE(hp.control(109)->enabled);
    do_toggle_mode_tab_enable();
    EXPECT_EQ(bTestPct, 0);
    EXPECT_FALSE(hp.control(109)->enabled);
    hp.paint_log.clear();
    // Flips the mode without adding any paint entry.
    do_toggle_mode_norepaint();
    EXPECT_EQ(bTestPct, 1);
    EXPECT_EQ(paint_line("paint"), -1);
}

TEST_F(Window, SeeFileNotice)
{
    ASSERT_TRUE(open());
    do_show_see_file_notice();
    std::string t = hp.text_of(102);
    EXPECT_EQ(t.size(), 67u);
    // 43 spaces plus the 24-character sentence: 67.
    EXPECT_EQ(t, std::string(43, ' ') + "See a file after saving.");
}

TEST_F(Window, ParkedFirstEdit)
{
    ASSERT_TRUE(open());
    hp.type(101, "12.5");
    // Parks edit 101: it shows "0" and is disabled, so typing into it changes nothing.
    do_disable_x_edit("0");
    EXPECT_EQ(hp.text_of(101), "0");
    EXPECT_FALSE(hp.control(101)->enabled);
    hp.type(101, "9");
    EXPECT_EQ(hp.text_of(101), "0");
    // Enabling again brings back the text typed before the edit was parked.
    do_enable_x_edit();
    EXPECT_TRUE(hp.control(101)->enabled);
    EXPECT_EQ(hp.text_of(101), "12.5");
}

TEST_F(Window, ExitReleasesAndQuitsWithoutDestroying)
{
    ASSERT_TRUE(open());
    // The Exit button posts quit with code 0 and releases both fonts (height 0), but leaves the
    // window undestroyed.
    hp.click(105);
    EXPECT_TRUE(hp.quit());
    EXPECT_EQ(hp.quit_code(), 0);
    EXPECT_FALSE(hp.destroyed());
    EXPECT_EQ(hFontEdit.height, 0);
    EXPECT_EQ(hFontButton.height, 0);
}

TEST_F(Window, CloseFromTheSystemMenuDestroysAndQuits)
{
    ASSERT_TRUE(open());
    // Closing from the system menu, unlike Exit, destroys the window as well as quitting.
    EXPECT_TRUE(hp.close_window());
    EXPECT_TRUE(hp.destroyed());
    EXPECT_TRUE(hp.quit());
}

TEST_F(Window, CloseIsSafeWhenNothingWasAcquired)
{
    g_desc = &desc_TESTCALC;
    // Called twice with no window opened; quit is still posted.
    do_close();
    do_close();
    EXPECT_TRUE(hp.quit());
}

TEST_F(Window, UserMessageOneOpensTheReadme)
{
    hp.set_program_dir("/nonexistent-dir");
    ASSERT_TRUE(open());
    // User message 1 tries to open the readme. With the program directory missing, the error box
    // names the file and is shown without an owner.
    hp.post_user_message(1);
    hp.pump();
    ASSERT_EQ(hp.boxes.size(), 1u);
    EXPECT_EQ(hp.boxes[0].caption, "Error");
    EXPECT_NE(hp.boxes[0].text.find("TESTCALC.TXT"), std::string::npos);
    EXPECT_NE(hp.boxes[0].flags & MB_NO_OWNER, 0u);
}

int nOwnCalculations;
// Stands in for the shell's Calculation; it counts its calls only.
void do_own_calculation() { ++nOwnCalculations; }

TEST_F(Window, ProgramsOwnCommandReplacesTheShells)
{
    calculator_desc d = desc_TESTCALC;
    // The description's own command runs instead of the shell's, so no kernel runs.
    d.commands.pfnCalculation = do_own_calculation;
    ASSERT_TRUE(open(d));
    std::strcpy(szResult, "old");
    hp.click(106);
    EXPECT_EQ(nOwnCalculations, 1);
    EXPECT_EQ(nKernelRuns, 0);
    EXPECT_EQ(szResult[0], '\0');  // the button zeroes the result first
}

// The label column width this description measures: 150.
int label_column(Canvas &) { return 150; }

TEST_F(Window, LabelColumnWidensAndCentresAgain)
{
    calculator_desc d = desc_TESTCALC;
    d.window.pfnLabelColumnWidth = label_column;
    hp.set_screen(1024, 768);
    ASSERT_TRUE(open(d));
    EXPECT_EQ(hp.win_cx(), 406);
    // The window is 406 wide: (1024 - 406) / 2 = 309. The height, and so y, is unchanged.
    EXPECT_EQ(hp.win_x(), 309);
    EXPECT_EQ(hp.win_y(), 269);
}

// Places written LABEL_COLUMN + n lie n pixels right of the measured column,
// for the controls as for the "In Process" box; other places stay put.
TEST_F(Window, PlacesRightOfTheLabelColumn)
{
    calculator_desc d = desc_TESTCALC;
    d.window.pfnLabelColumnWidth = label_column;
    input_desc input = desc_TESTCALC.aInput[0];
    // LABEL_COLUMN + n becomes 150 + n: 175 here, 315 for the About button, and 284 and 386 for
    // the box.
    input.rcCtl = {LABEL_COLUMN + 25, 75, 105, 20};
    const input_desc inputs[] = {input};
    d.aInput = inputs;
    d.window.arcButton[0] = {LABEL_COLUMN + 165, 68, 70, 20};
    d.inProcess.rcInProcess = {LABEL_COLUMN + 134, 59, LABEL_COLUMN + 236, 81};
    ASSERT_TRUE(open(d));
    EXPECT_EQ(hp.control(input.idCtl)->rc.x, 175);
    EXPECT_EQ(hp.control(d.window.idAbout)->rc.x, 315);
    // The Save button was not written with LABEL_COLUMN, so it keeps its place.
    EXPECT_EQ(hp.control(d.window.idSave)->rc.x, d.window.arcButton[1].x);
    const area_rect box = do_place(d.inProcess.rcInProcess);
    EXPECT_EQ(box.left, 284);
    EXPECT_EQ(box.right, 386);
}

// The second result's string, written to and checked by ClearResultsSeparatelyOrJointly.
char szSecond[RESULT_SIZE];

TEST_F(Window, ClearResultsSeparatelyOrJointly)
{
    const result_desc two[] = {desc_TESTCALC.aResult[0],
                               {.idCtl = 113, .rcCtl = {15, 170, 105, 20}, .pszResult = szSecond,
                                .nResultSize = RESULT_SIZE}};
    for (int joint = 0; joint <= 1; ++joint) {
        // A fresh platform and window for each mode, so the second pass starts from an unpainted
        // window.
        HeadlessPlatform p;
        set_platform(&p);
        calculator_desc d = desc_TESTCALC;
        d.aResult = two;
        d.bClearResultsJoint = joint;
        ASSERT_TRUE(do_open_main_window(d));
        p.main_controls().set_text(113, "second");
        std::strcpy(szSecond, "x");
        do_clear_result();
        // The first edit is empty: jointly nothing is emptied, separately
        // the second edit is.
        EXPECT_EQ(p.text_of(113), joint ? "second" : "") << joint;
        EXPECT_EQ(szSecond[0], '\0') << joint;
        p.main_controls().set_text(102, "first");
        do_clear_result();
        EXPECT_EQ(p.text_of(102), "") << joint;
        EXPECT_EQ(p.text_of(113), "") << joint;
    }
}

// Makes the program report mode 1 whatever the check box says.
int mode_one() { return 1; }

// A program whose mode comes from elsewhere than its one check box: the
// limits of that mode apply (mode 1: 1.0E-100 <= x <= 1).
TEST_F(Window, ModeNumberOfTheProgram)
{
    calculator_desc d = desc_TESTCALC;
    d.pfnModeNumber = mode_one;
    ASSERT_TRUE(open(d));
    fill_valid_inputs("2");
    hp.click(106);
    ASSERT_EQ(hp.boxes.size(), 1u);
    EXPECT_EQ(hp.boxes[0].text, "The numerical value of x : 1.0E-100 <= x <= 1");
    EXPECT_EQ(nKernelRuns, 0);
}

int nPreChecks;
// Refuses the first call only and passes every later one.
int refuse_first() { return ++nPreChecks == 1 ? CHECK_FAIL : CHECK_PASS; }

// The pre-check runs before any edit is read: refused, nothing is read (no
// message for the empty edits) and no kernel runs.
TEST_F(Window, PreCheckBeforeTheEdits)
{
    calculator_desc d = desc_TESTCALC;
    d.calc.pfnPreCheck = refuse_first;
    nPreChecks = 0;
    ASSERT_TRUE(open(d));
    hp.click(106);
    EXPECT_EQ(nPreChecks, 1);
    EXPECT_TRUE(hp.boxes.empty());
    EXPECT_EQ(nKernelRuns, 0);
    fill_valid_inputs("2");
    hp.click(106);
    EXPECT_EQ(nPreChecks, 2);
    EXPECT_EQ(nKernelRuns, 1);
}

// A label that moves with the mode is painted at its mode's place.
TEST_F(Window, LabelPlaceOfTheMode)
{
    calculator_desc d = desc_TESTCALC;
    input_desc inputs[4];
    for (int i = 0; i < 4; ++i)
        inputs[i] = desc_TESTCALC.aInput[i];
    // Mode 1 gives label x its own rectangle; mode 0 keeps the description's.
    inputs[0].arcLabelMode[1] = {60, 53, 100, 73};
    d.aInput = inputs;
    ASSERT_TRUE(open(d));
    int at = paint_line("text \"x:\"");
    ASSERT_GE(at, 0);
    EXPECT_NE(hp.paint_log[at].find("(15,53,55,73)"), std::string::npos) << hp.paint_log[at];
    hp.click(107);
    hp.paint_log.clear();
    hp.invalidate(nullptr, true);
    hp.update_window();
    at = paint_line("text \"P:\"");
    ASSERT_GE(at, 0);
    EXPECT_NE(hp.paint_log[at].find("(60,53,100,73)"), std::string::npos) << hp.paint_log[at];
}


// An input unused in a mode is not read there: an empty or out-of-range
// edit stops neither the Calculation nor the tabulation's re-reading, and
// its value stays; in the other mode it is read as usual.
TEST_F(Window, InputUnusedInAModeIsNotRead)
{
    calculator_desc d = desc_TESTCALC;
    input_desc inputs[4];
    for (int i = 0; i < 4; ++i)
        inputs[i] = desc_TESTCALC.aInput[i];
    // Edit y (110) is skipped in mode 1: empty here, yet the Calculation runs and dTestY keeps
    // 0.25.
    inputs[1].abUnusedMode[1] = 1;  // y, unused in mode 1
    d.aInput = inputs;
    ASSERT_TRUE(open(d));
    hp.click(107);
    hp.type(101, "0.5");
    hp.type(111, "0");
    dTestY = 0.25;
    hp.click(106);
    EXPECT_TRUE(hp.boxes.empty());
    EXPECT_EQ(nKernelRuns, 1);
    EXPECT_EQ(dTestY, 0.25);
    hp.type(110, "7");
    // Re-reading y in mode 1 passes without a box, even with "7" typed, and leaves dTestY as it
    // was.
    EXPECT_EQ(do_reread_input(1), CHECK_PASS);
    EXPECT_TRUE(hp.boxes.empty());
    EXPECT_EQ(dTestY, 0.25);

    hp.click(107);
    hp.type(101, "0.5");
    // Back in mode 0, the emptied y edit is read again and refused.
    hp.paste(110, "");
    hp.click(106);
    ASSERT_EQ(hp.boxes.size(), 1u);
    EXPECT_EQ(hp.boxes[0].text, "No numerical value in the Editbox (y)!");
    EXPECT_EQ(nKernelRuns, 1);
}

}  // namespace

namespace {

// An input whose lone sign reads as 0: only an empty edit is refused.
TEST_F(Window, LoneSignReadAsZero)
{
    calculator_desc d = desc_TESTCALC;
    input_desc inputs[4];
    for (int i = 0; i < 4; ++i)
        inputs[i] = desc_TESTCALC.aInput[i];
    inputs[1].bSignAloneIsZero = 1;
    d.aInput = inputs;
    ASSERT_TRUE(open(d));
    hp.type(101, "2");
    hp.type(111, "0");
    hp.click(106);
    ASSERT_EQ(hp.boxes.size(), 1u);
    EXPECT_EQ(hp.boxes[0].text, "No numerical value in the Editbox (y)!");
    // A lone "-" reads as 0: no new box appears and the kernel runs.
    hp.type(110, "-");
    hp.click(106);
    EXPECT_EQ(hp.boxes.size(), 1u);
    EXPECT_EQ(nKernelRuns, 1);
    EXPECT_EQ(dTestY, 0.0);
}

// A topmost Calculation may end without the bring-to-front message.
TEST_F(Window, TopmostCalculationWithoutTheFrontMessage)
{
    calculator_desc d = desc_TESTTOP;
    // The first kernel's flag leaves out the post of user message 0, while the window still goes
    // topmost and back.
    d.calc.abNoFrontAfterCalc[0] = 1;
    ASSERT_TRUE(open(d));
    fill_valid_inputs();
    hp.events.clear();
    hp.click(106);
    int on = event_at("topmost on");
    int off = event_at("topmost off");
    EXPECT_GE(on, 0);
    EXPECT_GT(off, on);
    EXPECT_EQ(event_at("post user 0"), -1);
    EXPECT_EQ(nKernelRuns, 1);
}

}  // namespace

namespace {

// A kernel that watches Esc itself, as a long search does: it polls once and
// stops (leaving the result string empty) when the key is down.
int bTestEscStopped;
// The description's first kernel, saved by watching_desc so the wrapper can still run it.
kernel_fn test_kernel;
// Polls Esc once. When the key is down it sets the stop flag and returns without running the
// kernel, so szResult stays empty.
void do_calc_test_watching_esc()
{
    if (do_tab_esc_pressed()) {
        bTestEscStopped = 1;
        return;
    }
    test_kernel();
}

calculator_desc watching_desc()
{
    calculator_desc d = desc_TESTCALC;
    test_kernel = desc_TESTCALC.calc.apfnKernel[0];
    // Both kernels are wrapped. The flag is handed to the shell through pbEscStopped.
    d.calc.apfnKernel[0] = d.calc.apfnKernel[1] = do_calc_test_watching_esc;
    d.calc.pbEscStopped = &bTestEscStopped;
    return d;
}

// Stopped by Esc: the result edit keeps its earlier text, and the flag is
// clear again after the command.
TEST_F(Window, KernelStoppedByEscLeavesTheResultEdit)
{
    const calculator_desc d = watching_desc();
    ASSERT_TRUE(open(d));
    fill_valid_inputs("2");
    hp.click(106);
    EXPECT_EQ(hp.text_of(102), "6E+00");
    // The next Calculation finds Esc down and stops before the kernel.
    hp.set_esc_after(0);
    hp.click(106);
    EXPECT_EQ(hp.text_of(102), "6E+00");
    EXPECT_STREQ(szResult, "");
    // The shell clears the stop flag and sEscState after the command.
    EXPECT_EQ(bTestEscStopped, 0);
    EXPECT_EQ(sEscState, 0);
}

// A flag left set by an interrupted tabulation is cleared before the
// kernel runs.
TEST_F(Window, AStaleStopFlagIsClearedBeforeTheKernel)
{
    const calculator_desc d = watching_desc();
    ASSERT_TRUE(open(d));
    // A flag left set before the command: the kernel still runs and shows its result.
    bTestEscStopped = 1;
    fill_valid_inputs("2");
    hp.click(106);
    EXPECT_EQ(hp.text_of(102), "6E+00");
    EXPECT_EQ(nKernelRuns, 1);
}

}  // namespace
