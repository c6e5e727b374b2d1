// ReynoldsForm: controls, loading, Calculate, the Clear buttons and the unit lists.
#include "calculators/ui/ReynoldsForm.h"

#include "calculators/ui/LayoutRoom.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/LostFocus.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/ui/ShellServices.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamily.h"
#include "units/ui/UnitListFill.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace kaw::calculators {
namespace {

constexpr const char* kCaption = "Reynolds Number Calculator";

constexpr const char* kFlowCaptions[4] = {"Velocity", "Vol. Flow Rate", "Mass Flow Rate", "Mass Flux"};
constexpr const char* kGeometryCaptions[4] = {"Radius", kDiameterCaption, "Wetted Perimeter", "Flow Area"};
constexpr const char* kPropertyCaptions[3] = {"Kin. Viscosity", "Dyn. Viscosity", "Density"};
constexpr const char* kGreekCaptions[3] = {"(\u03BD)", "(\u03BC)", "(\u03C1)"};

// The unit family of each row's list.
constexpr int kFlowFamilies[4] = {units::ufVelocity, units::ufVolumetricFlowRate, units::ufMassFlowRate,
                                  units::ufMassFlux};
constexpr int kGeometryFamilies[4] = {units::ufDiameter, units::ufDiameter, units::ufDiameter, units::ufArea};
constexpr int kPropertyFamilies[3] = {units::ufKinematicViscosity, units::ufViscosity, units::ufDensity};

// Sizes of the design, in pixels of 15 twips: the text boxes 900 twips wide, the unit lists 1590.
constexpr int kBoxWidth = 72;
constexpr int kListWidth = 112;

QLabel* NewLabel(const QString& text, const QString& name, QWidget* parent, Qt::Alignment align = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

QPushButton* NewButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

void SetBlue(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    p.setColor(QPalette::Text, Qt::blue);
    w->setPalette(p);
}

QString Indexed(const char* name, int i) { return QString::fromLatin1(name) + u'_' + QString::number(i); }

}  // namespace

ReynoldsForm::ReynoldsForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("ReynoldsForm"));
    setWindowTitle(QString::fromLatin1(kCaption));
    BuildControls();
    BuildMenus();
    SetTabOrder();
    Form_Load();
}

ReynoldsForm::~ReynoldsForm() = default;

void ReynoldsForm::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // One frame of rows: caption (right-aligned), the Greek letter of a property, box, unit list.
    auto frame = [&](const char* title, const char* name, QLabel*& hint, const char* hintText, QPushButton*& clear,
                     const char* clearName) {
        auto* box = new QGroupBox(QString::fromLatin1(title), client);
        box->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(box);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(4);
        hint = NewLabel(QString::fromLatin1(hintText), QString(), box);
        SetBlue(hint);
        clear = NewButton(QStringLiteral("Clear"), QString::fromLatin1(clearName), box);
        grid->addWidget(hint, 0, 0, 1, 3);
        grid->addWidget(clear, 0, 3);
        grid->setColumnStretch(0, 1);
        return std::pair{box, grid};
    };
    auto row = [&](QGridLayout* grid, int r, QLabel* caption, QLineEdit*& text, platform::ComboBox*& list,
                   const QString& textName, const QString& listName, QWidget* parentBox, QLabel* greek) {
        text = new QLineEdit(parentBox);
        text->setObjectName(textName);
        text->setFixedWidth(kBoxWidth);
        list = new platform::ComboBox(parentBox);
        list->setObjectName(listName);
        list->setMinimumWidth(kListWidth);
        if (greek) {
            grid->addWidget(caption, r, 0);
            grid->addWidget(greek, r, 1);
        } else {
            grid->addWidget(caption, r, 0, 1, 2);
        }
        grid->addWidget(text, r, 2);
        grid->addWidget(list, r, 3);
    };

    auto [flowBox, flowGrid] =
        frame("Flow Data", "FRM_Flow", LBL_FlowSelect, kGeometryHintAny, BTN_ClearFlow, "BTN_ClearFlow");
    FRM_Flow = flowBox;
    LBL_FlowSelect->setObjectName(QStringLiteral("LBL_FlowSelect"));
    for (int i = 0; i < 4; ++i) {
        LBL_Flow[i] = NewLabel(QString::fromLatin1(kFlowCaptions[i]), Indexed("LBL_Flow", i), flowBox, Qt::AlignRight);
        row(flowGrid, i + 1, LBL_Flow[i], TXT_Flow[i], CMB_Flow[i], Indexed("TXT_Flow", i), Indexed("CMB_Flow", i),
            flowBox, nullptr);
    }

    auto [geometryBox, geometryGrid] = frame("Pipe Geometry Data", "FRM_Geometry", LBL_GeometrySelect,
                                             kGeometryHintAny, BTN_ClearGeometry, "BTN_ClearGeometry");
    FRM_Geometry = geometryBox;
    LBL_GeometrySelect->setObjectName(QStringLiteral("LBL_GeometrySelect"));
    for (int i = 0; i < 4; ++i) {
        LBL_Geometry[i] =
            NewLabel(QString::fromLatin1(kGeometryCaptions[i]), Indexed("LBL_Geometry", i), geometryBox, Qt::AlignRight);
        row(geometryGrid, i + 1, LBL_Geometry[i], TXT_Geometry[i], CMB_Geometry[i], Indexed("TXT_Geometry", i),
            Indexed("CMB_Geometry", i), geometryBox, nullptr);
    }
    // The hint and the second row's caption change with the conduit mode and the flow: each keeps
    // the room of its widest text, so that no change re-flows the window under the buttons.
    ReserveCaptionRoom(LBL_GeometrySelect, {QString::fromLatin1(kGeometryHintAny),
                                            QString::fromLatin1(kGeometryHintNonCylinder),
                                            QString::fromLatin1(kGeometryHintTwoOfThree)});
    ReserveCaptionRoom(LBL_Geometry[1],
                       {QString::fromLatin1(kDiameterCaption), QString::fromLatin1(kHydraulicDiameterCaption)});

    auto [propertyBox, propertyGrid] = frame("Fluid Properties", "FRM_Properties", LBL_FluidSelect,
                                             kFluidHintVelocity, BTN_ClearProperties, "BTN_ClearProperties");
    FRM_Properties = propertyBox;
    LBL_FluidSelect->setObjectName(QStringLiteral("LBL_FluidSelect"));
    for (int i = 0; i < 3; ++i) {
        LBL_Properties[i] = NewLabel(QString::fromLatin1(kPropertyCaptions[i]), Indexed("LBL_Properties", i),
                                     propertyBox, Qt::AlignRight);
        LBL_Prop_Greek[i] = NewLabel(QString::fromUtf8(kGreekCaptions[i]), Indexed("LBL_Prop_Greek", i), propertyBox,
                                     Qt::AlignHCenter);
        row(propertyGrid, i + 1, LBL_Properties[i], TXT_Properties[i], CMB_Properties[i],
            Indexed("TXT_Properties", i), Indexed("CMB_Properties", i), propertyBox, LBL_Prop_Greek[i]);
    }
    propertyGrid->setRowStretch(4, 1);

    // The result, Calculate and Clear All.
    LBL_Result = NewLabel(QStringLiteral("Reynolds Number"), QStringLiteral("LBL_Result"), client);
    TXT_Results = new QLineEdit(client);
    TXT_Results->setObjectName(QStringLiteral("TXT_Results"));
    TXT_Results->setReadOnly(true);
    SetBlue(TXT_Results);
    shell::SetBackColour(TXT_Results, false);
    LBL_NonCylinder = NewLabel(QStringLiteral("Non-Cylindrical"), QStringLiteral("LBL_NonCylinder"), client);
    SetBlue(LBL_NonCylinder);
    shell::KeepPlaceWhenHidden({LBL_NonCylinder});
    LBL_NonCylinder->hide();
    BTN_Calculate = NewButton(QStringLiteral("&Calculate"), QStringLiteral("BTN_Calculate"), client);
    BTN_Calculate->setDefault(true);
    BTN_Calculate->setEnabled(false);
    BTN_ClearAll = NewButton(QStringLiteral("Clear &All"), QStringLiteral("BTN_ClearAll"), client);
    for (QPushButton* b : {BTN_Calculate, BTN_ClearAll}) b->setMinimumWidth(88);

    auto* result = new QGridLayout;
    result->setContentsMargins(12, 12, 4, 4);
    result->setHorizontalSpacing(12);
    result->addWidget(LBL_Result, 0, 0);
    result->addWidget(TXT_Results, 1, 0);
    result->addWidget(BTN_Calculate, 1, 1);
    result->addWidget(LBL_NonCylinder, 2, 0, Qt::AlignTop);
    result->addWidget(BTN_ClearAll, 2, 1, Qt::AlignTop);
    result->setRowStretch(3, 1);
    result->setColumnStretch(0, 1);

    auto* layout = new QGridLayout(client);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(8);
    layout->addWidget(FRM_Flow, 0, 0);
    layout->addWidget(FRM_Geometry, 0, 1);
    layout->addWidget(FRM_Properties, 1, 0);
    layout->addLayout(result, 1, 1);

    // Handlers.
    for (int i = 0; i < 4; ++i) {
        connect(TXT_Flow[i], &QLineEdit::textChanged, this, [this, i] { TXT_Flow_Change(i); });
        connect(TXT_Geometry[i], &QLineEdit::textChanged, this, [this, i] { TXT_Geometry_Change(i); });
        connect(CMB_Flow[i], &platform::ComboBox::Click, this, [this, i] { CMB_Flow_Click(i); });
        connect(CMB_Geometry[i], &platform::ComboBox::Click, this, [this, i] { CMB_Geometry_Click(i); });
        platform::OnLostFocus(TXT_Flow[i], [this, i] { TXT_Flow_LostFocus(i); });
        platform::OnLostFocus(TXT_Geometry[i], [this, i] { TXT_Geometry_LostFocus(i); });
    }
    for (int i = 0; i < 3; ++i) {
        connect(TXT_Properties[i], &QLineEdit::textChanged, this, [this, i] { TXT_Properties_Change(i); });
        connect(CMB_Properties[i], &platform::ComboBox::Click, this, [this, i] { CMB_Properties_Click(i); });
        platform::OnLostFocus(TXT_Properties[i], [this, i] { TXT_Properties_LostFocus(i); });
    }
    connect(TXT_Results, &QLineEdit::textChanged, this, &ReynoldsForm::TXT_Results_Change);
    platform::OnLostFocus(TXT_Results, [this] { TXT_Results_LostFocus(); });
    connect(BTN_Calculate, &QPushButton::clicked, this, &ReynoldsForm::BTN_Calculate_Click);
    connect(BTN_ClearAll, &QPushButton::clicked, this, &ReynoldsForm::BTN_ClearAll_Click);
    connect(BTN_ClearFlow, &QPushButton::clicked, this, &ReynoldsForm::BTN_ClearFlow_Click);
    connect(BTN_ClearGeometry, &QPushButton::clicked, this, &ReynoldsForm::BTN_ClearGeometry_Click);
    connect(BTN_ClearProperties, &QPushButton::clicked, this, &ReynoldsForm::BTN_ClearProperties_Click);
}

// The flow group, the fluid-property group, the geometry group (Clear, then each row's box and
// list), then the result box, Calculate and Clear All.
void ReynoldsForm::SetTabOrder() {
    QList<QWidget*> order;
    order << BTN_ClearFlow;
    for (int i = 0; i < 4; ++i) order << TXT_Flow[i] << CMB_Flow[i];
    order << BTN_ClearProperties;
    for (int i = 0; i < 3; ++i) order << TXT_Properties[i] << CMB_Properties[i];
    order << BTN_ClearGeometry;
    for (int i = 0; i < 4; ++i) order << TXT_Geometry[i] << CMB_Geometry[i];
    order << TXT_Results << BTN_Calculate << BTN_ClearAll;
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void ReynoldsForm::Form_Load() {
    shell::GLOBAL.RunningCompiled = !shell::InDesignEnvironment(this);
    const platform::BusyCursor busy;
    shell::GLOBAL.MessageTitle = QString::fromLatin1(kCaption);
    geometryReady_ = flowReady_ = propertiesReady_ = 0;
    if (!platform::ClipboardText().isEmpty()) MNU_EditPaste->setEnabled(true);
    RefillUnitLists();
    // A fixed window of the size the controls need: it cannot be made smaller than as loaded.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    shell::CenterForm(this);
    TXT_Flow[0]->setFocus();
}

bool ReynoldsForm::IsCylinderMode() const { return MNU_OptionsCylinder->isChecked(); }
bool ReynoldsForm::IsAlwaysOnTop() const { return MNU_HelpAlways->isChecked(); }

bool ReynoldsForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_GotFocus();
    return QMainWindow::event(event);
}

void ReynoldsForm::Form_GotFocus() {
    if (!platform::ClipboardText().isEmpty()) MNU_EditPaste->setEnabled(true);
}

// Enter presses the focused button, else the window's default button, Calculate, when enabled.
void ReynoldsForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused ? focused : (BTN_Calculate->isDefault() ? BTN_Calculate : nullptr);
        if (target && target->isEnabled()) {
            target->click();
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void ReynoldsForm::BTN_Calculate_Click() {
    ReynoldsInputs in;
    for (int i = 0; i < 4; ++i) {
        in.geometry[i] = {TXT_Geometry[i]->text(), CMB_Geometry[i]->currentText()};
        in.flow[i] = {TXT_Flow[i]->text(), CMB_Flow[i]->currentText()};
    }
    for (int i = 0; i < 3; ++i) in.properties[i] = {TXT_Properties[i]->text(), CMB_Properties[i]->currentText()};
    in.scientific = MNU_OptionsFormatScientific->isChecked();
    const ReynoldsOutcome outcome =
        CalculateReynolds(IsCylinderMode() ? ConduitMode::Cylinder : ConduitMode::NonCylinder, in);
    if (outcome.message) {
        platform::Beep();
        platform::ShowMessage(outcome.message->text, outcome.message->title, platform::Buttons::Ok,
                              outcome.message->icon);
        return;
    }
    TXT_Results->setText(outcome.result);
}

ReynoldsReport ReynoldsForm::Report() const {
    ReynoldsReport report;
    report.mode = IsCylinderMode() ? ConduitMode::Cylinder : ConduitMode::NonCylinder;
    for (int i = 0; i < 4; ++i)
        report.rows.append({LBL_Flow[i]->text(), TXT_Flow[i]->text(), CMB_Flow[i]->currentText()});
    for (int i = 0; i < 4; ++i)
        report.rows.append({LBL_Geometry[i]->text(), TXT_Geometry[i]->text(), CMB_Geometry[i]->currentText()});
    for (int i = 0; i < 3; ++i)
        report.rows.append({LBL_Properties[i]->text(), TXT_Properties[i]->text(), CMB_Properties[i]->currentText()});
    report.resultCaption = LBL_Result->text();
    report.resultText = TXT_Results->text();
    return report;
}

// ---- Clear buttons: emptying a box runs its rule as typing does --------------------------------

void ReynoldsForm::BTN_ClearFlow_Click() {
    for (int i = 0; i < 4; ++i) {
        TXT_Flow[i]->clear();
        TXT_Flow[i]->setEnabled(true);
        TXT_Flow[i]->setFocusPolicy(Qt::StrongFocus);
        CMB_Flow[i]->setFocusPolicy(Qt::StrongFocus);
    }
    flowReady_ = 0;
    TXT_Results->clear();
    BTN_Calculate->setEnabled(false);
    TXT_Flow[0]->setFocus();
    for (int i = 0; i < 4; ++i) {
        if (!TXT_Geometry[i]->text().isEmpty()) {
            TXT_Geometry_Change(i);
            break;
        }
    }
}

void ReynoldsForm::BTN_ClearGeometry_Click() {
    const int first = IsCylinderMode() ? 0 : 1;
    for (int i = 0; i < 4; ++i) {
        TXT_Geometry[i]->clear();
        if (i < first) continue;
        TXT_Geometry[i]->setEnabled(true);
        TXT_Geometry[i]->setFocusPolicy(Qt::StrongFocus);
        CMB_Geometry[i]->setFocusPolicy(Qt::StrongFocus);
    }
    geometryReady_ = 0;
    TXT_Results->clear();
    BTN_Calculate->setEnabled(false);
    (TXT_Geometry[0]->isEnabled() ? TXT_Geometry[0] : TXT_Geometry[1])->setFocus();
}

void ReynoldsForm::BTN_ClearProperties_Click() {
    for (int i = 0; i < 3; ++i) {
        TXT_Properties[i]->clear();
        TXT_Properties[i]->setEnabled(true);
        TXT_Properties[i]->setFocusPolicy(Qt::StrongFocus);
        CMB_Properties[i]->setFocusPolicy(Qt::StrongFocus);
    }
    propertiesReady_ = 0;
    TXT_Results->clear();
    BTN_Calculate->setEnabled(false);
    TXT_Properties[0]->setFocus();
}

void ReynoldsForm::BTN_ClearAll_Click() {
    BTN_ClearProperties_Click();
    BTN_ClearGeometry_Click();
    BTN_ClearFlow_Click();
}

// ---- Unit lists ----------------------------------------------------------------------------------

// Choosing a unit never converts the number beside it; the result no longer applies.
void ReynoldsForm::CMB_Flow_Click(int) { TXT_Results->clear(); }
void ReynoldsForm::CMB_Geometry_Click(int) { TXT_Results->clear(); }
void ReynoldsForm::CMB_Properties_Click(int) { TXT_Results->clear(); }

// Refills every list for the units now listed. A row that holds a value keeps its unit, appended
// at the end when the unit-system choice no longer lists it; an empty row keeps its unit when it
// is still listed, else shows the list's default.
void ReynoldsForm::RefillUnitLists() {
    struct Row {
        platform::ComboBox* list;
        QLineEdit* box;
        int family;
    };
    QList<Row> rows;
    for (int i = 0; i < 4; ++i) rows.append({CMB_Geometry[i], TXT_Geometry[i], kGeometryFamilies[i]});
    for (int i = 0; i < 4; ++i) rows.append({CMB_Flow[i], TXT_Flow[i], kFlowFamilies[i]});
    for (int i = 0; i < 3; ++i) rows.append({CMB_Properties[i], TXT_Properties[i], kPropertyFamilies[i]});

    QList<QString> recorded;  // the unit of each row that holds a value, else empty
    for (const Row& r : rows) recorded.append(r.box->text().isEmpty() ? QString() : r.list->currentText());

    for (const Row& r : rows) {
        const QString remembered = r.list->currentText();
        units::FillUnitList(r.list, r.family);
        if (remembered.isEmpty()) continue;
        const int found = shell::FindComboBoxItem(r.list, remembered);
        if (found >= 0) {
            r.list->SetListIndex(found);
        } else if (!r.box->text().isEmpty()) {
            r.list->addItem(remembered);
            r.list->SetListIndex(r.list->count() - 1);
        }
    }
    for (qsizetype k = 0; k < rows.size(); ++k) {
        if (recorded[k].isEmpty()) continue;
        platform::ComboBox* list = rows[k].list;
        for (int j = 0; j < list->count(); ++j) {
            if (list->itemText(j).compare(recorded[k], Qt::CaseInsensitive) == 0) {
                list->SetListIndex(j);
                break;
            }
        }
    }
}

}  // namespace kaw::calculators
