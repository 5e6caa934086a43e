// What an exact kernel tells the window while it runs, without knowing it:
// the fraction done after each step (the caller paints the progress bar) and
// whether Esc is down (read before a step; a kernel that can be stopped ends
// after the step in hand). Either callback may be left empty.
#pragma once

struct exact_feedback {
    void (*step_done)(double fraction, void *context) = nullptr;
    bool (*esc_down)(void *context) = nullptr;
    void *context = nullptr;

    void step(double fraction) const
    {
        if (step_done) step_done(fraction, context);
    }
    bool esc() const { return esc_down != nullptr && esc_down(context); }
};
