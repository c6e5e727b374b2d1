// The inner diameter, the friction model and roughness, the length and the total loss factor,
// and the diameter-dependent updates of the fittings.
#include "fluids/XYImport.h"
#include "pipe/NominalPipeSize.h"
#include "pipesizing/OptionLists.h"
#include "pipesizing/PanelNumbers.h"
#include "pipesizing/PanelOptionLists.h"
#include "pipesizing/PipePanel.h"

#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ConversionFactors.h"
#include "units/ui/UnitListFill.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace kaw::pipesizing {

using platform::ComboBox;
using shell::GLOBAL;
using shell::TextToSingle;

namespace {

QString Join(const char* a, const char* b, const char* c = "") {
    return QString::fromLatin1(a) + QString::fromLatin1(b) + QString::fromLatin1(c);
}

const QString kDatabaseDiameter = Join("An Inner Diameter specified by pipe sizes and schedules",
                                       " cannot be modified. To input a custom diameter first",
                                       " select Unspecified Material.");
const QString kTubeNotSmaller = Join("A tube diameter greater than a coil diameter is not physically meaningful. Please",
                                     " select a tube diameter that is smaller than the coil diameter.");

void Warn(const QString& text) {
    platform::Beep();
    platform::ShowMessage(text, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Inner diameter

void PipePanel::CMB_InnerDiameter_Click() {
    if (GeometryIndex() == kHelicalTube && !TXT_NonCylinder1->text().isEmpty() &&
        !TXT_InnerDiameter->text().isEmpty()) {
        if (HelicalCheckFails()) {
            Warn(kTubeNotSmaller);
            TXT_InnerDiameter->clear();
            TXT_InnerDiameter->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    AskUpdateFittings();
}

void PipePanel::TXT_InnerDiameter_Change() {
    diameterChanged_ = true;
    BTN_Losses->setEnabled(!TXT_InnerDiameter->text().isEmpty());
    ResetResults();
}

void PipePanel::TXT_InnerDiameter_KeyDown(int16_t& keyCode, int /*shift*/) {
    if ((keyCode == 45 || keyCode == 46) && IsMaterialSelected()) {
        Warn(kDatabaseDiameter);
        keyCode = 0;
    }
}

void PipePanel::TXT_InnerDiameter_KeyPress(int16_t& keyAscii) {
    if (!IsMaterialSelected()) return;
    Warn(kDatabaseDiameter);
    keyAscii = 0;
    if (IsCompressible()) TXT_NonCylinder1_LostFocus();
}

void PipePanel::TXT_InnerDiameter_LostFocus() {
    if (!TXT_InnerDiameter->text().isEmpty()) {
        bool failed = false;
        const float read = TextToSingle(TXT_InnerDiameter->text(), false, false, &failed);
        QString message;
        if (failed) {
            message = Join("Only real numbers are allowed for pipe diameters.", " Please enter a new pipe diameters.");
        } else {
            TXT_InnerDiameter->setText(WrittenBack(TXT_InnerDiameter, read));
            if (!(TextToSingle(TXT_InnerDiameter->text()) > 0.0f))
                message = Join("Negative or zero pipe diameters are not physically meaningful. Please",
                               " select a pipe diameter that has a positive value.");
            else if (HelicalCheckFails())
                message = kTubeNotSmaller;
        }
        if (!message.isEmpty()) {
            RefuseAndRestore(TXT_InnerDiameter, message);
            return;
        }
    }
    if (diameterChanged_) AskUpdateFittings();
}

// ---------------------------------------------------------------------------------------------
// Friction model and roughness

void PipePanel::CMB_RoughnessType_Click() {
    const int m = CMB_RoughnessType->currentIndex();
    TXT_Roughness->setEnabled(true);
    if (!IsCompressible()) TXT_Roughness->show();
    CMB_RoughnessUnits->setEnabled(true);
    if (m == 0) {
        if (TXT_Roughness->text() == QLatin1String("0")) TXT_Roughness->clear();
        if (IsCompressible()) {
            CMB_RoughnessUnits->show();
            CMB_RoughnessUnits->clear();
            units::FillLengthUnitList(CMB_RoughnessUnits);
        } else {
            CMB_RoughnessUnits->clear();
            units::FillDiameterUnitList(CMB_RoughnessUnits);
            CMB_RoughnessUnits->show();
        }
        if (IsMaterialSelected()) ShowRoughness();
    } else {
        if (IsCompressible()) {
            CMB_RoughnessUnits->hide();
            CMB_RoughnessUnits->SetListIndex(-1);
            CMB_RoughnessUnits->setEnabled(false);
        } else {
            CMB_RoughnessUnits->setEnabled(false);
            CMB_RoughnessUnits->hide();
        }
        if (m == 1 && TXT_Roughness->text() == QLatin1String("0")) TXT_Roughness->clear();
        if (m == 2) {
            TXT_Roughness->setText(QStringLiteral("0"));
            if (!IsCompressible()) TXT_Roughness->hide();
        }
    }
    if (m != 2 && TXT_Roughness->isEnabled() && TXT_Roughness->isVisible()) TXT_Roughness->setFocus(Qt::OtherFocusReason);
}

void PipePanel::ShowRoughness() {
    if (CMB_RoughnessType->currentIndex() == 2) {
        TXT_Roughness->setText(QStringLiteral("0"));
        return;
    }
    CMB_RoughnessType->SetListIndex(0);
    const float r = DefaultMaterialRoughness(CMB_Material->currentText());
    TXT_Roughness->setText(PlainNumberText(r));
    if (TextToSingle(TXT_Roughness->text()) == 0.0f) TXT_Roughness->clear();
    CMB_RoughnessUnits->SetListIndex(shell::FindComboBoxItem(CMB_RoughnessUnits, QStringLiteral("feet")));
    if (CMB_RoughnessUnits->currentIndex() < 0) {
        CMB_RoughnessUnits->SetListIndex(shell::FindComboBoxItem(CMB_RoughnessUnits, QStringLiteral("cm")));
        if (CMB_RoughnessUnits->currentIndex() >= 0) {
            if (r != 0.0f) TXT_Roughness->setText(UserNumberText(r * units::GetLengthFromBaseFactor(QStringLiteral("cm"))));
        } else if (r != 0.0f) {
            // Neither unit offered: offer feet, the unit of the default roughness.
            CMB_RoughnessUnits->addItem(QStringLiteral("feet"));
            CMB_RoughnessUnits->SetListIndex(shell::FindComboBoxItem(CMB_RoughnessUnits, QStringLiteral("feet")));
        }
    }
}

void PipePanel::TXT_Roughness_Change() { ResetResults(); }

void PipePanel::TXT_Roughness_LostFocus() {
    if (TXT_Roughness->text().isEmpty()) return;
    bool failed = false;
    const float read = TextToSingle(TXT_Roughness->text(), false, false, &failed);
    QString message;
    if (failed) {
        message = Join("Only real numbers are allowed for pipe roughness values.", " Please enter a new roughness.");
    } else {
        TXT_Roughness->setText(WrittenBack(TXT_Roughness, read));
        const float v = TextToSingle(TXT_Roughness->text());
        const int m = CMB_RoughnessType->currentIndex();
        if (m == ExplicitFrictionIndex() && v <= 0.0f)
            message = Join("Negative or zero friction factor values are not accepted. Please",
                           " enter a new friction factor that has a positive value.");
        else if (!IsCompressible() && m == 3 && v <= 0.0f)
            message = Join("Negative or zero Hazen-Williams factors factor values are not accepted. Please",
                           " enter a new Hazen-Williams factor that has a positive value.");
        else if (v < 0.0f)
            message = Join("Negative roughness values are not physically meaningful. Please",
                           " select a new roughness value.");
    }
    if (!message.isEmpty()) RefuseAndRestore(TXT_Roughness, message);
}

// ---------------------------------------------------------------------------------------------
// Length and total loss factor

void PipePanel::TXT_Length_Change() { ResetResults(); }

void PipePanel::TXT_Length_LostFocus() {
    if (TXT_Length->text().isEmpty()) return;
    bool failed = false;
    QString message;
    double value = 0.0;
    if (IsCompressible()) {
        const double read = shell::TextToDouble(TXT_Length->text(), false, false, &failed);
        if (!failed) {
            TXT_Length->setText(PlainNumberText(read));
            value = shell::TextToDouble(TXT_Length->text());
        }
    } else {
        TextToSingle(TXT_Length->text(), false, false, &failed);
        if (!failed) {
            TXT_Length->setText(TXT_Length->text().trimmed());
            value = TextToSingle(TXT_Length->text());
        }
    }
    if (failed)
        message = Join("Only real numbers are allowed for pipe lengths.", " Please enter a new pipe length.");
    else if (value <= 0.0)
        message = Join("Negative or zero pipe lengths are not physically meaningful. Please",
                       " select a pipe length that has a positive value.");
    if (message.isEmpty()) return;
    if (IsCompressible()) {
        // The double-precision length keeps its digits when it comes back positive.
        Warn(message);
        const double v = shell::TextToDouble(TXT_Length->text());
        if (v < 0.0)
            TXT_Length->setText(PlainNumberText(std::fabs(v)));
        else
            TXT_Length->clear();
        SelectWholeText(TXT_Length);
        return;
    }
    RefuseAndRestore(TXT_Length, message);
}

void PipePanel::TXT_TotalLosses_Change() {
    if (!IsCompressible()) {
        ResetResults();
        return;
    }
    if (currentLossInputString_.isEmpty()) return;
    platform::Beep();
    const int answer = platform::ShowMessage(
        Join("Detailed fitting data currently exists. Do you want", " to discard those values?"), GLOBAL.MessageTitle,
        platform::Buttons::OkCancel, platform::Icon::Question);
    if (answer == platform::AnswerCancel) {
        TXT_TotalLosses->setText(totalLossesTag_);
    } else {
        currentLossInputString_.clear();
        totalLossesTag_.clear();
    }
}

void PipePanel::TXT_TotalLosses_LostFocus() {
    if (TXT_TotalLosses->text().isEmpty()) return;
    bool failed = false;
    const float read = TextToSingle(TXT_TotalLosses->text(), false, false, &failed);
    QString message;
    if (failed) {
        message = Join("Only real numbers are allowed for loss factor values.", " Please enter a new loss factor.");
    } else {
        TXT_TotalLosses->setText(WrittenBack(TXT_TotalLosses, read));
        if (TextToSingle(TXT_TotalLosses->text()) < 0.0f)
            message = Join("Negative loss factor values are not physically meaningful. Please",
                           " select a loss factor that has a positive value.");
    }
    if (!message.isEmpty()) RefuseAndRestore(TXT_TotalLosses, message);
}

// ---------------------------------------------------------------------------------------------
// Diameter-dependent updates

void PipePanel::AskUpdateFittings() {
    if (!currentLossInputString_.isEmpty()) {
        platform::Beep();
        const int answer = platform::ShowMessage(
            Join("Detailed additional loss values currently exist that are based on the",
                 " previous diameter. Do you wish to update those losses?"),
            GLOBAL.MessageTitle, platform::Buttons::YesNo, platform::Icon::Question);
        if (answer == platform::AnswerYes && hooks_.BTN_Losses_Click) hooks_.BTN_Losses_Click();
    }
    diameterChanged_ = false;
}

FlowAreaTexts PipePanel::FlowAreaForFittings() const {
    // Flow area of the pipe for the fittings dialog, pi taken as 3.141593:
    //   circular pipe or tube: A = pi/4 D^2; annulus: A = pi/4 (D1^2 - D2^2), D2 in D1's unit;
    //   non-cylindrical pipe: the flow area as typed.
    constexpr double kPi = 3.141593;
    float d = 0.0f, a = 0.0f, dft = 0.0f;
    QString du, au;
    const bool hasDiameter = !TXT_InnerDiameter->text().isEmpty();
    auto readDiameter = [&] {
        d = TextToSingle(TXT_InnerDiameter->text());
        du = CMB_InnerDiameter->currentText().trimmed();
        dft = d * units::GetLengthToBaseFactor(du);
    };
    auto finite = [](double v) { return std::isfinite(static_cast<float>(v)); };
    switch (GeometryIndex()) {
    case kCylindricalPipe:
    case kHelicalTube:
        if (hasDiameter) {
            readDiameter();
            const double area = kPi / 4.0 * static_cast<double>(d) * d;
            if (finite(area)) a = static_cast<float>(area);
            au = QStringLiteral("Sq. ") + du;
        }
        break;
    case kCylindricalAnnulus:
        if (hasDiameter) {
            const float d1 = TextToSingle(TXT_NonCylinder1->text());
            const float d2 = TextToSingle(TXT_NonCylinder2->text());
            const QString u1 = CMB_NonCylinder1->currentText().trimmed();
            const QString u2 = CMB_NonCylinder2->currentText().trimmed();
            const double f = static_cast<double>(units::GetLengthToBaseFactor(u2)) * units::GetLengthFromBaseFactor(u1);
            const double inner = d2 * f;
            const double area = kPi / 4.0 * (static_cast<double>(d1) * d1 - inner * inner);
            if (finite(area)) a = static_cast<float>(area);
            au = QStringLiteral("Sq. ") + u1;
            readDiameter();
        }
        break;
    case kNoncylindricalPipe:
        a = TextToSingle(TXT_NonCylinder1->text());
        au = CMB_NonCylinder1->currentText().trimmed();
        if (hasDiameter) readDiameter();
        break;
    default:
        break;
    }
    FlowAreaTexts t;
    t.pipeDiameter = fluids::FormatNumberForRange(d, d, d) + QLatin1Char(' ') + du;
    t.baseArea = fluids::FormatNumberForRange(a, a, a) + QLatin1Char(' ') + au;
    t.diameterFeet = PlainNumberText(dft);
    t.diameterFeetValue = dft;
    return t;
}

QString PipePanel::PipeSpecForFittings() const {
    const QString material = CMB_Material->currentText();
    if (material.trimmed().compare(QLatin1String("(Unspecified)"), Qt::CaseInsensitive) == 0) return QStringLiteral("Unspecified");
    return material + QLatin1Char(' ') + CMB_Size->currentText() + QLatin1Char(' ') + CMB_Type->currentText();
}

float PipePanel::NominalSizeForFittings() const {
    const float innerInches = FlowAreaForFittings().diameterFeetValue * 12.0f;
    return pipe::PipeNominalSize(IsMaterialSelected() ? CMB_Size->currentText() : QString(), innerInches,
                                 pipe::ShippedPipeBores(Materials()));
}

void PipePanel::ShowFlowArea(QWidget* fittingsDialog) const {
    if (!fittingsDialog) return;
    const FlowAreaTexts t = FlowAreaForFittings();
    if (auto* l = fittingsDialog->findChild<QLabel*>(QStringLiteral("LBL_PipeDiameter"))) l->setText(t.pipeDiameter);
    if (auto* l = fittingsDialog->findChild<QLabel*>(QStringLiteral("LBL_BaseArea"))) l->setText(t.baseArea);
    if (auto* l = fittingsDialog->findChild<QLabel*>(QStringLiteral("LBL_Diameter_Feet"))) l->setText(t.diameterFeet);
}

}  // namespace kaw::pipesizing
