// PSU_FluidPropertiesForm: the exchange between the controls and the model (fluids::SystemData):
// the model shown when the dialog loads, the controls stored on OK, and the model tree turned into
// the model's fluid for a Databank compound or mixture.
#include "pipesizing/PSU_FluidPropertiesForm.h"

#include "fluids/FluidDatabases.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/TextHelpers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/Conversion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kaw::pipesizing {

using fluids::SystemData;
using shell::GLOBAL;

namespace {

// Empty text, blanks and the word None in any case all count as no value; " none " is trimmed and
// matches. The rule serves both names and units, since StoreFluidInModel writes None as the unit
// of some boxes left empty.
bool IsNone(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() || t.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0;
}

QString ValueText(float value) { return shell::SingleToText(value); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The model shown

void PSU_FluidPropertiesForm::ShowFluidFromModel() {
    // The flag stays up for the whole fill and is lowered only by the last statement. The early
    // returns below leave just the lambda, so a return added to the method itself would leave the
    // dialog in its loading state.
    loadingModel_ = true;
    fluids::CFluid& fluid = *currentFluid_;
    // A density unit of None stands for a model without a stored fluid. Clearing the name makes
    // the lambda below stop at its first test, so the tree is not filled from a leftover name.
    if (IsNone(SystemData.DensityUnits)) fluid.Fluidname.clear();
    // A stored type outside the range is brought to the nearest end, because it is used as an
    // option index from here on.
    const int type = std::clamp<int>(fluid.FluidType, kSourceUnspecified, kSourceMixture);
    // The click handler is called directly when the option already stands at this type, so the
    // set-up for the source runs even where the option does not change.
    if (opt_Database->Value() == type)
        OPT_Database_Click(type);
    else
        opt_Database->SetValue(type);

    // The lambda lets the tree part give up at several points while the property boxes, system
    // data and viscosity model below are still filled. Its result is true once the fluid stands in
    // the tree, and it decides whether a database fluid gets its alias shown.
    const bool treeFilled = [&] {
        if (fluid.Fluidname.isEmpty()) return false;
        if (type == kSourceDatabase) {
            QTreeWidgetItem* found = nullptr;
            // The search ignores case and ends at the first match, so the earlier of two entries
            // with the same name is used.
            for (int i = 0; i < LVW_AvailableFluids->topLevelItemCount() && !found; ++i)
                if (LVW_AvailableFluids->topLevelItem(i)->text(0).compare(fluid.Fluidname, Qt::CaseInsensitive) == 0)
                    found = LVW_AvailableFluids->topLevelItem(i);
            if (!found) {
                platform::Beep();
                platform::SetDefaultPointer();
                // The alias is named together with the real name only when they differ. With alias
                // Brine A and name Brine the text begins: Could not find custom fluid 'Brine A'
                // (Brine) in user database.
                const QString head = fluid.FluidNameAlias.compare(fluid.Fluidname, Qt::CaseInsensitive) != 0
                                         ? QStringLiteral("Could not find custom fluid '") + fluid.FluidNameAlias +
                                               QStringLiteral("' (") + fluid.Fluidname + QStringLiteral(") in user database.")
                                         : QStringLiteral("Could not find custom fluid '") + fluid.Fluidname +
                                               QStringLiteral("' in user database.");
                platform::ShowMessage(head + QStringLiteral(" You cannot use this fluid unless it is added to a fluid database."),
                                      GLOBAL.ProgramTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
                return false;
            }
            LVW_AvailableFluids->setCurrentItem(found);
            // The node is added only when the model counts at least one fluid. Otherwise an empty
            // tree ends the lambda with false a few lines below.
            if (SystemData.NumberOfFluids >= 1) {
                QTreeWidgetItem* node = AddTreeNode(QStringLiteral("n1"), fluid.Fluidname);
                // The tag goes on before the node is selected and its click handler runs, so the
                // handler meets a complete node.
                SetItemTag(node, ItemTag(found));
                TVW_ProjectFluids->setCurrentItem(node);
                // Selecting an item from code does not emit Qt's click signal, so the handler is
                // called here.
                TVW_ProjectFluids_NodeClick(node);
                // The model takes one fluid, so nothing more can be added while this node is in
                // the tree.
                BTN_Add->setEnabled(false);
            }
            if (TVW_ProjectFluids->topLevelItemCount() == 0) return false;
            EnablePropertyBoxesForSource();
            ShowIndependentVariable();
            // Only types 0 and 1 bring the temperature into the box. The unit is selected first,
            // and if the list does not offer it, the stored number is not shown, as it would be
            // read in a different unit.
            if (SystemData.Fluids[1]->IndependentVariableType == 0 || SystemData.Fluids[1]->IndependentVariableType == 1) {
                ShowTemperatureRange();
                if (shell::SelectComboBoxItem(CMB_TemperatureUnits, SystemData.TemperatureUnits)) {
                    TXT_Temperature->setText(ValueText(SystemData.Temperature));
                    ShowDatabaseFluidValues();
                }
            }
            aliases_.AddNewAlias(fluid.Fluidname);
            aliases_.Set(fluid.Fluidname, fluid.FluidNameAlias);
            BTN_Calculate->setEnabled(true);
            return true;
        }
        if (type == kSourceDatabank || type == kSourceMixture) {
            BuildProjectFluidTree();
            // The phase option has the two positions 0 and 1; a stored 5 would select 1.
            OPT_Phase->SetValue(std::clamp<int>(SystemData.FluidPhase, 0, 1));
            if (TVW_ProjectFluids->topLevelItemCount() == 0) return false;
            EnablePropertyBoxesForSource();
            // For a liquid-only compound the pressure step is skipped, and the calculation below
            // goes ahead with a temperature alone.
            const bool liquidOnly = CheckLiquidOnlyCompound();
            if (!liquidOnly && shell::SelectComboBoxItem(CMB_PressureUnits, SystemData.PressureUnits)) {
                {
                    // Signals are held back so that filling the box does not set off the reactions
                    // to a typed pressure. The inner block ends the hold before the temperature
                    // range is shown.
                    const QSignalBlocker quiet(TXT_Pressure);
                    TXT_Pressure->setText(ValueText(SystemData.Pressure));
                }
                // The limits are taken from the model before the range is shown.
                // StoreProjectFluids later writes the same two members into the new fluid, so they
                // have to be loaded here to be carried through OK.
                databankMaxTemperature_ = fluid.MaxTemp;
                databankMinTemperature_ = fluid.MinTemp;
                ShowTemperatureRange();
            }
            if (shell::SelectComboBoxItem(CMB_TemperatureUnits, SystemData.TemperatureUnits)) TXT_Temperature->setText(ValueText(SystemData.Temperature));
            BTN_Calculate->setEnabled(true);
            // An empty temperature box, or an empty pressure box for a compound that needs one,
            // leaves the properties uncalculated.
            if (!TXT_Temperature->text().isEmpty() && (!TXT_Pressure->text().isEmpty() || liquidOnly))
                CalculateDatabankProperties();
            BTN_CreateMixture->setEnabled(false);
            return true;
        }
        return false;
    }();

    // Property boxes: typed values for an unspecified fluid, only their units otherwise.
    const bool unspecified = type == kSourceUnspecified || IsNone(fluid.Fluidname);
    // The unit decides whether a number may be shown. If the list lacks the unit, a typed fluid's
    // box is emptied, while for the other sources the box keeps what the steps above put there.
    auto showTyped = [&](QLineEdit* box, platform::ComboBox* list, float value, const QString& unit, bool selectText) {
        if (!shell::SelectComboBoxItem(list, unit)) {
            if (unspecified) box->clear();
            return;
        }
        if (!unspecified) return;
        // Zero or less means not given for density and viscosity, so their boxes stay empty,
        // whereas a vapor pressure of 0 is a real entry and is shown as a number.
        box->setText(value > 0.0f || box == TXT_VaporPressure ? ValueText(value) : QString());
        if (selectText) box->selectAll();
    };
    showTyped(TXT_Density, CMB_DensityUnits, SystemData.Density, SystemData.DensityUnits, true);
    showTyped(TXT_Viscosity, CMB_ViscosityUnits, SystemData.Viscosity, SystemData.ViscosityUnits, false);
    showTyped(TXT_VaporPressure, CMB_VaporPressureUnits, SystemData.VaporPressure, SystemData.VaporPressureUnits, false);
    // An empty vapor pressure box is stored as the unit None with the old number kept. Clearing
    // the box here keeps that old number from coming back as if it had been typed.
    if (unspecified && IsNone(SystemData.VaporPressureUnits)) TXT_VaporPressure->clear();
    if (unspecified) aliases_.AddNewAlias(fluid.Fluidname);

    // The alias box.
    if (treeFilled && type == kSourceDatabase) {
        aliases_.Set(fluid.Fluidname, fluid.FluidNameAlias);
        TXT_Alias->setText(aliases_.LookUp(fluid.FluidNameAlias));
    } else if (type == kSourceUnspecified) {
        // These defaults are written into the model's fluid itself, not into a copy, so a blank
        // name or None reads Unspecified from here on.
        if (IsNone(fluid.Fluidname)) fluid.Fluidname = QStringLiteral("Unspecified");
        if (IsNone(fluid.FluidNameAlias)) fluid.FluidNameAlias = QStringLiteral("Unspecified");
        aliases_.Set(fluid.Fluidname, fluid.FluidNameAlias);
        TXT_Alias->setText(aliases_.LookUp(fluid.Fluidname));
    }

    // System data.
    if (shell::SelectComboBoxItem(CMB_AtmosphericPressureUnits, SystemData.AtmosphericPressureUnits))
        TXT_AtmosphericPressure->setText(ValueText(SystemData.AtmosphericPressure));
    TXT_Gravity->setText(ValueText(SystemData.Gravity));
    TXT_Laminar->setText(ValueText(SystemData.LaminarFlowReynolds));
    TXT_Turbulent->setText(ValueText(SystemData.TurbulentFlowReynolds));
    const int mode = std::clamp<int>(SystemData.FluidPropertyOption, 0, 2);
    // As with the source option, the handler is called by hand when the mode is already selected.
    // The constant density box is set afterwards, so the stored flag has the last word over
    // whatever the handler does to it.
    if (OPT_Constant->Value() == mode) OPT_Constant_Click(mode); else OPT_Constant->SetValue(mode);
    if (mode != fluids::kConstantFluidProperties) CHK_ConstantDensity->setChecked(SystemData.AlwaysUseConstantDensity != 0);
    // Only 1 and 2 are valid choices; another value, such as 0, leaves the option as it stands.
    // Signals are blocked because this shows a stored choice and is not a new one by the user.
    if (SystemData.MixtureFractionBasis == 1 || SystemData.MixtureFractionBasis == 2) {
        const QSignalBlocker quiet(OPT_MixtureFraction);
        OPT_MixtureFraction->SetValue(SystemData.MixtureFractionBasis);
    }
    if (SystemData.PropertyAccuracy == 1 || SystemData.PropertyAccuracy == 2) {
        const QSignalBlocker quiet(OPT_PropertyAccuracy);
        OPT_PropertyAccuracy->SetValue(SystemData.PropertyAccuracy);
    }

    // Viscosity model.
    const fluids::CViscosityModel& model = *SystemData.ViscosityModel;
    // The model stores a viscosity model code, not a list row. The codes are collected in row
    // order so that the position found can be used as the row to select.
    std::vector<int32_t> data;
    for (int i = 0; i < CMB_ViscModel->count(); ++i) data.push_back(CMB_ViscModel->itemData(i).toInt());
    const int item = fluids::FindComboItemData(data, model.ViscosityModel());
    if (item == CMB_ViscModel->currentIndex()) CMB_ViscModel_Click(); else CMB_ViscModel->SetListIndex(item);
    // The constants go in after the model has been selected, so that the selection's handler
    // cannot overwrite them.
    ShowViscosityModelValues(model);
    // The boxes and the bits are both counted from 1, in step with StoreFluidInModel.
    for (int i = 1; i <= 4; ++i) CHK_NonNewtonianCorrectionToLosses[i]->setChecked(shell::GetBitValue(i, SystemData.NonNewtonianCorrections) != 0);
    if (TVW_ProjectFluids->topLevelItemCount() > 0) BTN_Add->setEnabled(false);
    loadingModel_ = false;
}

// Fills the boxes of the viscosity model that the caller has already selected in the list. A
// Newtonian model, or one without constants, has nothing to show, and this test must come before
// constant 1 is read.
void PSU_FluidPropertiesForm::ShowViscosityModelValues(const fluids::CViscosityModel& model) {
    const int code = model.ViscosityModel();
    if (code == fluids::kNewtonian || model.NumViscosityConstants() < 1) return;
    const float c1 = model.ViscosityConstant(1);
    switch (code) {
    case fluids::kPaperStockDuffy:
    case fluids::kPaperStockBrechtHeller: {
        // A pulp type outside the list leaves the present selection alone.
        if (model.PulpType >= 0 && model.PulpType < CMB_PulpModel->count()) CMB_PulpModel->SetListIndex(model.PulpType);
        TXT_Dryness->setText(ValueText(c1));
        if (code == fluids::kPaperStockDuffy) {
            const float c2 = model.ViscosityConstant(2);
            // A negative second constant means the automatic correction, which StoreViscosityModel
            // writes as -1. So -1 selects option 0 and leaves the text alone, while 0.8 selects
            // option 1 and is shown.
            const int option = c2 < 0.0f ? 0 : 1;
            if (OPT_CorrectionFactor->Value() == option) OPT_CorrectionFactor_Click(option); else OPT_CorrectionFactor->SetValue(option);
            if (option == 1) TXT_Correction->setText(ValueText(c2));
        }
        break;
    }
    case fluids::kPowerLaw:
        // The number is shown only if its unit can be selected, because beside another unit it
        // would mean a different value.
        if (shell::SelectComboBoxItem(CMB_ViscModelUnits[1], model.ViscosityConstantUnits(1))) TXT_ViscModelValue[1]->setText(ValueText(c1));
        // The second power law constant has no unit list; zero or less is shown as an empty box.
        TXT_ViscModelValue[2]->setText(model.ViscosityConstant(2) > 0.0f ? ValueText(model.ViscosityConstant(2)) : QString());
        break;
    case fluids::kBinghamPlastic:
        if (shell::SelectComboBoxItem(CMB_ViscModelUnits[1], model.ViscosityConstantUnits(1))) TXT_ViscModelValue[1]->setText(ValueText(c1));
        if (shell::SelectComboBoxItem(CMB_ViscModelUnits[2], model.ViscosityConstantUnits(2)))
            TXT_ViscModelValue[2]->setText(ValueText(model.ViscosityConstant(2)));
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// The controls stored

void PSU_FluidPropertiesForm::StoreFluidInModel() {
    auto number = [](const QLineEdit* box) { return shell::TextToSingle(box->text()); };
    fluids::CFluid* fluid = currentFluid_.get();
    // An empty tree makes the fluid unspecified whatever source is selected, since no fluid was
    // added. The steps below branch on this type, so it has to be set first.
    fluid->FluidType = static_cast<int16_t>(TVW_ProjectFluids->topLevelItemCount() == 0 ? 0 : SelectedSource());
    // Liquid is the default; only a Databank compound or mixture replaces it with the phase
    // option.
    SystemData.FluidPhase = fluids::kLiquidPhase;
    switch (fluid->FluidType) {
    case kSourceUnspecified:
        if (SystemData.NumberOfFluids < 1) SystemData.NumberOfFluids = 1;
        // A typed fluid has no entry to look up, so the alias box supplies both its name and its
        // alias.
        fluid->Fluidname = TXT_Alias->text().isEmpty() ? QStringLiteral("Unspecified") : shell::ReplaceDelimitersWithSpaces(TXT_Alias->text());
        fluid->FluidNameAlias = fluid->Fluidname;
        break;
    case kSourceDatabase: {
        int16_t status = 0;
        // A node is certain to exist here, because an empty tree has already been given type 0
        // above.
        fluids::GetDatabaseFluid(FirstTreeNode()->text(0), *fluid, 0, status);
        break;
    }
    case kSourceDatabank:
    case kSourceMixture:
        SystemData.FluidPhase = static_cast<int16_t>(shell::GetSelectedOptionIndex(*OPT_Phase));
        StoreProjectFluids();
        // StoreProjectFluids puts a new object into currentFluid_, so the pointer taken at the top
        // is out of date. Without this line the tests and the alias below would use the replaced
        // fluid, which may already be destroyed.
        fluid = currentFluid_.get();
        break;
    default: break;
    }

    // Checked is stored as -1; ShowFluidFromModel accepts any nonzero value as checked.
    SystemData.AlwaysUseConstantDensity = CHK_ConstantDensity->isChecked() ? -1 : 0;
    // A filled box stores its number and unit. An empty box either keeps the old number and marks
    // the unit None, as for vapor pressure, or sets the number to 0 and leaves the unit as it was,
    // as for density and viscosity.
    auto storeValue = [&](QLineEdit* box, platform::ComboBox* list, float& value, QString& unit, bool emptyKeepsValue) {
        if (!box->text().isEmpty()) {
            value = number(box);
            unit = list->currentText();
        } else if (emptyKeepsValue) {
            unit = QStringLiteral("None");
        } else {
            value = 0;
        }
    };
    storeValue(TXT_Density, CMB_DensityUnits, SystemData.Density, SystemData.DensityUnits, false);
    storeValue(TXT_Viscosity, CMB_ViscosityUnits, SystemData.Viscosity, SystemData.ViscosityUnits, false);
    storeValue(TXT_VaporPressure, CMB_VaporPressureUnits, SystemData.VaporPressure, SystemData.VaporPressureUnits, true);

    // A typed-in fluid has no state point in this dialog: its temperature stays as the model holds
    // it (the project file restores it, and the automatic Duffy correction reads it).
    if (fluid->FluidType != kSourceUnspecified) {
        storeValue(TXT_Temperature, CMB_TemperatureUnits, SystemData.Temperature, SystemData.TemperatureUnits, true);
        // A database fluid is stored without a pressure; the unit None says so, and the number in
        // the model is not touched.
        if (fluid->FluidType == kSourceDatabase)
            SystemData.PressureUnits = QStringLiteral("None");
        else
            storeValue(TXT_Pressure, CMB_PressureUnits, SystemData.Pressure, SystemData.PressureUnits, true);
    }

    StoreViscosityModel();
    // The bits are set one by one below, so the field starts from zero. If the group is hidden it
    // stays zero, whatever its boxes hold. isVisibleTo asks about the group within the dialog, so
    // the answer does not depend on the dialog being on screen.
    SystemData.NonNewtonianCorrections = 0;
    if (FRM_KNonNewtonian->isVisibleTo(this))
        for (int i = 1; i <= 4; ++i)
            shell::SetBitValue(CHK_NonNewtonianCorrectionToLosses[i]->isChecked() ? 1 : 0, i, SystemData.NonNewtonianCorrections);
    // A saved count above zero is put back, so the 1 set above for a typed fluid lasts only when
    // no fluid was counted before.
    if (savedSystemData_.NumberOfFluids > 0) SystemData.NumberOfFluids = savedSystemData_.NumberOfFluids;

    SystemData.FluidPropertyOption = static_cast<int16_t>(shell::GetSelectedOptionIndex(*OPT_Constant));
    if (!TXT_AtmosphericPressure->text().isEmpty()) {
        SystemData.AtmosphericPressure = number(TXT_AtmosphericPressure);
        SystemData.AtmosphericPressureUnits = CMB_AtmosphericPressureUnits->currentText();
        // The pressure is kept twice, as entered and converted to psia, and both must change
        // together. An empty box gives the unit None and 14.7 psia, while the entered number stays
        // as it was.
        SystemData.AtmosphericPressurePsia =
            units::ConvertPressure(SystemData.AtmosphericPressure, SystemData.AtmosphericPressureUnits, QStringLiteral("psia"));
    } else {
        SystemData.AtmosphericPressureUnits = QStringLiteral("None");
        SystemData.AtmosphericPressurePsia = 14.7f;
    }
    SystemData.Gravity = TXT_Gravity->text().isEmpty() ? 0.0f : number(TXT_Gravity);
    SystemData.LaminarFlowReynolds = number(TXT_Laminar);
    SystemData.TurbulentFlowReynolds = number(TXT_Turbulent);
    SystemData.MixtureFractionBasis = static_cast<int16_t>(shell::GetSelectedOptionIndex(*OPT_MixtureFraction));
    SystemData.PropertyAccuracy = static_cast<int16_t>(shell::GetSelectedOptionIndex(*OPT_PropertyAccuracy));
    // This comes after the fluid has been filled, which would otherwise replace the typed alias. A
    // mixture is left out and keeps the alias that StoreProjectFluids looked up; a typed fluid got
    // its alias above.
    if ((fluid->FluidType == kSourceDatabase || fluid->FluidType == kSourceDatabank) && !TXT_Alias->text().isEmpty())
        fluid->FluidNameAlias = shell::ReplaceDelimitersWithSpaces(TXT_Alias->text());
    // The hook is optional and is called last, when the model is complete.
    if (ShowSystemDataHook) ShowSystemDataHook();
}

// Builds a fresh model and puts it into SystemData only at the end, so no constant of the earlier
// model is carried over. Without a selection the model is Newtonian and gets no constants.
void PSU_FluidPropertiesForm::StoreViscosityModel() {
    auto model = std::make_shared<fluids::CViscosityModel>();
    const int item = CMB_ViscModel->currentIndex();
    model->SetViscosityModel(item >= 0 ? CMB_ViscModel->itemData(item).toInt() : fluids::kNewtonian);
    auto number = [](const QLineEdit* box) { return shell::TextToSingle(box->text()); };
    switch (model->ViscosityModel()) {
    case fluids::kPaperStockDuffy:
        // With no pulp selected the index is -1, which is stored as 0, the first entry.
        model->PulpType = static_cast<int16_t>(std::max(0, CMB_PulpModel->currentIndex()));
        model->SetViscosityConstant(1, number(TXT_Dryness));
        model->SetViscosityConstantUnits(1, QStringLiteral("None"));
        // Any negative value is read back as the automatic correction, so -1 is stored when the
        // user's own factor is not chosen.
        model->SetViscosityConstant(2, OPT_CorrectionFactor->Value() == 1 ? number(TXT_Correction) : -1.0f);
        model->SetViscosityConstantUnits(2, QStringLiteral("None"));
        break;
    case fluids::kPaperStockBrechtHeller:
        model->PulpType = static_cast<int16_t>(std::max(0, CMB_PulpModel->currentIndex()));
        model->SetViscosityConstant(1, number(TXT_Dryness));
        model->SetViscosityConstantUnits(1, QStringLiteral("None"));
        break;
    case fluids::kPowerLaw:
        model->SetViscosityConstantUnits(1, CMB_ViscModelUnits[1]->currentText());
        model->SetViscosityConstant(1, number(TXT_ViscModelValue[1]));
        model->SetViscosityConstantUnits(2, QStringLiteral("None"));
        // This constant is a plain number, hence the unit None; the Bingham plastic case below
        // takes a unit for both constants.
        model->SetViscosityConstant(2, number(TXT_ViscModelValue[2]));
        break;
    case fluids::kBinghamPlastic:
        model->SetViscosityConstantUnits(1, CMB_ViscModelUnits[1]->currentText());
        model->SetViscosityConstant(1, number(TXT_ViscModelValue[1]));
        model->SetViscosityConstantUnits(2, CMB_ViscModelUnits[2]->currentText());
        model->SetViscosityConstant(2, number(TXT_ViscModelValue[2]));
        break;
    default: break;
    }
    SystemData.ViscosityModel = std::move(model);
}

// Turns the tree into a new CFluid in slot 1 and points currentFluid_ at it. A caller must fetch
// its fluid pointer again afterwards.
void PSU_FluidPropertiesForm::StoreProjectFluids() {
    const int source = SelectedSource();
    int slot = 0, mixtures = 0;
    // The model holds one fluid: the first root node goes into slot 1.
    for (int r = 0; r < TVW_ProjectFluids->topLevelItemCount() && slot < 1; ++r) {
        QTreeWidgetItem* node = TVW_ProjectFluids->topLevelItem(r);
        ++slot;
        // Fluids are counted from 1, so slot 1 needs a vector of two entries, and entry 0 is not
        // filled here.
        if (SystemData.Fluids.size() <= static_cast<size_t>(slot)) SystemData.Fluids.resize(slot + 1);
        auto fluid = std::make_shared<fluids::CFluid>();
        fluid->FluidType = static_cast<int16_t>(source);
        const QString key = ItemKey(node);
        // The node's key tells a mixture from a compound. A mixture gets a mixture number and
        // Fluid_IR 0, a compound gets mixture number 0 and the number from its key.
        if (fluids::GetFluidKeyType(key) == kMixtureKey) {
            // The caption may carry more text in parentheses; only the part before it is the name
            // under which the alias is looked up.
            fluid->Fluidname = shell::TextBeforeParenthesis(node->text(0));
            fluid->FluidNameAlias = aliases_.LookUp(fluid->Fluidname);
            fluid->CPFluid_IR = 0;
            fluid->CPMixtureNumber = static_cast<int16_t>(++mixtures);
            for (int c = 0; c < node->childCount(); ++c) {
                QTreeWidgetItem* child = node->child(c);
                fluid->AddMixtureItem();
                // Items are counted from 1, so after the add the count is also the index of the
                // new item: for the third child it is 3. The add must therefore come before this
                // line.
                auto item = fluid->CPMixture(fluid->CPNumFluidsInMixture());
                item->Fluidname = shell::TextBeforeParenthesis(child->text(0));
                item->FluidNameAlias = aliases_.LookUp(item->Fluidname);
                item->Fluid_IR = static_cast<int16_t>(fluids::GetFluidKeyNumber(ItemKey(child)));
                // The fraction comes from the tag, where it is kept as text, and not from the
                // caption, which is made for display.
                item->MixtureFraction = shell::TextToSingle(ItemTag(child));
            }
        } else {
            fluid->Fluidname = node->text(0);
            fluid->FluidNameAlias = aliases_.LookUp(fluid->Fluidname);
            fluid->CPMixtureNumber = 0;
            fluid->CPFluid_IR = static_cast<int16_t>(fluids::GetFluidKeyNumber(key));
        }
        // The new object starts without limits, so they are copied from the dialog's members, with
        // deg. F recorded as their unit.
        fluid->MaxTemp = databankMaxTemperature_;
        fluid->MinTemp = databankMinTemperature_;
        fluid->TemperatureUnits = QStringLiteral("deg. F");
        SystemData.Fluids[slot] = std::move(fluid);
    }
    // With an empty tree the loop stores nothing. Slot 1 must still hold an object, because the
    // type is written to it next and currentFluid_ must not be null.
    if (SystemData.Fluids.size() < 2) SystemData.Fluids.resize(2);
    if (!SystemData.Fluids[1]) SystemData.Fluids[1] = std::make_shared<fluids::CFluid>();
    SystemData.Fluids[1]->FluidType = static_cast<int16_t>(source);
    currentFluid_ = SystemData.Fluids[1];
}

}  // namespace kaw::pipesizing
