#include "pipesizing/PipeWindowCommands.h"

#include "pipesizing/PipePanel.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ui/UnitListFill.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QLocale>

namespace kaw::pipesizing {

void UpdateEditMenu(QLineEdit* box, QAction* copy, QAction* paste, QAction* remove) {
    if (box) {
        const bool selection = box->selectionLength() > 0;
        copy->setEnabled(selection);
        remove->setEnabled(selection);
        paste->setEnabled(!platform::ClipboardText().isEmpty());
    } else {
        for (QAction* a : {copy, paste, remove}) a->setEnabled(false);
    }
}

void CopySelection(QLineEdit* box) { platform::SetClipboardText(box ? box->selectedText() : QString()); }

void DeleteSelection(QLineEdit* box, PipePanel& panel) {
    if (!box || box->selectionLength() <= 0) return;
    if (!panel.AcceptsEditCommand(box)) return;
    const int s = box->selectionStart();
    const QString text = box->text();
    box->setText(text.left(s) + text.mid(s + box->selectionLength()));
    box->setCursorPosition(s);
}

void PasteClipboard(QLineEdit* box, PipePanel& panel) {
    const QString clip = platform::ClipboardText();
    if (clip.isEmpty()) {
        platform::Beep();
        platform::ShowMessage(QStringLiteral("There is no text on the Clipboard to Paste."), shell::GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    if (!box || !panel.AcceptsEditCommand(box)) return;
    shell::PasteIntoTextBox(box, clip);
}

void RefillKeepingUnit(platform::ComboBox* list, int family, QLineEdit* box, const QString& preferred) {
    const QString kept = preferred.isEmpty() ? list->currentText() : preferred;
    int index = -1;
    {
        platform::ComboBox::FillGuard guard(*list);
        units::FillUnitList(list, family);
        index = list->currentIndex();
        if (!kept.isEmpty()) {
            const int found = shell::FindComboBoxItem(list, kept);
            if (found >= 0) {
                index = found;
            } else if (!preferred.isEmpty() || (box && !box->text().isEmpty())) {
                list->addItem(kept);
                index = list->count() - 1;
            }
        }
    }
    list->SelectWithoutClick(index);
}

QString ResultsReportText(const QString& productLine, const QString& projectFile, const QStringList& results) {
    QStringList lines;
    lines << productLine;
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    lines << locale.toString(now.date(), QLocale::ShortFormat) + u' ' + locale.toString(now.time(), QLocale::LongFormat);
    if (!projectFile.isEmpty() && projectFile.compare(QLatin1String("Untitled"), Qt::CaseInsensitive) != 0)
        lines << projectFile;
    lines << QString();
    lines << results;
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

bool KeepDisabled::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isEnabled()) w->setEnabled(false);
    }
    return QObject::eventFilter(watched, event);
}

void SelectFittingsForPanel(FittingsDialogKind kind, QWidget* owner, PipePanel& panel, std::function<bool()> siUnits) {
    const FlowAreaTexts area = panel.FlowAreaForFittings();
    FittingsRequest request;
    request.pipeSpec = panel.PipeSpecForFittings();
    request.pipeDiameter = area.pipeDiameter;
    request.baseArea = area.baseArea;
    request.diameterFeetText = area.diameterFeet;
    request.diameterFeet = area.diameterFeetValue;
    request.nominalInches = panel.NominalSizeForFittings();
    request.lossInputString = panel.CurrentLossInputString();
    const FittingsAnswer answer = RunFittingsDialog(kind, owner, request, std::move(siUnits));
    if (answer.accepted) panel.TakeFittingsFromDialog(answer.total, answer.lossInputString);
}

QString ReadProjectFile(const QString& path, const std::function<void(const QByteArray&)>& read) {
    platform::BusyCursor busy;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    const QByteArray content = file.readAll();
    file.close();
    try {
        read(content);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
    return {};
}

}  // namespace kaw::pipesizing
