// The Esc key as a long command polls it: read from the X server's keyboard
// state without handling events, a press between two polls counted once.
// Keys are sent with xdotool to a focused window on a real display (Xvfb in
// the tests).
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <unistd.h>

#include <cstdlib>

#include "fltk_system.h"

using fltk_backend::poll_esc_key;

namespace {

void pause_ms(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

// Polls until the answer is `want` or half a second has passed.
bool settles_to(bool want)
{
    for (int i = 0; i < 50; i++) {
        if (poll_esc_key() == want) return true;
        pause_ms(10);
    }
    return false;
}

class EscPoll : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        win = new Fl_Window(100, 100, 120, 80, "esc poll");
        win->end();
        win->show();
        win->wait_for_expose();
        Fl::flush();
        XSetInputFocus(fl_display, fl_xid(win), RevertToParent, CurrentTime);
        XSync(fl_display, False);
    }
    static void TearDownTestSuite()
    {
        win->hide();
        delete win;
    }
    static Fl_Window *win;
};
Fl_Window *EscPoll::win = nullptr;

}  // namespace

TEST_F(EscPoll, HeldDownIsSeenAndReleaseEndsIt)
{
    ASSERT_TRUE(settles_to(false));
    ASSERT_EQ(std::system("xdotool keydown Escape"), 0);
    EXPECT_TRUE(settles_to(true));
    ASSERT_EQ(std::system("xdotool keyup Escape"), 0);
    EXPECT_TRUE(settles_to(false));
}

TEST_F(EscPoll, PressBetweenTwoPollsCountsOnce)
{
    ASSERT_TRUE(settles_to(false));
    // Down and up again while nobody polls: the keyboard state shows
    // nothing, the queued press does.
    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    XSync(fl_display, False);
    pause_ms(20);
    EXPECT_TRUE(poll_esc_key());
    pause_ms(20);
    EXPECT_FALSE(poll_esc_key());
}

TEST_F(EscPoll, PressFromBeforeTheRunDoesNotCount)
{
    ASSERT_TRUE(settles_to(false));
    // Pressed and released before the run starts: still queued, forgotten.
    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    XSync(fl_display, False);
    pause_ms(20);
    fltk_backend::forget_esc_presses();
    EXPECT_FALSE(poll_esc_key());
    // A press during the run counts as before.
    pause_ms(20);
    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    XSync(fl_display, False);
    pause_ms(20);
    EXPECT_TRUE(poll_esc_key());
}
