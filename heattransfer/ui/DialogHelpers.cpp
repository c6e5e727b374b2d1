#include "heattransfer/ui/DialogHelpers.h"

#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QScreen>
#include <QWidget>

namespace kaw::heattransfer {

namespace {
ModalDriver& Driver() {
    static ModalDriver driver;
    return driver;
}
}  // namespace

void RunModal(QDialog& dialog) {
    if (!Driver()) {
        dialog.exec();
        return;
    }
    const ModalDriver driver = Driver();
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    driver(dialog);
    if (dialog.isVisible()) dialog.close();
}

ModalDriver SetModalDriver(ModalDriver driver) {
    ModalDriver previous = std::move(Driver());
    Driver() = std::move(driver);
    return previous;
}

QString Sci(double value) { return shell::FormatByPicture(static_cast<float>(value), QStringLiteral("0.000E+00")); }
QString Plain(double value) { return shell::SingleToText(static_cast<float>(value)); }
QString PromptNumber(double value) { return (value < 0 ? QString() : QStringLiteral(" ")) + Plain(value); }

bool IsPositiveNumber(const QString& text) {
    const std::optional<float> v = shell::LocaleTextToSingle(text);
    return v && *v > 0;
}

QString UnitListHelpText() {
    return QStringLiteral(
        "Click the down arrow in the current selection to display available units.  Make units selection.\r\n\r\n"
        "Verify the units selected correspond to the user input number to the left of the units.  If not, edit the input number.");
}

void ShowControlHelp(const QString& text) {
    shell::GLOBAL.MessageText = text;
    ShowInformation(text, QStringLiteral("Help Information Requested"));
}

void ShowInformation(const QString& text, const QString& title) {
    platform::ShowMessage(text, title, platform::Buttons::Ok, platform::Icon::Information);
}
void ShowExclamation(const QString& text, const QString& title) {
    platform::ShowMessage(text, title, platform::Buttons::Ok, platform::Icon::Exclamation);
}
bool AskYesNo(const QString& text, const QString& title, bool questionIcon) {
    return platform::ShowMessage(text, title, platform::Buttons::YesNo,
                                 questionIcon ? platform::Icon::Question : platform::Icon::None) == platform::AnswerYes;
}

QPixmap SketchPixmap(const QString& svgResource, const QSize& size) {
    QSvgRenderer renderer(svgResource);
    if (!renderer.isValid() || size.isEmpty()) return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window->move(area.left() + (area.width() - window->width()) / 2, area.top() + (area.height() - window->height()) / 2);
}

}  // namespace kaw::heattransfer
