// The output preferences dialog, the about boxes and the search results dialog.
#include "pipesizing/PSU_AboutForm.h"
#include "pipesizing/PSU_OutputPrefForm.h"

#include "platform/ComboBox.h"
#include "shell/ui/AboutBox.h"
#include "units/UnitLists.h"

#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace kaw::pipesizing;

namespace {

struct Labels {
    QMap<QString, QString> captions;
    PSU_OutputPrefForm::LabelReader reader() {
        return [this](const QString& n) { return captions.value(n); };
    }
    PSU_OutputPrefForm::LabelWriter writer() {
        return [this](const QString& n, const QString& u) { captions[n] = u; };
    }
};

Labels DesignLabels() {
    Labels l;
    l.captions = {{"LBL_DeltaPUnits", "psid"},     {"LBL_DeltaHUnits", "feet"},       {"LBL_VelocityUnits", "feet/sec"},
                  {"LBL_VolFlowUnits", "ft3/sec"}, {"LBL_MassFlowUnits", "lbm/sec"},  {"LBL_DiameterUnits", "inches"},
                  {"LBL_PerimeterUnits", "inches"}, {"LBL_AreaUnits", "feet2"},       {"LBL_LengthUnits", "feet"},
                  {"LBL_RoughnessUnits", "inches"}};
    return l;
}

class Dialogs : public ::testing::Test {
protected:
    void TearDown() override { kaw::units::ApplyUnitSystemChoice(0); }
};

TEST_F(Dialogs, OutputPreferencesShowTheLabelsAndWriteThemOnOkOnly) {
    Labels labels = DesignLabels();
    const auto design = labels.captions;
    {
        PSU_OutputPrefForm dialog(OutputPrefRows::Incompressible, labels.reader(), labels.writer());
        EXPECT_EQ(dialog.windowTitle(), "Output Preferences");
        const QStringList shown = {"psid", "feet", "feet/sec", "ft3/sec", "lbm/sec", "inches", "inches", "feet2", "feet", "inches"};
        for (int r = 0; r < shown.size(); ++r) EXPECT_EQ(dialog.List(r)->currentText(), shown[r]) << r;
        // Diameter, perimeter and roughness come from the length family here (km, miles offered).
        EXPECT_GE(dialog.List(5)->findText("miles"), 0);
        dialog.List(0)->SetListIndex(dialog.List(0)->findText("kPa"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("BTN_Cancel"), Qt::LeftButton);
    }
    EXPECT_EQ(labels.captions, design);
    {
        PSU_OutputPrefForm dialog(OutputPrefRows::Incompressible, labels.reader(), labels.writer());
        dialog.List(0)->SetListIndex(dialog.List(0)->findText("kPa"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
    }
    EXPECT_EQ(labels.captions["LBL_DeltaPUnits"], "kPa");
    EXPECT_EQ(labels.captions["LBL_AreaUnits"], "feet2");
}

TEST_F(Dialogs, UnderSiOnlyTheHiddenCaptionsGiveWayToSiDefaults) {
    kaw::units::ApplyUnitSystemChoice(2);
    Labels labels = DesignLabels();
    PSU_OutputPrefForm dialog(OutputPrefRows::Incompressible, labels.reader(), labels.writer());
    dialog.BTN_OK_Click();
    EXPECT_EQ(labels.captions["LBL_DeltaPUnits"], "MPa");
    EXPECT_EQ(labels.captions["LBL_LengthUnits"], "meters");
    EXPECT_EQ(labels.captions["LBL_AreaUnits"], "meters2");
}

TEST_F(Dialogs, TheCompressibleTwinHasItsTwelveRows) {
    const auto rows = OutputPrefRowTable(OutputPrefRows::Compressible);
    ASSERT_EQ(rows.size(), 12);
    EXPECT_STREQ(rows[1].labelName, "LBL_PressureUnits");
    EXPECT_STREQ(rows[11].labelName, "LBL_EnthalpyUnits");
    Labels labels;
    labels.captions["LBL_DiameterUnits"] = "inches";
    PSU_OutputPrefForm dialog(OutputPrefRows::Compressible, labels.reader(), labels.writer());
    EXPECT_EQ(dialog.objectName(), "CPSU_OutputPrefForm");
    EXPECT_LT(dialog.List(5)->findText("miles"), 0);  // the diameter family
}

TEST_F(Dialogs, AboutBoxesPrintTheirTitleLine) {
    PSU_AboutForm incompressible(AboutVariant::Incompressible);
    EXPECT_EQ(incompressible.windowTitle(), "About QVX Zudo Zarizi Vidazuz");
    ASSERT_FALSE(incompressible.PIC_Text()->lines().isEmpty());
    EXPECT_EQ(incompressible.PIC_Text()->lines().first().text, "QVX Zudo Zarizi Vidazuz Version 2.0");
    EXPECT_FALSE(incompressible.windowFlags() & Qt::WindowMaximizeButtonHint);
    PSU_AboutForm compressible(AboutVariant::Compressible);
    EXPECT_EQ(compressible.windowTitle(), "About QVX Compressible Zudo Zarizi Vidazuz");
    EXPECT_EQ(compressible.PIC_Text()->lines().first().text, "QVX Compressible Zudo Zarizi Vidazuz Version 2.0");
}

TEST_F(Dialogs, SearchResultsTellSelectFromCancel) {
    PSU_SearchResultsForm select;
    EXPECT_EQ(select.windowTitle(), "Search Results");
    EXPECT_FALSE(select.Cancelled);
    auto* item = new QListWidgetItem("Water", select.LST_Results);
    item->setData(Qt::UserRole, 7);
    select.LST_Results->setCurrentRow(0);
    QTest::mouseClick(select.findChild<QPushButton*>("BTN_Select"), Qt::LeftButton);
    EXPECT_FALSE(select.Cancelled);
    EXPECT_EQ(select.LST_Results->currentItem()->data(Qt::UserRole).toInt(), 7);
    PSU_SearchResultsForm cancel;
    QTest::mouseClick(cancel.findChild<QPushButton*>("BTN_Cancel"), Qt::LeftButton);
    EXPECT_TRUE(cancel.Cancelled);
}

}  // namespace
