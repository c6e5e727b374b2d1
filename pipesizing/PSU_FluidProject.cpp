// PSU_FluidPropertiesForm: the fluid part of the ".psu" project. The reader puts the stored fluid,
// state point, system data and viscosity model into the dialog's controls in the order of the
// file, as a person would, so that the dialog's own OK turns them into the model; the writer takes
// the model's fluid as it stands.
#include "pipesizing/PSU_FluidPropertiesForm.h"

#include "platform/ComboBox.h"
#include "platform/OptionArray.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kaw::pipesizing {

using fluids::SystemData;

void PSU_FluidPropertiesForm::ApplyProjectFluid(const PsuProject& project) {
    const PsuFluidDetails& details = project.fluidDetails;
    const int kind = std::clamp(project.fluidKind, 0, 3);
    OPT_Database_Click(kind);
    if (!opt_Database->Button(kind)->isChecked()) opt_Database->SetValue(kind);
    if (details.present) {
        const QSignalBlocker quiet(OPT_MixtureFraction);
        OPT_MixtureFraction->SetValue(details.fractionBasis);
        const QSignalBlocker quietToo(OPT_PropertyAccuracy);
        OPT_PropertyAccuracy->SetValue(details.accuracy);
    }

    // The fluid: found in the source's list and added, or a mixture rebuilt from its components.
    if (kind == kSourceMixture && details.present && !details.components.empty()) {
        QTreeWidgetItem* mixture = AddTreeNode(BuildFluidKey(kMixtureKey, 1), MixtureNodeText(project.fluidName));
        aliases_.AddNewAlias(project.fluidName);
        aliases_.Set(project.fluidName, details.alias);
        for (const PsuMixtureComponent& c : details.components) {
            QTreeWidgetItem* child = AddTreeNode(ComponentKey(1, c.compound), ComponentNodeText(c.name, c.fraction), mixture);
            if (!child) continue;
            SetItemTag(child, shell::SingleToText(c.fraction));
            aliases_.AddNewAlias(c.name);
            aliases_.Set(c.name, c.alias);
        }
        mixture->setExpanded(true);
        mixturePassed_ = false;
        EnablePropertyBoxesForSource();
        BTN_CreateMixture->setEnabled(false);
        BTN_Calculate->setEnabled(true);
        TVW_ProjectFluids->setCurrentItem(mixture);
        TVW_ProjectFluids_NodeClick(mixture);
    } else if (kind == kSourceDatabase || kind == kSourceDatabank) {
        QStringList texts;
        for (int i = 0; i < LVW_AvailableFluids->topLevelItemCount(); ++i) texts << LVW_AvailableFluids->topLevelItem(i)->text(0);
        const int found = FindSavedFluidItem(texts, project.fluidName);
        if (found >= 0 && texts[found].compare(QLatin1String("Unspecified"), Qt::CaseInsensitive) != 0) {
            LVW_AvailableFluids->setCurrentItem(LVW_AvailableFluids->topLevelItem(found));
            BTN_Add_Click();
            if (details.present && FirstTreeNode()) {
                aliases_.Set(FirstTreeNode()->text(0), details.alias);
                TVW_ProjectFluids_NodeClick(FirstTreeNode());
            }
        }
    } else if (kind == kSourceUnspecified) {
        // The typed fluid keeps its name, and the system temperature and pressure, which its OK keeps.
        TXT_Alias->setText(project.fluidName);
        if (project.pressure > 0.0f) SystemData.Pressure = project.pressure;
        SystemData.Temperature = project.temperature;
    }
    if (details.present && (kind == kSourceDatabank || kind == kSourceMixture) && OPT_Phase->Button(details.phase)->isEnabled())
        OPT_Phase->SetValue(details.phase);

    // State point: in the units it was stored in, when the file names them.
    if (details.present) {
        shell::SelectComboBoxItem(CMB_TemperatureUnits, details.temperatureUnit);
        shell::SelectComboBoxItem(CMB_PressureUnits, details.pressureUnit);
    }
    TXT_Temperature->setText(shell::SingleToText(project.temperature));
    if (project.pressure > 0.0f && TXT_Pressure->isEnabled()) {
        TXT_Pressure->setText(shell::SingleToText(project.pressure));
        TXT_Pressure_LostFocus();  // the temperature limits at that pressure, as leaving the box gives them
    }
    if (kind == kSourceUnspecified) {
        shell::SelectComboBoxItem(CMB_DensityUnits, project.density.unit);
        TXT_Density->setText(FileNumberForBox(project.density.value));
        shell::SelectComboBoxItem(CMB_ViscosityUnits, project.viscosity.unit);
        TXT_Viscosity->setText(FileNumberForBox(project.viscosity.value));
    } else {
        if (!TXT_Temperature->text().isEmpty() && FirstTreeNode()) BTN_Calculate_Click();
        shell::SelectComboBoxItem(CMB_DensityUnits, project.density.unit);
        shell::SelectComboBoxItem(CMB_ViscosityUnits, project.viscosity.unit);
    }

    // System data.
    TXT_AtmosphericPressure->setText(shell::SingleToText(project.atmosphericPressure));
    TXT_Gravity->setText(shell::SingleToText(project.gravity));
    TXT_Laminar->setText(shell::SingleToText(project.laminarReynolds));
    TXT_Turbulent->setText(shell::SingleToText(project.turbulentReynolds));

    // Viscosity model, then its lines by the model that the selection shows.
    if (project.viscosityModel >= 0 && project.viscosityModel < CMB_ViscModel->count()) {
        if (CMB_ViscModel->currentIndex() == project.viscosityModel) CMB_ViscModel_Click();
        else CMB_ViscModel->SetListIndex(project.viscosityModel);
    }
    switch (SelectedViscosityModel()) {
    case fluids::kPaperStockDuffy:
        if (project.pulpType >= 0 && project.pulpType < CMB_PulpModel->count()) CMB_PulpModel->SetListIndex(project.pulpType);
        TXT_Dryness->setText(shell::SingleToText(project.constants[0]));
        // A correction factor of the user's keeps its option, or OK would store the automatic one.
        if (project.constants[1] > 0.0f) {
            OPT_CorrectionFactor->SetValue(1);
            TXT_Correction->setText(shell::SingleToText(project.constants[1]));
        }
        break;
    case fluids::kPaperStockBrechtHeller:
        if (project.pulpType >= 0 && project.pulpType < CMB_PulpModel->count()) CMB_PulpModel->SetListIndex(project.pulpType);
        TXT_Dryness->setText(shell::SingleToText(project.constants[0]));
        break;
    case fluids::kPowerLaw:
    case fluids::kBinghamPlastic:
        shell::SelectComboBoxItem(CMB_ViscModelUnits[1], project.constantUnits[0]);
        if (SelectedViscosityModel() == fluids::kBinghamPlastic) shell::SelectComboBoxItem(CMB_ViscModelUnits[2], project.constantUnits[1]);
        TXT_ViscModelValue[1]->setText(shell::SingleToText(project.constants[0]));
        TXT_ViscModelValue[2]->setText(shell::SingleToText(project.constants[1]));
        break;
    default: break;
    }
}

void PSU_FluidPropertiesForm::FillProjectFluid(PsuProject& project) {
    const fluids::CFluid* fluid = SystemData.Fluids.size() > 1 ? SystemData.Fluids[1].get() : nullptr;
    project.fluidDetails = {};
    if (!fluid || fluid->FluidType == kSourceUnspecified) return;
    PsuFluidDetails& d = project.fluidDetails;
    d.present = true;
    d.alias = fluid->FluidNameAlias;
    d.temperatureUnit = SystemData.TemperatureUnits;
    d.pressureUnit = SystemData.PressureUnits;
    d.phase = std::clamp<int>(SystemData.FluidPhase, 0, 1);
    d.fractionBasis = SystemData.MixtureFractionBasis == 2 ? 2 : 1;
    d.accuracy = SystemData.PropertyAccuracy == 1 ? 1 : 2;
    if (fluid->FluidType == kSourceMixture)
        for (int k = 1; k <= fluid->CPNumFluidsInMixture(); ++k) {
            const auto item = fluid->CPMixture(k);
            d.components.push_back({item->Fluid_IR, item->MixtureFraction, item->Fluidname, item->FluidNameAlias});
        }
}

}  // namespace kaw::pipesizing
