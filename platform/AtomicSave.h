#pragma once
// The one way kaw writes a file: the whole new text goes to a temporary file beside the target,
// which then takes the target's name in one rename. A crash, a full disk or a write error at any
// point leaves the old file byte for byte and no temporary file behind.
//
// Every project, results, database, raw-data and export file of the program is written here.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kaw::platform {

// Replaces the file at path with bytes. Returns "" when the new file is in place, else the cause
// (the system's error text), and then the old file is untouched.
QString SaveTextFileAtomically(const QString& path, const QByteArray& bytes);

// The same for text lines: each line is written in Latin-1 and ended by CR LF (the format of every
// data and project file of the program).
QString SaveTextFileAtomically(const QString& path, const QStringList& lines);

// Writes bytes after the file's present text (a missing file is created), the whole file replaced
// in one step as above: a failure leaves the old text as it was. Returns "" or the cause.
QString AppendTextFileAtomically(const QString& path, const QByteArray& bytes);

// The bytes SaveTextFileAtomically(path, lines) writes.
QByteArray JoinLinesCrLf(const QStringList& lines);

}  // namespace kaw::platform
