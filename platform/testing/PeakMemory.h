#pragma once
// The peak resident memory an action takes, read from /proc/self/status (Linux). The peak
// (VmHWM) is first brought down to the present resident size through /proc/self/clear_refs, so
// the rise measured is the action's own, whatever the process held at some earlier moment.
#include <QtGlobal>

#include <functional>

namespace kaw::platform::testing {

struct MemoryRise {
    qint64 beforeKb = -1;  // resident before the action (-1: /proc could not be read)
    qint64 peakKb = -1;    // the peak while it ran
    qint64 RiseKb() const { return peakKb - beforeKb; }
};

MemoryRise PeakMemoryRise(const std::function<void()>& action);

}  // namespace kaw::platform::testing
