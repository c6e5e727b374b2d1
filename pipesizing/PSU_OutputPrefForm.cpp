#include "pipesizing/PSU_OutputPrefForm.h"

#include "platform/ComboBox.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamily.h"
#include "units/ui/UnitListFill.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kaw::pipesizing {

using namespace kaw::units;

QList<OutputPrefRow> OutputPrefRowTable(OutputPrefRows rows) {
    // The incompressible dialog offers diameter, wetted perimeter and roughness in the length
    // family, the compressible dialog in the diameter family.
    if (rows == OutputPrefRows::Incompressible)
        return {
            {"Delta &P", "CMB_DeltaPUnits", ufPressureDifferential, "LBL_DeltaPUnits"},
            {"Delta &H", "CMB_DeltaHUnits", ufLength, "LBL_DeltaHUnits"},
            {"&Velocity", "CMB_VelocityUnits", ufVelocity, "LBL_VelocityUnits"},
            {"Vol. &Flow Rate", "CMB_VolFlowUnits", ufVolumetricFlowRate, "LBL_VolFlowUnits"},
            {"&Mass Flow Rate", "CMB_MassFlowUnits", ufMassFlowRate, "LBL_MassFlowUnits"},
            {"&Diameter", "CMB_DiameterUnits", ufLength, "LBL_DiameterUnits"},
            {"&Wetted Perimeter", "CMB_PerimeterUnits", ufLength, "LBL_PerimeterUnits"},
            {"&Area", "CMB_AreaUnits", ufArea, "LBL_AreaUnits"},
            {"&Length", "CMB_LengthUnits", ufLength, "LBL_LengthUnits"},
            {"&Roughness", "CMB_RoughnessUnits", ufLength, "LBL_RoughnessUnits"},
        };
    return {
        {"Delta &P", "CMB_DeltaPUnits", ufPressureDifferential, "LBL_DeltaPUnits"},
        {"Pressure", "CMB_PressureUnits", ufPressure, "LBL_PressureUnits"},
        {"&Velocity", "CMB_VelocityUnits", ufVelocity, "LBL_VelocityUnits"},
        {"Vol. &Flow Rate", "CMB_VolFlowUnits", ufVolumetricFlowRate, "LBL_VolFlowUnits"},
        {"&Mass Flow Rate", "CMB_MassFlowUnits", ufMassFlowRate, "LBL_MassFlowUnits"},
        {"&Diameter", "CMB_DiameterUnits", ufDiameter, "LBL_DiameterUnits"},
        {"&Wetted Perimeter", "CMB_PerimeterUnits", ufDiameter, "LBL_PerimeterUnits"},
        {"&Area", "CMB_AreaUnits", ufArea, "LBL_AreaUnits"},
        {"&Length", "CMB_LengthUnits", ufLength, "LBL_LengthUnits"},
        {"&Roughness", "CMB_RoughnessUnits", ufDiameter, "LBL_RoughnessUnits"},
        {"Density", "CMB_DensityUnits", ufDensity, "LBL_DensityUnits"},
        {"Enthalpy", "CMB_EnthalpyUnits", ufEnthalpy, "LBL_EnthalpyUnits"},
    };
}

PSU_OutputPrefForm::PSU_OutputPrefForm(OutputPrefRows rows, LabelReader read, LabelWriter write, QWidget* parent)
    : platform::Dialog(parent), rows_(OutputPrefRowTable(rows)), read_(std::move(read)), write_(std::move(write)) {
    setObjectName(rows == OutputPrefRows::Incompressible ? QStringLiteral("PSU_OutputPrefForm")
                                                         : QStringLiteral("CPSU_OutputPrefForm"));
    setWindowTitle(QStringLiteral("Output Preferences"));
    auto* grid = new QGridLayout;
    for (int r = 0; r < rows_.size(); ++r) {
        auto* label = new QLabel(QString::fromLatin1(rows_[r].caption), this);
        auto* list = new platform::ComboBox(this);
        list->setObjectName(QString::fromLatin1(rows_[r].listName));
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        label->setBuddy(list);
        grid->addWidget(label, r, 0);
        grid->addWidget(list, r, 1);
        lists_ << list;
    }
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("BTN_OK"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("BTN_Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });

    // Form_Load. The lists are filled before the dialog takes its size, so that it is sized for
    // their units (each list as wide as its longest unit) and not for empty lists.
    shell::TrimSystemMenu(this);
    FillOutputUnitLists();
    adjustSize();
    shell::CenterFormUpperThird(this);
}

void PSU_OutputPrefForm::FillOutputUnitLists() {
    for (int r = 0; r < rows_.size(); ++r) {
        try {
            FillUnitList(lists_[r], rows_[r].family);
            const int found = shell::FindComboBoxItem(lists_[r], read_(QString::fromLatin1(rows_[r].labelName)));
            if (found >= 0) lists_[r]->SetListIndex(found);
        } catch (const std::exception&) {
        }
    }
}

void PSU_OutputPrefForm::BTN_OK_Click() {
    for (int r = 0; r < rows_.size(); ++r) write_(QString::fromLatin1(rows_[r].labelName), lists_[r]->currentText());
    BTN_Cancel_Click();
}

// Closing from the title bar is Cancel too (QDialog's reject).
void PSU_OutputPrefForm::BTN_Cancel_Click() { reject(); }

}  // namespace kaw::pipesizing
