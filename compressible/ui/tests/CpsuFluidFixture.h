#pragma once
// Shared set-up of the fluid editor tests: fixture user, network and built-in compressible files
// in temporary user and program folders, CompressibleFluids loaded from them, and the fluid
// database window opened as the compressible window opens it (driven without its modal loop).
#include "compressible/FluidEditing.h"
#include "compressible/ui/CPSU_FluidAddForm.h"
#include "compressible/ui/CPSU_FluidEditListForm.h"
#include "fluids/CompressibleFluids.h"
#include "pipesizing/tests/MaterialEditorFixture.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"
#include "shell/ui/NameDialog.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace fluid_editor_test {

using namespace kaw::compressible;
using kaw::fluids::CompressibleFluidRecord;
using kaw::fluids::CompressibleFluids;
using kaw::fluids::NumberOfCompressibleFluids;
using kaw::platform::ComboBox;
using kaw::platform::ListBox;
using kaw::shell::GLOBAL;
using materials_test::Click;
using materials_test::ClickItem;
using materials_test::Crlf;
using materials_test::Items;
using materials_test::ReadBytes;
using materials_test::Type;
using materials_test::WhenShown;
using materials_test::WriteBytes;

// A user fluid with every kind of data, in other model codes than a new fluid's.
inline CompressibleFluidRecord TestGas(const QString& name = QStringLiteral("Test Gas")) {
    CompressibleFluidRecord f;
    f.Name = name;
    f.TemperatureUnits = "deg. R";
    f.MaxTemp = 1500;
    f.MinTemp = 400.5f;
    f.MolecularWeight = 28.9586f;
    f.Z = 0.998f;
    f.Tc = 238.9f;
    f.TcUnits = "deg. R";
    f.Pc = 546.9f;
    f.PcUnits = "psia";
    f.AcentricFactor = 0.0335f;
    f.EquationOfState = 5;
    f.EnthalpyModel = 3;
    f.SonicSpeedModel = 2;
    f.ViscosityUnits = "centipoise";
    f.ViscosityCoefficients = {-6.2e-4f, 8.322619e-05f, -7.642857e-08f, 4.166667e-11f, 0};
    f.ConductivityUnits = "W/m-K";
    f.ConductivityCoefficients = {-1.4e-4f, 1.038214e-4f, 0, 0, 0};
    f.SpecificHeatUnits = "Btu/lbm-R";
    f.SpecificHeatCoefficients = {0.2398f, 1.2e-6f, 0, 0, 0};
    f.SpecificHeatRawDataFile = "012/tmp/cp raw.txt";
    f.EnthalpyUnits = "Btu/lbm";
    f.Pressure_EnthalpyUnits = "psia";
    f.RefEnthalpy = 128.4f;
    f.RefTemperature = 536.67f;
    f.EnthalpyCurvePressure = {14.7f, 100, 0};
    f.EnthalpyCurveCoefficients[0] = {-0.5f, 0.24f, 0, 0, 0};
    f.EnthalpyCurveCoefficients[1] = {-1.5f, 0.25f, 0, 0, 0};
    f.EnthalpyCurveRawDataFile[1] = "100000/tmp/h100.txt";
    return f;
}

// The user file's "Air", beside the built-in one of that name.
inline CompressibleFluidRecord UserAir() {
    CompressibleFluidRecord f = TestGas("Air");
    f.MaxTemp = 2000;
    return f;
}

// A record line as a rewrite of the file keeps it (trimmed).
inline QString Line(const CompressibleFluidRecord& f) { return kaw::fluids::BuildCompressibleFluidRecord(f).trimmed(); }

inline const QStringList kUserHead{"Custom compressible file", "[Notes]", "kept"};
inline const QStringList kUserTail{"[Trailer]", "last line, kept"};

inline QStringList FluidSection(const QStringList& records) {
    QStringList s{"[Fluid List]", QStringLiteral("Number= %1").arg(records.size())};
    s += records;
    s << " ";
    return s;
}

// The records of the user file's fluid list, in file order, trimmed.
inline QStringList UserRecords() {
    QStringList lines;
    kaw::fluids::ReadDatabaseLines(GLOBAL.UserCompressibleDatabaseFile, lines);
    const int at = lines.indexOf("[Fluid List]");
    if (at < 0 || at + 1 >= lines.size()) return {};
    QStringList records = lines.mid(at + 2, kaw::fluids::CountAfterSevenCharacters(lines[at + 1]));
    for (QString& r : records) r = r.trimmed();
    return records;
}

// The materials editor's fixture folders and files (user, network and built-in databases, help),
// with compressible fluid lists of our own in the user and network files.
class FluidFiles : public materials_test::MaterialFiles {
protected:
    void SetUp() override {
        MaterialFiles::SetUp();
        userBytes = Crlf(kUserHead + FluidSection({Line(TestGas()), Line(UserAir()), Line(TestGas("Zeta Gas"))}) + kUserTail);
        WriteBytes(GLOBAL.UserCompressibleDatabaseFile, userBytes);
        WriteBytes(GLOBAL.NetworkCompressibleDatabaseFile,
                   Crlf(QStringList{"Network file"} + FluidSection({Line(TestGas("Net Gas"))})));
        kaw::fluids::LoadCompressibleFluidList();
        messages.clear();
    }
    void TearDown() override {
        window.reset();
        MaterialFiles::TearDown();
    }

    void Open() {
        window = std::make_unique<CPSU_FluidEditListForm>();
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    // Selects the item of this text and source by a click.
    void Select(const QString& name, int source) {
        ListBox* list = window->LST_Fluid;
        for (int i = 0; i < list->count(); ++i)
            if (list->ItemText(i) == name && list->ItemData(i) == source) {
                list->scrollToItem(list->item(i));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
                ASSERT_EQ(list->ListIndex(), i) << name.toStdString();
                return;
            }
        FAIL() << "no item " << name.toStdString() << " of source " << source;
    }
    QStringList Listed() const { return Items(window->LST_Fluid); }
    QStringList Properties() const { return Items(window->LST_Properties); }
    // The names of CompressibleFluids 1..count.
    static QStringList Entries() {
        QStringList out;
        for (int i = 1; i <= NumberOfCompressibleFluids; ++i) out << CompressibleFluids[i].Name;
        return out;
    }
    // The dialog that the button opens, filled by fill and closed by it.
    void WithFluidDialog(QPushButton* button, std::function<void(CPSU_FluidAddForm*)> fill) {
        bool shown = false;
        WhenShown<CPSU_FluidAddForm>([&](CPSU_FluidAddForm* d) {
            shown = true;
            fill(d);
        });
        Click(button);
        EXPECT_TRUE(shown);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    std::unique_ptr<CPSU_FluidEditListForm> window;
};

}  // namespace fluid_editor_test
