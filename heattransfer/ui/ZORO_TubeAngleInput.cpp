/*
 * Takes the angle, outside diameter and length of an inclined tube and compares L/D with 1.8
 * tan(A), the limit of the correlation. HT is the working store: a box that loses focus is checked
 * and written there at once, and the two result labels are computed from HT, not from the boxes.
 * For that reason opening records the three old values before anything changes, and cancelling
 * writes them back. Pressing Use runs the same checks once more, then compares the two labels and
 * may ask before it closes.
 */
#include "heattransfer/ui/ZORO_TubeAngleInput.h"

#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "heattransfer/ui/GeometryDialogParts.h"
#include "heattransfer/ui/WindowKeys.h"
#include "platform/LostFocus.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kaw::heattransfer {

namespace {
constexpr float kPi = 3.141593f;  // the value the range check has always used
const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// The lower limit of L/D for an angle in degrees, which is turned into radians first. An angle of
// 0 gives 0, 45 gives about 1.8 and 80 about 10.2; towards 90 the tangent grows without bound.
QString AngleValue(float angle) { return Sci(1.8f * std::tan(angle * kPi / 180.0f)); }
}  // namespace

ZORO_TubeAngleInput::ZORO_TubeAngleInput(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("ZORO_TubeAngleInput"));
    setWindowTitle(QStringLiteral("Tube Geometry"));
    GeometryDialogLayout g = BuildGeometryDialog(this, QStringLiteral(":/images/heattransfer/inclined-tube.svg"));
    QLabel* angleLabel = AddDimensionLabel(g, "AngleLabel", QStringLiteral("Inclination Angle, A (deg):"), 0);
    AngleText = AddDimensionBox(g, "AngleText", 0);
    QLabel* l3 = AddDimensionLabel(g, "Label3", QStringLiteral("Length (ft):"), 1);
    LengthText = AddDimensionBox(g, "LengthText", 1);
    QLabel* l2 = AddDimensionLabel(g, "Label2", QStringLiteral("Outside diameter, OD (in):"), 2);
    ODText = AddDimensionBox(g, "ODText", 2);
    QLabel* note = AddDimensionLabel(g, "LengthNote", QStringLiteral("Correlation applies for L/D > 1.8 tan(A)."), 3);
    QLabel* l1 = AddDimensionLabel(g, "Label1", QStringLiteral("L/D"), 4);
    QLabel* l5 = AddDimensionLabel(g, "Label5", QStringLiteral("1.8 tan(A)"), 5);
    LoverDLabel = AddDimensionLabel(g, "LoverDLabel", QString(), 4, 1);
    AngleValueLabel = AddDimensionLabel(g, "AngleValueLabel", QString(), 5, 1);
    // The group box is looked up by its object name, so "Frame1" has to stay the name that
    // BuildGeometryDialog gives it.
    const QList<QWidget*> order{findChild<QGroupBox*>(QStringLiteral("Frame1")), angleLabel, AngleText, l3, LengthText, l2, ODText,
                                note, l1, l5, LoverDLabel, AngleValueLabel, g.use, g.cancel};
    NumberTabOrder(order);
    // The hooks are kept so that the destructor can delete them; their handlers use this dialog
    // and its boxes.
    hooks_.append(platform::OnLostFocus(AngleText, [this] { AngleText_LostFocus(); }));
    hooks_.append(platform::OnLostFocus(ODText, [this] { ODText_LostFocus(); }));
    hooks_.append(platform::OnLostFocus(LengthText, [this] { LengthText_LostFocus(); }));
    OnHelpKey(AngleText, [] {
        ShowControlHelp(QStringLiteral("Enter the angle, A (illustrated in the figure), between the tube centerline and the horizontal with units of degrees."));
    });
    OnHelpKey(LengthText, [] { ShowControlHelp(QStringLiteral("Enter the tube length (illustrated in the figure) with units of feet.")); });
    OnHelpKey(ODText, [] {
        ShowControlHelp(QStringLiteral("Enter the tube outside diameter (illustrated in the figure) with units of inches.") + kCrLf2 +
                    QStringLiteral("If the tube OD was previously defined, it is displayed as the default value.") + kCrLf2 +
                    QStringLiteral("Changes to the OD on this form will be saved and displayed on the calling form.  Units on the calling form will be changed to inches."));
    });
    connect(g.use, &QPushButton::clicked, this, [this] { ExitButton_Click(); });
    connect(g.cancel, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    InstallEnterKeyNavigation(this);
    // Last, because it writes into the boxes and labels created above.
    Form_Load();
}

ZORO_TubeAngleInput::~ZORO_TubeAngleInput() {
    // The body of the destructor runs before the base class deletes the child widgets, so no hook
    // can call back into the dialog while its boxes are going.
    for (QObject* hook : hooks_) delete hook;
}

void ZORO_TubeAngleInput::ShowAngleValue() { AngleValueLabel->setText(AngleValue(HT.TubeAngle)); }

void ZORO_TubeAngleInput::ShowLoverD() {
    // Without a diameter there is no ratio to show, and the division below would be by zero.
    if (HT.TubeOuterDiameter == 0) return;  // the label keeps its text
    // Feet become inches before the division, as the diameter is in inches: 10 ft and 2 in give 10
    // * 12 / 2 = 60.
    LoverDLabel->setText(Sci(HT.TubeLength * 12.0f / HT.TubeOuterDiameter));
}

void ZORO_TubeAngleInput::Form_Load() {
    // Taken before the default length is set below, so that Cancel brings back a length of 0 and
    // not the 10 of this dialog.
    savedAngle_ = HT.TubeAngle;
    savedDiameter_ = HT.TubeOuterDiameter;
    savedLength_ = HT.TubeLength;
    AngleText->setText(Plain(HT.TubeAngle));
    ODText->setText(Sci(HT.TubeOuterDiameter));
    // The default goes into HT as well as into the box, because L/D is computed from HT.
    if (HT.TubeLength == 0) HT.TubeLength = 10;
    LengthText->setText(Plain(HT.TubeLength));
    ShowAngleValue();
    ShowLoverD();
    adjustSize();
    CentreOnScreen(this);
}

bool ZORO_TubeAngleInput::AngleText_LostFocus() {
    const QString text = AngleText->text();
    // An empty box passes here and stores 0, so the focus can leave it; ExitButton_Click is where
    // an empty angle is refused.
    if (!text.isEmpty()) {
        const std::optional<float> a = shell::LocaleTextToSingle(text);
        // 0 is allowed and 90 is not, since the tangent has no value there. Text that is no number
        // leaves the optional empty and is refused by the same message.
        if (!a || *a < 0 || *a >= 90) {
            ShowExclamation(QStringLiteral("An invalid user entry has been detected.  The input angle of inclination to the horizontal = ") +
                                text + QStringLiteral(" must be between 0 and less than 90 degrees, or is an invalid entry.  Please re-enter zero or positive angle."),
                            QStringLiteral("INPUT ERROR"));
            // HT.TubeAngle keeps its last accepted value while the refused text stays in the box
            // for correction.
            AngleText->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    HT.TubeAngle = shell::TextToSingle(text);
    ShowAngleValue();
    return true;
}

// A diameter or length box: text that is not a number greater than zero is refused with the
// box's message; otherwise the value is stored (an empty box stores 0) and L/D shown again. A box
// that still shows the stored value as the dialog wrote it (shown) keeps the value: the diameter
// is shown to four digits, and reading that back would cut the diameter the calculator handed in.
bool ZORO_TubeAngleInput::StorePositive(QLineEdit* box, const QString& what, const QString& unitPhrase, float& target,
                                        const QString& shown) {
    const QString text = box->text();
    if (text == shown && !text.isEmpty()) return true;
    if (!text.isEmpty() && !IsPositiveNumber(text)) {
        ShowExclamation(QStringLiteral("An invalid user entry has been detected.  Input annulus ") + what + QStringLiteral(" = ") + text +
                            QStringLiteral(" must be greater than zero or is an invalid entry.  Please re-enter non-zero and positive ") +
                            unitPhrase,
                        QStringLiteral("INPUT ERROR"));
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The target is the HT field itself, so the new value is in place when L/D is computed from
    // it.
    target = shell::TextToSingle(text);
    ShowLoverD();
    return true;
}

bool ZORO_TubeAngleInput::ODText_LostFocus() {
    // The format must be the one Form_Load writes the box with, Sci for the diameter and Plain for
    // the length. With another format an untouched box would no longer match and would be read
    // back from its rounded text.
    return StorePositive(ODText, QStringLiteral("outside diameter"), QStringLiteral("value with units of inches."), HT.TubeOuterDiameter,
                         Sci(HT.TubeOuterDiameter));
}

bool ZORO_TubeAngleInput::LengthText_LostFocus() {
    return StorePositive(LengthText, QStringLiteral("length"), QStringLiteral("length with units of feet."), HT.TubeLength,
                         Plain(HT.TubeLength));
}

void ZORO_TubeAngleInput::ExitButton_Click() {
    // Empty boxes are caught before the handlers run below, because those accept an empty box and
    // store 0 for it.
    if (AngleText->text().isEmpty()) {
        ShowInformation(QStringLiteral("Enter the input angle of inclination to the horizontal or CANCEL to exit this input form without saving the current input changes."),
                        QStringLiteral("Angle Entry Error"));
        AngleText->setFocus();
        return;
    }
    if (ODText->text().isEmpty() || ODText->text() == QLatin1String("0")) {
        ShowInformation(QStringLiteral("Enter the tube outside diameter (inches) or CANCEL to exit this input form without saving the current input changes."),
                        QStringLiteral("Outside Diameter Needed"));
        ODText->setFocus();
        return;
    }
    if (LengthText->text().isEmpty() || LengthText->text() == QLatin1String("0")) {
        ShowInformation(QStringLiteral("Enter a non-zero tube length (feet) or CANCEL to exit this input form without saving the current input changes."),
                        QStringLiteral("Annulus Length Needed"));
        LengthText->setFocus();
        return;
    }
    // The boxes as they stand now: a refused entry is refused here too, so that Use never closes on
    // values other than those shown.
    if (!AngleText_LostFocus() || !LengthText_LostFocus() || !ODText_LostFocus()) return;
    // StorePositive returns early for an unchanged box without writing L/D, so both labels are
    // brought up to date before they are compared.
    ShowAngleValue();
    ShowLoverD();
    // The comparison uses the numbers as displayed, so it agrees with those quoted in the
    // question. At 80 degrees, 1 ft and 2 in, the limit of about 10.2 exceeds an L/D of 6 and the
    // user is asked.
    const float angleValue = shell::TextToSingle(AngleValueLabel->text());
    const float lOverD = shell::TextToSingle(LoverDLabel->text());
    if (angleValue > lOverD) {
        const QString text = QStringLiteral("The correlation is valid for L/D > 1.8 tan(A) and is violated.") + kCrLf2 +
                             QStringLiteral("The calculated L/D of ") + LoverDLabel->text() + QStringLiteral(" is less than 1.8 tan(A) = ") +
                             AngleValueLabel->text() + QStringLiteral(" .") + kCrLf2 +
                             QStringLiteral("The input quantities of angle, tube OD and tube length will be used as is for the Nusselt calculation unless changes are made.  Do you want to continue without making changes?");
        // Answering no leaves the dialog open for corrections. The entries are already in HT by
        // now, so going on needs no further copying.
        if (!AskYesNo(text, QStringLiteral("Valid Correlation Range Exceeded"), false)) return;
    }
    accept();
}

void ZORO_TubeAngleInput::CancelButton_Click() {
    if (!AskYesNo(QStringLiteral("Geometry changes will not be saved.  Do you really want to quit the annulus geometry input?"),
                  QStringLiteral("About to Exit Geometry Input")))
        return;
    // Restores what Form_Load recorded, undoing whatever the boxes stored when they lost focus.
    HT.TubeAngle = savedAngle_;
    HT.TubeOuterDiameter = savedDiameter_;
    HT.TubeLength = savedLength_;
    // The base version is named on purpose: this class overrides reject() to call
    // CancelButton_Click, so a plain reject() would come back here and ask again.
    QDialog::reject();
}

}  // namespace kaw::heattransfer
