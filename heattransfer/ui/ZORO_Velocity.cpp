/*
 * Works out a flow velocity in ft/sec from one flow quantity and, where needed, the cross section,
 * and writes it into the text box of its opener. Typing drives the dialog: the change handlers
 * open and close rows so that the filled boxes do not contradict each other, and they keep
 * flowEntered_ and geometryEntered_ up to date. A velocity or mass flux gives its result while it
 * is typed, whereas a volumetric or mass flow waits for geometry and the Calculate button. The
 * result lives in HT.FlowVelocityValue and in the label, and both are cleared when an entry or
 * unit changes. Code that empties a box sets off the same handlers, so the order of steps in the
 * row helpers matters.
 */
#include "heattransfer/ui/ZORO_Velocity.h"

#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "heattransfer/ui/WindowKeys.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ConversionFactors.h"
#include "units/ui/UnitListFill.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kaw::heattransfer {

namespace {
constexpr double kPi = 3.141593;  // the value the dialog has always used
const QString kCrLf = QStringLiteral("\r\n");
// The position in these two lists is the row index used throughout: FillUnitLists, Factor and the
// calculations rely on the same order.
constexpr const char* kFlowCaptions[] = {"1) Velocity", "2) Vol. Flow Rate", "3) Mass Flow Rate", "4) Mass Flux"};
constexpr const char* kGeometryCaptions[] = {"1) Radius", "2) Diameter", "3) Wetted Perimeter", "4) Flow Area"};

const QString kUnitSystemNote =
    QStringLiteral("\r\n\r\n( NOTE:  Select SI, English or Both units from the menu item at the top of the form. )");

// The text is also left in GLOBAL.MessageText, and that is done before the message box is shown.
void Refuse(const QString& text, const QString& title, platform::Icon icon) {
    platform::Beep();
    shell::GLOBAL.MessageText = text;
    platform::ShowMessage(text, title, platform::Buttons::Ok, icon);
}
}  // namespace

ZORO_Velocity::ZORO_Velocity(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("ZORO_Velocity"));
    setWindowTitle(QStringLiteral("Velocity Help"));
    auto* outer = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    QMenu* units = menuBar->addMenu(QStringLiteral("&Units"));
    units->setObjectName(QStringLiteral("MNU_Options"));
    const char* names[] = {"MNU_OptionsEnglish", "MNU_OptionsSI", "MNU_OptionsBoth"};
    const char* captions[] = {"&English Units Only", "&SI Units Only", "&Both English and SI"};
    for (int i = 0; i < 3; ++i) {
        MNU_Options[i] = units->addAction(QString::fromLatin1(captions[i]));
        MNU_Options[i]->setObjectName(QString::fromLatin1(names[i]));
        MNU_Options[i]->setCheckable(true);
        // The index captured here is 0 for English, 1 for SI and 2 for both.
        connect(MNU_Options[i], &QAction::triggered, this, [this, i] { ChooseUnitSystem(i); });
    }
    // Checking an action from code does not emit triggered, so ChooseUnitSystem does not run here,
    // where the unit lists do not exist yet.
    MNU_Options[2]->setChecked(true);
    outer->setMenuBar(menuBar);

    auto* top = new QHBoxLayout;
    auto* geometryFrame = new QGroupBox(QStringLiteral("Geometry"));
    geometryFrame->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QVBoxLayout(geometryFrame);
    OptionsCylinder = new QRadioButton(QStringLiteral("Circular Cross Section"));
    OptionsCylinder->setObjectName(QStringLiteral("OptionsCylinder"));
    OptionsNon = new QRadioButton(QStringLiteral("Non-Circular Cross Section"));
    OptionsNon->setObjectName(QStringLiteral("OptionsNon"));
    BTN_Calculate = new QPushButton(QStringLiteral("Ca&lculate"));
    BTN_Calculate->setObjectName(QStringLiteral("BTN_Calculate"));
    g->addWidget(OptionsCylinder);
    g->addWidget(OptionsNon);
    g->addWidget(BTN_Calculate);
    top->addWidget(geometryFrame);
    auto* results = new QGroupBox(QStringLiteral("Calculated Velocity"));
    results->setObjectName(QStringLiteral("Results"));
    auto* r = new QHBoxLayout(results);
    LBL_Velocity = new QLabel;
    LBL_Velocity->setObjectName(QStringLiteral("LBL_Velocity"));
    LBL_Velocity->setMinimumWidth(100);
    auto* unit = new QLabel(QStringLiteral("ft/sec"));
    unit->setObjectName(QStringLiteral("Label1"));
    r->addWidget(LBL_Velocity);
    r->addWidget(unit);
    top->addWidget(results);
    outer->addLayout(top);

    // Builds one of the two groups of four rows. The flag picks the flow or the geometry arrays,
    // and the button and prompt are handed back through the pointer references.
    const auto rows = [this](bool flow, const QString& frameName, const QString& caption, QPushButton*& clear,
                             const QString& clearName, const QString& clearCaption, QLabel*& prompt, const QString& promptName) {
        auto* frame = new QGroupBox(caption);
        frame->setObjectName(frameName);
        auto* grid = new QGridLayout(frame);
        prompt = new QLabel(QStringLiteral("(Select 1 of 4)"));
        prompt->setObjectName(promptName);
        grid->addWidget(prompt, 0, 0, 1, 3);
        for (int i = 0; i < 4; ++i) {
            // References to the array elements, so that the assignments below fill the members
            // themselves.
            QLabel*& label = flow ? LBL_Flow[i] : LBL_Geometry[i];
            QLineEdit*& box = flow ? TXT_Flow[i] : TXT_Geometry[i];
            platform::ComboBox*& list = flow ? CMB_Flow[i] : CMB_Geometry[i];
            label = new QLabel(QString::fromLatin1(flow ? kFlowCaptions[i] : kGeometryCaptions[i]));
            label->setObjectName(QStringLiteral("%1_%2").arg(flow ? "LBL_Flow" : "LBL_Geometry").arg(i));
            box = new QLineEdit;
            box->setObjectName(QStringLiteral("%1_%2").arg(flow ? "TXT_Flow" : "TXT_Geometry").arg(i));
            list = new platform::ComboBox;
            list->setObjectName(QStringLiteral("%1_%2").arg(flow ? "CMB_Flow" : "CMB_Geometry").arg(i));
            grid->addWidget(label, i + 1, 0);
            grid->addWidget(box, i + 1, 1);
            grid->addWidget(list, i + 1, 2);
            OnHelpKey(box, [this, flow, i] { EntryHelp(flow, i); });
            OnHelpKey(list, [] { ShowControlHelp(UnitListHelpText() + kUnitSystemNote); });
            if (flow) {
                // textChanged also fires when code changes the text, unlike textEdited. The
                // handlers count on this to run when a row is emptied by CloseRow or OpenRow.
                connect(box, &QLineEdit::textChanged, this, [this, i] { TXT_Flow_Change(i); });
                connect(list, &platform::ComboBox::Click, this, [this, i] { CMB_Flow_Click(i); });
            } else {
                connect(box, &QLineEdit::textChanged, this, [this, i] { TXT_Geometry_Change(i); });
                connect(list, &platform::ComboBox::Click, this, [this, i] { CMB_Geometry_Click(i); });
            }
        }
        clear = new QPushButton(clearCaption);
        clear->setObjectName(clearName);
        grid->addWidget(clear, 5, 2);
        return frame;
    };
    QPushButton* clearFlow = nullptr;
    QPushButton* clearGeometry = nullptr;
    QLabel* flowPrompt = nullptr;
    auto* middle = new QHBoxLayout;
    middle->addWidget(rows(true, QStringLiteral("FRM_Flow"), QStringLiteral("Flow Data"), clearFlow, QStringLiteral("BTN_ClearFlow"),
                           QStringLiteral("Cl&ear"), flowPrompt, QStringLiteral("LBL_FlowSelect")));
    // The geometry prompt is a member, while the flow prompt is a local, because its text changes
    // with the cross section and the kind of flow entered.
    middle->addWidget(rows(false, QStringLiteral("FRM_Geometry"), QStringLiteral("Pipe Geometry Data"), clearGeometry,
                           QStringLiteral("BTN_ClearGeometry"), QStringLiteral("Clea&r"), LBL_GeometrySelect,
                           QStringLiteral("LBL_GeometrySelect")));
    outer->addLayout(middle);
    auto* back = new QGroupBox(QStringLiteral("Return to Heat Transfer"));
    back->setObjectName(QStringLiteral("Frame2"));
    auto* b = new QHBoxLayout(back);
    BTN_Cancel = new QPushButton(QStringLiteral("&Cancel"));
    BTN_Cancel->setObjectName(QStringLiteral("BTN_Cancel"));
    BTN_Use = new QPushButton(QStringLiteral("&Use Velocity"));
    BTN_Use->setObjectName(QStringLiteral("BTN_Use"));
    b->addWidget(BTN_Cancel);
    b->addWidget(BTN_Use);
    outer->addWidget(back);

    connect(OptionsCylinder, &QRadioButton::clicked, this, [this] { OptionsCylinder_Click(); });
    connect(OptionsNon, &QRadioButton::clicked, this, [this] { OptionsNon_Click(); });
    connect(clearFlow, &QPushButton::clicked, this, [this] { BTN_ClearFlow_Click(); });
    connect(clearGeometry, &QPushButton::clicked, this, [this] { BTN_ClearGeometry_Click(); });
    connect(BTN_Calculate, &QPushButton::clicked, this, [this] { BTN_Calculate_Click(); });
    connect(BTN_Use, &QPushButton::clicked, this, [this] { BTN_Use_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    // Comes last, since it works on the rows and buttons built above.
    Form_Load();
}

void ZORO_Velocity::Form_Load() {
    try {
        shell::TrimSystemMenu(this);
        OptionsCylinder->setChecked(true);
        // Called directly, as setChecked does not emit clicked.
        OptionsCylinder_Click();
        flowEntered_ = false;
        geometryEntered_ = false;
        FillUnitLists();
        adjustSize();
        CentreOnScreen(this);
    } catch (const std::exception&) {
    }
}

// The help of an entry box: the quantity of its row (the caption without its "n) ") and the unit
// chosen beside it.
void ZORO_Velocity::EntryHelp(bool flow, int i) {
    // The caption is read from the label and not from the constant list, so the help follows the
    // second geometry row when it turns into the hydraulic diameter.
    const QString quantity = (flow ? LBL_Flow[i] : LBL_Geometry[i])->text().mid(3).toLower();
    const QString unit = (flow ? CMB_Flow[i] : CMB_Geometry[i])->currentText().toLower();
    ShowControlHelp((flow ? QStringLiteral("Enter the fluid ") : QStringLiteral("Enter the ")) + quantity + QStringLiteral(" with units of (") +
                    unit + QStringLiteral(") .... or enter the ") + quantity +
                    QStringLiteral(" and click on the units list to select the desired units."));
}

void ZORO_Velocity::FillUnitLists() {
    // The first three geometry rows are lengths and the fourth is an area; Factor makes the same
    // split when it looks up the chosen unit.
    for (int i = 0; i < 3; ++i) units::FillDiameterUnitList(CMB_Geometry[i]);
    units::FillAreaUnitList(CMB_Geometry[3]);
    units::FillVelocityUnitList(CMB_Flow[0]);
    units::FillVolumetricFlowRateUnitList(CMB_Flow[1]);
    units::FillMassFlowRateUnitList(CMB_Flow[2]);
    units::FillMassFluxUnitList(CMB_Flow[3]);
}

bool ZORO_Velocity::Circular() const { return OptionsCylinder->isChecked(); }

// A non-circular section needs its flow area, or hydraulic diameter and wetted perimeter together,
// from which the area follows.
void ZORO_Velocity::SetGeometryPrompt() {
    LBL_GeometrySelect->setText(Circular() ? QStringLiteral("(Select 1 of 4)") : QStringLiteral("(Select Item 4 or Items 2 and 3)"));
}

// The label and the stored value are cleared together, because BTN_Use_Click tests the label but
// hands over the stored value.
void ZORO_Velocity::ClearResult() {
    LBL_Velocity->clear();
    HT.FlowVelocityValue = QString();
}

void ZORO_Velocity::SetResult(double velocity) {
    // Rounded to single precision and then held as a double, the precision in which BTN_Use_Click
    // writes it out. The label is formatted from the unrounded value.
    HT.FlowVelocityValue = static_cast<double>(static_cast<float>(velocity));
    LBL_Velocity->setText(Sci(velocity));
}

void ZORO_Velocity::ShowCurrentVelocity(const Variant& feetPerSecond) {
    // To single precision, as the calculator's boxes hold it: a velocity read from "1.8" shows
    // as 1.8, not as the 1.79999995231628 of its double.
    const float fromFeetPerSecond = units::GetVelocityFromBaseFactor(CMB_Flow[0]->currentText());
    // The value is converted from ft/sec to the unit selected in the velocity row. If the text
    // changes, TXT_Flow_Change(0) then runs as if it had been typed: it closes the other rows and
    // converts back for the result.
    TXT_Flow[0]->setText(shell::SingleToText(static_cast<float>(feetPerSecond.Number() * fromFeetPerSecond)));
}

// Writing a box from code runs its change handling when the text really changes.
void ZORO_Velocity::SetText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

void ZORO_Velocity::OpenRow(bool flow, int i, bool empty) {
    QLineEdit* box = flow ? TXT_Flow[i] : TXT_Geometry[i];
    // If the box held text, its change handler runs to its end here, before the rest of the row is
    // opened.
    if (empty) SetText(box, QString());
    box->setReadOnly(false);
    shell::SetBackColour(box, true);
    (flow ? CMB_Flow[i] : CMB_Geometry[i])->setEnabled(true);
    shell::SetBackColour(flow ? CMB_Flow[i] : CMB_Geometry[i], true);
    (flow ? LBL_Flow[i] : LBL_Geometry[i])->setEnabled(true);
}

void ZORO_Velocity::CloseRow(bool flow, int i) {
    QLineEdit* box = flow ? TXT_Flow[i] : TXT_Geometry[i];
    // Emptying must come first. The handler of an emptied box may open rows again, this one
    // included, and the lines below then close it for good.
    SetText(box, QString());
    box->setReadOnly(true);
    shell::SetBackColour(box, false);
    (flow ? CMB_Flow[i] : CMB_Geometry[i])->setEnabled(false);
    shell::SetBackColour(flow ? CMB_Flow[i] : CMB_Geometry[i], false);
    (flow ? LBL_Flow[i] : LBL_Geometry[i])->setEnabled(false);
}

void ZORO_Velocity::EmptyGeometryBoxes() {
    for (QLineEdit* box : TXT_Geometry) SetText(box, QString());
}

void ZORO_Velocity::OpenGeometryRowsWithoutEmptying() {
    for (int i = 1; i < 4; ++i) OpenRow(false, i, false);
    // The radius row has a meaning for a circular section alone, so it stays closed for the other
    // kind.
    if (Circular()) OpenRow(false, 0, false);
}

void ZORO_Velocity::OptionsCylinder_Click() {
    SetGeometryPrompt();
    // Puts back the caption that OptionsNon_Click replaces.
    LBL_Geometry[1]->setText(QStringLiteral("2) Diameter"));
    for (int i = 0; i < 4; ++i) OpenRow(false, i);
    for (int i = 0; i < 4; ++i) OpenRow(true, i);
    BTN_Calculate->setEnabled(false);
    ClearResult();
}

void ZORO_Velocity::OptionsNon_Click() {
    SetGeometryPrompt();
    LBL_Geometry[1]->setText(QStringLiteral("2) Hydraulic Diam."));
    // A non-circular section has no radius.
    CloseRow(false, 0);
    for (int i = 1; i < 4; ++i) OpenRow(false, i);
    for (int i = 0; i < 4; ++i) OpenRow(true, i);
    BTN_Calculate->setEnabled(false);
    ClearResult();
}

// The number as typed, in the unit of its row; it has to be multiplied by Factor before it enters
// a formula.
double ZORO_Velocity::Read(bool flow, int i) const { return shell::TextToSingle((flow ? TXT_Flow[i] : TXT_Geometry[i])->text()); }

// The factor from the unit chosen in a row to the base unit of its quantity. The formulas count on
// these base units fitting together so that the velocity comes out in ft/sec.
double ZORO_Velocity::Factor(bool flow, int i) const {
    const QString unit = (flow ? CMB_Flow[i] : CMB_Geometry[i])->currentText();
    if (flow) {
        switch (i) {
        case 0: return units::GetVelocityToBaseFactor(unit);
        case 1: return units::GetVolumetricFlowRateToBaseFactor(unit);
        case 2: return units::GetMassFlowRateToBaseFactor(unit);
        default: return units::GetMassFluxToBaseFactor(unit);
        }
    }
    return i == 3 ? units::GetAreaToBaseFactor(unit) : units::GetLengthToBaseFactor(unit);
}

void ZORO_Velocity::TXT_Flow_Change(int i) {
    try {
        // Cleared before anything can fail: an exception swallowed below then leaves no result
        // from the earlier text behind.
        ClearResult();
        // When the velocity box is emptied, this opens the geometry rows that were closed while it
        // held text. When it still holds text, they are closed again further down.
        if (i == 0) {
            EmptyGeometryBoxes();
            OpenGeometryRowsWithoutEmptying();
        }
        // With the box empty there is no flow entry, so the four flow rows are offered again.
        if (TXT_Flow[i]->text().isEmpty()) {
            for (int j = 0; j < 4; ++j) OpenRow(true, j, false);
            flowEntered_ = false;
            BTN_Calculate->setEnabled(false);
            return;
        }
        flowEntered_ = true;
        // One flow quantity is enough, so the other three rows are emptied and locked.
        for (int j = 0; j < 4; ++j)
            if (j != i) CloseRow(true, j);
        // Velocity and mass flux do not depend on the cross section. The velocity is converted,
        // and the flux is divided by the density: 125 over 62.5 gives 2, in base units.
        if (i == 0 || i == 3) {
            for (int j = 0; j < 4; ++j) CloseRow(false, j);
            geometryEntered_ = false;
            LBL_GeometrySelect->setText(QStringLiteral("No Input Needed"));
            const double x = Read(true, i) * Factor(true, i);
            // A velocity or a mass flux of zero or below is no velocity: no result.
            if (x > 0) SetResult(i == 0 ? x : CheckedDivide(x, HT.FluidDensityValue.Number()));
            SetDefaultButton(BTN_Cancel);
            return;
        }
        // A volumetric or mass flow does need the cross section, so the geometry starts empty with
        // its rows open. Emptying a filled box lets TXT_Geometry_Change reset geometryEntered_
        // before it is tested below.
        SetGeometryPrompt();
        EmptyGeometryBoxes();
        OpenGeometryRowsWithoutEmptying();
        const bool ready = flowEntered_ && geometryEntered_;
        BTN_Calculate->setEnabled(ready);
        if (ready) SetDefaultButton(BTN_Calculate);
    } catch (const std::exception&) {
    }
}

void ZORO_Velocity::TXT_Geometry_Change(int i) {
    try {
        ClearResult();
        // With a velocity or mass flux entered, the geometry is not used and its rows are kept
        // closed.
        const bool typedFlow = !TXT_Flow[0]->text().isEmpty() || !TXT_Flow[3]->text().isEmpty();
        if (typedFlow) {
            for (int j = 0; j < 4; ++j) CloseRow(false, j);
        } else if (TXT_Geometry[i]->text().isEmpty()) {
            // An emptied box offers the choice of rows again; the radius row stays closed for a
            // non-circular section.
            if (Circular()) {
                for (int j = 0; j < 4; ++j) OpenRow(false, j);
            } else {
                CloseRow(false, 0);
                for (int j = 1; j < 4; ++j) OpenRow(false, j);
            }
            geometryEntered_ = false;
            return;
        } else if (Circular()) {
            // In a circular section any one of the four quantities fixes the diameter, so the
            // others are closed. The text is tested again on each pass, because closing a row can
            // run this handler for another box.
            for (int j = 0; j < 4; ++j)
                if (j != i && !TXT_Geometry[i]->text().isEmpty()) CloseRow(false, j);
            geometryEntered_ = true;
        } else {
            if (LBL_Geometry[0]->isEnabled()) CloseRow(false, 0);
            // The flow area is sufficient by itself, so the pair that could replace it is closed.
            if (i == 3) {
                CloseRow(false, 1);
                CloseRow(false, 2);
                geometryEntered_ = true;
            } else {
                // Once either box of the pair holds text, the area row is closed, as the area will
                // be computed from the two.
                if (!TXT_Geometry[1]->text().isEmpty() || !TXT_Geometry[2]->text().isEmpty()) {
                    CloseRow(false, 3);
                    if (flowEntered_) {
                        OpenRow(false, 1, false);
                        OpenRow(false, 2, false);
                    }
                }
                // Both halves are needed: a hydraulic diameter alone leaves this false, and adding
                // the wetted perimeter makes it true.
                geometryEntered_ = !TXT_Geometry[1]->text().isEmpty() && !TXT_Geometry[2]->text().isEmpty();
            }
        }
        // Calculate is enabled when flow and geometry are both complete.
        if (flowEntered_ && geometryEntered_) {
            BTN_Calculate->setEnabled(true);
            SetDefaultButton(BTN_Calculate);
        }
    } catch (const std::exception&) {
    }
}

void ZORO_Velocity::CMB_Flow_Click(int i) {
    if (i == 0 || i == 3) {
        // The result of these two rows does not wait for Calculate, so a new unit is applied by
        // running the change handler again on the same text.
        if (!TXT_Flow[i]->text().isEmpty()) TXT_Flow_Change(i);
        else ClearResult();
        return;
    }
    // For the other two rows the number typed stays, but the velocity has to be calculated again
    // with the new unit.
    ClearResult();
}

// The geometry text is kept; the old velocity was computed with the former unit and no longer
// belongs to it.
void ZORO_Velocity::CMB_Geometry_Click(int) { ClearResult(); }

void ZORO_Velocity::BTN_ClearFlow_Click() {
    for (int i = 0; i < 4; ++i) OpenRow(true, i);
    for (int i = 0; i < 4; ++i) OpenRow(false, i);
    // The loop above has opened the radius row too, so it is closed again for a non-circular
    // section.
    if (!Circular()) CloseRow(false, 0);
    flowEntered_ = false;
    BTN_Calculate->setEnabled(false);
    TXT_Flow[0]->setFocus();
    // Replaces the "No Input Needed" that a velocity or mass flux leaves in the prompt.
    SetGeometryPrompt();
}

void ZORO_Velocity::BTN_ClearGeometry_Click() {
    // While a velocity or mass flux is entered, the geometry rows are closed and have to stay so,
    // hence the button does nothing.
    if (!TXT_Flow[0]->text().isEmpty() || !TXT_Flow[3]->text().isEmpty()) return;
    EmptyGeometryBoxes();
    OpenGeometryRowsWithoutEmptying();
    geometryEntered_ = false;
    BTN_Calculate->setEnabled(false);
    (Circular() ? TXT_Geometry[0] : TXT_Geometry[1])->setFocus();
}

void ZORO_Velocity::BTN_Calculate_Click() {
    try {
        if (Circular()) CircularVelocity();
        else NonCircularVelocity();
    } catch (const RunTimeError& e) {
        // Division by zero, for example by a density of zero, has its own message; other run-time
        // errors get the general one, including the one NonCircularVelocity throws when it finds
        // no geometry.
        const QString text = e.number() == RunTimeError::kDivisionByZero
                                 ? QStringLiteral("Divide by zero error. Cannot process.")
                                 : QStringLiteral("Error occurred.  Cannot process.      Error occurred.  Cannot process.");
        Refuse(text, QStringLiteral("Error"), platform::Icon::Information);
    } catch (const std::exception&) {
        Refuse(QStringLiteral("Error occurred.  Cannot process.      Error occurred.  Cannot process."), QStringLiteral("Error"),
               platform::Icon::Information);
    }
    BTN_Cancel->setFocus();
}

void ZORO_Velocity::CircularVelocity() {
    // Takes the first row holding text, with -1 meaning none; the change handlers close the other
    // rows once one is filled.
    int g = -1;
    for (int i = 0; i < 4 && g < 0; ++i)
        if (!TXT_Geometry[i]->text().isEmpty()) g = i;
    if (g < 0) {
        Refuse(QStringLiteral("An error has occurred in the Reynolds Number calculation.") + kCrLf + QStringLiteral("Cannot perform calculation."),
               QStringLiteral("Error"), platform::Icon::Exclamation);
        return;
    }
    const double x = Read(false, g) * Factor(false, g);
    double d = 0;
    // Each kind of entry is reduced to the diameter. A radius of 0.5, a perimeter of 3.141593 and
    // an area of about 0.7854 all give 1. The area is tested before the root, so a negative one
    // ends up as 0 and is refused below.
    switch (g) {
    case 0: d = 2 * x; break;
    case 1: d = x; break;
    case 2: d = x / kPi; break;
    default: d = x > 0 ? std::sqrt(4 * x / kPi) : 0; break;
    }
    // Written as a negated comparison so that a value that is not a number is refused as well.
    if (!(d > 0)) {
        Refuse(QStringLiteral("Geomtric parameters cannot be negative or zero.") + kCrLf, QStringLiteral("Geometry Error"),
               platform::Icon::Information);
        return;
    }
    int f = -1;
    for (int i = 0; i < 4 && f < 0; ++i)
        if (!TXT_Flow[i]->text().isEmpty()) f = i;
    if (f < 0) {
        Refuse(QStringLiteral("Terminate calculator program."), QStringLiteral("Error"), platform::Icon::Exclamation);
        return;
    }
    const double y = Read(true, f) * Factor(true, f);
    // One of the three receives the entry and the others stay 0; the chain below picks the formula
    // by which one is positive. A negative or zero entry therefore reaches the refusal at its end.
    // A volumetric flow is already divided by the circle's area here.
    double v = 0, m = 0, flux = 0;
    if (f == 0) v = y;
    else if (f == 1) v = CheckedDivide(y, d * d * kPi / 4);
    else if (f == 2) m = y;
    else flux = y;
    const double rho = HT.FluidDensityValue.Number();
    double result = 0;
    // The mass flow formula is 4m / (rho pi d^2), done as single checked divisions. With m =
    // 49.0874, rho = 62.5 and d = 1 it gives 196.35 / 62.5 / 3.141593, about 1.
    if (v > 0) result = v;
    else if (m > 0) result = CheckedDivide(CheckedDivide(CheckedDivide(CheckedDivide(4 * m, rho), kPi), d), d);
    else if (flux > 0) result = CheckedDivide(flux, rho);
    else {
        Refuse(QStringLiteral("Flow data cannot be negative or zero.") + kCrLf + QStringLiteral("Check value in Flow Data group."),
               QStringLiteral("Flow Data Error"), platform::Icon::Information);
        return;
    }
    SetResult(result);
}

void ZORO_Velocity::NonCircularVelocity() {
    bool any = false;
    for (int i = 1; i < 4; ++i) any = any || !TXT_Geometry[i]->text().isEmpty();
    // Caught in BTN_Calculate_Click, which shows the general error message.
    if (!any) throw RunTimeError::InvalidCall();
    double dh = 0, p = 0, a = 0;
    // Ties each geometry row to its message and to the local that receives the converted value, so
    // one loop can check all three.
    const struct {
        int index;
        const char* message;
        double* value;
    } rows[] = {{1, "Hydraulic diameter cannot be negative or zero.", &dh},
                {2, "Wetted perimeter cannot be negative or zero.", &p},
                {3, "Flow area cannot be negative or zero.", &a}};
    for (const auto& row : rows) {
        // A blank row is no error here; its value stays 0.
        if (TXT_Geometry[row.index]->text().isEmpty()) continue;
        const double x = Read(false, row.index);
        if (!(x > 0)) {
            Refuse(QString::fromLatin1(row.message) + kCrLf, QStringLiteral("Geometry Error"), platform::Icon::Information);
            TXT_Geometry[row.index]->setFocus();
            return;
        }
        *row.value = x * Factor(false, row.index);
    }
    // From the definition of the hydraulic diameter, 4 times area over wetted perimeter: 0.5 and 2
    // give an area of 0.25. An area typed directly is used as it is.
    if (!TXT_Geometry[1]->text().isEmpty() || !TXT_Geometry[2]->text().isEmpty()) a = dh * p / 4;
    int f = -1;
    for (int i = 0; i < 4 && f < 0; ++i)
        if (!TXT_Flow[i]->text().isEmpty()) f = i;
    if (f < 0) {
        Refuse(QStringLiteral("An error has occurred in the Velocity calculation."), QStringLiteral("Error"), platform::Icon::Exclamation);
        return;
    }
    const double y = Read(true, f) * Factor(true, f);
    // Zero or negative flow data give no velocity, as in the circular case: a velocity of zero or
    // below written into the calculator would pass for a result.
    if (!(y > 0)) {
        Refuse(QStringLiteral("Flow data cannot be negative or zero.") + kCrLf + QStringLiteral("Check value in Flow Data group."),
               QStringLiteral("Flow Data Error"), platform::Icon::Information);
        return;
    }
    const double rho = HT.FluidDensityValue.Number();
    double v = 0;
    // The area enters for volumetric and mass flow alone. A mass flow of 125 with a density of
    // 62.5 and an area of 0.25 gives 125 / 62.5 / 0.25 = 8.
    switch (f) {
    case 0: v = y; break;
    case 1: v = CheckedDivide(y, a); break;
    case 2: v = CheckedDivide(CheckedDivide(y, rho), a); break;
    default: v = CheckedDivide(y, rho); break;
    }
    SetResult(v);
}

void ZORO_Velocity::BTN_Use_Click() {
    // The label is empty until a calculation succeeds and again after a change of entry or unit.
    // Any answer but yes keeps the dialog open.
    if (LBL_Velocity->text().isEmpty()) {
        if (platform::ShowMessage(QStringLiteral("Velocity has not been calculated.  Do you want to exit without calculating the flow velocity?"),
                                  QStringLiteral("VELOCITY NOT CALCULATED"), platform::Buttons::YesNo,
                                  platform::Icon::Exclamation) != platform::AnswerYes)
            return;
    }
    try {
        // The velocity as the calculators read it, to single precision: three fixed decimals would
        // cut 7.357E-03 ft/sec to .007 and a creeping flow to nothing.
        if (opener_) {
            // The box of the opener is optional; without one the dialog just hides.
            const Variant& v = HT.FlowVelocityValue;
            opener_->setText(v.IsEmpty() ? QString() : shell::SingleToText(static_cast<float>(v.Number())));
        }
    } catch (const std::exception&) {
    }
    // Hiding does not go through closeEvent, so discarded_ is left as it was and the entries stay
    // in their boxes.
    hide();
}

void ZORO_Velocity::BTN_Cancel_Click() {
    // On yes the dialog is hidden without touching the box of the opener.
    if (AskYesNo(QStringLiteral("The calculated velocity will not be saved.  Do you really want to quit the velocity input?"),
                 QStringLiteral("About to Exit Velocity Input")))
        hide();
}

void ZORO_Velocity::ChooseUnitSystem(int item) {
    // A checked item chosen again does nothing; the action has just toggled it.
    if (!MNU_Options[item]->isChecked()) {
        MNU_Options[item]->setChecked(true);
        return;
    }
    // The three actions are independent check items, so the others are unchecked by hand.
    // setChecked does not emit triggered, so this does not call the method again.
    for (int i = 0; i < 3; ++i)
        if (i != item) MNU_Options[i]->setChecked(false);
    FillUnitLists();
}

void ZORO_Velocity::closeEvent(QCloseEvent* event) {
    // Marks a close of the window itself, as distinct from Use and Cancel, which hide it. The flag
    // is set before the base class handles the event.
    discarded_ = true;
    QDialog::closeEvent(event);
}

}  // namespace kaw::heattransfer
