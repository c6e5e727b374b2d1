// The "Materials Database" window and its data dialog driven as a person drives them: the cascade
// and its readouts over fixture user, network and built-in files, adding, renaming, deleting,
// changing diameters and roughness, each checked against the user file.
#include "MaterialEditorFixture.h"

#include "shell/testing/CommaLocale.h"
#include "units/UnitLists.h"



using namespace materials_test;

namespace {

// ---- the window and its cascade -------------------------------------------------------------

TEST_F(EditorTest, CascadeReadoutsAndReadOnlyMarks) {
    // Opened with no argument, the window works on the incompressible list. Nothing is selected at
    // first, so neither the diameter readout nor the read-only mark may show.
    Open();
    EXPECT_EQ(editor->windowTitle(), "Materials Database");
    EXPECT_EQ(editor->LST_Material->ListIndex(), -1);
    EXPECT_FALSE(editor->LBL_Diameter->isVisible());
    EXPECT_FALSE(editor->LBL_ReadOnly->isVisible());
    // Sorted without regard to case; each material once.
    const QStringList materials = Items(editor->LST_Material);
    // "Twin" has entries in both the user file and the network file, so a count of 1 shows that
    // the cascade merges equal names across files.
    EXPECT_EQ(materials.count("Twin"), 1);
    EXPECT_TRUE(materials.contains("Steel"));
    EXPECT_LT(materials.indexOf("NetPipe"), materials.indexOf("Sizes"));

    // A material selects its first size and type, with both readouts.
    Show("Test Steel");
    // Show was given only the material, so the size "6" and the type "80" are the window's own
    // choice of first items.
    EXPECT_EQ(Selected(editor->LST_Size), "6");
    EXPECT_EQ(Selected(editor->LST_Type), "80");
    EXPECT_TRUE(editor->LBL_Diameter->isVisible());
    EXPECT_EQ(editor->LBL_Diameter->text(), "5.761 inches");
    EXPECT_EQ(editor->LBL_Roughness->text(), "Absolute Roughness= 0.00015 feet");
    EXPECT_FALSE(editor->LBL_ReadOnly->isVisible());

    // Built-in and network materials are read-only; Twin's first entry is a user entry.
    for (const char* readOnly : {"Steel", "NetPipe"}) {
        Show(readOnly);
        EXPECT_TRUE(editor->LBL_ReadOnly->isVisible()) << readOnly;
    }
    EXPECT_EQ(editor->LBL_ReadOnly->palette().color(QPalette::WindowText), QColor(Qt::red));
    Show("Twin");
    // The mark was visible for "NetPipe" just before, so this also checks that it is taken away
    // again when the selection moves on.
    EXPECT_FALSE(editor->LBL_ReadOnly->isVisible());
    // Two entries with the same names: the type twice, the readout of the later one.
    EXPECT_EQ(Items(editor->LST_Size), (QStringList{"1", "2", "3"}));
    // Type "K" of size "1" is held by two user entries, with diameters 1 and 1.5. The list shows
    // one line for each entry, and the 1.5 below tells which one the readout uses.
    EXPECT_EQ(Items(editor->LST_Type), (QStringList{"K", "K"}));
    EXPECT_EQ(editor->LBL_Diameter->text(), "1.5 inches");
    EXPECT_EQ(editor->LBL_Roughness->text(), "Relative Roughness= 0.002");
    Show("Smooth");
    EXPECT_EQ(editor->LBL_Roughness->text(), "Hydraulically Smooth");
    // Sizes in file order until an edit sorts the list.
    Show("Sizes");
    EXPECT_EQ(Items(editor->LST_Size), (QStringList{"2", "10", "1/2", "1"}));

    // The picture goes to the folder named in the environment variable, or to the temporary folder
    // when that is not set. The folder is made first because saving an image does not create
    // missing folders.
    const QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    Show("Test Steel");
    EXPECT_TRUE(editor->grab().save(QDir(folder).filePath("materials_editor.png")));
}

// Each side has its own help topic. The test follows the request through to the page itself, so a
// button wired to the other side's topic and a page without the anchor both fail.
TEST_F(EditorTest, HelpOpensItsTopicOnBothSides) {
    // Naming std::pair on the first element fixes the type of the list; the second element's bare
    // braces are then converted to it.
    for (auto [side, context] : {std::pair{MaterialSide::Incompressible, 312}, {MaterialSide::Compressible, 413}}) {
        Open(side);
        // The recorder is made anew in each pass, so exactly one request is expected both times.
        kaw::platform::testing::HelpRecorder help;
        Click(editor->BTN_Help);
        ASSERT_EQ(help.requests().size(), 1);
        EXPECT_EQ(help.requests()[0].second, context);
        QFile file(help.requests()[0].first);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The page must hold the anchor of the context number, for example id="context-312" for
        // the incompressible side.
        EXPECT_TRUE(file.readAll().contains(QStringLiteral("id=\"context-%1\"").arg(context).toLatin1())) << context;
    }
}

// ---- the data dialog -----------------------------------------------------------------------------

TEST_F(MaterialFiles, DialogChecksItsEntries) {
    // The rows pin down how names are compared. " Steel " is refused, so blanks around a reserved
    // name do not hide it, while "steel" passes, so case counts. An empty name is refused but
    // three blanks pass, so the test for emptiness looks at the text before any trimming.
    struct Case {
        const char* material;
        const char* diameter;
        const char* roughness;
        const char* message;  // "" when OK is accepted
        // A refused diameter is cleared from its box, while a refused name or roughness leaves the
        // diameter as typed.
        bool diameterEmptied;
    } cases[] = {
        {" Steel ", "1", "0.1", "Invalid material name.", false},
        {"steel", "1", "0.1", "", false},
        {"Ductile Iron", "1", "", "Invalid material name.", false},
        {"Pipe", "0", "0.1", "Valid Diameter was not entered.", true},
        {"Pipe", "-1", "0.1", "Valid Diameter was not entered.", true},
        {"Pipe", "abc", "0.1", "Valid Diameter was not entered.", true},
        {"Pipe", "2", "-1", "Valid Roughness was not entered.", false},
        {"Pipe", "2", "", "", false},  // an empty roughness reads as 0
        {"", "2", "", "No Material name was entered.", false},
        {"   ", "2", "", "", false},  // blanks count as a name
    };
    for (const Case& c : cases) {
        // Each row gets a new dialog, so neither a cleared box nor an earlier result can carry
        // over into the next one.
        PSU_MatNameForm d(MaterialSide::Incompressible);
        d.show();
        d.TXT_Material->setText(c.material);
        d.TXT_Size->setText("1");
        d.TXT_Type->setText("40");
        d.TXT_Diameter->setText(c.diameter);
        d.TXT_Roughness->setText(c.roughness);
        // The message record outlives the loop body, so it is emptied before each click to make
        // the counts below belong to this row alone.
        messages.clear();
        Click(d.BTN_OK);
        // The first character decides: an empty message ends at once with a zero character, which
        // reads as false and leads to the accepted branch.
        if (*c.message) {
            ASSERT_EQ(messages.count(), 1) << c.material << c.diameter;
            EXPECT_EQ(messages.last().text, c.message);
            EXPECT_EQ(messages.beeps(), 1);
            // A refused OK must leave the dialog open so that the entry can be corrected.
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.TXT_Diameter->text().isEmpty(), c.diameterEmptied) << c.diameter;
        } else {
            EXPECT_EQ(messages.count(), 0) << c.material << " / " << c.roughness;
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.result(), QDialog::Accepted);
        }
    }
}

TEST_F(MaterialFiles, DialogModelsAndCancel) {
    PSU_MatNameForm d(MaterialSide::Incompressible);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Add Material Data");
    ASSERT_EQ(d.CMB_RoughnessType->count(), 5);
    EXPECT_EQ(d.CMB_RoughnessType->currentText(), "Absolute Roughness");
    EXPECT_GE(d.CMB_RoughnessUnits->ListIndex(), 0);
    // Smooth puts "0" in the box and takes the unit away; absolute roughness empties it again.
    Pick(d.CMB_RoughnessType, "Hydraulically Smooth");
    EXPECT_EQ(d.TXT_Roughness->text(), "0");
    EXPECT_EQ(d.CMB_RoughnessUnits->ListIndex(), -1);
    EXPECT_FALSE(d.CMB_RoughnessUnits->isEnabled());
    Pick(d.CMB_RoughnessType, "Absolute Roughness");
    EXPECT_EQ(d.TXT_Roughness->text(), "");
    EXPECT_TRUE(d.CMB_RoughnessUnits->isEnabled());
    // Choosing the smooth model had set the unit to -1, so going back to absolute roughness has to
    // select a unit again, not just enable the box.
    EXPECT_GE(d.CMB_RoughnessUnits->ListIndex(), 0);
    // The close box is Cancel: every box emptied.
    for (QLineEdit* b : {d.TXT_Material, d.TXT_Size, d.TXT_Type, d.TXT_Diameter, d.TXT_Roughness}) b->setText("1");
    d.close();
    for (QLineEdit* b : {d.TXT_Material, d.TXT_Size, d.TXT_Type, d.TXT_Diameter, d.TXT_Roughness})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();

    // The compressible dialog: four models, its code 3 the explicit friction factor, labels
    // recoloured instead of disabled.
    PSU_MatNameForm c(MaterialSide::Compressible);
    ASSERT_EQ(c.CMB_RoughnessType->count(), 4);
    // With four models the indexes run from 0 to 3, so the explicit friction factor is the last
    // item.
    EXPECT_EQ(c.CMB_RoughnessType->itemText(3), "Explicit Friction Factor");
    c.DisableInputs();
    // The label stays enabled and only its colour changes, whereas the text box is really
    // disabled. The incompressible dialog disables the label too, as the adding test checks.
    EXPECT_TRUE(c.LBL_Material->isEnabled());
    EXPECT_NE(c.LBL_Material->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(c.TXT_Material->isEnabled());
}

// ---- adding ---------------------------------------------------------------------------------

TEST_F(EditorTest, AddMaterialSizeAndTypeWriteTheUserSection) {
    Open();
    // Cancel first: nothing changes.
    const int before = SideMaterialCount(MaterialSide::Incompressible);
    // WithDialog takes the button that opens the dialog and the steps to carry out in it. Each set
    // of steps closes the dialog itself with OK or Cancel.
    WithDialog(editor->BTN_Add, [](PSU_MatNameForm* d) {
        d->TXT_Material->setText("Gone");
        Click(d->BTN_Cancel);
    });
    EXPECT_EQ(SideMaterialCount(MaterialSide::Incompressible), before);
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), userBytes);

    // A new material, typed with a comma in its name.
    WithDialog(editor->BTN_Add, [](PSU_MatNameForm* d) {
        Type(d->TXT_Material, "Aaa, lined");
        Type(d->TXT_Size, "3");
        Type(d->TXT_Type, "40");
        Type(d->TXT_Diameter, "3.068");
        Pick(d->CMB_DiameterUnits, "inches");
        Type(d->TXT_Roughness, "0.0005");
        Pick(d->CMB_RoughnessUnits, "feet");
        Click(d->BTN_OK);
    });
    // The data files separate their fields with commas, so a comma inside a name would split it.
    // It is replaced by a blank, and with the blank already typed after it "Aaa, lined" becomes
    // "Aaa" and "lined" with two blanks between.
    EXPECT_EQ(Selected(editor->LST_Material), "Aaa  lined");
    EXPECT_EQ(Selected(editor->LST_Size), "3");
    EXPECT_EQ(Selected(editor->LST_Type), "40");
    EXPECT_EQ(editor->LBL_Diameter->text(), "3.068 inches");
    EXPECT_EQ(editor->LBL_Roughness->text(), "Absolute Roughness= 0.0005 feet");
    ExpectUserFileMatches(MaterialSide::Incompressible);
    // The list is sorted: Sizes now in text order.
    const MaterialList& list = SideMaterials(MaterialSide::Incompressible);
    // The list counts from 1, so this is its first entry; the new name sorts ahead of the others.
    EXPECT_EQ(list[1].Material, "Aaa  lined");

    // A size of the selected material (its name preset and inactive), then a type of that size.
    Choose(1);
    WithDialog(editor->BTN_Add, [](PSU_MatNameForm* d) {
        EXPECT_EQ(d->TXT_Material->text(), "Aaa  lined");
        EXPECT_FALSE(d->TXT_Material->isEnabled());
        EXPECT_FALSE(d->LBL_Material->isEnabled());
        Type(d->TXT_Size, "4");
        Type(d->TXT_Type, "80");
        Type(d->TXT_Diameter, "3.826");
        // The model is picked before the value is typed, because changing the model can rewrite
        // the roughness box.
        Pick(d->CMB_RoughnessType, "Hazen-Williams Factor");
        Type(d->TXT_Roughness, "120");
        Click(d->BTN_OK);
    });
    EXPECT_EQ(Items(editor->LST_Size), (QStringList{"3", "4"}));
    EXPECT_EQ(Selected(editor->LST_Size), "4");
    EXPECT_EQ(editor->LBL_Roughness->text(), "Hazen-Williams Factor= 120");
    // Level 2 is the type level; 0 stands for materials and 1 for sizes. The size "4" just added
    // is still selected, so the dialog presets it.
    Choose(2);
    WithDialog(editor->BTN_Add, [](PSU_MatNameForm* d) {
        EXPECT_EQ(d->TXT_Size->text(), "4");
        EXPECT_FALSE(d->TXT_Size->isEnabled());
        Type(d->TXT_Type, "160");
        Type(d->TXT_Diameter, "3.438");
        Click(d->BTN_OK);
    });
    // Names are compared as text, not as numbers: "160" comes before "80" because "1" sorts before
    // "8".
    EXPECT_EQ(Items(editor->LST_Type), (QStringList{"160", "80"}));
    EXPECT_EQ(Selected(editor->LST_Type), "160");
    ExpectUserFileMatches(MaterialSide::Incompressible);

    // A size under a reserved material is refused even with the name box inactive.
    Choose(1);
    Show("Steel");
    // Adding opens the dialog even for a read-only material, and the refusal comes from the
    // dialog's own check of the name. Change and Delete, by contrast, refuse before any dialog
    // opens.
    WithDialog(editor->BTN_Add, [&](PSU_MatNameForm* d) {
        Type(d->TXT_Size, "9");
        Type(d->TXT_Type, "X");
        Type(d->TXT_Diameter, "9");
        messages.clear();
        Click(d->BTN_OK);
        EXPECT_EQ(messages.last().text, "Invalid material name.");
        // The refused OK left the dialog open, so it has to be cancelled before the test can go
        // on.
        Click(d->BTN_Cancel);
    });

    // A fresh window lists the sorted sizes.
    editor.reset();
    Open();
    Show("Sizes");
    // Text order again: "1/2" stands before "10" because the slash sorts before the digits, and
    // "2" comes last. Adding entries to another material was enough to reorder this one.
    EXPECT_EQ(Items(editor->LST_Size), (QStringList{"1", "1/2", "10", "2"}));
}

// Level 0 has no row here because a new material needs no selection. At the other two levels the
// message comes without a beep, and no dialog may follow it.
TEST_F(EditorTest, AddWithoutSelectionSaysWhy) {
    Open();
    struct Case {
        int level;
        const char* message;
    } cases[] = {{1, "No Material is selected for a Size to be added."}, {2, "No Size is selected for a Type to be added."}};
    for (const Case& c : cases) {
        Choose(c.level);
        messages.clear();
        Click(editor->BTN_Add);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_EQ(messages.beeps(), 0);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// ---- renaming and deleting --------------------------------------------------------------------

TEST_F(EditorTest, GuardsOfRenameAndDelete) {
    struct Case {
        int level;
        bool remove;
        bool readOnly;  // false: nothing selected at that level
        const char* message;
    } cases[] = {
        {0, false, false, "No Material is selected."},
        {1, false, false, "No Size is selected."},
        {2, false, false, "No Type is selected."},
        {0, true, false, "No Material is selected."},
        {1, true, false, "No Size is selected."},
        {2, true, false, "No Type is selected."},
        {0, false, true, "This material cannot be changed because it is from a read-only file."},
        {1, false, true, "This material size cannot be changed because it is from a read-only file."},
        {2, false, true, "This material type cannot be changed because it is from a read-only file."},
        {0, true, true, "This material cannot be deleted because it is from a read-only file."},
        {1, true, true, "This material size cannot be deleted because it is from a read-only file."},
        {2, true, true, "This material type cannot be deleted because it is from a read-only file."},
    };
    for (const Case& c : cases) {
        // The window is opened again for each row, so the rows for "nothing selected" do not
        // inherit the selection of an earlier one.
        Open();
        // Showing the material also selects its first size and type, so this one call prepares the
        // read-only rows of all three levels.
        if (c.readOnly) Show("NetPipe");
        Choose(c.level);
        messages.clear();
        Click(c.remove ? editor->BTN_Delete : editor->BTN_Change);
        ASSERT_EQ(messages.count(), 1) << c.message;
        EXPECT_EQ(messages.last().text, c.message);
        // These refusals beep once, unlike those of Add, which are silent.
        EXPECT_EQ(messages.beeps(), 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), userBytes);
}

TEST_F(EditorTest, RenameAtEachLevel) {
    Open();
    // Material: every entry takes the name; merging into another material lists it once.
    Show("Sizes", "10");
    WithDialog(editor->BTN_Change, [](PSU_MatNameForm* d) {
        EXPECT_EQ(d->TXT_Material->text(), "Sizes");
        // The old name is preselected as a whole, so typing replaces it instead of adding to it.
        EXPECT_EQ(d->TXT_Material->selectedText(), "Sizes");
        EXPECT_FALSE(d->TXT_Diameter->isEnabled());
        Type(d->TXT_Material, "Twin");
        Click(d->BTN_OK);
    });
    EXPECT_EQ(Items(editor->LST_Material).count("Twin"), 1);
    EXPECT_FALSE(Items(editor->LST_Material).contains("Sizes"));
    EXPECT_EQ(Selected(editor->LST_Material), "Twin");
    EXPECT_EQ(editor->LST_Size->ListIndex(), -1);
    // The sizes 2, 10, 1/2 and 1 of the renamed material join Twin's 1, 2 and 3. The shared 1 and
    // 2 are listed once, which leaves five in text order.
    EXPECT_EQ(Items(editor->LST_Size), (QStringList{"1", "1/2", "10", "2", "3"}));
    ExpectUserFileMatches(MaterialSide::Incompressible);

    // Size: all entries of the material's size.
    Choose(1);
    Show("Twin", "10");
    WithDialog(editor->BTN_Change, [](PSU_MatNameForm* d) {
        Type(d->TXT_Size, "12");
        Click(d->BTN_OK);
    });
    EXPECT_EQ(Selected(editor->LST_Size), "12");
    // A rename of a size leaves no type selected, and the focus goes to the Close button.
    EXPECT_EQ(editor->LST_Type->ListIndex(), -1);
    EXPECT_EQ(editor->focusWidget(), editor->BTN_Close);
    ExpectUserFileMatches(MaterialSide::Incompressible);

    // Type: only the first of two entries with the same names (size 1 also holds Sizes' type A).
    Choose(2);
    Show("Twin", "1", "K");
    WithDialog(editor->BTN_Change, [](PSU_MatNameForm* d) {
        EXPECT_EQ(d->TXT_Type->text(), "K");
        Type(d->TXT_Type, "J");
        Click(d->BTN_OK);
    });
    EXPECT_EQ(Items(editor->LST_Type), (QStringList{"A", "J", "K"}));
    EXPECT_EQ(Selected(editor->LST_Type), "J");
    // The entry with diameter 1 became "J", so the readout now follows that one. The later entry
    // keeps the name "K" and its 1.5.
    EXPECT_EQ(editor->LBL_Diameter->text(), "1 inches");
    ExpectUserFileMatches(MaterialSide::Incompressible);

    // Cancel and an unchanged name write nothing.
    const QByteArray now = ReadBytes(GLOBAL.UserFluidDatabaseFile);
    WithDialog(editor->BTN_Change, [](PSU_MatNameForm* d) { Click(d->BTN_Cancel); });
    WithDialog(editor->BTN_Change, [](PSU_MatNameForm* d) { Click(d->BTN_OK); });
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), now);
    EXPECT_EQ(Items(editor->LST_Type), (QStringList{"A", "J", "K"}));
}

TEST_F(EditorTest, DeleteAtEachLevelAfterItsQuestion) {
    Open();
    // No keeps everything.
    Choose(0);
    Show("Twin");
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    messages.queueAnswer(kaw::platform::AnswerNo);
    Click(editor->BTN_Delete);
    EXPECT_TRUE(messages.last().text.startsWith("Deleting material 'Twin' will remove from the user data file all data"));
    EXPECT_EQ(messages.last().buttons, kaw::platform::Buttons::YesNo);
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), userBytes);

    // Type: the last of the two entries named alike.
    Choose(2);
    Show("Twin", "1");
    messages.queueAnswer(kaw::platform::AnswerYes);
    Click(editor->BTN_Delete);
    EXPECT_EQ(Items(editor->LST_Type), QStringList{"K"});
    // After a delete nothing is selected at that level, and the readouts, having no entry to
    // describe, are hidden.
    EXPECT_EQ(editor->LST_Type->ListIndex(), -1);
    EXPECT_FALSE(editor->LBL_Diameter->isVisible());
    const MaterialList& list = SideMaterials(MaterialSide::Incompressible);
    // Searching from the end finds the last match. Its diameter of 1 proves that the entry with
    // 1.5 was removed: Delete takes the last of two entries named alike, while a rename takes the
    // first.
    const int left = FindMaterialFromEnd(list, SideMaterialCount(MaterialSide::Incompressible), "Twin", "1", "K");
    ASSERT_GT(left, 0);
    EXPECT_EQ(list[left].Diameter, 1.0f);
    ExpectUserFileMatches(MaterialSide::Incompressible);

    // Size, then material.
    Choose(1);
    Show("Twin", "2");
    messages.queueAnswer(kaw::platform::AnswerYes);
    Click(editor->BTN_Delete);
    EXPECT_EQ(Items(editor->LST_Size), (QStringList{"1", "3"}));
    EXPECT_EQ(Items(editor->LST_Type), QStringList{});
    ExpectUserFileMatches(MaterialSide::Incompressible);
    Choose(0);
    Show("Twin");
    messages.queueAnswer(kaw::platform::AnswerYes);
    Click(editor->BTN_Delete);
    // Twin still had its size 3 from the network file. The user entry that comes first keeps the
    // material from counting as read-only, so the whole name leaves the list.
    EXPECT_FALSE(Items(editor->LST_Material).contains("Twin"));
    EXPECT_EQ(editor->LST_Material->ListIndex(), -1);
    EXPECT_EQ(editor->LST_Size->count(), 0);
    ExpectUserFileMatches(MaterialSide::Incompressible);
    // The network file's Twin entry is only gone from memory.
    EXPECT_TRUE(ReadBytes(GLOBAL.NetworkFluidDatabaseFile).contains("Twin, 3, M"));
}

// ---- diameter and roughness ---------------------------------------------------------------------

TEST_F(EditorTest, ChangeDiameterGoesToTheEntryShownInEitherLocale) {
    // Holds the file written in the first pass, with the English locale, as the reference for the
    // second pass. The order of the loop's values therefore matters.
    QByteArray englishBytes;
    for (bool comma : {false, true}) {
        // The previous pass changed Twin's diameter in the user file, so the fixture files are
        // written afresh.
        WriteFixtures();
        // The optional keeps the comma locale alive to the end of its pass and no longer. The
        // editor is closed before that, so it never outlives the locale it was opened in.
        std::optional<kaw::shell::testing::CommaLocale> locale;
        if (comma) locale.emplace();
        Open();
        Show("Twin", "1");
        ASSERT_EQ(editor->LBL_Diameter->text(), "1.5 inches");
        // OK without an edit writes nothing.
        WithDialog(editor->BTN_ChangeDiameter, [](PSU_MatNameForm* d) { Click(d->BTN_OK); });
        EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), userBytes);
        const QString typed = comma ? "2,50" : "2.50";
        WithDialog(editor->BTN_ChangeDiameter, [&](PSU_MatNameForm* d) {
            EXPECT_EQ(d->TXT_Diameter->text(), comma ? "1,5" : "1.5");
            EXPECT_EQ(d->CMB_DiameterUnits->currentText(), "inches");
            EXPECT_FALSE(d->TXT_Material->isEnabled());
            EXPECT_FALSE(d->TXT_Roughness->isEnabled());
            Type(d->TXT_Diameter, typed);
            Click(d->BTN_OK);
        });
        // The readout keeps the digits as typed but always with a point: "2,50" shows as "2.50".
        // The fresh window below formats the stored number instead and shows "2.5".
        EXPECT_EQ(editor->LBL_Diameter->text(), "2.50 inches");
        const MaterialList& list = SideMaterials(MaterialSide::Incompressible);
        const int count = SideMaterialCount(MaterialSide::Incompressible);
        const int later = FindMaterialFromEnd(list, count, "Twin", "1", "K");
        const int earlier = FindMaterialFromStart(list, count, "Twin", "1", "K");
        // Different positions prove that there really are two entries, so the two diameters below
        // are not read from the same one.
        ASSERT_LT(earlier, later);
        EXPECT_EQ(list[later].Diameter, 2.5f);
        EXPECT_EQ(list[earlier].Diameter, 1.0f);
        ExpectUserFileMatches(MaterialSide::Incompressible);
        // The readouts of a fresh window, and the bytes, are those of the English run.
        editor.reset();
        Open();
        Show("Twin", "1");
        EXPECT_EQ(editor->LBL_Diameter->text(), "2.5 inches");
        EXPECT_EQ(editor->LBL_Roughness->text(), "Relative Roughness= 0.002");
        Show("Test Steel");
        EXPECT_EQ(editor->LBL_Roughness->text(), "Absolute Roughness= 0.00015 feet");
        if (!comma)
            englishBytes = ReadBytes(GLOBAL.UserFluidDatabaseFile);
        else
            EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), englishBytes);
        editor.reset();
    }
}

TEST_F(EditorTest, AUnitTheListDoesNotOfferIsKept) {
    // The dialog must still show "mm" as the current unit; otherwise a plain OK would save the
    // value under some other unit.
    kaw::units::ApplyUnitSystemChoice(1);  // English units only: "mm" is not listed
    Open();
    Show("Metric");
    WithDialog(editor->BTN_ChangeDiameter, [](PSU_MatNameForm* d) {
        EXPECT_EQ(d->CMB_DiameterUnits->currentText(), "mm");
        Click(d->BTN_OK);
    });
    // OK unchanged: the question, then the same values written back.
    messages.queueAnswer(kaw::platform::AnswerNo);
    WithDialog(editor->BTN_ChangeRoughness, [](PSU_MatNameForm* d) {
        EXPECT_EQ(d->CMB_RoughnessUnits->currentText(), "mm");
        Click(d->BTN_OK);
    });
    // The choice of units is not tied to this window, so it is set back to 0 before the test ends.
    kaw::units::ApplyUnitSystemChoice(0);
    // Equal bytes mean that the values and units came through unchanged and that the entries kept
    // their order.
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), userBytes);
}

// Cancel changes nothing, No changes the entries that share the shown size and type, and Yes
// changes the user entries of the whole material. Twin's network entry of size 3 is left out even
// then, so Yes gives three changes, not four.
TEST_F(EditorTest, ChangeRoughnessScopesByAnswer) {
    struct Case {
        int answer;
        std::vector<std::pair<const char*, const char*>> changed;  // size, type of the entries changed
    } cases[] = {
        {kaw::platform::AnswerCancel, {}},
        {kaw::platform::AnswerNo, {{"1", "K"}, {"1", "K"}}},
        {kaw::platform::AnswerYes, {{"1", "K"}, {"1", "K"}, {"2", "L"}}},
    };
    for (const Case& c : cases) {
        WriteFixtures();
        Open();
        Show("Twin", "1");
        messages.queueAnswer(c.answer);
        WithDialog(editor->BTN_ChangeRoughness, [](PSU_MatNameForm* d) {
            EXPECT_EQ(d->CMB_RoughnessType->currentText(), "Relative Roughness");
            EXPECT_EQ(d->TXT_Roughness->text(), "0.002");
            EXPECT_FALSE(d->CMB_RoughnessUnits->isEnabled());
            EXPECT_FALSE(d->TXT_Diameter->isEnabled());
            // Relative roughness has no unit, so the unit box is inactive until the model is
            // changed. The change to absolute roughness also empties the value, so the order must
            // be model, value, unit.
            Pick(d->CMB_RoughnessType, "Absolute Roughness");
            Type(d->TXT_Roughness, "0.0003");
            Pick(d->CMB_RoughnessUnits, "inches");
            Click(d->BTN_OK);
        });
        ASSERT_EQ(messages.last().text, "Do you want to change the roughness for all Twin material in the database?");
        const MaterialList& list = SideMaterials(MaterialSide::Incompressible);
        int changed = 0;
        for (int i = 1; i <= SideMaterialCount(MaterialSide::Incompressible); ++i) {
            // "inches" serves as the mark of a changed entry. None of Twin's entries has that
            // roughness unit beforehand, as the count of 0 after Cancel confirms.
            if (list[i].Material != "Twin" || list[i].RoughnessUnits != "inches") continue;
            ++changed;
            EXPECT_EQ(list[i].Roughness, 0.0003f);
            EXPECT_EQ(list[i].Source, 0);
        }
        EXPECT_EQ(changed, static_cast<int>(c.changed.size())) << c.answer;
        if (c.answer == kaw::platform::AnswerCancel) {
            EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), userBytes);
            EXPECT_EQ(editor->LBL_Roughness->text(), "Relative Roughness= 0.002");
        } else {
            EXPECT_EQ(editor->LBL_Roughness->text(), "Absolute Roughness= 0.0003 inches");
            ExpectUserFileMatches(MaterialSide::Incompressible);
        }
        editor.reset();
    }
}

TEST_F(EditorTest, CompressibleEditorWorksOnItsOwnList) {
    Open(MaterialSide::Compressible);
    // The same window class serves both sides; the object name tells which one was opened.
    EXPECT_EQ(editor->objectName(), "CPSU_MaterialEditForm");
    Show("Twin", "1");
    messages.queueAnswer(kaw::platform::AnswerNo);
    // Code 1 as in the incompressible list; a change of model 3 reads as the explicit factor.
    WithDialog(editor->BTN_ChangeRoughness, [](PSU_MatNameForm* d) {
        EXPECT_EQ(d->objectName(), "CPSU_MatNameForm");
        Pick(d->CMB_RoughnessType, "Explicit Friction Factor");
        Type(d->TXT_Roughness, "0.02");
        Click(d->BTN_OK);
    });
    EXPECT_EQ(editor->LBL_Roughness->text(), "Explicit Friction Factor= 0.02");
    ExpectUserFileMatches(MaterialSide::Compressible);
    // Both sides have an entry for Twin, so an edit sent to the wrong list would show up here.
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), userBytes);  // the other side's file untouched
}

}  // namespace
