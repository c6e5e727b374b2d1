#include "platform/testing/PdfPages.h"

#include <QFile>
#include <QRegularExpression>

namespace kaw::platform::testing {

int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF")) return -1;
    // Each page object is "/Type /Page" not followed by "s" (the page tree is "/Type /Pages").
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(QString::fromLatin1(bytes).count(page));
}

}  // namespace kaw::platform::testing
