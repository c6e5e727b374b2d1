#include "compressible/RawDataFile.h"

#include "platform/AtomicSave.h"
#include "shell/Numbers.h"

namespace kaw::compressible {

namespace {

QString FileNumber(const QString& cell) {
    const float v = shell::TextToSingle(cell);
    return (v < 0.0f ? QString() : QStringLiteral(" ")) + shell::SingleToFileText(v) + u' ';
}

QChar SeparatorChar(int separator) {
    switch (separator) {
    case fluids::kSpaceSeparated: return u' ';
    case fluids::kTabSeparated: return u'\t';
    default: return u',';
    }
}

}  // namespace

QString MakeRawDataReference(const RawDataFormat& format, const QString& path) {
    return QString::number(format.columnOrder == 0 ? 0 : 1) + QString::number(format.separator) +
           QString::number(format.skipFirstLine == 1 ? 1 : 0) + path;
}

std::optional<RawDataReference> ParseRawDataReference(const QString& reference) {
    if (reference.size() < 4) return std::nullopt;
    auto digit = [&](int i, int highest) -> std::optional<int> {
        const QChar c = reference.at(i);
        if (c < u'0' || c > QChar(u'0' + highest)) return std::nullopt;
        return c.unicode() - u'0';
    };
    const auto order = digit(0, 1), separator = digit(1, 2), skip = digit(2, 1);
    if (!order || !separator || !skip) return std::nullopt;
    RawDataReference r;
    r.format = {*order, *separator, *skip};
    r.path = reference.mid(3);
    return r;
}

bool IsEmptyPointCell(const QString& text) { return text.trimmed().isEmpty(); }

bool IsPointCellNumber(const QString& text) {
    return IsEmptyPointCell(text) || shell::LocaleTextToSingle(text).has_value();
}

bool CouldBecomePointCellNumber(const QString& text) {
    // A sign, a decimal separator, an exponent letter or its sign, or a grouping separator that
    // still waits for its digit: one more digit makes a number of it.
    return IsEmptyPointCell(text) || shell::IsLocaleNumber(text) || shell::IsLocaleNumber(text + u'0');
}

QByteArray RawDataFileBytes(const fluids::XYDataGrid& grid, const RawDataFormat& format) {
    QStringList lines;
    if (format.skipFirstLine == 1) lines << QStringLiteral(" ");
    const QChar separator = SeparatorChar(format.separator);
    const int last = std::min(grid.RowCount() - 1, int(fluids::XYDataGrid::kDataRows));
    for (int row = 1; row <= last; ++row) {
        if (IsEmptyPointCell(grid.X[row])) break;
        lines << FileNumber(grid.X[row]) + separator + FileNumber(grid.Y[row]);
    }
    return platform::JoinLinesCrLf(lines);
}

QString SaveRawDataFile(const QString& path, const fluids::XYDataGrid& grid, const RawDataFormat& format) {
    return platform::SaveTextFileAtomically(path, RawDataFileBytes(grid, format));
}

void FileCellsToLocaleText(fluids::XYDataGrid& grid) {
    auto convert = [](QString& cell) {
        if (const auto v = shell::FileTextToSingle(cell)) cell = shell::SingleToText(*v);
    };
    for (int row = 1; row < grid.RowCount(); ++row) {
        convert(grid.X[row]);
        convert(grid.Y[row]);
    }
}

}  // namespace kaw::compressible
