#include "core/pass_steps.h"

PassSteps::PassSteps(const Pass& p, Variant variant)
    : p_(p), variant_(variant), slot_(p.i - p.h), moving_(false),
      stopped_(p.i == 0 || p.kind != PassKind::insert), dropped_(stopped_), lo_(0), hi_(p.i)
{
}

bool PassSteps::next(PassStep& step)
{
    return variant_ == Variant::binary ? nextProbe(step) : nextScan(step);
}

bool PassSteps::nextScan(PassStep& step)
{
    const bool exchange = variant_ == Variant::exchange;
    if (moving_) {
        // The neighbour the key passed moves one place right: shifted, or
        // exchanged with the key.
        step = exchange ? PassStep{StepOp::exchange, slot_ + p_.h, slot_ + 2 * p_.h, false, 0, 0, 0}
                        : PassStep{StepOp::move, slot_ + p_.h, slot_ + 2 * p_.h, false, 0, 0, 0};
        moving_ = false;
        return true;
    }
    if (!stopped_) {
        if (slot_ >= p_.j) {
            // Every neighbour from i - h down to j is one the key goes before.
            step = {StepOp::compare, slot_, slot_ + p_.h, true, 0, 0, 0};
            moving_ = true;
            slot_ -= p_.h;
            return true;
        }
        stopped_ = true;
        if (slot_ >= 0) {
            // a[j-h] stays where it is and stops the key.
            step = {StepOp::compare, slot_, slot_, false, 0, 0, 0};
            return true;
        }
    }
    if (!dropped_) {
        dropped_ = true;
        if (p_.j != p_.i && !exchange) {
            step = {StepOp::drop, p_.j, p_.j, false, 0, 0, 0};
            return true;
        }
    }
    return false;
}

bool PassSteps::nextProbe(PassStep& step)
{
    if (!stopped_) {
        if (lo_ < hi_) {
            const int mid = lo_ + (hi_ - lo_) / 2;
            // The prefix is in order and an equal key goes after, so the key
            // goes before a[mid] exactly when its slot is mid or left of it.
            const bool before = mid >= p_.j;
            if (before) {
                hi_ = mid;
            } else {
                lo_ = mid + 1;
            }
            step = {StepOp::compare, mid, before ? mid + 1 : mid, before, lo_, hi_, 0};
            return true;
        }
        stopped_ = true;
        slot_ = p_.i - 1;
    }
    if (slot_ >= p_.j) {
        step = {StepOp::move, slot_, slot_ + 1, false, 0, 0, 0};
        --slot_;
        return true;
    }
    if (!dropped_) {
        dropped_ = true;
        if (p_.j != p_.i) {
            step = {StepOp::drop, p_.j, p_.j, false, 0, 0, 0};
            return true;
        }
    }
    return false;
}

SentinelSteps::SentinelSteps(const int* sentinelFrom, int N)
    : from_(sentinelFrom), k_(N - 1), carried_(N - 1), exchange_(false)
{
}

bool SentinelSteps::next(PassStep& step)
{
    if (exchange_) {
        step = {StepOp::exchange, k_ - 1, k_, false, 0, 0, carried_};
        exchange_ = false;
        --k_;
        return true;
    }
    if (k_ < 1) {
        return false;
    }
    // The neighbour a[k-1] ends in slot k exactly when the carried key was
    // exchanged with it; else it is the key carried on from here.
    exchange_ = from_[k_] == k_ - 1;
    step = {StepOp::compare, k_ - 1, exchange_ ? k_ : k_ - 1, exchange_, 0, 0, carried_};
    if (!exchange_) {
        carried_ = k_ - 1;
        --k_;
    }
    return true;
}
