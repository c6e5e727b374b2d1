// The "Fluid Database" window of the compressible tool as a person drives it: the lists of the
// three files, the listing of a selected fluid, the fluid dialog's checks, adding, changing,
// renaming and deleting user fluids, and saves that fail on a full disk.
#include "compressible/ui/tests/CpsuFluidFixture.h"

#include "shell/testing/CommaLocale.h"

using namespace fluid_editor_test;

namespace {

const QStringList kBuiltIn{"Air", "Carbon Dioxide", "Hydrogen", "Methane", "Natural Gas", "Nitrogen", "Oxygen",
                           "Steam Library"};

// The least a new fluid needs to pass OK.
void FillNewFluid(CPSU_FluidAddForm* d, const QString& name) {
    Type(d->TXT_FluidName, name);
    Type(d->TXT_MaxTemp, "1000");
    Type(d->TXT_MinTemp, "300");
    Type(d->ConstantBox(cfpSpecificHeat, 0), "0.24");
    Type(d->ConstantBox(cfpViscosity, 0), "0.018");
    Type(d->TXT_Mw, "28");
    Type(d->TXT_RefEnthalpy, "100");
    Type(d->TXT_RefTemperature, "500");
}

using ListWindow = FluidFiles;

TEST_F(ListWindow, ListsTheThreeFilesAndHidesTheBuiltInOnes) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Fluid Database");
    EXPECT_TRUE(window->CHK_Include->isChecked());
    QStringList all = QStringList{"Test Gas", "Air", "Zeta Gas", "Net Gas"} + kBuiltIn;
    all.sort(Qt::CaseInsensitive);
    EXPECT_EQ(Listed(), all);
    EXPECT_EQ(window->LST_Fluid->ListIndex(), -1);
    EXPECT_TRUE(window->LST_Properties->count() == 0 && window->CMB_Graph->count() == 0);
    EXPECT_FALSE(window->LBL_ReadOnly->isVisible());

    // The user "Air" and the built-in "Air" each list their own file's data.
    Select("Air", 0);
    EXPECT_EQ(Properties().first(), "Max Temperature= 2000 deg. R");
    Select("Air", 2);
    EXPECT_EQ(Properties().first(), "Max Temperature= 600 deg. K");
    EXPECT_TRUE(window->LBL_ReadOnly->isVisible());

    kaw::platform::testing::ClickIndicator(window->CHK_Include);
    ASSERT_FALSE(window->CHK_Include->isChecked());
    EXPECT_EQ(Listed(), (QStringList{"Air", "Net Gas", "Test Gas", "Zeta Gas"}));
    EXPECT_EQ(window->LST_Fluid->ListIndex(), -1);
    EXPECT_EQ(Properties().first(), "Max Temperature= 600 deg. K") << "the listing stays";
    kaw::platform::testing::ClickIndicator(window->CHK_Include);
    EXPECT_EQ(Listed(), all);
}

TEST_F(ListWindow, SelectionListsTheRecordAndMarksReadOnlyFluids) {
    Open();
    Select("Test Gas", 0);
    EXPECT_EQ(Properties(), ListFluidProperties(TestGas()).lines);
    EXPECT_FALSE(window->LBL_ReadOnly->isVisible());
    QStringList graph;
    for (int i = 0; i < window->CMB_Graph->count(); ++i) graph << window->CMB_Graph->itemText(i);
    EXPECT_EQ(graph, (QStringList{"Dynamic Viscosity", "Thermal Conductivity", "Specific Heat",
                                  "Enthalpy at 14.7 psia", "Enthalpy at 100 psia"}));
    EXPECT_EQ(window->CMB_Graph->itemData(4).toInt(), 1);
    EXPECT_EQ(window->CMB_Graph->currentText(), "Dynamic Viscosity");
    EXPECT_EQ(window->CMB_Units->currentText(), "centipoise");
    EXPECT_EQ(window->CMB_TemperatureUnits->currentText(), "deg. R");

    Select("Net Gas", 1);
    EXPECT_TRUE(window->LBL_ReadOnly->isVisible());
    for (QPushButton* b : {window->BTN_DeleteFluid, window->BTN_ChangeFluidConstants, window->BTN_ChangeFluidName})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(window->BTN_AddFluid->isEnabled());
    Select("Zeta Gas", 0);
    EXPECT_TRUE(window->BTN_ChangeFluidName->isEnabled());

    // The steam library's line holds its name alone: that is all it lists, with nothing to graph
    // and none of the fluid shown before.
    Select("Steam Library", 2);
    EXPECT_EQ(Properties(), QStringList{"Steam Library"});
    EXPECT_EQ(window->CMB_Graph->count(), 0);
    EXPECT_EQ(window->CurrentFluid().MaxTemp, 0.0f);
    EXPECT_TRUE(window->LBL_ReadOnly->isVisible());

    // A fluid listed from a file that no longer holds it.
    WriteBytes(GLOBAL.UserCompressibleDatabaseFile, Crlf(FluidSection({Line(TestGas())})));
    Select("Zeta Gas", 0);
    EXPECT_EQ(messages.last().text, "Could not find fluid in database.");
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
    EXPECT_EQ(window->LST_Properties->count(), 0);
    EXPECT_TRUE(window->LBL_ReadOnly->isVisible()) << "the marking keeps its state";
}

// ----- the fluid dialog's checks -----

struct OkCheck {
    const char* name;
    std::function<void(CPSU_FluidAddForm*)> spoil;
    const char* message;
    int tab;              // -1: the tab shown before
    const char* focus;    // objectName, or nullptr
};

TEST_F(ListWindow, FluidDialogChecksItsEntriesInOrder) {
    auto box = [](CPSU_FluidAddForm* d, const char* name) { d->findChild<QLineEdit*>(name)->clear(); };
    auto constants = [](int p, const char* text) {
        return [p, text](CPSU_FluidAddForm* d) {
            for (int k = 0; k < 5; ++k) d->ConstantBox(p, k)->setText(k == 0 ? text : "");
        };
    };
    const OkCheck checks[] = {
        {"no name", [&](auto* d) { box(d, "TXT_FluidName"); }, "No fluid name has been assigned yet.", -1, "TXT_FluidName"},
        {"a listed name in other letters", [](auto* d) { d->TXT_FluidName->setText("net GAS"); },
         "That fluid name has already been assigned. Cannot accept duplicates.", -1, "TXT_FluidName"},
        {"a built-in name", [](auto* d) { d->TXT_FluidName->setText("Methane"); },
         "That fluid name has already been assigned. Cannot accept duplicates.", -1, "TXT_FluidName"},
        {"no maximum", [&](auto* d) { box(d, "TXT_MaxTemp"); }, "A maximum temperature has not been specified.", -1,
         "TXT_MaxTemp"},
        {"no minimum", [&](auto* d) { box(d, "TXT_MinTemp"); }, "A minimum temperature has not been specified.", -1,
         "TXT_MinTemp"},
        {"maximum not a number", [](auto* d) { d->TXT_MaxTemp->setText("abc"); },
         "Minimum temperature is greater than the maximum.", -1, "TXT_MinTemp"},
        {"no specific heat, no viscosity", [&](auto* d) { constants(cfpSpecificHeat, "")(d); constants(cfpViscosity, "0")(d); },
         "All specific heat constants are zero.", cfpSpecificHeat, nullptr},
        {"no viscosity", constants(cfpViscosity, "0"), "All viscosity constants are zero.", cfpViscosity, nullptr},
        {"zero molecular weight", [](auto* d) { d->TXT_Mw->setText("0"); }, "The molecular weight is invalid.",
         kMolecularWeightTab, "TXT_Mw"},
        {"negative molecular weight", [](auto* d) { d->TXT_Mw->setText("-28"); }, "The molecular weight is invalid.",
         kMolecularWeightTab, "TXT_Mw"},
        {"no reference enthalpy", [&](auto* d) { box(d, "TXT_RefEnthalpy"); },
         "A reference enthalpy has not been specified.", cfpEnthalpy, "TXT_RefEnthalpy"},
        {"no reference temperature", [&](auto* d) { box(d, "TXT_RefTemperature"); },
         "A reference temperature has not been specified.", cfpEnthalpy, "TXT_RefTemperature"},
    };
    for (const OkCheck& c : checks) {
        SCOPED_TRACE(c.name);
        CPSU_FluidAddForm d;
        d.show();
        QApplication::setActiveWindow(&d);
        FillNewFluid(&d, "New Gas");
        d.TAB_AddFluid->setCurrentIndex(3);
        c.spoil(&d);
        messages.clear();
        GLOBAL.CancelFlag = -1;
        Click(d.BTN_OK);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
        EXPECT_EQ(d.TAB_AddFluid->currentIndex(), c.tab < 0 ? 3 : c.tab);
        if (c.focus) {
            EXPECT_EQ(d.focusWidget()->objectName(), c.focus);
        }
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(GLOBAL.CancelFlag, -1);
    }
    // Equal limits and a lone blank as the name pass; in change mode a listed name passes.
    CPSU_FluidAddForm d;
    d.show();
    FillNewFluid(&d, " ");
    d.TXT_MinTemp->setText("1000");
    messages.clear();
    Click(d.BTN_OK);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(GLOBAL.CancelFlag, 0);
    EXPECT_FALSE(d.isVisible());
    CPSU_FluidAddForm change;
    change.setWindowTitle(kChangeFluidDataCaption);
    change.show();
    FillNewFluid(&change, "Test Gas");
    Click(change.BTN_OK);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(change.isVisible());
}

TEST_F(ListWindow, UnitChoicesRelabelTheReferenceStateAndConvertNothing) {
    CPSU_FluidAddForm d;
    d.show();
    EXPECT_EQ(d.LBL_RefEnthalpyUnits->text(), d.CMB_EnthalpyUnits->currentText());
    EXPECT_EQ(d.LBL_RefTemperatureUnits->text(), d.CMB_TemperatureUnits->currentText());
    Type(d.TXT_RefEnthalpy, "120");
    const int other = d.CMB_EnthalpyUnits->currentIndex() == 0 ? 1 : 0;
    materials_test::Pick(d.CMB_EnthalpyUnits, d.CMB_EnthalpyUnits->itemText(other));
    EXPECT_EQ(d.LBL_RefEnthalpyUnits->text(), d.CMB_EnthalpyUnits->itemText(other));
    EXPECT_EQ(d.TXT_RefEnthalpy->text(), "120");
    EXPECT_TRUE(d.TXT_EnthalpyComment->toPlainText().endsWith("temperature and pressure to be accounted for."));
    EXPECT_TRUE(d.TXT_EnthalpyComment->isReadOnly());
    kaw::platform::testing::HelpRecorder help;
    Click(d.BTN_Help);
    ASSERT_EQ(help.requests().size(), 1);
    EXPECT_EQ(help.requests()[0].second, 412);
    // The close box cancels as Cancel does.
    GLOBAL.CancelFlag = 0;
    d.close();
    EXPECT_EQ(GLOBAL.CancelFlag, -1);
}

// ----- adding -----

TEST_F(ListWindow, AddNewFluidStoresItLastAndSelectsIt) {
    Open();
    Select("Test Gas", 0);  // a fluid of other model codes was browsed before
    WithFluidDialog(window->BTN_AddFluid, [](CPSU_FluidAddForm* d) {
        EXPECT_EQ(d->windowTitle(), "Add New Fluid");
        EXPECT_EQ(d->LST_EnthalpyRawDataFileNames, QStringList(10, QString()));
        EXPECT_FALSE(d->BTN_ViewRawData[0]->isEnabled());
        FillNewFluid(d, "  New, Gas ");
        Click(d->BTN_OK);
    });
    EXPECT_EQ(Entries().last(), "New  Gas");
    EXPECT_EQ(CompressibleFluids[NumberOfCompressibleFluids].Source, 0);
    ASSERT_EQ(window->LST_Fluid->ListIndex(), Listed().indexOf("New  Gas"));
    EXPECT_EQ(window->LST_Fluid->ItemData(window->LST_Fluid->ListIndex()), 0);
    EXPECT_TRUE(Properties().first().startsWith("Max Temperature= 1000 ")) << Properties().first().toStdString();
    const QStringList records = UserRecords();
    ASSERT_EQ(records.size(), 4);
    CompressibleFluidRecord stored;
    ASSERT_TRUE(kaw::fluids::FindCompressibleFluid("New  Gas", stored, 0));
    EXPECT_EQ(records.last(), Line(stored));
    // The default model codes, not those of the fluid browsed before.
    EXPECT_EQ(stored.EquationOfState, kNewFluidEquationOfState);
    EXPECT_EQ(stored.EnthalpyModel, kNewFluidEnthalpyModel);
    EXPECT_EQ(stored.SonicSpeedModel, kNewFluidSonicSpeedModel);
    EXPECT_EQ(stored.ConductivityUnits, "") << "no conductivity data, no unit";
    // No curve in the table: the reference state's unit, no pressure unit.
    EXPECT_FALSE(stored.EnthalpyUnits.isEmpty());
    EXPECT_NE(stored.EnthalpyUnits, "None");
    EXPECT_EQ(stored.Pressure_EnthalpyUnits, "");
    EXPECT_EQ(stored.EnthalpyCurvePressure[0], 0.0f);

    // Cancel and the close box store nothing.
    const QByteArray before = ReadBytes(GLOBAL.UserCompressibleDatabaseFile);
    const QStringList listed = Listed();
    WithFluidDialog(window->BTN_AddFluid, [](CPSU_FluidAddForm* d) {
        FillNewFluid(d, "Cancelled Gas");
        Click(d->BTN_Cancel);
    });
    WithFluidDialog(window->BTN_AddFluid, [](CPSU_FluidAddForm* d) { d->close(); });
    EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile), before);
    EXPECT_EQ(Listed(), listed);
}

// ----- changing -----

TEST_F(ListWindow, ChangeWithoutEditingKeepsTheRecordInEveryLocale) {
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
        std::unique_ptr<kaw::shell::testing::CommaLocale> locale;
        if (comma) locale = std::make_unique<kaw::shell::testing::CommaLocale>();
        WriteBytes(GLOBAL.UserCompressibleDatabaseFile, userBytes);
        kaw::fluids::LoadCompressibleFluidList();
        Open();
        Select("Test Gas", 0);
        WithFluidDialog(window->BTN_ChangeFluidConstants, [](CPSU_FluidAddForm* d) {
            EXPECT_EQ(d->windowTitle(), "Change Fluid Data");
            EXPECT_TRUE(d->TXT_FluidName->isReadOnly());
            EXPECT_TRUE(d->BTN_ViewRawData[cfpSpecificHeat]->isEnabled());
            EXPECT_FALSE(d->BTN_ViewRawData[cfpViscosity]->isEnabled());
            EXPECT_EQ(d->GRD_Data->Text(3, 1), "") << "the unused curve is not shown";
            Click(d->BTN_OK);
        });
        // One record of the fluid, now the last, equal to the old one.
        EXPECT_EQ(UserRecords(), (QStringList{Line(UserAir()), Line(TestGas("Zeta Gas")), Line(TestGas())}));
        EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile).left(kUserHead.join("\r\n").size()),
                  kUserHead.join("\r\n").toLatin1());
        EXPECT_TRUE(ReadBytes(GLOBAL.UserCompressibleDatabaseFile).endsWith(Crlf(kUserTail)));
        EXPECT_EQ(Entries().last(), "Test Gas");
        EXPECT_EQ(window->LST_Fluid->ItemText(window->LST_Fluid->ListIndex()), "Test Gas");
        EXPECT_EQ(Properties(), ListFluidProperties(TestGas()).lines);
        EXPECT_EQ(window->focusWidget(), window->BTN_Close);
        window.reset();
    }
}

TEST_F(ListWindow, ChangeCancelledOrRefusedTouchesNothing) {
    Open();
    Select("Test Gas", 0);
    WithFluidDialog(window->BTN_ChangeFluidConstants, [](CPSU_FluidAddForm* d) {
        Type(d->TXT_MaxTemp, "5000");
        Click(d->BTN_Cancel);
    });
    EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile), userBytes);
    const QStringList entries = Entries();

    // No selection, and a read-only fluid whose button was left enabled.
    struct Guard { QPushButton* button; const char* readOnly; };
    for (const Guard& g : {Guard{window->BTN_ChangeFluidConstants, "Data for this fluid cannot be changed because it is in a read-only file."},
                           Guard{window->BTN_ChangeFluidName, "Data for this fluid cannot be changed because it is in a read-only file."},
                           Guard{window->BTN_DeleteFluid, "This fluid cannot be deleted because it is in a read-only file."}}) {
        SCOPED_TRACE(g.button->objectName().toStdString());
        window->ListFluids();
        messages.clear();
        g.button->setEnabled(true);  // left enabled by the fluid listed before
        Click(g.button);
        EXPECT_EQ(messages.last().text, "No Fluid is currently selected.");
        EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Information);
        Select("Net Gas", 1);
        g.button->setEnabled(true);
        Click(g.button);
        EXPECT_EQ(messages.last().text, g.readOnly);
        EXPECT_EQ(messages.count(), 2);
    }
    EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile), userBytes);
    EXPECT_EQ(Entries(), entries);
}

// Points the user file at a place where nothing can be written (its folder is a plain file):
// the next save fails as a full disk or a read-only folder makes it fail. (The full disk itself,
// under a file-size limit, is the database tests' case.)
void MakeUserFileUnwritable(const QTemporaryDir& user) {
    WriteBytes(user.filePath("not a folder"), "x");
    GLOBAL.UserCompressibleDatabaseFile = user.filePath("not a folder/KAWcomp_user2.dat");
}

// A change or a rename that cannot be written: the message, and the file, CompressibleFluids,
// the list and the listing as they were.
TEST_F(ListWindow, ChangeOrRenameThatCannotBeWrittenKeepsTheFluid) {
    const QString userFile = GLOBAL.UserCompressibleDatabaseFile;
    Open();
    Select("Test Gas", 0);
    const QStringList entries = Entries(), listed = Listed();
    MakeUserFileUnwritable(user);
    WithFluidDialog(window->BTN_ChangeFluidConstants, [](CPSU_FluidAddForm* d) {
        d->TXT_MaxTemp->setText("1800");
        Click(d->BTN_OK);
    });
    WhenShown<kaw::shell::NameForm>([&](kaw::shell::NameForm* d) {
        d->TXT_Name()->setText("Other Name");
        Click(d->findChild<QPushButton*>("BTN_OK"));
    });
    Click(window->BTN_ChangeFluidName);
    ASSERT_EQ(messages.count(), 2);
    for (const auto& m : messages.messages()) {
        EXPECT_TRUE(m.text.startsWith("Error adding custom fluid to database:\r\n\r\n")) << m.text.toStdString();
        EXPECT_GT(m.text.size(), 42) << "the cause is shown";
    }
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(Listed(), listed);
    EXPECT_EQ(window->LST_Fluid->ItemText(window->LST_Fluid->ListIndex()), "Test Gas");
    EXPECT_EQ(Properties(), ListFluidProperties(TestGas()).lines);
    EXPECT_EQ(ReadBytes(userFile), userBytes);
}

// An add that cannot be written: the message, and the window lists what the files hold.
TEST_F(ListWindow, AddThatCannotBeWrittenListsTheFilesFluids) {
    Open();
    QDir(user.path()).mkpath("folder/KAWcomp_user2.dat");  // a folder in the file's place
    GLOBAL.UserCompressibleDatabaseFile = user.filePath("folder/KAWcomp_user2.dat");
    WithFluidDialog(window->BTN_AddFluid, [](CPSU_FluidAddForm* d) {
        FillNewFluid(d, "New Gas");
        Click(d->BTN_OK);
    });
    EXPECT_TRUE(messages.last().text.startsWith("Error adding custom fluid to database:\r\n\r\n"));
    QStringList held = QStringList{"Net Gas"} + kBuiltIn;
    held.sort(Qt::CaseInsensitive);
    EXPECT_EQ(Listed(), held);
    EXPECT_FALSE(Entries().contains("New Gas"));
}

// ----- renaming -----

TEST_F(ListWindow, RenameRefusesNamesInUseAndMovesTheRecordOnce) {
    Open();
    Select("Test Gas", 0);
    auto rename = [&](const QString& typed, bool cancel = false) {
        messages.clear();
        WhenShown<kaw::shell::NameForm>([&](kaw::shell::NameForm* d) {
            EXPECT_EQ(d->windowTitle(), "Custom Fluid Name");
            d->TXT_Name()->setText(typed);
            Click(d->findChild<QPushButton*>(cancel ? "BTN_Cancel" : "BTN_OK"));
        });
        Click(window->BTN_ChangeFluidName);
    };
    // Refused: its own name in other letters, another file's fluid (also one not listed now).
    kaw::platform::testing::ClickIndicator(window->CHK_Include);
    ASSERT_FALSE(window->CHK_Include->isChecked());
    Select("Test Gas", 0);
    for (const char* taken : {"TEST GAS", "Net Gas", "methane"}) {
        rename(taken);
        EXPECT_EQ(messages.last().text, "That name is already being used for a fluid.") << taken;
        EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
    }
    rename("Net Gas", true);  // the check runs whichever way the dialog closed
    EXPECT_EQ(messages.last().text, "That name is already being used for a fluid.");
    for (const char* nothing : {"Test Gas", ""}) {
        rename(nothing);
        EXPECT_EQ(messages.count(), 0);
    }
    rename("Fresh Gas", true);
    EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile), userBytes);

    rename("Renamed, Gas");
    EXPECT_EQ(messages.count(), 0);
    CompressibleFluidRecord renamed = TestGas("Renamed  Gas");
    EXPECT_EQ(UserRecords().last(), Line(renamed)) << "every value, reference and model code kept";
    EXPECT_EQ(UserRecords().size(), 3);
    EXPECT_EQ(Entries().last(), "Renamed  Gas");
    EXPECT_FALSE(Entries().contains("Test Gas"));
    EXPECT_EQ(window->LST_Fluid->ItemText(window->LST_Fluid->ListIndex()), "Renamed  Gas");
    EXPECT_EQ(Properties(), ListFluidProperties(renamed).lines);
}

// ----- deleting -----

TEST_F(ListWindow, DeleteAsksThenRemovesEveryRecordOfTheName) {
    Open();
    Select("Zeta Gas", 0);
    messages.queueAnswer(kaw::platform::AnswerCancel);
    Click(window->BTN_DeleteFluid);
    EXPECT_EQ(messages.last().text, "Deleting Fluid 'Zeta Gas' will remove from the user data file all data on this "
                                    "fluid. Are sure you want to delete this fluid?");
    EXPECT_EQ(messages.last().buttons, kaw::platform::Buttons::OkCancel);
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Question);
    EXPECT_EQ(window->focusWidget(), window->BTN_Close);
    EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile), userBytes);

    // "Test Gas" is the first entry: the last entry takes its slot, the other items stay.
    Select("Test Gas", 0);
    const QString last = Entries().last();
    messages.queueAnswer(kaw::platform::AnswerOk);
    Click(window->BTN_DeleteFluid);
    EXPECT_EQ(Entries().first(), last);
    EXPECT_FALSE(Entries().contains("Test Gas"));
    EXPECT_FALSE(Listed().contains("Test Gas"));
    EXPECT_EQ(window->LST_Fluid->ListIndex(), -1);
    EXPECT_EQ(window->LST_Properties->count(), 0);
    EXPECT_EQ(UserRecords(), (QStringList{Line(UserAir()), Line(TestGas("Zeta Gas"))}));

    // A delete that cannot be written is reported and leaves the fluid listed.
    Select("Zeta Gas", 0);
    const QStringList entries = Entries();
    const QString userFile = GLOBAL.UserCompressibleDatabaseFile;
    const QByteArray before = ReadBytes(userFile);
    QDir(user.path()).mkpath("folder/KAWcomp_user2.dat");  // a folder in the file's place: unreadable
    GLOBAL.UserCompressibleDatabaseFile = user.filePath("folder/KAWcomp_user2.dat");
    messages.clear();
    messages.queueAnswer(kaw::platform::AnswerOk);
    Click(window->BTN_DeleteFluid);
    ASSERT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.last().text.startsWith("Error deleting custom fluid from database:"));
    EXPECT_EQ(Entries(), entries);
    EXPECT_TRUE(Listed().contains("Zeta Gas"));
    EXPECT_EQ(ReadBytes(userFile), before);
}

TEST_F(ListWindow, HelpAndClosing) {
    Open();
    kaw::platform::testing::HelpRecorder help;
    Click(window->BTN_Help);
    ASSERT_EQ(help.requests().size(), 1);
    EXPECT_EQ(help.requests()[0].second, 420);
    EXPECT_EQ(window->focusWidget(), window->BTN_Close);
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        window->show();
        window->LST_Fluid->setFocus();
        QTest::keyClick(window.get(), Qt::Key(key));
        EXPECT_FALSE(window->isVisible()) << key;
    }
}

}  // namespace
