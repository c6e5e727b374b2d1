// FlowMap_form: the controls and their layout, the window's load and closing, the input states of
// the two map types, the unit and flow-type lists, the value boxes, the header comment, the
// flow-point grid and the unit-system options.
#include "flowmap/ui/FlowMap_form.h"

#include "flowmap/ui/FlowMap_PlotWindow.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/LostFocus.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/ShellServices.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"
#include "units/ui/UnitListFill.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kaw::flowmap {

using platform::ComboBox;
using shell::GLOBAL;

namespace {

constexpr const char* kTitle = "Two-Phase Flow Map";
constexpr int kLoadHeightTwips = 5895;

// The value boxes with their unit lists, labels and families, in the refill order of the lists.
struct ValueRow {
    const char* box;
    const char* list;
    const char* label;
    const char* caption;
    int family;
};
constexpr ValueRow kValueRows[] = {
    {"TXT_pipe_len", "CMB_Length", "LBL_pipe_len", "Pipe Length", units::ufLength},
    {"TXT_hyd_diam", "CMB_Diam", "LBL_hyd_diam", "Hydraulic Diameter", units::ufDiameter},
    {"TXT_liq_dens", "CMB_Liq_Dens", "LBL_liq_dens", "Liquid Density", units::ufDensity},
    {"TXT_vap_dens", "CMB_Vap_Dens", "LBL_vap_dens", "Vapor Density", units::ufDensity},
    {"TXT_liq_visc", "CMB_Liq_Visc", "LBL_liq_visc", "Liquid Viscosity", units::ufViscosity},
    {"TXT_vap_visc", "CMB_Vap_Visc", "LBL_vap_visc", "Vapor Viscosity", units::ufViscosity},
    {"TXT_surf_tens", "CMB_Surf_Ten", "LBL_surf_tens", "Surface Tension", units::ufSurfaceTension},
};

void Exclamation(const QString& text) {
    platform::ShowMessage(text, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
}

ComboBox* NewList(QWidget* parent, const char* name) {
    auto* list = new ComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

QLineEdit* NewBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumWidth(90);
    return box;
}

}  // namespace

FlowMap_form::FlowMap_form(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FlowMap_form"));
    BuildControls();
    BuildMenus();
    Form_Load();
}

FlowMap_form::~FlowMap_form() = default;

QLineEdit* FlowMap_form::Box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
ComboBox* FlowMap_form::List(const char* name) const { return findChild<ComboBox*>(QString::fromLatin1(name)); }

void FlowMap_form::BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto row = [](QGridLayout* g, int r, QWidget* parent, const ValueRow& v) {
        auto* label = new QLabel(QString::fromLatin1(v.caption), parent);
        label->setObjectName(QString::fromLatin1(v.label));
        QLineEdit* box = NewBox(parent, v.box);
        label->setBuddy(box);
        g->addWidget(label, r, 0);
        g->addWidget(box, r, 1);
        g->addWidget(NewList(parent, v.list), r, 2);
    };
    auto* geometry = new QGroupBox(QStringLiteral("Pipe Geometry"), central);
    geometry->setObjectName(QStringLiteral("FRM_Geometry"));
    auto* g = new QGridLayout(geometry);
    row(g, 0, geometry, kValueRows[1]);
    row(g, 1, geometry, kValueRows[0]);
    auto* fluid = new QGroupBox(QStringLiteral("Fluid Properties"), central);
    fluid->setObjectName(QStringLiteral("FRM_Fluid"));
    auto* f = new QGridLayout(fluid);
    for (int i = 2; i < 7; ++i) row(f, i - 2, fluid, kValueRows[i]);

    auto* direction = new QGroupBox(QStringLiteral("Flow Direction"), central);
    direction->setObjectName(QStringLiteral("FRM_Direction"));
    auto* d = new QVBoxLayout(direction);
    optHorz_ = new QRadioButton(QStringLiteral("Horizontal Flow"), direction);
    optHorz_->setObjectName(QStringLiteral("OPT_Horz"));
    optVertUp_ = new QRadioButton(QStringLiteral("Vertical Upward Flow"), direction);
    optVertUp_->setObjectName(QStringLiteral("OPT_Vert_Up"));
    d->addWidget(optHorz_);
    d->addWidget(optVertUp_);

    auto* axis = new QGroupBox(QStringLiteral("Units for Map Axis"), central);
    axis->setObjectName(QStringLiteral("FRM_Axis"));
    auto* a = new QHBoxLayout(axis);
    a->addWidget(new QLabel(QStringLiteral("Superficial Velocity"), axis));
    a->addWidget(NewList(axis, "CMB_Out_Units"));

    auto* header = new QWidget(central);
    auto* h = new QVBoxLayout(header);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Header Comments (50 char. max)"), header));
    title_ = NewBox(header, "TXT_Title");
    h->addWidget(title_);
    viewMap_ = new QPushButton(QStringLiteral("View Map"), central);
    viewMap_->setObjectName(QStringLiteral("Command1"));

    auto* points = new QGroupBox(QStringLiteral("Show Data Points (Optional)"), central);
    points->setObjectName(QStringLiteral("FRM_Points"));
    auto* p = new QGridLayout(points);
    p->addWidget(new QLabel(QStringLiteral("Flow"), points), 0, 1);
    p->addWidget(new QLabel(QStringLiteral("Units"), points), 0, 2);
    p->addWidget(new QLabel(QStringLiteral("Vapor"), points), 1, 0);
    p->addWidget(NewList(points, "CMB_GFlow"), 1, 1);
    p->addWidget(NewList(points, "CMB_GUnits"), 1, 2);
    p->addWidget(new QLabel(QStringLiteral("Liquid"), points), 2, 0);
    p->addWidget(NewList(points, "CMB_LFlow"), 2, 1);
    p->addWidget(NewList(points, "CMB_LUnits"), 2, 2);
    grid_ = new platform::Grid(points);
    grid_->setObjectName(QStringLiteral("GRD_Data"));
    grid_->SetRows(kFlowPointCount + 1);
    grid_->SetCols(3);
    grid_->SetFixedRows(1);
    grid_->SetFixedCols(1);
    grid_->SetEditable(true);
    grid_->setMinimumHeight(platform::TwipsToPixels(450 + 8 * 255));
    p->addWidget(grid_, 3, 0, 1, 3);

    auto* left = new QVBoxLayout;
    left->addWidget(geometry);
    left->addWidget(fluid);
    auto* options = new QHBoxLayout;
    options->addWidget(direction);
    options->addWidget(axis);
    left->addLayout(options);
    left->addWidget(header);
    left->addWidget(viewMap_, 0, Qt::AlignLeft);
    left->addStretch();
    auto* layout = new QHBoxLayout(central);
    layout->addLayout(left);
    layout->addWidget(points);

    // Reactions.
    connect(viewMap_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(List("CMB_GFlow"), &ComboBox::Click, this, [this] { FillGasFlowUnitList(); });
    connect(List("CMB_LFlow"), &ComboBox::Click, this, [this] { FillLiquidFlowUnitList(); });
    connect(List("CMB_GUnits"), &ComboBox::Click, this, [this] { UpdateGridHeaders(); });
    connect(List("CMB_LUnits"), &ComboBox::Click, this, [this] { UpdateGridHeaders(); });
    connect(optHorz_, &QRadioButton::clicked, this, [this] { SetHorizontalMapInputs(); });
    connect(optVertUp_, &QRadioButton::clicked, this, [this] { SetVerticalMapInputs(); });
    for (const ValueRow& v : kValueRows) {
        QLineEdit* box = Box(v.box);
        platform::OnLostFocus(box, [this, box] { ValueBox_LostFocus(box); });
    }
    connect(title_, &QLineEdit::textChanged, this, [this] { TXT_Title_Change(); });
    connect(grid_, &platform::Grid::BeforeEdit, this, [this](int row, int col, bool*) {
        // The edit the window starts itself; further requests while it runs pass.
        if (editingRow_ == 0 && editingCol_ == 0) {
            editingRow_ = row;
            editingCol_ = col;
        }
    });
    connect(grid_, &platform::Grid::AfterEdit, this, [this](int, int) { editingRow_ = editingCol_ = 0; });
}

void FlowMap_form::BuildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const char* caption, void (FlowMap_form::*handler)(),
                       const QKeySequence& shortcut = {}) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty()) a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MNU_File"));
    item(file, "MNU_FileNew", "&New", &FlowMap_form::MNU_FileNew_Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    item(file, "MNU_FileOpen", "&Open...", &FlowMap_form::MNU_FileOpen_Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    item(file, "MNU_FileSave", "&Save As...", &FlowMap_form::MNU_FileSave_Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    item(file, "MNU_FilePrint", "&Print...", &FlowMap_form::MNU_FilePrint_Click, QKeySequence(Qt::CTRL | Qt::Key_P));
    item(file, "MNU_FileManager", "P&rint Setup...", &FlowMap_form::MNU_FileManager_Click);
    file->addSeparator();
    item(file, "MNU_FileExit", "E&xit", &FlowMap_form::MNU_FileExit_Click);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("MNU_Edit"));
    connect(edit, &QMenu::aboutToShow, this, [this] { MNU_Edit_Click(); });
    mnuEditCopy_ = item(edit, "MNU_EditCopy", "&Copy", &FlowMap_form::MNU_EditCopy_Click, QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste_ =
        item(edit, "MNU_EditPaste", "&Paste", &FlowMap_form::MNU_EditPaste_Click, QKeySequence(Qt::CTRL | Qt::Key_V));

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("MNU_Options"));
    mnuOptionsEnglish_ = item(options, "MNU_OptionsEnglish", "&English Units Only", &FlowMap_form::MNU_OptionsEnglish_Click);
    mnuOptionsSI_ = item(options, "MNU_OptionsSI", "&SI Units Only", &FlowMap_form::MNU_OptionsSI_Click);
    mnuOptionsBoth_ = item(options, "MNU_OptionsBoth", "&Both English and SI Units", &FlowMap_form::MNU_OptionsBoth_Click);
    for (QAction* a : {mnuOptionsEnglish_, mnuOptionsSI_, mnuOptionsBoth_}) a->setCheckable(true);
    mnuOptionsBoth_->setChecked(true);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MNU_Help"));
    item(help, "MNU_HelpContents", "&Contents", &FlowMap_form::MNU_HelpContents_Click, QKeySequence(Qt::Key_F1));
    help->addSeparator();
    item(help, "MNU_HelpAbout", "&About...", &FlowMap_form::MNU_HelpAbout_Click);
}

void FlowMap_form::Form_Load() {
    GLOBAL.RunningCompiled = !shell::InDesignEnvironment(this);
    platform::BusyCursor busy;
    shell::GetLocaleSeparators();
    GLOBAL.MessageTitle = QString::fromLatin1(kTitle);
    setWindowTitle(GLOBAL.MessageTitle);
    // Each unit list keeps the room of the widest unit it can list, under any unit-system choice
    // and, for the points' flows, any flow type: its width then never changes under the user.
    for (const ValueRow& v : kValueRows) units::ReserveRoomForEveryUnit(List(v.list), v.family);
    units::ReserveRoomForEveryUnit(List("CMB_Out_Units"), units::ufSuperficialVelocity);
    for (const char* name : {"CMB_GUnits", "CMB_LUnits"})
        for (int family : {units::ufVelocity, units::ufVolumetricFlowRate, units::ufMassFlowRate})
            units::ReserveRoomForEveryUnit(List(name), family);
    FillFlowTypeLists();
    FillPropertyUnitLists();
    for (int row = 1; row <= kFlowPointCount; ++row) grid_->SetText(row, 0, QString::number(row));
    UpdateGridHeaders();
    grid_->SetText(0, 0, QStringLiteral("Flow\r\nPoint"));
    FormatFlowPointGrid();
    optVertUp_->setChecked(true);
    SetVerticalMapInputs();

    adjustSize();
    resize(width(), std::max(platform::TwipsToPixels(kLoadHeightTwips), sizeHint().height()));
    setMinimumSize(size());  // the window never becomes smaller than it loaded
    shell::CenterForm(this);
    Box("TXT_hyd_diam")->setFocus();
}

void FlowMap_form::closeEvent(QCloseEvent* event) {
    // Closing and Exit are one way out: nothing is saved or asked; the plot window stays.
    unloading_ = true;
    event->accept();
}

void FlowMap_form::MNU_FileExit_Click() {
    if (unloading_) return;
    close();
}

// --- Inputs -------------------------------------------------------------------------------------

void FlowMap_form::UpdateGridHeaders() {
    grid_->SetText(0, 1, QStringLiteral("Vapor\r\n") + List("CMB_GUnits")->currentText());
    grid_->SetText(0, 2, QStringLiteral("Liquid\r\n") + List("CMB_LUnits")->currentText());
}

void FlowMap_form::FormatFlowPointGrid() {
    grid_->SetRowHeight(0, 450);
    for (int row = 1; row < grid_->Rows(); ++row) grid_->SetRowHeight(row, 255);
    for (int col = 0; col < 3; ++col) {
        grid_->SetFixedAlignment(col, Qt::AlignCenter);
        grid_->SetColumnAlignment(col, col == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    grid_->SetColumnWidth(0, 700);
    grid_->SetColumnWidth(1, 1300);
    grid_->SetColumnWidth(2, 1300);
    grid_->setFixedWidth(platform::TwipsToPixels(3690));
}

void FlowMap_form::SetMapInputs(bool horizontal) {
    // Horizontal: vapour viscosity open, pipe length and surface tension locked; vertical the mirror.
    const auto state = [this](const ValueRow& v, bool open) {
        findChild<QLabel*>(QString::fromLatin1(v.label))->setEnabled(open);
        shell::SetTextBoxEnabled(Box(v.box), open, false, false);
        shell::SetComboBoxEnabled(List(v.list), open, true);
    };
    state(kValueRows[0], !horizontal);
    state(kValueRows[5], horizontal);
    state(kValueRows[6], !horizontal);
}

void FlowMap_form::SetHorizontalMapInputs() { SetMapInputs(true); }
void FlowMap_form::SetVerticalMapInputs() { SetMapInputs(false); }

MapType FlowMap_form::SelectedMapType() const {
    if (optVertUp_->isChecked()) return MapType::VerticalUpward;
    if (optHorz_->isChecked()) return MapType::Horizontal;
    return MapType::None;
}

void FlowMap_form::FillPropertyUnitLists() {
    for (const ValueRow& v : kValueRows) {
        units::RefillUnitListKeepingUnit(List(v.list), v.family, !Box(v.box)->text().isEmpty());
        // The plot unit between the length and the diameter, without keeping its choice.
        if (v.family == units::ufLength) units::FillSuperficialVelocityUnitList(List("CMB_Out_Units"));
    }
    FillGasFlowUnitList();
    FillLiquidFlowUnitList();
}

void FlowMap_form::FillFlowTypeLists() {
    for (const char* name : {"CMB_GFlow", "CMB_LFlow"}) {
        ComboBox* list = List(name);
        {
            ComboBox::FillGuard guard(*list);
            list->clear();
            list->addItem(name[4] == 'G' ? QStringLiteral("Velocity - Jg") : QStringLiteral("Velocity - Jl"));
            list->addItem(QStringLiteral("Volumetric Flow"));
            list->addItem(QStringLiteral("Mass Flow"));
        }
        list->SelectAndClick(0);
    }
}

namespace {
// The unit list of a flow type; false for an unknown type.
bool FillFlowUnits(ComboBox* units, FlowType type) {
    switch (type) {
    case FlowType::Velocity: units::FillVelocityUnitList(units); return true;
    case FlowType::Volumetric: units::FillVolumetricFlowRateUnitList(units); return true;
    case FlowType::Mass: units::FillMassFlowRateUnitList(units); return true;
    case FlowType::Unknown: break;
    }
    return false;
}
}  // namespace

void FlowMap_form::FillGasFlowUnitList() {
    if (!FillFlowUnits(List("CMB_GUnits"), GasFlowTypeFromText(List("CMB_GFlow")->currentText())))
        Exclamation(QStringLiteral("Please select a vapor flow type"));
}

void FlowMap_form::FillLiquidFlowUnitList() {
    if (!FillFlowUnits(List("CMB_LUnits"), LiquidFlowTypeFromText(List("CMB_LFlow")->currentText())))
        Exclamation(QStringLiteral("Please select a liquid flow type"));
}

// A box in use that does not hold a value the map can use keeps its text and the focus, with its
// message; an accepted value is shown in its general form. A locked box is left as it is.
void FlowMap_form::ValueBox_LostFocus(QLineEdit* box) {
    if (box->isReadOnly()) return;
    if (const std::optional<BoxRefusal> refusal = RefuseBoxText(box->text())) {
        RefuseBox(box, *refusal);
        return;
    }
    box->setText(AbsoluteValueText(box->text()));
}

void FlowMap_form::RefuseBox(QLineEdit* box, const BoxRefusal& refusal) {
    refusedBox_ = box;
    refusedText_ = box->text();
    platform::ShowMessage(refusal.text, GLOBAL.MessageTitle, platform::Buttons::Ok, refusal.icon);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

// The first box of the chosen map that does not hold a usable value gets the focus, with its
// message unless the box has just given it for this text (when the click on View Map took the
// focus from it). True when there is one: View Map does not run.
bool FlowMap_form::RefuseUnusableInput() {
    for (const char* name : RequiredBoxes()) {
        QLineEdit* box = Box(name);
        const std::optional<BoxRefusal> refusal = RefuseBoxText(box->text());
        if (!refusal) continue;
        if (box == refusedBox_ && box->text() == refusedText_) box->setFocus(Qt::OtherFocusReason);
        else RefuseBox(box, *refusal);
        return true;
    }
    return false;
}

void FlowMap_form::TXT_Title_Change() {
    if (titleGuard_) return;
    if (title_->text().size() > kMapTitleLength) {
        titleGuard_ = true;
        title_->setText(title_->text().left(kMapTitleLength));
        titleGuard_ = false;
        Exclamation(QStringLiteral("The Header Comments are limited to 50 characters."));
    }
    title_->setFocus();
}

QList<const char*> FlowMap_form::RequiredBoxes() const {
    if (optVertUp_->isChecked())
        return {"TXT_hyd_diam", "TXT_pipe_len", "TXT_liq_dens", "TXT_vap_dens", "TXT_liq_visc", "TXT_surf_tens"};
    if (optHorz_->isChecked()) return {"TXT_hyd_diam", "TXT_liq_dens", "TXT_vap_dens", "TXT_liq_visc", "TXT_vap_visc"};
    return {};
}

bool FlowMap_form::CheckRequiredInputs() {
    GLOBAL.MessageText = QStringLiteral("Please define all the parameters.");
    for (const char* name : RequiredBoxes())
        if (Box(name)->text().isEmpty()) {
            Box(name)->setFocus();
            Exclamation(GLOBAL.MessageText);
            return true;
        }
    return false;
}

FlowMapInputs FlowMap_form::CurrentInputs() const {
    FlowMapInputs in;
    in.mapType = SelectedMapType();
    FlowMapInput* inputs[] = {&in.length, &in.diameter, &in.liquidDensity, &in.vaporDensity,
                              &in.liquidViscosity, &in.vaporViscosity, &in.surfaceTension};
    for (int i = 0; i < 7; ++i) *inputs[i] = {Box(kValueRows[i].box)->text(), List(kValueRows[i].list)->currentText()};
    in.plotUnit = List("CMB_Out_Units")->currentText();
    in.gasFlowType = GasFlowTypeFromText(List("CMB_GFlow")->currentText());
    in.liquidFlowType = LiquidFlowTypeFromText(List("CMB_LFlow")->currentText());
    in.gasFlowUnit = List("CMB_GUnits")->currentText();
    in.liquidFlowUnit = List("CMB_LUnits")->currentText();
    for (int row = 1; row <= kFlowPointCount; ++row) {
        in.gasCells[row] = grid_->Text(row, 1);
        in.liquidCells[row] = grid_->Text(row, 2);
    }
    return in;
}

MapPrintInputs FlowMap_form::CurrentPrintInputs() const {
    const FlowMapInputs in = CurrentInputs();
    MapPrintInputs p;
    p.mapType = in.mapType;
    p.title = title_->text();
    p.diameter = in.diameter;
    p.length = in.length;
    p.liquidDensity = in.liquidDensity;
    p.vaporDensity = in.vaporDensity;
    p.liquidViscosity = in.liquidViscosity;
    p.vaporViscosity = in.vaporViscosity;
    p.surfaceTension = in.surfaceTension;
    p.gasFlowUnit = in.gasFlowUnit;
    p.liquidFlowUnit = in.liquidFlowUnit;
    p.plotUnit = in.plotUnit;
    p.gasCells = in.gasCells;
    p.liquidCells = in.liquidCells;
    return p;
}

// --- Unit system --------------------------------------------------------------------------------

MapUnitSystemCode FlowMap_form::CheckedUnitSystem() const { return unitSystem_; }

void FlowMap_form::SetUnitSystem(MapUnitSystemCode code, bool apply) {
    unitSystem_ = code;
    mnuOptionsEnglish_->setChecked(code == muEnglish);
    mnuOptionsSI_->setChecked(code == muSI);
    mnuOptionsBoth_->setChecked(code == muBoth);
    if (!apply) return;
    // The listed units change for every family; the default units (UnitSystemOption) stay.
    units::ApplyUnitSystemStatuses(code == muBoth ? units::usBoth : code == muSI ? units::usSI : units::usEnglish);
    FillPropertyUnitLists();
}

void FlowMap_form::MNU_OptionsEnglish_Click() {
    const bool was = CheckedUnitSystem() == muEnglish;
    SetUnitSystem(muEnglish, !was);
}
void FlowMap_form::MNU_OptionsSI_Click() {
    const bool was = CheckedUnitSystem() == muSI;
    SetUnitSystem(muSI, !was);
}
void FlowMap_form::MNU_OptionsBoth_Click() {
    const bool was = CheckedUnitSystem() == muBoth;
    SetUnitSystem(muBoth, !was);
}

}  // namespace kaw::flowmap
