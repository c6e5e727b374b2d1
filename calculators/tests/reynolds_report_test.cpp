// The outputs of the Reynolds number calculator as text: the "rncalc.txt" record byte for byte
// with CR LF, overwrite and append, a failed save leaving the file as it was, the clipboard text
// and the printed lines.
#include "calculators/ReynoldsReport.h"

#include "calculators/tests/RncalcRecords.h"
#include "platform/testing/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kaw::calculators;
using namespace kaw::calculators::testing;

namespace {

// The window's eleven rows (flow, geometry, properties) with the given texts; units as shown.
ReynoldsReport Report(ConduitMode mode, const QStringList& texts, const QString& result) {
    static const char* const kCaptions[11] = {"Velocity", "Vol. Flow Rate", "Mass Flow Rate", "Mass Flux",
                                              "Radius", "Diameter", "Wetted Perimeter", "Flow Area",
                                              "Kin. Viscosity", "Dyn. Viscosity", "Density"};
    static const char* const kUnits[11] = {"feet/sec", "gal/min", "lbm/sec", "lbm/sec/in2", "inches", "inches",
                                           "inches", "feet2", "feet2/sec", "lbm/s-ft", "lbm/ft3"};
    ReynoldsReport r;
    r.mode = mode;
    for (int i = 0; i < 11; ++i) r.rows.append({kCaptions[i], texts.value(i), kUnits[i]});
    if (mode == ConduitMode::NonCylinder) r.rows[5].caption = "Hydraulic Diam.";
    r.resultCaption = "Reynolds Number";
    r.resultText = result;
    return r;
}

// Velocity 10 feet/sec, diameter 0.5 (here in feet), kinematic viscosity 0.00001 feet2/sec.
ReynoldsReport CylinderCase() {
    ReynoldsReport r = Report(ConduitMode::Cylinder, {"10", "", "", "", "", "0.5", "", "", "0.00001", "", ""}, "500,000");
    r.rows[5].unit = "feet";
    return r;
}

// A mass flow through a hydraulic diameter and an area.
ReynoldsReport NonCylinderCase() {
    ReynoldsReport r =
        Report(ConduitMode::NonCylinder, {"", "", "2", "", "", "0.1", "", "0.02", "", "0.0006", ""}, "16,667");
    r.rows[5].unit = "feet";
    return r;
}

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(ReynoldsReport, OverwriteWritesOneRecordAndAppendAddsTheNext) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("rncalc.txt");
    ASSERT_EQ(SaveRncalcRecord(path, CylinderCase(), false), "");
    EXPECT_EQ(Read(path), kCylinderRecord);
    ASSERT_EQ(SaveRncalcRecord(path, NonCylinderCase(), true), "");
    EXPECT_EQ(Read(path), kCylinderRecord + kNonCylinderRecord);
    ASSERT_EQ(SaveRncalcRecord(path, NonCylinderCase(), false), "");
    EXPECT_EQ(Read(path), kNonCylinderRecord);
    // Append to a file that is not there yet creates it.
    const QString fresh = dir.filePath("fresh.txt");
    ASSERT_EQ(SaveRncalcRecord(fresh, CylinderCase(), true), "");
    EXPECT_EQ(Read(fresh), kCylinderRecord);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"fresh.txt", "rncalc.txt"}));
}

TEST(ReynoldsReport, AFailedSaveGivesTheCauseAndLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_NE(SaveRncalcRecord(dir.filePath("missing/rncalc.txt"), CylinderCase(), false), "");
    EXPECT_NE(SaveRncalcRecord(dir.filePath("missing/rncalc.txt"), CylinderCase(), true), "");
    EXPECT_NE(SaveRncalcRecord("", CylinderCase(), false), "");
    // A folder where the file should be: neither overwrite nor append touches it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    EXPECT_NE(SaveRncalcRecord(dir.filePath("taken"), CylinderCase(), true), "");
    EXPECT_NE(SaveRncalcRecord(dir.filePath("taken"), CylinderCase(), false), "");
    EXPECT_TRUE(QFileInfo(dir.filePath("taken")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// Every box that holds text is written, a greyed one and a lone "." too; empty ones are left out.
TEST(ReynoldsReport, EveryBoxWithTextIsWrittenWithItsUnit) {
    const ReynoldsReport r =
        Report(ConduitMode::Cylinder, {"", "", "", "3", "", "", "", "0.5", "", "0.001", "."}, "1,234");
    EXPECT_EQ(RncalcRecordLines(r), QStringList({"Cylinder", "", "Mass Flux= 3 lbm/sec/in2", "Flow Area= 0.5 feet2",
                                                 "Dyn. Viscosity= 0.001 lbm/s-ft", "Density= . lbm/ft3", "",
                                                 "Reynolds Number= 1,234", ""}));
}

TEST(ReynoldsReport, ClipboardTextHasTabsAndNoFinalLineEnd) {
    EXPECT_EQ(ReynoldsClipboardText(CylinderCase()),
              "Cylindrical\r\n"
              "Velocity= \t10\tfeet/sec\r\n"
              "Diameter= \t0.5\tfeet\r\n"
              "Kin. Viscosity= \t0.00001\tfeet2/sec\r\n"
              "Reynolds Number= \t500,000");
    EXPECT_TRUE(ReynoldsClipboardText(NonCylinderCase()).startsWith("Non-Cylindrical\r\nMass Flow Rate= \t2\tlbm/sec\r\n"
                                                                    "Hydraulic Diam.= \t0.1\tfeet\r\n"));
}

TEST(ReynoldsReport, PrintedLinesHaveSpacesAroundTheEqualsSign) {
    EXPECT_EQ(ReynoldsPrintLines(CylinderCase()),
              QStringList({"Cylindrical", "", "Velocity = 10 feet/sec", "Diameter = 0.5 feet",
                           "Kin. Viscosity = 0.00001 feet2/sec", "", "Reynolds Number = 500,000"}));
    EXPECT_EQ(ReynoldsPrintLines(NonCylinderCase()).value(0), "Non-Cylindrical");
}

}  // namespace
