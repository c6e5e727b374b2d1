#include "heattransfer/ui/CorrelationReference.h"

#include "heattransfer/ui/CalculatorFrame.h"

#include <QLabel>
#include <QStringList>

namespace kaw::heattransfer {

bool ApplyCorrelationReference(CalculatorFrame& window, std::span<const CorrelationReference> table, const QString& title) {
    for (const CorrelationReference& r : table) {
        if (title != *r.title) continue;
        if (r.sketch >= 0 && r.sketch < window.GeometryImage.size()) window.GeometryImage[r.sketch]->show();
        QStringList lines{window.ReferenceHeading(r.book) + QLatin1String(r.page)};
        for (const char* line : r.lines) lines << QString::fromLatin1(line);
        window.ReferenceText = lines.join(QStringLiteral("\r\n"));
        window.CharacteristicLengthLabel->setText(QString::fromLatin1(r.prompt));
        return true;
    }
    return false;
}

QStringList LengthCaptions(std::span<const CorrelationReference> table) {
    QStringList captions;
    for (const CorrelationReference& r : table)
        if (!captions.contains(QLatin1String(r.prompt))) captions << QString::fromLatin1(r.prompt);
    return captions;
}

int CorrelationNumberOf(std::span<const CorrelationNumbering> numbers, const QString& listText) {
    for (const auto& [text, number] : numbers)
        if (listText == *text) return number;
    return 0;
}

}  // namespace kaw::heattransfer
