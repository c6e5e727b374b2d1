// The ".psu" project reader over any bytes. It may refuse the file only with kaw::RunTimeError;
// a project it reads writes bytes that read back to the same project.
#include "core/RunTimeError.h"
#include "pipesizing/PsuProject.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::pipesizing;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    PsuProject project;
    try {
        project = ReadPsuProject(bytes);
    } catch (const kaw::RunTimeError&) {
        return 0;
    }
    const QByteArray written = WritePsuProject(project);
    try {
        if (WritePsuProject(ReadPsuProject(written)) != written) std::abort();
    } catch (const kaw::RunTimeError&) {
        std::abort();
    }
    return 0;
}
