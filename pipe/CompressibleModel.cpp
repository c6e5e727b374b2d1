#include "pipe/CompressibleModel.h"

#include "core/RunTimeError.h"

#include <cstdlib>

namespace kaw::pipe {

namespace {

template <class Container>
auto& Element(Container& c, int oneBased) {
    if (oneBased < 1 || oneBased > static_cast<int>(std::size(c))) throw RunTimeError::SubscriptOutOfRange();
    return c[static_cast<size_t>(oneBased - 1)];
}

}  // namespace

CompressiblePipeRecord& CompressibleModel::Pipe(int index) { return Element(ModelPipes, index); }
const CompressiblePipeRecord& CompressibleModel::Pipe(int index) const { return Element(ModelPipes, index); }
JunctionRecord& CompressibleModel::Junction(int number) { return Element(ModelJunctions, number); }
const JunctionRecord& CompressibleModel::Junction(int number) const { return Element(ModelJunctions, number); }
FlowBoundaryRecord& CompressibleModel::FlowBoundary(int index) { return Element(ModelFlowBoundary, index); }
const FlowBoundaryRecord& CompressibleModel::FlowBoundary(int index) const { return Element(ModelFlowBoundary, index); }
PressureBoundaryRecord& CompressibleModel::PressureBoundary(int index) {
    return Element(ModelPressureBoundaries, index);
}
const PressureBoundaryRecord& CompressibleModel::PressureBoundary(int index) const {
    return Element(ModelPressureBoundaries, index);
}

int16_t FindPipeRecord(const CompressibleModel& model, int number) {
    const int wanted = std::abs(number);
    const int count = static_cast<int>(model.ModelPipes.size());
    for (int i = 1; i <= count && i <= 32767; ++i)
        if (model.ModelPipes[static_cast<size_t>(i - 1)].Number == wanted) return static_cast<int16_t>(i);
    return 0;
}

}  // namespace kaw::pipe
