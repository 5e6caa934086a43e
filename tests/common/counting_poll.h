// An Esc poll for tests: counts its reads and reports the key down from the
// read numbered `from` on (1 = the first read; 0 = never).
#pragma once

#include "esc_poll.h"

class counting_poll : public esc_poll {
public:
    explicit counting_poll(int from = 0) : from_(from) {}
    bool read() override
    {
        ++reads;
        return from_ > 0 && reads >= from_;
    }
    int reads = 0;

private:
    int from_;
};
