#include "pipe/PipeObjects.h"

#include "core/RunTimeError.h"

namespace kaw::pipe {

std::vector<std::shared_ptr<CPipe>> PipeObjects;
int16_t NumberOfPipes = 0;
int16_t NumberOfJunctions = 0;
std::vector<float> PipeLossFactors;

CPipe& PipeObject(int n) {
    if (n < 0 || n >= static_cast<int>(PipeObjects.size()) || !PipeObjects[n]) throw RunTimeError::SubscriptOutOfRange();
    return *PipeObjects[n];
}

}  // namespace kaw::pipe
