// PSU_FluidPropertiesForm: the controls, the life cycle (load, activate, close), OK, Cancel, Help,
// the keys, the layout and enabling rules of the fluid sources and the checks made before OK.
#include "pipesizing/PSU_FluidPropertiesForm.h"

#include "pipesizing/EntryValidators.h"
#include "pipesizing/FluidDialogEntry.h"
#include "fluids/FluidDatabases.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/Conversion.h"
#include "units/ui/UnitListFill.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <tuple>

namespace kaw::pipesizing {

using fluids::SystemData;
using shell::GLOBAL;

namespace {

// Two help topics are in use: F1 opens the dialog's, the Help button the other.
constexpr int kHelpContextDialog = 524;
constexpr int kHelpContextButton = 551;

// The Qt parent owns the box and deletes it, so the pointers kept in the form are never deleted by
// hand. The same holds for the other Make helpers.
QLineEdit* MakeBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

platform::ComboBox* MakeList(QWidget* parent, const char* name) {
    auto* list = new platform::ComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumContentsLength(10);
    // With this policy the width follows the minimum length set above and not the longest entry,
    // so refilling a list does not change the layout. Callers may raise the length afterwards, as
    // the viscosity model lists do.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy = nullptr) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    // The buddy takes the focus when the label's mnemonic key is pressed. It must already exist,
    // which is why the boxes are made before their labels.
    if (buddy) label->setBuddy(buddy);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a Qt dialog are auto-default unless told otherwise, and Enter would then
    // press one of them while the user is typing a value.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

}  // namespace

// The constructor builds and connects the controls but shows no fluid; Form_Load does that at the
// first opening. The controls must exist before ConnectHandlers, which uses their pointers.
PSU_FluidPropertiesForm::PSU_FluidPropertiesForm(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("PSU_FluidPropertiesForm"));
    setWindowTitle(QStringLiteral("System Properties"));
    setModal(true);
    BuildControls();
    ConnectHandlers();
    shell::TrimSystemMenu(this);
    mixturePassed_ = false;  // Form_Initialize
}

PSU_FluidPropertiesForm::~PSU_FluidPropertiesForm() = default;

// ---------------------------------------------------------------------------------------------
// Controls

void PSU_FluidPropertiesForm::BuildControls() {
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    const QStringList captions = {QStringLiteral("  &Fluid Data  "), QStringLiteral("  Viscosity Mode&l  "),
                                  QStringLiteral("  S&ystem Data  ")};
    // A tab's place in this array is its index in SSTab and in FRM_TabFolder alike. SSTab_Click
    // relies on that when it enables the frame of the current tab. The three builders also create
    // the unit lists that the loop at the end of this method widens, so they have to run first.
    QWidget* tabs[3] = {BuildFluidTab(), BuildViscosityTab(), BuildSystemTab()};
    for (int i = 0; i < 3; ++i) {
        FRM_TabFolder[i] = tabs[i];
        FRM_TabFolder[i]->setObjectName(QStringLiteral("FRM_TabFolder_%1").arg(i));
        SSTab->addTab(FRM_TabFolder[i], captions[i]);
    }

    BTN_OK = MakeButton(this, "BTN_OK", QStringLiteral("&OK"));
    BTN_Cancel = MakeButton(this, "BTN_Cancel", QStringLiteral("Cancel"));
    SetCancelButton(BTN_Cancel);  // Escape is Cancel; the dialog has no default button
    BTN_Help = MakeButton(this, "BTN_Help", QStringLiteral("&Help"));
    BTN_EditFluids = MakeButton(this, "BTN_EditFluids", QStringLiteral("&Edit Fluid List..."));
    BTN_EditFluids->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTN_EditFluids);
    // The stretch keeps the fluid list button at the left edge and pushes OK, Cancel and Help to
    // the right.
    buttons->addStretch(1);
    buttons->addWidget(BTN_OK);
    buttons->addWidget(BTN_Cancel);
    buttons->addWidget(BTN_Help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab);
    layout->addLayout(buttons);

    // Each unit list keeps room for the longest unit it may list, whatever the general font: the
    // ten average characters of its minimum hold "mm H2O std. (g)" at 9 pt but not at 11 pt,
    // where a dialog wider than the screen allows stands at its minimum width.
    for (auto [list, family] : {std::pair{CMB_TemperatureUnits, units::ufTemperature}, std::pair{CMB_PressureUnits, units::ufPressure},
                                std::pair{CMB_DensityUnits, units::ufDensity}, std::pair{CMB_ViscosityUnits, units::ufViscosity},
                                std::pair{CMB_VaporPressureUnits, units::ufPressure},
                                std::pair{CMB_AtmosphericPressureUnits, units::ufPressureAbsolute},
                                std::pair{CMB_ViscModelUnits[1], units::ufViscosity}, std::pair{CMB_ViscModelUnits[2], units::ufPressure}})
        units::ReserveRoomForEveryUnit(list, family);
}

QWidget* PSU_FluidPropertiesForm::BuildFluidTab() {
    // The page is made without a parent; addTab in BuildControls hands it to the tab widget, which
    // then owns it and the controls on it.
    auto* tab = new QWidget;
    // The order of these four options is the numbering of the fluid sources. SelectedSource
    // returns the index as it is and compares with the kSource constants follow from it, so an
    // option can't be moved or inserted without changing them.
    opt_Database = new platform::OptionArray(tab, QStringLiteral("opt_Database"), 4,
                                             {QStringLiteral("&Unspecified Fluid"), QStringLiteral("QVX Sta&ndard"),
                                              QStringLiteral("Chempa&k Fluid"), QStringLiteral("Databank Mi&xture")});
    LVW_AvailableFluids = new QTreeWidget(tab);
    LVW_AvailableFluids->setObjectName(QStringLiteral("LVW_AvailableFluids"));
    SetUpListView(LVW_AvailableFluids);
    LVW_AvailableFluids->setMinimumSize(420, 150);
    LBL_AvailableFluids = MakeLabel(tab, "LBL_AvailableFluids", QStringLiteral("Fluids Availa&ble in Database"), LVW_AvailableFluids);
    BTN_Search = MakeButton(tab, "BTN_Search", QStringLiteral("S&earch..."));
    BTN_Add = MakeButton(tab, "BTN_Add", QStringLiteral("v  &Add to Model  v"));
    TVW_ProjectFluids = new QTreeWidget(tab);
    TVW_ProjectFluids->setObjectName(QStringLiteral("TVW_ProjectFluids"));
    TVW_ProjectFluids->setHeaderHidden(true);
    TVW_ProjectFluids->setMinimumHeight(90);
    LBL_ProjectFluids = MakeLabel(tab, "LBL_ProjectFluids", QStringLiteral("Fluids in Current Model"), TVW_ProjectFluids);
    BTN_Remove = MakeButton(tab, "BTN_Remove", QStringLiteral("&Remove Fluid"));
    TXT_Alias = MakeBox(tab, "TXT_Alias");
    LBL_Alias = MakeLabel(tab, "LBL_Alias", QStringLiteral("Al&ias:"), TXT_Alias);
    BTN_ResetAlias = MakeButton(tab, "BTN_ResetAlias", QStringLiteral("Reset"));
    BTN_CreateMixture = MakeButton(tab, "BTN_CreateMixture", QStringLiteral("Create New Mixture and Add..."));
    BTN_EditMixture = MakeButton(tab, "BTN_EditMixture", QStringLiteral("Edit Fluid Mixture..."));

    FRM_MixFractionBasis = MakeFrame(tab, "FRM_MixFractionBasis", QStringLiteral("Fraction Basis for Mixture"));
    // The first caption is empty because index 0 stands for no choice. Mass is 1 and Mole is 2,
    // the values PrepareMixtureDialog switches on.
    OPT_MixtureFraction = new platform::OptionArray(FRM_MixFractionBasis, QStringLiteral("OPT_MixtureFraction"), 3,
                                                    {QString(), QStringLiteral("Mass"), QStringLiteral("Mole")});
    FRM_PropertyAccuracy = MakeFrame(tab, "FRM_PropertyAccuracy", QStringLiteral("State Property Accuracy"));
    OPT_PropertyAccuracy = new platform::OptionArray(FRM_PropertyAccuracy, QStringLiteral("OPT_PropertyAccuracy"), 3,
                                                     {QString(), QStringLiteral("High"), QStringLiteral("Standard")});
    FRM_DatabankPhase = MakeFrame(tab, "FRM_DatabankPhase", QStringLiteral("Fluid Phase"));
    OPT_Phase = new platform::OptionArray(FRM_DatabankPhase, QStringLiteral("OPT_Phase"), 2,
                                          {QStringLiteral("Liquid"), QStringLiteral("Gas")});
    // The third value is the first index to show. For the two arrays that start at 1, button 0 is
    // hidden and left out of the row, yet it still exists, so the indexes of the others stay as
    // they are. The phase options start at 0 and show both buttons.
    for (auto [frame, options, first] :
         {std::tuple{FRM_MixFractionBasis, OPT_MixtureFraction, 1}, std::tuple{FRM_PropertyAccuracy, OPT_PropertyAccuracy, 1},
          std::tuple{FRM_DatabankPhase, OPT_Phase, 0}}) {
        auto* row = new QHBoxLayout(frame);
        for (int i = 0; i < options->Count(); ++i) {
            if (i < first) options->Button(i)->hide();
            else row->addWidget(options->Button(i));
        }
    }
    BTN_AddToDatabase = MakeButton(tab, "BTN_AddToDatabase", QStringLiteral("Add to Database..."));
    BTN_AddToDatabase->hide();
    BTN_AddToDatabase->setEnabled(false);
    LBL_PropNote = MakeLabel(tab, "LBL_PropNote",
                             QStringLiteral("Note: For Variable Property or Heat Transfer modeling, the above properties are "
                                            "the defaults. The actual properties used in each pipe depend on user input and "
                                            "(in the case of heat transfer) the final solution."));
    LBL_PropNote->hide();

    FRM_Constant = MakeFrame(tab, "FRM_Constant", QStringLiteral("Fluid Properties"));
    // The pointers are taken by reference because the lambda fills the form's own members. The box
    // is created before the unit list and the label: the label needs it as its buddy, and Qt's
    // default tab order follows creation, so the focus moves from a value to its unit.
    auto row = [&](QLabel*& label, QLineEdit*& box, platform::ComboBox*& units, const char* l, const char* b,
                   const char* u, const QString& caption) {
        box = MakeBox(FRM_Constant, b);
        // Wide enough for the longest value shown, seven digits with an exponent ("4.035941E-11"),
        // however narrow the screen makes the dialog.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-8.888888E-88")) + 4 +
                             2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box));
        units = MakeList(FRM_Constant, u);
        label = MakeLabel(FRM_Constant, l, caption, box);
    };
    row(LBL_Temperature, TXT_Temperature, CMB_TemperatureUnits, "LBL_Temperature", "TXT_Temperature",
        "CMB_TemperatureUnits", QStringLiteral("Te&mperature:"));
    row(LBL_Pressure, TXT_Pressure, CMB_PressureUnits, "LBL_Pressure", "TXT_Pressure", "CMB_PressureUnits",
        QStringLiteral("&Pressure:"));
    row(LBL_Density, TXT_Density, CMB_DensityUnits, "LBL_Density", "TXT_Density", "CMB_DensityUnits",
        QStringLiteral("&Density:"));
    row(LBL_Viscosity, TXT_Viscosity, CMB_ViscosityUnits, "LBL_Viscosity", "TXT_Viscosity", "CMB_ViscosityUnits",
        QStringLiteral("Dynamic &Viscosity:"));
    row(LBL_VaporPressure, TXT_VaporPressure, CMB_VaporPressureUnits, "LBL_VaporPressure", "TXT_VaporPressure",
        "CMB_VaporPressureUnits", QStringLiteral("Vapor Pre&ssure:"));
    LBL_Optional = MakeLabel(FRM_Constant, "LBL_Optional", QStringLiteral("(optional)"));
    LBL_TempRange = MakeLabel(FRM_Constant, "LBL_TempRange", QString());
    LBL_TempRange->setMinimumHeight(LBL_TempRange->fontMetrics().height());  // one line, also while empty
    BTN_Calculate = MakeButton(FRM_Constant, "BTN_Calculate", QStringLiteral("&Calculate Properties"));
    OPT_Constant = new platform::OptionArray(FRM_Constant, QStringLiteral("OPT_Constant"), 3,
                                             {QStringLiteral("Constant &Fluid Properties"),
                                              QStringLiteral("Var&iable Fluid Properties"),
                                              QStringLiteral("Heat Transfer &With Energy Balance")});
    CHK_ConstantDensity = new QCheckBox(QStringLiteral("Always Use Constant Density"), FRM_Constant);
    CHK_ConstantDensity->setObjectName(QStringLiteral("CHK_ConstantDensity"));
    {
        auto* g = new QGridLayout(FRM_Constant);
        // The row counter stands at 5 after the loop. Vapor pressure is therefore in row 4, where
        // the "(optional)" label joins it, the range in row 5, Calculate in row 6, the three
        // options in rows 7 to 9 and the density check box in row 10. Row 11 takes the stretch. A
        // sixth property would move the rest down by itself, but not the label, whose row is
        // fixed.
        int r = 0;
        for (auto [label, box, units] : {std::tuple{LBL_Temperature, TXT_Temperature, CMB_TemperatureUnits},
                                         std::tuple{LBL_Pressure, TXT_Pressure, CMB_PressureUnits},
                                         std::tuple{LBL_Density, TXT_Density, CMB_DensityUnits},
                                         std::tuple{LBL_Viscosity, TXT_Viscosity, CMB_ViscosityUnits},
                                         std::tuple{LBL_VaporPressure, TXT_VaporPressure, CMB_VaporPressureUnits}}) {
            g->addWidget(label, r, 0);
            g->addWidget(box, r, 1);
            g->addWidget(units, r, 2);
            ++r;
        }
        g->addWidget(LBL_Optional, 4, 3);
        g->addWidget(LBL_TempRange, r, 0, 1, 3);
        g->addWidget(BTN_Calculate, r + 1, 0, 1, 3);
        for (int i = 0; i < 3; ++i) g->addWidget(OPT_Constant->Button(i), r + 2 + i, 0, 1, 3);
        g->addWidget(CHK_ConstantDensity, r + 5, 0, 1, 3);
        // The rows stand at the top of the frame whatever it shows; the room it has to spare
        // goes below them.
        g->setRowStretch(r + 6, 1);
    }

    auto* g = new QGridLayout(tab);
    auto* sources = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) sources->addWidget(opt_Database->Button(i));
    sources->addWidget(FRM_MixFractionBasis);
    sources->addWidget(FRM_PropertyAccuracy);
    sources->addWidget(FRM_DatabankPhase);
    sources->addStretch(1);
    // The sources at the left and the property frame at the right each span rows 0 to 5, next to
    // the six rows of lists, buttons and alias in the middle columns.
    g->addLayout(sources, 0, 0, 6, 1);
    g->addWidget(LBL_AvailableFluids, 0, 1, 1, 2);
    g->addWidget(LVW_AvailableFluids, 1, 1, 1, 2);
    // The buttons under the list: Add and Search for the database and the Databank, and in the
    // same place the two mixture buttons, which only the Databank mixture shows.
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(BTN_Add);
    addRow->addWidget(BTN_Search);
    addRow->addStretch(1);
    auto* mixtureRow = new QHBoxLayout;
    mixtureRow->addWidget(BTN_CreateMixture);
    mixtureRow->addWidget(BTN_EditMixture);
    mixtureRow->addStretch(1);
    // Both rows lie in the same grid cells. That works because ArrangeControlsForSource shows the
    // buttons of at most one of them at a time.
    g->addLayout(addRow, 2, 1, 1, 2);
    g->addLayout(mixtureRow, 2, 1, 1, 2);
    g->addWidget(LBL_ProjectFluids, 3, 1, 1, 2);
    g->addWidget(TVW_ProjectFluids, 4, 1);
    g->addWidget(BTN_Remove, 4, 2, Qt::AlignTop);
    auto* aliasRow = new QHBoxLayout;
    aliasRow->addWidget(LBL_Alias);
    aliasRow->addWidget(TXT_Alias, 1);
    aliasRow->addWidget(BTN_ResetAlias);
    g->addLayout(aliasRow, 5, 1, 1, 2);
    g->addWidget(FRM_Constant, 0, 3, 6, 1);
    g->addWidget(LBL_PropNote, 6, 0, 1, 4);
    g->addWidget(BTN_AddToDatabase, 7, 0);
    // What a fluid source or the viscosity model shows and hides keeps its room, so that the
    // columns, the rows and the buttons in them stay where they are.
    shell::KeepPlaceWhenHidden({FRM_MixFractionBasis, FRM_PropertyAccuracy, FRM_DatabankPhase, LBL_AvailableFluids,
                                LVW_AvailableFluids, BTN_Add, BTN_Search, BTN_CreateMixture, BTN_EditMixture,
                                LBL_ProjectFluids, TVW_ProjectFluids, BTN_Remove, BTN_ResetAlias, LBL_TempRange,
                                LBL_VaporPressure, TXT_VaporPressure, CMB_VaporPressureUnits, LBL_Optional});
    return tab;
}

// The frames for the constants, for pulp stock and for the loss corrections all stand below the
// model list. Each belongs to certain viscosity models, so they are built together and shown or
// hidden later.
QWidget* PSU_FluidPropertiesForm::BuildViscosityTab() {
    auto* tab = new QWidget;
    CMB_ViscModel = MakeList(tab, "CMB_ViscModel");
    CMB_ViscModel->setMinimumContentsLength(28);
    auto* label1 = MakeLabel(tab, "Label1", QStringLiteral("&Viscosity Model:"), CMB_ViscModel);

    FRM_Nonnewtonian = MakeFrame(tab, "FRM_Nonnewtonian", QString());
    FRM_Nonnewtonian->setFlat(true);
    auto* ng = new QGridLayout(FRM_Nonnewtonian);
    const QStringList captions = {QString(), QStringLiteral("&K:"), QStringLiteral("&n:")};
    // The arrays are used from index 1, so index 0 of each stays unset and must not be touched.
    // The grid counts from 0, hence the row i - 1: the first constant goes in row 0 and the second
    // in row 1.
    for (int i = 1; i <= 2; ++i) {
        TXT_ViscModelValue[i] = new QLineEdit(FRM_Nonnewtonian);
        TXT_ViscModelValue[i]->setObjectName(QStringLiteral("TXT_ViscModelValue_%1").arg(i));
        CMB_ViscModelUnits[i] = new platform::ComboBox(FRM_Nonnewtonian);
        CMB_ViscModelUnits[i]->setObjectName(QStringLiteral("CMB_ViscModelUnits_%1").arg(i));
        CMB_ViscModelUnits[i]->setMinimumContentsLength(10);
        LBL_ViscModelValue[i] = new QLabel(captions[i], FRM_Nonnewtonian);
        LBL_ViscModelValue[i]->setObjectName(QStringLiteral("LBL_ViscModelValue_%1").arg(i));
        LBL_ViscModelValue[i]->setBuddy(TXT_ViscModelValue[i]);
        ng->addWidget(LBL_ViscModelValue[i], i - 1, 0);
        ng->addWidget(TXT_ViscModelValue[i], i - 1, 1);
        ng->addWidget(CMB_ViscModelUnits[i], i - 1, 2);
    }
    // The laminar pressure-drop formulas of the two models, drawn as rich text.
    IMG_PowerLaw = MakeLabel(FRM_Nonnewtonian, "IMG_PowerLaw",
                             QStringLiteral("<p style='font-size:large'>&Delta;P = 32 <i>L V K</i> / <i>D</i><sup>2</sup> "
                                            "&middot; ((3<i>n</i>+1)/<i>n</i> &middot; 2<i>V</i>/<i>D</i>)<sup><i>n</i>&minus;1</sup></p>"));
    IMG_Bingham = MakeLabel(FRM_Nonnewtonian, "IMG_Bingham",
                            QStringLiteral("<p style='font-size:large'>&Delta;P = 32 <i>L</i> (<i>S<sub>y</sub></i>/(6<i>D</i>) "
                                           "+ <i>R<sub>c</sub> V</i>/<i>D</i><sup>2</sup>)</p>"));
    for (QLabel* img : {IMG_PowerLaw, IMG_Bingham}) {
        // The format is set outright so that the tags and entities are drawn as a formula and not
        // left to Qt's guess about the text.
        img->setTextFormat(Qt::RichText);
        img->setFrameShape(QFrame::Box);
        img->setMargin(6);
    }
    ng->addWidget(IMG_PowerLaw, 2, 0, 1, 3);
    ng->addWidget(IMG_Bingham, 3, 0, 1, 3);

    FRM_PulpStock = MakeFrame(tab, "FRM_PulpStock", QString());
    FRM_PulpStock->setFlat(true);
    CMB_PulpModel = MakeList(FRM_PulpStock, "CMB_PulpModel");
    CMB_PulpModel->setMinimumContentsLength(44);
    TXT_Dryness = MakeBox(FRM_PulpStock, "TXT_Dryness");
    FRM_Correction = MakeFrame(FRM_PulpStock, "FRM_Correction", QStringLiteral("Correction/Safety Factor"));
    OPT_CorrectionFactor = new platform::OptionArray(FRM_Correction, QStringLiteral("OPT_CorrectionFactor"), 2,
                                                     {QStringLiteral("Automatic &Based On Temperature"),
                                                      QStringLiteral("User Spe&cified")});
    TXT_Correction = MakeBox(FRM_Correction, "TXT_Correction");
    {
        auto* cg = new QGridLayout(FRM_Correction);
        // The user's factor stands above the automatic one on screen, although its index is 1.
        // CheckDuffyCorrection tests the index, so the order on screen may change but the order in
        // the option array may not.
        cg->addWidget(OPT_CorrectionFactor->Button(1), 0, 0);
        cg->addWidget(TXT_Correction, 0, 1);
        cg->addWidget(OPT_CorrectionFactor->Button(0), 1, 0, 1, 2);
        auto* pg = new QGridLayout(FRM_PulpStock);
        pg->addWidget(MakeLabel(FRM_PulpStock, "Label2", QStringLiteral("Type:"), CMB_PulpModel), 0, 0);
        pg->addWidget(CMB_PulpModel, 0, 1);
        pg->addWidget(MakeLabel(FRM_PulpStock, "LBL_Dryness", QStringLiteral("P&ulp Consistency (% oven-dried):"), TXT_Dryness), 1, 0);
        pg->addWidget(TXT_Dryness, 1, 1);
        pg->addWidget(FRM_Correction, 2, 0, 1, 2);
    }

    FRM_KNonNewtonian = MakeFrame(tab, "FRM_KNonNewtonian", QStringLiteral("&Apply Non-Newtonian Correction to Other Losses"));
    auto* kl = new QVBoxLayout(FRM_KNonNewtonian);
    // The empty first entry lets the loss captions share the numbering of their check boxes, which
    // runs from 1 to 4.
    const QStringList losses = {QString(), QStringLiteral("Pipe Additional Losses"), QStringLiteral("Junction K Factors"),
                                QStringLiteral("Junction Special Losses"), QStringLiteral("Junction Polynomials")};
    for (int i = 1; i <= 4; ++i) {
        CHK_NonNewtonianCorrectionToLosses[i] = new QCheckBox(losses[i], FRM_KNonNewtonian);
        CHK_NonNewtonianCorrectionToLosses[i]->setObjectName(QStringLiteral("CHK_NonNewtonianCorrectionToLosses_%1").arg(i));
        kl->addWidget(CHK_NonNewtonianCorrectionToLosses[i]);
    }

    auto* g = new QGridLayout(tab);
    g->addWidget(label1, 0, 0);
    g->addWidget(CMB_ViscModel, 0, 1);
    g->addWidget(FRM_Nonnewtonian, 1, 0, 1, 2);
    g->addWidget(FRM_PulpStock, 2, 0, 1, 2);
    g->addWidget(FRM_KNonNewtonian, 3, 0, 1, 2);
    // The row below the last frame takes the spare height, so the frames that are showing stay
    // together at the top of the page.
    g->setRowStretch(4, 1);
    return tab;
}

// Gravity is entered as a multiple of g and the Reynolds numbers have no dimension, so atmospheric
// pressure is the one value on this page with a unit list.
QWidget* PSU_FluidPropertiesForm::BuildSystemTab() {
    auto* tab = new QWidget;
    auto* environment = MakeFrame(tab, "FRM_Environment", QStringLiteral("Environmental Properties"));
    TXT_AtmosphericPressure = MakeBox(environment, "TXT_AtmosphericPressure");
    CMB_AtmosphericPressureUnits = MakeList(environment, "CMB_AtmosphericPressureUnits");
    TXT_Gravity = MakeBox(environment, "TXT_Gravity");
    auto* eg = new QGridLayout(environment);
    eg->addWidget(MakeLabel(environment, "LBL_AtmosphericPressure", QStringLiteral("&Atmospheric Pressure:"), TXT_AtmosphericPressure), 0, 0);
    eg->addWidget(TXT_AtmosphericPressure, 0, 1);
    eg->addWidget(CMB_AtmosphericPressureUnits, 0, 2);
    eg->addWidget(MakeLabel(environment, "LBL_Gravity", QStringLiteral("&Gravitational Acceleration (g's):"), TXT_Gravity), 1, 0);
    eg->addWidget(TXT_Gravity, 1, 1);

    auto* transition = MakeFrame(tab, "FRM_Transition", QStringLiteral("Transition Reynolds Numbers"));
    TXT_Laminar = MakeBox(transition, "TXT_Laminar");
    TXT_Turbulent = MakeBox(transition, "TXT_Turbulent");
    auto* tg = new QGridLayout(transition);
    tg->addWidget(MakeLabel(transition, "Label4", QStringLiteral("Laminar Flow for &Reynolds Number Less Than:"), TXT_Laminar), 0, 0);
    tg->addWidget(TXT_Laminar, 0, 1);
    tg->addWidget(MakeLabel(transition, "Label5", QStringLiteral("T&urbulent Flow for Reynolds Number Greater Than:"), TXT_Turbulent), 1, 0);
    tg->addWidget(TXT_Turbulent, 1, 1);

    auto* v = new QVBoxLayout(tab);
    v->addWidget(environment);
    v->addWidget(transition);
    v->addStretch(1);
    return tab;
}

// This runs once, from the constructor. Connecting again would make each handler run twice for one
// action.
void PSU_FluidPropertiesForm::ConnectHandlers() {
    connect(BTN_OK, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    connect(BTN_Help, &QPushButton::clicked, this, [this] { BTN_Help_Click(); });
    connect(BTN_Calculate, &QPushButton::clicked, this, [this] { BTN_Calculate_Click(); });
    connect(BTN_Add, &QPushButton::clicked, this, [this] { BTN_Add_Click(); });
    connect(BTN_Remove, &QPushButton::clicked, this, [this] { BTN_Remove_Click(); });
    connect(BTN_Search, &QPushButton::clicked, this, [this] { BTN_Search_Click(); });
    connect(BTN_ResetAlias, &QPushButton::clicked, this, [this] { BTN_ResetAlias_Click(); });
    connect(BTN_CreateMixture, &QPushButton::clicked, this, [this] { BTN_CreateMixture_Click(); });
    connect(BTN_EditMixture, &QPushButton::clicked, this, [this] { BTN_EditMixture_Click(); });
    // The handler ignores its argument and asks the tab widget which page is current.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int) { SSTab_Click(-1); });
    connect(opt_Database, &platform::OptionArray::Click, this, [this](int i) { OPT_Database_Click(i); });
    connect(OPT_Phase, &platform::OptionArray::Click, this, [this](int i) { OPT_Phase_Click(i); });
    connect(OPT_MixtureFraction, &platform::OptionArray::Click, this, [this](int i) { OPT_MixtureFraction_Click(i); });
    connect(OPT_PropertyAccuracy, &platform::OptionArray::Click, this, [this](int i) { OPT_PropertyAccuracy_Click(i); });
    connect(OPT_Constant, &platform::OptionArray::Click, this, [this](int i) { OPT_Constant_Click(i); });
    connect(OPT_CorrectionFactor, &platform::OptionArray::Click, this, [this](int i) { OPT_CorrectionFactor_Click(i); });
    connect(LVW_AvailableFluids, &QTreeWidget::itemClicked, this, [this] { LVW_AvailableFluids_Click(); });
    connect(LVW_AvailableFluids, &QTreeWidget::itemDoubleClicked, this, [this] { LVW_AvailableFluids_DblClick(); });
    // itemClicked comes from the mouse. Code that changes the selection itself has to call
    // TVW_ProjectFluids_NodeClick, and moving through the tree with the arrow keys does not raise
    // it either.
    connect(TVW_ProjectFluids, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { TVW_ProjectFluids_NodeClick(n); });
    // textChanged also fires when the program sets the text, not just for typing.
    // TVW_ProjectFluids_NodeClick has to order its steps with this in mind.
    connect(TXT_Alias, &QLineEdit::textChanged, this, [this] { TXT_Alias_Change(); });
    // Results belong to the temperature and pressure they were computed from, so a change of
    // either, by the user or by code, calls for clearing them. BTN_OK_Click uses the empty density
    // box as its sign that a calculation is due.
    connect(TXT_Temperature, &QLineEdit::textChanged, this, [this] { ClearComputedProperties(); });
    connect(TXT_Pressure, &QLineEdit::textChanged, this, [this] { ClearComputedProperties(); });
    OnEntryLostFocus(TXT_Temperature, [this] { TXT_Temperature_LostFocus(); });
    OnEntryLostFocus(TXT_Pressure, [this] { TXT_Pressure_LostFocus(); });
    connect(CMB_TemperatureUnits, &platform::ComboBox::Click, this, [this] { CMB_TemperatureUnits_Click(); });
    connect(CMB_PressureUnits, &platform::ComboBox::Click, this, [this] { CMB_PressureUnits_Click(); });
    // The last argument tells ConvertShownValue which of the three results it deals with: 0
    // density, 1 viscosity, 2 vapor pressure.
    connect(CMB_DensityUnits, &platform::ComboBox::Click, this, [this] { ConvertShownValue(CMB_DensityUnits, TXT_Density, 0); });
    connect(CMB_ViscosityUnits, &platform::ComboBox::Click, this, [this] { ConvertShownValue(CMB_ViscosityUnits, TXT_Viscosity, 1); });
    connect(CMB_VaporPressureUnits, &platform::ComboBox::Click, this,
            [this] { ConvertShownValue(CMB_VaporPressureUnits, TXT_VaporPressure, 2); });
    connect(CMB_ViscModel, &platform::ComboBox::Click, this, [this] { CMB_ViscModel_Click(); });
    // eventFilter is called just for objects it has been installed on, so these three result boxes
    // are the ones whose highlighting it removes.
    for (QLineEdit* box : {TXT_Density, TXT_Viscosity, TXT_VaporPressure}) box->installEventFilter(this);
}

bool PSU_FluidPropertiesForm::eventFilter(QObject* watched, QEvent* event) {
    // A computed value is not left highlighted by a click into its box.
    if (event->type() == QEvent::MouseButtonRelease && SelectedSource() != kSourceUnspecified)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) box->deselect();
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void PSU_FluidPropertiesForm::Form_Load(bool startFromDefaults) {
    // Loading goes from the model outward: defaults if asked for, the objects the dialog relies
    // on, the unit lists, then the fluid. ShowFluidData takes the copy for Cancel, so the defaults
    // and the objects created here are part of what Cancel goes back to.
    if (startFromDefaults) fluids::SetDefaultSystemData(SystemData);
    // The dialog edits the fluid in slot 1 and slot 0 stays unused, so two slots are needed. An
    // empty vector grows to two null entries and the next line fills the second.
    if (SystemData.Fluids.size() < 2) SystemData.Fluids.resize(2);
    if (!SystemData.Fluids[1]) SystemData.Fluids[1] = std::make_shared<fluids::CFluid>();
    if (!SystemData.ViscosityModel) SystemData.ViscosityModel = std::make_shared<fluids::CViscosityModel>();
    loaded_ = true;
    SSTab->setCurrentIndex(0);
    FillPropertyUnitLists();
    platform::SetDefaultPointer();
    // Selecting tab 0 raises currentChanged only if another tab was current, so the frames are
    // enabled here as well and do not depend on SSTab_Click having run.
    for (int i = 0; i < 3; ++i) FRM_TabFolder[i]->setEnabled(i == 0);
    ShowFluidData();
    // The size is taken from the controls as the model's fluid and viscosity model show them:
    // sized before, the dialog would measure whatever the last opening left on show (at the first
    // loading the frames of every viscosity model at once) and come up taller at one opening than
    // at the next.
    adjustSize();
    shell::CenterFormUpperThird(this);
}

void PSU_FluidPropertiesForm::ShowFluidData() {
    // The copy is taken before anything is changed. If the model had a fluid count of 0, the line
    // below makes it 1, and Cancel brings the 0 back.
    savedSystemData_ = DeepCopySystemData(SystemData);
    // currentFluid_ is the model's own fluid and not a working copy. What the handlers write to
    // it, such as the name "None", is in the model at once, which is why Cancel needs the saved
    // copy.
    currentFluid_ = SystemData.Fluids[1];
    if (SystemData.NumberOfFluids == 0) SystemData.NumberOfFluids = 1;
    ShowFluidFromModel();
    BTN_EditFluids->hide();
    LBL_PropNote->hide();
    CHK_ConstantDensity->hide();
    for (int i = 0; i < 3; ++i) OPT_Constant->Button(i)->hide();
}

// This runs from showEvent, since FocusIfUsable passes over controls that are not yet visible. The
// first box to fill depends on the source: density for a typed-in fluid, temperature for the
// database, pressure for the two Databank sources.
void PSU_FluidPropertiesForm::Form_Activate() {
    switch (SelectedSource()) {
    case kSourceUnspecified: FocusIfUsable(TXT_Density); break;
    case kSourceDatabase: FocusIfUsable(TXT_Temperature); break;
    default: FocusIfUsable(TXT_Pressure); break;
    }
    // A fluid list that can't be loaded does not keep the dialog from opening. The exception ends
    // here, and the rest of the activation goes on.
    try {
        fluids::LoadDatabaseFluidList();
    } catch (const std::exception&) {
    }
    SSTab->setCurrentIndex(0);
    GLOBAL.RequiredDatabankVersion = QStringLiteral("1.2");
}

// loaded_ decides how much is done. BTN_Cancel_Click and closeEvent clear it, and the next opening
// then fills the controls from the model. If it is still set, the controls are kept and just the
// copy for Cancel is renewed. The call returns when the dialog has closed.
void PSU_FluidPropertiesForm::ShowModally() {
    // Each opening shows the model as it stands and Cancel goes back to it: the copy is taken now.
    if (!loaded_)
        Form_Load(false);
    else
        savedSystemData_ = DeepCopySystemData(SystemData);
    exec();
}

void PSU_FluidPropertiesForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void PSU_FluidPropertiesForm::closeEvent(QCloseEvent* event) {
    // A close from the title bar is a Cancel; the next opening loads the dialog again from the
    // model as it then stands.
    if (isVisible()) BTN_Cancel_Click();
    loaded_ = false;
    event->accept();
    if (parentWidget()) parentWidget()->setFocus();
}

// Qt calls this for Escape. Going through BTN_Cancel_Click makes sure the model is restored and
// the dialog is not merely hidden.
void PSU_FluidPropertiesForm::reject() { BTN_Cancel_Click(); }

void PSU_FluidPropertiesForm::BTN_OK_Click() {
    // A refused entry stops here with the dialog open and StoreFluidInModel not yet reached. After
    // that, missing results are computed, the user is asked about missing Databank input, and the
    // fluid is stored before the dialog closes.
    if (!ValidatePropertyInputs()) return;
    const int source = SelectedSource();
    if (source == kSourceDatabase) {
        // A temperature without a density means the results were cleared or never computed, so
        // they are worked out now and the user need not press Calculate first.
        if (!TXT_Temperature->text().isEmpty() && TXT_Density->text().isEmpty()) BTN_Calculate_Click();
    } else if (source == kSourceDatabank || source == kSourceMixture) {
        // For a mixture this is false, because CheckLiquidOnlyCompound accepts just the Databank
        // source; a mixture therefore needs a pressure. A liquid-only compound is computed from
        // its temperature alone.
        const bool liquidOnly = CheckLiquidOnlyCompound();
        if (!TXT_Temperature->text().isEmpty() && TXT_Density->text().isEmpty() &&
            (!TXT_Pressure->text().isEmpty() || liquidOnly))
            BTN_Calculate_Click();
        const QString tail = QStringLiteral(" Do you still want to exit?");
        QString question;
        // One question is asked at most, and pressure comes first: with both boxes empty the
        // message names the pressure. A liquid-only compound skips to the temperature. OK in the
        // message goes on to store and close; Cancel keeps the dialog open.
        if (TXT_Pressure->text().isEmpty() && !liquidOnly)
            question = QStringLiteral("You have not entered a pressure for the Databank fluid. If you exit this window "
                                      "the Databank selections will be lost?") + tail;
        else if (TXT_Temperature->text().isEmpty())
            question = QStringLiteral("You have not entered a temperature for the Databank fluid. If you exit this window "
                                      "the Databank selections will be lost?") + tail;
        if (!question.isEmpty() && platform::ShowMessage(question, GLOBAL.ProgramTitle, platform::Buttons::OkCancel,
                                                         platform::Icon::Question) == platform::AnswerCancel) {
            FocusIfUsable(TXT_Pressure->text().isEmpty() ? TXT_Pressure : TXT_Temperature);
            return;
        }
    }
    StoreFluidInModel();
    // The values are stored whether or not the dialog is on screen; it is closed only if it is.
    if (isVisible()) accept();
}

void PSU_FluidPropertiesForm::BTN_Cancel_Click() {
    // The saved copy is copied again and not handed over, so the model and savedSystemData_ share
    // no objects, and later edits can't reach the copy.
    SystemData = DeepCopySystemData(savedSystemData_);
    // The assignment above replaced the fluid objects. The pointer is taken anew, or it would go
    // on referring to the discarded fluid while the model holds another.
    currentFluid_ = SystemData.Fluids.size() > 1 ? SystemData.Fluids[1] : nullptr;
    // The controls still hold what was cancelled: the next opening fills them from the model again.
    loaded_ = false;
    // The base class is named on purpose. A plain reject() would come back to this method through
    // the override and not end.
    if (isVisible()) QDialog::reject();
}

void PSU_FluidPropertiesForm::BTN_Help_Click() {
    shell::ShowHelpTopic(kHelpContextButton);
    BTN_OK->setFocus();
}

// The form sees a key only when the control with the focus did not use it. Form_KeyDown comes
// first; F1 ends here, while other keys go on to the base dialog, which needs them for Escape.
void PSU_FluidPropertiesForm::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(event->key(), event->modifiers());
    if (event->key() == Qt::Key_F1) {
        shell::ShowHelpTopic(kHelpContextDialog);
        return;
    }
    platform::Dialog::keyPressEvent(event);
}

void PSU_FluidPropertiesForm::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double-click on the dialog's own surface does the same as F2.
    Form_KeyDown(Qt::Key_F2, Qt::NoModifier);
    QDialog::mouseDoubleClickEvent(event);
}

void PSU_FluidPropertiesForm::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // The modifiers are compared as a whole, so Ctrl+Shift+K does not start the calculator.
    if (key == Qt::Key_K && modifiers == Qt::ControlModifier) {
        shell::StartCalculator();
        return;
    }
    // F2 colours the boxes by their role and applies just when the tree holds a fluid and the
    // source computes its properties. The three results get the inactive colour, temperature the
    // active one, and pressure the active one except for a database fluid, which takes no
    // pressure.
    if (key != Qt::Key_F2 || TVW_ProjectFluids->topLevelItemCount() == 0) return;
    const int source = SelectedSource();
    if (source < kSourceDatabase || source > kSourceMixture) return;
    for (QLineEdit* box : {TXT_Density, TXT_Viscosity, TXT_VaporPressure}) shell::SetBackColour(box, false);
    shell::SetBackColour(TXT_Temperature, true);
    shell::SetBackColour(TXT_Pressure, source != kSourceDatabase);
}

// ---------------------------------------------------------------------------------------------
// Layout and enabling rules

int PSU_FluidPropertiesForm::SelectedSource() const { return shell::GetSelectedOptionIndex(*opt_Database); }

// Only the frame of the tab on show is enabled, so the other tabs' controls take no focus.
void PSU_FluidPropertiesForm::SSTab_Click(int) {
    for (int i = 0; i < 3; ++i) FRM_TabFolder[i]->setEnabled(i == SSTab->currentIndex());
}

// A null pointer is accepted. A control on a tab that is not showing is invisible and a locked box
// is disabled; in both cases the focus stays where it is. Callers can therefore name the box they
// prefer without testing it first.
void PSU_FluidPropertiesForm::FocusIfUsable(QWidget* control) {
    if (control && control->isEnabled() && control->isVisible()) control->setFocus(Qt::OtherFocusReason);
}

void PSU_FluidPropertiesForm::FillPropertyUnitLists() {
    units::FillTemperatureUnitList(CMB_TemperatureUnits);
    units::FillPressureUnitList(CMB_PressureUnits);
    units::FillDensityUnitList(CMB_DensityUnits);
    units::FillViscosityUnitList(CMB_ViscosityUnits);
    units::FillPressureUnitList(CMB_VaporPressureUnits);
    units::FillPressureAbsoluteUnitList(CMB_AtmosphericPressureUnits);
    // The tag keeps the name of the unit on show. Once the user picks another unit the list itself
    // knows just the new one, and converting a value needs the old one too. It is set after the
    // lists are filled, when a current entry exists.
    for (platform::ComboBox* list : {CMB_DensityUnits, CMB_ViscosityUnits, CMB_VaporPressureUnits})
        list->setProperty("Tag", list->currentText());
    FillViscosityModelList(false);
}

// The box, its label and its unit list are switched together, so that a value which can't be
// entered does not leave a live unit list beside it.
void PSU_FluidPropertiesForm::SetStateBoxEditable(QLineEdit* box, QLabel* label, platform::ComboBox* units, bool editable) {
    shell::SetTextBoxEnabled(box, editable, false, false);
    label->setEnabled(editable);
    units->setEnabled(editable);
    shell::SetBackColour(units, editable);
}

// All five properties are locked and emptied, and Calculate is turned off. It is the starting
// point for EnablePropertyBoxesForSource, which then opens what the source needs, and the end
// state after a fluid is removed. Text the user typed is lost, so it must not be called where
// entries should survive.
void PSU_FluidPropertiesForm::ResetPropertyBoxes() {
    for (QLineEdit* box : {TXT_Temperature, TXT_Pressure, TXT_Density, TXT_Viscosity, TXT_VaporPressure})
        shell::SetTextBoxEnabled(box, false, false, false);
    SetStateBoxEditable(TXT_Temperature, LBL_Temperature, CMB_TemperatureUnits, false);
    TXT_Temperature->clear();
    SetStateBoxEditable(TXT_Pressure, LBL_Pressure, CMB_PressureUnits, false);
    TXT_Pressure->clear();
    for (auto [list, box] : {std::pair{CMB_DensityUnits, TXT_Density}, std::pair{CMB_ViscosityUnits, TXT_Viscosity},
                             std::pair{CMB_VaporPressureUnits, TXT_VaporPressure}}) {
        list->setEnabled(false);
        shell::SetBackColour(list, false);
        box->clear();
    }
    BTN_Calculate->setEnabled(false);
}

// This method decides what is visible; which property boxes can be edited is left to
// EnablePropertyBoxesForSource. A number outside the four sources is ignored.
void PSU_FluidPropertiesForm::ArrangeControlsForSource(int source) {
    if (source < kSourceUnspecified || source > kSourceMixture) return;
    const bool unspecified = source == kSourceUnspecified;
    LBL_Alias->setText(unspecified ? QStringLiteral("Na&me") : QStringLiteral("Al&ias"));
    BTN_ResetAlias->setVisible(!unspecified);
    // TVW_ProjectFluids_NodeClick disables the alias box for a mixture. An unspecified fluid has
    // no visible tree to click on, so the box is enabled here, where it serves for the fluid's
    // name.
    if (unspecified) {
        LBL_Alias->setEnabled(true);
        TXT_Alias->setEnabled(true);
    }
    const bool list = source == kSourceDatabase || source == kSourceDatabank;
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_AvailableFluids, LVW_AvailableFluids, BTN_Add, BTN_Search})
        w->setVisible(list);
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_ProjectFluids, TVW_ProjectFluids, BTN_Remove}) w->setVisible(!unspecified);
    for (QWidget* w : std::initializer_list<QWidget*>{FRM_MixFractionBasis, BTN_EditMixture, BTN_CreateMixture})
        w->setVisible(source == kSourceMixture);
    // For the Databank source the accuracy frame is left as it stands. Of the other three, the
    // mixture shows it and the remaining two hide it.
    if (source != kSourceDatabank) FRM_PropertyAccuracy->setVisible(source == kSourceMixture);
}

void PSU_FluidPropertiesForm::EnablePropertyBoxesForSource() {
    // The order is from coarse to fine: the frame is enabled as a whole, everything in it is
    // reset, and then the boxes that fit the source are opened. Enabling the frame last would undo
    // the individual locks.
    shell::SetFrameEnabled(this, FRM_Constant, true, false, true);
    ResetPropertyBoxes();
    const int source = SelectedSource();
    const bool computed = source >= kSourceDatabase && source <= kSourceMixture;
    // Density, viscosity and vapor pressure are typed in for an unspecified fluid and locked as
    // results for the others. Their unit lists are open in both cases, because a result can be
    // shown in another unit.
    for (QLineEdit* box : {TXT_Density, TXT_Viscosity, TXT_VaporPressure}) shell::SetTextBoxEnabled(box, !computed, false, false);
    for (platform::ComboBox* list : {CMB_DensityUnits, CMB_ViscosityUnits, CMB_VaporPressureUnits}) {
        list->setEnabled(true);
        shell::SetBackColour(list, true);
    }
    BTN_Calculate->setEnabled(computed);
    // An unspecified fluid stops here: its properties do not depend on a state, so temperature and
    // pressure stay locked.
    if (!computed) return;
    SetStateBoxEditable(TXT_Temperature, LBL_Temperature, CMB_TemperatureUnits, true);
    if (source == kSourceDatabase) {
        SetStateBoxEditable(TXT_Pressure, LBL_Pressure, CMB_PressureUnits, false);
        TXT_Pressure->setEnabled(false);
        TXT_Pressure->clear();
        return;
    }
    // The answer depends on the fluid in the tree, so this method has to run after the tree has
    // changed. A liquid-only compound needs no pressure, and its box is emptied and locked.
    if (CheckLiquidOnlyCompound()) {
        TXT_Pressure->clear();
        SetStateBoxEditable(TXT_Pressure, LBL_Pressure, CMB_PressureUnits, false);
        OPT_Phase->Button(1)->setEnabled(false);
        OPT_Phase->SetValue(0);
    } else {
        SetStateBoxEditable(TXT_Pressure, LBL_Pressure, CMB_PressureUnits, true);
        OPT_Phase->Button(1)->setEnabled(true);
    }
}

void PSU_FluidPropertiesForm::ShowTemperatureRange() {
    const int source = SelectedSource();
    if (source == kSourceUnspecified) {
        LBL_TempRange->hide();
        return;
    }
    if (source == kSourceDatabase && currentFluid_) {
        // A database fluid depends either on temperature (0) or on solids concentration (1). For
        // temperature, its limits are converted from the fluid's own unit to deg. F, so 0 and 100
        // deg. C would be shown as 32 and 212. For solids the range is fixed at 0 to 100 percent.
        if (currentFluid_->IndependentVariableType == 0) {
            const QString f = QStringLiteral("deg. F");
            LBL_TempRange->setText(TemperatureRangeCaption(units::ConvertTemperature(currentFluid_->MinTemp, currentFluid_->TemperatureUnits, f),
                                                           units::ConvertTemperature(currentFluid_->MaxTemp, currentFluid_->TemperatureUnits, f),
                                                           true));
            LBL_TempRange->show();
        } else if (currentFluid_->IndependentVariableType == 1) {
            LBL_TempRange->setText(QStringLiteral("Range: 0 to 100 percent"));
            LBL_TempRange->show();
        }
        return;
    }
    // Databank limits count only when the maximum is above 0. Otherwise the label is left as it
    // is.
    if (databankMaxTemperature_ > 0.0f) {
        LBL_TempRange->setText(TemperatureRangeCaption(databankMinTemperature_, databankMaxTemperature_, false));
        LBL_TempRange->show();
    }
}

// The first box serves two kinds of fluid: its caption and unit list are switched between
// temperature and solids concentration. Without a current fluid it is treated as temperature.
void PSU_FluidPropertiesForm::ShowIndependentVariable() {
    const int kind = currentFluid_ ? currentFluid_->IndependentVariableType : 0;
    if (SelectedSource() == kSourceDatabase && kind == 1) {
        LBL_Temperature->setText(QStringLiteral("Solids Concen&tration"));
        {
            // The guard lasts to the end of this inner block, so it covers the clearing and
            // filling and is gone when the entry is selected below.
            platform::ComboBox::FillGuard guard(*CMB_TemperatureUnits);
            CMB_TemperatureUnits->clear();
            CMB_TemperatureUnits->addItem(QStringLiteral("Percent"));
        }
        CMB_TemperatureUnits->SetListIndex(0);
        // An energy balance needs a fluid temperature, which a fluid given by its solids content
        // does not have, so the heat transfer option is locked.
        OPT_Constant->Button(2)->setEnabled(false);
    } else {
        LBL_Temperature->setText(QStringLiteral("&Temperature"));
        // The unit on show is read before the refill, which would lose it, and is looked up again
        // in the new list so that the user's choice is kept.
        const QString shown = CMB_TemperatureUnits->currentText();
        {
            platform::ComboBox::FillGuard guard(*CMB_TemperatureUnits);
            units::FillTemperatureUnitList(CMB_TemperatureUnits);
            CMB_TemperatureUnits->SelectWithoutClick(shown.isEmpty() ? CMB_TemperatureUnits->currentIndex()
                                                                     : shell::FindComboBoxItem(CMB_TemperatureUnits, shown));
        }
        OPT_Constant->Button(2)->setEnabled(true);
    }
    // In this list the tag holds the kind of variable, "0" or "1". The density, viscosity and
    // vapor pressure lists keep a unit name in theirs, so code that handles the tags must not
    // treat them alike.
    CMB_TemperatureUnits->setProperty("Tag", QString::number(kind));
}

bool PSU_FluidPropertiesForm::ValidatePropertyInputs() {
    bool ok = true;
    // CheckPressureEntry reports through this number and 0 means refused. It is set back to -1
    // before the second pressure, or a refusal of the first would be counted against the vapor
    // pressure as well.
    int16_t valid = -1;
    LineEntryBox atmospheric(TXT_AtmosphericPressure, CMB_AtmosphericPressureUnits);
    CheckPressureEntry(atmospheric, QStringLiteral("Atmospheric Pressure"), valid);
    if (valid == 0) ok = false;
    // The lambda checks for a value above zero, with an upper limit only if one is given. It
    // passes ok on by reference, so one flag gathers the outcome of all the checks.
    auto positive = [&](QLineEdit* box, const char* name, float upper = 0, long upperRule = shell::kBoundOff) {
        shell::ValidateTextBoxValue(box, QString::fromLatin1(name), 0.0f, shell::kBoundInclusive, upper, upperRule, ok);
    };
    positive(TXT_Density, "Density");
    // The turbulent limit bounds the laminar one: with 4000 entered as turbulent, a laminar value
    // of 2300 passes and 5000 is refused. If the turbulent text is not a number there is nothing
    // to compare with, so the laminar check is left out and the turbulent entry is checked by
    // itself next.
    if (const auto turbulent = shell::LocaleTextToSingle(TXT_Turbulent->text()))
        positive(TXT_Laminar, "Laminar Reynolds Number", *turbulent, shell::kBoundInclusive);
    positive(TXT_Turbulent, "Turbulent Reynolds Number");
    positive(TXT_Viscosity, "Viscosity");
    valid = -1;
    LineEntryBox vapour(TXT_VaporPressure, CMB_VaporPressureUnits);
    CheckPressureEntry(vapour, QStringLiteral("Vapor Pressure"), valid);
    if (valid == 0) ok = false;
    // Just the boxes of the chosen viscosity model are checked. An old value left in another
    // model's hidden box can't block OK with a message about a control the user does not see.
    switch (SelectedViscosityModel()) {
    case fluids::kPaperStockDuffy:
        positive(TXT_Correction, "Correction Factor");
        positive(TXT_Dryness, "Pulp & Dryness", 100, shell::kBoundStrict);
        CheckDuffyCorrection(ok);
        break;
    case fluids::kPaperStockBrechtHeller: positive(TXT_Dryness, "Pulp & Dryness", 100, shell::kBoundStrict); break;
    case fluids::kPowerLaw:
        CheckModelConstant(TXT_ViscModelValue[1], QStringLiteral("K value"), ok);
        CheckModelConstant(TXT_ViscModelValue[2], QStringLiteral("n value"), ok);
        break;
    case fluids::kBinghamPlastic:
        CheckModelConstant(TXT_ViscModelValue[1], QStringLiteral("Coefficent of Rigidity"), ok);
        positive(TXT_ViscModelValue[2], "Yield Stress");
        break;
    default: break;
    }
    entriesValid_ = ok;
    return ok;
}

// The Duffy correction factor comes from somewhere: the user's factor from its box (an empty box
// would store a factor of 0, a pipe without friction), the automatic one from the fluid's
// temperature, which a typed-in fluid, a fluid described by its solids concentration and an empty
// temperature box do not give (the model would read 0 deg. R).
void PSU_FluidPropertiesForm::CheckDuffyCorrection(bool& ok) {
    QString message;
    QWidget* focus = nullptr;
    // An empty tree counts as an unspecified fluid whatever source is selected, because without a
    // fluid no temperature belongs to it.
    const int source = TVW_ProjectFluids->topLevelItemCount() == 0 ? kSourceUnspecified : SelectedSource();
    if (OPT_CorrectionFactor->Value() == 1) {
        // It is enough to look for an empty box here: ValidatePropertyInputs has already put a
        // factor that was typed in through the check for a value above zero.
        if (!TXT_Correction->text().isEmpty()) return;
        message = QStringLiteral("The Correction Factor must be greater than zero. Please enter a new Correction Factor.");
        focus = TXT_Correction;
    } else if (source == kSourceUnspecified ||
               (source == kSourceDatabase && currentFluid_ && currentFluid_->IndependentVariableType == 1)) {
        message = QStringLiteral("The automatic Correction Factor is worked out from the fluid temperature, and this fluid "
                                 "has none. Please choose User Specified and enter a Correction Factor.");
        // This fluid can't supply a temperature at all, so the focus goes to the option that has
        // to be changed. In the next case a temperature would be enough, and the focus goes to its
        // box.
        focus = OPT_CorrectionFactor->Button(1);
    } else if (TXT_Temperature->text().isEmpty()) {
        message = QStringLiteral("The automatic Correction Factor is worked out from the fluid temperature. Please enter "
                                 "a temperature, or choose User Specified and enter a Correction Factor.");
        focus = TXT_Temperature;
    } else {
        return;
    }
    RefuseEntry(message, focus, ok);
}

// The constants that divide in a model's Reynolds number and friction laws: the consistency K and
// the flow behaviour index n of a power-law fluid, tau = K (du/dy)^n, and the coefficient of
// rigidity of a Bingham plastic. No fluid has one of 0 or less, and an empty box would store 0
// (an empty K said "Division by zero" at Calculate, an empty rigidity gave the yield stress's
// plug drop alone), so an empty box is refused like a 0. An empty yield stress stays accepted: a
// Bingham plastic without one is the Newtonian fluid of its rigidity.
void PSU_FluidPropertiesForm::CheckModelConstant(QLineEdit* box, const QString& name, bool& ok) {
    if (!box->text().isEmpty()) {
        shell::ValidateTextBoxValue(box, name, 0.0f, shell::kBoundInclusive, 0, shell::kBoundOff, ok);
        return;
    }
    RefuseEntry(QStringLiteral("The ") + name + QStringLiteral(" must be greater than zero. Please enter a new ") + name + u'.',
                box, ok);
}

// This is the common end of the checks written in this form. The focus is moved after the message
// has been closed, since the message box takes it while it is open. ok is set to false and never
// to true, so an earlier refusal is not lost. A control on another tab does not get the focus, as
// FocusIfUsable passes over it.
void PSU_FluidPropertiesForm::RefuseEntry(const QString& message, QWidget* focus, bool& ok) {
    platform::Beep();
    platform::SetDefaultPointer();
    platform::ShowMessage(message, GLOBAL.ProgramTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    FocusIfUsable(focus);
    ok = false;
}

}  // namespace kaw::pipesizing
