// PipePanel: the panel's share of a project file, put into the controls and read back from them.
#include "pipesizing/PipePanel.h"

#include "platform/ComboBox.h"
#include "shell/ui/WindowHelpers.h"

#include <QLineEdit>

namespace kaw::pipesizing {

ProjectValue BoxValue(const QLineEdit* box, const QComboBox* units) {
    return {BoxNumberForFile(box->text()), units->currentText()};
}

void ShowBoxValue(QLineEdit* box, platform::ComboBox* units, const ProjectValue& value) {
    box->setText(FileNumberForBox(value.value));
    shell::SelectComboBoxItem(units, value.unit);
}

void PipePanel::ApplyProjectFields(const PipePanelFields& f) {
    CMB_Geometry->SetListIndex(f.geometry);
    if (!IsUnspecifiedMaterial(f.material)) {
        shell::SelectComboBoxItem(CMB_Material, f.material);
        shell::SelectComboBoxItem(CMB_Size, f.size);
        shell::SelectComboBoxItem(CMB_Type, f.type);
    }
    // After the material: choosing a material entry puts its own friction model, roughness and
    // diameter into the panel, and the project's saved ones replace them.
    CMB_RoughnessType->SetListIndex(f.frictionModel);
    ShowBoxValue(TXT_Roughness, CMB_RoughnessUnits, f.roughness);
    ShowBoxValue(TXT_InnerDiameter, CMB_InnerDiameter, f.innerDiameter);
    if (!f.nonCylinder1.value.trimmed().isEmpty()) ShowBoxValue(TXT_NonCylinder1, CMB_NonCylinder1, f.nonCylinder1);
    if (!f.nonCylinder2.value.trimmed().isEmpty()) ShowBoxValue(TXT_NonCylinder2, CMB_NonCylinder2, f.nonCylinder2);
    ShowBoxValue(TXT_Length, CMB_Length, f.length);
}

PipePanelFields PipePanel::ProjectFields() const {
    PipePanelFields f;
    f.frictionModel = CMB_RoughnessType->currentIndex();
    f.roughness = BoxValue(TXT_Roughness, CMB_RoughnessUnits);
    f.geometry = CMB_Geometry->currentIndex();
    f.material = CMB_Material->currentText();
    f.size = CMB_Size->currentText();
    f.type = CMB_Type->currentText();
    f.innerDiameter = BoxValue(TXT_InnerDiameter, CMB_InnerDiameter);
    f.nonCylinder1 = BoxValue(TXT_NonCylinder1, CMB_NonCylinder1);
    f.nonCylinder2 = BoxValue(TXT_NonCylinder2, CMB_NonCylinder2);
    f.length = BoxValue(TXT_Length, CMB_Length);
    return f;
}

}  // namespace kaw::pipesizing
