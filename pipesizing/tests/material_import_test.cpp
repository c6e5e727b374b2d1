// The "Import Material Data File" window opened from the editor: fixture import files read into
// the list and the user file, its questions, and the failures that must add nothing.
#include "MaterialEditorFixture.h"
#include "shell/testing/CommaLocale.h"
#include "shell/testing/FileSizeLimit.h"

using namespace materials_test;

namespace {

class ImportTest : public EditorTest {
protected:
    QString ImportFile(const char* name, const QByteArray& bytes) {
        const QString path = user.filePath(name);
        WriteBytes(path, bytes);
        return path;
    }
    // Opens the import window from the editor, sets it up and imports the file that the file
    // dialog answers; returns whether the window closed after the import.
    bool Import(const QString& path, bool tab = false, const char* roughness = "0.00015") {
        dialogs.queuePath(path);
        bool closed = false;
        WhenShown<PSU_ImportMaterialForm>([&](PSU_ImportMaterialForm* f) {
            EXPECT_EQ(f->windowTitle(), "Import Material Data File");
            EXPECT_EQ(f->CMB_SeparationType->currentText(), "Comma");
            if (tab) Pick(f->CMB_SeparationType, "Tab");
            Pick(f->CMB_DiameterUnits, "inches");
            Type(f->TXT_Roughness, roughness);
            Pick(f->CMB_RoughnessUnits, "feet");
            Click(f->BTN_Import);
            closed = !f->isVisible();
            if (!closed) Click(f->BTN_Close);
        });
        Click(editor->BTN_ImportFile);
        return closed;
    }
    // The entries after the fixture's, as "Material|Size|Type|Diameter".
    QStringList Added(int from) const {
        QStringList out;
        const MaterialList& list = SideMaterials(MaterialSide::Incompressible);
        for (int i = from + 1; i <= SideMaterialCount(MaterialSide::Incompressible); ++i)
            out << QStringLiteral("%1|%2|%3|%4").arg(list[i].Material, list[i].Size, list[i].Type).arg(list[i].Diameter);
        return out;
    }
    bool Completed() const {
        for (const auto& m : messages.messages())
            if (m.text == "Material data file import complete.") return true;
        return false;
    }
};

TEST_F(ImportTest, CommaAndTabFilesAppendUserEntries) {
    Open();
    Show("Test Steel");
    const int before = SideMaterialCount(MaterialSide::Incompressible);
    ASSERT_TRUE(Import(ImportFile("pipes.csv", "Steel, 1, 40 ,1.049\r\nsteel,2,40, 2.067 \r\nNew Pipe,3,80,2.9\r\n")));
    // The names are stored trimmed, as the user file reads them back; the reserved name gets "_A".
    EXPECT_EQ(Added(before), (QStringList{"Steel_A|1|40|1.049", "steel|2|40|2.067", "New Pipe|3|80|2.9"}));
    const MaterialRecord& r = SideMaterials(MaterialSide::Incompressible)[before + 1];
    EXPECT_EQ(r.DiameterUnits, "inches");
    EXPECT_EQ(r.RoughnessType, 0);
    EXPECT_EQ(r.Roughness, 0.00015f);
    EXPECT_EQ(r.RoughnessUnits, "feet");
    EXPECT_EQ(r.Source, 0);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Information);
    ExpectUserFileMatches(MaterialSide::Incompressible);
    // The editor lists the names afresh with nothing selected.
    EXPECT_EQ(editor->LST_Material->ListIndex(), -1);
    EXPECT_FALSE(editor->LBL_Diameter->isVisible());
    EXPECT_TRUE(Items(editor->LST_Material).contains("Steel_A"));
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_EQ(dialogs.fileRequests()[0].title, "Import File");
    EXPECT_EQ(dialogs.fileRequests()[0].filterIndex, 0);
    EXPECT_EQ(dialogs.fileRequests()[0].filter,
              kaw::platform::QtFilterFromPipeFilter("All (*.*)|*.*|Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv"));

    // A tab file: a comma in a name becomes a blank. Importing again doubles the entries.
    const int afterComma = SideMaterialCount(MaterialSide::Incompressible);
    const QString tabFile = ImportFile("pipes.txt", "Cu, hard\t1\tK\t1.025\n");
    ASSERT_TRUE(Import(tabFile, true));
    ASSERT_TRUE(Import(tabFile, true));
    EXPECT_EQ(Added(afterComma), (QStringList{"Cu  hard|1|K|1.025", "Cu  hard|1|K|1.025"}));
    ExpectUserFileMatches(MaterialSide::Incompressible);
}

TEST_F(ImportTest, NamesReadBackAfterARestartAndBuiltInsStayReadOnly) {
    // Two lines that differ by a blank after the name: both are stored as the file reads them
    // back, and neither can take over the built-in PVC. A German locale writes the same bytes.
    auto importAndRestart = [this] {
        WriteFixtures();
        Open();
        const int before = SideMaterialCount(MaterialSide::Incompressible);
        // The roughness typed as the locale writes it; the file's diameters carry "." always.
        const QByteArray roughness = (QStringLiteral("0") + GLOBAL.DecimalSeparator + QStringLiteral("00015")).toLatin1();
        EXPECT_TRUE(Import(ImportFile("pvc.txt", "PVC\t2\t40\t2.067\r\nPVC \t2 \t 40\t2.067\r\n"), true,
                           roughness.constData()));
        EXPECT_EQ(Added(before), (QStringList{"PVC_A|2|40|2.067", "PVC_A|2|40|2.067"}));
        const QByteArray written = ReadBytes(GLOBAL.UserFluidDatabaseFile);

        // The next start reads the lists from the files again.
        editor.reset();
        const QStringList stored = UserRecordLines(MaterialSide::Incompressible);
        kaw::fluids::LoadPsuMaterials();
        EXPECT_EQ(UserRecordLines(MaterialSide::Incompressible), stored);
        Open();
        EXPECT_EQ(Items(editor->LST_Material).count("PVC"), 1);
        Show("PVC");
        EXPECT_TRUE(editor->LBL_ReadOnly->isVisible());
        Choose(0);
        messages.clear();
        Click(editor->BTN_Delete);
        EXPECT_EQ(messages.last().text, "This material cannot be deleted because it is from a read-only file.");
        EXPECT_EQ(MaterialSizes(SideMaterials(MaterialSide::Incompressible), SideMaterialCount(MaterialSide::Incompressible),
                                "PVC").size(), 20);
        editor.reset();
        return written;
    };
    const QByteArray english = importAndRestart();
    EXPECT_TRUE(english.contains("PVC_A, 2, 40,  2.067 , inches,  0 ,  .00015 , feet\r\n"));
    QByteArray german;
    kaw::shell::testing::UnderCommaLocale([&] { german = importAndRestart(); });
    EXPECT_EQ(german, english);
}

TEST_F(ImportTest, AUserEntryUnderABuiltInNameLeavesItReadOnly) {
    // A user file written before names were stored trimmed: "PVC , 2, 40" reads back as "PVC".
    QStringList materials = kUserMaterials;
    materials << "PVC , 2, 40,  2.067 , inches,  0 ,  .00015 , feet";
    WriteBytes(GLOBAL.UserFluidDatabaseFile, Crlf(kUserHead + MaterialSection(materials) + kUserTail));
    kaw::fluids::LoadPsuMaterials();
    Open();
    Show("PVC");
    EXPECT_TRUE(editor->LBL_ReadOnly->isVisible());
    for (int level : {0, 1}) {
        Choose(level);
        messages.clear();
        Click(editor->BTN_Delete);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.endsWith("because it is from a read-only file.")) << level;
    }
    EXPECT_EQ(MaterialSizes(SideMaterials(MaterialSide::Incompressible), SideMaterialCount(MaterialSide::Incompressible),
                            "PVC").size(), 20);
}

TEST_F(ImportTest, LinesWithoutADiameterAreAskedAbout) {
    Open();
    const int before = SideMaterialCount(MaterialSide::Incompressible);
    // A blank last line is asked about by its number; Yes reads on.
    messages.queueAnswer(kaw::platform::AnswerYes);
    ASSERT_TRUE(Import(ImportFile("blank.csv", "A,1,40,1\r\nB,1,40,2\r\n\r\n")));
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.messages()[0].text,
              "A negative or zero diameter was detected in your input file on line 3. This entry will be discarded. "
              "Do you want QVX Tovrik to continue  reading the file?");
    EXPECT_EQ(messages.messages()[0].buttons, kaw::platform::Buttons::YesNo);
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_EQ(Added(before), (QStringList{"A|1|40|1", "B|1|40|2"}));
    EXPECT_TRUE(Completed());

    // No at the second bad line keeps what came before it; the import still completes.
    messages.clear();
    const int next = SideMaterialCount(MaterialSide::Incompressible);
    messages.queueAnswer(kaw::platform::AnswerYes);
    messages.queueAnswer(kaw::platform::AnswerNo);
    ASSERT_TRUE(Import(ImportFile("bad.csv", "C,1,40,1\nD,1,40,0\nE,1,40,3\nF,1\nG,1,40,4\n")));
    EXPECT_TRUE(messages.messages()[1].text.contains("on line 4."));
    EXPECT_EQ(Added(next), (QStringList{"C|1|40|1", "E|1|40|3"}));
    EXPECT_TRUE(Completed());
    ExpectUserFileMatches(MaterialSide::Incompressible);
}

TEST_F(ImportTest, RefusalsAndFailuresAddNothing) {
    Open();
    const int before = SideMaterialCount(MaterialSide::Incompressible);
    // A roughness not above 0 is refused before any file is asked for; a cancelled dialog is silent.
    WhenShown<PSU_ImportMaterialForm>([&](PSU_ImportMaterialForm* f) {
        Type(f->TXT_Roughness, "0");
        Click(f->BTN_Import);
        EXPECT_EQ(messages.last().text, "A negative or zero roughness height is not accepted.");
        EXPECT_EQ(f->focusWidget(), f->TXT_Roughness);
        EXPECT_TRUE(dialogs.fileRequests().isEmpty());
        messages.clear();
        Type(f->TXT_Roughness, "0.001");
        dialogs.queueCancel();
        Click(f->BTN_Import);
        EXPECT_EQ(messages.count(), 0);
        EXPECT_TRUE(f->isVisible());
        Click(f->BTN_Close);
    });
    Click(editor->BTN_ImportFile);

    // A file that cannot be read: its message, nothing added, no completion.
    for (const QString& path : {user.filePath("missing.csv"), user.path()}) {
        messages.clear();
        EXPECT_FALSE(Import(path)) << path.toStdString();
        ASSERT_GE(messages.count(), 1);
        EXPECT_TRUE(messages.messages()[0].text.startsWith("The following error occurred while opening file:\r\n\r\n      "));
        EXPECT_GT(messages.messages()[0].text.size(), 56);
        EXPECT_FALSE(Completed());
        EXPECT_EQ(SideMaterialCount(MaterialSide::Incompressible), before);
    }

    // A save on a full disk (a child process under a file-size limit just above the old file):
    // the save's message, the list as the files hold it, the file unchanged.
    const QString okFile = ImportFile("ok.csv", "A,1,40,1\n");
    const int child = kaw::shell::testing::RunUnderFileSizeLimit(userBytes.size() + 4, [&] {
        messages.clear();
        Import(okFile);
        const bool held = messages.count() == 1 &&
                          messages.last().text.startsWith("Error adding custom pipe material to database:") &&
                          !Completed() && SideMaterialCount(MaterialSide::Incompressible) == before;
        return held ? 0 : 1;
    });
    EXPECT_EQ(child, 0);
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), userBytes);
}

TEST_F(ImportTest, CompressibleImportUsesItsOwnListAndWords) {
    Open(MaterialSide::Compressible);
    const int before = SideMaterialCount(MaterialSide::Compressible);
    messages.queueAnswer(kaw::platform::AnswerYes);
    dialogs.queuePath(ImportFile("c.csv", "G,1,40,1\nH,1,40\n"));
    WhenShown<PSU_ImportMaterialForm>([&](PSU_ImportMaterialForm* f) {
        EXPECT_EQ(f->objectName(), "CPSU_ImportMaterialForm");
        Type(f->TXT_Roughness, "0.01");
        Click(f->BTN_Import);
    });
    Click(editor->BTN_ImportFile);
    EXPECT_TRUE(messages.messages()[0].text.contains(
        "line 2. This entry will be discarded. Do you want QVX Compressible Zudo Zarizi Vidazuz to continue  reading"));
    EXPECT_EQ(SideMaterialCount(MaterialSide::Compressible), before + 1);
    ExpectUserFileMatches(MaterialSide::Compressible);
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), userBytes);
    const QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR", QDir::tempPath());
    PSU_ImportMaterialForm shot(MaterialSide::Incompressible, nullptr);
    shot.show();
    EXPECT_TRUE(shot.grab().save(QDir(folder).filePath("materials_import.png")));
}

}  // namespace
