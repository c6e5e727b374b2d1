// The ".map" project reader over any bytes: it either refuses the file with a run-time error or
// returns a project that the writer writes back to a file the reader reads to the same project.
#include "core/RunTimeError.h"
#include "flowmap/MapProject.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::flowmap;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MapProject project;
    try {
        project = ReadMapProject(bytes);
    } catch (const kaw::RunTimeError&) {
        return 0;
    }
    if (project.points.size() > kMapMaximumPoints || project.title.size() > kMapTitleLength) std::abort();
    for (const MapBox& box : project.boxes)
        if (box.unit < -1) std::abort();
    if (!(ReadMapProject(WriteMapProject(project)) == project)) std::abort();
    return 0;
}
