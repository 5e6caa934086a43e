// The progress of an exact kernel (binomial coefficients, Bernoulli and
// Euler numbers): the fraction of its steps done, reported after every step,
// from which the caller paints its progress bar without a message loop
// (exact.h). A kernel given none (nullptr) reports nothing. Esc is
// esc_poll.
#pragma once

class exact_progress {
public:
    virtual void step_done(double fraction) = 0;

protected:
    ~exact_progress() = default;
};
