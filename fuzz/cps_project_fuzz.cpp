// The ".cps" project reader over any bytes. It may refuse the file only with kaw::RunTimeError;
// a project it reads writes bytes that read back to the same project (ProjectRoundTrip.h).
#include "compressible/CpsProject.h"
#include "fuzz/ProjectRoundTrip.h"
#include "fuzz/FuzzCheck.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::compressible;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::string fault = kaw::fuzz::ReadWriteReadFault(bytes, ReadCpsProject, WriteCpsProject);
    if (!fault.empty()) FUZZ_FAIL(fault.c_str());
    return 0;
}
