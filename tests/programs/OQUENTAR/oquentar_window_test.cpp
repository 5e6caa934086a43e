// OQUENTAR's window on the headless backend: controls and their places, the
// three series of the formula with the range line, and the labels in both
// languages. Text extents are the headless canvas's (an ASCII character half
// the font height wide, any other character the full height).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "window_fixture.h"

extern const calculator_desc desc_OQUENTAR;

namespace {

class OquentarWindow : public HeadlessWindowTest {
protected:
    OquentarWindow() : HeadlessWindowTest(desc_OQUENTAR) {}
};

TEST_F(OquentarWindow, ControlsInTheirPlaces)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    EXPECT_EQ(hp.title(), "Dirichlet's Three Functions");
    EXPECT_EQ(hp.win_cx(), 490);
    EXPECT_EQ(hp.win_cy(), 19 + 216);
    ASSERT_NO_FATAL_FAILURE(expect_controls(hp, {
        {101, {30, 106, 90, 20}, "", 9},
        {102, {15, 158, 105, 20}, "", 0},
        {103, {135, 158, 105, 20}, "", 0},
        {104, {255, 158, 105, 20}, "", 0},
        {105, {405, 80, 70, 20}, "About", 0},
        {106, {405, 106, 70, 20}, "Save", 0},
        {107, {405, 132, 70, 20}, "Exit", 0},
        {108, {375, 158, 100, 20}, "Calculation", 0},
        {110, {375, 184, 100, 20}, "Tabulation", 0},
    }));
    EXPECT_EQ(hp.control(109), nullptr);
    for (int id : {102, 103, 104})
        EXPECT_FALSE(hp.control(id)->enabled) << id;
}

// In "Helv" 18/700 an ASCII character is 9 wide and 18 high: c = 9.
// Beta: L = 15 + 144, R = L + 126. Eta from R_Beta + 40 = 325: L = 460,
// R = 568. Lambda from (15, 66): L = 177, R = 303.
TEST_F(OquentarWindow, FormulaOfThreeSeries)
{
    ASSERT_TRUE(open());
    const std::string h18 = " Helv 18/700/0 #000000 on #c0c0c0 opaque ";
    const std::string h14 = " Helv 14/700/0 #000000 on #c0c0c0 opaque ";
    expect_painted(*hp, {
        // Beta
        "text \"Beta(x) =       \"" + h18 + "(15,20,159,38) left/vcenter",
        "text \"(-1)\"" + h18 + "(199,8,235,26)",
        "text \"n\"" + h14 + "(235,4,242,18)",
        "text \"(2 n + 1)\"" + h18 + "(177,32,258,50)",
        "text \"x\"" + h14 + "(258,28,265,42)",
        "line (159,29)-(283,29) 2px #000000",
        "text \"n = 0\" Helv 10/400/0 #000000 on #c0c0c0 opaque (112,37,137,47)",
        // Eta
        "text \"Eta(x) =       \"" + h18 + "(325,20,460,38) left/vcenter",
        "text \"(-1)\"" + h18 + "(491,8,527,26)",
        "text \"(n + 1)\"" + h18 + "(478,32,541,50)",
        "line (460,29)-(566,29) 2px #000000",
        "text \"n = 0\" Helv 10/400/0 #000000 on #c0c0c0 opaque (413,37,438,47)",
        // Lambda, 46 pixels lower
        "text \"Lambda(x) =       \"" + h18 + "(15,66,177,84) left/vcenter",
        "text \"1\"" + h18 + "(235,54,244,72)",
        "text \"(2 n + 1)\"" + h18 + "(195,78,276,96)",
        "line (177,75)-(301,75) 2px #000000",
        "text \"n = 0\" Helv 10/400/0 #000000 on #c0c0c0 opaque (130,83,155,93)",
        // from R_Lambda + 40, centred on y 66 + c
        "text \"[ -100 <= x <= 100 ]\"" + h14 + "(343,68,483,82)",
    }, "formula");
}

TEST_F(OquentarWindow, LabelsInBothLanguages)
{
    const struct {
        const char *locale;
        const char *font;
    } cases[] = {{"C", "Helv 12/400/0"}, {"ja_JP.UTF-8", "ＭＳ Ｐゴシック 12/400/128"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(open(c.locale));
        const std::string f = std::string(c.font) + " #000000 on #c0c0c0 opaque ";
        expect_painted(*hp, {
            "text \"x:\" " + f + "(10,106,25,126) right/vcenter",
            "text \"Beta(x):\" " + f + "(16,135,70,155) left/bottom",
            "text \"Eta(x):\" " + f + "(136,135,185,155) left/bottom",
            "text \"Lambda(x):\" " + f + "(256,135,320,155) left/bottom",
        }, c.locale);
        EXPECT_FALSE(painted("fill (16,135,70,155)"));
    }
}

}  // namespace
