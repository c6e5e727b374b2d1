#pragma once
// The incompressible pipe-sizing window opened from the launcher as a person opens it, with the
// hands of the pipe-sizing window tests (PipeWindowFixture), on the program's default system data.
#include "pipesizing/PSU_PipeForm.h"
#include "pipesizing/tests/PipeWindowFixture.h"

#include "fluids/SystemData.h"

namespace kaw::pipesizing::testing {

class PsuWindowFixture : public PipeWindowFixture<PSU_PipeForm, shell::Tool::IncompressiblePipeSizing> {
protected:
    void SetUp() override {
        kaw::fluids::SystemData = {};
        kaw::fluids::SetDefaultSystemData(kaw::fluids::SystemData);
        PipeWindowFixture::SetUp();
    }

    // A steel pipe on the panel: the bore in inches, the length in feet, absolute roughness
    // 0.0018 in; the flow box left on tab 1 to take a velocity in feet/sec.
    void fillSteelPipe(const QString& bore, const QString& length) {
        showTab(3);
        type("TXT_InnerDiameter", bore);
        ASSERT_EQ(child<ComboBox>("CMB_InnerDiameter")->currentText(), "inches");
        showTab(4);
        type("TXT_Length", length);
        ASSERT_EQ(child<ComboBox>("CMB_Length")->currentText(), "feet");
        showTab(2);
        ASSERT_EQ(child<ComboBox>("CMB_RoughnessType")->currentText(), "Absolute Roughness");
        type("TXT_Roughness", "0.0018");
        pick("CMB_RoughnessUnits", "inches");
        showTab(1);
        ASSERT_TRUE(child<QRadioButton>("OPT_Flow_0")->isChecked());
        ASSERT_EQ(child<ComboBox>("CMB_FlowUnits")->currentText(), "feet/sec");
    }
};

}  // namespace kaw::pipesizing::testing
