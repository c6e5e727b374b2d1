// The compressible window's report as the tests read it: a list of "  Label = value unit" lines.
#pragma once

#include <QListWidget>
#include <QString>
#include <gtest/gtest.h>

namespace kaw::compressible::test {

// The number of the report line that begins with label ("  Delta Pressure Static = ").
inline double LineValue(const QListWidget* list, const QString& label) {
    for (int i = 0; i < list->count(); ++i) {
        const QString l = list->item(i)->text();
        if (l.startsWith(label)) return l.mid(label.size()).section(u' ', 0, 0).toDouble();
    }
    ADD_FAILURE() << "no report line " << label.toStdString();
    return 0;
}

}  // namespace kaw::compressible::test
