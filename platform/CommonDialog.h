#pragma once
// The common dialogs: open, save as (with filters), print, printer set-up and fonts.
//
// Windows call the functions below; what answers depends on the presenter installed: the program
// installs Qt's dialogs (InstallDesktopServices), tests install a testing::DialogResponder that
// records each request and answers with a path or a cancel. With nothing installed every dialog
// answers "cancelled" at once, so nothing ever blocks.
#include <QFont>
#include <QList>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace kaw::platform {

enum class FileDialogKind { Open, SaveAs };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString directory;   // folder shown first
    QString fileName;    // proposed file name
    QString filter;      // Qt filter list: "Project files (*.psu);;All files (*)"
    int filterIndex = 0; // 0-based filter chosen first
    bool confirmOverwrite = true;  // save as: ask before replacing a file
    QString defaultSuffix;         // save as: added ("name" -> "name.suffix") to a name typed without one
    QWidget* parent = nullptr;
};

// accepted == false: the user cancelled (not an error).
struct FileDialogAnswer {
    bool accepted = false;
    QString path;
    int filterIndex = -1;
};

enum class PrintDialogKind { Print, PrinterSetup };

struct FontAnswer {
    bool accepted = false;
    QFont font;
};

// A save-as answer whose file name has no extension gets the request's default suffix, whoever
// answered the dialog.
FileDialogAnswer ShowFileDialog(const FileDialogRequest& request);
FileDialogAnswer ShowOpenDialog(const QString& title, const QString& filter, const QString& directory = QString(),
                                QWidget* parent = nullptr);
FileDialogAnswer ShowSaveAsDialog(const QString& title, const QString& filter, const QString& fileName = QString(),
                                  const QString& directory = QString(), QWidget* parent = nullptr);
// The print dialog (choose printer, copies, range, or a PDF file) or the printer set-up, with the
// window title given (empty: the platform's own); true when accepted, the printer then configured.
bool ShowPrintDialog(QPrinter& printer, QWidget* parent = nullptr, const QString& title = QString());
bool ShowPrinterSetupDialog(QPrinter& printer, QWidget* parent = nullptr, const QString& title = QString());
// The font dialog, preset with `initial`. `sizes`, when not empty, are the only point sizes it
// offers (a window that prints only 6 to 14 points lists just those).
FontAnswer ShowFontDialog(const QFont& initial, QWidget* parent = nullptr, const QList<int>& sizes = {});

// Converts a filter in the "Description|*.ext;*.ext2|Description|*.*" form of the original common
// dialog into Qt's "Description (*.ext *.ext2);;Description (*)".
QString QtFilterFromPipeFilter(const QString& pipeFilter);

struct DialogPresenter {
    std::function<FileDialogAnswer(const FileDialogRequest&)> file;
    std::function<bool(QPrinter&, QWidget*, PrintDialogKind, const QString& title)> print;
    std::function<FontAnswer(const QFont&, QWidget*, const QList<int>& sizes)> font;
};
// Installs the presenters (an empty member keeps "cancelled"); returns the previous ones.
DialogPresenter SetDialogPresenter(DialogPresenter presenter);

}  // namespace kaw::platform
