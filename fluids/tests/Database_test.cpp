// Database files of fluids, compressible fluids and pipe materials, on fixture files in a
// temporary per-user folder and program folder.
#include "fluids/CDatabaseObject.h"
#include "fluids/CompressibleFluids.h"
#include "fluids/DatabaseFile.h"
#include "fluids/FluidDatabases.h"
#include "fluids/PipeMaterials.h"
#include "platform/testing/MessageRecorder.h"
#include "shell/Global.h"
#include "shell/testing/FileSizeLimit.h"
#include "shell/TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// Readable failures: the bytes as text, line ends shown.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << QString::fromLatin1(bytes).replace("\r", "<CR>").replace("\n", "<LF>\n").toStdString();
}

using namespace kaw::fluids;
using kaw::shell::GLOBAL;

namespace {

// A file that cannot be opened comes back as empty bytes, so a missing file fails a comparison
// with expected text but cannot be told from an empty one.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file. The ASSERT here returns from this helper only, so after a failed open
// the calling test is marked failed but runs on. The file is closed when f goes out of scope,
// before the code under test reads it.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// CR LF text of the lines.
QByteArray Crlf(std::initializer_list<const char*> lines) {
    // The last line gets its CR LF too: {"B", " "} gives "B\r\n \r\n", which is how the fixtures
    // write a section's closing one-space line.
    QByteArray out;
    for (const char* l : lines) out += QByteArray(l) + "\r\n";
    return out;
}

// Keeps the database files of a test out of the real folders: the environment points at new
// temporary folders, and the path setters then fill the file names in GLOBAL that the tests write
// to and read from. GoogleTest builds a new object for each test, so folders and recorded messages
// start empty, while GLOBAL and the lists live on between tests; a test must load or assign a list
// before it counts its entries.
class DatabaseFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(user_.isValid() && program_.isValid());
        // The old values are saved before they are overwritten, for TearDown to put back.
        oldUser_ = qgetenv("KAW_USER_DIR");
        oldProgram_ = qgetenv("KAW_PROGRAM_DIR");
        qputenv("KAW_USER_DIR", user_.path().toLocal8Bit());
        qputenv("KAW_PROGRAM_DIR", program_.path().toLocal8Bit());
        // The expected title of a new user database, QVX VELMORA LOCAL USER DATABASE, holds this
        // text in upper case, and the failure messages carry it as their title. A change here
        // changes those expectations.
        GLOBAL.ProgramTitle = QStringLiteral("QVX Velmora");
        GLOBAL.MessageTitle = QStringLiteral("QVX Zudo Zarizi Vidazuz");
        // Has to follow the two qputenv calls. It also undoes what an earlier test did to the
        // paths in GLOBAL, such as the one that points a database into a folder that does not
        // exist.
        SetPsuDatabasePaths();
        SetCpsuDatabasePaths();
    }
    // Runs before the members are destroyed, so the environment no longer names the temporary
    // folders when they are deleted.
    void TearDown() override {
        qputenv("KAW_USER_DIR", oldUser_);
        qputenv("KAW_PROGRAM_DIR", oldProgram_);
    }
    QString User(const char* name) const { return user_.filePath(QString::fromLatin1(name)); }
    QString Program(const char* name) const { return program_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir user_, program_;
    QByteArray oldUser_, oldProgram_;
    // Counts from zero in each test; a final count of 0 shows that nothing was reported to the
    // user on the way.
    kaw::platform::testing::MessageRecorder messages_;
};

// ----- file format -----

TEST_F(DatabaseFiles, TitleOfTheFile) {
    WriteBytes(User("a.dat"), "  MY TITLE  \r\n[Fluid List]\r\n");
    // The title is the first line with its outer blanks cut. Here that line is already a section
    // heading, which is not taken as a title, so the file gets the same fallback as an empty or a
    // missing one.
    WriteBytes(User("b.dat"), "[Fluid List]\nNumber= 0\n");
    WriteBytes(User("c.dat"), "");
    EXPECT_EQ(DatabaseTitle(User("a.dat")), "MY TITLE");
    EXPECT_EQ(DatabaseTitle(User("b.dat")), "UNTITLED DATABASE");
    EXPECT_EQ(DatabaseTitle(User("c.dat")), "UNTITLED DATABASE");
    EXPECT_EQ(DatabaseTitle(User("missing.dat")), "UNTITLED DATABASE");
}

TEST(DatabaseNumberText, FormOfTheRecordNumbers) {
    struct Case { float value; const char* text; };
    const Case cases[] = {{0.5f, ".5"},       {-0.25f, "-.25"},   {1.049f, "1.049"},  {0.00015f, ".00015"},
                          {1.1e30f, "1.1E+30"}, {12.0f, "12"},     {0.0f, "0"},        {1234567.0f, "1234567"},
                          {12345678.0f, "1.234568E+07"},           {0.00001f, "1E-05"}};
    for (const Case& c : cases) EXPECT_EQ(DatabaseNumberText(c.value), QString::fromLatin1(c.text)) << c.text;
}

// ----- descriptor -----

TEST_F(DatabaseFiles, DescriptorParsesMarksAndRebuilds) {
    WriteBytes(User("d.dat"), "MY DB\r\n[Fluid List]\r\nNumber= 0\r\n \r\n[UNIT PREFERENCES]\r\n");
    CDatabaseObject db;
    // The state before any parse: source type 4 and the file name "None".
    EXPECT_EQ(db.DBSourceType(), 4);
    EXPECT_EQ(db.FileName(), "None");
    // The leading 4 counts the pairs of section and mark: (2,1), (1,1), (3,1) and (16,1). After
    // them come the title, a number, the source type 2 and a last text field.
    db.ParseDBInfo("4,2,1,1,1,3,1,16,1,MY DB,1,2,None", User("d.dat"));
    for (int s : {1, 2, 3, 16}) EXPECT_EQ(db.DBField(s), 1) << s;
    // Section 8 is not among the pairs, yet it reads 0 and not the -1 of the sections below, so a
    // caller must keep the two values apart.
    EXPECT_EQ(db.DBField(8), 0);
    for (int s : {4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19}) EXPECT_EQ(db.DBField(s), -1) << s;
    EXPECT_EQ(db.DBField(20), 0);  // outside the served indexes
    EXPECT_EQ(db.NumberOfFields(), 20);
    EXPECT_EQ(db.Description(), "MY DB");
    EXPECT_EQ(db.DBSourceType(), 2);
    // The pairs are written in ascending section order, not in the order they were read: the input
    // began with section 2, the result begins with section 1.
    EXPECT_EQ(db.BuildDBString(), "4,1,1,2,1,3,1,16,1,MY DB,1,2,None");
    EXPECT_TRUE(db.IsValidDBFile());

    // A pair with section 0 or above 20 is skipped; the fields after it stay in place.
    CDatabaseObject skip;
    // Two pairs are announced, (0,1) and (21,1). Both are consumed though neither is stored, so T
    // is still found as the title and the second number after it as source type 1.
    skip.ParseDBInfo("2,0,1,21,1,T,1,1,None", QString());
    EXPECT_EQ(skip.Description(), "T");
    EXPECT_EQ(skip.DBSourceType(), 1);
    EXPECT_FALSE(skip.IsValidDBFile());

    CDatabaseObject bare;
    // Text without the comma form: the first fifteen characters are dropped, the rest is the
    // title, and the source type becomes 3.
    bare.ParseDBInfo("123456789012345Bare Title", QString());
    EXPECT_EQ(bare.Description(), "Bare Title");
    EXPECT_EQ(bare.DBSourceType(), 3);

    // Two entries come back, matching the two headings in d.dat, although sections 2, 3 and 16 are
    // marked in the descriptor as well.
    const QList<DBSectionItem> items = db.FillDBSections(-1);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].name, "Fluids");
    EXPECT_EQ(items[1].section, 8);
    EXPECT_EQ(GetDBSectionHeader(17), "UNDEFINED");
    EXPECT_EQ(GetDBListNames(13), "Additonal Loss Costs");
}

// ----- incompressible fluid databases -----

TEST_F(DatabaseFiles, MissingFilesAreCreatedWithTheirTitles) {
    // Writes only a title line into each missing file; the sections come later, with the first
    // record that is added.
    SetUpDatabaseList();
    EXPECT_EQ(ReadBytes(GLOBAL.InternalDatabaseFile), "QVX DEFAULT INTERNAL DATABASE\r\n");
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), "QVX VELMORA LOCAL USER DATABASE\r\n");
    EXPECT_EQ(Databases[1].Description(), "QVX DEFAULT INTERNAL DATABASE");
    EXPECT_EQ(Databases[2].Description(), "QVX VELMORA LOCAL USER DATABASE");
    EXPECT_EQ(kaw::shell::FindDatabaseFileByTitle("QVX VELMORA LOCAL USER DATABASE"), GLOBAL.UserFluidDatabaseFile);
    // A file with a title and no fluid section adds nothing and is no error.
    LoadDatabaseFluidList();
    EXPECT_EQ(GLOBAL.DatabaseFluidCount, 0);
}

TEST_F(DatabaseFiles, FluidListsInDatabaseOrderWithReadOnlyFlags) {
    // The internal file is database 1 and is listed first, the user file is database 2. The
    // entries count from 1, so Brine is 1, Oil A is 2 and oil b is 3.
    WriteBytes(GLOBAL.InternalDatabaseFile, Crlf({"INTERNAL", "[Fluid List]", "Number= 1", "Brine, 1", " "}));
    WriteBytes(GLOBAL.UserFluidDatabaseFile, Crlf({"USER", "[Fluid List]", "Number= 2", "Oil A, 1", "oil b, 1", " "}));
    SetUpDatabaseList();
    LoadDatabaseFluidList();
    ASSERT_EQ(GLOBAL.DatabaseFluidCount, 3);
    EXPECT_EQ(DatabaseFluids[1]->Fluidname, "Brine");
    EXPECT_TRUE(DatabaseFluids[1]->ReadOnly);
    EXPECT_EQ(DatabaseFluids[1]->DBSourceNum, 1);
    EXPECT_EQ(DatabaseFluids[3]->Fluidname, "oil b");
    EXPECT_FALSE(DatabaseFluids[3]->ReadOnly);
    EXPECT_EQ(DatabaseFluids[3]->DBSourceNum, 2);
    // The search ignores case. Since no fluid has the index 0, that value can stand for a name
    // that is not in the list.
    EXPECT_EQ(FindDatabaseFluid("OIL B"), 3);
    EXPECT_EQ(FindDatabaseFluid("nothing"), 0);

    // A start value that neither outcome below uses, so that a status left untouched can be told
    // from one that was set.
    int16_t status = 7;
    CFluid fluid;
    GetDatabaseFluid("nothing", fluid, 0, status);
    EXPECT_EQ(status, 7);
    // With an empty name the number is used instead; 4 is one past the three fluids in the list,
    // and the status becomes 1.
    GetDatabaseFluid(QString(), fluid, 4, status);
    EXPECT_EQ(status, 1);

    // The word of the count line must be "Number" exactly.
    WriteBytes(GLOBAL.UserFluidDatabaseFile, Crlf({"USER", "[Fluid List]", "number= 2", "Oil A, 1", "oil b, 1", " "}));
    // The load starts the list afresh: of the three fluids only the internal Brine is left, as the
    // user file now adds none.
    LoadDatabaseFluidList();
    EXPECT_EQ(GLOBAL.DatabaseFluidCount, 1);
}

// A fluid with a density constant, units and a temperature range, so that a read back from the
// file can be checked by values (62.4 and 200) and not by name alone.
CFluid NamedFluid(const char* name) {
    CFluid f;
    f.Fluidname = QString::fromLatin1(name);
    f.FluidType = kDatabaseFluid;
    f.TemperatureUnits = QStringLiteral("deg. F");
    f.DensityUnits = QStringLiteral("lbm/ft3");
    f.SetDensityConstant(0, 62.4f);
    f.MaxTemp = 200;
    f.MinTemp = 40;
    return f;
}

TEST_F(DatabaseFiles, AddingCustomFluidsGivesTheExactFile) {
    SetUpDatabaseList();
    LoadDatabaseFluidList();
    CFluid first = NamedFluid("Oil A"), second = NamedFluid("Oil B");
    ASSERT_TRUE(AddCustomFluidToDatabase(first));
    // The record text is taken from BuildData itself, so the comparisons below check the lines
    // around the records and their order, not the fields inside them.
    const QByteArray a = first.BuildData().toLatin1(), b = second.BuildData().toLatin1();
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile),
              "QVX VELMORA LOCAL USER DATABASE\r\n \r\n[Fluid List]\r\nNumber= 1\r\n" + a + "\r\n \r\n");
    ASSERT_TRUE(AddCustomFluidToDatabase(second));
    // The second add copies the other lines trimmed. The one-space line before the heading is now
    // empty, and the old closing line follows the new one as an empty line, which gives the \r\n
    // \r\n\r\n at the end.
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), "QVX VELMORA LOCAL USER DATABASE\r\n\r\n[Fluid List]\r\nNumber= 2\r\n" +
                                                          a + "\r\n" + b + "\r\n \r\n\r\n");
    EXPECT_EQ(GLOBAL.DatabaseFluidCount, 2);
    // The add writes into the fluid it is given: the fluid now carries the number of the user
    // database.
    EXPECT_EQ(first.DBSourceNum, 2);
    EXPECT_EQ(messages_.count(), 0);

    // The added fluid is found and read back in full from the user file.
    LoadDatabaseFluidList();
    CFluid taken;
    // Not 0, so the check below shows that a successful lookup sets the status itself.
    int16_t status = 5;
    GetDatabaseFluid("oil b", taken, 0, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(taken.DensityConstant(0), 62.4f);
    EXPECT_EQ(taken.MaxTemp, 200);
}

TEST_F(DatabaseFiles, AddingToAFileWithAGarbageCountLineIsReported) {
    // The section is there but its second line is no count line. The add must not guess a count:
    // it returns false, shows one message and leaves the bytes alone.
    const QByteArray garbage = Crlf({"USER", "[Fluid List]", "Count: many", "x, 1", " "});
    WriteBytes(GLOBAL.UserFluidDatabaseFile, garbage);
    SetUpDatabaseList();
    CFluid f = NamedFluid("Oil A");
    EXPECT_FALSE(AddCustomFluidToDatabase(f));
    ASSERT_EQ(messages_.count(), 1);
    EXPECT_EQ(messages_.last().text, "Error adding custom fluid to database:\r\n\r\n");
    EXPECT_EQ(messages_.last().title, GLOBAL.ProgramTitle);
    EXPECT_EQ(messages_.last().icon, kaw::platform::Icon::Exclamation);
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), garbage);
}

// ----- pipe materials -----

MaterialRecord Material(const char* name, const char* size, float d, int16_t source = 0) {
    // The source decides what a save does with the record: 0 is the user's own, 1 the network's
    // and 2 the built-in list's, and only those with 0 are written to the user file.
    return MaterialRecord{name, size, "40", d, "inches", 0, 0.00015f, "feet", source};
}

TEST_F(DatabaseFiles, MaterialRecordLine) {
    // Each number is written with a place for its sign in front and a blank behind, which is why
    // two blanks follow the comma before 1.049. Strings get neither.
    EXPECT_EQ(BuildMaterialRecord(Material("Steel", "1", 1.049f)), "Steel, 1, 40,  1.049 , inches,  0 ,  .00015 , feet");
    // A negative value puts its minus in the sign place, so only one blank follows the comma: ",
    // -.5 ,".
    MaterialRecord negative{"X", "1", "A", -0.5f, "inches", 2, 120, "None", 0};
    EXPECT_EQ(BuildMaterialRecord(negative), "X, 1, A, -.5 , inches,  2 ,  120 , None");
    MaterialRecord read;
    // The padding blanks do not stop the numbers from being read, so a written line can be parsed
    // again.
    ASSERT_TRUE(ParseMaterialRecord("Steel, 1, 40,  1.049 , inches,  0 ,  .00015 , feet", read));
    EXPECT_EQ(read.Material, "Steel");
    EXPECT_FLOAT_EQ(read.Diameter, 1.049f);
    EXPECT_FLOAT_EQ(read.Roughness, 0.00015f);
    EXPECT_EQ(read.RoughnessUnits, "feet");
}

TEST_F(DatabaseFiles, MaterialListsInTheOrderUserNetworkBuiltIn) {
    WriteBytes(GLOBAL.UserFluidDatabaseFile, Crlf({"U", "[Pipe Material List]", "Number= 1", "Mine, 1, 40,  1 , inches,  0 ,  .1 , feet", " "}));
    // Heading and count word are in another case here and are still accepted, unlike the count
    // word of the fluid list, where "number" is refused.
    WriteBytes(GLOBAL.NetworkFluidDatabaseFile, Crlf({"N", "[pipe material list]", "NUMBER= 1", "Net, 2, 40,  2 , inches,  0 ,  .1 , feet", " "}));
    WriteBytes(BuiltInMaterialDatabaseFile(), Crlf({"B", "[Pipe Material List]", "Number= 2", "Steel, 3, 40,  3 , inches,  0 ,  .1 , feet",
                                                    "Steel, 4, 40,  4 , inches,  0 ,  .1 , feet", " "}));
    LoadPsuMaterials();
    LoadPsuMaterials();  // a second load rebuilds, it does not double
    ASSERT_EQ(NumberOfPsuMaterials, 4);
    // Entry 0 is a placeholder, since the materials count from 1. The fixture diameters equal the
    // expected positions, so two swapped records fail the diameter check even where the names are
    // equal, as with the two Steel entries.
    const char* names[] = {"", "Mine", "Net", "Steel", "Steel"};
    const int16_t sources[] = {0, 0, 1, 2, 2};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(PsuMaterials[i].Material, names[i]) << i;
        EXPECT_EQ(PsuMaterials[i].Source, sources[i]) << i;
        EXPECT_FLOAT_EQ(PsuMaterials[i].Diameter, float(i)) << i;
    }
    // Only records with source 0 are counted, here the one named Mine.
    EXPECT_EQ(CountPsuUserMaterials(), 1);

    // Without the network file only the user's and the built-in records come.
    QFile::remove(GLOBAL.NetworkFluidDatabaseFile);
    // A missing file is passed over: 4 materials less the network's one leave 3.
    LoadPsuMaterials();
    EXPECT_EQ(NumberOfPsuMaterials, 3);
}

TEST_F(DatabaseFiles, GarbageMaterialRecordsStopThatFilesContribution) {
    // Record A is kept. B has a word where a number belongs, which ends the reading of this file,
    // so C is not reached although it is well formed.
    WriteBytes(GLOBAL.UserFluidDatabaseFile, Crlf({"U", "[Pipe Material List]", "Number= 3", "A, 1, 40,  1 , inches,  0 ,  .1 , feet",
                                                   "B, 1, 40,  1 , inches,  zero ,  .1 , feet", "C, 1, 40,  1 , inches,  0 ,  .1 , feet"}));
    // Five records are promised and one is there. D is kept, and the end of the file ends the
    // section without an error.
    WriteBytes(GLOBAL.NetworkFluidDatabaseFile, Crlf({"N", "[Pipe Material List]", "Number= 5", "D, 1, 40,  1 , inches,  0 ,  .1 , feet"}));
    // "Amount" is not the count word, so nothing is taken from this file. The total is then A and
    // D.
    WriteBytes(BuiltInMaterialDatabaseFile(), Crlf({"B", "[Pipe Material List]", "Amount= 1", "E, 1, 40,  1 , inches,  0 ,  .1 , feet"}));
    LoadPsuMaterials();
    ASSERT_EQ(NumberOfPsuMaterials, 2);
    EXPECT_EQ(PsuMaterials[1].Material, "A");
    EXPECT_EQ(PsuMaterials[2].Material, "D");
    EXPECT_EQ(messages_.count(), 0);
}

TEST_F(DatabaseFiles, SavingMaterialsKeepsTheOtherSectionAndIsRepeatable) {
    // Run with the materials section last and first: a save must put the new section in the place
    // of the old one and copy what stands before or after it.
    for (bool fluidsFirst : {true, false}) {
        // The copied section's lines are trimmed: its closing one-space line comes back empty.
        const QByteArray fluidSection = Crlf({"[Fluid List]", "Number= 1", "Oil A, 1, x", " "});
        const QByteArray fluidSectionTrimmed = Crlf({"[Fluid List]", "Number= 1", "Oil A, 1, x", ""});
        const QByteArray materialSection = Crlf({"[Pipe Material List]", "Number= 1", "Old, 1, 40,  1 , inches,  0 ,  .1 , feet", " "});
        WriteBytes(GLOBAL.UserFluidDatabaseFile,
                   "TITLE\r\n" + (fluidsFirst ? fluidSection + materialSection : materialSection + fluidSection));
        LoadPsuMaterials();
        // The vector and the count are separate and must be changed together. The load leaves the
        // unused entry 0 and Old; with the two entries added here the vector has four elements and
        // the count is 3.
        PsuMaterials.push_back(Material("Net", "2", 2, 1));  // a read-only entry moved in by the editor
        PsuMaterials.push_back(Material("New", "3", 3.5f));
        NumberOfPsuMaterials = 3;
        ASSERT_TRUE(SavePsuUserMaterials());
        const QByteArray once = ReadBytes(GLOBAL.UserFluidDatabaseFile);
        // A second save of the same list must find the section the first one wrote and replace it,
        // not append another.
        ASSERT_TRUE(SavePsuUserMaterials());
        EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), once);
        // Net has source 1 and is left out, so three materials in memory give "Number= 2" in the
        // file. The closing one-space line is written new and keeps its blank, unlike the copied
        // one.
        const QByteArray newMaterials = Crlf({"[Pipe Material List]", "Number= 2", "Old, 1, 40,  1 , inches,  0 ,  .1 , feet",
                                              "New, 3, 40,  3.5 , inches,  0 ,  .00015 , feet", " "});
        EXPECT_EQ(once, "TITLE\r\n" + (fluidsFirst ? fluidSectionTrimmed + newMaterials : newMaterials + fluidSectionTrimmed))
            << once.toStdString();
    }
    // No user materials: the header, a zero count and the closing line.
    WriteBytes(GLOBAL.UserFluidDatabaseFile, "TITLE\r\n");
    // One empty record fills the unused place 0, so a count of 0 still goes with a vector of one
    // element.
    PsuMaterials.assign(1, MaterialRecord{});
    NumberOfPsuMaterials = 0;
    ASSERT_TRUE(SavePsuUserMaterials());
    // The file had no such section, so it is appended after a separating one-space line.
    EXPECT_EQ(ReadBytes(GLOBAL.UserFluidDatabaseFile), Crlf({"TITLE", " ", "[Pipe Material List]", "Number= 0", " "}));
    EXPECT_EQ(messages_.count(), 0);
}

TEST_F(DatabaseFiles, MaterialSaveThatCannotOpenItsFileIsReported) {
    // The folder does not exist and the save does not create it, so the file cannot be written.
    GLOBAL.UserCompressibleDatabaseFile = User("no-such-folder/KAWcomp_user2.dat");
    CpsuMaterials.assign(1, MaterialRecord{});
    CpsuMaterials.push_back(Material("New", "3", 3.5f));
    NumberOfCpsuMaterials = 1;
    EXPECT_FALSE(SaveCpsuUserMaterials());
    ASSERT_EQ(messages_.count(), 1);
    EXPECT_TRUE(messages_.last().text.startsWith("Error adding custom pipe material to database:\r\n\r\n"));
    // The heading with its two line ends is 50 characters long; a text longer than 53 therefore
    // has a cause after it.
    EXPECT_GT(messages_.last().text.size(), 53);
}

// ----- compressible fluids -----

CompressibleFluidRecord Gas(const char* name) {
    // Values of very different size, the reference enthalpy marker and single entries inside
    // arrays: a field that is written or read out of its place changes the line that the round
    // trip compares.
    CompressibleFluidRecord r;
    r.Name = QString::fromLatin1(name);
    r.TemperatureUnits = QStringLiteral("deg. R");
    r.MaxTemp = 1800;
    r.MinTemp = 360;
    r.MolecularWeight = 28.96f;
    r.Tc = 238.5f;
    r.TcUnits = QStringLiteral("deg. R");
    r.ViscosityCoefficients = {1.5e-5f, 2e-8f, 0, 0, -1e-15f};
    r.RefEnthalpy = kNoReferenceEnthalpy;
    r.EnthalpyCurvePressure[9] = 100;
    r.EnthalpyCurveRawDataFile[2] = QStringLiteral("raw.txt");
    r.EquationOfState = 3;
    r.EnthalpyModel = 2;
    r.SonicSpeedModel = 1;
    return r;
}

TEST_F(DatabaseFiles, CompressibleRecordLineRoundTrips) {
    CompressibleFluidRecord empty;
    empty.Name = QStringLiteral("Bare");
    const QString line = BuildCompressibleFluidRecord(empty);
    // 115 separators make 116 fields. Empty strings and zeros keep their places, because a reader
    // finds each field by its position.
    EXPECT_EQ(line.count(QLatin1String(", ")), 115);
    EXPECT_TRUE(line.startsWith("Bare, , 0, 0, 0, 0, 0, , 0, , 0, 0, 0, 0, , 0, 0, 0, 0, 0, ,")) << line.toStdString();

    const CompressibleFluidRecord gas = Gas("Air");
    const QString gasLine = BuildCompressibleFluidRecord(gas);
    // The marker for no reference enthalpy is written as the plain number 1.1E+30 and must read
    // back equal to the constant.
    EXPECT_TRUE(gasLine.contains(", Btu/lbm, , 1.1E+30, 0") || gasLine.contains(", , , 1.1E+30, 0")) << gasLine.toStdString();
    WriteBytes(GLOBAL.UserCompressibleDatabaseFile,
               "U\r\n[Fluid List]\r\nNumber= 2\r\n" + line.toLatin1() + "\r\n" + gasLine.toLatin1() + "\r\n \r\n");
    CompressibleFluidRecord read;
    read.Name = QStringLiteral("x");
    // The name is matched without its outer blanks and in any case. The last argument picks the
    // file: 0 the user's, 1 the network's.
    ASSERT_TRUE(FindCompressibleFluid("  AIR ", read, 0));
    EXPECT_EQ(BuildCompressibleFluidRecord(read), gasLine);
    EXPECT_EQ(read.RefEnthalpy, kNoReferenceEnthalpy);
    // The same record still holds the values of Air, so the comparison below also shows that zeros
    // and empty fields overwrite what was there.
    ASSERT_TRUE(FindCompressibleFluid("bare", read, 0));
    EXPECT_EQ(BuildCompressibleFluidRecord(read), line);
    EXPECT_FALSE(FindCompressibleFluid("Helium", read, 0));

    // "Steam Library" changes nothing but the name.
    WriteBytes(GLOBAL.NetworkCompressibleDatabaseFile, "N\r\n[Fluid List]\r\nNumber= 1\r\nSteam Library, whatever\r\n \r\n");
    CompressibleFluidRecord kept = Gas("Mine");
    ASSERT_TRUE(FindCompressibleFluid("steam library", kept, 1));
    EXPECT_EQ(kept.Name, "Steam Library");
    EXPECT_EQ(kept.MaxTemp, 1800);

    // A truncated record is not found and leaves the record alone.
    WriteBytes(GLOBAL.UserCompressibleDatabaseFile, "U\r\n[Fluid List]\r\nNumber= 1\r\nShort, deg. R, 1, 2\r\n");
    // The line has 4 of the 116 fields. The name matches, but the record is filled only when the
    // whole line can be read.
    EXPECT_FALSE(FindCompressibleFluid("Short", kept, 0));
    EXPECT_EQ(kept.MaxTemp, 1800);
}

TEST_F(DatabaseFiles, CompressibleListsAddAndDelete) {
    // The user file starts with the other section only, so the first add has to append a fluid
    // section behind it. The copied closing line loses its blank and becomes the empty line before
    // the new heading.
    WriteBytes(GLOBAL.UserCompressibleDatabaseFile, "USER\r\n[Pipe Material List]\r\nNumber= 0\r\n \r\n");
    WriteBytes(BuiltInCompressibleDatabaseFile(), "B\r\n[Fluid List]\r\nCount 1\r\nAir, x\r\n");
    ASSERT_TRUE(AddCompressibleFluidToDatabase(Gas("Air")));
    const QByteArray air = BuildCompressibleFluidRecord(Gas("Air")).toLatin1();
    EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile),
              "USER\r\n[Pipe Material List]\r\nNumber= 0\r\n\r\n[Fluid List]\r\nNumber= 1\r\n" + air + "\r\n \r\n");
    ASSERT_TRUE(AddCompressibleFluidToDatabase(Gas("Nitrogen")));
    // The add does not look for a name that is already there: this second air is stored as a third
    // record.
    ASSERT_TRUE(AddCompressibleFluidToDatabase(Gas(" air ")));
    LoadCompressibleFluidList();
    ASSERT_EQ(NumberOfCompressibleFluids, 3);  // the built-in file's count line is not a "Number" line
    EXPECT_EQ(CompressibleFluids[2].Name, "Nitrogen");
    EXPECT_TRUE(IsFluidNameInList("NITROGEN", CompressibleFluids, NumberOfCompressibleFluids));
    // This test ignores case but does not trim, unlike the lookup, the delete and the replace.
    EXPECT_FALSE(IsFluidNameInList(" Nitrogen", CompressibleFluids, NumberOfCompressibleFluids));

    // A name that is not there: the same records (trimmed) and the same count.
    ASSERT_TRUE(DeleteCompressibleFluid("Helium"));
    // Taken after a first delete, because that rewrite may trim the copied lines. From here on a
    // delete that finds nothing must give the same bytes.
    const QByteArray before = ReadBytes(GLOBAL.UserCompressibleDatabaseFile);
    EXPECT_TRUE(before.contains("[Fluid List]\r\nNumber= 3\r\n"));
    ASSERT_TRUE(DeleteCompressibleFluid("Helium"));
    EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile), before);
    // Both records of the name go, Air and the one added with blanks around it, so the count falls
    // from 3 to 1.
    ASSERT_TRUE(DeleteCompressibleFluid(" AIR"));
    const QByteArray n2 = BuildCompressibleFluidRecord(Gas("Nitrogen")).trimmed().toLatin1();
    EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile),
              "USER\r\n[Pipe Material List]\r\nNumber= 0\r\n\r\n[Fluid List]\r\nNumber= 1\r\n" + n2 + "\r\n \r\n");
    EXPECT_EQ(messages_.count(), 0);

    // A delete that cannot read its records is reported.
    WriteBytes(GLOBAL.UserCompressibleDatabaseFile, "U\r\n[Fluid List]\r\nNumber= 1\r\nno fields here\r\n \r\n");
    // The record has no comma and so no name field. The delete returns false with a message
    // instead of passing over the line.
    EXPECT_FALSE(DeleteCompressibleFluid("Air"));
    ASSERT_EQ(messages_.count(), 1);
    EXPECT_TRUE(messages_.last().text.startsWith("Error deleting custom fluid from database:\r\n\r\n"));
}

TEST_F(DatabaseFiles, ReplaceRewritesTheSectionOnceWithTheRecordLast) {
    const QByteArray air = BuildCompressibleFluidRecord(Gas("Air")).toLatin1();
    const QByteArray n2 = BuildCompressibleFluidRecord(Gas("Nitrogen")).toLatin1();
    // Three records: the current Air, Nitrogen with blanks in front, and an incomplete AIR line.
    // The section after them shows whether the rewrite stops at the right place.
    WriteBytes(GLOBAL.UserCompressibleDatabaseFile,
               "USER\r\n[Fluid List]\r\nNumber= 3\r\n" + air + "\r\n  " + n2 + "\r\nAIR , old copy\r\n \r\n[Next]\r\nkept\r\n");
    CompressibleFluidRecord edited = Gas("Air");
    edited.MaxTemp = 2000;
    const QByteArray editedLine = BuildCompressibleFluidRecord(edited).toLatin1();
    // Two of the three records match the old name and leave, and the edited one is added: 3 - 2 +
    // 1 = 2. The incomplete AIR line leaves too, as its name is enough to match it.
    ASSERT_TRUE(ReplaceCompressibleFluidInDatabase(" air", edited));
    // Every record of the old name leaves (any case); the edited one is last; the rest is kept.
    EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile),
              "USER\r\n[Fluid List]\r\nNumber= 2\r\n" + n2.trimmed() + "\r\n" + editedLine + "\r\n \r\n[Next]\r\nkept\r\n");
    // A rename: the old name leaves, the new one is appended.
    CompressibleFluidRecord renamed = Gas("N2 renamed");
    ASSERT_TRUE(ReplaceCompressibleFluidInDatabase("Nitrogen", renamed));
    CompressibleFluidRecord read;
    EXPECT_FALSE(FindCompressibleFluid("Nitrogen", read, 0));
    ASSERT_TRUE(FindCompressibleFluid("N2 renamed", read, 0));
    EXPECT_EQ(BuildCompressibleFluidRecord(read), BuildCompressibleFluidRecord(renamed));
    EXPECT_EQ(messages_.count(), 0);

    // A section it cannot read is reported and the file stays as it was.
    const QByteArray broken = "U\r\n[Fluid List]\r\nNumber= 1\r\nno fields here\r\n \r\n";
    WriteBytes(GLOBAL.UserCompressibleDatabaseFile, broken);
    // The section is read before anything is written, so a failure here costs no data.
    EXPECT_FALSE(ReplaceCompressibleFluidInDatabase("Air", edited));
    EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile), broken);
    ASSERT_EQ(messages_.count(), 1);
    EXPECT_TRUE(messages_.last().text.startsWith("Error adding custom fluid to database:\r\n\r\n"));
}

TEST_F(DatabaseFiles, RecordsReadAndWriteTheSameUnderACommaDecimalLocale) {
    // Holds the default locale as it is now; it is put back at the end, as the setting is global
    // and would reach the tests that run later.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(BuildMaterialRecord(Material("Steel", "1", 1.049f)), "Steel, 1, 40,  1.049 , inches,  0 ,  .00015 , feet");
    MaterialRecord read;
    EXPECT_TRUE(ParseMaterialRecord("Steel, 1, 40,  1.049 , inches,  0 ,  .00015 , feet", read));
    EXPECT_FLOAT_EQ(read.Diameter, 1.049f);
    const QString line = BuildCompressibleFluidRecord(Gas("Air"));
    // A decimal comma would do more than look wrong: commas separate the fields, so 28,96 would
    // read as two fields and shift all that follow.
    EXPECT_TRUE(line.contains(", 28.96, ")) << line.toStdString();
    CompressibleFluidRecord back;
    // This reader expects the line without its name, so the text is cut after the first comma.
    EXPECT_TRUE(InputCompressibleFluidRecord(line.mid(line.indexOf(',') + 1), back));
    EXPECT_FLOAT_EQ(back.MolecularWeight, 28.96f);
    QLocale::setDefault(previous);
}

TEST(ThermoModelText, NamesAndGaps) {
    EXPECT_EQ(GetThermoModelText(1, 5), "Redlich-Kwong");
    EXPECT_EQ(GetThermoModelText(2, 3), "Table");
    EXPECT_EQ(GetThermoModelText(3, 2), "Polynomial");
    // A number without a model inside a known kind, and in the next line an unknown kind, both
    // give an empty text.
    EXPECT_EQ(GetThermoModelText(1, 4), "");
    EXPECT_EQ(GetThermoModelText(4, 1), "");
}

// ----- saves that fail on the disk -----

// One saver of a user database: what it saves, the heading of its failure message, and whether the
// in-memory list is what it was before the save (checked in the saving process).
struct DatabaseSaver {
    const char* name;
    // A pointer to the path in GLOBAL, not a copy, so a test can send the save to another folder
    // by assigning through it.
    QString* file;
    std::function<void()> prepare;  // loads the lists from the old file
    std::function<bool()> save;
    const char* heading;
    // Compares with what prepare noted, so prepare must run first, and it must be called in the
    // process that did the save.
    std::function<bool()> listAsBefore;
};

std::vector<DatabaseSaver> DatabaseSavers() {
    // Static, so that the lambdas can use them without a capture and after this function has
    // returned. All savers share them; each must be prepared and checked before the next one is
    // prepared.
    static int fluidCount = 0;
    static size_t fluidEntries = 0;
    return {
        {"custom fluid", &GLOBAL.UserFluidDatabaseFile,
         [] {
             SetUpDatabaseList();
             LoadDatabaseFluidList();
             fluidCount = GLOBAL.DatabaseFluidCount;
             fluidEntries = DatabaseFluids.size();
         },
         [] {
             CFluid f = NamedFluid("Oil B");
             return AddCustomFluidToDatabase(f);
         },
         "Error adding custom fluid to database:\r\n\r\n",
         [] { return GLOBAL.DatabaseFluidCount == fluidCount && DatabaseFluids.size() == fluidEntries; }},
        {"pipe materials", &GLOBAL.UserFluidDatabaseFile,
         [] {
             LoadPsuMaterials();
             fluidCount = NumberOfPsuMaterials;
         },
         [] {
             // Makes the edit in memory first, as the save writes the whole list. After a failed
             // save the count must be back at the number noted before this entry.
             PsuMaterials.push_back(Material("New", "3", 3.5f));
             ++NumberOfPsuMaterials;
             return SavePsuUserMaterials();
         },
         "Error adding custom pipe material to database:\r\n\r\n",
         // The edit that was not saved is dropped: the list is read again from the files.
         [] { return NumberOfPsuMaterials == fluidCount; }},
        {"compressible fluid", &GLOBAL.UserCompressibleDatabaseFile,
         [] {
             LoadCompressibleFluidList();
             fluidCount = NumberOfCompressibleFluids;
         },
         [] { return AddCompressibleFluidToDatabase(Gas("Oxygen")); }, "Error adding custom fluid to database:\r\n\r\n",
         [] { return NumberOfCompressibleFluids == fluidCount; }},
        // A change in one rewrite: the list is not reloaded, its entries keep their order.
        {"compressible fluid replaced", &GLOBAL.UserCompressibleDatabaseFile,
         [] {
             LoadCompressibleFluidList();
             // This entry is in no file. A reload would lose it, so finding it at the end of the
             // list shows that the list was left as it was.
             CompressibleFluids.push_back({QStringLiteral("Edited only in memory"), 0, 0});
             fluidCount = ++NumberOfCompressibleFluids;
         },
         [] { return ReplaceCompressibleFluidInDatabase("oil a", Gas("Oil A")); },
         "Error adding custom fluid to database:\r\n\r\n",
         [] { return NumberOfCompressibleFluids == fluidCount && CompressibleFluids.back().Name == "Edited only in memory"; }},
    };
}

// Runs the save in a child process under the file-size limit (none when limit < 0); the exit code
// names the first check that failed there.
int FailedSaveInChild(const DatabaseSaver& saver, const kaw::platform::testing::MessageRecorder& messages, qint64 limit) {
    // Save and checks run together in the child, because its messages and lists change only there.
    // The recorder of the parent stays at zero, so exactly one message is right for each saver in
    // a loop. 0 means that all checks held.
    return kaw::shell::testing::RunUnderFileSizeLimit(limit < 0 ? qint64(RLIM_INFINITY) : limit, [&] {
        if (saver.save()) return 1;
        if (messages.count() != 1) return 2;
        const QString text = messages.last().text;
        if (!text.startsWith(QString::fromLatin1(saver.heading))) return 3;
        if (text.size() <= QString::fromLatin1(saver.heading).size()) return 4;  // the cause is shown
        if (!saver.listAsBefore()) return 5;
        return 0;
    });
}

// Has both sections, so the one text serves as the old file of each saver, whether it changes
// materials or fluids. Oil A is the record that the replacing saver looks for under the name "oil
// a".
const QByteArray kOldUserFile = Crlf({"USER", "[Pipe Material List]", "Number= 1", "Old, 1, 40,  1 , inches,  0 ,  .1 , feet", " ",
                                      "[Fluid List]", "Number= 1", "Oil A, 1", " "});

TEST_F(DatabaseFiles, SavesOnAFullDiskKeepTheOldFile) {
    for (const DatabaseSaver& saver : DatabaseSavers()) {
        SCOPED_TRACE(saver.name);
        WriteBytes(*saver.file, kOldUserFile);
        saver.prepare();
        // Listed after prepare, which may itself create missing database files; only what the save
        // leaves behind should show as a difference.
        const QStringList entries = kaw::shell::testing::FolderEntries(user_.path());
        // Sixteen bytes more than the old file are allowed. The new material line alone takes 48
        // with its line end, so the write starts and then fails partway.
        EXPECT_EQ(FailedSaveInChild(saver, messages_, kOldUserFile.size() + 16), 0);
        EXPECT_EQ(ReadBytes(*saver.file), kOldUserFile);
        EXPECT_EQ(kaw::shell::testing::FolderEntries(user_.path()), entries);  // no temporary file
    }
}

TEST_F(DatabaseFiles, SavesIntoABrokenFolderAreReported) {
    // The loop redirects these paths through the savers, and several savers share one path, so the
    // originals are kept here and put back after each round.
    const QString userFile = GLOBAL.UserFluidDatabaseFile, compressibleFile = GLOBAL.UserCompressibleDatabaseFile;
    for (const DatabaseSaver& saver : DatabaseSavers()) {
        SCOPED_TRACE(saver.name);
        QDir root(user_.path());
        const QString name = QFileInfo(*saver.file).fileName();

        // A folder that vanished (the lists then hold nothing of it).
        root.mkpath("gone");
        *saver.file = root.filePath("gone/" + name);
        // Writes a valid old file and then removes it with its folder, so that the path points to
        // something that was once there.
        WriteBytes(*saver.file, kOldUserFile);
        ASSERT_TRUE(QDir(root.filePath("gone")).removeRecursively());
        saver.prepare();
        // No size limit here or below: the failure has to come from the folder itself. The next
        // check shows that the save did not create the folder again.
        EXPECT_EQ(FailedSaveInChild(saver, messages_, -1), 0);
        EXPECT_FALSE(QFileInfo::exists(root.filePath("gone")));

        // The target is a folder.
        root.mkpath("dir/" + name);
        *saver.file = root.filePath("dir/" + name);
        // A folder now stands under the name of the database file, so the file can be neither read
        // nor replaced; the folder must survive and have no temporary file beside it.
        saver.prepare();
        EXPECT_EQ(FailedSaveInChild(saver, messages_, -1), 0);
        EXPECT_TRUE(QFileInfo(*saver.file).isDir());
        EXPECT_EQ(kaw::shell::testing::FolderEntries(root.filePath("dir")), QStringList{name});

        // A read-only folder (root writes into any folder).
        if (geteuid() != 0) {
            // The old file is written and the lists are loaded while the folder can still be
            // written to; only the save meets the read-only mode.
            root.mkpath("ro");
            *saver.file = root.filePath("ro/" + name);
            WriteBytes(*saver.file, kOldUserFile);
            saver.prepare();
            const QByteArray folder = QFile::encodeName(root.filePath("ro"));
            ASSERT_EQ(chmod(folder.constData(), 0555), 0);
            EXPECT_EQ(FailedSaveInChild(saver, messages_, -1), 0);
            // Put back before the clean-up below, which could not delete the file from a folder
            // without write permission.
            chmod(folder.constData(), 0755);
            EXPECT_EQ(ReadBytes(*saver.file), kOldUserFile);
            EXPECT_EQ(kaw::shell::testing::FolderEntries(root.filePath("ro")), QStringList{name});
        }
        // Removes the temporary user folder with all that this round left in it and makes it anew,
        // so the next saver starts from an empty one.
        root.removeRecursively();
        root.mkpath(".");
        GLOBAL.UserFluidDatabaseFile = userFile;
        GLOBAL.UserCompressibleDatabaseFile = compressibleFile;
    }
}

}  // namespace
