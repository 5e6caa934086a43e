// TORMIVEX's window on the headless backend: the formula and labels, the
// "In Process" box with its Esc line during a Calculation, the span
// dialog's note, and an Esc inside a later zero of a tabulation, which
// leaves a prefix of the uninterrupted file.
#include <gtest/gtest.h>

#include <string>

#include "dialogs.h"
#include "headless.h"
#include "temp_files.h"
#include "window_fixture.h"

extern const calculator_desc desc_TORMIVEX;

namespace {

class TormivexWindow : public HeadlessWindowTest {
protected:
    TormivexWindow() : HeadlessWindowTest(desc_TORMIVEX) {}
};

TEST_F(TormivexWindow, FormulaLabelsAndTheEscLine)
{
    ASSERT_TRUE(open("C"));
    repaint();
    expect_painted(*hp, {"\"J\" Helv 20/700", "\"(x\" Helv 14/700", "\"n\" Helv 14/700",
                         "\") = 0    [ n = 1,2,3,...  ;  -100 <= v <= 100 ]\" Helv 14/700",
                         "\"v:\"", "(7,43,22,63) right/vcenter", "\"n:\"", "(127,43,142,63) right/vcenter",
                         "\"x\" Helv 12/400/0 #000000 on #c0c0c0 opaque (15,71,", "\":\" Helv 12/400"},
                   "J");
    hp->paint_log.clear();
    hp->click(108);
    EXPECT_TRUE(painted("\"N\" Helv 20/700"));
    // The Calculation shows the Esc line, goes topmost and posts the
    // bring-to-front message.
    hp->type(101, "0");
    hp->paint_log.clear();
    hp->events.clear();
    hp->click(107);
    EXPECT_EQ(hp->text_of(103), "8.93577E-01");
    EXPECT_TRUE(painted("\"Press Esc key to STOP.\""));
    EXPECT_TRUE(happened("topmost on"));
    EXPECT_TRUE(happened("post user 0"));
}

TEST_F(TormivexWindow, SpanDialogWithItsNote)
{
    ASSERT_TRUE(open("C"));
    const dialog_template *tpl = expect_template(
        "SPECIALSET_DLG0", "Tabulation",
        {"Minimum value of variable n:", "Maximum value of variable n:",
         "If the calculation by recursion is not applied, it takes a lot of time."});
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(field_ids(*tpl), (std::vector<int>{112, 113}));
}

// Esc inside a later zero: the rows finished before it, byte for byte the
// start of the uninterrupted file.
TEST_F(TormivexWindow, EscInsideALaterZeroLeavesAPrefix)
{
    const temp_dir dir;
    const std::string whole = dir.file("whole.xls"), part = dir.file("part.xls");

    ASSERT_TRUE(open("C"));
    hp->type(101, "2.5");
    hp->queue_dialog({{{112, "#0"}, {113, "#9"}}, true});
    hp->queue_save_path(whole);
    hp->click(111);
    const std::string full = read_file(whole);
    ASSERT_NE(full, "<no file>");
    ASSERT_FALSE(full.empty());

    // About 2000 polls a zero: Esc arrives within the fourth or so.
    hp->queue_dialog({{{112, "#0"}, {113, "#9"}}, true});
    hp->queue_save_path(part);
    hp->set_esc_after(7000);
    hp->click(111);
    const std::string cut = read_file(part);
    EXPECT_LT(cut.size(), full.size());
    EXPECT_EQ(full.compare(0, cut.size(), cut), 0);
    EXPECT_TRUE(cut.size() >= 2 && cut.compare(cut.size() - 2, 2, "\r\n") == 0);
    EXPECT_NE(cut.find("\r\n1\t"), std::string::npos);  // some rows were finished
}

}  // namespace
