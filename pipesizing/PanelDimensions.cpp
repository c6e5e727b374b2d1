// The extra dimensions of an annulus, a non-cylindrical pipe and a helical tube: their unit
// changes, their entries and the hydraulic diameter derived from them.
#include "pipesizing/PanelNumbers.h"
#include "pipesizing/PipePanel.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ConversionFactors.h"

#include <QLineEdit>
#include <cmath>

namespace kaw::pipesizing {

using platform::ComboBox;
using shell::TextToSingle;
using units::GetAreaToBaseFactor;
using units::GetLengthFromBaseFactor;
using units::GetLengthToBaseFactor;

namespace {

const QString kOuterNotGreater = QStringLiteral("Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.");
const QString kTubeNotSmaller =
    QStringLiteral("A tube diameter greater than a coil diameter is not physically meaningful. Please") +
    QStringLiteral(" select a tube diameter that is smaller than the coil diameter.");

float ValueOf(const QLineEdit* box) { return TextToSingle(box->text()); }

// Messages of the first dimension box, by geometry (1 annulus, 2 non-cylindrical, 3 helical).
struct FirstBoxMessages {
    const char* notNumber1;
    const char* notNumber2;
    const char* notPositive1;
    const char* notPositive2;
};
constexpr FirstBoxMessages kFirstBox[] = {
    {"Only real numbers are allowed for pipe diameters.", " Please enter a new pipe diameters.",
     "Nonpositive pipe diameters are not physically meaningful. Please",
     " select a pipe diameter that has a positive value."},
    {"Only real numbers are allowed for pipe areas.", " Please enter a new pipe area.",
     "Nonpositive pipe areas are not physically meaningful. Please", " select a pipe area that has a positive value."},
    {"Only real numbers are allowed for coil diameters.", " Please enter a new coil diameter.",
     "Nonpositive coil diameters are not physically meaningful. Please",
     " select a coil diameter that has a positive value."},
};

QString Join(const char* a, const char* b) { return QString::fromLatin1(a) + QString::fromLatin1(b); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared steps

QString PipePanel::WrittenBack(QLineEdit* box, float value) const {
    return IsCompressible() ? PlainNumberText(value) : box->text().trimmed();
}

QString PipePanel::AbsoluteText(float value) const {
    return IsCompressible() ? PlainNumberText(std::fabs(value)) : UserNumberText(std::fabs(value));
}

void PipePanel::RefuseAndRestore(QLineEdit* box, const QString& message) {
    platform::Beep();
    platform::ShowMessage(message, shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    const float v = TextToSingle(box->text());
    if (v < 0.0f)
        box->setText(AbsoluteText(v));
    else
        box->clear();
    SelectWholeText(box);
}

void PipePanel::SelectWholeText(QLineEdit* box) { shell::FocusWithTextSelected(box); }

void PipePanel::RefuseEntry(QLineEdit* box, const QString& message) {
    platform::Beep();
    platform::ShowMessage(message, shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    box->clear();
}

void PipePanel::SelectDiameterUnit(const QString& unit) {
    // The derived diameter is written in this unit, so the unit list must show it: a unit that the
    // list does not offer (a length unit such as "km", or one the unit system hides) is added.
    int i = shell::FindComboBoxItem(CMB_InnerDiameter, unit);
    if (i < 0 && !unit.trimmed().isEmpty()) {
        CMB_InnerDiameter->addItem(unit.trimmed());
        i = shell::FindComboBoxItem(CMB_InnerDiameter, unit);
    }
    CMB_InnerDiameter->SetListIndex(i);
}

// Derivation of the hydraulic diameter from both extra dimensions (annulus: outer pipe ID minus
// inner pipe OD, in the first box's unit; non-cylindrical pipe: Dh = 4 A / P, in the perimeter's
// unit). refusedBox is the box refused when the annulus's inner pipe is not the smaller one.
void PipePanel::DeriveHydraulicDiameter(QLineEdit* refusedBox, const QString& outerMessage) {
    const QString u1 = CMB_NonCylinder1->currentText();
    const QString u2 = CMB_NonCylinder2->currentText();
    float dh = 0.0f;
    QString unit;
    switch (GeometryIndex()) {
    case kCylindricalAnnulus: {
        const float outer = ValueOf(TXT_NonCylinder1) * GetLengthToBaseFactor(u1);
        const float inner = ValueOf(TXT_NonCylinder2) * GetLengthToBaseFactor(u2);
        if (inner >= outer) {
            RefuseAndRestore(refusedBox, outerMessage);
            return;
        }
        dh = GetLengthFromBaseFactor(u1) * (outer - inner);
        unit = u1;
        break;
    }
    case kNoncylindricalPipe: {
        const float area = ValueOf(TXT_NonCylinder1) * GetAreaToBaseFactor(u1);
        const float perimeter = ValueOf(TXT_NonCylinder2) * GetLengthToBaseFactor(u2);
        if (!(perimeter > 0.0f)) return;  // an unvalidated zero perimeter: nothing to derive
        dh = GetLengthFromBaseFactor(u2) * (4.0f * area / perimeter);
        unit = u2;
        break;
    }
    default:
        return;
    }
    if (!std::isfinite(dh)) return;
    SelectDiameterUnit(unit);
    TXT_InnerDiameter->setText(HydraulicDiameterText(dh));
}

bool PipePanel::HelicalCheckFails() const {
    if (GeometryIndex() != kHelicalTube || TXT_NonCylinder1->text().isEmpty()) return false;
    const float tube = ValueOf(TXT_InnerDiameter) * GetLengthToBaseFactor(CMB_InnerDiameter->currentText());
    const float coil = ValueOf(TXT_NonCylinder1) * GetLengthToBaseFactor(CMB_NonCylinder1->currentText());
    return coil <= tube;
}

// ---------------------------------------------------------------------------------------------
// Unit changes

void PipePanel::CMB_NonCylinder1_Change() {
    const int g = GeometryIndex();
    const bool d1 = !TXT_NonCylinder1->text().isEmpty();
    const bool d2 = !TXT_NonCylinder2->text().isEmpty();
    const bool dt = !TXT_InnerDiameter->text().isEmpty();
    if (g == kHelicalTube && d1 && dt) {
        if (!HelicalCheckFails()) return;
        RefuseEntry(TXT_NonCylinder1, kTubeNotSmaller);
    } else if (g == kCylindricalAnnulus && d1 && d2) {
        const float outer = ValueOf(TXT_NonCylinder1) * GetLengthToBaseFactor(CMB_NonCylinder1->currentText());
        const float inner = ValueOf(TXT_NonCylinder2) * GetLengthToBaseFactor(CMB_NonCylinder2->currentText());
        if (inner >= outer) {
            RefuseEntry(TXT_NonCylinder1, kOuterNotGreater);
            return;
        }
        DeriveHydraulicDiameter(TXT_NonCylinder1, kOuterNotGreater);
    } else if (g == kNoncylindricalPipe && d1 && d2) {
        DeriveHydraulicDiameter(TXT_NonCylinder1, kOuterNotGreater);
    }
}

void PipePanel::CMB_NonCylinder2_Change() {
    const int g = GeometryIndex();
    if ((g != kCylindricalAnnulus && g != kNoncylindricalPipe) || TXT_NonCylinder1->text().isEmpty() ||
        TXT_NonCylinder2->text().isEmpty())
        return;
    if (g == kCylindricalAnnulus) {
        const float outer = ValueOf(TXT_NonCylinder1) * GetLengthToBaseFactor(CMB_NonCylinder1->currentText());
        const float inner = ValueOf(TXT_NonCylinder2) * GetLengthToBaseFactor(CMB_NonCylinder2->currentText());
        if (inner >= outer) {
            RefuseEntry(TXT_NonCylinder2, kOuterNotGreater);
            return;
        }
    }
    DeriveHydraulicDiameter(TXT_NonCylinder2, kOuterNotGreater);
}

// ---------------------------------------------------------------------------------------------
// First extra dimension

void PipePanel::TXT_NonCylinder1_Change() { ResetResults(); }

void PipePanel::TXT_NonCylinder1_KeyPress() {
    const int g = GeometryIndex();
    if (g == kCylindricalAnnulus || g == kNoncylindricalPipe) TXT_InnerDiameter->clear();
}

void PipePanel::TXT_NonCylinder1_LostFocus() {
    const int g = GeometryIndex();
    if (g == kCylindricalAnnulus || g == kNoncylindricalPipe) TXT_InnerDiameter->clear();
    if (TXT_NonCylinder1->text().isEmpty()) return;
    const FirstBoxMessages& m = kFirstBox[(g >= 1 && g <= 3) ? g - 1 : 0];
    bool failed = false;
    const float read = TextToSingle(TXT_NonCylinder1->text(), false, false, &failed);
    if (failed) {
        RefuseAndRestore(TXT_NonCylinder1, Join(m.notNumber1, m.notNumber2));
        return;
    }
    TXT_NonCylinder1->setText(WrittenBack(TXT_NonCylinder1, read));
    const float value = ValueOf(TXT_NonCylinder1);
    if (!(value > 0.0f)) {
        RefuseAndRestore(TXT_NonCylinder1, Join(m.notPositive1, m.notPositive2));
        return;
    }
    if (g == kHelicalTube && !TXT_InnerDiameter->text().isEmpty()) {
        const float coil = value * GetLengthToBaseFactor(CMB_NonCylinder1->currentText());
        const float tube = ValueOf(TXT_InnerDiameter) * GetLengthToBaseFactor(CMB_InnerDiameter->currentText());
        if (!(coil > tube)) {
            RefuseAndRestore(
                TXT_NonCylinder1,
                Join("A coil diameter less than the tube diameter is not physically meaningful. Please",
                     " select a coil diameter that is larger than the tube diameter."));
            return;
        }
    }
    if (TXT_NonCylinder2->text().isEmpty()) return;
    DeriveHydraulicDiameter(TXT_NonCylinder1, kOuterNotGreater);
}

// ---------------------------------------------------------------------------------------------
// Second extra dimension

void PipePanel::TXT_NonCylinder2_Change() { ResetResults(); }

void PipePanel::TXT_NonCylinder2_KeyPress() { TXT_InnerDiameter->clear(); }

void PipePanel::TXT_NonCylinder2_LostFocus() {
    const int g = GeometryIndex();
    if (g == kCylindricalAnnulus || g == kNoncylindricalPipe) TXT_InnerDiameter->clear();
    if (TXT_NonCylinder2->text().isEmpty()) return;
    bool failed = false;
    const float read = TextToSingle(TXT_NonCylinder2->text(), false, false, &failed);
    if (failed) {
        RefuseAndRestore(TXT_NonCylinder2,
                         Join("Only real numbers are allowed for pipe diameters.", " Please enter a new pipe diameters."));
        return;
    }
    TXT_NonCylinder2->setText(WrittenBack(TXT_NonCylinder2, read));
    if (!(ValueOf(TXT_NonCylinder2) > 0.0f)) {
        RefuseAndRestore(TXT_NonCylinder2, Join("Negative or zero pipe diameters are not physically meaningful. Please",
                                                " select a pipe diameter that has a positive value."));
        return;
    }
    if (TXT_NonCylinder1->text().isEmpty()) return;
    DeriveHydraulicDiameter(TXT_NonCylinder2,
                            kOuterNotGreater +
                                QStringLiteral(" Please select an Outer Pipe inner diameter that is greater than the") +
                                QStringLiteral(" Inner Pipe outer diameter."));
}

}  // namespace kaw::pipesizing
