#include "calculators/ReynoldsReport.h"

#include "platform/AtomicSave.h"

namespace kaw::calculators {
namespace {

bool Cylinder(const ReynoldsReport& report) { return report.mode == ConduitMode::Cylinder; }

// The rows that hold text, each as "caption" + between + text + afterText + unit.
QStringList RowLines(const ReynoldsReport& report, const QString& between, const QString& afterText) {
    QStringList lines;
    for (const ReynoldsReportRow& row : report.rows)
        if (!row.text.isEmpty()) lines << row.caption + between + row.text + afterText + row.unit;
    return lines;
}

}  // namespace

QStringList RncalcRecordLines(const ReynoldsReport& report) {
    QStringList lines;
    lines << (Cylinder(report) ? QStringLiteral("Cylinder") : QStringLiteral("Non-Cylinder")) << QString();
    lines << RowLines(report, QStringLiteral("= "), QStringLiteral(" "));
    lines << QString() << report.resultCaption + QStringLiteral("= ") + report.resultText << QString();
    return lines;
}

QString ReynoldsClipboardText(const ReynoldsReport& report) {
    QString text = Cylinder(report) ? QStringLiteral("Cylindrical") : QStringLiteral("Non-Cylindrical");
    text += QStringLiteral("\r\n");
    for (const QString& line : RowLines(report, QStringLiteral("= \t"), QStringLiteral("\t")))
        text += line + QStringLiteral("\r\n");
    return text + report.resultCaption + QStringLiteral("= \t") + report.resultText;
}

QStringList ReynoldsPrintLines(const ReynoldsReport& report) {
    QStringList lines;
    lines << (Cylinder(report) ? QStringLiteral("Cylindrical") : QStringLiteral("Non-Cylindrical")) << QString();
    lines << RowLines(report, QStringLiteral(" = "), QStringLiteral(" "));
    lines << QString() << report.resultCaption + QStringLiteral(" = ") + report.resultText;
    return lines;
}

QString SaveRncalcRecord(const QString& path, const ReynoldsReport& report, bool append) {
    const QByteArray bytes = platform::JoinLinesCrLf(RncalcRecordLines(report));
    return append ? platform::AppendTextFileAtomically(path, bytes) : platform::SaveTextFileAtomically(path, bytes);
}

}  // namespace kaw::calculators
