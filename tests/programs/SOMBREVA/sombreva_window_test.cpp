// SOMBREVA's window on the headless backend: its controls without a
// Tabulation, b disabled in the confluent mode, x = 0 shown at once without
// the busy state, and any other x run with the plain "In Process" box
// painted without repainting the window first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "headless.h"
#include "window_fixture.h"

// The fixture below is built from this descriptor, so every test here opens SOMBREVA's window.
extern const calculator_desc desc_SOMBREVA;

namespace {

class SombrevaWindow : public HeadlessWindowTest {
protected:
    SombrevaWindow() : HeadlessWindowTest(desc_SOMBREVA) {}
    // Tells whether the exact string `e` appears anywhere in the backend's event log; tests clear
    // `hp->events` just before a click so only that click's events count.
    bool event(const std::string &e) const
    {
        return std::find(hp->events.begin(), hp->events.end(), e) != hp->events.end();
    }
};

TEST_F(SombrevaWindow, ControlsAndFocus)
{
    ASSERT_TRUE(open("C"));
    // Ten controls, 101 to 110: four edits, the result box 105, three buttons, the Calculation
    // button and the 16x16 control 110.
    ASSERT_NO_FATAL_FAILURE(expect_controls(*hp, {{101, {55, 85, 100, 20}, "", 9},
                                                  {102, {212, 85, 100, 20}, "", 9},
                                                  {103, {55, 115, 100, 20}, "", 9},
                                                  {104, {212, 115, 100, 20}, "", 9},
                                                  {105, {55, 145, 100, 20}, "", 0},
                                                  {106, {332, 85, 70, 20}, "About", 0},
                                                  {107, {332, 115, 70, 20}, "Save", 0},
                                                  {108, {332, 145, 70, 20}, "Exit", 0},
                                                  {109, {302, 175, 100, 20}, "Calculation", 0},
                                                  {110, {15, 177, 16, 16}, "", 0}}));
    EXPECT_EQ(hp->focus(), 101);
    EXPECT_FALSE(hp->control(103)->enabled);
    // Control 110 toggles the Gauss mode: the first click enables b (103), and a second click
    // disables it again.
    hp->click(110);
    EXPECT_TRUE(hp->control(103)->enabled);
    hp->click(110);
    EXPECT_FALSE(hp->control(103)->enabled);
}

TEST_F(SombrevaWindow, ZeroIsOneAtOnce)
{
    for (int gauss : {0, 1}) {
        // The window is reopened on each pass, so the Gauss mode set on the second pass starts
        // from the confluent default.
        ASSERT_TRUE(open("C"));
        if (gauss) {
            hp->click(110);
            // b is typed only in the Gauss pass, because 103 is disabled in the confluent mode.
            hp->type(103, "2");
        }
        hp->type(101, "0");
        hp->type(102, "3");
        hp->type(104, "1.5");
        // Both logs are cleared here so that `painted` and `event` see only what the Calculation
        // click produces.
        hp->paint_log.clear();
        hp->events.clear();
        hp->click(109);
        // With x = 0 the series is 1 for any a, b and c, so both modes show the same text.
        EXPECT_EQ(hp->text_of(105), "1E+00") << gauss;
        EXPECT_FALSE(painted("\"In Process\"")) << gauss;
        EXPECT_FALSE(event("cursor wait")) << gauss;
    }
}

TEST_F(SombrevaWindow, PlainBoxWithoutRepaint)
{
    ASSERT_TRUE(open("C"));
    hp->type(101, "0.5");
    hp->type(102, "1");
    hp->type(104, "2");
    hp->paint_log.clear();
    hp->events.clear();
    hp->click(109);
    EXPECT_TRUE(painted("\"In Process\"")) << "the plain box";
    EXPECT_FALSE(painted("Press Esc")) << "no Esc line";
    // A logged "paint (" would mean the window was repainted before the kernel ran.
    EXPECT_FALSE(painted("paint (")) << "no repaint before the kernel";
    EXPECT_TRUE(event("cursor wait"));
    EXPECT_EQ(hp->text_of(105), "1.297443E+00");
}

TEST_F(SombrevaWindow, Formula)
{
    ASSERT_TRUE(open("C"));
    repaint();
    expect_painted(*hp,
                   {"\"F(a,c;x) =  \" Helv 18/700/0", "\" c (c+1)\" Helv 18/700/0", "\"n!\" Helv 18/700/0",
                    "\"Gauss type\" Helv 12/700/0", "\"F(x):\""},
                   "confluent");
    hp->click(110);
    // The window is repainted after the toggle, so the paint log holds the Gauss formula rather
    // than the confluent one.
    repaint();
    expect_painted(*hp, {"\"F(a,b,c;x) =  \" Helv 18/700/0", "\"b (b+1)\" Helv 18/700/0"}, "Gauss");
}

}  // namespace
