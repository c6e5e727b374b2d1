// Shared main of every test executable: a headless QApplication, then GoogleTest.
//
// KAW_GENERAL_FONT_POINTS sets the general font's size as a desktop's font settings do (its
// platform theme hands Qt the face and size the user chose); unset, the platform's own size.
#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const double points = qEnvironmentVariable("KAW_GENERAL_FONT_POINTS").toDouble(); points > 0) {
        QFont general = QApplication::font();
        general.setPointSizeF(points);
        QApplication::setFont(general);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
