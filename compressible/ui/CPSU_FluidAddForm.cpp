#include "compressible/ui/CPSU_FluidAddForm.h"

#include "compressible/ui/DataGridEditor.h"
#include "fluids/CompressibleFluids.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ui/UnitListFill.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kaw::compressible {

using platform::ComboBox;
using shell::GLOBAL;

namespace {

// The four property tabs, by CompressibleFluidProperty.
struct PropertyTab {
    const char* caption;
    const char* boxes;       // objectName stem of the constant boxes
    const char* units;       // objectName of the unit list
    const char* unitsLabel;
    const char* parameter;
    const char* symbol;      // rich text
    const char* comment;
};
const PropertyTab kPropertyTabs[] = {
    {"  D&ynamic Viscosity  ", "TXT_Viscosity", "CMB_ViscosityUnits", "Viscosity &Units:", "Dynamic Viscosity,",
     "&mu;",
     "Dynamic viscosity is REQUIRED for all fluids. Constant viscosities are entered by assigning the \"a\" constant "
     "only."},
    {"  Thermal Conduct&ivity  ", "TXT_Conductivity", "CMB_ConductivityUnits", "Conductivity &Units:",
     "Thermal Conductivity, ", "k",
     "Thermal conductivity is an OPTIONAL fluid property, required only if heat transfer is to be modeled for the "
     "fluid. Constant conductivities are entered by assigning the \"a\" constant only."},
    {"  S&pecific Heat  ", "TXT_SpecificHeat", "CMB_SpecificHeatUnits", "Specific Heat &Units:",
     "Specific Heat at constant pressure,", "c<sub>p</sub>",
     "The specific heat is REQUIRED for all fluids. The specific heat is used to determine gamma, the specific heat "
     "ratio. It is also used to calculate heat transfer in a pipe. Constant specific heats are entered by assigning "
     "the \"a\" constant only."},
    {"   &Sonic Speed  ", "TXT_SonicSpeed", "CMB_SonicSpeedUnits", "Sonic Speed &Units:", "Speed of Sound,", "a",
     "The sonic speed is an OPTIONAL fluid property. In general, this property is calculated based on specific heat "
     "ratio and temperature, but the calculated method can be overridden if desired. It is recommended that the data "
     "above is not entered unless truly needed."},
};
constexpr const char* kEnthalpyTabCaption = "  &Enthalpy  ";
constexpr const char* kMolecularWeightTabCaption = "  Molecular &Weight  ";

const char* const kEnthalpyIntroduction =
    "The enthalpy is a REQUIRED fluid property, used for energy balance calculations in a fluid. Three enthalpy "
    "models are available. At minimum, you need to provide reference conditions (used for Method #1). For simple "
    "calculations with relatively small pressure variations, Method #1 is generally sufficient.";
const char* const kEnthalpyMethods[] = {
    "Method #1, the Reference Enthalpy method, requires entry of an enthalpy and its corresponding temperature in "
    "the Reference Conditions area. This is a more limited form of Method #2.",
    "Method #2, the Generalized Enthalpy method, employs critical property data. The Reference Conditions are "
    "required to determine a generalized enthalpy.",
    "Method #3 uses a 1-D or 2-D table entered in the table area above. This allows the enthalpy dependence on "
    "temperature and pressure to be accounted for.",
};

QLineEdit* Box(QWidget* parent, const QString& name) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    return b;
}
QLabel* Label(QWidget* parent, const QString& caption, const char* name = nullptr) {
    auto* l = new QLabel(caption, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}
ComboBox* List(QWidget* parent, const char* name) {
    auto* c = new ComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setMinimumContentsLength(12);
    return c;
}
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
QString Indexed(const char* stem, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(i); }

QString EquationText(const QString& symbol) {
    return symbol + QStringLiteral("(T) = a + bT + cT<sup>2</sup> + dT<sup>3</sup> + eT<sup>4</sup>");
}

}  // namespace

CPSU_FluidAddForm::CPSU_FluidAddForm(QWidget* parent) : platform::Dialog(parent) {
    IsLoading = true;
    setObjectName(QStringLiteral("CPSU_FluidAddForm"));
    setWindowTitle(QString::fromLatin1(kAddNewFluidCaption));
    BuildControls();
    shell::TrimSystemMenu(this);
    shell::CenterForm(this);
    FillDialogUnitLists();
    SetUpEnthalpyTable();
    TXT_EnthalpyComment->setReadOnly(true);  // the help box: selectable, never edited
    platform::SetDefaultPointer();
    IsLoading = false;
    enthalpyEditor_->SetLoading(false);
}

CPSU_FluidAddForm::~CPSU_FluidAddForm() {
    // The children go after this object: a grid losing the focus as the dialog closes must not
    // call back into a form that is no longer one.
    GRD_Data->disconnect(this);
}

void CPSU_FluidAddForm::BuildControls() {
    TXT_FluidName = Box(this, QStringLiteral("TXT_FluidName"));
    CMB_TemperatureUnits = List(this, "CMB_TemperatureUnits");
    TXT_MaxTemp = Box(this, QStringLiteral("TXT_MaxTemp"));
    TXT_MinTemp = Box(this, QStringLiteral("TXT_MinTemp"));
    BTN_Graph = Button(this, "BTN_Graph", QStringLiteral("Sho&w Graph..."));
    BTN_OK = Button(this, "BTN_OK", QStringLiteral("&OK"));
    SetDefaultButton(BTN_OK);
    BTN_Cancel = Button(this, "BTN_Cancel", QStringLiteral("Cancel"));
    SetCancelButton(BTN_Cancel);  // Escape is Cancel
    BTN_Help = Button(this, "BTN_Help", QStringLiteral("&Help"));

    auto* head = new QGridLayout;
    auto buddy = [&](const char* caption, QWidget* control, int row, int col) {
        QLabel* l = Label(this, QString::fromLatin1(caption));
        l->setBuddy(control);
        head->addWidget(l, row, col);
        head->addWidget(control, row, col + 1);
    };
    buddy("Fluid &Name:", TXT_FluidName, 0, 0);
    buddy("Tempe&rature Units:", CMB_TemperatureUnits, 1, 0);
    buddy("Ma&ximum Temperature:", TXT_MaxTemp, 0, 2);
    buddy("&Minimum Temperature:", TXT_MinTemp, 1, 2);
    TXT_FluidName->setMinimumWidth(220);

    TAB_AddFluid = new QTabWidget(this);
    TAB_AddFluid->setObjectName(QStringLiteral("TAB_AddFluid"));
    TAB_AddFluid->setUsesScrollButtons(false);
    for (int p = 0; p < 4; ++p) TAB_AddFluid->addTab(BuildPropertyTab(p), QString::fromLatin1(kPropertyTabs[p].caption));
    TAB_AddFluid->addTab(BuildEnthalpyTab(), QString::fromLatin1(kEnthalpyTabCaption));
    TAB_AddFluid->addTab(BuildMolecularWeightTab(), QString::fromLatin1(kMolecularWeightTabCaption));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTN_Graph);
    buttons->addStretch(1);
    for (QPushButton* b : {BTN_OK, BTN_Cancel, BTN_Help}) buttons->addWidget(b);

    auto* top = new QVBoxLayout(this);
    top->addLayout(head);
    top->addWidget(TAB_AddFluid);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(BTN_OK, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    connect(BTN_Help, &QPushButton::clicked, this, [this] { BTN_Help_Click(); });
    connect(BTN_Graph, &QPushButton::clicked, this, [this] { BTN_Graph_Click(); });
    connect(TAB_AddFluid, &QTabWidget::currentChanged, this, [this] { TAB_AddFluid_Click(); });
    for (int i = 0; i < 5; ++i) {
        connect(BTN_FitCurve[i], &QPushButton::clicked, this, [this, i] { BTN_FitCurve_Click(i); });
        connect(BTN_ViewRawData[i], &QPushButton::clicked, this, [this, i] { BTN_ViewRawData_Click(i); });
    }
    connect(CMB_EnthalpyUnits, &ComboBox::Click, this, [this] { LBL_RefEnthalpyUnits->setText(CMB_EnthalpyUnits->currentText()); });
    connect(CMB_TemperatureUnits, &ComboBox::Click, this,
            [this] { LBL_RefTemperatureUnits->setText(CMB_TemperatureUnits->currentText()); });
}

QWidget* CPSU_FluidAddForm::BuildPropertyTab(int p) {
    const PropertyTab& t = kPropertyTabs[p];
    static const char* const kFrames[] = {"FRM_Tab0", "Frame1", "Frame2", "Frame3"};
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(kFrames[p]));
    auto* grid = new QGridLayout(page);
    QLabel* parameter = Label(page, QString::fromLatin1(t.parameter), nullptr);
    parameter->setObjectName(Indexed("LBL_Parameter", p));
    QLabel* symbol = Label(page, QString::fromLatin1(t.symbol));
    symbol->setObjectName(Indexed("LBL_Symbol", p));
    symbol->setTextFormat(Qt::RichText);
    auto* heading = new QHBoxLayout;
    heading->addWidget(parameter);
    heading->addWidget(symbol);
    heading->addStretch(1);
    grid->addLayout(heading, 0, 0, 1, 4);
    static const char* const kConstantCaptions[] = {"&a:", "&b:", "&c:", "&d:", "&e:"};
    for (int k = 0; k < 5; ++k) {
        QLineEdit* box = Box(page, Indexed(t.boxes, k));
        QLabel* l = Label(page, QString::fromLatin1(kConstantCaptions[k]));
        l->setObjectName(Indexed("LBL_Constants", p * 5 + k));
        l->setBuddy(box);
        grid->addWidget(l, 1 + k, 0);
        grid->addWidget(box, 1 + k, 1);
        constants_[p][k] = box;
    }
    propertyUnits_[p] = List(page, t.units);
    QLabel* unitsLabel = Label(page, QString::fromLatin1(t.unitsLabel));
    unitsLabel->setObjectName(Indexed("LBL_Units", p));
    unitsLabel->setBuddy(propertyUnits_[p]);
    grid->addWidget(unitsLabel, 1, 2);
    grid->addWidget(propertyUnits_[p], 1, 3);
    IMG_Equation[p] = Label(page, EquationText(QString::fromLatin1(t.symbol)));
    IMG_Equation[p]->setObjectName(Indexed("IMG_Equation", p));
    IMG_Equation[p]->setTextFormat(Qt::RichText);
    grid->addWidget(IMG_Equation[p], 2, 2, 1, 2);
    BTN_FitCurve[p] = Button(page, "", QStringLiteral("Curve &Fit..."));
    BTN_FitCurve[p]->setObjectName(Indexed("BTN_FitCurve", p));
    BTN_ViewRawData[p] = Button(page, "", QStringLiteral("&View Raw Data..."));
    BTN_ViewRawData[p]->setObjectName(Indexed("BTN_ViewRawData", p));
    BTN_ViewRawData[p]->setEnabled(false);
    grid->addWidget(BTN_FitCurve[p], 3, 3);
    grid->addWidget(BTN_ViewRawData[p], 4, 3);
    QLabel* comment = Label(page, QString::fromLatin1(t.comment));
    comment->setObjectName(Indexed("LBL_Comment", p));
    comment->setWordWrap(true);
    grid->addWidget(comment, 6, 0, 1, 4);
    grid->setRowStretch(7, 1);
    switch (p) {
    case cfpViscosity: CMB_ViscosityUnits = propertyUnits_[p]; break;
    case cfpConductivity: CMB_ConductivityUnits = propertyUnits_[p]; break;
    case cfpSpecificHeat: CMB_SpecificHeatUnits = propertyUnits_[p]; break;
    default: CMB_SonicSpeedUnits = propertyUnits_[p]; break;
    }
    return page;
}

QWidget* CPSU_FluidAddForm::BuildEnthalpyTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Frame4"));
    auto* grid = new QGridLayout(page);
    QLabel* parameter = Label(page, QStringLiteral("Enthalpy,"));
    parameter->setObjectName(Indexed("LBL_Parameter", cfpEnthalpy));
    QLabel* symbol = Label(page, QStringLiteral("h"));
    symbol->setObjectName(Indexed("LBL_Symbol", cfpEnthalpy));
    auto* heading = new QHBoxLayout;
    heading->addWidget(parameter);
    heading->addWidget(symbol);
    heading->addStretch(1);
    grid->addLayout(heading, 0, 0, 1, 2);

    CMB_EnthalpyUnits = List(page, "CMB_EnthalpyUnits");
    CMB_Pressure_EnthalpyUnits = List(page, "CMB_Pressure_EnthalpyUnits");
    auto* units = new QGridLayout;
    QLabel* eu = Label(page, QStringLiteral("Enthalpy &Units:"));
    eu->setObjectName(Indexed("LBL_Units", cfpEnthalpy));
    eu->setBuddy(CMB_EnthalpyUnits);
    units->addWidget(eu, 0, 0);
    units->addWidget(CMB_EnthalpyUnits, 0, 1);
    units->addWidget(Label(page, QStringLiteral("Pressure Units:")), 1, 0);
    units->addWidget(CMB_Pressure_EnthalpyUnits, 1, 1);
    grid->addLayout(units, 1, 0);

    FRM_Reference = new QGroupBox(QStringLiteral("Reference Conditions"), page);
    FRM_Reference->setObjectName(QStringLiteral("FRM_Reference"));
    TXT_RefEnthalpy = Box(FRM_Reference, QStringLiteral("TXT_RefEnthalpy"));
    TXT_RefTemperature = Box(FRM_Reference, QStringLiteral("TXT_RefTemperature"));
    LBL_RefEnthalpyUnits = Label(FRM_Reference, QString(), "LBL_RefEnthalpyUnits");
    LBL_RefTemperatureUnits = Label(FRM_Reference, QString(), "LBL_RefTemperatureUnits");
    for (QLabel* l : {LBL_RefEnthalpyUnits, LBL_RefTemperatureUnits}) l->setMinimumWidth(80);
    auto* ref = new QGridLayout(FRM_Reference);
    ref->addWidget(Label(FRM_Reference, QStringLiteral("Enthalpy:")), 0, 0);
    ref->addWidget(TXT_RefEnthalpy, 0, 1);
    ref->addWidget(LBL_RefEnthalpyUnits, 0, 2);
    ref->addWidget(Label(FRM_Reference, QStringLiteral("Temperature:")), 1, 0);
    ref->addWidget(TXT_RefTemperature, 1, 1);
    ref->addWidget(LBL_RefTemperatureUnits, 1, 2);
    grid->addWidget(FRM_Reference, 1, 1);

    GRD_Data = new platform::Grid(page);
    GRD_Data->setObjectName(QStringLiteral("GRD_Data"));
    grid->addWidget(GRD_Data, 2, 0, 1, 2);

    IMG_Equation[cfpEnthalpy] = Label(page, EquationText(QStringLiteral("h")).replace("(T)", "(P,T)"));
    IMG_Equation[cfpEnthalpy]->setObjectName(Indexed("IMG_Equation", cfpEnthalpy));
    IMG_Equation[cfpEnthalpy]->setTextFormat(Qt::RichText);
    BTN_FitCurve[cfpEnthalpy] = Button(page, "", QStringLiteral("Curve &Fit..."));
    BTN_FitCurve[cfpEnthalpy]->setObjectName(Indexed("BTN_FitCurve", cfpEnthalpy));
    BTN_ViewRawData[cfpEnthalpy] = Button(page, "", QStringLiteral("&View Raw Data..."));
    BTN_ViewRawData[cfpEnthalpy]->setObjectName(Indexed("BTN_ViewRawData", cfpEnthalpy));
    BTN_ViewRawData[cfpEnthalpy]->setEnabled(false);
    auto* fit = new QHBoxLayout;
    fit->addWidget(IMG_Equation[cfpEnthalpy]);
    fit->addStretch(1);
    fit->addWidget(BTN_FitCurve[cfpEnthalpy]);
    fit->addWidget(BTN_ViewRawData[cfpEnthalpy]);
    grid->addLayout(fit, 3, 0, 1, 2);

    TXT_EnthalpyComment = new QPlainTextEdit(page);
    TXT_EnthalpyComment->setObjectName(QStringLiteral("TXT_EnthalpyComment"));
    TXT_EnthalpyComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TXT_EnthalpyComment->setFixedHeight(QFontMetrics(TXT_EnthalpyComment->font()).lineSpacing() * 4 + 12);
    grid->addWidget(TXT_EnthalpyComment, 4, 0, 1, 2);
    return page;
}

QWidget* CPSU_FluidAddForm::BuildMolecularWeightTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Frame5"));
    auto* grid = new QGridLayout(page);
    TXT_Mw = Box(page, QStringLiteral("TXT_Mw"));
    TXT_Z = Box(page, QStringLiteral("TXT_Z"));
    TXT_Tc = Box(page, QStringLiteral("TXT_Tc"));
    CMB_TcUnits = List(page, "CMB_TcUnits");
    TXT_Pc = Box(page, QStringLiteral("TXT_Pc"));
    CMB_PcUnits = List(page, "CMB_PcUnits");
    TXT_w = Box(page, QStringLiteral("TXT_w"));
    // A symbol with an access key ("&Z") is a plain caption with its box as buddy, as every other
    // caption; the two without one are drawn as rich text (subscript, Greek letter).
    struct Row {
        const char* symbol;
        bool accessKey;
        QLineEdit* box;
        QWidget* unit;
        const char* heading;
    };
    const Row rows[] = {
        {"M<sub>w</sub>", false, TXT_Mw, Label(page, QStringLiteral("amu")), "(mol&ecular weight)"},
        {"&Z", true, TXT_Z, nullptr, "(compressibility factor)"},
        {"&Tc", true, TXT_Tc, CMB_TcUnits, "(critical temperature)"},
        {"&Pc", true, TXT_Pc, CMB_PcUnits, "(critical pressure)"},
        {"&omega;", false, TXT_w, nullptr, "(&acentric factor)"},
    };
    int r = 0;
    for (const Row& row : rows) {
        QLabel* symbol = Label(page, QString::fromLatin1(row.symbol));
        symbol->setTextFormat(row.accessKey ? Qt::PlainText : Qt::RichText);
        if (row.accessKey) symbol->setBuddy(row.box);
        QLabel* heading = Label(page, QString::fromLatin1(row.heading));
        heading->setBuddy(row.box);
        grid->addWidget(symbol, r, 0);
        grid->addWidget(row.box, r, 1);
        if (row.unit) grid->addWidget(row.unit, r, 2);
        grid->addWidget(heading, r, 3);
        ++r;
    }
    QLabel* comment = Label(page,
                            QStringLiteral("The molecular weight is a REQUIRED fluid property, while all others above are "
                                           "optional. The compressibility factor, Z, is used as a direct correction of "
                                           "the equation of state. The critical pressure, temperature and acentric "
                                           "factor are used in more sophisticated equation of state models."));
    comment->setWordWrap(true);
    grid->addWidget(comment, r, 0, 1, 4);
    grid->setRowStretch(r + 1, 1);
    return page;
}

void CPSU_FluidAddForm::FillDialogUnitLists() {
    units::FillTemperatureUnitList(CMB_TemperatureUnits);
    units::FillTemperatureUnitList(CMB_TcUnits);
    units::FillEnthalpyUnitList(CMB_EnthalpyUnits);
    units::FillSpecificHeatUnitList(CMB_SpecificHeatUnits);
    units::FillConductivityUnitList(CMB_ConductivityUnits);
    units::FillPressureUnitList(CMB_PcUnits);
    units::FillPressureUnitList(CMB_Pressure_EnthalpyUnits);
    units::FillViscosityUnitList(CMB_ViscosityUnits);
    units::FillVelocityUnitList(CMB_SonicSpeedUnits);
}

void CPSU_FluidAddForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void CPSU_FluidAddForm::Form_Activate() {
    QString text = QString::fromLatin1(kEnthalpyIntroduction);
    for (const char* method : kEnthalpyMethods) text += QStringLiteral("\r\n\t") + QString::fromLatin1(method);
    TXT_EnthalpyComment->setPlainText(text);
    for (int p = 0; p < 4; ++p)
        if (!RawDataReference(p).isEmpty()) BTN_ViewRawData[p]->setEnabled(true);
}

QString CPSU_FluidAddForm::RawDataReference(int property) const {
    return BTN_ViewRawData[property]->property("Tag").toString();
}

void CPSU_FluidAddForm::SetRawDataReference(int property, const QString& reference) {
    BTN_ViewRawData[property]->setProperty("Tag", reference);
}

void CPSU_FluidAddForm::Refuse(int tab, QWidget* focus, const char* message) {
    if (tab >= 0) TAB_AddFluid->setCurrentIndex(tab);
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    platform::ShowMessage(QString::fromLatin1(message), GLOBAL.MessageTitle, platform::Buttons::Ok,
                          platform::Icon::Exclamation);
}

void CPSU_FluidAddForm::BTN_OK_Click() {
    auto allZero = [this](int property) {
        for (QLineEdit* b : constants_[property])
            if (shell::TextToSingle(b->text()) != 0.0f) return false;
        return true;
    };
    if (TXT_FluidName->text().isEmpty()) return Refuse(-1, TXT_FluidName, "No fluid name has been assigned yet.");
    if (windowTitle() == QLatin1String(kAddNewFluidCaption) &&
        fluids::IsFluidNameInList(TXT_FluidName->text(), fluids::CompressibleFluids, fluids::NumberOfCompressibleFluids))
        return Refuse(-1, TXT_FluidName, "That fluid name has already been assigned. Cannot accept duplicates.");
    if (CMB_TemperatureUnits->currentText().isEmpty())
        return Refuse(-1, CMB_TemperatureUnits, "No temperature units have been selected yet.");
    if (TXT_MaxTemp->text().isEmpty()) return Refuse(-1, TXT_MaxTemp, "A maximum temperature has not been specified.");
    if (TXT_MinTemp->text().isEmpty()) return Refuse(-1, TXT_MinTemp, "A minimum temperature has not been specified.");
    if (shell::TextToSingle(TXT_MaxTemp->text()) < shell::TextToSingle(TXT_MinTemp->text()))
        return Refuse(-1, TXT_MinTemp, "Minimum temperature is greater than the maximum.");
    if (allZero(cfpSpecificHeat)) return Refuse(cfpSpecificHeat, nullptr, "All specific heat constants are zero.");
    if (allZero(cfpViscosity)) return Refuse(cfpViscosity, nullptr, "All viscosity constants are zero.");
    if (!(shell::TextToSingle(TXT_Mw->text()) > 0))
        return Refuse(kMolecularWeightTab, TXT_Mw, "The molecular weight is invalid.");
    if (TXT_RefEnthalpy->text().isEmpty())
        return Refuse(cfpEnthalpy, TXT_RefEnthalpy, "A reference enthalpy has not been specified.");
    if (TXT_RefTemperature->text().isEmpty())
        return Refuse(cfpEnthalpy, TXT_RefTemperature, "A reference temperature has not been specified.");
    if (!enthalpyEditor_->PointsAreNumbers()) {
        TAB_AddFluid->setCurrentIndex(cfpEnthalpy);
        enthalpyEditor_->CheckPoints();
        return;
    }
    GLOBAL.CancelFlag = 0;
    accept();  // hides the dialog; its opener reads it
    SortEnthalpyCurves();
}

void CPSU_FluidAddForm::BTN_Cancel_Click() {
    GLOBAL.CancelFlag = -1;
    QDialog::reject();  // hides the dialog
}

void CPSU_FluidAddForm::reject() { BTN_Cancel_Click(); }

void CPSU_FluidAddForm::BTN_Help_Click() { shell::ShowHelpTopic(412); }

}  // namespace kaw::compressible
