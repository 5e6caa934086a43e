// The progress of an exact kernel, for tests: every fraction reported.
#ifndef TESTS_COMMON_PROGRESS_RECORDER_H
#define TESTS_COMMON_PROGRESS_RECORDER_H

#include <vector>

#include "exact_progress.h"

class progress_recorder : public exact_progress {
public:
    void step_done(double fraction) override { fractions.push_back(fraction); }
    std::vector<double> fractions;
};

#endif
