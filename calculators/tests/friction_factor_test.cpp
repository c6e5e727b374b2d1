// The friction factor method against independent values (the Colebrook-White equation in its
// usual 2.51/3.7 form, python3-fluids 1.0.22 fluids.friction.Colebrook; Blasius; 64/Re), every
// message it gives in place of a result, the results block, and the Moody chart's content.
#include "calculators/FrictionFactor.h"
#include "calculators/FrictionReport.h"
#include "calculators/MoodyChart.h"

#include "platform/testing/QStringPrinter.h"
#include "shell/Global.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::calculators;
using kaw::platform::Icon;

namespace {

FrictionInputs Relative(const char* re, const char* ratio) {
    FrictionInputs in;
    in.reynolds = QString::fromLatin1(re);
    in.roughness = QString::fromLatin1(ratio);
    in.roughnessInput = RoughnessInput::Relative;
    return in;
}

FrictionInputs Explicit(const char* re, const char* eps, const char* epsUnit, const char* d, const char* dUnit) {
    FrictionInputs in;
    in.reynolds = QString::fromLatin1(re);
    in.roughness = QString::fromLatin1(eps);
    in.roughnessUnit = QString::fromLatin1(epsUnit);
    in.diameter = QString::fromLatin1(d);
    in.diameterUnit = QString::fromLatin1(dUnit);
    return in;
}

FrictionInputs Smooth(const char* re) {
    FrictionInputs in = Relative(re, "");
    in.model = PipeModel::Smooth;
    return in;
}

struct MethodCase {
    const char* what;
    FrictionInputs inputs;
    const char* shown;
    double reference;  // the independent value; 0 where the shown text is the reference
};

class FrictionMethod : public ::testing::Test {
protected:
    void SetUp() override { kaw::shell::GLOBAL.MessageTitle = QStringLiteral("Friction Factor Calculator"); }
};

TEST_F(FrictionMethod, ResultsAgreeWithIndependentValues) {
    // The form 1/sqrt f = 1.14 - 2 log10(eD + 9.35/(Re sqrt f)) differs from the 2.51/3.7 form by up
    // to 0.2 %; the stored factor is held to 0.3 %.
    const MethodCase cases[] = {
        {"Colebrook 2e5, 5e-4", Relative("200000", "0.0005"), "0.0188", 0.018820},
        {"Colebrook 1e7, 1e-5", Relative("1E7", "1e-5"), "0.0090", 0.008996},
        {"Colebrook 5e4, 0.01", Relative("50000", "0.01"), "0.0390", 0.039082},
        {"Colebrook 1.5e4, 0.002", Relative("15000", "0.002"), "0.0313", 0.031266},
        {"Colebrook 6e5, 0.05", Relative("600000", "0.05"), "0.0715", 0.071589},
        {"Colebrook 1e5, 1e-4", Relative("100000", "0.0001"), "0.0185", 0.018514},
        // A 4-inch schedule 40 steel pipe (eps 0.0018 in, D 4.026 in = 102.26 mm) at Re 3e5.
        {"explicit, equal units", Explicit("300000", "0.0018", "inches", "4.026", "inches"), "0.0179", 0.017905},
        {"explicit, inches and mm", Explicit("300000", "0.0018", "inches", "102.26", "mm"), "0.0179", 0.017905},
        {"explicit, mm and meters", Explicit("100000", "0.15", "mm", "0.1", "meters"), "0.0237", 0.023736},
        // Between 2300 and 4000 the straight line from 64/2300 to the factor at 4000 (0.040008):
        // 64/2300 + (0.040008 - 64/2300) x 1200/1700.
        {"transition 3500", Relative("3500", "0.0001"), "0.0364", 0.036425},
        {"transition 3000", Relative("3000", "0.001"), "0.0332", 0.033214},
        {"transition 2300 is the laminar end", Relative("2300", "0.001"), "0.0278", 64.0 / 2300},
        {"laminar 1500", Relative("1500", "0.001"), "0.0427", 64.0 / 1500},
        {"laminar just below 2300", Relative("2299", "0.001"), "0.0278", 64.0 / 2299},
        {"creeping flow", Relative("0.0005", "0.001"), "1.0000", 1.0},
        // "4,000": the comma becomes a blank, and blanks inside a number are passed over.
        {"thousands separator", Relative("4,000", "0.001"), "0.0409", 0.040910},
        {"Blasius 3e4", Smooth("30000"), "0.0240", 0.024041},
        {"Blasius below 2300 too", Smooth("100"), "0.1001", 0.3164 / std::pow(100.0, 0.25)},
        {"Blasius 1e5", Smooth("100000"), "0.0178", 0.3164 / std::pow(1e5, 0.25)},
    };
    for (const MethodCase& c : cases) {
        const FrictionOutcome out = CalculateFrictionFactor(c.inputs);
        ASSERT_TRUE(out.ok()) << c.what << ": " << qPrintable(out.message->text);
        EXPECT_EQ(out.result, c.shown) << c.what;
        EXPECT_NEAR(out.factor, c.reference, 0.003 * c.reference) << c.what;
    }
}

TEST_F(FrictionMethod, IterationPassesAndAFarRoughnessStillConverge) {
    EXPECT_EQ(CalculateFrictionFactor(Relative("100000", "0.0001")).passes, 3);
    const FrictionOutcome far = CalculateFrictionFactor(Relative("5000", "10"));
    ASSERT_TRUE(far.ok());
    EXPECT_EQ(far.result, "1.3516");
}

TEST_F(FrictionMethod, RefusedInputsGiveTheirMessages) {
    struct Refusal {
        const char* what;
        FrictionInputs inputs;
        const char* text;
        Icon icon;
        bool beep;
    };
    const Refusal cases[] = {
        {"Re zero", Relative("0", "0.001"),
         "Error in friction factor calculation. Reynolds\r\nnumber must be greater than zero.", Icon::Exclamation, true},
        {"Re blank, smooth", Smooth(""),
         "Error in friction factor calculation. Reynolds\r\nnumber must be greater than zero.", Icon::Exclamation, true},
        // A typed number beyond single precision is an overflow, not a zero.
        {"Re beyond single precision", Relative("1e39", "0.001"), "Error Number  6 Overflow", Icon::Exclamation, false},
        {"Re beyond single precision, smooth", Smooth("1e39"), "Error Number  6 Overflow", Icon::Exclamation, false},
        {"roughness beyond single precision", Explicit("1e5", "-4e38", "mm", "1", "mm"), "Error Number  6 Overflow",
         Icon::Exclamation, false},
        {"diameter beyond single precision", Explicit("1e5", "0.1", "mm", "1e39", "mm"), "Error Number  6 Overflow",
         Icon::Exclamation, false},
        {"ratio beyond single precision", Relative("1e5", "1e39"), "Error Number  6 Overflow", Icon::Exclamation, false},
        {"roughness height", Explicit("1e5", ".", "mm", "0", "mm"),
         "Error in friction factor calculation. Roughness\r\nheight must be greater than zero.", Icon::Exclamation, true},
        {"diameter", Explicit("1e5", "0.1", "mm", "0", "mm"),
         "Error in friction factor calculation.\r\nDiameter must be greater than zero.", Icon::Exclamation, true},
        {"ratio", Relative("1e5", "0"),
         "Error in friction factor calculation. Roughness\r\nratio must be greater than zero.", Icon::Exclamation, true},
        // eps = 3e38 m is 9.8e38 ft, beyond single precision: never shown as inf.
        {"overflow", Explicit("1e5", "3e38", "meters", "1", "mm"),
         "Error in friction factor calculation.\r\nCheck for valid input parameters.", Icon::Information, false},
    };
    for (const Refusal& c : cases) {
        const FrictionOutcome out = CalculateFrictionFactor(c.inputs);
        ASSERT_FALSE(out.ok()) << c.what;
        EXPECT_TRUE(out.result.isEmpty()) << c.what;
        EXPECT_EQ(out.message->text, c.text) << c.what;
        EXPECT_EQ(out.message->title, "Friction Factor Calculator") << c.what;
        EXPECT_EQ(out.message->icon, c.icon) << c.what;
        EXPECT_EQ(out.message->beep, c.beep) << c.what;
    }
    const FrictionOutcome unit = CalculateFrictionFactor(Explicit("1e5", "0.1", "furlongs", "1", "mm"));
    ASSERT_FALSE(unit.ok());
    EXPECT_EQ(unit.message->title, "Error");
    EXPECT_TRUE(unit.message->text.contains("furlongs"));
    EXPECT_FALSE(unit.message->beep);
}

TEST_F(FrictionMethod, CurveFactorFailsWithoutAResult) {
    EXPECT_NEAR(CurveFrictionFactor(1e6f, 1e-3f).factor, 0.019943, 0.003 * 0.019943);
    const CurveFactor zero = CurveFrictionFactor(0.0f, 1e-3f);
    EXPECT_TRUE(zero.arithmetic);
    EXPECT_EQ(zero.factor, 0.0f);
}

// ---- results block ----

TEST(FrictionResults, BlocksOfTheThreeModesInTheirForms) {
    FrictionReport r;
    r.reynolds = "100000";
    r.roughness = "0.15";
    r.roughnessUnit = "mm";
    r.diameter = "100";
    r.diameterUnit = "mm";
    r.friction = "0.0237";
    EXPECT_EQ(FrictionReportLines(r, ReportForm::File),
              QStringList({"Rough Pipe Solution", "Reynolds Number= 100000", "eps= 0.15 mm", "Diameter= 100 mm",
                           "Friction Factor= 0.0237"}));
    EXPECT_EQ(FrictionReportLines(r, ReportForm::Printed),
              QStringList({"Rough Pipe Solution", "Reynolds Number = 100000", "eps = 0.15 mm", "Diameter = 100 mm",
                           "Friction Factor = 0.0237"}));
    EXPECT_EQ(FrictionClipboardText(r), "Rough Pipe Solution\r\nReynolds Number= \t100000\r\neps= \t0.15\tmm\r\n"
                                        "Diameter= \t100\tmm\r\nFriction Factor= \t0.0237");
    r.roughnessInput = RoughnessInput::Relative;
    EXPECT_EQ(FrictionReportLines(r, ReportForm::File),
              QStringList({"Rough Pipe Solution", "Reynolds Number= 100000", "eps/D= 0.15", "Friction Factor= 0.0237"}));
    r.model = PipeModel::Smooth;
    EXPECT_EQ(FrictionReportLines(r, ReportForm::File),
              QStringList({"Smooth Pipe Solution", "Reynolds Number= 100000", "Friction Factor= 0.0237"}));
}

TEST(FrictionResults, AppendAddsABlockAndAFailedSaveKeepsTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("moody.txt");
    FrictionReport r;
    r.model = PipeModel::Smooth;
    r.reynolds = "100";
    r.friction = "0.1001";
    const QByteArray block = " \r\nSmooth Pipe Solution\r\nReynolds Number= 100\r\nFriction Factor= 0.1001\r\n";
    ASSERT_EQ(SaveFrictionResults(path, r, true), "");
    ASSERT_EQ(SaveFrictionResults(path, r, true), "");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), block + block);
    f.close();
    ASSERT_EQ(SaveFrictionResults(path, r, false), "");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), block);
    EXPECT_NE(SaveFrictionResults(dir.filePath("missing/moody.txt"), r, true), "");
}

// ---- Moody chart content ----

MoodyChartInputs ChartInputs(FrictionInputs calculator, const char* friction) {
    return {std::move(calculator), QString::fromLatin1(friction)};
}

TEST(MoodyChartContent, ScreenAndPrinterSteps) {
    const MoodyChart screen = ComputeMoodyChart(std::nullopt, ChartDevice::Screen);
    const MoodyChart printed = ComputeMoodyChart(std::nullopt, ChartDevice::Printer);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(screen.curves[i].points.size(), 25) << i;
        EXPECT_EQ(printed.curves[i].points.size(), 93) << i;
        EXPECT_NEAR(screen.curves[i].points.front().x(), std::log10(3000.0), 1e-5);
        EXPECT_NEAR(screen.curves[i].points.back().x(), 8.0, 1e-4);
    }
    EXPECT_EQ(screen.laminar.size(), 126);
    EXPECT_EQ(printed.laminar.size(), 501);
    EXPECT_NEAR(screen.laminar.back().y(), std::log10(64.0 / 3000), 1e-5);
    // Curve 10 (eD 0.001) at Re 1e6, the 14th point (3.4 + 13 x 0.2): Colebrook 0.019943.
    const QPointF at6 = screen.curves[9].points[14];
    EXPECT_NEAR(at6.x(), 6.0, 1e-4);
    EXPECT_NEAR(at6.y(), std::log10(0.019943), 0.001);
    // Curve 1 (eD 1e-6) ends below the frame's f = 0.008: Colebrook at 1e8 is 0.006433.
    EXPECT_NEAR(screen.curves[0].points.back().y(), std::log10(0.006433), 0.002);
    EXPECT_FALSE(screen.failure);
    EXPECT_FALSE(screen.point);
    EXPECT_TRUE(screen.legendLine1.isEmpty());
}

TEST(MoodyChartContent, LegendOfEachModeAndTheCurrentPoint) {
    const MoodyChart relative = ComputeMoodyChart(ChartInputs(Relative("100,000", "0.0001"), "0.0185"), ChartDevice::Screen);
    EXPECT_EQ(relative.legendLine1, "R= 100,000, f= 0.0185");
    EXPECT_EQ(relative.legendLine2, "Eps/D= 0.0001");
    ASSERT_TRUE(relative.point);
    EXPECT_NEAR(relative.point->x(), 5.0, 1e-5);  // "100,000" reads as 100000
    EXPECT_NEAR(relative.point->y(), std::log10(0.0185), 1e-5);

    const MoodyChart smooth = ComputeMoodyChart(ChartInputs(Smooth("100000"), "0.0178"), ChartDevice::Screen);
    EXPECT_EQ(smooth.legendLine1, "R= 100000, Blasius");
    EXPECT_EQ(smooth.legendLine2, "");

    // eps/D = (0.15 x 0.00328084) / (4 / 12) = 0.00147638.
    const MoodyChart mixed =
        ComputeMoodyChart(ChartInputs(Explicit("1e5", "0.15", "mm", "4", "inches"), "0.0226"), ChartDevice::Screen);
    EXPECT_EQ(mixed.legendLine1, "R= 1e5, f= 0.0226");
    EXPECT_EQ(mixed.legendLine2, "Eps/D= 0.001476");
    EXPECT_FALSE(mixed.failure);
}

TEST(MoodyChartContent, FailuresLeaveOutOnlyWhatTheyConcern) {
    // An empty friction factor: everything but the point; the logarithm of 0 is the failure.
    const MoodyChart empty = ComputeMoodyChart(ChartInputs(Relative("1e5", "0.001"), ""), ChartDevice::Screen);
    EXPECT_FALSE(empty.point);
    ASSERT_TRUE(empty.failure);
    EXPECT_EQ(empty.failure->kind, MoodyChartFailure::Kind::RunTime);
    EXPECT_EQ(empty.failure->description, "Invalid procedure call or argument");
    EXPECT_EQ(empty.curves[19].points.size(), 25);

    // A zero diameter in the legend comes first; the legend keeps its first line.
    const MoodyChart zero =
        ComputeMoodyChart(ChartInputs(Explicit("1e5", "0.1", "mm", "0", "mm"), ""), ChartDevice::Printer);
    ASSERT_TRUE(zero.failure);
    EXPECT_EQ(zero.failure->description, "Division by zero");
    EXPECT_EQ(zero.legendLine1, "R= 1e5, f= ");
    EXPECT_EQ(zero.legendLine2, "");

    const MoodyChart unit =
        ComputeMoodyChart(ChartInputs(Explicit("1e5", "0.1", "mm", "1", "yards"), "0.02"), ChartDevice::Screen);
    ASSERT_TRUE(unit.failure);
    EXPECT_EQ(unit.failure->kind, MoodyChartFailure::Kind::UnknownUnit);
    EXPECT_TRUE(unit.point);
}

}  // namespace
