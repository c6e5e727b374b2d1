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
};

}  // namespace kaw::pipesizing::testing
