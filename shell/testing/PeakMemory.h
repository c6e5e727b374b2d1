#pragma once
// The peak resident memory of this process, from /proc (Linux), for tests of how much memory a
// step takes: ResetPeakMemory, the step, then PeakMemoryGrowth, how far the peak rose above the
// resident memory at the reset.
#include <QByteArray>
#include <QFile>
#include <QList>

namespace kaw::shell::testing {

// A field of /proc/self/status in bytes ("VmHWM", the peak, or "VmRSS", the current resident
// memory); -1 when it cannot be read.
inline qint64 ProcessStatusBytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith(key)) continue;
        const QList<QByteArray> parts = line.mid(key.size()).simplified().split(' ');  // "12345 kB"
        bool ok = false;
        const qint64 kib = parts.value(0).toLongLong(&ok);
        return ok ? kib * 1024 : -1;
    }
    return -1;
}

// Sets the peak to the current resident memory ("5" into /proc/self/clear_refs) and gives that
// memory; -1 when the system does not allow it.
inline qint64 ResetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1) return -1;
    refs.close();
    return ProcessStatusBytes("VmHWM");
}

// How far the peak rose above `atReset` (what ResetPeakMemory gave).
inline qint64 PeakMemoryGrowth(qint64 atReset) { return ProcessStatusBytes("VmHWM") - atReset; }

}  // namespace kaw::shell::testing
