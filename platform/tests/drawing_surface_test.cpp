// The drawing surface: user-scale arithmetic, the current position, the recorder, the picture box
// and the printer page.
#include "platform/DrawingSurface.h"
#include "platform/PictureBox.h"
#include "platform/Printing.h"
#include "platform/testing/PdfPages.h"
#include "core/RunTimeError.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::platform;
using Kind = DrawnPrimitive::Kind;

namespace {

// Each row: a scale on a device, a user point and where it lands on the device (by hand:
// device = (user - corner) / extent * size).
struct ScaleCase {
    const char* what;
    double width, height, dpi;
    ScaleMode mode;
    double left, top, right, bottom;  // user scale corners (mode User) or the origin shift
    double x, y;
    double deviceX, deviceY;
    double scaleWidth, scaleHeight;
};

constexpr ScaleCase kScales[] = {
    {"chart corner", 1000, 800, 96, ScaleMode::User, 1.3, -0.9, 9, -2.3, 1.3, -0.9, 0, 0, 7.7, -1.4},
    {"chart far corner", 1000, 800, 96, ScaleMode::User, 1.3, -0.9, 9, -2.3, 9, -2.3, 1000, 800, 7.7, -1.4},
    {"chart middle, y up", 1000, 800, 96, ScaleMode::User, 1.3, -0.9, 9, -2.3, 5.15, -1.6, 500, 400, 7.7, -1.4},
    {"map origin", 615, 417, 96, ScaleMode::User, -3, 2.3, 2.5, -3, 0, 0, 3 / 5.5 * 615, 2.3 / 5.3 * 417, 5.5, -5.3},
    {"page, portrait map", 600, 900, 100, ScaleMode::User, -3, 3, 3, -6, 2, -2, 500, 500, 6, -9},
    {"twips at 96 dpi", 960, 480, 96, ScaleMode::Twips, 0, 0, 0, 0, 1440, 720, 96, 48, 14400, 7200},
    {"twips, origin half an inch in", 960, 480, 96, ScaleMode::Twips, -720, -720, 0, 0, 0, 0, 48, 48, 14400, 7200},
    {"inches at 600 dpi", 4800, 6000, 600, ScaleMode::Inches, 0, 0, 0, 0, 1, 0.5, 600, 300, 8, 10},
    {"pixels", 200, 100, 96, ScaleMode::Pixels, 0, 0, 0, 0, 17, 23, 17, 23, 200, 100},
};

TEST(DrawingSurface, UserScaleMapsCornersAndPoints) {
    for (const ScaleCase& c : kScales) {
        RecordingSurface surface(QSizeF(c.width, c.height), c.dpi);
        if (c.mode == ScaleMode::User) {
            surface.SetScale(c.left, c.top, c.right, c.bottom);
        } else {
            surface.SetScaleMode(c.mode);
            surface.SetScaleLeft(c.left);
            surface.SetScaleTop(c.top);
        }
        const QPointF device = surface.ToDevice({c.x, c.y});
        EXPECT_NEAR(device.x(), c.deviceX, 1e-9) << c.what;
        EXPECT_NEAR(device.y(), c.deviceY, 1e-9) << c.what;
        EXPECT_NEAR(surface.ScaleWidth(), c.scaleWidth, 1e-9) << c.what;
        EXPECT_NEAR(surface.ScaleHeight(), c.scaleHeight, 1e-9) << c.what;
        const QPointF back = surface.FromDevice(device);
        EXPECT_NEAR(back.x(), c.x, 1e-9) << c.what;
        EXPECT_NEAR(back.y(), c.y, 1e-9) << c.what;
    }
}

TEST(DrawingSurface, DegenerateScaleIsRefused) {
    RecordingSurface surface;
    EXPECT_THROW(surface.SetScale(1, 2, 1, 3), kaw::RunTimeError);
    EXPECT_THROW(surface.SetScale(1, 2, 3, 2), kaw::RunTimeError);
    EXPECT_THROW(surface.SetFontSize(0), kaw::RunTimeError);
}

TEST(DrawingSurface, TextIsMeasuredAndPlacedInUserUnits) {
    RecordingSurface surface(QSizeF(1000, 800), 96);
    surface.SetFontSize(12);
    const double widthPixels = surface.TextWidth("Reynolds Number");
    const double heightPixels = surface.TextHeight();
    ASSERT_GT(widthPixels, 0);
    ASSERT_GT(heightPixels, 0);
    // y up: 1000 px over 7.7 units across, 800 px over 1.4 units down.
    surface.SetScale(1.3, -0.9, 9, -2.3);
    EXPECT_NEAR(surface.TextWidth("Reynolds Number"), widthPixels * 7.7 / 1000, 1e-12);
    EXPECT_NEAR(surface.TextHeight(), heightPixels * 1.4 / 800, 1e-12);
    EXPECT_GT(surface.TextHeight(), 0);  // a positive length even with y up
    EXPECT_NEAR(surface.TextHeight("a\r\nb"), 2 * surface.TextHeight(), 1e-12);

    // Print keeps the line: x moves right by the text's width; PrintLine goes back to the left
    // edge one text height lower (y up, so y decreases).
    surface.MoveTo(5, -1);
    surface.Print("10");
    EXPECT_NEAR(surface.CurrentX(), 5 + surface.TextWidth("10"), 1e-9);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), -1);
    surface.PrintLine(" 3");
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 1.3);
    EXPECT_NEAR(surface.CurrentY(), -1 - surface.TextHeight(), 1e-9);
    surface.Print("first\r\nsecond");
    const QList<DrawnPrimitive> texts = surface.OfKind(Kind::Text);
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0].from, QPointF(5, -1));  // top-left corner at the current position
    EXPECT_EQ(texts[0].fontSize, 12);
    EXPECT_NEAR(texts[1].from.x(), 5 + surface.TextWidth("10"), 1e-9);
    EXPECT_NEAR(texts[3].from.y(), texts[2].from.y() - surface.TextHeight(), 1e-9);
    EXPECT_EQ(surface.Texts(), (QStringList{"10", " 3", "first", "second"}));
}

TEST(DrawingSurface, RecorderKeepsEveryPrimitiveWithItsPen) {
    RecordingSurface surface;
    surface.SetScale(-3, 2.3, 2.5, -3);
    surface.SetForeColor(Qt::blue);
    surface.SetDrawWidth(2);
    surface.Line(-2, -2, 2, -2);
    EXPECT_EQ(surface.CurrentX(), 2);
    surface.SetDrawStyle(LineStyle::Dotted);
    surface.SetDrawWidth(1);
    surface.LineTo(2, 2);
    surface.SetDrawStyle(LineStyle::Solid);
    surface.Box(-2, 2, 2, -2, Qt::black);
    surface.Circle(0.5, -0.5, 0.0275, CircleFill::Solid);
    surface.SetFontBold(true);
    surface.SetFontSize(8.25);
    surface.Print("Slug");
    EXPECT_NEAR(surface.CurrentX(), 0.5 + surface.TextWidth("Slug"), 1e-9);  // after the text
    surface.NewPage();
    surface.Line(0, 0, 1, 1);
    surface.EndDoc();
    EXPECT_EQ(surface.Page(), 1);

    const QList<DrawnPrimitive>& all = surface.Primitives();
    ASSERT_EQ(all.size(), 8);
    EXPECT_EQ(all[0].kind, Kind::Line);
    EXPECT_EQ(all[0].colour, QColor(Qt::blue));
    EXPECT_EQ(all[0].lineWidth, 2);
    EXPECT_EQ(all[1].from, QPointF(2, -2));  // LineTo starts at the current position
    EXPECT_EQ(all[1].to, QPointF(2, 2));
    EXPECT_EQ(all[1].style, LineStyle::Dotted);
    EXPECT_EQ(all[2].kind, Kind::Box);
    EXPECT_EQ(all[2].colour, QColor(Qt::black));
    EXPECT_EQ(all[3].kind, Kind::Circle);
    EXPECT_TRUE(all[3].filled);
    EXPECT_DOUBLE_EQ(all[3].radius, 0.0275);
    EXPECT_EQ(all[4].text, "Slug");
    EXPECT_TRUE(all[4].bold);
    EXPECT_EQ(all[4].fontSize, 8.25);
    EXPECT_EQ(all[5].kind, Kind::NewPage);
    EXPECT_EQ(all[6].page, 2);
    EXPECT_EQ(all[7].kind, Kind::EndDoc);
}

// A clip of x 0..4, y -1..1 (y up): each line as it is kept, by hand from where it crosses the
// rectangle's edges.
struct ClipCase {
    const char* what;
    QPointF from, to;
    bool drawn;
    QPointF keptFrom, keptTo;
};
const ClipCase kClips[] = {
    {"inside", {1, 0}, {3, 0.5}, true, {1, 0}, {3, 0.5}},
    {"on the edge", {0, -1}, {4, -1}, true, {0, -1}, {4, -1}},
    {"leaves through the bottom", {2, 0}, {3, -3}, true, {2, 0}, {2 + 1.0 / 3, -1}},
    {"crosses from left to right", {-2, 0}, {6, 0}, true, {0, 0}, {4, 0}},
    {"enters through the top", {1, 3}, {1, 0}, true, {1, 1}, {1, 0}},
    {"in through the left, out through the top", {-1, -1}, {5, 2}, true, {0, -0.5}, {3, 1}},
    {"wholly below", {0, -2}, {4, -3}, false, {}, {}},
    {"wholly right, parallel", {5, -1}, {5, 1}, false, {}, {}},
};

TEST(DrawingSurface, AClipCutsLinesAndTravelsWithEveryPrimitive) {
    RecordingSurface s;
    s.SetScale(-1, 2, 5, -2);
    s.SetClip(4, -1, 0, 1);  // corners in any order
    ASSERT_TRUE(s.Clip().has_value());
    EXPECT_EQ(*s.Clip(), QRectF(0, -1, 4, 2));
    for (const ClipCase& c : kClips) {
        s.ClearRecord();
        s.Line(c.from.x(), c.from.y(), c.to.x(), c.to.y());
        EXPECT_EQ(s.CurrentX(), c.to.x()) << c.what;  // the position ends where the line was asked to end
        EXPECT_EQ(s.CurrentY(), c.to.y()) << c.what;
        const QList<DrawnPrimitive> lines = s.OfKind(Kind::Line);
        ASSERT_EQ(lines.size(), c.drawn ? 1 : 0) << c.what;
        if (!c.drawn) continue;
        EXPECT_NEAR(lines[0].from.x(), c.keptFrom.x(), 1e-12) << c.what;
        EXPECT_NEAR(lines[0].from.y(), c.keptFrom.y(), 1e-12) << c.what;
        EXPECT_NEAR(lines[0].to.x(), c.keptTo.x(), 1e-12) << c.what;
        EXPECT_NEAR(lines[0].to.y(), c.keptTo.y(), 1e-12) << c.what;
    }
    s.ClearRecord();
    s.Circle(1, 0, 0.1);
    s.Print("dot");
    s.ClearClip();
    s.Line(-1, 0, 6, 0);  // no clip any more: the whole line
    const QList<DrawnPrimitive>& all = s.Primitives();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].clip, QRectF(0, -1, 4, 2));
    EXPECT_EQ(all[1].clip, QRectF(0, -1, 4, 2));
    EXPECT_FALSE(all[2].clip.has_value());
    EXPECT_EQ(all[2].from, QPointF(-1, 0));
    EXPECT_EQ(all[2].to, QPointF(6, 0));
}

TEST(DrawingSurface, ATextIsMovedTheLeastThatKeepsItInsideARectangle) {
    RecordingSurface s(QSizeF(600, 400), 96);
    s.SetScale(-3, 2, 3, -2);  // y up
    const QString t = QStringLiteral("Annular");
    const double w = s.TextWidth(t), h = s.TextHeight(t);
    ASSERT_LT(w, 2);
    struct Case {
        const char* what;
        QPointF asked, kept;
    };
    const Case cases[] = {
        {"inside stays", {-1, 1}, {-1, 1}},
        {"past the right edge", {1.9, 1}, {2 - w, 1}},
        {"below the bottom", {-1, -1.99}, {-1, -2 + h}},
        {"above and left", {-3, 2.5}, {-2, 2}},
    };
    for (const Case& c : cases) {
        const QPointF kept = s.TextPositionWithin(t, c.asked.x(), c.asked.y(), -2, 2, 2, -2);
        EXPECT_NEAR(kept.x(), c.kept.x(), 1e-9) << c.what;
        EXPECT_NEAR(kept.y(), c.kept.y(), 1e-9) << c.what;
    }
    // Wider than the rectangle: its left edge on the rectangle's.
    EXPECT_NEAR(s.TextPositionWithin(t, 0.5, 0, 0, 1, w / 2, -1).x(), 0, 1e-9);
}

// The picture clips what a line would not: a circle and a text stop at the clip's edge.
TEST(PictureBox, PaintsNothingOutsideTheClip) {
    PictureBox box;
    box.resize(200, 100);
    box.SetScale(0, 10, 10, 0);
    box.Clear();
    box.SetClip(0, 10, 5, 0);  // the left half
    box.SetForeColor(QColor(255, 0, 0));
    box.SetDrawWidth(3);
    box.Line(0, 5, 10, 5);                   // device y = 50
    box.Circle(5, 2, 1, CircleFill::Solid);  // centre (100, 80) on the clip's edge
    box.ClearClip();
    box.SetForeColor(QColor(0, 0, 255));
    box.Line(0, 8, 10, 8);  // device y = 20, unclipped
    const QImage picture = box.Picture();
    EXPECT_EQ(picture.pixelColor(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(150, 50), box.BackColor());
    EXPECT_EQ(picture.pixelColor(95, 80), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(105, 80), box.BackColor());
    EXPECT_EQ(picture.pixelColor(150, 20), QColor(0, 0, 255));
}

TEST(PictureBox, DrawsIntoItsKeptPictureWithYUp) {
    PictureBox box;
    box.resize(200, 100);
    box.SetScale(0, 10, 10, 0);  // y up
    box.Clear();
    box.SetForeColor(QColor(255, 0, 0));
    box.SetDrawWidth(3);
    box.Line(0, 2, 10, 2);  // device y = 80
    box.SetForeColor(QColor(0, 0, 255));
    box.Circle(5, 6, 1, CircleFill::Solid);  // centre (100, 40), radius 20 px
    box.SetForeColor(QColor(0, 128, 0));
    box.Box(1, 9, 2, 8);  // from (20, 10) to (40, 20)
    const QImage picture = box.Picture();
    ASSERT_EQ(picture.size(), QSize(200, 100));
    EXPECT_EQ(picture.pixelColor(50, 80), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(100, 40), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(100, 30), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(20, 15), QColor(0, 128, 0));
    EXPECT_EQ(picture.pixelColor(30, 15), box.BackColor());  // a box is not filled
    EXPECT_EQ(picture.pixelColor(50, 50), box.BackColor());
    if (const QString shots = qEnvironmentVariable("KAW_SCREENSHOT_DIR"); !shots.isEmpty()) {
        // A map frame with decade labels placed by their top-left corners.
        PictureBox map;
        map.resize(615, 417);
        map.Clear();
        map.SetScale(-3, 2.3, 2.5, -3);
        map.SetDrawWidth(2);
        map.Box(-2, 2, 2, -2);
        map.SetDrawWidth(1);
        for (int i = -2; i <= 2; ++i) {
            map.MoveTo(i - 0.6 * map.TextWidth("101"), -2 - 0.6 * map.TextHeight());
            map.Print("10");
            map.MoveTo(map.CurrentX() - 0.05 * map.TextWidth("A"), -2 - 0.2 * map.TextHeight());
            map.Print(QStringLiteral(" %1").arg(i));
            map.SetDrawStyle(LineStyle::Dotted);
            map.Line(i, -2, i, 2);
            map.SetDrawStyle(LineStyle::Solid);
        }
        map.SetForeColor(Qt::red);
        map.MoveTo(0.5, -0.5);
        map.Print("7");
        map.Circle(0.5, -0.5, 5.5 / 200, CircleFill::Solid);
        map.Picture().save(QDir(shots).filePath("platform_picturebox.png"));
    }
}

TEST(PictureBox, PaintingOnlyShowsThePictureAndResizeKeepsIt) {
    PictureBox box;
    box.resize(120, 80);
    box.show();
    box.Clear();
    box.SetForeColor(Qt::red);
    box.Line(10, 10, 110, 10);
    box.Refresh();
    const QImage before = box.Picture();
    box.repaint();  // a paint event draws nothing new
    EXPECT_EQ(box.Picture(), before);
    EXPECT_EQ(box.grab().toImage().pixelColor(60, 10), QColor(Qt::red));

    QSignalSpy resized(&box, &PictureBox::Resized);
    box.resize(160, 100);
    EXPECT_EQ(resized.count(), 1);
    EXPECT_EQ(box.DeviceSize(), QSizeF(160, 100));
    EXPECT_EQ(box.Picture().pixelColor(60, 10), QColor(Qt::red));
    EXPECT_EQ(box.Picture().pixelColor(150, 90), box.BackColor());
}

TEST(PrinterSurface, PagesGoToAPdf) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("chart.pdf");
    QPrinter printer;
    SetPdfOutput(printer, pdf);
    {
        PrinterSurface page(printer);
        EXPECT_GT(page.DeviceSize().width(), 0);
        EXPECT_GT(page.DotsPerInchX(), 0);
        page.SetScale(1.1, -0.88, 9.5, -2.45);
        page.SetDrawWidth(3);
        page.Box(2.5, std::log10(0.008), 8, -1);
        page.MoveTo(5, -2.2);
        page.Print("Reynolds Number");
        EXPECT_TRUE(page.IsDocumentOpen());
        page.NewPage();
        EXPECT_EQ(page.Page(), 2);
        page.Circle(5, -1.5, 8.4 / 400);
        page.EndDoc();
        EXPECT_FALSE(page.IsDocumentOpen());
    }
    EXPECT_EQ(kaw::platform::testing::PdfPageCount(pdf), 2);
}

TEST(PrinterSurface, APrinterThatCannotOpenRaisesAPrinterError) {
    QTemporaryDir dir;
    QPrinter printer;
    SetPdfOutput(printer, QDir(dir.path()).filePath("missing/folder/out.pdf"));
    PrinterSurface page(printer);
    try {
        page.Line(0, 0, 1, 1);
        FAIL() << "no error";
    } catch (const kaw::RunTimeError& e) {
        EXPECT_EQ(e.number(), kaw::RunTimeError::kPrinterError);
        EXPECT_STREQ(e.what(), "Printer error");
    }
}

}  // namespace
