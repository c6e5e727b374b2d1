#include "platform/CommonDialog.h"

#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace kaw::platform {
namespace {
DialogPresenter& Presenter() {
    static DialogPresenter p;
    return p;
}
}  // namespace

DialogPresenter SetDialogPresenter(DialogPresenter presenter) { return std::exchange(Presenter(), std::move(presenter)); }

FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) {
    FileDialogAnswer answer = Presenter().file ? Presenter().file(request) : FileDialogAnswer{};
    if (answer.accepted && request.kind == FileDialogKind::SaveAs && !request.defaultSuffix.isEmpty() &&
        !answer.path.isEmpty() && QFileInfo(answer.path).suffix().isEmpty())
        answer.path += u'.' + request.defaultSuffix;
    return answer;
}

FileDialogAnswer ShowOpenDialog(const QString& title, const QString& filter, const QString& directory, QWidget* parent) {
    FileDialogRequest r;
    r.kind = FileDialogKind::Open;
    r.title = title;
    r.filter = filter;
    r.directory = directory;
    r.parent = parent;
    return ShowFileDialog(r);
}

FileDialogAnswer ShowSaveAsDialog(const QString& title, const QString& filter, const QString& fileName,
                                  const QString& directory, QWidget* parent) {
    FileDialogRequest r;
    r.kind = FileDialogKind::SaveAs;
    r.title = title;
    r.filter = filter;
    r.fileName = fileName;
    r.directory = directory;
    r.parent = parent;
    return ShowFileDialog(r);
}

bool ShowPrintDialog(QPrinter& printer, QWidget* parent, const QString& title) {
    return Presenter().print ? Presenter().print(printer, parent, PrintDialogKind::Print, title) : false;
}

bool ShowPrinterSetupDialog(QPrinter& printer, QWidget* parent, const QString& title) {
    return Presenter().print ? Presenter().print(printer, parent, PrintDialogKind::PrinterSetup, title) : false;
}

FontAnswer ShowFontDialog(const QFont& initial, QWidget* parent, const QList<int>& sizes) {
    return Presenter().font ? Presenter().font(initial, parent, sizes) : FontAnswer{false, initial};
}

QString QtFilterFromPipeFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
        }
        QString description = parts[i].trimmed();
        // A description that already names its patterns keeps only the words.
        const qsizetype paren = description.indexOf(u'(');
        if (paren > 0) description = description.left(paren).trimmed();
        filters << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace kaw::platform
