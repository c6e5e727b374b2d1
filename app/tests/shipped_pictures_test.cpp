// Every picture the program carries draws whole: each SVG compiled into the program's resources
// loads in Qt's SVG renderer without a single warning (a node the renderer cannot read is dropped
// with a warning and the picture draws without it: a gradient fill comes out hollow).
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList capturedWarnings;

void CaptureWarning(QtMsgType, const QMessageLogContext&, const QString& message) {
    capturedWarnings << message;
}

QStringList ShippedSvgPictures() {
    QStringList pictures;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) pictures << it.next();
    pictures.sort();
    return pictures;
}

}  // namespace

TEST(ShippedPictures, EverySvgDrawsWithoutAWarning) {
    const QStringList pictures = ShippedSvgPictures();
    // The launcher's tiles, the about box and the heat-transfer sketches at the least.
    ASSERT_GE(pictures.size(), 30) << pictures.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(pictures.contains(QStringLiteral(":/images/heattransfer/sphere-crossflow.svg")));
    for (const QString& picture : pictures) {
        capturedWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(CaptureWarning);
        QSvgRenderer renderer(picture);
        const bool valid = renderer.isValid();
        qInstallMessageHandler(previous);
        EXPECT_TRUE(valid) << picture.toStdString();
        EXPECT_TRUE(capturedWarnings.isEmpty())
            << picture.toStdString() << ": " << capturedWarnings.join(QStringLiteral("; ")).toStdString();
    }
}

// The sphere in cross flow is shaded by a radial gradient from white at its lit side to blue at
// its rim: drawn, the sphere is filled, not an outline on white.
TEST(ShippedPictures, SphereInCrossFlowIsShaded) {
    QSvgRenderer renderer(QStringLiteral(":/images/heattransfer/sphere-crossflow.svg"));
    ASSERT_TRUE(renderer.isValid());
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // The circle's centre (120, 60), radius 30, in the picture's own 200 x 120 view box: inside the
    // rim the fill is the gradient's blue side, darker than its white highlight.
    const QColor rim = image.pixelColor(120, 84);
    const QColor highlight = image.pixelColor(110, 50);
    EXPECT_LT(rim.red(), 200) << rim.name().toStdString();
    EXPECT_GT(rim.blue(), rim.red()) << rim.name().toStdString();
    EXPECT_GT(highlight.lightness(), rim.lightness());
}
