// The ".zid" project reader over any bytes: it either refuses the file with a run-time error or
// returns a project that the writer writes back to a file the reader reads to the same project.
#include "calculators/ZidProject.h"
#include "core/RunTimeError.h"
#include "fuzz/FuzzCheck.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::calculators;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ZidProject project;
    try {
        project = ReadZidProject(bytes);
    } catch (const kaw::RunTimeError&) {
        return 0;
    }
    for (int16_t position : {project.flowElement, project.pipeId.unit, project.volumeFlowResultUnit})
        FUZZ_CHECK(position >= -1);
    FUZZ_CHECK(ReadZidProject(WriteZidProject(project)) == project);
    return 0;
}
