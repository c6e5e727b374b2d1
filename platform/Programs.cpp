#include "platform/Programs.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

namespace kaw::platform {
namespace {
ProgramStarter& Starter() {
    static ProgramStarter s;
    return s;
}
}  // namespace

QStringList ProgramCandidates(ExternalProgram program) {
    switch (program) {
        case ExternalProgram::Calculator:
            return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
                    QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
        case ExternalProgram::PrintManager: return {QStringLiteral("system-config-printer")};
        case ExternalProgram::Kaw: return {QCoreApplication::applicationFilePath()};
    }
    return {};
}

StartResult StartProgram(ExternalProgram program, const QStringList& arguments) {
    QString executable;
    for (const QString& candidate : ProgramCandidates(program)) {
        executable = program == ExternalProgram::Kaw ? candidate : QStandardPaths::findExecutable(candidate);
        if (!executable.isEmpty()) break;
    }
    if (executable.isEmpty()) return StartResult::NotFound;
    const bool started = Starter() ? Starter()(executable, arguments) : QProcess::startDetached(executable, arguments);
    return started ? StartResult::Started : StartResult::Failed;
}

ProgramStarter SetProgramStarter(ProgramStarter starter) { return std::exchange(Starter(), std::move(starter)); }

namespace {
std::optional<QString>& GivenArguments() {
    static std::optional<QString> text;
    return text;
}
}  // namespace

QString CommandLineArguments() {
    if (GivenArguments()) return *GivenArguments();
    return QCoreApplication::arguments().mid(1).join(u' ');
}

std::optional<QString> SetCommandLineArguments(std::optional<QString> text) {
    return std::exchange(GivenArguments(), std::move(text));
}

}  // namespace kaw::platform
