#pragma once
// The text database files of fluids and pipe materials: a title line, then sections, each a
// header line ("[Fluid List]", "[Pipe Material List]"), the count line "Number= n", n comma-
// separated record lines and a line holding one space.
//
// Files are Latin-1 text; lines are read with LF or CR LF and written with CR LF. A writer
// replaces one section of one file: it reads the whole file, builds the new lines and replaces
// the file through the one atomic save (platform/AtomicSave.h: a temporary file beside it, written
// and checked, then renamed), so an interrupted save leaves the old file as it was.
#include <QString>
#include <QStringList>

namespace kaw::fluids {

inline constexpr const char* kFluidListHeader = "[Fluid List]";
inline constexpr const char* kPipeMaterialListHeader = "[Pipe Material List]";
inline constexpr const char* kUntitledDatabase = "UNTITLED DATABASE";

// The title of the database file at path: its first line, trimmed; "UNTITLED DATABASE" when that
// line is empty or begins with "[", and for a file that cannot be read. Never fails.
QString DatabaseTitle(const QString& path);

// Every line of a file (line ends removed). A missing file gives no lines and true; a file that
// exists but cannot be read gives false with the cause in *error.
bool ReadDatabaseLines(const QString& path, QStringList& lines, QString* error = nullptr);
// Replaces the file with the lines, each ended by CR LF, atomically. False with the cause in
// *error when the file could not be written; the old file is then untouched.
bool WriteDatabaseLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Number text of the database record lines: at most seven significant digits, "." as decimal
// point, no zero before the point for magnitudes below one (.5, -.25), exponent form with a sign
// and at least two digits outside 1E-4 .. 1E+7 (1.1E+30), trailing zeros dropped.
QString DatabaseNumberText(float value);

// The count after the first seven characters of a count line ("Number= 12" -> 12), read by the
// shell's integer reader (0 for text that is not a number).
int CountAfterSevenCharacters(const QString& countLine);
// The count of a "name= n" line when the text before its first "=", trimmed, is exactly `name`.
bool ReadNamedInteger(const QString& line, const QString& name, int& value);

// One section rewrite: the head of the old file (every line up to and including the first whose
// trimmed text equals the header, ignoring case; each trimmed), or, when the file lacks that line,
// every line trimmed, a one-space line when the last of them is not empty, and the header.
struct SectionHead {
    QStringList lines;   // the new file's head, header included
    bool found = false;  // the old file holds the header
    int next = 0;        // index in the old lines of the line after the header
};
SectionHead SplitAtSection(const QStringList& oldLines, const QString& header);
// Tail that keeps the rest of the old file: every line from `from`, trimmed.
void AppendTrimmedTail(const QStringList& oldLines, int from, QStringList& out);
// Tail that drops the rest of the old section: lines from `from` are skipped up to the first that
// begins with "["; that line is kept as it stands and every later line follows, trimmed.
void AppendTailAfterSection(const QStringList& oldLines, int from, QStringList& out);

}  // namespace kaw::fluids
