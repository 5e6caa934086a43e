// The feedback pair of an exact kernel, for tests: records the fractions
// reported and answers that Esc is down from a given poll on.
#ifndef TESTS_COMMON_FEEDBACK_RECORDER_H
#define TESTS_COMMON_FEEDBACK_RECORDER_H

#include <vector>

#include "exact_feedback.h"

struct feedback_recorder {
    std::vector<double> fractions;
    long esc_from = -1;   // polls counted from 0; -1: never down
    long polls = 0;

    exact_feedback feedback()
    {
        exact_feedback f;
        f.context = this;
        f.step_done = [](double fraction, void *c) {
            static_cast<feedback_recorder *>(c)->fractions.push_back(fraction);
        };
        f.esc_down = [](void *c) {
            auto *r = static_cast<feedback_recorder *>(c);
            return r->esc_from >= 0 && r->polls++ >= r->esc_from;
        };
        return f;
    }
};

#endif
