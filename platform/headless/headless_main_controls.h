// The headless main window's controls as the shell sees them: the control
// set, with a change of a list's selection notified to the window. Private to
// the headless backend (its platform and its scripted person).
#pragma once

#include "controls_over.h"
#include "headless.h"

class HeadlessPlatform::MainControls : public ControlsOver<Controls, HeadlessControlSet> {
public:
    MainControls(HeadlessControlSet &set, HeadlessPlatform &p) : ControlsOver(set), p_(p) {}
    void combo_select(int id, int index) override
    {
        set_.combo_select(id, index);
        p_.draw_combo_item(id, set_.combo_selection(id));
    }

private:
    HeadlessPlatform &p_;
};
