// The pipe panel inside a test window, driven as a person would: geometries, dimensions and the
// derived hydraulic diameter, materials from a fixture list, friction models, refused entries,
// the fittings exchange, the values the pipe model reads, and a comma-decimal locale.
#include "pipesizing/PanelNumbers.h"
#include "pipesizing/PipePanel.h"
#include "platform/ComboBox.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/MessageRecorder.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "units/UnitLists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>


using namespace kaw::pipesizing;
using kaw::platform::ComboBox;
using kaw::platform::testing::MessageRecorder;
using kaw::shell::GLOBAL;
using kaw::shell::TextToSingle;

namespace {

// Fixture material list: inner diameters of ASME B36.10M steel pipe (2 in STD 2.067 in, 2 in XS
// 1.939 in, 4 in STD 4.026 in) and a custom record with its roughness in millimetres.
std::vector<kaw::fluids::MaterialRecord> FixtureMaterials() {
    // The order of the records matters to the tests. Index 3 is the 4" STD pipe that one test
    // edits directly, and the two Glass Lined records stand last so that pop_back() removes "50"
    // first and "25" second. The lower-case "steel" makes the third pipe reachable only if names
    // are gathered without regard to case.
    return {
        {},  // entries are counted from 1
        {"Steel", "2\"", "STD", 2.067f, "inches", 0, 0.00015f, "feet"},
        {"Steel", "2\"", "XS", 1.939f, "inches", 0, 0.00015f, "feet"},
        {"steel", "4\"", "STD", 4.026f, "inches", 0, 0.00015f, "feet"},
        {"Glass Lined", "25", "A", 25.4f, "mm", 0, 0.15f, "mm"},
        {"Glass Lined", "50", "schedule 40", 50.8f, "mm", 1, 0.001f, ""},
    };
}

// Hosts one panel in a real, active window and stands in for the form around it. The hooks capture
// the address of this object, so an instance must stay where it was built: a moved one would leave
// the panel counting into the old object.
struct TestWindow {
    explicit TestWindow(PanelVariant variant = PanelVariant::Incompressible) {
        window = std::make_unique<QWidget>();
        window->setObjectName(variant == PanelVariant::Compressible ? "CPSU_PipeForm" : "PSU_PipeForm");
        PipePanelHooks hooks;
        hooks.ResetResults = [this] { ++resets; };
        hooks.BTN_Losses_Click = [this] { ++fittingsOpened; };
        // The fixture is the window's material list, as the database loader would leave it.
        hooks.LoadDatabases = [variant] {
            // Each variant reads its own global list and count. Two windows of different variants
            // can therefore live in one test without disturbing each other, while a second window
            // of the same variant would reload the list the first one uses.
            auto& list = variant == PanelVariant::Compressible ? kaw::fluids::CpsuMaterials : kaw::fluids::PsuMaterials;
            auto& count = variant == PanelVariant::Compressible ? kaw::fluids::NumberOfCpsuMaterials
                                                                 : kaw::fluids::NumberOfPsuMaterials;
            list = FixtureMaterials();
            // The empty record at index 0 is not counted: six elements give a count of 5, which is
            // also the last valid index.
            count = static_cast<int16_t>(list.size() - 1);
        };
        // Stands in for the editor dialog. A test's editMaterials changes the global list in
        // place, and the count is taken again afterwards, so one pop_back() on the fixture takes
        // it from 5 to 4. Unlike LoadDatabases it does not refill the list, so successive edits
        // add up.
        hooks.ShowMaterialEditor = [this, variant] {
            auto& list = variant == PanelVariant::Compressible ? kaw::fluids::CpsuMaterials : kaw::fluids::PsuMaterials;
            auto& count = variant == PanelVariant::Compressible ? kaw::fluids::NumberOfCpsuMaterials
                                                                 : kaw::fluids::NumberOfPsuMaterials;
            if (editMaterials) editMaterials(list);
            count = static_cast<int16_t>(list.size() - 1);
        };
        panel = new PipePanel(variant, window.get(), hooks);
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(panel->Tabs());
        layout->addWidget(panel->FittingsFrame());
        auto* other = new QLineEdit(window.get());  // somewhere for the focus to go
        // The box also serves as a control outside the panel: ControlText must answer its name
        // with empty text.
        other->setObjectName("TXT_Other");
        layout->addWidget(other);
        // The window's start-up: its unit lists, then the panel's lists.
        panel->FillPanelUnitLists();
        panel->FillGeometryAndMaterialLists();
        window->resize(460, 300);
        window->show();
        window->activateWindow();
        // The window has to be active before any test types, because QApplication::focusWidget()
        // is null while the application has no active window, and leave() sends its Tab there. The
        // check is an EXPECT because the ASSERT macros return from the function and do not compile
        // in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Finds a control by type and object name at any depth below the window. A missing control is
    // recorded as a failure but null is still returned, since a fatal assertion cannot be used in
    // a function that returns a value; callers dereference the result without checking.
    template <typename T>
    T* child(const char* name) const {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        if (!c) ADD_FAILURE() << "no control " << name;
        return c;
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    ComboBox* list(const char* name) const { return child<ComboBox>(name); }

    // A widget on a tab that is not current reports isVisible() as false, so visibility checks
    // need their tab shown first. The tests use index 2 for the roughness box and index 3 for the
    // geometry and diameter controls.
    void showTab(int index) { panel->Tabs()->setCurrentIndex(index); }

    // Chooses the entry of the list as a person does (platform::testing::PickEntry).
    void pick(const char* listName, const QString& text) { ASSERT_TRUE(kaw::platform::testing::PickEntry(list(listName), text)); }

    // Types into a box (replacing its text) and leaves it with Tab.
    void type(const char* name, const QString& text) {
        QLineEdit* b = box(name);
        // The mouse reason keeps QLineEdit from selecting its text as it does when reached by Tab;
        // the selection is then made explicitly, so the result does not depend on how the box got
        // the focus.
        b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        // An empty box gets no Backspace, because the panel would see that key press too and might
        // answer it. With empty text this line alone does the work, which is how the tests clear a
        // box.
        if (!b->text().isEmpty()) QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
        // The comparison is made before the box is left, so blanks and minus signs must still be
        // there: trimming and refusal belong to leaving. A failed ASSERT ends only this helper,
        // and the calling test goes on.
        ASSERT_EQ(b->text(), text) << name << ": the box refused a keystroke";
    }
    void leave() {
        // Tab goes to whichever widget has the focus, not to a named box, so this must follow
        // type() or an explicit setFocus(). The panel's checks run on the loss of focus, and the
        // queued events are processed before the test looks at the outcome.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    void typeAndLeave(const char* name, const QString& text) {
        type(name, text);
        leave();
    }

    std::unique_ptr<QWidget> window;
    // Not deleted here; the window is passed to the panel's constructor as its parent.
    PipePanel* panel = nullptr;
    // Empty unless a test sets it, in which case the editor hook calls it with the global list
    // itself, so its changes are what the panel reads next.
    std::function<void(std::vector<kaw::fluids::MaterialRecord>&)> editMaterials;
    int resets = 0;
    int fittingsOpened = 0;
};

// Gives each test a known unit system and number format, which are process-wide and would
// otherwise carry over from the test before. Google Test builds a new fixture object for each
// test, so the recorder starts with no messages.
class PipePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        kaw::units::ApplyUnitSystemChoice(0);
        // The separators are set directly instead of being read from the machine's locale, so
        // expected texts such as "2.067" hold on any computer. The locale test replaces them after
        // this has run.
        GLOBAL.DecimalSeparator = ".";
        GLOBAL.ThousandsSeparator = ",";
    }
    // Some tests switch to choice 1, English units only; this brings the full unit lists back even
    // when such a test fails halfway.
    void TearDown() override { kaw::units::ApplyUnitSystemChoice(0); }
    MessageRecorder messages;
};

QStringList Items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

}  // namespace

TEST_F(PipePanelTest, StartsAsCylindricalPipeWithUnspecifiedMaterial) {
    TestWindow w;
    EXPECT_EQ(w.list("CMB_Geometry")->currentText(), "Cylindrical Pipe");
    EXPECT_EQ(w.list("CMB_RoughnessType")->currentIndex(), 0);
    EXPECT_EQ(Items(w.list("CMB_RoughnessType")).size(), 5);
    // The list differs from the fixture's order: Glass Lined comes before Steel although its
    // records are last, and "Steel" and "steel" make a single entry. "(Unspecified)" stays at
    // index 0, and Size is disabled while it is chosen.
    EXPECT_EQ(Items(w.list("CMB_Material")), (QStringList{"(Unspecified)", "Glass Lined", "Steel"}));
    EXPECT_EQ(w.list("CMB_Material")->currentIndex(), 0);
    EXPECT_FALSE(w.list("CMB_Size")->isEnabled());
    // Blanks and the ampersand of the keyboard shortcut are part of the caption, so they are
    // compared too.
    EXPECT_EQ(w.panel->Tabs()->tabText(3), "  Dia&meter  ");
    EXPECT_EQ(messages.count(), 0);

    TestWindow c(PanelVariant::Compressible);
    // The compressible list is one entry shorter than the incompressible one: it has no
    // Hazen-Williams factor.
    EXPECT_EQ(Items(c.list("CMB_RoughnessType")),
              (QStringList{"Absolute Roughness", "Relative Roughness", "Hydraulically Smooth", "Explicit Friction Factor"}));
    EXPECT_EQ(c.panel->Tabs()->tabText(0), "  Pressure  ");
    EXPECT_NE(c.window->findChild<QGroupBox*>("FRM_TabDia"), nullptr);
}

TEST_F(PipePanelTest, EachGeometryShowsItsBoxesAndUnits) {
    TestWindow w;
    w.showTab(3);
    // One row holds what a geometry must show. A null firstUnit also marks the cylindrical pipe,
    // which has no dimension boxes, and derived means that the diameter is computed and therefore
    // read-only.
    struct Case {
        const char* geometry;
        const char* sizeCaption;
        const char* typeCaption;
        const char* diameterCaption;
        bool second, typeLabel, derived;
        const char* firstUnit;  // default unit of the first dimension's list
    };
    // All rows run in the same window, so each one starts from the geometry before it. The
    // cylindrical pipe comes last because the panel already starts with it: here it proves that
    // captions, boxes and the material list return after the others have changed them.
    const Case cases[] = {
        {"Cylindrical Annulus", "&Outer Pipe ID", "Inn&er Pipe OD", "Hydraulic &Diam.", true, true, true, "inches"},
        {"Noncylindrical Pipe", "Flo&w Area", "W&etted Perim.", "Hydraulic &Diam.", true, true, true, "feet2"},
        {"Helical Tube", "Coil Diameter", "Typ&e", "Inner &Diameter", false, false, false, "inches"},
        {"Cylindrical Pipe", "Si&ze", "Typ&e", "Inner &Diameter", false, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.geometry);
        w.pick("CMB_Geometry", c.geometry);
        const bool cylinder = c.firstUnit == nullptr;
        EXPECT_EQ(w.child<QLabel>("LBL_Size")->text(), c.sizeCaption);
        // The caption is compared even where the label is hidden. For the helical tube this shows
        // that "W&etted Perim." from the row before has been replaced.
        EXPECT_EQ(w.child<QLabel>("LBL_Type")->text(), c.typeCaption);
        EXPECT_EQ(w.child<QLabel>("LBL_InnerDiameter")->text(), c.diameterCaption);
        EXPECT_EQ(w.child<QLabel>("LBL_Type")->isVisible(), c.typeLabel);
        EXPECT_EQ(w.box("TXT_NonCylinder1")->isVisible(), !cylinder);
        EXPECT_EQ(w.box("TXT_NonCylinder2")->isVisible(), c.second);
        EXPECT_EQ(w.list("CMB_NonCylinder2")->isVisible(), c.second);
        EXPECT_EQ(w.list("CMB_Size")->isVisible(), cylinder);
        EXPECT_EQ(w.list("CMB_Material")->isEnabled(), cylinder);
        EXPECT_EQ(w.box("TXT_InnerDiameter")->isReadOnly(), c.derived);
        EXPECT_EQ(w.list("CMB_InnerDiameter")->isEnabled(), !c.derived);
        if (c.derived) {
            // Blue text marks a diameter that the panel worked out itself.
            EXPECT_EQ(w.box("TXT_InnerDiameter")->palette().color(QPalette::Text), QColor(0, 0, 255));
        }
        if (!cylinder) {
            EXPECT_EQ(w.list("CMB_NonCylinder1")->currentText(), c.firstUnit);
        }
    }
    // The area list offers the area family; the second list keeps its diameter units.
    w.pick("CMB_Geometry", "Noncylindrical Pipe");
    // The first list changes family with the geometry, from diameters to areas, while the second,
    // used for the wetted perimeter, stays with diameters.
    EXPECT_TRUE(Items(w.list("CMB_NonCylinder1")).contains("inches2"));
    EXPECT_TRUE(Items(w.list("CMB_NonCylinder2")).contains("inches"));

    // The compressible window gives the coil diameter the length units.
    TestWindow c(PanelVariant::Compressible);
    c.showTab(3);
    c.pick("CMB_Geometry", "Helical Tube");
    EXPECT_TRUE(Items(c.list("CMB_NonCylinder1")).contains("miles"));
}

TEST_F(PipePanelTest, AnnulusDerivesTheHydraulicDiameter) {
    TestWindow w;
    w.showTab(3);
    w.pick("CMB_Geometry", "Cylindrical Annulus");
    w.pick("CMB_NonCylinder2", "inches");
    w.typeAndLeave("TXT_NonCylinder1", "4");
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "");  // second box still empty
    w.typeAndLeave("TXT_NonCylinder2", "2");
    // For an annulus four times the area over the wetted perimeter reduces to outer minus inner
    // diameter, here 4 - 2 = 2. The derived text keeps its decimal point even for a whole number,
    // unlike a diameter taken from a material record.
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "2.");
    EXPECT_EQ(w.list("CMB_InnerDiameter")->currentText(), "inches");
    EXPECT_EQ(messages.count(), 0);

    // Reading the outer diameter in feet: 4 ft - 2 in = 3.83333 ft.
    w.pick("CMB_NonCylinder1", "feet");
    EXPECT_EQ(w.box("TXT_NonCylinder1")->text(), "4");
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "3.83333");
    EXPECT_EQ(w.list("CMB_InnerDiameter")->currentText(), "feet");

    // The inner pipe in feet is now wider than the outer pipe in inches.
    w.pick("CMB_NonCylinder1", "inches");
    // The inner pipe becomes 2 ft = 24 in against an outer pipe of 4 in. A unit choice can break
    // the rule as well as a typed value can, and it has its own, shorter message. The second box
    // is emptied, so the impossible pair does not remain.
    w.pick("CMB_NonCylinder2", "feet");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.");
    EXPECT_EQ(messages.last().title, GLOBAL.MessageTitle);
    EXPECT_EQ(w.box("TXT_NonCylinder2")->text(), "");

    // An outer diameter equal to the inner one is refused on leaving the second box.
    w.pick("CMB_NonCylinder2", "inches");
    // The limit itself is refused: 4 in minus 4 in would leave a hydraulic diameter of zero. Both
    // the entry and the derived value are cleared, and the focus returns to the box for a new
    // entry.
    w.typeAndLeave("TXT_NonCylinder2", "4");
    EXPECT_EQ(messages.last().text,
              "Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter. Please select an Outer "
              "Pipe inner diameter that is greater than the Inner Pipe outer diameter.");
    EXPECT_EQ(w.box("TXT_NonCylinder2")->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), w.box("TXT_NonCylinder2"));
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "");

    // Typing into a dimension box removes the derived diameter at once.
    w.typeAndLeave("TXT_NonCylinder2", "1");
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "3.");
    w.box("TXT_NonCylinder1")->setFocus();
    // Only a key is pressed and the box is not left, so no new diameter can have been computed
    // yet. The old 3 must already be gone, or it could be read together with a dimension it no
    // longer belongs to.
    QTest::keyClick(w.box("TXT_NonCylinder1"), Qt::Key_5);
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "");
}

TEST_F(PipePanelTest, DerivedDiameterUnitIsAlwaysSelected) {
    // A first-dimension unit that the diameter list does not offer is added there, so that the
    // derived diameter is never read without its unit.
    TestWindow w;
    w.showTab(3);
    w.pick("CMB_Geometry", "Cylindrical Annulus");
    // The unit system changes after the window exists, and "mm" is then put into the first list by
    // hand. That sets up the mismatch under test: a unit that can be chosen for the dimension but
    // is missing from the diameter's list.
    kaw::units::ApplyUnitSystemChoice(1);  // English only: the diameter lists lose "mm"
    w.list("CMB_NonCylinder1")->addItem("mm");
    w.pick("CMB_NonCylinder1", "mm");
    w.pick("CMB_NonCylinder2", "inches");
    w.typeAndLeave("TXT_NonCylinder1", "100");
    w.typeAndLeave("TXT_NonCylinder2", "1");
    EXPECT_EQ(w.list("CMB_InnerDiameter")->currentText(), "mm");
    // 1 inch is 25.4 mm, so 100 - 25.4 = 74.6 mm. The tolerance allows for the limited number of
    // digits in the text that is read back.
    EXPECT_NEAR(TextToSingle(w.box("TXT_InnerDiameter")->text()), 74.6f, 1e-3f);
}

TEST_F(PipePanelTest, NoncylindricalPipeUsesFourAreaOverPerimeter) {
    TestWindow w;
    w.showTab(3);
    w.pick("CMB_Geometry", "Noncylindrical Pipe");
    w.pick("CMB_NonCylinder1", "inches2");
    w.pick("CMB_NonCylinder2", "inches");
    w.typeAndLeave("TXT_NonCylinder1", "2");
    w.typeAndLeave("TXT_NonCylinder2", "8");
    // 4 x 2 / 8 = 1. The area unit has no direct counterpart among diameters, so the result takes
    // the unit of the perimeter; the mm2 and meters case below ends in meters for the same reason.
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "1.");
    EXPECT_EQ(w.list("CMB_InnerDiameter")->currentText(), "inches");
    // 1 mm2 over 4 m of perimeter: one millionth of a metre, in exponent form with five digits.
    w.pick("CMB_NonCylinder1", "mm2");
    w.pick("CMB_NonCylinder2", "meters");
    w.typeAndLeave("TXT_NonCylinder1", "1");
    w.typeAndLeave("TXT_NonCylinder2", "4");
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "1.0000E-06");
    EXPECT_EQ(w.list("CMB_InnerDiameter")->currentText(), "meters");
}

TEST_F(PipePanelTest, HelicalTubeChecksCoilAgainstTube) {
    TestWindow w;
    w.showTab(3);
    w.pick("CMB_Geometry", "Helical Tube");
    w.pick("CMB_InnerDiameter", "inches");
    w.typeAndLeave("TXT_InnerDiameter", "10");
    w.pick("CMB_NonCylinder1", "inches");
    // Coil and tube are both 10 inches. Equality is refused as well, although the message speaks
    // of a smaller coil, and the box just left is the one that is emptied.
    w.typeAndLeave("TXT_NonCylinder1", "10");
    EXPECT_EQ(messages.last().text,
              "A coil diameter less than the tube diameter is not physically meaningful. Please select a coil "
              "diameter that is larger than the tube diameter.");
    EXPECT_EQ(w.box("TXT_NonCylinder1")->text(), "");
    w.typeAndLeave("TXT_NonCylinder1", "12");
    w.typeAndLeave("TXT_InnerDiameter", "9.99");
    // Earlier steps have already shown messages, so the next check counts from here.
    const int before = messages.count();
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "9.99");
    // Reading the tube in feet makes it wider than the coil.
    w.pick("CMB_InnerDiameter", "feet");
    ASSERT_EQ(messages.count(), before + 1);
    EXPECT_EQ(messages.last().text,
              "A tube diameter greater than a coil diameter is not physically meaningful. Please select a tube "
              "diameter that is smaller than the coil diameter.");
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "");
}

TEST_F(PipePanelTest, MaterialSizeAndTypeLockTheDiameter) {
    TestWindow w;
    w.showTab(3);
    w.pick("CMB_Material", "Steel");
    // Sizes in order of first appearance, gathered over both spellings of the name.
    EXPECT_EQ(Items(w.list("CMB_Size")), (QStringList{"2\"", "4\""}));
    // Choosing a material is enough to describe a complete pipe: the first size and its first type
    // are selected without further action, and the diameter and roughness follow from that record.
    EXPECT_EQ(w.list("CMB_Size")->currentText(), "2\"");
    EXPECT_EQ(w.list("CMB_Type")->currentText(), "STD");
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "2.067");
    // While a record supplies the diameter its list holds only the record's unit, so the value
    // cannot be reread in another one.
    EXPECT_EQ(Items(w.list("CMB_InnerDiameter")), QStringList{"inches"});
    EXPECT_EQ(w.list("CMB_RoughnessType")->currentIndex(), 0);
    EXPECT_EQ(TextToSingle(w.box("TXT_Roughness")->text()), 0.00015f);
    EXPECT_EQ(w.list("CMB_RoughnessUnits")->currentText(), "feet");

    w.pick("CMB_Type", "XS");
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "1.939");
    // The type list is rebuilt for the new size, and the 4.026 comes from the record spelled
    // "steel". This checks that the lookup, and not only the name list, ignores letter case.
    w.pick("CMB_Size", "4\"");
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "4.026");

    // The database diameter refuses keys and the Edit menu's Paste.
    const int before = messages.count();
    w.box("TXT_InnerDiameter")->setFocus();
    QTest::keyClick(w.box("TXT_InnerDiameter"), Qt::Key_7);
    QTest::keyClick(w.box("TXT_InnerDiameter"), Qt::Key_Backspace);
    QTest::keyClick(w.box("TXT_InnerDiameter"), Qt::Key_Delete);
    // Each of the three keys is refused with its own message. Backspace and Delete count as well,
    // because they would change the value just as a digit would.
    EXPECT_EQ(messages.count(), before + 3);
    EXPECT_EQ(messages.last().text,
              "An Inner Diameter specified by pipe sizes and schedules cannot be modified. To input a custom diameter "
              "first select Unspecified Material.");
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "4.026");
    // A menu command sends no key press, so it has to be asked about separately. The question
    // itself shows the message when the answer is no, which accounts for the fourth one.
    EXPECT_FALSE(w.panel->AcceptsEditCommand(w.box("TXT_InnerDiameter")));
    EXPECT_EQ(messages.count(), before + 4);
    EXPECT_TRUE(w.panel->AcceptsEditCommand(w.box("TXT_Length")));

    // "(Unspecified)" frees the box, keeping the value and its unit in the full list.
    w.pick("CMB_Material", "(Unspecified)");
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "4.026");
    EXPECT_EQ(w.list("CMB_InnerDiameter")->currentText(), "inches");
    // The list held a single unit while the material was chosen; it must be filled again without
    // losing the selected "inches".
    EXPECT_GT(w.list("CMB_InnerDiameter")->count(), 1);
    EXPECT_FALSE(w.list("CMB_Size")->isEnabled());
    EXPECT_TRUE(w.panel->AcceptsEditCommand(w.box("TXT_InnerDiameter")));
    w.typeAndLeave("TXT_InnerDiameter", "3");
    EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "3");

    // Another geometry resets the material.
    w.pick("CMB_Material", "Steel");
    w.pick("CMB_Geometry", "Cylindrical Annulus");
    EXPECT_EQ(w.list("CMB_Material")->currentText(), "(Unspecified)");
    EXPECT_FALSE(w.list("CMB_Material")->isEnabled());
}

TEST_F(PipePanelTest, CustomRoughnessInAHiddenUnitIsConvertedOrKept) {
    // English units only: 0.15 mm becomes 0.005905512 inches on the incompressible window, with
    // the seven digits that Calculate reads back.
    kaw::units::ApplyUnitSystemChoice(1);
    TestWindow w;
    w.showTab(3);
    w.pick("CMB_Material", "Glass Lined");
    EXPECT_EQ(w.box("TXT_Roughness")->text(), "0.005905513");
    EXPECT_EQ(w.list("CMB_RoughnessUnits")->currentText(), "inches");
    // The diameter keeps the record's own "mm" even though the English lists do not offer it. Only
    // the roughness is converted.
    EXPECT_EQ(w.list("CMB_InnerDiameter")->currentText(), "mm");

    // The compressible window keeps 0.15 and, instead of leaving no unit, selects the record's "mm".
    TestWindow c(PanelVariant::Compressible);
    c.showTab(3);
    c.pick("CMB_Material", "Glass Lined");
    // The number is compared instead of the text, because this window writes plain number text and
    // drops the leading zero, as in ".5".
    EXPECT_EQ(TextToSingle(c.box("TXT_Roughness")->text()), 0.15f);
    EXPECT_EQ(c.list("CMB_RoughnessUnits")->currentText(), "mm");
}

TEST_F(PipePanelTest, FrictionModelsShowTheirValueBox) {
    TestWindow w;
    w.showTab(2);
    w.pick("CMB_RoughnessType", "Hydraulically Smooth");
    // A smooth pipe has zero roughness, and the value is written although the box is hidden, so
    // that whatever reads the box finds 0 and not an older entry.
    EXPECT_EQ(w.box("TXT_Roughness")->text(), "0");
    EXPECT_FALSE(w.box("TXT_Roughness")->isVisible());
    EXPECT_FALSE(w.list("CMB_RoughnessUnits")->isVisible());
    w.pick("CMB_RoughnessType", "Relative Roughness");
    // Leaving the smooth model empties the box for relative roughness and puts the focus there,
    // since a value is now needed.
    EXPECT_EQ(w.box("TXT_Roughness")->text(), "");
    EXPECT_TRUE(w.box("TXT_Roughness")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w.box("TXT_Roughness"));
    w.pick("CMB_RoughnessType", "Hydraulically Smooth");
    w.pick("CMB_RoughnessType", "Hazen-Williams Factor");
    // Coming from the smooth model, the 0 stays for the Hazen-Williams factor, where it is not
    // acceptable. Passing through the box with Tab is enough to have it checked, even though
    // nothing was typed.
    EXPECT_EQ(w.box("TXT_Roughness")->text(), "0");
    w.box("TXT_Roughness")->setFocus();
    w.leave();
    EXPECT_EQ(messages.last().text,
              "Negative or zero Hazen-Williams factors factor values are not accepted. Please enter a new "
              "Hazen-Williams factor that has a positive value.");
    EXPECT_EQ(w.box("TXT_Roughness")->text(), "");

    // Steel under the explicit friction factor: the material's roughness brings absolute roughness back.
    w.pick("CMB_RoughnessType", "Explicit Friction Factor");
    w.showTab(3);
    w.pick("CMB_Material", "Steel");
    EXPECT_EQ(w.list("CMB_RoughnessType")->currentText(), "Absolute Roughness");
    EXPECT_EQ(w.list("CMB_RoughnessUnits")->currentText(), "feet");

    // The compressible window never hides the value box.
    TestWindow c(PanelVariant::Compressible);
    c.showTab(2);
    c.pick("CMB_RoughnessType", "Hydraulically Smooth");
    EXPECT_TRUE(c.box("TXT_Roughness")->isVisible());
    // No unit is selected in this window, because the value box stays visible but the smooth model
    // has no use for one.
    EXPECT_EQ(c.list("CMB_RoughnessUnits")->currentIndex(), -1);
}

TEST_F(PipePanelTest, RefusedEntriesShowTheirMessages) {
    // One refused entry: where it is typed, which geometry and friction model lead there, and what
    // must remain. An entry with a minus sign keeps its digits, as "-2" leaves "2"; zero, text
    // that is no number and values out of range leave the box empty.
    struct Case {
        int tab;
        const char* geometry;  // nullptr: cylindrical pipe
        const char* friction;  // nullptr: absolute roughness
        const char* box;
        const char* typed;
        const char* message;
        const char* left;  // text left in the box
    };
    // "1e40" and "1e39" are ordinary double values but exceed the largest single-precision number,
    // about 3.4e38, so they are refused as not being real numbers. "abc" is treated differently:
    // it gets the message for nonpositive values.
    const Case cases[] = {
        {3, nullptr, nullptr, "TXT_InnerDiameter", "-2",
         "Negative or zero pipe diameters are not physically meaningful. Please select a pipe diameter that has a "
         "positive value.",
         "2"},
        {3, nullptr, nullptr, "TXT_InnerDiameter", "0",
         "Negative or zero pipe diameters are not physically meaningful. Please select a pipe diameter that has a "
         "positive value.",
         ""},
        {3, nullptr, nullptr, "TXT_InnerDiameter", "1e999",
         "Only real numbers are allowed for pipe diameters. Please enter a new pipe diameters.", ""},
        {3, "Cylindrical Annulus", nullptr, "TXT_NonCylinder1", "-3",
         "Nonpositive pipe diameters are not physically meaningful. Please select a pipe diameter that has a positive "
         "value.",
         "3"},
        {3, "Noncylindrical Pipe", nullptr, "TXT_NonCylinder1", "abc",
         "Nonpositive pipe areas are not physically meaningful. Please select a pipe area that has a positive value.",
         ""},
        {3, "Helical Tube", nullptr, "TXT_NonCylinder1", "-0.5",
         "Nonpositive coil diameters are not physically meaningful. Please select a coil diameter that has a positive "
         "value.",
         "0.5"},
        {3, "Noncylindrical Pipe", nullptr, "TXT_NonCylinder2", "-8",
         "Negative or zero pipe diameters are not physically meaningful. Please select a pipe diameter that has a "
         "positive value.",
         "8"},
        {2, nullptr, nullptr, "TXT_Roughness", "-0.002",
         "Negative roughness values are not physically meaningful. Please select a new roughness value.", "0.002"},
        {2, nullptr, "Explicit Friction Factor", "TXT_Roughness", "0",
         "Negative or zero friction factor values are not accepted. Please enter a new friction factor that has a "
         "positive value.",
         ""},
        {2, nullptr, "Hazen-Williams Factor", "TXT_Roughness", "-120",
         "Negative or zero Hazen-Williams factors factor values are not accepted. Please enter a new Hazen-Williams "
         "factor that has a positive value.",
         "120"},
        {4, nullptr, nullptr, "TXT_Length", "-25",
         "Negative or zero pipe lengths are not physically meaningful. Please select a pipe length that has a "
         "positive value.",
         "25"},
        {4, nullptr, nullptr, "TXT_Length", "1e40",
         "Only real numbers are allowed for pipe lengths. Please enter a new pipe length.", ""},
        {4, nullptr, nullptr, "TXT_TotalLosses", "-1.5",
         "Negative loss factor values are not physically meaningful. Please select a loss factor that has a positive "
         "value.",
         "1.5"},
        {4, nullptr, nullptr, "TXT_TotalLosses", "1e39",
         "Only real numbers are allowed for loss factor values. Please enter a new loss factor.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        // A new window for each row keeps the geometry, friction model and leftover text of one
        // case out of the next.
        TestWindow w;
        w.showTab(c.tab);
        if (c.geometry) w.pick("CMB_Geometry", c.geometry);
        if (c.friction) w.pick("CMB_RoughnessType", c.friction);
        // Cleared after the setup choices, so the message and the beep counted below can only come
        // from the typed entry.
        messages.clear();
        w.typeAndLeave(c.box, c.typed);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_EQ(messages.last().title, GLOBAL.MessageTitle);
        EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
        EXPECT_EQ(messages.beeps(), 1);
        EXPECT_EQ(w.box(c.box)->text(), c.left);
        EXPECT_EQ(QApplication::focusWidget(), w.box(c.box));
        // What remains is selected, so the next keystroke replaces it.
        EXPECT_EQ(w.box(c.box)->selectedText(), c.left);
    }
}

TEST_F(PipePanelTest, AcceptedEntriesAndEmptyBoxesShowNothing) {
    TestWindow w;
    w.showTab(4);
    // Zero is a valid loss total, a pipe without fittings, whereas a zero length or diameter is
    // refused.
    w.typeAndLeave("TXT_TotalLosses", "0");
    w.typeAndLeave("TXT_Length", " 12.50 ");
    EXPECT_EQ(w.box("TXT_Length")->text(), "12.50");  // incompressible: trimmed, kept as typed
    // An empty box is not an error on leaving; the value may simply not have been entered yet.
    w.type("TXT_Length", "");
    w.leave();
    EXPECT_EQ(messages.count(), 0);

    TestWindow c(PanelVariant::Compressible);
    c.showTab(4);
    c.typeAndLeave("TXT_Length", " 12.50 ");
    EXPECT_EQ(c.box("TXT_Length")->text(), "12.5");  // compressible: plain number text
    c.showTab(3);
    c.typeAndLeave("TXT_InnerDiameter", "0.50");
    EXPECT_EQ(c.box("TXT_InnerDiameter")->text(), ".5");
}

TEST_F(PipePanelTest, DiameterChangeOffersToUpdateFittings) {
    TestWindow w;
    w.showTab(3);
    // The question about fittings depends on recorded fitting data, not on the change alone. With
    // none recorded the new diameter is taken silently, and having one enables the fittings
    // button.
    w.typeAndLeave("TXT_InnerDiameter", "2");
    EXPECT_EQ(messages.count(), 0);  // no fittings recorded: nothing asked
    EXPECT_FALSE(w.panel->DiameterChanged());
    EXPECT_TRUE(w.child<QPushButton>("BTN_Losses")->isEnabled());

    w.panel->TakeFittingsFromDialog(" 2.35 ", "fittings");
    EXPECT_EQ(w.box("TXT_TotalLosses")->text(), "2.35");
    // The answer must be queued before the box is left, because the question is asked while the
    // Tab key is still being handled. Yes opens the fittings through the hook, which the counter
    // shows.
    messages.queueAnswer(kaw::platform::AnswerYes);
    w.typeAndLeave("TXT_InnerDiameter", "3");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              "Detailed additional loss values currently exist that are based on the previous diameter. Do you wish "
              "to update those losses?");
    EXPECT_EQ(w.fittingsOpened, 1);
    // The dialog's labels: a 2 inch pipe has an area of 3.141593 square inches and 1/6 ft.
    w.typeAndLeave("TXT_InnerDiameter", "2");
    // The area text is a number, a blank and the unit, so section(' ', 0, 0) cuts out the number:
    // pi / 4 x 2 x 2 = 3.141593. The diameter comes in feet without a unit: 2 x 0.08333333 is
    // about 0.1666667.
    const FlowAreaTexts t = w.panel->FlowAreaForFittings();
    EXPECT_TRUE(t.baseArea.endsWith(" Sq. inches")) << t.baseArea.toStdString();
    EXPECT_NEAR(TextToSingle(t.baseArea.section(' ', 0, 0)), 3.141593f, 1e-3f);
    EXPECT_FLOAT_EQ(TextToSingle(t.diameterFeet), 2.0f * 0.08333333f);
    // Emptying the box disables the fittings button.
    w.type("TXT_InnerDiameter", "");
    EXPECT_FALSE(w.child<QPushButton>("BTN_Losses")->isEnabled());
}

TEST_F(PipePanelTest, CompressibleTotalAsksBeforeDiscardingFittings) {
    TestWindow c(PanelVariant::Compressible);
    c.panel->TakeFittingsFromDialog("2.35", "fittings");
    EXPECT_EQ(messages.count(), 0);
    // The first keystroke asks; Cancel brings the dialog's total back and keeps the fittings.
    QLineEdit* total = c.box("TXT_TotalLosses");
    total->setFocus();
    // The cursor goes to the end without a selection, so the key is appended to "2.35" and does
    // not replace it.
    total->end(false);
    messages.queueAnswer(kaw::platform::AnswerCancel);
    QTest::keyClick(total, Qt::Key_5);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Detailed fitting data currently exists. Do you want to discard those values?");
    EXPECT_EQ(messages.last().buttons, kaw::platform::Buttons::OkCancel);
    // The typed 5 had made "2.355"; Cancel has to undo the text as well as keep the fittings, or
    // the total would no longer match its parts.
    EXPECT_EQ(total->text(), "2.35");
    EXPECT_EQ(c.panel->CurrentLossInputString(), "fittings");
    // OK keeps the typed text and forgets the fittings; further typing asks nothing.
    total->end(false);
    messages.queueAnswer(kaw::platform::AnswerOk);
    QTest::keyClick(total, Qt::Key_5);
    QTest::keyClick(total, Qt::Key_1);
    // Two keys add only one question to the first one. Once OK has discarded the fittings there is
    // nothing left to protect, so the second key goes straight into the text.
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(total->text(), "2.3551");
    EXPECT_TRUE(c.panel->CurrentLossInputString().isEmpty());
    EXPECT_TRUE(c.panel->TotalLossesTag().isEmpty());
}

TEST_F(PipePanelTest, MaterialEditorRestoresACustomChoice) {
    TestWindow w;
    w.showTab(3);
    w.pick("CMB_Material", "Glass Lined");
    w.pick("CMB_Size", "50");
    // The editor removes the chosen size: the material stays, the size message names it.
    w.editMaterials = [](std::vector<kaw::fluids::MaterialRecord>& list) { list.pop_back(); };
    w.panel->MNU_EditMaterials_Click();
    EXPECT_EQ(w.list("CMB_Material")->currentText(), "Glass Lined");
    EXPECT_EQ(messages.last().text, "Previously specified custom material size 'Glass Lined 50' is no longer in the database.");
    // Now the editor removes the material.
    w.editMaterials = [](std::vector<kaw::fluids::MaterialRecord>& list) { list.pop_back(); };
    w.panel->MNU_EditMaterials_Click();
    EXPECT_EQ(messages.last().text, "Previously specified custom material ' Glass Lined ' is no longer in the database.");
    EXPECT_EQ(w.list("CMB_Material")->currentText(), "(Unspecified)");
    EXPECT_EQ(Items(w.list("CMB_Material")), (QStringList{"(Unspecified)", "Steel"}));
}

TEST_F(PipePanelTest, MaterialEditorKeepsAChoiceThatStillExists) {
    for (PanelVariant variant : {PanelVariant::Incompressible, PanelVariant::Compressible}) {
        SCOPED_TRACE(variant == PanelVariant::Compressible ? "compressible" : "incompressible");
        TestWindow w(variant);
        w.showTab(3);
        w.pick("CMB_Material", "Steel");
        w.pick("CMB_Size", "4\"");
        w.pick("CMB_Type", "STD");
        ASSERT_EQ(w.box("TXT_InnerDiameter")->text(), "4.026");
        // The record's roughness is 0.00015. A different value entered by hand shows whether the
        // editor's reload merely selects the material again, which would bring the record's value
        // back.
        w.typeAndLeave("TXT_Roughness", "0.0002");
        // Read back from the box because the two windows may write the same number differently.
        const QString roughness = w.box("TXT_Roughness")->text();
        // With fittings recorded, even a passing change of the diameter during the reload would
        // raise the question, so the silence checked below proves that the pipe was restored
        // without one.
        w.panel->TakeFittingsFromDialog("1.5", " 240101");
        messages.clear();
        // Nothing edited: the same pipe, no question about the fittings.
        w.editMaterials = [](std::vector<kaw::fluids::MaterialRecord>&) {};
        w.panel->MNU_EditMaterials_Click();
        EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
        EXPECT_EQ(w.fittingsOpened, 0);
        EXPECT_EQ(w.list("CMB_Size")->currentText(), "4\"");
        EXPECT_EQ(w.list("CMB_Type")->currentText(), "STD");
        EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "4.026");
        EXPECT_EQ(w.box("TXT_Roughness")->text(), roughness);
        EXPECT_TRUE(w.panel->DatabaseDiameterLocked());
        // The sizes must be listed once each after the second filling, not added to the earlier
        // entries.
        EXPECT_EQ(Items(w.list("CMB_Size")), (QStringList{"2\"", "4\""}));

        // The chosen entry itself edited: its new bore describes the pipe, and the fittings based
        // on the old one are asked about.
        w.editMaterials = [](std::vector<kaw::fluids::MaterialRecord>& list) { list[3].Diameter = 4.0f; };
        w.panel->MNU_EditMaterials_Click();
        EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "4");
        EXPECT_EQ(w.list("CMB_Type")->currentText(), "STD");
        // Exactly one question: the unedited pass before this showed none, and refilling the lists
        // must not ask again for each control it sets.
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.startsWith("Detailed additional loss values currently exist"));
    }
}

TEST_F(PipePanelTest, TheModelReadsThePanelControls) {
    TestWindow w;
    w.showTab(3);
    w.pick("CMB_Material", "Steel");
    w.showTab(4);
    w.typeAndLeave("TXT_Length", "100");
    w.typeAndLeave("TXT_TotalLosses", "1.5");
    EXPECT_EQ(w.panel->ControlText("TXT_InnerDiameter"), "2.067");
    EXPECT_EQ(w.panel->ControlText("CMB_InnerDiameter"), "inches");
    EXPECT_EQ(w.panel->ControlText("CMB_Material"), "Steel");
    // No length unit was chosen here; "feet" is the selection left by the start-up filling.
    EXPECT_EQ(w.panel->ControlText("CMB_Length"), "feet");
    EXPECT_EQ(w.panel->ControlText("TXT_Length"), "100");
    EXPECT_EQ(w.panel->ControlText("TXT_TotalLosses"), "1.5");
    EXPECT_EQ(w.panel->ControlListIndex("CMB_RoughnessType"), 0);
    EXPECT_EQ(w.panel->ControlListIndex("CMB_Geometry"), kCylindricalPipe);
    // An unknown name gives empty text and no error, even though the window does contain a box
    // with that name.
    EXPECT_EQ(w.panel->ControlText("TXT_Other"), "");  // not a panel control
    EXPECT_GT(w.resets, 0);
}

TEST_F(PipePanelTest, CommaLocaleReadsBackTheSameValues) {
    // A default-constructed QLocale takes the default in force at this moment, so it has to be
    // made before setDefault() in order to bring the old one back at the end.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The program formats and reads numbers with its own stored separators, which do not follow
    // QLocale by themselves. The fixture has just set them to a point, so they must be read again.
    kaw::shell::GetLocaleSeparators();
    ASSERT_EQ(GLOBAL.DecimalSeparator, ",");
    {
        // Both windows live in an inner block and are destroyed before the locale is put back, so
        // none of their handlers runs with mixed separators.
        TestWindow w;
        w.showTab(3);
        w.pick("CMB_Material", "Steel");
        EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "2,067");
        // The comma text must give exactly the same single-precision number, without a tolerance.
        // If the comma were taken for a thousands separator the result would be 2067.
        EXPECT_EQ(TextToSingle(w.panel->ControlText("TXT_InnerDiameter")), 2.067f);
        EXPECT_EQ(TextToSingle(w.box("TXT_Roughness")->text()), 0.00015f);
        EXPECT_EQ(TextToSingle(w.panel->FlowAreaForFittings().diameterFeet), 2.067f * 0.08333333f);

        w.pick("CMB_Geometry", "Cylindrical Annulus");
        w.pick("CMB_NonCylinder1", "inches");
        w.pick("CMB_NonCylinder2", "inches");
        w.typeAndLeave("TXT_NonCylinder1", "4,5");
        w.typeAndLeave("TXT_NonCylinder2", "2");
        // 4,5 - 2 = 2,5: derived values are written with the comma too, so they can be read back
        // like typed ones.
        EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "2,5");
        EXPECT_EQ(TextToSingle(w.box("TXT_InnerDiameter")->text()), 2.5f);
        w.typeAndLeave("TXT_NonCylinder2", "-0,5");
        // Removing the minus sign from a refused entry must leave the decimal comma in place.
        EXPECT_EQ(w.box("TXT_NonCylinder2")->text(), "0,5");

        TestWindow c(PanelVariant::Compressible);
        c.showTab(4);
        c.typeAndLeave("TXT_Length", "0,25");
        // The compressible form without the leading zero also applies here, and the text starting
        // with a comma must still read as 0.25.
        EXPECT_EQ(c.box("TXT_Length")->text(), ",25");
        EXPECT_EQ(kaw::shell::TextToDouble(c.box("TXT_Length")->text()), 0.25);
    }
    QLocale::setDefault(previous);
    // Needed after setDefault(), because the stored separators would otherwise stay at the German
    // ones.
    kaw::shell::GetLocaleSeparators();
}

TEST_F(PipePanelTest, Screenshot) {
    TestWindow w;
    w.showTab(3);
    w.pick("CMB_Material", "Steel");
    const QString dir = qEnvironmentVariable("KAW_SCREENSHOT_DIR", QDir::tempPath());
    // QPixmap::save() does not create missing folders, so the directory is made first.
    QDir().mkpath(dir);
    EXPECT_TRUE(w.window->grab().save(QDir(dir).filePath("pipe_panel_material.png")));
    w.pick("CMB_Geometry", "Cylindrical Annulus");
    // The second list has a unit without any choice being made, so the two typed values below
    // already give a derived diameter.
    EXPECT_EQ(w.list("CMB_NonCylinder2")->currentText(), "inches");
    w.typeAndLeave("TXT_NonCylinder1", "4");
    w.typeAndLeave("TXT_NonCylinder2", "2");
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_TRUE(w.window->grab().save(QDir(dir).filePath("pipe_panel_annulus.png")));
}

TEST_F(PipePanelTest, StartUpFillSelectsEveryUnit) {
    TestWindow w;
    // Nothing is chosen in this test, so the selections come from the start-up filling alone. A
    // list without one would leave its box's number without a unit.
    for (const char* name : {"CMB_Length", "CMB_NonCylinder2", "CMB_InnerDiameter", "CMB_RoughnessUnits"})
        EXPECT_FALSE(w.list(name)->currentText().isEmpty()) << name;
}

// A project's pipe put into the panel of either window: the type after the size, the friction
// model, roughness and diameter after the material's type (so the saved ones stand over the
// material's), a non-cylindrical dimension only when it holds more than blanks; then read back. "(Unspecified)" in any letter case leaves the material lists alone.
TEST_F(PipePanelTest, AProjectsPipeGoesIntoEitherPanelInTheFilesOrder) {
    for (const PanelVariant variant : {PanelVariant::Incompressible, PanelVariant::Compressible}) {
        SCOPED_TRACE(variant == PanelVariant::Compressible ? "compressible" : "incompressible");
        TestWindow w(variant);
        // A value already in the box shows what blanks in the project do: the "  " below must
        // leave this 7 alone, where simply copying the field would erase it.
        w.box("TXT_NonCylinder1")->setText("7");
        PipePanelFields f;
        f.frictionModel = 1;
        f.roughness = {"0.002", "inches"};
        f.geometry = kCylindricalPipe;
        f.material = "Steel";
        f.size = "2\"";
        f.type = "XS";
        // The XS record has 1.939, so 1.95 can only survive if the saved diameter is written after
        // the type has filled in its own. The friction model works the same way, since choosing
        // the material selects absolute roughness, index 0.
        f.innerDiameter = {"1.95", "inches"};
        f.nonCylinder1 = {"  ", "inches"};
        f.nonCylinder2 = {"2.5", "inches"};
        f.length = {"300", "meters"};
        w.panel->ApplyProjectFields(f);
        EXPECT_EQ(w.list("CMB_Material")->currentText(), "Steel");
        EXPECT_EQ(w.list("CMB_Size")->currentText(), "2\"");
        EXPECT_EQ(w.list("CMB_Type")->currentText(), "XS");
        EXPECT_EQ(w.box("TXT_InnerDiameter")->text(), "1.95");
        EXPECT_EQ(w.list("CMB_RoughnessType")->currentIndex(), 1) << "the file's friction model, not the material's";
        EXPECT_EQ(w.box("TXT_Roughness")->text(), "0.002");
        EXPECT_EQ(w.box("TXT_NonCylinder1")->text(), "7");
        EXPECT_EQ(w.box("TXT_NonCylinder2")->text(), "2.5");
        EXPECT_EQ(w.box("TXT_Length")->text(), "300");
        EXPECT_EQ(w.list("CMB_Length")->currentText(), "meters");

        // The fields come from the controls and not from what was put in: nonCylinder1 returns the
        // 7 that was kept and not the blanks that were applied.
        const PipePanelFields back = w.panel->ProjectFields();
        EXPECT_EQ(back.frictionModel, 1);
        EXPECT_EQ(back.roughness, (ProjectValue{"0.002", "inches"}));
        EXPECT_EQ(back.material, "Steel");
        EXPECT_EQ(back.type, "XS");
        EXPECT_EQ(back.innerDiameter, (ProjectValue{"1.95", "inches"}));
        EXPECT_EQ(back.nonCylinder1.value, "7");
        EXPECT_EQ(back.length, (ProjectValue{"300", "meters"}));

        // Size and type are changed to values that do exist for Steel. If the unspecified material
        // did not stop them from being applied, the lists would move to 4" STD and not stay at 2"
        // XS.
        f.material = "(UNSPECIFIED)";
        f.size = "4\"";
        f.type = "STD";
        w.panel->ApplyProjectFields(f);
        EXPECT_EQ(w.list("CMB_Material")->currentText(), "Steel");
        EXPECT_EQ(w.list("CMB_Size")->currentText(), "2\"");
        EXPECT_EQ(w.list("CMB_Type")->currentText(), "XS");
    }
}
