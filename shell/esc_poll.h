// The Esc rule of the long kernels (the exact correlation limits, the Bessel
// recurrences and searches, ...), which run on the window's thread.
//
// A routine given a poll calls read() at the start of every pass of its loop
// and looks at the answer at the end of that pass: when the key was down (or
// pressed since the previous query) it sets stopped and returns 0 at once.
// Callers up the chain test stopped and return 0 in turn. Without a poll
// (nullptr) a routine runs to its end.
#pragma once

class esc_poll {
public:
    // The key state now: true when it has any bit set. The program's poll
    // keeps the state in its own global as well.
    virtual bool read() = 0;
    // Set by the routine that stopped; the program clears it.
    bool stopped = false;

protected:
    ~esc_poll() = default;
};
