// The ".map" project reader over any bytes: it either refuses the file with a run-time error or
// returns a project that the writer writes back to a file the reader reads to the same project.
#include "core/RunTimeError.h"
#include "flowmap/MapProject.h"
#include "fuzz/FuzzCheck.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::flowmap;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MapProject project;
    try {
        project = ReadMapProject(bytes);
    } catch (const kaw::RunTimeError&) {
        return 0;
    }
    FUZZ_CHECK(project.points.size() <= kMapMaximumPoints && project.title.size() <= kMapTitleLength);
    for (const MapBox& box : project.boxes)
        FUZZ_CHECK(box.unit >= -1);
    FUZZ_CHECK(ReadMapProject(WriteMapProject(project)) == project);
    return 0;
}
