#include "platform/testing/PeakMemory.h"

#include <QByteArray>
#include <QFile>

namespace kaw::platform::testing {

namespace {
// A "Name:   1234 kB" line of /proc/self/status, in kB; -1 when it is not there.
qint64 StatusKb(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) {
            bool ok = false;
            const qint64 kb = line.mid(key.size()).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? kb : -1;
        }
    return -1;
}
}  // namespace

MemoryRise PeakMemoryRise(const std::function<void()>& action) {
    // "5" resets the peak to the present resident size (Linux 4.0 on). Where that is refused, the
    // peak so far stands as the level before: a rise above it is still the action's.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    const bool reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    MemoryRise rise;
    rise.beforeKb = reset ? StatusKb("VmRSS") : StatusKb("VmHWM");
    action();
    rise.peakKb = StatusKb("VmHWM");
    return rise;
}

}  // namespace kaw::platform::testing
