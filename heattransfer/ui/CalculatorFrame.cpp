/*
 * Builds and runs the window shared by the heat transfer coefficient calculators, which differ by
 * the Traits they pass in. Build creates the controls, then geometry options, input rows and box
 * bindings are added, and Form_Load, which must come after them, makes the first selections and
 * sets loaded_. A typed number goes from its box through InputBox_LostFocus, which scales it by
 * the chosen unit and stores it as the working value, and from there to the Prandtl and Reynolds
 * groups and the Calculate button. Results pass through the shared HT block, from which
 * ShowResults, the graph and the unit list read them. Changing an input, unit, fluid or
 * correlation clears the results on display and disables graph and print until ShowResults runs
 * again.
 */
#include "heattransfer/ui/CalculatorFrame.h"

#include "heattransfer/CoefficientUnits.h"
#include "heattransfer/ui/CalculatorPrintout.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "heattransfer/ui/WindowKeys.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/LostFocus.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/TextRoom.h"
#include "shell/ui/WindowHelpers.h"


#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace kaw::heattransfer {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Citations of the five source books, texts exactly as the references print them.
constexpr const char* kCitations[] = {
    "Ref: Handbook of Heat Transfer, 1973. ",
    "Ref: Hemisphere Handbook of Heat Exchanger Design, 1990. ",
    "Ref: Kreith, Principles of Heat Transfer, 3rd ed,",
    "Ref: Hewitt, Process Heat Transfer, 1994. ",
    "Ref: Gebhart, Heat Transfer, 2nd ed.",
};

const QString kOptionHelp = QStringLiteral(
    "The geometry selection is performed in two steps.\r\n\r\n1) Select the GENERAL geometry from the option "
    "buttons, such as your current selection.\r\n\r\n2) Click the detail GEOMETRY LIST down arrow below the "
    "geometry figure and complete the geometry definition from the list.");
const QString kCorrelationListHelp = QStringLiteral(
    "The geometry selection is performed in two steps.\r\n\r\n1) Select the GENERAL geometry from the above option "
    "buttons.\r\n\r\n2) Click the detail GEOMETRY LIST down arrow (list menu you have currently selected) and "
    "complete the geometry selection from the list.");

// Names a new widget and hands it back with its own type, so creating, naming and storing fit in
// one expression. The names matter beyond display: BindUnitList files each list under its object
// name, and AddInputRow looks it up there.
template <typename T>
T* Named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// A box that shows a computed value: as wide as the widest number of the report's picture
// ("0.000E+00" with its sign) needs in the window's font.
QLabel* ValueLabel(const QString& name) {
    auto* l = Named(new QLabel, name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(90);
    shell::ReserveTextRoom(l, {QStringLiteral("-8.888E+88")});
    return l;
}
}  // namespace

CalculatorFrame::CalculatorFrame(Traits traits, QWidget* parent) : QWidget(parent), traits_(std::move(traits)) {
    // Reads the member traits_, as the parameter of nearly the same name has already been moved
    // from.
    setObjectName(traits_.windowName);
    setWindowTitle(traits_.caption);
    Build();
}

CalculatorFrame::~CalculatorFrame() {
    // The focus hooks call back into this window: they go before the controls are destroyed (the
    // focus moves while children are deleted).
    for (QObject* hook : focusHooks_) delete hook;
    // Leaves no pointers to the deleted hooks behind while the rest of the window is torn down.
    focusHooks_.clear();
}

// Creates the controls, fills the lists and connects the signals, but selects nothing; the first
// selections belong to Form_Load. The order inside counts: widgets get their names before
// BindUnitList registers them, and the lists are filled before their Click handlers are connected.
void CalculatorFrame::Build() {
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    GeometryFrame = Named(new QGroupBox(QStringLiteral("Geometry")), QStringLiteral("GeometryFrame"));
    geometryLayout_ = new QGridLayout(GeometryFrame);
    optionLayout_ = new QGridLayout;
    // The option buttons have a grid of their own across all three columns, so any number of them
    // takes up a single row here and the rows below keep their numbers.
    geometryLayout_->addLayout(optionLayout_, 0, 0, 1, 3);
    // The sketches lie on one spot of the frame, which keeps its size whether one of them is shown
    // or none: choosing a geometry or a correlation changes the picture and moves nothing else.
    if (traits_.geometryImageCount > 0) {
        // One size serves both the spot and each sketch label, and SetGeometryImage scales to the
        // label's size, so every picture covers the same area.
        const QSize sketchSize(200, 120);
        auto* sketchSpot = Named(new QWidget, QStringLiteral("GeometrySketches"));
        sketchSpot->setFixedSize(sketchSize);
        for (int i = 0; i < traits_.geometryImageCount; ++i) {
            auto* image = Named(new QLabel(sketchSpot), QStringLiteral("GeometryImage_%1").arg(i));
            image->setProperty("index", i);
            image->setGeometry(QRect(QPoint(0, 0), sketchSize));
            image->setAlignment(Qt::AlignCenter);
            // Sketches start hidden. HTCoefficientList_Click also hides them all before it applies
            // a correlation.
            image->hide();
            GeometryImage.append(image);
        }
        geometryLayout_->addWidget(sketchSpot, 1, 0, 1, 3, Qt::AlignCenter);
    }
    HTCoefficientList = Named(new platform::ComboBox, QStringLiteral("HTCoefficientList"));
    HTCoefficientList->setMinimumWidth(320);
    geometryLayout_->addWidget(HTCoefficientList, 2, 0, 1, 2);
    ShowButton = Named(new QPushButton(QStringLiteral("&Reference...")), QStringLiteral("ShowButton"));
    geometryLayout_->addWidget(ShowButton, 2, 2);
    CharacteristicLengthLabel = Named(new QLabel(QStringLiteral("Characteristic Length")), QStringLiteral("CharacteristicLengthLabel"));
    InputCharLength = Named(new QLineEdit, QStringLiteral("InputCharLength"));
    CharLenghtUnitsConverter = Named(new platform::ComboBox, QStringLiteral("CharLenghtUnitsConverter"));
    geometryLayout_->addWidget(CharacteristicLengthLabel, 3, 0);
    geometryLayout_->addWidget(InputCharLength, 3, 1);
    geometryLayout_->addWidget(CharLenghtUnitsConverter, 3, 2);
    top->addWidget(GeometryFrame);

    FreeConFrame = Named(new QGroupBox(traits_.propertiesCaption), QStringLiteral("FreeConFrame"));
    propertyLayout_ = new QGridLayout(FreeConFrame);
    FluidLabel = Named(new QLabel(QStringLiteral("Fluid Options")), QStringLiteral("FluidLabel"));
    FluidOptions = Named(new platform::ComboBox, QStringLiteral("FluidOptions"));
    CalculatePropertiesButton = Named(new QPushButton(QStringLiteral("Calculate Pr&operties")), QStringLiteral("CalculatePropertiesButton"));
    propertyLayout_->addWidget(FluidLabel, 0, 0);
    propertyLayout_->addWidget(FluidOptions, 0, 1);
    propertyLayout_->addWidget(CalculatePropertiesButton, 0, 2);
    TemperaturesLabel = Named(new QLabel(traits_.temperaturesCaption), QStringLiteral("TemperaturesLabel"));
    WallTemperatureLabel = Named(new QLabel(QStringLiteral("Wall")), QStringLiteral("WallTemperatureLabel"));
    FluidTemperatureLabel = Named(new QLabel(traits_.fluidTemperatureCaption), QStringLiteral("FluidTemperatureLabel"));
    InputWallTemperature = Named(new QLineEdit, QStringLiteral("InputWallTemperature"));
    InputFluidTemperature = Named(new QLineEdit, QStringLiteral("InputFluidTemperature"));
    TemperatureUnitsConverter = Named(new platform::ComboBox, QStringLiteral("TemperatureUnitsConverter"));
    propertyLayout_->addWidget(TemperaturesLabel, 1, 0);
    propertyLayout_->addWidget(TemperatureUnitsConverter, 1, 2);
    propertyLayout_->addWidget(WallTemperatureLabel, 2, 0);
    propertyLayout_->addWidget(InputWallTemperature, 2, 1);
    propertyLayout_->addWidget(FluidTemperatureLabel, 3, 0);
    propertyLayout_->addWidget(InputFluidTemperature, 3, 1);
    PressureLabel = Named(new QLabel(QStringLiteral("Pressure")), QStringLiteral("PressureLabel"));
    InputPressure = Named(new QLineEdit, QStringLiteral("InputPressure"));
    PressureUnitsConverter = Named(new platform::ComboBox, QStringLiteral("PressureUnitsConverter"));
    propertyLayout_->addWidget(PressureLabel, 4, 0);
    propertyLayout_->addWidget(InputPressure, 4, 1);
    propertyLayout_->addWidget(PressureUnitsConverter, 4, 2);
    // Rows 0 to 4 are taken by the fluid, temperature and pressure controls above; AddInputRow
    // continues from here. A fixed row added above must raise this number, or the first added row
    // would land on top of it.
    propertyRows_ = 5;
    top->addWidget(FreeConFrame);

    auto* groups = new QGridLayout;
    PrLabel = Named(new QLabel(QStringLiteral("Prandtl Number ")), QStringLiteral("PrLabel"));
    InputPrandtl = ValueLabel(QStringLiteral("InputPrandtl"));
    GroupLabel = Named(new QLabel(traits_.groupLabelCaption), traits_.groupLabelName);
    GroupValue = ValueLabel(traits_.groupValueName);
    groups->addWidget(PrLabel, 0, 0);
    groups->addWidget(InputPrandtl, 0, 1);
    groups->addWidget(GroupLabel, 1, 0);
    groups->addWidget(GroupValue, 1, 1);

    ResultsFrame = Named(new QGroupBox(QStringLiteral("Results")), QStringLiteral("ResultsFrame"));
    auto* results = new QGridLayout(ResultsFrame);
    NusseltNoLabel = Named(new QLabel(QStringLiteral("Nusselt No.")), QStringLiteral("NusseltNoLabel"));
    NusseltValue = ValueLabel(QStringLiteral("NusseltValue"));
    HTCoeffLabel = Named(new QLabel(QStringLiteral("Heat Transfer Coefficient")), QStringLiteral("HTCoeffLabel"));
    HTCoeffValue = ValueLabel(QStringLiteral("HTCoeffValue"));
    HUnitsConversion = Named(new platform::ComboBox, QStringLiteral("HUnitsConversion"));
    results->addLayout(groups, 0, 0, 1, 3);
    results->addWidget(NusseltNoLabel, 1, 0);
    results->addWidget(NusseltValue, 1, 1);
    results->addWidget(HTCoeffLabel, 2, 0);
    results->addWidget(HTCoeffValue, 2, 1);
    results->addWidget(HUnitsConversion, 2, 2);
    ResultsGrid = Named(new platform::Grid, traits_.gridName);
    // The sweep's grid stands beside the results and scrolls its 100 points: it asks for no
    // height of its own (SizeResultsGrid gives it its least), which would stretch the frame and
    // the window with it.
    ResultsGrid->setMinimumWidth(360);
    ResultsGrid->setSizePolicy(ResultsGrid->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    results->addWidget(ResultsGrid, 0, 3, 4, 1);

    auto* bottom = new QHBoxLayout;
    // The stretch of 1 gives spare width to the results, while the button column keeps its natural
    // width.
    bottom->addWidget(ResultsFrame, 1);
    auto* buttons = new QVBoxLayout;
    CalcButton = Named(new QPushButton(traits_.calcCaption), QStringLiteral("CalcButton"));
    GraphResultsButton = Named(new QPushButton(QStringLiteral("&Graph Results ...")), QStringLiteral("GraphResultsButton"));
    PrintButton = Named(new QPushButton(traits_.printCaption), QStringLiteral("PrintButton"));
    HelpButton = Named(new QPushButton(QStringLiteral("&Help")), QStringLiteral("HelpButton"));
    ReturnButton = Named(new QPushButton(QStringLiteral("Return to &Menu ...")), traits_.returnName);
    for (QPushButton* b : {CalcButton, GraphResultsButton, PrintButton, HelpButton, ReturnButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    bottom->addLayout(buttons);
    outer->addLayout(bottom);

    // Lengths are looked up by position in the list, the other two lists by the text of the entry;
    // UnitList_Click makes that choice.
    BindUnitList(CharLenghtUnitsConverter, LengthUnits(), true);
    BindUnitList(TemperatureUnitsConverter, TemperatureUnits());
    BindUnitList(PressureUnitsConverter, PressureUnits());
    {
        platform::ComboBox::FillGuard guard(*HUnitsConversion);
        // The length is passed along with the pointer, so the text does not have to end in a null
        // character.
        for (const CoefficientUnit& u : kCoefficientUnits) HUnitsConversion->addItem(QString::fromLatin1(u.text.data(), static_cast<int>(u.text.size())));
    }
    connect(HUnitsConversion, &platform::ComboBox::Click, this, [this] { HUnitsConversion_Click(); });
    {
        platform::ComboBox::FillGuard guard(*FluidOptions);
        FluidOptions->addItems(traits_.fluids);
    }
    connect(FluidOptions, &platform::ComboBox::Click, this, [this] { FluidOptions_Click(); });
    connect(HTCoefficientList, &platform::ComboBox::Click, this, [this] { HTCoefficientList_Click(); });
    connect(ShowButton, &QPushButton::clicked, this, [this] { ShowButton_Click(); });
    connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButton_Click(); });
    connect(GraphResultsButton, &QPushButton::clicked, this, [this] { GraphResultsButton_Click(); });
    connect(PrintButton, &QPushButton::clicked, this, [this] { PrintButton_Click(); });
    connect(ReturnButton, &QPushButton::clicked, this, [this] { Exit_Click(); });
    // Qt does not support exceptions leaving a slot, so a failed calculation ends here. Whatever
    // it had changed before the throw stays as it was left.
    connect(CalcButton, &QPushButton::clicked, this, [this] {
        try {
            CalcButton_Click();
        } catch (const std::exception&) {
        }
    });
    connect(CalculatePropertiesButton, &QPushButton::clicked, this, [this] {
        try {
            CalculatePropertiesButton_Click();
        } catch (const std::exception&) {
        }
    });
    // The help texts of the fluid and unit lists are fetched when the key is pressed, not when the
    // hook is installed.
    OnHelpKey(HTCoefficientList, [this] { ShowControlHelp(HTCoefficientList, kCorrelationListHelp); });
    OnHelpKey(FluidOptions, [this] { ShowControlHelp(FluidOptions, FluidHelpText()); });
    OnHelpKey(HUnitsConversion, [this] { ShowControlHelp(HUnitsConversion, UnitListHelpText()); });
}

QRadioButton* CalculatorFrame::AddGeometryOption(const QString& name, const QString& caption, const QStringList& correlations,
                                                 std::function<void()> afterClick) {
    auto* option = Named(new QRadioButton(caption), name);
    // Counts the options before this one is added and fills two columns from left to right: the
    // third option has n = 2 and goes to row 1, column 0.
    const int n = static_cast<int>(options_.size());
    optionLayout_->addWidget(option, n / 2, n % 2);
    options_.append(option);
    correlations_.insert(option, correlations);
    shell::ReserveItemRoom(HTCoefficientList, correlations);  // the list holds still from option to option
    // clicked comes from a user's click or a call to click(), not from setChecked, so checking an
    // option in code does not fill the correlation list. The extra step runs after
    // GeometryOption_Click and therefore finds the new list filled and its first entry chosen.
    connect(option, &QRadioButton::clicked, this, [this, option, after = std::move(afterClick)] {
        GeometryOption_Click(option);
        if (after) after();
    });
    OnHelpKey(option, [this, option] { ShowControlHelp(option, kOptionHelp); });
    return option;
}

// Adds a label, a box and a unit list as the next row of the properties frame. It does not bind
// the box: until BindInputBox is called for it, SetWorking ignores the box and Working returns an
// empty value.
CalculatorFrame::InputRow CalculatorFrame::AddInputRow(const QString& labelName, const QString& caption, const QString& boxName,
                                                       const QString& listName, std::span<const InputUnit> units, bool property) {
    InputRow row;
    row.label = Named(new QLabel(caption), labelName);
    row.box = Named(new QLineEdit, boxName);
    // Rows may share one unit list by giving the same name. The first row creates and binds it; a
    // later row gets the existing list, ignores its own units argument and leaves the third column
    // blank.
    row.units = listsByName_.value(listName);
    propertyLayout_->addWidget(row.label, propertyRows_, 0);
    propertyLayout_->addWidget(row.box, propertyRows_, 1);
    if (!row.units) {
        row.units = Named(new platform::ComboBox, listName);
        BindUnitList(row.units, units);
        propertyLayout_->addWidget(row.units, propertyRows_, 2);
    }
    ++propertyRows_;
    rowLabels_.insert(row.box, row.label);
    // Boxes marked as properties are emptied when the fluid changes and are printed by
    // PropertyLines in the order they were added.
    if (property) propertyBoxes_.append(row.box);
    return row;
}

// Fills a list with units and registers it for UnitList_Click and for lookup by name. The list
// needs its object name beforehand. Bind a list once: another call would connect Click a second
// time.
platform::ComboBox* CalculatorFrame::BindUnitList(platform::ComboBox* list, std::span<const InputUnit> units, bool byPosition) {
    UnitBinding binding;
    // The units are copied, so the caller's array need not outlive this call.
    binding.units.assign(units.begin(), units.end());
    binding.byPosition = byPosition;
    {
        platform::ComboBox::FillGuard guard(*list);
        list->clear();
        for (const InputUnit& u : units) list->addItem(QString::fromLatin1(u.text));
    }
    unitLists_.insert(list, binding);
    listsByName_.insert(list->objectName(), list);
    connect(list, &platform::ComboBox::Click, this, [this, list] { UnitList_Click(list); });
    OnHelpKey(list, [this, list] { ShowControlHelp(list, UnitListHelpText()); });
    return list;
}

// Makes a box take part in validation, unit conversion and help. The list may be null; the box
// then gets the default unit binding and its help text an empty unit. Bind a box once, or it would
// be hooked and reread twice.
void CalculatorFrame::BindInputBox(QLineEdit* box, platform::ComboBox* list, InputSpec spec) {
    Binding binding;
    binding.list = list;
    binding.spec = std::move(spec);
    bindings_.insert(box, binding);
    // Keeps the order of binding, which is the order in which UnitList_Click rereads the boxes.
    boxOrder_.append(box);
    // The hook is kept so that the destructor can delete it ahead of the boxes.
    focusHooks_.append(platform::OnLostFocus(box, [this, box] { InputBox_LostFocus(box); }));
    OnHelpKey(box, [this, box] { ShowControlHelp(box, InputHelpText(box)); });
}

QString CalculatorFrame::InputHelpText(QLineEdit* box) const {
    auto it = bindings_.constFind(box);
    if (it == bindings_.constEnd()) return {};
    QString text = it->spec.help;
    // The placeholder takes the unit currently selected. The test comes first because QString::arg
    // logs a warning when the text has no placeholder.
    if (text.contains(QStringLiteral("%1"))) text = text.arg(it->list ? it->list->currentText() : QString());
    return text;
}

// An empty argument means keep the present text, so either one can be changed alone. Boxes that
// are not bound are ignored.
void CalculatorFrame::SetInputTexts(QLineEdit* box, const QString& invalidMessage, const QString& help) {
    auto it = bindings_.find(box);
    if (it == bindings_.end()) return;
    if (!invalidMessage.isEmpty()) it->spec.invalidMessage = invalidMessage;
    if (!help.isEmpty()) it->spec.help = help;
}

// Names the boxes RecomputeGroups reads for the Prandtl number. While any of the three is null,
// that group is left untouched; SetReynoldsInputs works the same way with its four.
void CalculatorFrame::SetPrandtlInputs(QLineEdit* conductivity, QLineEdit* specificHeat, QLineEdit* viscosity) {
    prK_ = conductivity;
    prCp_ = specificHeat;
    prMu_ = viscosity;
}

void CalculatorFrame::SetReynoldsInputs(QLineEdit* density, QLineEdit* velocity, QLineEdit* length, QLineEdit* viscosity) {
    reRho_ = density;
    reV_ = velocity;
    reL_ = length;
    reMu_ = viscosity;
}

void CalculatorFrame::ReserveLengthCaptions(const QStringList& captions) { shell::ReserveTextRoom(CharacteristicLengthLabel, captions); }

void CalculatorFrame::SetTabOrder(const QList<QWidget*>& order) { NumberTabOrder(order); }

const Variant& CalculatorFrame::Working(QLineEdit* box) const {
    // Static, so that the reference returned for an unbound box stays valid after the call.
    static const Variant kNone;
    auto it = bindings_.constFind(box);
    return it == bindings_.constEnd() ? kNone : it->value;
}

// Stores the working value, already converted by the caller, and copies it to the shared variable
// if the box has one.
void CalculatorFrame::SetWorking(QLineEdit* box, const Variant& value) {
    auto it = bindings_.find(box);
    if (it == bindings_.end()) return;
    it->value = value;
    // The shared copy receives an empty string in place of an Empty value, while the working value
    // keeps Empty as given.
    if (it->spec.shared) *it->spec.shared = value.IsEmpty() ? Variant(QString()) : value;
}

// An unregistered list yields the factor of a default-constructed binding, not an error.
double CalculatorFrame::UnitFactor(platform::ComboBox* list) const { return unitLists_.value(list).factor; }

// Puts the window into its starting state once all rows and lists exist. loaded_ is still false on
// a first load, so unit clicks set factors but neither reread boxes nor recompute anything.
void CalculatorFrame::Form_Load() {
    shell::TrimSystemMenu(this);
    // Caps the starting index at the last entry: fluidAtLoad 3 with two fluids selects index 1,
    // and an empty list gives -1.
    FluidOptions->SetListIndex(std::min(traits_.fluidAtLoad, static_cast<int>(FluidOptions->count()) - 1));
    HUnitsConversion->SelectAndClick(0);
    for (platform::ComboBox* list : {CharLenghtUnitsConverter, TemperatureUnitsConverter, PressureUnitsConverter}) list->SelectAndClick(0);
    // Catches the lists added through AddInputRow or BindUnitList that still have no selection;
    // those with one keep it.
    for (auto it = unitLists_.begin(); it != unitLists_.end(); ++it)
        if (it.key()->currentIndex() < 0) it.key()->SelectAndClick(0);
    HTCoeffValue->clear();
    NusseltValue->clear();
    GroupValue->clear();
    CalcButton->setEnabled(false);
    GraphResultsButton->setEnabled(false);
    PrintButton->setEnabled(false);
    // Replaces whatever the selections above stored: every list starts with factor 1 and offset 0,
    // which hold until UnitList_Click next finds a unit for it.
    for (auto it = unitLists_.begin(); it != unitLists_.end(); ++it) {
        it->factor = 1;
        it->offset = 0;
    }
    SetPropertyInputLocks();
    // One heading row plus the sweep points. ClearResultsGrid tests for this many rows, as the
    // selections above can reach it before the grid has any.
    ResultsGrid->SetRows(kSweepPoints + 1);
    ResultsGrid->SetCols(3);
    ResultsGrid->SetFixedRows(1);
    ResultsGrid->SetFixedCols(0);
    ClearResultsGrid();
    ResultsGrid->SetText(0, 0, traits_.abscissaHeading);
    ResultsGrid->SetText(0, 1, QStringLiteral("      Nu"));
    ResultsGrid->SetText(0, 2, QStringLiteral("  h (") + HUnitsConversion->currentText() + QStringLiteral(")"));
    // Needs the headings just written, since it measures them, and comes before adjustSize so that
    // the window is sized with the grid's new minimum.
    SizeResultsGrid();
    InstallEnterKeyNavigation(this);
    adjustSize();
    CentreOnScreen(this);
    // Set last: from here on a unit change rereads the boxes and may run the calculation again.
    loaded_ = true;
}

// Each column of the results grid as wide as its heading (the coefficient's in the longest unit
// of the list) or its widest number, and the grid as wide as the three columns beside its
// scroll bar: every column shows whole, the coefficient the user came for included. The grid is
// at least as tall as its heading and four points.
void CalculatorFrame::SizeResultsGrid() {
    const QFontMetrics metrics = ResultsGrid->fontMetrics();
    const int padding = 2 * metrics.averageCharWidth();
    const int number = metrics.horizontalAdvance(QStringLiteral("-8.888E+88"));
    QString coefficient = ResultsGrid->Text(0, 2);
    // Measures the heading for every unit and keeps the widest, so choosing another unit later
    // needs no wider column.
    for (int i = 0; i < HUnitsConversion->count(); ++i) {
        const QString heading = QStringLiteral("  h (") + HUnitsConversion->itemText(i) + QStringLiteral(")");
        if (metrics.horizontalAdvance(heading) > metrics.horizontalAdvance(coefficient)) coefficient = heading;
    }
    const QString headings[] = {ResultsGrid->Text(0, 0), ResultsGrid->Text(0, 1), coefficient};
    int total = 0;
    for (int col = 0; col < 3; ++col) {
        const int width = std::max(metrics.horizontalAdvance(headings[col]), number) + padding;
        // The grid takes twips, 15 to a pixel at 96 pixels per inch: a width of 100 pixels is
        // passed as 1500. The running total stays in pixels for the minimum width below.
        ResultsGrid->SetColumnWidth(col, width * 15);  // twips
        total += width;
    }
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    // Only ever raises the minimum: the width set in Build stays as the floor.
    ResultsGrid->setMinimumWidth(std::max(ResultsGrid->minimumWidth(), total + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + frame));
    // Row 0 is the heading, so row 4 is the fourth point. A Qt rectangle's bottom() is its last
    // pixel row, hence the 1 added to get a height.
    const int fourPoints = ResultsGrid->CellRect(4, 0).bottom() + 1 + style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    ResultsGrid->setMinimumHeight(std::max(ResultsGrid->minimumHeight(), fourPoints));
}

void CalculatorFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Override cursors form a stack and each show takes one off; with none set the call does
    // nothing.
    QApplication::restoreOverrideCursor();  // Form_Activate: the menu set the hourglass
}

// Closing has two meanings, set by closeUnloads: either the window goes and its calculator is
// unloaded, or the close is refused and Exit_Click merely hides the window, which keeps its
// entries.
void CalculatorFrame::closeEvent(QCloseEvent* event) {
    if (traits_.closeUnloads) {
        event->accept();
        UnloadHeatGraph();
        const Calculator kind = traits_.kind;
        // Queued, so the unloading runs after this handler has returned and not while the window
        // is still in its own event. The lambda carries a copy of the kind and does not refer to
        // the window.
        QMetaObject::invokeMethod(qApp, [kind] { UnloadCalculator(kind); }, Qt::QueuedConnection);
        ShowLauncher();
        return;
    }
    event->ignore();
    Exit_Click();
}

// Geometry option: list its correlations and choose the first.
void CalculatorFrame::GeometryOption_Click(QRadioButton* option) {
    NusseltValue->clear();
    HTCoeffValue->clear();
    {
        platform::ComboBox::FillGuard guard(*HTCoefficientList);
        HTCoefficientList->clear();
    }
    ClearResultsGrid();
    CalcButton->setEnabled(false);
    // The captions return to their defaults before a correlation is selected, so that anything
    // ApplyCorrelation writes there is not overwritten.
    WallTemperatureLabel->setText(QStringLiteral("Wall"));
    FluidTemperatureLabel->setText(traits_.fluidTemperatureCaption);
    {
        platform::ComboBox::FillGuard guard(*HTCoefficientList);
        HTCoefficientList->addItems(correlations_.value(option));
    }
    if (HTCoefficientList->count() > 0) HTCoefficientList->SelectAndClick(0);
    // HTCoefficientList_Click moves the focus on to an input; this brings it back to the list, so
    // that the user can pick another correlation straight away.
    HTCoefficientList->setFocus();
}

// Loads a sketch into its label at the label's size without showing it. An index outside the
// created images throws.
void CalculatorFrame::SetGeometryImage(int index, const QString& svgResource) {
    if (index < 0 || index >= GeometryImage.size()) throw RunTimeError::SubscriptOutOfRange();
    QLabel* image = GeometryImage[index];
    image->setPixmap(SketchPixmap(svgResource, image->size()));
}

QString CalculatorFrame::ReferenceHeading(int book) const {
    // The limits match the five entries of kCitations, so a change to that table has to be made
    // here too.
    if (book < 0 || book > 4) throw RunTimeError::SubscriptOutOfRange();
    return HTCoefficientList->currentText() + kCrLf + kCrLf + QString::fromLatin1(kCitations[book]);
}

// Drops everything that belonged to the previous correlation, then applies the new one. The old
// pictures are hidden and the old coefficient cleared first, so ApplyCorrelation starts from a
// blank state. If it throws, the focus stays where it is.
void CalculatorFrame::HTCoefficientList_Click() {
    try {
        HTCoeffValue->clear();
        NusseltValue->clear();
        // With the coefficient empty, a change of its unit does not start a calculation.
        HT.CoefficientValue.Clear();
        ClearResultsGrid();
        HT.CorrelationTitle = traits_.correlationPrefix + HTCoefficientList->currentText();
        UnloadHeatGraph();
        for (QLabel* image : GeometryImage) image->hide();
        ApplyCorrelation(HTCoefficientList->currentText());
        FocusAfterCorrelation()->setFocus();
    } catch (const std::exception&) {
    }
}

QWidget* CalculatorFrame::FocusAfterCorrelation() const { return InputCharLength; }

void CalculatorFrame::ShowButton_Click() {
    HT.HelpCaption = QStringLiteral("Heat Transfer Coefficient Reference");
    HT.HelpText = ReferenceText;
    ShowHelpViewer(HT.HelpCaption, HT.HelpText, false);
}

void CalculatorFrame::HelpButton_Click() {
    // instructions is a pointer to a member of HT, so the text is read from the block at the
    // moment of the click.
    HT.HelpText = HT.*(traits_.instructions);
    HT.HelpCaption = QStringLiteral("Heat Transfer Coefficient Calculator Help");
    ShowHelpViewer(HT.HelpCaption, HT.HelpText, true);
}

void CalculatorFrame::GraphResultsButton_Click() {
    // The unit text goes into HT before the graph is shown, and an open graph is unloaded before
    // another is asked for.
    HT.CoefficientUnitText = HUnitsConversion->currentText();
    UnloadHeatGraph();
    ShowHeatGraph();
}

void CalculatorFrame::PrintButton_Click() { RunCalculatorPrint(*this); }

// Hides the window without destroying it, so its inputs and results are still there when it is
// shown again.
void CalculatorFrame::Exit_Click() {
    hide();
    UnloadHeatGraph();
    ShowLauncher();
}

void CalculatorFrame::FluidOptions_Click() {
    CalcButton->setEnabled(false);
    // The boxes are emptied before the locks are set for the new fluid.
    ClearPropertyInputs();
    SetPropertyInputLocks();
}

void CalculatorFrame::ClearPropertyInputs() {
    ClearResults();
    InputPrandtl->clear();
    GroupValue->clear();
    HT.CoefficientValue.Clear();
    // Clearing a box in code does not pass through InputBox_LostFocus, so the working value has to
    // be emptied as well; otherwise the old number would still count in a calculation.
    for (QLineEdit* box : propertyBoxes_) {
        box->clear();
        SetWorking(box, QString());
    }
    CalcButton->setEnabled(false);
}

QString CalculatorFrame::FluidHelpText() const {
    return QStringLiteral("Select the fluid from the list.  For a listed fluid, click Calculate Properties to fill the property inputs.");
}

void CalculatorFrame::ClearResults() {
    NusseltValue->clear();
    HTCoeffValue->clear();
    ClearResultsGrid();
}

void CalculatorFrame::ClearResultsGrid() {
    // Leaves the heading row alone, and does nothing to the cells before Form_Load has given the
    // grid its rows. The two buttons are disabled in either case.
    if (ResultsGrid->Rows() > kSweepPoints)
        for (int r = 1; r <= kSweepPoints; ++r)
            for (int c = 0; c < 3; ++c) ResultsGrid->SetText(r, c, QString());
    GraphResultsButton->setEnabled(false);
    PrintButton->setEnabled(false);
}

// Copies the results held in HT to the window, so the calculation must have filled them first.
// Graph and print are enabled at the end, once all the numbers are in place.
void CalculatorFrame::ShowResults() {
    NusseltValue->setText(Sci(HT.NusseltResult.Number()));
    HTCoeffValue->setText(Sci(DisplayedCoefficient()));
    for (int i = 1; i <= kSweepPoints; ++i) {
        // A sweep point without a value gives a blank cell, not a zero.
        const auto cell = [](const Variant& v) { return v.IsEmpty() ? QString() : Sci(v.Number()); };
        ResultsGrid->SetText(i, 0, cell(HT.GraphAbscissaValues[i]));
        ResultsGrid->SetText(i, 1, cell(HT.GraphNusseltValues[i]));
        ResultsGrid->SetText(i, 2, cell(HT.GraphCoefficientValues[i]));
    }
    GraphResultsButton->setEnabled(true);
    PrintButton->setEnabled(true);
}

void CalculatorFrame::ShowControlHelp(QWidget*, const QString& text) { heattransfer::ShowControlHelp(text); }

// Keeps the label and the shared value in step: both are set, or both are emptied when the group
// cannot be computed.
void CalculatorFrame::ShowGroup(QLabel* label, Variant& shared, bool known, double value) {
    if (!known) {
        shared.Clear();
        label->clear();
        return;
    }
    shared = value;
    label->setText(Sci(value));
}

// Recomputes the groups from the working values, that is, after unit conversion. The argument is
// the box just left, or nullptr after a unit change, and is not used here.
void CalculatorFrame::RecomputeGroups(QLineEdit*) {
    if (prK_ && prCp_ && prMu_) {
        // The divisor is tested here, and the formula below is evaluated only when known is true,
        // so an empty or zero conductivity blanks the group and never divides. With specific heat
        // 1, viscosity 2 and conductivity 4 the result is 0.5.
        const bool known = HasValue(prK_) && HasValue(prCp_) && HasValue(prMu_) && Value(prK_) != 0;
        ShowGroup(InputPrandtl, HT.PrandtlResult, known, known ? Value(prCp_) * Value(prMu_) / Value(prK_) : 0);
    }
    if (reRho_ && reV_ && reL_ && reMu_) {
        const bool known = HasValue(reRho_) && HasValue(reV_) && HasValue(reL_) && HasValue(reMu_) && Value(reMu_) != 0;
        ShowGroup(GroupValue, HT.ReynoldsResult, known,
                  known ? 3600.0 * Value(reRho_) * Value(reV_) * Value(reL_) / Value(reMu_) : 0);
    }
}

// A box left: validate, store the working value, rewrite the text, recompute, re-decide.
void CalculatorFrame::InputBox_LostFocus(QLineEdit* box) {
    auto it = bindings_.find(box);
    if (it == bindings_.end()) return;
    // Leaving a box clears the results even when its text has not changed.
    ClearResults();
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        SetWorking(box, QString());
    } else if (RefuseInvalidEntry(box)) {
        return;
    } else {
        const float typed = shell::TextToSingle(text);
        const UnitBinding units = unitLists_.value(it->list);
        // A box that holds a difference takes the factor but not the offset. With factor 1.8 and
        // offset 32, an entry of 10 is stored as 50, or as 18 if it is a difference.
        const double offset = it->spec.difference ? 0.0 : units.offset;
        box->setText(Sci(typed));
        // Decides whether the rounding of the display enters the calculation. If 12.3456 is
        // rewritten as 1.235E+01, a box with storesShown stores 12.35 and any other box 12.3456,
        // each then scaled by the unit.
        const float stored = it->spec.storesShown ? shell::TextToSingle(box->text()) : typed;
        SetWorking(box, static_cast<double>(stored) * units.factor + offset);
    }
    // The two steps are guarded separately, so a failure in the groups does not keep the Calculate
    // button from being updated.
    try {
        RecomputeGroups(box);
    } catch (const std::exception&) {
    }
    try {
        UpdateCalcButton();
    } catch (const std::exception&) {
    }
}

// Returns true if the entry was refused, after showing the box's own message and putting the focus
// back in it. An unbound box is never refused. Empty text gets no special treatment here;
// InputBox_LostFocus deals with it before calling.
bool CalculatorFrame::RefuseInvalidEntry(QLineEdit* box) {
    auto it = bindings_.constFind(box);
    if (it == bindings_.constEnd() || IsPositiveNumber(box->text().trimmed())) return false;
    ShowExclamation(it->spec.invalidMessage, it->spec.title);
    box->setFocus(Qt::OtherFocusReason);
    return true;
}

// Converts the text already in the box with the current unit, without validating or rewriting it.
// It works from the displayed digits, so a box that showed 1.235E+01 for a typed 12.3456 continues
// with 12.35 after a unit change.
void CalculatorFrame::RereadBox(QLineEdit* box) {
    const Binding& b = bindings_[box];
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        SetWorking(box, QString());
        return;
    }
    const UnitBinding units = unitLists_.value(b.list);
    SetWorking(box, static_cast<double>(shell::TextToSingle(text)) * units.factor + (b.spec.difference ? 0.0 : units.offset));
}

// A unit chosen: the factor of the entry (by text or position; no match keeps the old factor),
// then the typed numbers are read again in the new unit.
void CalculatorFrame::UnitList_Click(platform::ComboBox* list) {
    auto it = unitLists_.find(list);
    if (it == unitLists_.end()) return;
    ClearResults();
    const InputUnit* unit = nullptr;
    if (it->byPosition) {
        const int i = list->currentIndex();
        // The index is checked on both sides: -1, meaning no selection, finds no unit and so
        // leaves the factor unchanged.
        if (i >= 0 && i < static_cast<int>(it->units.size())) unit = &it->units[static_cast<size_t>(i)];
    } else {
        unit = FindInputUnit(it->units, list->currentText());
    }
    if (unit) {
        it->factor = unit->factor;
        it->offset = unit->offset;
    }
    // During loading only the factor and offset are taken over.
    if (!loaded_) return;
    for (QLineEdit* box : boxOrder_)
        if (bindings_[box].list == list) RereadBox(box);
    try {
        // No single box has changed, hence nullptr.
        RecomputeGroups(nullptr);
    } catch (const std::exception&) {
    }
    try {
        UpdateCalcButton();
    } catch (const std::exception&) {
    }
}

// Takes the new factor for the coefficient and, if there is a result, runs the calculation again
// so that the grid as well as the single value appear in the new unit. The factor must be in HT
// before that run.
void CalculatorFrame::HUnitsConversion_Click() {
    try {
        UnloadHeatGraph();
        HT.CoefficientUnitFactor = CoefficientUnitFactorAt(HUnitsConversion->currentIndex());
        // At load the block may still hold another calculator's coefficient: nothing to re-run.
        if (loaded_ && !HT.CoefficientValue.IsEmpty()) {
            CalcButton_Click();
            HTCoeffValue->setText(Sci(DisplayedCoefficient()));
        }
        // Before Form_Load sets the rows there is no heading cell to write to.
        if (ResultsGrid->Rows() > 0)
            ResultsGrid->SetText(0, 2, QStringLiteral("  h (") + HUnitsConversion->currentText() + QStringLiteral(")"));
    } catch (const std::exception&) {
    }
}

platform::ComboBox* CalculatorFrame::UnitListOf(QLineEdit* box) const {
    auto it = bindings_.constFind(box);
    return it == bindings_.constEnd() ? nullptr : it->list;
}

// The number is given as the box shows it, with the unit now selected. Without a list the brackets
// stay empty.
QString CalculatorFrame::TextWithUnit(QLineEdit* box) const {
    platform::ComboBox* list = UnitListOf(box);
    return box->text() + QStringLiteral(" (") + (list ? list->currentText() : QString()) + QStringLiteral(")");
}

// The forced-convection shape: the characteristic length (working value in the shown unit) and
// the two optional geometry notes.
ReportLines CalculatorFrame::GeometryLines() const {
    const double factor = UnitFactor(CharLenghtUnitsConverter);
    // Divides the factor back out to recover the number in the shown unit: 10 stored with factor
    // 0.5 as 5 prints as 10 again. With no value or a zero factor the number is left blank and the
    // unit still printed.
    const QString length = HasValue(InputCharLength) && factor != 0 ? Plain(Value(InputCharLength) / factor) : QString();
    ReportLines lines = {PairLine(CharacteristicLengthLabel->text(),
                                  length + QStringLiteral(" (") + CharLenghtUnitsConverter->currentText() + QStringLiteral(")"))};
    // A note is printed only if its label is set, so an empty label is the way to leave it out.
    if (!GeometryNoteLabel1.isEmpty()) lines << PairLine(GeometryNoteLabel1, Sci(GeometryNoteValue1.Number()));
    if (!GeometryNoteLabel2.isEmpty()) lines << PairLine(GeometryNoteLabel2, Sci(GeometryNoteValue2.Number()));
    return lines;
}

ReportLines CalculatorFrame::TemperatureLines() const {
    // The labels are read from the window, so the report carries the captions in force for the
    // current geometry and correlation.
    return {PairLine(WallTemperatureLabel->text(), TextWithUnit(InputWallTemperature)),
            PairLine(FluidTemperatureLabel->text(), TextWithUnit(InputFluidTemperature)),
            PairLine(PressureLabel->text(), TextWithUnit(InputPressure))};
}

ReportLines CalculatorFrame::PropertyLines() const {
    ReportLines lines;
    for (QLineEdit* box : propertyBoxes_) {
        QLabel* label = rowLabels_.value(box);
        // A box without a registered label still gets its line, with an empty caption.
        lines << PairLine(label ? label->text() : QString(), TextWithUnit(box));
    }
    return lines;
}

}  // namespace kaw::heattransfer
