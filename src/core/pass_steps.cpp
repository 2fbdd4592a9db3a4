#include "core/pass_steps.h"

PassSteps::PassSteps(const Pass& p)
    : p_(p), slot_(p.i - p.h), moving_(false), stopped_(p.i == 0), dropped_(p.i == 0)
{
}

bool PassSteps::next(PassStep& step)
{
    if (moving_) {
        // The neighbour the key passed moves one place right.
        step = {StepOp::move, slot_ + p_.h, slot_ + 2 * p_.h, false};
        moving_ = false;
        return true;
    }
    if (!stopped_) {
        if (slot_ >= p_.j) {
            // Every neighbour from i - h down to j is one the key goes before.
            step = {StepOp::compare, slot_, slot_ + p_.h, true};
            moving_ = true;
            slot_ -= p_.h;
            return true;
        }
        stopped_ = true;
        if (slot_ >= 0) {
            // a[j-h] stays where it is and stops the key.
            step = {StepOp::compare, slot_, slot_, false};
            return true;
        }
    }
    if (!dropped_) {
        dropped_ = true;
        if (p_.j != p_.i) {
            step = {StepOp::drop, p_.j, p_.j, false};
            return true;
        }
    }
    return false;
}
