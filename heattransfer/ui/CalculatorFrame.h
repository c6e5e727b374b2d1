#pragma once
// The frame every heat-transfer calculator window is built on: the geometry options with their
// correlation list and pictures, the fluid list, the temperature, pressure and property inputs
// with their unit lists, the Prandtl and Reynolds (or Grashof) groups, the results with the
// 100-row sweep grid, and the Calculate, Graph, Print, Help and Return buttons.
//
// A calculator derives from the frame, passes its Traits, builds its own parts in its constructor
// and calls Form_Load() last:
//
//     ZORO_ForConEx::ZORO_ForConEx() : CalculatorFrame(ExternalTraits()) {
//         AddGeometryOption("FlatPlate", "Flat plate", {"Laminar, ...", ...});
//         const InputRow rho = AddInputRow("DensityLabel", "Density", "InputDensity", "DensityUnits",
//                                          DensityUnits());
//         BindInputBox(rho.box, rho.units, {"Invalid density value, ...", "INPUT ERROR", help,
//                                           &HT.FluidDensityValue});
//         SetTabOrder({...});
//         Form_Load();
//     }
//
// An input box keeps a working value in its working unit: the number typed × the factor of the
// unit shown beside it (temperatures by formula), or empty; a box may store the number as it is
// rewritten instead (InputSpec::storesShown). Leaving a box validates it (a number
// greater than zero, else the box's message titled "INPUT ERROR", the text kept and the focus
// back), rewrites it in "0.000E+00", recomputes the groups and re-decides Calculate. Choosing a
// unit re-reads the typed number in the new unit; the text is not converted. Every change blanks
// the results. Enter moves to the next tabIndex (a label stops it); F1 released shows the
// control's help.
#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/InputUnits.h"
#include "heattransfer/ui/HeatTransferWindows.h"
#include "heattransfer/ui/ReportLayout.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <span>
#include <vector>

class QCloseEvent;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;

namespace kaw::platform {
class ComboBox;
class Grid;
}  // namespace kaw::platform

namespace kaw::heattransfer {

class CalculatorFrame : public QWidget {
    Q_OBJECT
public:
    struct Traits {
        Calculator kind = Calculator::Condensation;
        QString windowName;         // "ZORO_Condensation"
        QString caption;            // "ZORO Condensation"
        QString correlationPrefix;  // "Condensation: "
        QString propertiesCaption = QStringLiteral("Fluid and Properties Input");
        QString calcCaption = QStringLiteral("Calculate &Nu and h");
        QString printCaption = QStringLiteral("&Print Results");
        QString returnName = QStringLiteral("Exit");  // internal flow: "ReturnButton"
        bool closeUnloads = false;                    // closing unloads the window (the graph goes with it)
        QString gridName = QStringLiteral("FreeConvGrid");
        QString abscissaHeading = QStringLiteral("     Re");
        QString groupLabelName = QStringLiteral("LabelRe");
        QString groupLabelCaption = QStringLiteral("Reynolds Number ");
        QString groupValueName = QStringLiteral("InputReynolds");
        QString temperaturesCaption = QStringLiteral("Temperature");
        QString fluidTemperatureCaption = QStringLiteral("Fluid");
        // The printout's output table: its first-column heading, the columns of the second heading
        // line (abscissa, Nu and unit of each half) and its introduction.
        QString tableAbscissaHeading = QStringLiteral("   Re");
        std::array<int, 6> tableHeadingColumns = {5, 20, 33, 56, 71, 84};
        QString tableIntroduction = QStringLiteral("The following are the Re, Nu and h values displayed in the graph:");
        QStringList fluids;
        int fluidAtLoad = 1;
        int geometryImageCount = 0;
        QString HeatTransferBlock::*instructions = &HeatTransferBlock::MenuInstructions;
    };

    // One input: its caption label, its box and its unit list (shared lists appear in several rows).
    struct InputRow {
        QLabel* label = nullptr;
        QLineEdit* box = nullptr;
        platform::ComboBox* units = nullptr;
    };

    // What a box needs beyond its unit list.
    struct InputSpec {
        InputSpec(QString invalid = {}, QString boxTitle = QStringLiteral("INPUT ERROR"), QString helpText = {},
                  Variant* sharedValue = nullptr, bool isDifference = false)
            : invalidMessage(std::move(invalid)), title(std::move(boxTitle)), help(std::move(helpText)), shared(sharedValue),
              difference(isDifference) {}
        QString invalidMessage;  // shown for text that is not a number > 0
        QString title;           // of that message: "INPUT ERROR" (temperature boxes: "Input Error")
        QString help;            // help text; "%1" is the unit list's text
        Variant* shared;         // a block value the box keeps current (FluidDensityValue, ...)
        bool difference;         // a temperature difference: factor, no offset
        bool storesShown = false;  // stores the number as rewritten ("0.000E+00"), not as typed
    };

    ~CalculatorFrame() override;

    const Traits& traits() const { return traits_; }
    Calculator Kind() const { return traits_.kind; }

    // The working value of a box (empty, or the number in the working unit) and a list's factor.
    const Variant& Working(QLineEdit* box) const;
    bool HasValue(QLineEdit* box) const { return !Working(box).IsEmpty(); }
    double Value(QLineEdit* box) const { return Working(box).Number(); }
    void SetWorking(QLineEdit* box, const Variant& value);
    double UnitFactor(platform::ComboBox* list) const;

    // Common controls (objectNames as the members' names).
    QGroupBox* GeometryFrame = nullptr;
    QList<QLabel*> GeometryImage;
    platform::ComboBox* HTCoefficientList = nullptr;
    QPushButton* ShowButton = nullptr;
    QLabel* CharacteristicLengthLabel = nullptr;
    QLineEdit* InputCharLength = nullptr;
    platform::ComboBox* CharLenghtUnitsConverter = nullptr;
    QGroupBox* FreeConFrame = nullptr;
    QLabel* FluidLabel = nullptr;
    platform::ComboBox* FluidOptions = nullptr;
    QPushButton* CalculatePropertiesButton = nullptr;
    QLabel* TemperaturesLabel = nullptr;
    QLabel* WallTemperatureLabel = nullptr;
    QLabel* FluidTemperatureLabel = nullptr;
    QLineEdit* InputWallTemperature = nullptr;
    QLineEdit* InputFluidTemperature = nullptr;
    platform::ComboBox* TemperatureUnitsConverter = nullptr;
    QLabel* PressureLabel = nullptr;
    QLineEdit* InputPressure = nullptr;
    platform::ComboBox* PressureUnitsConverter = nullptr;
    QLabel* PrLabel = nullptr;
    QLabel* InputPrandtl = nullptr;
    QLabel* GroupLabel = nullptr;  // LabelRe (free convection: GrLabel)
    QLabel* GroupValue = nullptr;  // InputReynolds (free convection: InputGrashof)
    QGroupBox* ResultsFrame = nullptr;
    QLabel* NusseltNoLabel = nullptr;
    QLabel* NusseltValue = nullptr;
    QLabel* HTCoeffLabel = nullptr;
    QLabel* HTCoeffValue = nullptr;
    platform::ComboBox* HUnitsConversion = nullptr;
    platform::Grid* ResultsGrid = nullptr;  // FreeConvGrid (free convection: GRD_FreeConv)
    QPushButton* CalcButton = nullptr;
    QPushButton* GraphResultsButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QPushButton* ReturnButton = nullptr;  // Exit (internal flow: ReturnButton)

    // Window variables the printout reads.
    QString ReferenceText;
    QString GeometryNoteLabel1, GeometryNoteLabel2;
    Variant GeometryNoteValue1, GeometryNoteValue2;

    // The handlers of the frame, as the controls run them.
    void GeometryOption_Click(QRadioButton* option);
    void HTCoefficientList_Click();
    void ShowButton_Click();
    void HelpButton_Click();
    void GraphResultsButton_Click();
    void PrintButton_Click();
    void Exit_Click();
    virtual void InputBox_LostFocus(QLineEdit* box);
    virtual void UnitList_Click(platform::ComboBox* list);
    void HUnitsConversion_Click();

    // The calculator's own steps.
    virtual void CalcButton_Click() = 0;
    virtual void CalculatePropertiesButton_Click() = 0;
    // Enables CalcButton exactly when the chosen correlation has all its inputs.
    virtual void UpdateCalcButton() = 0;
    // The chosen correlation (its list text): show its picture, set ReferenceText from the
    // reference heading (ReferenceHeading) and set the characteristic length's caption.
    virtual void ApplyCorrelation(const QString& title) = 0;

    // Optional steps; the defaults do the common work.
    // Recomputes the groups after box changed (null: a unit change); default: Prandtl from the
    // boxes given to SetPrandtlInputs and Reynolds from those given to SetReynoldsInputs.
    virtual void RecomputeGroups(QLineEdit* changed);
    virtual void FluidOptions_Click();
    virtual void SetPropertyInputLocks() {}
    virtual void ClearPropertyInputs();
    virtual QString FluidHelpText() const;
    // The help of an input box at the moment of the key; default: the box's help text with "%1"
    // replaced by the text of its unit list.
    virtual QString InputHelpText(QLineEdit* box) const;
    // The calculator's lines of the printout (caption at column 5, value at 35); the defaults
    // are the forced-convection lines.
    virtual ReportLines GeometryLines() const;
    virtual ReportLines TemperatureLines() const;
    virtual ReportLines PropertyLines() const;
    // Where the focus goes after a correlation was chosen; default: the characteristic length.
    virtual QWidget* FocusAfterCorrelation() const;

    // A box's text that is not a number greater than zero (within single precision): its message,
    // and the focus back in the box; true when it was refused.
    bool RefuseInvalidEntry(QLineEdit* box);

    // Blanks the results that depend on the inputs: the Nu and h labels, the grid, the graph and
    // print buttons.
    void ClearResults();
    // Blanks rows 1..100 of the grid; disables GraphResultsButton and PrintButton.
    void ClearResultsGrid();
    // After a successful calculation: Nu and h of the user's point, the 100 rows from the graph
    // arrays, the graph and print buttons enabled.
    void ShowResults();
    // The picture of GeometryImage element index: an SVG drawing (a resource such as
    // ":/images/heattransfer/annulus.svg"), drawn at the element's size.
    void SetGeometryImage(int index, const QString& svgResource);
    // The heading of a correlation's reference text: the list text, CR LF CR LF and the citation
    // of source book 0..4.
    QString ReferenceHeading(int book) const;

    // The input boxes in their rows, as bound.
    QList<QLineEdit*> InputBoxes() const { return boxOrder_; }
    QList<QLineEdit*> PropertyBoxes() const { return propertyBoxes_; }
    // The unit list a box was bound to, and the caption label of a row's box.
    platform::ComboBox* UnitListOf(QLineEdit* box) const;
    QLabel* RowLabelOf(QLineEdit* box) const { return rowLabels_.value(box); }
    // A box's text followed by " (" + its unit + ")", as the printout shows a value.
    QString TextWithUnit(QLineEdit* box) const;
    // The geometry options in the order added.
    QList<QRadioButton*> GeometryOptions() const { return options_; }

protected:
    explicit CalculatorFrame(Traits traits, QWidget* parent = nullptr);

    // Building, in the subclass's constructor.
    QRadioButton* AddGeometryOption(const QString& name, const QString& caption, const QStringList& correlations,
                                    std::function<void()> afterClick = {});
    // A property row in the properties frame. A list name already bound shares that list.
    InputRow AddInputRow(const QString& labelName, const QString& caption, const QString& boxName,
                         const QString& listName, std::span<const InputUnit> units, bool property = true);
    // Fills the list with the units and makes its Click re-read its boxes (byPosition: the factor
    // by position rather than by text).
    platform::ComboBox* BindUnitList(platform::ComboBox* list, std::span<const InputUnit> units, bool byPosition = false);
    void BindInputBox(QLineEdit* box, platform::ComboBox* list, InputSpec spec);
    // New refusal message and help text of a bound box whose caption changed (an empty text keeps
    // the old one).
    void SetInputTexts(QLineEdit* box, const QString& invalidMessage, const QString& help);
    void SetPrandtlInputs(QLineEdit* conductivity, QLineEdit* specificHeat, QLineEdit* viscosity);
    void SetReynoldsInputs(QLineEdit* density, QLineEdit* velocity, QLineEdit* length, QLineEdit* viscosity);
    // The captions the characteristic length takes besides its first: its label keeps the room of
    // the largest of them (word-wrapped: the widest it chooses, and the height the longest needs at
    // that width), so that a correlation's caption moves nothing beside or below it.
    void ReserveLengthCaptions(const QStringList& captions);
    // tabIndex 0..n-1 in this order, and the Tab order with it.
    void SetTabOrder(const QList<QWidget*>& order);
    // The layouts the subclass may add to: the property grid (label, box, list) and the column
    // under the properties frame.
    QGridLayout* PropertyLayout() const { return propertyLayout_; }
    QGridLayout* GeometryLayout() const { return geometryLayout_; }
    // Load: fills and selects the lists, blanks the results, lays out the grid. Call it last.
    void Form_Load();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Binding {
        platform::ComboBox* list = nullptr;
        InputSpec spec;
        Variant value;
    };
    struct UnitBinding {
        std::vector<InputUnit> units;
        bool byPosition = false;
        double factor = 1;
        double offset = 0;
    };
    void Build();
    void RereadBox(QLineEdit* box);
    void ShowControlHelp(QWidget* control, const QString& text);
    void ShowGroup(QLabel* label, Variant& shared, bool known, double value);
    void SizeResultsGrid();

    Traits traits_;
    QHash<QLineEdit*, Binding> bindings_;
    QHash<platform::ComboBox*, UnitBinding> unitLists_;
    QHash<QString, platform::ComboBox*> listsByName_;
    QHash<QLineEdit*, QLabel*> rowLabels_;
    QList<QLineEdit*> boxOrder_;
    QList<QLineEdit*> propertyBoxes_;
    QList<QRadioButton*> options_;
    QHash<QRadioButton*, QStringList> correlations_;
    QList<QObject*> focusHooks_;
    QGridLayout* propertyLayout_ = nullptr;
    QGridLayout* geometryLayout_ = nullptr;
    QGridLayout* optionLayout_ = nullptr;
    int propertyRows_ = 0;
    QLineEdit* prK_ = nullptr;
    QLineEdit* prCp_ = nullptr;
    QLineEdit* prMu_ = nullptr;
    QLineEdit* reRho_ = nullptr;
    QLineEdit* reV_ = nullptr;
    QLineEdit* reL_ = nullptr;
    QLineEdit* reMu_ = nullptr;
    bool loaded_ = false;
};

}  // namespace kaw::heattransfer
