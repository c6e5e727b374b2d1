// The ".cps" project reader over any bytes. It may refuse the file only with kaw::RunTimeError;
// a project it reads writes bytes that read back to the same project.
#include "compressible/CpsProject.h"
#include "core/RunTimeError.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::compressible;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CpsProject project;
    try {
        project = ReadCpsProject(bytes);
    } catch (const kaw::RunTimeError&) {
        return 0;
    }
    const QByteArray written = WriteCpsProject(project);
    try {
        if (WriteCpsProject(ReadCpsProject(written)) != written) std::abort();
    } catch (const kaw::RunTimeError&) {
        std::abort();
    }
    return 0;
}
