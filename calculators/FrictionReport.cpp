#include "calculators/FrictionReport.h"

#include "platform/AtomicSave.h"

namespace kaw::calculators {

QStringList FrictionReportLines(const FrictionReport& report, ReportForm form) {
    const QString equals = form == ReportForm::Printed ? QStringLiteral(" = ")
                           : form == ReportForm::File  ? QStringLiteral("= ")
                                                       : QStringLiteral("= \t");
    const QString beforeUnit = form == ReportForm::Clipboard ? QStringLiteral("\t") : QStringLiteral(" ");
    const bool rough = report.model == PipeModel::Rough;
    QStringList lines;
    lines << (rough ? QStringLiteral("Rough Pipe Solution") : QStringLiteral("Smooth Pipe Solution"));
    lines << report.reynoldsCaption + equals + report.reynolds;
    if (rough && report.roughnessInput == RoughnessInput::Explicit) {
        lines << QStringLiteral("eps") + equals + report.roughness + beforeUnit + report.roughnessUnit;
        lines << report.diameterCaption + equals + report.diameter + beforeUnit + report.diameterUnit;
    } else if (rough) {
        lines << QStringLiteral("eps/D") + equals + report.roughness;
    }
    lines << report.frictionCaption + equals + report.friction;
    return lines;
}

QString FrictionClipboardText(const FrictionReport& report) {
    return FrictionReportLines(report, ReportForm::Clipboard).join(QStringLiteral("\r\n"));
}

QString SaveFrictionResults(const QString& path, const FrictionReport& report, bool append) {
    const QByteArray bytes = platform::JoinLinesCrLf(QStringList{QStringLiteral(" ")} +
                                                  FrictionReportLines(report, ReportForm::File));
    return append ? platform::AppendTextFileAtomically(path, bytes) : platform::SaveTextFileAtomically(path, bytes);
}

}  // namespace kaw::calculators
