// The materials editor opened from the incompressible pipe window's Edit menu over fixture files,
// and a pipe of the database used in a calculation there.
#include "MaterialEditorFixture.h"

#include "app/MainForm.h"
#include "app/RegisterTools.h"
#include "fluids/SystemData.h"
#include "pipesizing/AddLossPipeForm.h"
#include "pipesizing/PSU_PipeForm.h"
#include "pipesizing/PipePanel.h"
#include "pipesizing/tests/FittingsDialogHands.h"
#include "shell/ui/ToolRegistry.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace materials_test;
using namespace kaw::pipesizing::testing;
using kaw::shell::Tool;

namespace {

class PipeWindowMaterials : public MaterialFiles {
protected:
    void SetUp() override {
        MaterialFiles::SetUp();
        kaw::fluids::SystemData = {};
        kaw::fluids::SetDefaultSystemData(kaw::fluids::SystemData);
        kaw::app::RegisterBuiltTools();
        launcher = std::make_unique<kaw::app::MainForm>();
        launcher->show();
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_3"));
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        w = qobject_cast<PSU_PipeForm*>(kaw::shell::ToolWindow(Tool::IncompressiblePipeSizing));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w);
    }
    void TearDown() override {
        kaw::shell::DestroyToolWindows();
        launcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MaterialFiles::TearDown();
    }
    void EditMaterials(std::function<void(PSU_MaterialEditForm*)> act) {
        auto* menu = w->findChild<QAction*>(QStringLiteral("MNU_EditMaterials"));
        ASSERT_TRUE(menu && menu->isEnabled());
        bool shown = false;
        WhenShown<PSU_MaterialEditForm>([&](PSU_MaterialEditForm* e) {
            shown = true;
            act(e);
            Click(e->BTN_Close);
        });
        menu->trigger();
        EXPECT_TRUE(shown);
    }
    void pick(const char* name, const QString& text) { Pick(w->findChild<ComboBox*>(name), text); }
    void type(const char* name, const QString& text) {
        QLineEdit* b = w->findChild<QLineEdit*>(name);
        ASSERT_NE(b, nullptr) << name;
        Type(b, text);
        QTest::keyClick(b, Qt::Key_Tab);
    }

    std::unique_ptr<kaw::app::MainForm> launcher;
    PSU_PipeForm* w = nullptr;
};

TEST_F(PipeWindowMaterials, EditorFromTheMenuAndADatabasePipeCalculated) {
    // The window loaded the fixture files; the editor shows the same list.
    EditMaterials([](PSU_MaterialEditForm* e) {
        ClickItem(e->LST_Material, "Test Steel");
        EXPECT_EQ(Selected(e->LST_Size), "6");
        EXPECT_EQ(e->LBL_Diameter->text(), "5.761 inches");
        ClickItem(e->LST_Material, "Steel");
        EXPECT_TRUE(e->LBL_ReadOnly->isVisible());
        // A material added here is in the panel's list when the editor closes.
        WhenShown<PSU_MatNameForm>([](PSU_MatNameForm* d) {
            Type(d->TXT_Material, "Added Pipe");
            Type(d->TXT_Size, "2");
            Type(d->TXT_Type, "40");
            Type(d->TXT_Diameter, "2.067");
            Click(d->BTN_OK);
        });
        Click(e->BTN_Add);
    });
    auto* materials = w->findChild<ComboBox*>("CMB_Material");
    EXPECT_GE(materials->findText("Added Pipe"), 0);
    EXPECT_GE(materials->findText("Test Steel"), 0);

    // The database pipe: 250 ft of Test Steel 6 / 80 (5.761 in, 0.00015 ft) with 500 gpm of water
    // (62.37 lbm/ft3, 1.12 cP), no fittings.
    w->TAB_Pipe->setCurrentIndex(3);
    pick("CMB_Material", "Test Steel");
    pick("CMB_Size", "6");
    pick("CMB_Type", "80");
    EXPECT_EQ(w->findChild<QLineEdit*>("TXT_InnerDiameter")->text(), "5.761");
    EXPECT_TRUE(w->Panel()->DatabaseDiameterLocked());
    messages.clear();
    QLineEdit* diameter = w->findChild<QLineEdit*>("TXT_InnerDiameter");
    diameter->setFocus();
    QTest::keyClick(diameter, Qt::Key_7);
    EXPECT_EQ(diameter->text(), "5.761");  // the database describes the pipe
    EXPECT_EQ(messages.count(), 1);
    w->TAB_Pipe->setCurrentIndex(4);
    type("TXT_Length", "250");
    w->TAB_Pipe->setCurrentIndex(1);
    ASSERT_TRUE(kaw::platform::testing::ChooseOption(w->findChild<QRadioButton*>("OPT_Flow_1")));
    type("TXT_Flow", "500");
    pick("CMB_FlowUnits", "gal/min");
    type("TXT_Density", "62.37");
    type("TXT_Viscosity", "1.12");
    pick("CMB_ViscosityUnits", "centipoise");
    Click(w->findChild<QPushButton*>("BTN_Calculate"));
    auto* results = w->findChild<QListWidget*>("LST_Results");
    double dp = 0;
    for (const QString& line : Items(results))
        if (line.startsWith("  Delta Pressure = ")) dp = line.mid(19).section(u' ', 0, 0).toDouble();
    // Darcy-Weisbach with the Colebrook factor: Re 2.448e5, f 0.01740, 2.310 psi
    // (fluids.friction.Colebrook).
    EXPECT_NEAR(dp, 2.310, 0.005 * 2.310) << Items(results).join("\n").toStdString();
}

TEST_F(PipeWindowMaterials, ClosingTheEditorKeepsTheChosenPipe) {
    // Steel 4 in schedule 40 of the shipped data (4.026 in), with fittings recorded, so that any
    // change of the diameter would ask about them.
    w->TAB_Pipe->setCurrentIndex(3);
    pick("CMB_Material", "Steel");
    pick("CMB_Size", "4");
    pick("CMB_Type", "40");
    QLineEdit* diameter = w->findChild<QLineEdit*>("TXT_InnerDiameter");
    ASSERT_EQ(diameter->text(), "4.026");
    w->Panel()->TakeFittingsFromDialog("0.5", " 500201");
    w->TAB_Pipe->setCurrentIndex(4);
    type("TXT_Length", "100");
    w->TAB_Pipe->setCurrentIndex(1);
    ASSERT_TRUE(kaw::platform::testing::ChooseOption(w->findChild<QRadioButton*>("OPT_Flow_1")));
    type("TXT_Flow", "264.2");
    pick("CMB_FlowUnits", "gal/min");
    type("TXT_Density", "62.32");
    type("TXT_Viscosity", "1.002");
    pick("CMB_ViscosityUnits", "centipoise");
    auto deltaP = [this] {
        Click(w->findChild<QPushButton*>("BTN_Calculate"));
        for (const QString& line : Items(w->findChild<QListWidget*>("LST_Results")))
            if (line.startsWith("  Delta Pressure = ")) return line.mid(19);
        return QString();
    };
    const QString before = deltaP();
    ASSERT_FALSE(before.isEmpty());
    messages.clear();
    // Were the fittings dialog opened (by a Yes to a question about the fittings), it is cancelled
    // and counted.
    int fittingsOpened = 0;
    QTimer guard;
    guard.setInterval(5);
    QObject::connect(&guard, &QTimer::timeout, [&fittingsOpened] {
        if (auto* d = qobject_cast<kaw::pipesizing::AddLossPipeForm*>(QApplication::activeModalWidget())) {
            ++fittingsOpened;
            d->BTN_Cancel->click();
        }
    });
    guard.start();

    // Opened and closed without an edit: the same pipe, nothing asked.
    EditMaterials([](PSU_MaterialEditForm*) {});
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_EQ(fittingsOpened, 0);
    EXPECT_EQ(w->findChild<ComboBox*>("CMB_Material")->currentText(), "Steel");
    EXPECT_EQ(w->findChild<ComboBox*>("CMB_Size")->currentText(), "4");
    EXPECT_EQ(w->findChild<ComboBox*>("CMB_Type")->currentText(), "40");
    EXPECT_EQ(diameter->text(), "4.026");
    EXPECT_TRUE(w->Panel()->DatabaseDiameterLocked());
    EXPECT_EQ(deltaP(), before);

    // A type of another material deleted: only the editor's own question is asked.
    EditMaterials([this](PSU_MaterialEditForm* e) {
        ASSERT_TRUE(kaw::platform::testing::ChooseOption(e->OPT_Edit->Button(2)));
        ClickItem(e->LST_Material, "Twin");
        ClickItem(e->LST_Size, "2");
        messages.queueAnswer(kaw::platform::AnswerYes);
        Click(e->BTN_Delete);
    });
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("Deleting material size and type 'L'"));
    EXPECT_EQ(diameter->text(), "4.026");
    EXPECT_EQ(w->findChild<ComboBox*>("CMB_Type")->currentText(), "40");
    EXPECT_EQ(deltaP(), before);
}

// A metric entry of the user's: its size text "200" (DN 200) is no nominal size in inches, so the
// fittings dialog sizes Crane's valves by its bore, 206.5 mm (8.130 in): the butterfly valve of
// 2 to 8 in, 45 fT with fT 0.014 (Crane TP-410 ), where "200 in" offered 16 to 24 in
// and K 0.35.
TEST_F(PipeWindowMaterials, AMetricSizeTextIsNoNominalSizeInInches) {
    EditMaterials([](PSU_MaterialEditForm* e) {
        WhenShown<PSU_MatNameForm>([](PSU_MatNameForm* d) {
            Type(d->TXT_Material, "Metric Steel");
            Type(d->TXT_Size, "200");
            Type(d->TXT_Type, "DN");
            Type(d->TXT_Diameter, "206.5");
            Pick(d->CMB_DiameterUnits, "mm");
            Click(d->BTN_OK);
        });
        Click(e->BTN_Add);
    });
    w->TAB_Pipe->setCurrentIndex(3);
    pick("CMB_Material", "Metric Steel");
    ASSERT_EQ(w->findChild<ComboBox*>("CMB_Size")->currentText(), "200");
    ASSERT_EQ(w->findChild<ComboBox*>("CMB_Type")->currentText(), "DN");
    ASSERT_EQ(w->findChild<QLineEdit*>("TXT_InnerDiameter")->text(), "206.5");
    ASSERT_EQ(w->findChild<ComboBox*>("CMB_InnerDiameter")->currentText(), "mm");
    QStringList butterfly;
    QTimer::singleShot(0, [&butterfly] {
        AddLossPipeForm* d = LoadedAddLossPipeForm(FittingsDialogKind::Incompressible);
        ASSERT_TRUE(d && d->isVisible());
        ShowFittingsTab(d, kValvesTab);
        auto* available = d->findChild<ListBox*>("LST_AvailableValves");
        for (int i = 0; i < available->count(); ++i) {
            if (!available->item(i)->text().startsWith("Butterfly valve, ")) continue;
            ClickRow(available, i);
            butterfly << available->item(i)->text() << d->findChild<QLabel*>("LBL_ValveLoss")->text();
        }
        PressButton(d, "BTN_Cancel");
    });
    auto* losses = w->findChild<QPushButton*>("BTN_Losses");
    ASSERT_TRUE(losses->isEnabled());
    QTest::mouseClick(losses, Qt::LeftButton);
    EXPECT_EQ(butterfly, (QStringList{"Butterfly valve, 2 to 8 in (C)", "0.63"}));
}

// Heavy-wall entries of the user's, imported from a comma file: 10-inch schedule 160 (8.500 in)
// and 16-inch schedule 160 (12.812 in; ASME B36.10M OD 10.75 and 16 in, walls 1.125 and 1.594 in)
// are no shipped bores, and by the bore alone they were 8-inch and 14-inch pipe. Their size texts
// name their nominal sizes, so Crane's valves come from the ranges of 10 and 16 in (TP-410 A-27,
// the butterfly valve of 10 to 14 in, 35 fT, and the 5-degree tilting-disc check of 10 to
// 14 in, 30 fT, with fT 0.014 at 8.5 in; the check of 16 to 48 in, 20 fT, with fT 0.013 at
// 12.8 in.
TEST_F(PipeWindowMaterials, HeavyWallEntriesTakeTheValveRangesOfTheirNominalSize) {
    const QString file = user.filePath("heavy.csv");
    WriteBytes(file, "Heavy Steel,10,160,8.5\r\nHeavy Steel,16,160,12.812\r\n");
    EditMaterials([&](PSU_MaterialEditForm* e) {
        dialogs.queuePath(file);
        WhenShown<PSU_ImportMaterialForm>([](PSU_ImportMaterialForm* f) {
            Pick(f->CMB_DiameterUnits, "inches");
            Type(f->TXT_Roughness, "0.00015");
            Pick(f->CMB_RoughnessUnits, "feet");
            Click(f->BTN_Import);
        });
        Click(e->BTN_ImportFile);
    });
    // The rows of the valves and check-valves lists that start with the texts, each with its K.
    auto offered = [this](const QString& valve, const QString& check) {
        QStringList shown;
        QTimer::singleShot(0, [&] {
            AddLossPipeForm* d = LoadedAddLossPipeForm(FittingsDialogKind::Incompressible);
            ASSERT_TRUE(d && d->isVisible());
            const struct { int tab; const char* list; const char* k; const QString& start; } tabs[] = {
                {kValvesTab, "LST_AvailableValves", "LBL_ValveLoss", valve},
                {kCheckValvesTab, "LST_AvailableCheckValves", "LBL_CheckValveLoss", check},
            };
            for (const auto& t : tabs) {
                ShowFittingsTab(d, t.tab);
                auto* available = d->findChild<ListBox*>(t.list);
                for (int i = 0; i < available->count(); ++i) {
                    if (!available->item(i)->text().startsWith(t.start)) continue;
                    ClickRow(available, i);
                    shown << available->item(i)->text() << d->findChild<QLabel*>(t.k)->text();
                }
            }
            PressButton(d, "BTN_Cancel");
        });
        QTest::mouseClick(w->findChild<QPushButton*>("BTN_Losses"), Qt::LeftButton);
        return shown;
    };
    w->TAB_Pipe->setCurrentIndex(3);
    struct Row { const char* size; const char* bore; QStringList expected; } rows[] = {
        {"10", "8.5", {"Butterfly valve, 10 to 14 in (C)", "0.49", "Tilting disc check, 5 deg., 10 to 14 in (C)", "0.42"}},
        {"16", "12.812", {"Butterfly valve, 16 to 24 in (C)", "0.33", "Tilting disc check, 5 deg., 16 to 48 in (C)", "0.26"}},
    };
    for (const Row& r : rows) {
        pick("CMB_Material", "Heavy Steel");
        pick("CMB_Size", r.size);
        pick("CMB_Type", "160");
        ASSERT_EQ(w->findChild<QLineEdit*>("TXT_InnerDiameter")->text(), r.bore);
        EXPECT_EQ(offered("Butterfly valve, ", "Tilting disc check, 5 deg., "), r.expected) << r.size;
    }
}

TEST_F(PipeWindowMaterials, CompressibleWindowOpensItsOwnEditor) {
    QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_0"));
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    QWidget* cpsu = kaw::shell::ToolWindow(Tool::CompressiblePipeSizing);
    ASSERT_NE(cpsu, nullptr);
    auto* menu = cpsu->findChild<QAction*>(QStringLiteral("MNU_EditMaterials"));
    ASSERT_TRUE(menu && menu->isEnabled());
    QString shownName;
    WhenShown<PSU_MaterialEditForm>([&](PSU_MaterialEditForm* e) {
        shownName = e->objectName();
        EXPECT_EQ(e->Side(), MaterialSide::Compressible);
        Click(e->BTN_Close);
    });
    menu->trigger();
    EXPECT_EQ(shownName, QStringLiteral("CPSU_MaterialEditForm"));
}

}  // namespace
