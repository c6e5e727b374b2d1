#pragma once
// Shared set-up of the pipe-model tests: default system data and one pipe in element 1 of
// PipeObjects.
#include "fluids/SystemData.h"
#include "pipe/CPipe.h"
#include "pipe/PipeObjects.h"
#include "shell/Global.h"

#include <memory>

namespace kaw::pipe::test {

inline void ResetSystemData() {
    fluids::SystemData = fluids::SystemDataRecord{};
    fluids::SetDefaultSystemData(fluids::SystemData);
}

// A fresh pipe 1 (and nothing else) in PipeObjects.
inline CPipe& NewPipeOne() {
    PipeObjects.assign(2, nullptr);
    PipeObjects[1] = std::make_shared<CPipe>();
    return *PipeObjects[1];
}

}  // namespace kaw::pipe::test
