#pragma once

// The user-space cycles of the calling thread, from the kernel's perf
// events, as `perf stat -e cycles:u` counts them. Where the kernel does not
// offer them (no such counter in a virtual machine, or perf_event_paranoid
// forbids it), available() is false and every count is 0, so that a
// benchmark can say so and go on with its times alone.

#include <cstdint>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

class CycleCounter {
public:
    CycleCounter()
    {
        perf_event_attr attributes{};
        attributes.type = PERF_TYPE_HARDWARE;
        attributes.size = sizeof attributes;
        attributes.config = PERF_COUNT_HW_CPU_CYCLES;
        attributes.disabled = 1;
        attributes.exclude_kernel = 1;
        attributes.exclude_hv = 1;
        descriptor_ = static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
    }
    CycleCounter(const CycleCounter&) = delete;
    CycleCounter& operator=(const CycleCounter&) = delete;
    ~CycleCounter()
    {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }

    [[nodiscard]] bool available() const
    {
        return descriptor_ >= 0;
    }

    // Counts from zero from now on.
    void start() const
    {
        if (descriptor_ >= 0) {
            ioctl(descriptor_, PERF_EVENT_IOC_RESET, 0);
            ioctl(descriptor_, PERF_EVENT_IOC_ENABLE, 0);
        }
    }

    // Stops counting; the cycles since start().
    [[nodiscard]] std::uint64_t stop() const
    {
        std::uint64_t cycles = 0;
        if (descriptor_ >= 0) {
            ioctl(descriptor_, PERF_EVENT_IOC_DISABLE, 0);
            if (read(descriptor_, &cycles, sizeof cycles) != sizeof cycles) {
                cycles = 0;
            }
        }
        return cycles;
    }

private:
    int descriptor_ = -1;
};
