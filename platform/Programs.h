#pragma once
// Starting another program: a fixed program and argument list, started detached with
// QProcess::startDetached, never through a shell.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kaw::platform {

enum class ExternalProgram {
    Calculator,    // the first of gnome-calculator, kcalc, galculator, qalculate-gtk, xcalc on PATH
    PrintManager,  // the desktop's printer settings (system-config-printer)
    Kaw,           // this program itself
};

enum class StartResult { Started, NotFound, Failed };

// The candidate executables of a program, in the order they are tried.
QStringList ProgramCandidates(ExternalProgram program);
// Starts the first candidate found on PATH (the Kaw entry: this executable).
StartResult StartProgram(ExternalProgram program, const QStringList& arguments = {});

// The arguments this program was started with (after its own name), joined by single blanks:
// "1" for "kaw 1". Tests give their own text with SetCommandLineArguments (nullopt: the real one
// again); it returns the text it replaces.
QString CommandLineArguments();
std::optional<QString> SetCommandLineArguments(std::optional<QString> text);

// The detached start itself; tests install one that records the call and answers.
using ProgramStarter = std::function<bool(const QString& executable, const QStringList& arguments)>;
ProgramStarter SetProgramStarter(ProgramStarter starter);

}  // namespace kaw::platform
